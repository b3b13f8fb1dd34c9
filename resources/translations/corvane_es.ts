<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BatchRunProgress</name>
    <message>
        <location filename="../../app/dialogs/BatchRunProgress.cpp" line="+33"/>
        <source>, %1 per second</source>
        <extracomment>Added after the bytes done. %1 is a size (&quot;5 MB&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
About %1 left</source>
        <extracomment>A line of its own. %1 is a time in minutes and seconds (&quot;1:15&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; onto the card</source>
        <extracomment>The song being restored: %1 is its backup&apos;s folder name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 into &quot;%2&quot;</source>
        <extracomment>The song being backed up: %1 is its card folder (&quot;SONG0003&quot;), %2 its backup&apos;s folder name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Song %1 of %2: %3
Verifying %4 (file %5 of %6)

%7 of %8%9%10</source>
        <extracomment>%1 and %2: the song&apos;s number and the songs&apos; count; %3 which song and where to (&quot;SONG0003 into &quot;Demo&quot;&quot;); %4 the file being copied; %5 and %6: the file&apos;s number and the files&apos; count; %7 and %8: the bytes done and in all (&quot;12 MB&quot;); %9 &quot;, 5 MB per second&quot; or nothing; %10 a line &quot;About 1:15 left&quot; or nothing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Song %1 of %2: %3
Copying %4 (file %5 of %6)

%7 of %8%9%10</source>
        <extracomment>The same while the file is copied (see the text with &quot;Verifying&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../../app/main.cpp" line="+28"/>
        <source>Corvane keeps the songs of BOSS BR-series multitrack recorders safe: it lists the songs on the recorder&apos;s memory card beside the song backups on this computer and copies a song either way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The user guide: %1</source>
        <extracomment>%1 is the path of the user guide file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The user guide was not found. It belongs at %1.</source>
        <extracomment>%1 is the path where the user guide file should be.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Corvane takes no file or folder arguments: %1</source>
        <extracomment>%1 lists the arguments given on the command line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtMessagePresenter</name>
    <message>
        <location filename="../../app/QtMessagePresenter.cpp" line="+15"/>
        <source>Error</source>
        <extracomment>The caption of an error message box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Information</source>
        <extracomment>The caption of an information message box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SongStateToolTip</name>
    <message>
        <location filename="../../app/SongStatesWorker.cpp" line="+66"/>
        <source> on %1</source>
        <extracomment>Added to a song&apos;s state in its tooltip after the backup&apos;s name. %1 is the backup&apos;s date and time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Backed up as &quot;%1&quot;%2</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed since it was backed up as &quot;%1&quot;%2</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not backed up</source>
        <extracomment>A card song&apos;s tooltip.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Maybe backed up as &quot;%1&quot;%2: that backup holds files of the same names, sizes and times, but nothing shows that it was made of this song, so only its bytes could tell. Back this song up to be sure.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its backup &quot;%1&quot;%2 is damaged: files are missing or have another size than when it was made. Back this song up again.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../../app/MainForm.cpp" line="+49"/>
        <source>Corvane  -  version %1 BETA  -  %2</source>
        <extracomment>The main window&apos;s caption. %1 is the version number (&quot;0.92&quot;), %2 when it was built.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Drive &apos;%1&apos; not ready.<byte value="xd"/>
<byte value="xd"/>
No disk?</source>
        <extracomment>%1 is the drive&apos;s folder (mount point).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Drive &apos;%1&apos; not ready.  No disk?</source>
        <extracomment>A status line. %1 is the drive&apos;s folder (mount point).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/MainFormBatch.cpp" line="+70"/>
        <source>There are no songs on the card to back up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The library folder &quot;%1&quot; cannot be found, so no song can be backed up.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The card&apos;s songs could not be compared with the library. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Backing up...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/MainFormCardGrid.cpp" line="+21"/>
        <source>Song Folder</source>
        <extracomment>A column heading of the card grid, 80 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <extracomment>A column heading of the card grid (the song&apos;s 8-character name), 80 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainFormLibraryGrid.cpp" line="+23"/>
        <source>Size</source>
        <extracomment>A column heading of the card grid, narrow.
----------
A column heading of the library grid, narrow.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title / Description</source>
        <extracomment>A column heading of the card grid.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainFormLibraryGrid.cpp" line="-2"/>
        <source>Created with</source>
        <extracomment>A column heading of both grids (the recorder model that made the song), 80 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1     %2 free.</source>
        <extracomment>The card&apos;s status line: %1 is the songs&apos; count and size (&quot;3 Songs Total Size: 12 MB&quot;), %2 the card&apos;s free space (&quot;950 MB&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/MainFormCommands.cpp" line="+53"/>
        <location filename="../../app/MainFormLayout.cpp" line="+165"/>
        <source>Copy to PC</source>
        <extracomment>The copy button&apos;s caption when it backs the selected card song up. Also named in the user guide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy to BR</source>
        <extracomment>The copy button&apos;s caption when it restores the selected backup onto the card. Also named in the user guide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Unknown button state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The user guide was not found. It belongs at %1; installing Corvane again puts it there.</source>
        <extracomment>%1 is the path where the user guide file should be.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/MainFormLayout.cpp" line="-64"/>
        <source>BR</source>
        <extracomment>Heading of the card side: the BR recorder. Narrow (38 pixels).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select BR drive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Copy Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PC</source>
        <extracomment>Heading of the library side: this computer. Narrow (38 pixels).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back up New Songs…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore Songs…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify Library…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open in Windows Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/MainFormLibraryCheck.cpp" line="+24"/>
        <source>The library folder &quot;%1&quot; cannot be found, so no backup can be checked.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../app/MainFormRestoreSongs.cpp" line="+117"/>
        <source>The library could not be checked. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The library holds no backups to check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/MainFormLibraryGrid.cpp" line="-3"/>
        <source>Song Folder Name</source>
        <extracomment>A column heading of the library grid.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <extracomment>A column heading of the library grid, 140 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/MainFormRestoreSongs.cpp" line="-51"/>
        <source>The check was cancelled before it reached this backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>There is no BR card to restore songs onto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The library folder &quot;%1&quot; cannot be found, so no song can be restored.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The library&apos;s backups could not be read. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are no song backups in the library to restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Restoring...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/MainFormScans.cpp" line="+61"/>
        <source>There is not enough memory to read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Reading card…</source>
        <extracomment>The card&apos;s status line while the card is read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The card could not be read. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Reading library…</source>
        <extracomment>The library&apos;s status line while the library is read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The library could not be read. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/MainFormTransfers.cpp" line="+32"/>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Restore it anyway? The card would get the song as the backup holds it now.</source>
        <extracomment>%1 tells how the backup is damaged (one or more sentences).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Damaged Backup</source>
        <extracomment>The caption of the question whether to restore a damaged backup.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>card folder</source>
        <extracomment>Fills %1 of &quot;The name of the %1 &quot;%2&quot; cannot be read on this computer: ...&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying %1 files totalling %2 from folder %3.</source>
        <extracomment>%1 is the number of files, %2 their size (&quot;12 MB&quot;), %3 the card&apos;s song folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>That folder already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>song backup folder</source>
        <extracomment>Fills %1 of &quot;The name of the %1 &quot;%2&quot; cannot be read on this computer: ...&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <location filename="../../app/dialogs/AboutForm.cpp" line="+29"/>
        <source>Compiled %1</source>
        <extracomment>%1 is when the program was built (&quot;Oct 6 2011 at 9:49 PM&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About Corvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>by Pellwick</source>
        <extracomment>Under the program&apos;s name: who made it (Pellwick is a name).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1</source>
        <extracomment>%1 is the version (&quot;0.92 BETA&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copyright © Pellwick. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormBackupNewSongs</name>
    <message>
        <location filename="../../app/dialogs/BackupNewSongsForm.cpp" line="+45"/>
        <source>Changed since backup</source>
        <extracomment>A song&apos;s state in the State column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Maybe backed up (as &quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column. %1 is the backup&apos;s folder name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup damaged (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column. %1 is the backup&apos;s folder name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not backed up</source>
        <extracomment>A song&apos;s state in the State column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back up New Songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Song Folder</source>
        <extracomment>Column headings of the list of songs to back up.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Title / Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup Folder Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Back Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the songs to back up into %1. Each backup goes into a folder of the name in the last column; double-click a name to change it.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+71"/>
        <source>That folder already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another checked song is to be backed up under that name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: %2</source>
        <extracomment>%1 is a card song folder (&quot;SONG0003&quot;), %2 what is wrong with its backup&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No song is checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 song to back up.</source>
        <extracomment>%1 is 1.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 songs to back up.</source>
        <extracomment>%1 is the number of songs checked (2 or more).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormBackupSongFolderName</name>
    <message>
        <location filename="../../app/dialogs/FolderName.cpp" line="+10"/>
        <source>Copy to PC</source>
        <extracomment>The dialog&apos;s caption: the copy button&apos;s caption &quot;Copy to PC&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Song Folder Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enter a unique descriptive name for the song folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormCopyFiles</name>
    <message>
        <location filename="../../app/dialogs/CopyFilesForm.cpp" line="+23"/>
        <source>
%1 per second</source>
        <extracomment>A line of its own under the progress. %1 is a size (&quot;5 MB&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verifying %1

File %2 of %3, %4 of %5%6</source>
        <extracomment>%1 is the file being checked; %2 and %3: the file&apos;s number and the files&apos; count; %4 and %5: the bytes done and in all (&quot;12 MB&quot;); %6 a line &quot;5 MB per second&quot; or nothing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copying %1

File %2 of %3, %4 of %5%6</source>
        <extracomment>The same while the file is copied (see the text with &quot;Verifying&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+64"/>
        <source>Copying...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Preparing to copy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancelling...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormPreferences</name>
    <message>
        <location filename="../../app/dialogs/Preferences.cpp" line="+12"/>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Song Library Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>System language</source>
        <extracomment>The first choice of the language list: the language the system is set to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A new language takes effect the next time Corvane starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormRestoreSongName</name>
    <message>
        <location filename="../../app/dialogs/RestoreSongName.cpp" line="+13"/>
        <source>Copy to BR</source>
        <extracomment>The dialog&apos;s caption: the copy button&apos;s caption &quot;Copy to BR&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copying Song Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Song Name:</source>
        <extracomment>The song&apos;s name on the recorder: at most 8 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Be sure to give your song a descriptive 8-character name so that you can easily identify it on the BR. It&apos;s much easier to enter the name now with your computer keyboard than it will be later through the BR&apos;s Utility menu.</source>
        <extracomment>&quot;Utility&quot; is the name of the recorder&apos;s own menu, as its display shows it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Title / Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This title will not be viewable in the BR but it will be viewable in Corvane and in Dravelle.</source>
        <extracomment>Dravelle is the name of another program.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormRestoreSongs</name>
    <message>
        <location filename="../../app/dialogs/RestoreSongsForm.cpp" line="+63"/>
        <source>Restore Songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backups of the card:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Backup Folder Name</source>
        <extracomment>Column headings of the list of backups to restore. &quot;Slot&quot; is the card song folder a backup goes into (SONG0004).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Song Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Song Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name on Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>All backups</source>
        <extracomment>The last choice of the card list: the backups of every card.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Check the backups to restore onto the card %1. They are restored in this order, the order of the song folders they were made of, each into the next free slot. Double-click a name or title to change it.</source>
        <extracomment>%1 is the card&apos;s label in quotes (&quot;BOSS_BR-800&quot;) or, without a label, its songs folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+87"/>
        <source>(none free)</source>
        <extracomment>In the Slot column: the card has no free song slot left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The song name cannot be blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The song name is longer than %1 characters.</source>
        <extracomment>%1 is 8.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The title is longer than %1 characters, more than Corvane keeps of a title.</source>
        <extracomment>%1 is the most characters of a title (a number).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1: %2</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No backup is checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown</source>
        <extracomment>The card&apos;s free space when it cannot be told; fills %3 of &quot;%1 songs to restore, %2 needed, %3 free on the card.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 song to restore, %2 needed, %3 free on the card.</source>
        <extracomment>%1 is 1, %2 the size needed (&quot;12 MB&quot;), %3 the card&apos;s free space (&quot;950 MB&quot; or &quot;unknown&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 songs to restore, %2 needed, %3 free on the card.</source>
        <extracomment>%1 is the number of backups checked (2 or more), %2 the size needed (&quot;12 MB&quot;), %3 the card&apos;s free space (&quot;950 MB&quot; or &quot;unknown&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source> %1 damaged: restored as it holds it now.</source>
        <extracomment>Added after the count of songs to restore. %1 is 1.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source> %1 damaged: restored as they hold them now.</source>
        <extracomment>Added after the count of songs to restore. %1 is the number of damaged backups checked (2 or more).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormVerifyLibrary</name>
    <message>
        <location filename="../../app/dialogs/VerifyLibraryForm.cpp" line="+26"/>
        <source>Checking &quot;%1&quot;
%2

Backup %3 of %4, %5 of %6</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 the file being read; %3 and %4: the backup&apos;s number and the backups&apos; count; %5 and %6: the bytes read and in all (&quot;12 MB&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>
The check was cancelled before every backup was checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
A damaged backup no longer holds the bytes it was made from; back the song up again if it is still on the card. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Intact</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Damaged</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without manifest (cannot be checked)</source>
        <extracomment>A backup&apos;s result in the Result column: the backup has no list of its files and checksums.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not found</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty (holds no song)</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not be checked</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Verifying...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the backups&apos; manifests...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>There is not enough memory to check it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Verify Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Backup / File</source>
        <extracomment>Column headings of the library check&apos;s results.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>and %1 more damaged files</source>
        <extracomment>The last line of a backup&apos;s damaged files when not all are listed. %1 is a number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
