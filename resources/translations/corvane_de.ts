<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BackupManifest</name>
    <message>
        <location filename="../../library/BackupManifest.cpp" line="+190"/>
        <source>It lists unreadable bytes of the file &quot;%1&quot; that the file does not have</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>Es führt unlesbare Bytes der Datei „%1“ auf, die die Datei nicht hat</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>It is not valid JSON (%1)</source>
        <extracomment>%1 is the JSON parser&apos;s own description of the fault.</extracomment>
        <translation>Es ist kein gültiges JSON (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>It is not a backup manifest</source>
        <translation>Es ist kein Sicherungsmanifest</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its format %1 is not one this version of Corvane reads</source>
        <extracomment>%1 is the manifest&apos;s format number.</extracomment>
        <translation>Sein Format %1 kann diese Version von Corvane nicht lesen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It lists no files</source>
        <translation>Es führt keine Dateien auf</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>It lists a file it does not describe properly</source>
        <translation>Es führt eine Datei ohne ordentliche Angaben auf</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>It lists the file &quot;%1&quot; with the size %2, which is not a whole number of bytes that a file can have</source>
        <extracomment>%1 is a file&apos;s path inside the backup, %2 the size (a number) the manifest gives it.</extracomment>
        <translation>Es führt die Datei „%1“ mit der Größe %2 auf; das ist keine ganze Zahl von Bytes, die eine Datei haben kann</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>It lists a file without a checksum</source>
        <translation>Es führt eine Datei ohne Prüfsumme auf</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>It is not a regular file that can be read</source>
        <translation>Es ist keine normale, lesbare Datei</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>It is far too large to be a backup manifest</source>
        <translation>Es ist viel zu groß für ein Sicherungsmanifest</translation>
    </message>
    <message>
        <location line="+67"/>
        <location filename="../../library/SongSample.cpp" line="+29"/>
        <source>Is a symbolic link</source>
        <translation>Ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../library/RestoreRecords.cpp" line="+140"/>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a regular file</source>
        <translation>Keine normale Datei</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../library/SongSample.cpp" line="+16"/>
        <source>There is not enough memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>BackupRepair</name>
    <message>
        <location filename="../../transfer/BackupRepair.cpp" line="+29"/>
        <source>the library</source>
        <translation>die Bibliothek</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the second place</source>
        <translation>der zweite Speicherort</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>.%1 (damaged %2)</source>
        <extracomment>The hidden name a damaged backup folder is given when it is set aside: %1 is its name, %2 a date and time. Keep the leading dot, which hides it.</extracomment>
        <translation>.%1 (beschädigt %2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>There is no backup &quot;%1&quot; in %2 to repair it from.</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 &quot;the library&quot; or &quot;the second place&quot;.</extracomment>
        <translation>Es gibt keine Sicherung „%1“, aus der sie repariert werden könnte (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup %1 has no manifest that can be read, so nothing tells whether it is intact; it is not used to repair another copy.</source>
        <extracomment>%1 is a backup folder&apos;s path.</extracomment>
        <translation>Die Sicherung %1 hat kein lesbares Manifest; ob sie intakt ist, lässt sich nicht feststellen. Sie wird nicht zum Reparieren einer anderen Kopie verwendet.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; was repaired in %2: %3 is a copy of %4.</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 &quot;the library&quot; or &quot;the second place&quot;, %3 the folder it is in now, %4 the folder it was copied from.</extracomment>
        <translation>„%1“ wurde repariert (%2): %3 ist eine Kopie von %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> The damaged copy was not deleted: it was set aside as the hidden folder %1.</source>
        <extracomment>%1 is a hidden folder&apos;s path.</extracomment>
        <translation> Die beschädigte Kopie wurde nicht gelöscht: Sie wurde als versteckter Ordner %1 beiseitegelegt.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 is not a backup folder; Corvane leaves it as it is and repairs nothing there.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>%1 ist kein Sicherungsordner; Corvane lässt ihn, wie er ist, und repariert dort nichts.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The damaged folder %1 could not be set aside as %2.</source>
        <extracomment>%1 is the damaged backup folder&apos;s path, %2 the hidden name it was to get.</extracomment>
        <translation>Der beschädigte Ordner %1 konnte nicht als %2 beiseitegelegt werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The damaged copy is in the hidden folder %1; rename it back to %2 if you need it there.</source>
        <extracomment>%1 is the hidden folder&apos;s path, %2 the backup&apos;s folder.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Die beschädigte Kopie liegt im versteckten Ordner %1; benennen Sie ihn in %2 zurück, wenn Sie sie dort brauchen.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+17"/>
        <source>No second place is set.</source>
        <translation>Es ist kein zweiter Speicherort festgelegt.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Every backup is intact in both places; nothing to repair.</source>
        <translation>Jede Sicherung ist an beiden Orten intakt; nichts zu reparieren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backups repaired: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of backups.</extracomment>
        <translation>Reparierte Sicherungen: %1 von %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Not repaired: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> Nicht repariert: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Cancelled; %1 not repaired.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> Abgebrochen; %1 nicht repariert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Backups that cannot be repaired, with no intact copy in either place: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> Sicherungen, die sich nicht reparieren lassen, weil an keinem Ort eine intakte Kopie liegt: %1.</translation>
    </message>
</context>
<context>
    <name>BackupVerification</name>
    <message>
        <location filename="../../library/BackupListingCheck.cpp" line="+97"/>
        <location filename="../../library/BackupVerification.cpp" line="+82"/>
        <source>It holds %1 bytes; the backup was made with %2.</source>
        <extracomment>%1 and %2 are numbers of bytes.</extracomment>
        <translation>Die Datei enthält %1 Bytes; bei der Sicherung waren es %2.</translation>
    </message>
    <message>
        <location filename="../../library/BackupVerification.cpp" line="+12"/>
        <source>intact</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>intakt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>beschädigt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>without manifest</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>ohne Manifest</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not be checked</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>nicht prüfbar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rescued</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column: made of a failing card, it lacks what could not be read, and holds the rest as it was saved.</extracomment>
        <translation>gerettet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not found</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>missing</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>fehlt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>size</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>content</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unreadable</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unexpected</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>unerwartet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>manifest</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path: its manifest cannot be read.</extracomment>
        <translation>Manifest</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 backup checked: %2 intact, %3 damaged</source>
        <extracomment>%1 is 1; %2 and %3 are numbers of backups. The sentence goes on with the counts that follow.</extracomment>
        <translation>%1 Sicherung geprüft: %2 intakt, %3 beschädigt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 backups checked: %2 intact, %3 damaged</source>
        <extracomment>%1 is a number of backups other than 1; %2 and %3 are numbers of backups. The sentence goes on with the counts that follow.</extracomment>
        <translation>%1 Sicherungen geprüft: %2 intakt, %3 beschädigt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 rescued</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups rescued from a failing card.</extracomment>
        <translation>, %1 gerettet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 empty</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups.</extracomment>
        <translation>, %1 leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 without manifest</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups.</extracomment>
        <translation>, %1 ohne Manifest</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 could not be checked</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups.</extracomment>
        <translation>, %1 nicht prüfbar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>
There is no backup &quot;%1&quot;.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>
Es gibt keine Sicherung „%1“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
%1: It holds no song: its manifest records no file.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>
%1: Die Sicherung enthält keinen Song; ihr Manifest verzeichnet keine Datei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
%1: Rescued from a failing card: %2 could not be read and are zeros in it; every other byte is as it was saved.</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 a size (&quot;12 KB&quot;).</extracomment>
        <translation>
%1: Von einer versagenden Karte gerettet: %2 konnten nicht gelesen werden und sind darin Nullen; jedes andere Byte ist so, wie es gesichert wurde.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>
%1: It could not be checked: %2</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 the reason (one sentence).</extracomment>
        <translation>
%1: Die Sicherung konnte nicht geprüft werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
%1/%2 (%3): %4</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 a file&apos;s path in it, %3 what is wrong (a word such as &quot;missing&quot;), %4 one sentence saying it.</extracomment>
        <translation>
%1/%2 (%3): %4</translation>
    </message>
    <message>
        <location filename="../../cli/VerifyCommands.cpp" line="+221"/>
        <location filename="../../library/BackupVerification.cpp" line="+10"/>
        <location filename="../../library/PlacesVerification.cpp" line="+179"/>
        <source>
The check was cancelled before every backup was checked.</source>
        <translation>
Die Prüfung wurde abgebrochen, bevor alle Sicherungen geprüft waren.</translation>
    </message>
    <message>
        <location filename="../../library/BackupListingCheck.cpp" line="-50"/>
        <location filename="../../library/BackupVerification.cpp" line="+166"/>
        <source>Its folder cannot be read.</source>
        <translation>Der Ordner der Sicherung kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../library/BackupVerification.cpp" line="+18"/>
        <source>The manifest cannot be read: %1.</source>
        <extracomment>%1 is the reason, a sentence that starts in lower case.</extracomment>
        <translation>Das Manifest kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location filename="../../library/BackupVerification.cpp" line="+14"/>
        <source>It is in the backup but not in its manifest.</source>
        <translation>Die Datei ist in der Sicherung, aber nicht in deren Manifest.</translation>
    </message>
    <message>
        <location filename="../../library/BackupListingCheck.cpp" line="+26"/>
        <location filename="../../library/BackupVerification.cpp" line="+26"/>
        <source>It is not in the backup.</source>
        <translation>Die Datei ist nicht in der Sicherung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../library/BackupVerification.cpp" line="+4"/>
        <source>It was a link and is not one now.</source>
        <translation>Die Datei war eine Verknüpfung und ist jetzt keine mehr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../library/BackupVerification.cpp" line="+1"/>
        <source>It is a link now.</source>
        <translation>Die Datei ist jetzt eine Verknüpfung.</translation>
    </message>
    <message>
        <location filename="../../library/BackupVerification.cpp" line="+26"/>
        <source>Its bytes differ from those backed up.</source>
        <translation>Die Bytes weichen von den gesicherten ab.</translation>
    </message>
</context>
<context>
    <name>BatchBackup</name>
    <message>
        <location filename="../../transfer/BatchBackup.cpp" line="+39"/>
        <source>%1 song</source>
        <extracomment>%1 is 1.</extracomment>
        <translation>%1 Song</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 songs</source>
        <extracomment>%1 is a number of songs other than 1.</extracomment>
        <translation>%1 Songs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No backup was chosen; nothing to do.</source>
        <translation>Keine Sicherung ausgewählt; nichts zu tun.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every song on the card is backed up; nothing to do.</source>
        <translation>Alle Songs auf der Karte sind gesichert; nichts zu tun.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 restored</source>
        <extracomment>%1 is a number, %2 &quot;%1 song&quot; or &quot;%1 songs&quot; (how many were to be restored).</extracomment>
        <translation>%1 von %2 wiederhergestellt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2 backed up</source>
        <extracomment>%1 is a number, %2 &quot;%1 song&quot; or &quot;%1 songs&quot; (how many were to be backed up).</extracomment>
        <translation>%1 von %2 gesichert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 failed</source>
        <extracomment>Goes on &quot;%1 of %2 backed up&quot; or &quot;... restored&quot;; %1 is a number of songs.</extracomment>
        <translation>, %1 fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 rescued in part</source>
        <extracomment>Goes on &quot;%1 of %2 backed up&quot;; %1 is a number of songs the card could not give in full.</extracomment>
        <translation>, %1 teilweise gerettet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 already on the card</source>
        <extracomment>Goes on &quot;%1 of %2 restored&quot;; %1 is a number of songs that an earlier restore put on the card.</extracomment>
        <translation>, %1 schon auf der Karte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Cancelled</source>
        <extracomment>Follows the summary&apos;s first sentence; one of the two texts below may follow it before the full stop.</extracomment>
        <translation> Abgebrochen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: the song being copied was not kept</source>
        <extracomment>Follows &quot; Cancelled&quot;.</extracomment>
        <translation>: Der gerade kopierte Song wurde nicht behalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 not started</source>
        <extracomment>Follows &quot; Cancelled&quot; or &quot; Cancelled: the song being copied was not kept&quot;. %1 is &quot;:&quot; after the first and &quot;,&quot; after the second; %2 is &quot;%1 song&quot; or &quot;%1 songs&quot;.</extracomment>
        <translation>%1 %2 nicht begonnen</translation>
    </message>
</context>
<context>
    <name>BatchRestore</name>
    <message>
        <location filename="../../transfer/BatchRestore.cpp" line="+100"/>
        <source>The song backup &quot;%1&quot; holds no BR folder.</source>
        <extracomment>%1 is the backup&apos;s folder name.</extracomment>
        <translation>Die Song-Sicherung „%1“ enthält keinen BR-Ordner.</translation>
    </message>
</context>
<context>
    <name>BatchRunProgress</name>
    <message>
        <location filename="../../app/dialogs/BatchRunProgress.cpp" line="+34"/>
        <source>, %1 per second</source>
        <extracomment>Added after the bytes done. %1 is a size (&quot;5 MB&quot;).</extracomment>
        <translation>, %1 pro Sekunde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
About %1 left</source>
        <extracomment>A line of its own. %1 is a time in minutes and seconds (&quot;1:15&quot;).</extracomment>
        <translation>
Noch etwa %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; onto the card</source>
        <extracomment>The song being restored: %1 is its backup&apos;s folder name.</extracomment>
        <translation>„%1“ auf die Karte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 into &quot;%2&quot;</source>
        <extracomment>The song being backed up: %1 is its card folder (&quot;SONG0003&quot;), %2 its backup&apos;s folder name.</extracomment>
        <translation>%1 nach „%2“</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Song %1 of %2: %3
Verifying %4 (file %5 of %6)

%7 of %8%9%10</source>
        <extracomment>%1 and %2: the song&apos;s number and the songs&apos; count; %3 which song and where to (&quot;SONG0003 into &quot;Demo&quot;&quot;); %4 the file being copied; %5 and %6: the file&apos;s number and the files&apos; count; %7 and %8: the bytes done and in all (&quot;12 MB&quot;); %9 &quot;, 5 MB per second&quot; or nothing; %10 a line &quot;About 1:15 left&quot; or nothing.</extracomment>
        <translation>Song %1 von %2: %3
%4 wird geprüft (Datei %5 von %6)

%7 von %8%9%10</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Song %1 of %2: %3
Copying %4 (file %5 of %6)

%7 of %8%9%10</source>
        <extracomment>The same while the file is copied (see the text with &quot;Verifying&quot;).</extracomment>
        <translation>Song %1 von %2: %3
%4 wird kopiert (Datei %5 von %6)

%7 von %8%9%10</translation>
    </message>
</context>
<context>
    <name>BatchTransfer</name>
    <message>
        <location filename="../../transfer/BatchTransfer.cpp" line="+100"/>
        <source>The card can no longer be read: its folder %1 is gone or cannot be read. Was the card removed? Attach it again, then restore the songs that were not restored.</source>
        <extracomment>%1 is the card&apos;s songs folder (.../ROLAND/BR0).</extracomment>
        <translation>Die Karte kann nicht mehr gelesen werden: Ihr Ordner %1 ist verschwunden oder nicht lesbar. Wurde die Karte entfernt? Schließen Sie sie wieder an und stellen Sie dann die Songs wieder her, die nicht wiederhergestellt wurden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The card can no longer be read: its folder %1 is gone or cannot be read. Was the card removed? Attach it again, then back up the songs that were not backed up.</source>
        <extracomment>%1 is the card&apos;s songs folder (.../ROLAND/BR0).</extracomment>
        <translation>Die Karte kann nicht mehr gelesen werden: Ihr Ordner %1 ist verschwunden oder nicht lesbar. Wurde die Karte entfernt? Schließen Sie sie wieder an und sichern Sie dann die Songs, die nicht gesichert wurden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 into &quot;%2&quot;: %3</source>
        <extracomment>A song that failed to be backed up: %1 is the card&apos;s song folder, %2 the backup&apos;s name, %3 what went wrong.</extracomment>
        <translation>%1 nach „%2“: %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The second copy of %1 is pending. %2<byte value="xd"/>
<byte value="xd"/>
Corvane makes it when the second place is ready again (corvane-cli second-copy).</source>
        <extracomment>%1 lists backup names, %2 says why (a sentence or two).</extracomment>
        <translation>Die zweite Kopie von %1 steht noch aus. %2<byte value="xd"/>
<byte value="xd"/>
Corvane erstellt sie, sobald der zweite Speicherort wieder bereit ist (corvane-cli second-copy).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A second copy of each backup is in %1.</source>
        <extracomment>%1 is the second place&apos;s folder.</extracomment>
        <translation>Eine zweite Kopie jeder Sicherung liegt in %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot;: Its copy in the library is damaged; the song was restored from its second copy in %2.</source>
        <extracomment>%1 is a backup&apos;s name, %2 the folder of its second copy.</extracomment>
        <translation>„%1“: Ihre Kopie in der Bibliothek ist beschädigt; der Song wurde aus ihrer zweiten Kopie in %2 wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Already on the card as %1; not copied again.</source>
        <extracomment>%1 is the card&apos;s song folder (&quot;SONG0001.BR0&quot;) that an earlier restore of the backup made.</extracomment>
        <translation>Schon als %1 auf der Karte; nicht noch einmal kopiert.</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>%1 rescued into &quot;%2&quot;: %3</source>
        <extracomment>A song the card could not give in full: %1 is the card&apos;s song folder, %2 the backup&apos;s name, %3 what could not be read.</extracomment>
        <translation>%1 gerettet in „%2“: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../cli/CommandLine.cpp" line="+205"/>
        <source>No command given; see corvane-cli --help.</source>
        <translation>Kein Befehl angegeben; siehe corvane-cli --help.</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>%1 takes no operand: &quot;%2&quot;.</source>
        <extracomment>%1 is a command as given (&quot;songs&quot;, &quot;backup --new&quot;), %2 the operand given.</extracomment>
        <translation>%1 erwartet keinen Operanden: „%2“.</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Lists the songs of a BOSS BR-series card and the song backups of the library, and copies songs either way.

Commands:
  cards                       the mounted BR cards
  songs [--checksum]          the card&apos;s songs and whether each is backed up
  status [--checksum]         whether every song of the card is safely backed up
                              (exit status 0 only then)
  backups                     the library&apos;s song backups
  backup SONG0003 [--as NAME] back a card song up into the library
  backup --new [--checksum]   back up every song that is not safely backed up
  verify [NAME...] [--second-copy PATH]
                              re-read backups in the library and the second place and
                              compare them with their manifests
  repair [NAME...] [--second-copy PATH]
                              replace each backup damaged or missing in one place with a
                              copy of the intact one in the other
  restore NAME [--name SONGNAME] [--title TEXT] [--even-if-damaged]
                              restore a backup into the card&apos;s next free slot
  restore NAME NAME... [--in-song-order] | --card-of LABEL [--even-if-damaged]
                              restore several backups, each into the next free slot
  second-copy [--second-copy PATH]
                              copy every backup that the second place lacks there
  second-copy --set PATH      choose the second place, which gets a copy of each backup

Exit status: 0 all went well, 1 something failed, 2 wrong use or bad input.</source>
        <extracomment>The top of --help. Keep the commands, options and upper-case operands (SONG0003, NAME, LABEL...) as they are, the two-column layout, and the exit statuses.</extracomment>
        <translation>Listet die Songs einer Karte der BOSS-BR-Serie und die Song-Sicherungen der Bibliothek auf und kopiert Songs in beide Richtungen.

Befehle:
  cards                       die eingehängten BR-Karten
  songs [--checksum]          die Songs der Karte und ob jeder gesichert ist
  status [--checksum]         ob jeder Song der Karte sicher gesichert ist
                              (Exit-Status 0 nur dann)
  backups                     die Song-Sicherungen der Bibliothek
  backup SONG0003 [--as NAME] einen Song der Karte in die Bibliothek sichern
  backup --new [--checksum]   jeden Song sichern, der nicht zweifelsfrei gesichert ist
  verify [NAME...] [--second-copy PATH]
                              Sicherungen in der Bibliothek und am zweiten Speicherort neu lesen
                              und mit ihren Manifesten vergleichen
  repair [NAME...] [--second-copy PATH]
                              jede an einem Ort beschädigte oder fehlende Sicherung durch
                              eine Kopie der intakten am anderen Ort ersetzen
  restore NAME [--name SONGNAME] [--title TEXT] [--even-if-damaged]
                              eine Sicherung auf den nächsten freien Platz der Karte wiederherstellen
  restore NAME NAME... [--in-song-order] | --card-of LABEL [--even-if-damaged]
                              mehrere Sicherungen wiederherstellen, jede auf den nächsten freien Platz
  second-copy [--second-copy PATH]
                              jede Sicherung, die dem zweiten Speicherort fehlt, dorthin kopieren
  second-copy --set PATH      den zweiten Speicherort wählen, der eine Kopie jeder Sicherung erhält

Rückgabewert: 0 alles in Ordnung, 1 etwas ist fehlgeschlagen, 2 falscher Aufruf oder ungültige Eingabe.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cards, songs, status, backups, backup, restore, verify, repair or second-copy.</source>
        <extracomment>The command names stay as they are.</extracomment>
        <translation>cards, songs, status, backups, backup, restore, verify, repair oder second-copy.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>--%1 does not go with %2.</source>
        <extracomment>%1 is an option&apos;s name (&quot;--%1&quot; shows as &quot;--title&quot;), %2 a command as given (&quot;songs&quot;, &quot;songs --names&quot;, &quot;backup --new&quot;, &quot;backup SONG0003&quot;).</extracomment>
        <translation>--%1 passt nicht zu %2.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Unknown command &quot;%1&quot;; see corvane-cli --help.</source>
        <extracomment>%1 is the command as typed.</extracomment>
        <translation>Unbekannter Befehl „%1“; siehe corvane-cli --help.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The song library folder %1 does not exist.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Der Ordner der Song-Bibliothek %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>%1 BR cards have the label &quot;%2&quot;: %3. Name the one you mean with --card PATH.</source>
        <extracomment>%1 is a number (2 or more), %2 the volume label, %3 the cards&apos; folders. Keep &quot;--card PATH&quot;.</extracomment>
        <translation>%1 BR-Karten haben die Bezeichnung „%2“: %3. Geben Sie die gewünschte mit --card PATH an.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 BR cards are attached: %2. Name the one you mean with --card PATH or --card LABEL.</source>
        <extracomment>%1 is a number (2 or more), %2 the cards, each its folder and its volume label in brackets. Keep &quot;--card PATH&quot;, &quot;--card LABEL&quot;.</extracomment>
        <translation>%1 BR-Karten sind angeschlossen: %2. Geben Sie die gewünschte mit --card PATH oder --card LABEL an.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No BR card was found: attach the recorder&apos;s card, or name its folder with --card.</source>
        <translation>Keine BR-Karte gefunden: Schließen Sie die Speicherkarte des Recorders an, oder geben Sie ihren Ordner mit --card an.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 is not a BR card: it holds no ROLAND/BR0 folder.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>%1 ist keine BR-Karte: Dort gibt es keinen Ordner ROLAND/BR0.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No BR card has the label or folder &quot;%1&quot;.</source>
        <extracomment>%1 is what was given with --card: a volume label or a folder.</extracomment>
        <translation>Keine BR-Karte hat die Bezeichnung oder den Ordner „%1“.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../cli/ListCommands.cpp" line="+163"/>
        <source>unknown</source>
        <extracomment>The free space of a card that cannot be told, in the narrow Free column.
----------
A song&apos;s state when the song library folder does not exist.</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The output could not be written: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Die Ausgabe konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <location filename="../../cli/CommandLineInternal.h" line="+153"/>
        <source>Print machine-readable JSON on stdout.</source>
        <translation>Maschinenlesbares JSON auf stdout ausgeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The song library folder (default: the window&apos;s setting).</source>
        <translation>Der Ordner der Song-Bibliothek (Standard: die Einstellung des Programmfensters).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The BR card: its folder or its volume label (default: the card found).</source>
        <translation>Die BR-Karte: ihr Ordner oder ihre Datenträgerbezeichnung (Standard: die gefundene Karte).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>backup: the backup&apos;s folder name.</source>
        <translation>backup: der Ordnername der Sicherung.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore: the song name to write (8 characters; kept when not given).</source>
        <extracomment>8 is the most characters a song name holds on the recorder.</extracomment>
        <translation>restore: der zu schreibende Songname (8 Zeichen; ohne Angabe bleibt er erhalten).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>restore: the song&apos;s title.</source>
        <translation>restore: der Titel des Songs.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup: every song that is not safely backed up (any state but &quot;backed up&quot;).</source>
        <extracomment>&quot;backed up&quot; is a song&apos;s state as the songs command shows it.</extracomment>
        <translation>backup: jeden Song, der nicht zweifelsfrei gesichert ist (jeder Status außer „gesichert“).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>songs, backup --new: compare the songs&apos; checksums with the backups&apos; instead of names, sizes and times (reads every card song).</source>
        <translation>songs, backup --new: die Prüfsummen der Songs mit denen der Sicherungen vergleichen statt Namen, Größen und Zeiten (liest jeden Song der Karte).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore: restore a backup that no longer holds what its manifest records, as it is now.</source>
        <translation>restore: eine Sicherung, die nicht mehr enthält, was ihr Manifest verzeichnet, so wiederherstellen, wie sie jetzt ist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup: when the card cannot be read in places, save what can be read as a rescued backup that lists what was lost, instead of failing. restore: restore a rescued backup as it is, with silence in its gaps.</source>
        <translation>backup: Wenn die Karte stellenweise nicht lesbar ist, das Lesbare als gerettete Sicherung speichern, die das Verlorene aufführt, statt zu scheitern. restore: eine gerettete Sicherung so wiederherstellen, wie sie ist, mit Stille in ihren Lücken.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>restore: every backup made of the card of that volume label, in song order.</source>
        <translation>restore: jede Sicherung, die von der Karte mit dieser Datenträgerbezeichnung gemacht wurde, in Song-Reihenfolge.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>restore: the backups in the order of the song folders they were made of, then by date, instead of the order given.</source>
        <translation>restore: die Sicherungen in der Reihenfolge der Songordner, aus denen sie stammen, dann nach Datum, statt in der angegebenen Reihenfolge.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cards, songs, backups: only the labels, song folders or backup names, each ended by a NUL byte; changes nothing (for shell completion).</source>
        <extracomment>NUL is the zero byte that ends each name, as shell completion reads them.</extracomment>
        <translation>cards, songs, backups: nur die Bezeichnungen, Songordner oder Sicherungsnamen, jeweils mit einem NUL-Byte abgeschlossen; ändert nichts (für die Shell-Vervollständigung).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>second-copy: choose this existing folder as the second place (it is marked and stored as the window&apos;s setting).</source>
        <translation>second-copy: diesen vorhandenen Ordner als zweiten Speicherort wählen (er wird markiert und als Einstellung des Fensters gespeichert).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>backup, restore, songs, verify, repair, second-copy: the second place (default: the window&apos;s setting); it must have been chosen with second-copy --set.</source>
        <translation>backup, restore, songs, verify, repair, second-copy: der zweite Speicherort (Vorgabe: die Einstellung des Fensters); er muss mit second-copy --set gewählt worden sein.</translation>
    </message>
    <message>
        <location filename="../../cli/ListCommands.cpp" line="-117"/>
        <source>No BR card is attached.</source>
        <translation>Keine BR-Karte angeschlossen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Path</source>
        <extracomment>Headings of the table of cards (cards command).</extracomment>
        <translation>Pfad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Songs</source>
        <translation>Songs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <location line="+24"/>
        <source> on %1</source>
        <extracomment>Follows the backup&apos;s name in a song&apos;s state; %1 is the backup&apos;s date and time.</extracomment>
        <translation> am %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backed up as &quot;%1&quot;</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name. &quot; on &lt;date&gt;&quot; may follow.</extracomment>
        <translation>gesichert als „%1“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>maybe backed up as &quot;%1&quot;%2 (not known to be of this song; --checksum tells)</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;. Keep &quot;--checksum&quot;.</extracomment>
        <translation>vielleicht gesichert als „%1“%2 (nicht sicher von diesem Song; --checksum klärt es)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup damaged: &quot;%1&quot;%2</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;.</extracomment>
        <translation>Sicherung beschädigt: „%1“%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backed up as &quot;%1&quot;%2 only in a library on this card (not safe)</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;.</extracomment>
        <translation>als „%1“%2 nur in einer Bibliothek auf dieser Karte gesichert (nicht sicher)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backed up as &quot;%1&quot;%2, second copy pending (not safe): %3</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;, %3 why (a sentence).</extracomment>
        <translation>gesichert als „%1“%2, zweite Kopie steht noch aus (nicht sicher): %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%3 as &quot;%1&quot;%2 (not safe)</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;, %3 &quot;rescued, 12 KB unreadable in 2 files&quot;.</extracomment>
        <translation>%3 als „%1“%2 (nicht sicher)</translation>
    </message>
    <message>
        <location line="+47"/>
        <location filename="../../cli/StatusCommand.cpp" line="+39"/>
        <source>Cancelled: the song states were not all compared.</source>
        <translation>Abgebrochen: Der Status der Songs wurde nicht vollständig verglichen.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Song Folder</source>
        <extracomment>Headings of the table of a card&apos;s songs (songs command), as the window&apos;s grid has them.</extracomment>
        <translation>Songordner</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <location filename="../../cli/VerifyCommands.cpp" line="-70"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Title / Description</source>
        <translation>Titel / Beschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+62"/>
        <source>Created with</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>     %1 free.</source>
        <extracomment>Goes on the line &quot; 3 Songs Total Size: 12 MB&quot;; %1 is the card&apos;s free space with its unit. Keep the blanks.</extracomment>
        <translation>     %1 frei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
The song library folder %1 does not exist: the songs&apos; states are unknown.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>
Der Ordner der Song-Bibliothek %1 ist nicht vorhanden: Der Status der Songs ist unbekannt.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The song backup &quot;%1&quot; is not used: %2</source>
        <extracomment>Said below the table of backups. %1 is a backup&apos;s name, %2 why (a sentence).</extracomment>
        <translation>Die Song-Sicherung „%1“ wird nicht verwendet: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../cli/VerifyCommands.cpp" line="-1"/>
        <source>Song Folder Name</source>
        <extracomment>Headings of the table of backups (backups command), as the window&apos;s grid has them.
----------
Headings of the table of checked backups (verify command).</extracomment>
        <translation>Ordnername</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../../cli/TransferCommands.cpp" line="+269"/>
        <location line="+115"/>
        <location filename="../../cli/VerifyCommands.cpp" line="-67"/>
        <source>There is no song backup &quot;%1&quot; in %2.</source>
        <extracomment>%1 is a backup&apos;s name, %2 the library&apos;s folder.</extracomment>
        <translation>Es gibt keine Song-Sicherung „%1“ in %2.</translation>
    </message>
    <message>
        <location filename="../../cli/VerifyCommands.cpp" line="+3"/>
        <source>There is no song backup &quot;%1&quot; in %2 nor in the second place %3.</source>
        <extracomment>%1 is a backup&apos;s name, %2 the library&apos;s folder, %3 the second place&apos;s.</extracomment>
        <translation>Es gibt keine Song-Sicherung „%1“ in %2 und auch nicht am zweiten Speicherort %3.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Library</source>
        <extracomment>Headings of the last two columns of the table of checked backups with a second place (verify command): each backup&apos;s result in each place.</extracomment>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Place</source>
        <translation>Zweiter Speicherort</translation>
    </message>
    <message>
        <location filename="../../cli/TerminalProgress.cpp" line="+121"/>
        <source>%1: copying %2 of %3</source>
        <extracomment>A copy&apos;s progress line: %1 is the song, %2 and %3 amounts with their unit (&quot;12.5 MB&quot;).</extracomment>
        <translation>%1: %2 von %3 kopiert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: verifying %2 of %3</source>
        <extracomment>A copy&apos;s progress line while the copy is read back: %1 is the song, %2 and %3 amounts with their unit (&quot;12.5 MB&quot;).</extracomment>
        <translation>%1: %2 von %3 geprüft</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 could not be read</source>
        <extracomment>Goes on a progress line of a rescue: %1 is an amount with its unit (&quot;12.5 MB&quot;) that could not be read.</extracomment>
        <translation>, %1 nicht lesbar</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+26"/>
        <source>, %1/s</source>
        <extracomment>Goes on a progress line: the speed; %1 is an amount with its unit (&quot;12.5 MB&quot;).</extracomment>
        <translation>, %1/s</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>, %1 left</source>
        <extracomment>Goes on a progress line: the time still needed; %1 is minutes and seconds (&quot;1:15&quot;).</extracomment>
        <translation>, noch %1</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 in the second place</source>
        <extracomment>A backup in the check&apos;s progress line while its copy in the second place is read; %1 is its name.</extracomment>
        <translation>%1 am zweiten Speicherort</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 of %3): checking %4 of %5</source>
        <extracomment>The check&apos;s progress line: %1 is the backup, %2 its number, %3 how many there are, %4 and %5 amounts with their unit (&quot;12.5 MB&quot;).</extracomment>
        <translation>%1 (%2 von %3): %4 von %5 geprüft</translation>
    </message>
    <message>
        <location filename="../../cli/TransferCommands.cpp" line="-372"/>
        <source>To restore it as it is, add --even-if-damaged.</source>
        <extracomment>Follows the report of a backup found damaged and not restored. Keep &quot;--even-if-damaged&quot;.</extracomment>
        <translation>Um sie so wiederherzustellen, wie sie jetzt ist, fügen Sie --even-if-damaged hinzu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To save what can still be read as a rescued backup, add --rescue.</source>
        <extracomment>Follows the report of a backup that failed because the card could not be read. Keep &quot;--rescue&quot;.</extracomment>
        <translation>Um das noch Lesbare als gerettete Sicherung zu speichern, fügen Sie --rescue hinzu.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Several song folders show as &quot;%1&quot;; name the folder exactly, with &quot;.BR0&quot;.</source>
        <extracomment>%1 is the song folder as typed (SONG0001).</extracomment>
        <translation>Mehrere Songordner erscheinen als „%1“; geben Sie den Ordner genau an, mit „.BR0“.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no song &quot;%1&quot; on the card %2.</source>
        <extracomment>%1 is the song folder as typed (SONG0001), %2 the card&apos;s folder.</extracomment>
        <translation>Es gibt keinen Song „%1“ auf der Karte %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>backup takes one song folder, for instance: corvane-cli backup SONG0003</source>
        <extracomment>Keep the command line in it as it is.</extracomment>
        <translation>backup erwartet genau einen Songordner, zum Beispiel: corvane-cli backup SONG0003</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>That folder already exists.</source>
        <translation>Dieser Ordner ist bereits vorhanden.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 (%2 of %3)</source>
        <extracomment>The song being copied in a run of several: %1 its name, %2 its number, %3 how many there are.</extracomment>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancelled: the song states were not all compared; nothing was backed up.</source>
        <translation>Abgebrochen: Der Status der Songs wurde nicht vollständig verglichen; es wurde nichts gesichert.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>restore takes one backup name, for instance: corvane-cli restore &quot;Night take&quot;</source>
        <extracomment>Keep the command line in it; the backup name in it is an example and may be translated.</extracomment>
        <translation>restore erwartet genau einen Sicherungsnamen, zum Beispiel: corvane-cli restore &quot;Nachtaufnahme&quot;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The song backup &quot;%1&quot; holds no BR folder.</source>
        <extracomment>%1 is the backup&apos;s name.</extracomment>
        <translation>Die Song-Sicherung „%1“ enthält keinen BR-Ordner.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>To restore it as it is, with silence in its gaps, add --rescue.</source>
        <extracomment>Follows the report of a rescued backup that was not restored. Keep &quot;--rescue&quot;.</extracomment>
        <translation>Um sie so wiederherzustellen, wie sie ist, mit Stille in ihren Lücken, fügen Sie --rescue hinzu.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--name and --title go with the restore of one backup only.</source>
        <translation>--name und --title gelten nur beim Wiederherstellen einer einzigen Sicherung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give either backup names or --card-of, not both.</source>
        <translation>Geben Sie entweder Sicherungsnamen oder --card-of an, nicht beides.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>restore takes one backup name or more, for instance: corvane-cli restore &quot;Night take&quot; &quot;Morning take&quot;</source>
        <extracomment>Keep the command line in it; the backup names in it are examples and may be translated.</extracomment>
        <translation>restore erwartet einen oder mehrere Sicherungsnamen, zum Beispiel: corvane-cli restore &quot;Nachtaufnahme&quot; &quot;Morgenaufnahme&quot;</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cancelled: the library was not read; nothing was restored.</source>
        <translation>Abgebrochen: Die Bibliothek wurde nicht gelesen; es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No song backup in %1 was made of the card &quot;%2&quot;.</source>
        <extracomment>%1 is the library&apos;s folder, %2 a card&apos;s volume label.</extracomment>
        <translation>Keine Song-Sicherung in %1 stammt von der Karte „%2“.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The song backup &quot;%1&quot; is named twice.</source>
        <extracomment>%1 is a backup&apos;s name.</extracomment>
        <translation>Die Song-Sicherung „%1“ ist doppelt angegeben.</translation>
    </message>
    <message>
        <location filename="../../cli/SecondCopyCommands.cpp" line="+26"/>
        <source>--second-copy takes a folder.</source>
        <extracomment>Keep &quot;--second-copy&quot;.</extracomment>
        <translation>--second-copy erwartet einen Ordner.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--set takes a folder.</source>
        <extracomment>Keep &quot;--set&quot;.</extracomment>
        <translation>--set erwartet einen Ordner.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The second place is now %1: each backup gets a second copy there.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Der zweite Speicherort ist jetzt %1: Jede Sicherung erhält dort eine zweite Kopie.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../cli/VerifyCommands.cpp" line="+14"/>
        <source>No second place is set; choose one with: corvane-cli second-copy --set PATH</source>
        <extracomment>Keep the command line in it.</extracomment>
        <translation>Es ist kein zweiter Speicherort eingestellt; wählen Sie einen mit: corvane-cli second-copy --set PATH</translation>
    </message>
    <message>
        <location filename="../../cli/StatusCommand.cpp" line="+34"/>
        <source>There are no songs on the card.</source>
        <extracomment>The card&apos;s verdict (status command) for a card without songs.</extracomment>
        <translation>Auf der Karte sind keine Songs.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The song library folder %1 does not exist: no song is known to be backed up.</source>
        <extracomment>The card&apos;s verdict (status command) when the library folder is missing. %1 is the folder&apos;s path.</extracomment>
        <translation>Der Ordner der Song-Bibliothek %1 ist nicht vorhanden: von keinem Song ist bekannt, dass er gesichert ist.</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <location filename="../../platform/FileCopier.cpp" line="+165"/>
        <source>The copy read back from the medium differs from the original</source>
        <translation>Die vom Datenträger zurückgelesene Kopie weicht vom Original ab</translation>
    </message>
    <message>
        <location filename="../../platform/FileCopier_qt.cpp" line="+172"/>
        <source>The file could not be written to its medium</source>
        <translation>Die Datei konnte nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../platform/FileCopy.cpp" line="+46"/>
        <source>The file became shorter while it was being copied</source>
        <translation>Die Datei wurde beim Kopieren kürzer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file grew while it was being copied</source>
        <translation>Die Datei wurde beim Kopieren größer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copy on the medium holds %1 bytes, the original %2</source>
        <extracomment>%1 and %2 are numbers of bytes.</extracomment>
        <translation>Die Kopie auf dem Datenträger enthält %1 Bytes, das Original %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not a regular file</source>
        <translation>Keine normale Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file changed while it was being copied</source>
        <translation>Die Datei hat sich beim Kopieren verändert</translation>
    </message>
    <message>
        <location filename="../../platform/FileCopy_qt.cpp" line="+46"/>
        <location line="+87"/>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+98"/>
        <source>Not a directory</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>The folder cannot be read</source>
        <translation>Der Ordner kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>File exists</source>
        <translation>Datei ist bereits vorhanden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder could not be renamed</source>
        <translation>Der Ordner konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The link could not be created</source>
        <translation>Die Verknüpfung konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder could not be created</source>
        <translation>Der Ordner konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>FolderCopier</name>
    <message>
        <location filename="../../transfer/FolderCopier.cpp" line="+54"/>
        <source>Not a regular file, folder or link</source>
        <translation>Weder normale Datei noch Ordner oder Verknüpfung</translation>
    </message>
    <message>
        <location filename="../../transfer/CopyReadBack.cpp" line="+16"/>
        <source>There is not enough memory to copy it</source>
        <translation>Nicht genügend Arbeitsspeicher zum Kopieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An unexpected error stopped the copy</source>
        <translation>Ein unerwarteter Fehler hat das Kopieren abgebrochen</translation>
    </message>
    <message>
        <location filename="../../transfer/FolderCopier.cpp" line="+31"/>
        <source>The copy is complete.</source>
        <translation>Das Kopieren ist abgeschlossen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The copy was cancelled.</source>
        <translation>Das Kopieren wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not copy &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason (a sentence).</extracomment>
        <translation>„%1“ konnte nicht kopiert werden: %2</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>The copy holds %1 files of %2 bytes, the original %3 files of %4 bytes</source>
        <extracomment>%1 and %3 are numbers of files, %2 and %4 numbers of bytes.</extracomment>
        <translation>Die Kopie enthält %1 Dateien mit %2 Bytes, das Original %3 Dateien mit %4 Bytes</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <location filename="../../platform/FolderListing.cpp" line="+30"/>
        <source>Not a regular file</source>
        <translation>Keine normale Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Is a symbolic link</source>
        <translation>Ist eine symbolische Verknüpfung</translation>
    </message>
</context>
<context>
    <name>PlacesVerification</name>
    <message>
        <location filename="../../library/PlacesVerification.cpp" line="-86"/>
        <source>%1: damaged in the second place, intact in the library; it can be repaired from the library.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1: am zweiten Speicherort beschädigt, in der Bibliothek intakt; sie kann aus der Bibliothek repariert werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: damaged in the library, intact in the second place; it can be repaired from the second place.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1: in der Bibliothek beschädigt, am zweiten Speicherort intakt; sie kann vom zweiten Speicherort repariert werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: intact in the library, not in the second place: its second copy is pending; it can be copied there.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1: in der Bibliothek intakt, nicht am zweiten Speicherort: Die zweite Kopie steht aus; sie kann dorthin kopiert werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: found only in the second place, intact; it can be restored from there or copied back to the library.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1: nur am zweiten Speicherort gefunden, intakt; sie kann von dort wiederhergestellt oder in die Bibliothek zurückkopiert werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: not intact in both places (library: %2; second place: %3).</source>
        <extracomment>%1 is a backup&apos;s folder name; %2 and %3 its result of the check in each place (&quot;damaged&quot;, &quot;not found&quot;).</extracomment>
        <translation>%1: nicht an beiden Orten intakt (Bibliothek: %2; zweiter Speicherort: %3).</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1
The second place was not checked, only the library: %2</source>
        <extracomment>%1 is the library&apos;s result (&quot;3 backups checked: ...&quot;), %2 why the second place cannot be read (one or two sentences).</extracomment>
        <translation>%1
Nur die Bibliothek wurde geprüft, nicht der zweite Speicherort: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Library: %1
Second place %2: %3</source>
        <extracomment>%1 is the library&apos;s result (&quot;3 backups checked: ...&quot;), %2 the second place&apos;s folder, %3 its result.</extracomment>
        <translation>Bibliothek: %1
Zweiter Speicherort %2: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
Backups that can be repaired from the other place: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation>
Sicherungen, die vom anderen Ort repariert werden können: %1.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../../app/main.cpp" line="+28"/>
        <source>Corvane keeps the songs of BOSS BR-series multitrack recorders safe: it lists the songs on the recorder&apos;s memory card beside the song backups on this computer and copies a song either way.</source>
        <translation>Corvane bewahrt die Songs von Mehrspurrecordern der BOSS-BR-Serie sicher auf: Es zeigt die Songs auf der Speicherkarte des Recorders neben den Song-Sicherungen auf diesem Computer und kopiert einen Song in beide Richtungen.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The user guide: %1</source>
        <extracomment>%1 is the path of the user guide file.</extracomment>
        <translation>Das Benutzerhandbuch: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The user guide was not found. It belongs at %1.</source>
        <extracomment>%1 is the path where the user guide file should be.</extracomment>
        <translation>Das Benutzerhandbuch wurde nicht gefunden. Es gehört nach %1.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Corvane takes no file or folder arguments: %1</source>
        <extracomment>%1 lists the arguments given on the command line.</extracomment>
        <translation>Corvane nimmt keine Datei- oder Ordnerargumente an: %1</translation>
    </message>
</context>
<context>
    <name>QtMessagePresenter</name>
    <message>
        <location filename="../../app/QtMessagePresenter.cpp" line="+15"/>
        <source>Error</source>
        <extracomment>The caption of an error message box.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Information</source>
        <extracomment>The caption of an information message box.</extracomment>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>Rclone</name>
    <message>
        <location filename="../../platform/Rclone.cpp" line="+105"/>
        <source>rclone is not installed, and Corvane reaches a remote through it. Install the package rclone, or choose a folder as the second place.</source>
        <translation>rclone ist nicht installiert, und Corvane erreicht einen Remote über rclone. Installieren Sie das Paket rclone oder wählen Sie einen Ordner als zweiten Speicherort.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../transfer/SecondCopyRemote.cpp" line="+144"/>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The remote %1 refused Corvane&apos;s login. Check its user name, password or token with: rclone config</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>Der Remote %1 hat Corvanes Anmeldung abgelehnt. Prüfen Sie Benutzername, Passwort oder Token mit: rclone config</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The remote %1 is full: its storage quota is used up. Make room there or choose a larger place.</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>Der Remote %1 ist voll: sein Speicherkontingent ist aufgebraucht. Schaffen Sie dort Platz oder wählen Sie einen größeren Ort.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The remote %1 cannot be reached. Is this computer online, and is the server up?</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>Der Remote %1 ist nicht erreichbar. Ist dieser Computer online, und läuft der Server?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>rclone has no remote named %1. Set it up with: rclone config (the list of remotes: rclone listremotes)</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>rclone kennt keinen Remote namens %1. Richten Sie ihn ein mit: rclone config (die Liste der Remotes: rclone listremotes)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not there.</source>
        <extracomment>%1 is a path on an rclone remote.</extracomment>
        <translation>%1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rclone could not work with %1.</source>
        <extracomment>%1 is a path on an rclone remote.</extracomment>
        <translation>rclone konnte nicht mit %1 arbeiten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>rclone said: %1</source>
        <extracomment>%1 is what rclone printed, one or more lines.</extracomment>
        <translation>rclone meldete: %1</translation>
    </message>
</context>
<context>
    <name>RemotePlace</name>
    <message>
        <location filename="../../library/RemotePlace.cpp" line="+205"/>
        <source>%1: missing</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>%1: fehlt</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: does not hold the bytes it was copied with</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>%1: enthält nicht die Bytes, mit denen es kopiert wurde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: not recorded in the manifest</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>%1: nicht im Manifest verzeichnet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>and %1 more</source>
        <extracomment>%1 is a number of files.</extracomment>
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>SecondCopy</name>
    <message>
        <location filename="../../transfer/SecondCopy.cpp" line="+64"/>
        <location filename="../../transfer/SecondCopyRemote.cpp" line="-62"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was kept in the second place.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Am zweiten Speicherort wurde nichts behalten.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete hidden folder %1 could not be removed; Corvane removes it when it next makes a second copy there.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Der unvollständige versteckte Ordner %1 konnte nicht entfernt werden; Corvane entfernt ihn, wenn es dort das nächste Mal eine zweite Kopie erstellt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot create folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>A second copy is in %1.</source>
        <translation>Eine zweite Kopie liegt in %1.</translation>
    </message>
    <message>
        <location line="-9"/>
        <location filename="../../transfer/SecondCopyRemote.cpp" line="+82"/>
        <location line="+44"/>
        <source>The second place holds %1 already; Corvane replaces nothing there.</source>
        <extracomment>%1 is the folder&apos;s path.
----------
%1 is the path on the remote.</extracomment>
        <translation>Am zweiten Speicherort gibt es %1 bereits; Corvane ersetzt dort nichts.</translation>
    </message>
    <message>
        <location line="-91"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was kept in the library.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
In der Bibliothek wurde nichts behalten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete hidden folder %1 could not be removed; Corvane removes it when it next copies a backup there.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Der unvollständige versteckte Ordner %1 konnte nicht entfernt werden; Corvane entfernt ihn, wenn es das nächste Mal eine Sicherung dorthin kopiert.</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>The second copy is pending. %1<byte value="xd"/>
<byte value="xd"/>
Corvane makes it when the second place is ready again (corvane-cli second-copy).</source>
        <extracomment>%1 says why (one or more sentences).</extracomment>
        <translation>Die zweite Kopie steht noch aus. %1<byte value="xd"/>
<byte value="xd"/>
Corvane erstellt sie, sobald der zweite Speicherort wieder bereit ist (corvane-cli second-copy).</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Every backup of the library has its second copy; nothing to do.</source>
        <translation>Jede Sicherung der Bibliothek hat ihre zweite Kopie; nichts zu tun.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Second copies made: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of backups.</extracomment>
        <translation>Zweite Kopien erstellt: %1 von %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Not made: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> Nicht erstellt: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Cancelled; %1 not made.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> Abgebrochen; %1 nicht erstellt.</translation>
    </message>
    <message>
        <location filename="../../transfer/SecondCopyRemote.cpp" line="-128"/>
        <source>The upload to %1 did not succeed.</source>
        <extracomment>%1 is the path on an rclone remote that the copy was to get.</extracomment>
        <translation>Das Hochladen nach %1 ist nicht gelungen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The backup %1 has no manifest Corvane can read (%2); without it its second copy cannot be checked.</source>
        <extracomment>%1 is the backup&apos;s folder, %2 the reason.</extracomment>
        <translation>Die Sicherung %1 hat kein Manifest, das Corvane lesen kann (%2); ohne es lässt sich ihre zweite Kopie nicht prüfen.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>What arrived on the remote for &quot;%1&quot; is not what the backup&apos;s manifest records; nothing was kept there. If it happens again, check the library (Verify Library).</source>
        <extracomment>%1 is the backup&apos;s name; the files follow.</extracomment>
        <translation>Was für „%1“ auf dem Remote ankam, ist nicht das, was das Manifest der Sicherung verzeichnet; dort wurde nichts behalten. Geschieht das wieder, prüfen Sie die Bibliothek (Bibliothek prüfen).</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>A second copy is uploaded to %1 and checked.</source>
        <extracomment>%1 is the second copy&apos;s path on an rclone remote.</extracomment>
        <translation>Eine zweite Kopie ist nach %1 hochgeladen und geprüft.</translation>
    </message>
</context>
<context>
    <name>SecondCopyProgress</name>
    <message>
        <location filename="../../app/dialogs/SecondCopyProgress.cpp" line="+34"/>
        <source>Copying &quot;%1&quot; to the second place (%2 of %3)
%4 of %5</source>
        <extracomment>%1 is a backup&apos;s name, %2 and %3 count the backups, %4 and %5 are sizes (&quot;1.2 MB&quot;).</extracomment>
        <translation>„%1“ wird an den zweiten Speicherort kopiert (%2 von %3)
%4 von %5</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Updating Second Copy...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Zweite Kopie wird aktualisiert...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Looking for backups without a second copy...</source>
        <translation>Sicherungen ohne zweite Kopie werden gesucht...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A backup whose second copy was not made: %1 is its name, %2 why.</extracomment>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is not enough memory to make the second copies.</source>
        <translation>Es ist nicht genug Speicher frei, um die zweiten Kopien zu erstellen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The second copies could not be made. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>Die zweiten Kopien konnten nicht erstellt werden. %1</translation>
    </message>
</context>
<context>
    <name>SecondPlace</name>
    <message>
        <location filename="../../library/SecondPlace.cpp" line="+40"/>
        <source>It is not a mark Corvane wrote</source>
        <translation>Es ist keine Markierung, die Corvane geschrieben hat</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 is an rclone remote. The window does not upload to a remote; corvane-cli does (corvane-cli second-copy --set %1, then corvane-cli second-copy). In the window, choose a folder as the second place.</source>
        <extracomment>%1 is a path on an rclone remote (&quot;remote:folder&quot;).</extracomment>
        <translation>%1 ist ein rclone-Remote. Das Fenster lädt nicht auf einen Remote hoch; corvane-cli tut es (corvane-cli second-copy --set %1, dann corvane-cli second-copy). Wählen Sie im Fenster einen Ordner als zweiten Speicherort.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The second place %1 is an rclone remote. Corvane uploads second copies there with corvane-cli (backup, second-copy); checking them, repairing and restoring from them need a folder as the second place.</source>
        <extracomment>%1 is a path on an rclone remote (&quot;remote:folder&quot;).</extracomment>
        <translation>Der zweite Speicherort %1 ist ein rclone-Remote. Corvane lädt zweite Kopien mit corvane-cli dorthin hoch (backup, second-copy); sie zu prüfen, zu reparieren und aus ihnen wiederherzustellen, braucht einen Ordner als zweiten Speicherort.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The folder %1 is not there. Is the disk that holds it attached?</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Der Ordner %1 ist nicht vorhanden. Ist der Datenträger, auf dem er liegt, angeschlossen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be read.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Der Ordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 is not marked as Corvane&apos;s second place (it holds no %2). Is the disk that holds it attached?</source>
        <extracomment>%1 is a folder&apos;s path, %2 the name of Corvane&apos;s mark file.</extracomment>
        <translation>Der Ordner %1 ist nicht als zweiter Speicherort von Corvane markiert (er enthält kein %2). Ist der Datenträger, auf dem er liegt, angeschlossen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The mark %1 cannot be read: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>Die Markierung %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 is read-only.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Der Ordner %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The folder %1 does not exist.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Der Ordner %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+9"/>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The folder %1 does not exist. Make it on the disk you mean (attach the disk first), then choose it again.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Der Ordner %1 ist nicht vorhanden. Legen Sie ihn auf dem gemeinten Datenträger an (schließen Sie den Datenträger zuerst an) und wählen Sie ihn dann erneut.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 cannot be the second place: it is the song library %2, or inside it, or holds it. Choose a folder on another disk.</source>
        <extracomment>%1 is the chosen folder, %2 the library&apos;s folder.</extracomment>
        <translation>%1 kann nicht der zweite Speicherort sein: Er ist die Song-Bibliothek %2, liegt in ihr oder enthält sie. Wählen Sie einen Ordner auf einem anderen Datenträger.</translation>
    </message>
    <message>
        <location filename="../../library/RemotePlace.cpp" line="-153"/>
        <source>%1 is not marked as Corvane&apos;s second place (it holds no %2). Choose it again to mark it.</source>
        <extracomment>%1 is a path on an rclone remote (&quot;remote:folder&quot;), %2 the name of Corvane&apos;s mark file.</extracomment>
        <translation>%1 ist nicht als Corvanes zweiter Speicherort markiert (es enthält kein %2). Wählen Sie es erneut, um es zu markieren.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The mark %2 in %1 is not a mark Corvane wrote.</source>
        <extracomment>%1 is a path on an rclone remote, %2 the name of Corvane&apos;s mark file.</extracomment>
        <translation>Die Markierung %2 in %1 ist keine, die Corvane geschrieben hat.</translation>
    </message>
</context>
<context>
    <name>SongBackups</name>
    <message>
        <location filename="../../library/SongBackups.cpp" line="+180"/>
        <source>%1 is a link to %2, and Corvane never follows a link out of a song backup.</source>
        <extracomment>%1 is a folder of a song backup (&quot;BR&quot;, &quot;BR/TAKES&quot;), %2 where its link leads (&quot;/&quot;).</extracomment>
        <translation>%1 ist eine Verknüpfung auf %2, und Corvane folgt nie einer Verknüpfung aus einer Song-Sicherung hinaus.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot create song library directory %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Der Ordner der Song-Bibliothek %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>SongFolderFiles</name>
    <message>
        <location filename="../../card/SongFolderFiles.cpp" line="+212"/>
        <source>Couldn&apos;t open songinfo file in %1</source>
        <extracomment>%1 is the song&apos;s folder.</extracomment>
        <translation>Die songinfo-Datei in %1 konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>SongStateToolTip</name>
    <message>
        <location filename="../../app/SongStatesWorker.cpp" line="+66"/>
        <source> on %1</source>
        <extracomment>Added to a song&apos;s state in its tooltip after the backup&apos;s name. %1 is the backup&apos;s date and time.</extracomment>
        <translation> am %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Backed up as &quot;%1&quot;%2</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>Gesichert als „%1“%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed since it was backed up as &quot;%1&quot;%2</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>Geändert seit der Sicherung als „%1“%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not backed up</source>
        <extracomment>A card song&apos;s tooltip.</extracomment>
        <translation>Nicht gesichert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Maybe backed up as &quot;%1&quot;%2: that backup holds files of the same names, sizes and times, but nothing shows that it was made of this song, so only its bytes could tell. Back this song up to be sure.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>Vielleicht gesichert als „%1“%2: Diese Sicherung enthält Dateien mit gleichen Namen, Größen und Zeiten, aber nichts zeigt, dass sie von diesem Song stammt; nur ihre Bytes könnten es klären. Sichern Sie diesen Song, um sicherzugehen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its backup &quot;%1&quot;%2 is damaged: files are missing or have another size than when it was made. Back this song up again.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>Die Sicherung „%1“%2 ist beschädigt: Dateien fehlen oder haben eine andere Größe als bei der Sicherung. Sichern Sie diesen Song erneut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Backed up as &quot;%1&quot;%2 only in a library on this card: initializing the card erases that backup with the song. Choose a library folder on the computer in Preferences.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>Als „%1“%2 nur in einer Bibliothek auf dieser Karte gesichert: Beim Initialisieren der Karte wird diese Sicherung mit dem Song gelöscht. Wählen Sie in den Einstellungen einen Bibliotheksordner auf dem Computer.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Backed up as &quot;%1&quot;%2, but only in the library: its second copy is pending. %3
File &gt; Update Second Copy makes it.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing, %3 why the second copy is missing (a sentence or two).</extracomment>
        <translation>Gesichert als „%1“%2, aber nur in der Bibliothek: Die zweite Kopie steht noch aus. %3
Datei &gt; Zweite Kopie aktualisieren erstellt sie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its backup &quot;%1&quot;%2 was rescued from a failing card and is not complete (%3). Back this song up again: a later read may give all of it.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing, %3 &quot;rescued, 12 KB unreadable in 2 files&quot;.</extracomment>
        <translation>Seine Sicherung „%1“%2 wurde von einer versagenden Karte gerettet und ist nicht vollständig (%3). Sichern Sie diesen Song erneut: Ein späteres Lesen kann alles liefern.</translation>
    </message>
</context>
<context>
    <name>SongStates</name>
    <message>
        <location filename="../../library/SongStatesLibrary.cpp" line="+259"/>
        <source>Could not read &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; changed while it was read.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>„%1“ hat sich beim Lesen verändert.</translation>
    </message>
    <message>
        <location filename="../../library/SongStates.cpp" line="+27"/>
        <source>backed up</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>gesichert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>changed since backup</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>seit Sicherung geändert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>maybe backed up</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>vielleicht gesichert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backup damaged</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>Sicherung beschädigt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>backed up on the card only</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs: its only backup is in a library on the card itself.</extracomment>
        <translation>nur auf der Karte gesichert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>backed up, second copy pending</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs: one intact backup in the library, none yet in the second place.</extracomment>
        <translation>gesichert, zweite Kopie steht aus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rescued, not complete</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs: its only backup was rescued from a failing card and lacks what could not be read.</extracomment>
        <translation>gerettet, unvollständig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not backed up</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>nicht gesichert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>rescued, %1 unreadable in 1 file</source>
        <extracomment>A song&apos;s state: its backup was rescued from a failing card. %1 is a size (&quot;12 KB&quot;).</extracomment>
        <translation>gerettet, %1 unlesbar in 1 Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rescued, %1 unreadable in %2 files</source>
        <extracomment>A song&apos;s state: its backup was rescued from a failing card. %1 is a size (&quot;12 KB&quot;), %2 a number of files (2 or more).</extracomment>
        <translation>gerettet, %1 unlesbar in %2 Dateien</translation>
    </message>
    <message>
        <location line="+282"/>
        <source>Its backup has no manifest, so Corvane cannot copy it to the second place; back the song up again.</source>
        <translation>Seine Sicherung hat kein Manifest, daher kann Corvane sie nicht an den zweiten Speicherort kopieren; sichern Sie den Song erneut.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+27"/>
        <source>The second place holds no copy of its backup yet.</source>
        <translation>Der zweite Speicherort enthält noch keine Kopie seiner Sicherung.</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>The copy of its backup in the second place is damaged.</source>
        <translation>Die Kopie seiner Sicherung am zweiten Speicherort ist beschädigt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder of its backup&apos;s name in the second place holds another backup.</source>
        <translation>Der Ordner mit dem Namen seiner Sicherung am zweiten Speicherort enthält eine andere Sicherung.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The song library folder %1 is on the BR card %2. Initializing the card erases the backups in it with the songs, so Corvane never counts a song backed up there as safe. Choose a folder on the computer.</source>
        <extracomment>%1 is the library folder, %2 the BR card&apos;s folder.</extracomment>
        <translation>Der Song-Bibliotheksordner %1 liegt auf der BR-Karte %2. Beim Initialisieren der Karte werden die Sicherungen darin mit den Songs gelöscht; Corvane zählt einen dort gesicherten Song daher nie als sicher. Wählen Sie einen Ordner auf dem Computer.</translation>
    </message>
    <message>
        <location filename="../../library/RestoreRecords.cpp" line="+10"/>
        <source>The song holds no file</source>
        <extracomment>Why a restored song&apos;s record cannot be made.</extracomment>
        <translation>Der Song enthält keine Datei</translation>
    </message>
    <message>
        <location filename="../../library/SongSample.cpp" line="+15"/>
        <source>It changed while it was read</source>
        <extracomment>A file that became shorter while it was read.</extracomment>
        <translation>Sie hat sich beim Lesen geändert</translation>
    </message>
</context>
<context>
    <name>SongTransfers</name>
    <message>
        <location filename="../../transfer/SongTransfers.cpp" line="+50"/>
        <source>The copy was cancelled. </source>
        <extracomment>Followed by &quot;The song was not backed up.&quot; or &quot;The song was not restored.&quot;. Keep the blank at the end.</extracomment>
        <translation>Das Kopieren wurde abgebrochen. </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The song was not restored: the folder %1 appeared while the copy ran. It was left as it was.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Der Song wurde nicht wiederhergestellt: Der Ordner %1 ist während des Kopierens entstanden. Er wurde unverändert gelassen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The song was not backed up: the folder %1 appeared while the copy ran. It was left as it was.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Der Song wurde nicht gesichert: Der Ordner %1 ist während des Kopierens entstanden. Er wurde unverändert gelassen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not name the copy &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Kopie konnte nicht „%1“ genannt werden: %2.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The song was not restored.</source>
        <translation>Der Song wurde nicht wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The song was not backed up.</source>
        <translation>Der Song wurde nicht gesichert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>card folder</source>
        <extracomment>Inserted into &quot;The name of the %1 ... cannot be read&quot;: a song folder on the recorder&apos;s card.</extracomment>
        <translation>Kartenordner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>song backup folder</source>
        <extracomment>Inserted into &quot;The name of the %1 ... cannot be read&quot;: a backup&apos;s folder in the song library.</extracomment>
        <translation>Sicherungsordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The name of the %1 &quot;%2&quot; cannot be read on this computer: it is not valid text in the system&apos;s character encoding, so the song cannot be copied. Give the folder a plain name (for instance in a file manager) and try again.</source>
        <extracomment>%1 is the kind of folder (&quot;card folder&quot;, &quot;song backup folder&quot;), %2 its name.</extracomment>
        <translation>%1 „%2“: Der Name kann auf diesem Computer nicht gelesen werden, da er in der Zeichenkodierung des Systems kein gültiger Text ist; daher kann der Song nicht kopiert werden. Geben Sie dem Ordner einen einfachen Namen (zum Beispiel in einem Dateimanager) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupJob.cpp" line="+36"/>
        <source>Song Folder Name cannot be blank.</source>
        <extracomment>&quot;Song Folder Name&quot; is the label of the box the name is typed in.</extracomment>
        <translation>„Ordnername“ darf nicht leer sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Folder name contains illegal characters.<byte value="xd"/>
<byte value="xd"/>
Cannot contain any of the following characters:  \ / &lt; &gt; : &quot; | ? *</source>
        <translation>Der Ordnername enthält unzulässige Zeichen.<byte value="xd"/>
<byte value="xd"/>
Folgende Zeichen sind nicht erlaubt:  \ / &lt; &gt; : &quot; | ? *</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Folder name contains control characters.<byte value="xd"/>
<byte value="xd"/>
Cannot contain tabs, line breaks or other control characters.</source>
        <translation>Der Ordnername enthält Steuerzeichen.<byte value="xd"/>
<byte value="xd"/>
Tabulatoren, Zeilenumbrüche und andere Steuerzeichen sind nicht erlaubt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A song folder name cannot begin with &quot;.&quot;.<byte value="xd"/>
<byte value="xd"/>
Folders whose names begin with a dot are hidden, and Corvane would not list the backup.</source>
        <translation>Ein Songordnername darf nicht mit „.“ beginnen.<byte value="xd"/>
<byte value="xd"/>
Ordner, deren Name mit einem Punkt beginnt, sind versteckt, und Corvane würde die Sicherung nicht auflisten.</translation>
    </message>
    <message>
        <location filename="../../transfer/SongTransfers.cpp" line="-35"/>
        <source>There is not enough memory to copy it.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Kopieren.</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupJob.cpp" line="+79"/>
        <location filename="../../transfer/RestoreJob.cpp" line="+156"/>
        <source>A file of that name is in the way</source>
        <translation>Eine gleichnamige Datei ist im Weg</translation>
    </message>
    <message>
        <location line="-61"/>
        <location line="+67"/>
        <source>Cannot create song folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Songordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot create folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+110"/>
        <location filename="../../transfer/RestoreJob.cpp" line="+72"/>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was kept in the library.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
In der Bibliothek blieb nichts zurück.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete hidden folder %1 could not be removed; Corvane removes it when it next starts.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Der unvollständige versteckte Ordner %1 konnte nicht entfernt werden; Corvane entfernt ihn beim nächsten Start.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Files copied.<byte value="xd"/>
<byte value="xd"/>
Elapsed Time: %1</source>
        <extracomment>%1 is minutes and seconds (&quot;1:15&quot;).</extracomment>
        <translation>Dateien kopiert.<byte value="xd"/>
<byte value="xd"/>
Benötigte Zeit: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some of the song could not be read from the card. What could be read was saved as a rescued backup; it is not a complete backup.</source>
        <translation>Ein Teil des Songs konnte nicht von der Karte gelesen werden. Was gelesen werden konnte, wurde als gerettete Sicherung gespeichert; sie ist keine vollständige Sicherung.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The song holds links, which were copied as links. The backup does not hold the files they lead to:<byte value="xd"/>
</source>
        <extracomment>The list of the links follows, one a line.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Der Song enthält Verknüpfungen, die als Verknüpfungen kopiert wurden. Die Sicherung enthält nicht die Dateien, auf die sie verweisen:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreJob.cpp" line="-129"/>
        <source>The song backup &quot;%1&quot; cannot be restored: %2<byte value="xd"/>
<byte value="xd"/>
Nothing was written to the card.</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 why (a sentence: &quot;BR is a link to /, and ...&quot;).</extracomment>
        <translation>Die Song-Sicherung „%1“ kann nicht wiederhergestellt werden: %2<byte value="xd"/>
<byte value="xd"/>
Auf die Karte wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The song backup &quot;%1&quot; cannot be restored: it holds links, which a card cannot hold.<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Nothing was written to the card.</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 the list of its links, one a line.</extracomment>
        <translation>Die Song-Sicherung „%1“ kann nicht wiederhergestellt werden, denn sie enthält Verknüpfungen, die eine Karte nicht aufnehmen kann.<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Auf die Karte wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>The song name cannot hold %1: the recorder shows only letters, digits, blanks and the signs of plain ASCII.</source>
        <extracomment>%1 is a list of characters, each in quotes.</extracomment>
        <translation>Der Songname darf %1 nicht enthalten: Der Recorder zeigt nur Buchstaben, Ziffern, Leerzeichen und die Satzzeichen des einfachen ASCII-Zeichensatzes.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The song name cannot be blank.</source>
        <translation>Der Songname darf nicht leer sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The song name is longer than %1 characters.</source>
        <extracomment>%1 is 8.</extracomment>
        <translation>Der Songname ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The title is longer than %1 characters, more than Corvane keeps of a title.</source>
        <extracomment>%1 is the most characters of a title (a number).</extracomment>
        <translation>Der Titel ist länger als %1 Zeichen, mehr als Corvane von einem Titel speichert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The title cannot hold %1: the card keeps the title in the Windows-1252 character set.</source>
        <extracomment>%1 is a list of characters, each in quotes.</extracomment>
        <translation>Der Titel darf %1 nicht enthalten: Die Karte speichert den Titel im Zeichensatz Windows-1252.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was written to the card.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Auf die Karte wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Please change the text; nothing was written.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Bitte ändern Sie den Text; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location filename="../../transfer/SongTransfers.cpp" line="+84"/>
        <source>Couldn&apos;t determine free space for drive &quot;%1&quot;</source>
        <extracomment>%1 is the card&apos;s folder.</extracomment>
        <translation>Der freie Speicherplatz auf Laufwerk „%1“ konnte nicht ermittelt werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insufficent space on drive %1.        <byte value="xd"/>
<byte value="xd"/>
Needed: %2<byte value="xd"/>
Available: %3</source>
        <extracomment>%1 is the card&apos;s folder, %2 and %3 sizes with their unit (&quot;12 MB&quot;). Keep the blanks and line breaks.</extracomment>
        <translation>Nicht genügend Speicherplatz auf Laufwerk %1.        <byte value="xd"/>
<byte value="xd"/>
Benötigt: %2<byte value="xd"/>
Verfügbar: %3</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupJob.cpp" line="-186"/>
        <location filename="../../transfer/RestoreJob.cpp" line="+17"/>
        <source>That folder already exists.</source>
        <translation>Dieser Ordner ist bereits vorhanden.</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreJob.cpp" line="+19"/>
        <source>Cannot create BR song folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>BR-Songordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Could not write the song name into &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>Der Songname konnte nicht in „%1“ geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not write &quot;%1&quot; to the card: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>„%1“ konnte nicht auf die Karte geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Song restored.<byte value="xd"/>
<byte value="xd"/>
Elapsed Time: %1</source>
        <extracomment>%1 is minutes and seconds (&quot;1:15&quot;).</extracomment>
        <translation>Song wiederhergestellt.<byte value="xd"/>
<byte value="xd"/>
Benötigte Zeit: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The library could not note this restore (%1), so the song reads &quot;changed since backup&quot; until it is backed up again.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Die Bibliothek konnte diese Wiederherstellung nicht vermerken (%1); der Song gilt daher als „seit der Sicherung geändert“, bis er erneut gesichert wird.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The song backup &quot;%1&quot; was damaged: the card holds the song as the backup holds it now.</source>
        <extracomment>%1 is the backup&apos;s folder name.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Die Song-Sicherung „%1“ war beschädigt: Die Karte enthält den Song so, wie die Sicherung ihn jetzt enthält.</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreDamage.cpp" line="+31"/>
        <source>%1: The manifest cannot be read: %2.</source>
        <extracomment>%1 is the manifest&apos;s file name, %2 the reason, a sentence that starts in lower case.</extracomment>
        <translation>%1: Das Manifest kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 (missing): It is not in the backup.</source>
        <extracomment>%1 is a file&apos;s path in the backup; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (fehlt): Die Datei ist nicht in der Sicherung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (content): %2</source>
        <extracomment>%1 is a file&apos;s path in the backup, %2 one sentence; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (Inhalt): %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was a link and is not one now.</source>
        <translation>Die Datei war eine Verknüpfung und ist jetzt keine mehr.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is a link now.</source>
        <translation>Die Datei ist jetzt eine Verknüpfung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (size): It holds %2 bytes; the backup was made with %3.</source>
        <extracomment>%1 is a file&apos;s path in the backup, %2 and %3 numbers of bytes; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (Größe): Die Datei enthält %2 Bytes; bei der Sicherung waren es %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (content): Its bytes differ from those backed up.</source>
        <extracomment>%1 is a file&apos;s path in the backup; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (Inhalt): Die Bytes weichen von den gesicherten ab.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (unexpected): It is in the backup but not in its manifest.</source>
        <extracomment>%1 is a file&apos;s path in the backup; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (unerwartet): Die Datei ist in der Sicherung, aber nicht in deren Manifest.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It holds no song: its manifest records no file.</source>
        <translation>Die Sicherung enthält keinen Song; ihr Manifest verzeichnet keine Datei.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>... and %1 more.</source>
        <extracomment>%1 is a number of further damaged files not listed.</extracomment>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The song backup &quot;%1&quot; is damaged: it no longer holds what it held when it was made.</source>
        <extracomment>%1 is the backup&apos;s folder name.</extracomment>
        <translation>Die Song-Sicherung „%1“ ist beschädigt: Der Inhalt ist nicht mehr derselbe wie bei ihrer Erstellung.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Its second copy cannot be reached: %1</source>
        <extracomment>%1 says why (one or two sentences).</extracomment>
        <translation>Ihre zweite Kopie ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The second place %1 holds no copy of it.</source>
        <extracomment>%1 is the second place&apos;s folder.</extracomment>
        <translation>Der zweite Speicherort %1 enthält keine Kopie davon.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Its second copy in %1 holds links, which a card cannot hold.</source>
        <extracomment>%1 is the second copy&apos;s folder.</extracomment>
        <translation>Ihre zweite Kopie in %1 enthält Verknüpfungen, die eine Karte nicht aufnehmen kann.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its second copy in %1 holds no %2 to compare it with.</source>
        <extracomment>%1 is the second copy&apos;s folder, %2 the manifest&apos;s file name.</extracomment>
        <translation>Ihre zweite Kopie in %1 enthält kein %2, mit dem sie sich vergleichen ließe.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Its second copy in %1 could not be read: %2</source>
        <translation>Ihre zweite Kopie in %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its second copy in %1 is damaged too:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>%1 is the second copy&apos;s folder, %2 its damaged files, one a line.</extracomment>
        <translation>Ihre zweite Kopie in %1 ist ebenfalls beschädigt:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To mend the library, run Verify Library (corvane-cli verify) and repair what it finds damaged from the second copy.</source>
        <translation>Um die Bibliothek instand zu setzen, führen Sie „Bibliothek prüfen“ (corvane-cli verify) aus und reparieren Sie, was dabei als beschädigt gefunden wird, aus der zweiten Kopie.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The library&apos;s copy of the song backup &quot;%1&quot; could not be read, so the song was restored from its second copy in %2, which holds what the backup was made with.</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 the second copy&apos;s folder.</extracomment>
        <translation>Die Kopie der Song-Sicherung „%1“ in der Bibliothek konnte nicht gelesen werden; der Song wurde daher aus ihrer zweiten Kopie in %2 wiederhergestellt, die den Inhalt der Sicherung bei ihrer Erstellung enthält.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The library&apos;s copy of the song backup &quot;%1&quot; is damaged, so the song was restored from its second copy in %2, which holds what the backup was made with.</source>
        <translation>Die Kopie der Song-Sicherung „%1“ in der Bibliothek ist beschädigt; der Song wurde daher aus ihrer zweiten Kopie in %2 wiederhergestellt, die den Inhalt der Sicherung bei ihrer Erstellung enthält.</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreJob.cpp" line="+40"/>
        <source>The song backup is damaged</source>
        <translation>Die Song-Sicherung ist beschädigt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete song %1 could not be removed, and the recorder may take it for a song. Delete that folder before you use the card.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Der unvollständige Song %1 konnte nicht entfernt werden, und der Recorder hält ihn möglicherweise für einen Song. Löschen Sie diesen Ordner, bevor Sie die Karte verwenden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was left on the card.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Auf der Karte blieb nichts zurück.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete folder %1 could not be removed, or the card could not be reached to make sure. The recorder does not take it for a song, and Corvane removes it the next time it finds it.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Der unvollständige Ordner %1 konnte nicht entfernt werden, oder die Karte war nicht erreichbar, um das zu prüfen. Der Recorder hält ihn nicht für einen Song, und Corvane entfernt ihn, sobald es ihn das nächste Mal findet.</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupRescue.cpp" line="+40"/>
        <source>Some of this song could not be read from the card. Rescue what can be read?<byte value="xd"/>
<byte value="xd"/>
&quot;%1&quot;: %2<byte value="xd"/>
<byte value="xd"/>
A rescue goes on past the places that cannot be read, keeps every byte that can be read and lists what was lost. The card may not be readable again, so rescue now if you can.</source>
        <extracomment>%1 is the card&apos;s file that could not be read, %2 the system&apos;s reason.</extracomment>
        <translation>Ein Teil dieses Songs konnte nicht von der Karte gelesen werden. Das Lesbare retten?<byte value="xd"/>
<byte value="xd"/>
„%1“: %2<byte value="xd"/>
<byte value="xd"/>
Eine Rettung liest über die unlesbaren Stellen hinweg weiter, behält jedes lesbare Byte und führt auf, was verloren ist. Die Karte ist vielleicht nicht noch einmal lesbar; retten Sie daher jetzt, wenn Sie können.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 of %2 could not be read.</source>
        <extracomment>%1 is a size (&quot;2 MB&quot;), %2 a file of the song (TAKE0003.BR0).</extracomment>
        <translation>%1 von %2 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In all, %1 files could not be read in full.</source>
        <extracomment>Follows the list of files that lost bytes; %1 is how many files did in all.</extracomment>
        <translation>Insgesamt konnten %1 Dateien nicht vollständig gelesen werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 of %2 could not be read; the rest of the song was saved.</source>
        <extracomment>%1 is a size (&quot;2 MB&quot;), %2 a file of the song (TAKE0003.BR0).</extracomment>
        <translation>%1 von %2 konnten nicht gelesen werden; der Rest des Songs wurde gespeichert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rest of the song was saved.</source>
        <translation>Der Rest des Songs wurde gespeichert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The card stopped answering during the rescue: what it had not given by then is counted as lost.</source>
        <translation>Die Karte hat während der Rettung aufgehört zu antworten: Was sie bis dahin nicht geliefert hatte, gilt als verloren.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2 from byte %3</source>
        <extracomment>Where a rescued backup lacks bytes: %1 is a file of the song, %2 a size (&quot;4 KB&quot;), %3 a byte offset.</extracomment>
        <translation>%1: %2 ab Byte %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>In all, %1 gaps.</source>
        <extracomment>Follows the list of a rescued backup&apos;s first gaps; %1 is how many there are in all.</extracomment>
        <translation>Insgesamt %1 Lücken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The song backup &quot;%1&quot; was rescued from a failing card and is not complete: %2 could not be read, and the backup holds silence (zeros) there:</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 a size (&quot;12 KB&quot;); the list of its gaps follows, one a line.</extracomment>
        <translation>Die Song-Sicherung „%1“ wurde von einer versagenden Karte gerettet und ist nicht vollständig: %2 konnten nicht gelesen werden, und die Sicherung enthält dort Stille (Nullen):</translation>
    </message>
</context>
<context>
    <name>SongVerdict</name>
    <message>
        <location filename="../../library/SongVerdict.cpp" line="+26"/>
        <source>Checking whether the songs are backed up…</source>
        <extracomment>The card&apos;s verdict while the songs&apos; states are worked out.</extracomment>
        <translation>Es wird geprüft, ob die Songs gesichert sind…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The song on this card is backed up (2 copies).</source>
        <translation>Der Song auf dieser Karte ist gesichert (2 Kopien).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The song on this card is backed up.</source>
        <translation>Der Song auf dieser Karte ist gesichert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All %1 songs are backed up (2 copies).</source>
        <translation>Alle %1 Songs sind gesichert (2 Kopien).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All %1 songs are backed up.</source>
        <extracomment>The card&apos;s verdict: every song is backed up. %1 is the number of songs (2 or more).</extracomment>
        <translation>Alle %1 Songs sind gesichert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The song on this card is not safely backed up.</source>
        <extracomment>The card&apos;s verdict: its one song is not backed up, changed since, or its backup is damaged or lacks its second copy.</extracomment>
        <translation>Der Song auf dieser Karte ist nicht sicher gesichert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2 songs are not safely backed up.</source>
        <extracomment>The card&apos;s verdict. %1 is how many songs are not backed up, changed since, damaged or without their second copy; %2 the number of the card&apos;s songs.</extracomment>
        <translation>%1 von %2 Songs sind nicht sicher gesichert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>still being checked</source>
        <extracomment>A song&apos;s state while it is being worked out (read aloud by screen readers).</extracomment>
        <translation>wird noch geprüft</translation>
    </message>
</context>
<context>
    <name>Staging</name>
    <message>
        <location filename="../../transfer/Staging.cpp" line="+97"/>
        <source>a folder</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>eine Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a link</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>eine Verknüpfung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>something else</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>etwas anderes</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 is missing</source>
        <extracomment>%1 is a file&apos;s path. One of several differences, joined by &quot;; &quot;.</extracomment>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is %2 instead of %3</source>
        <extracomment>%1 is a file&apos;s path; %2 and %3 are &quot;a folder&quot;, &quot;a file&quot;, &quot;a link&quot; or &quot;something else&quot;.</extracomment>
        <translation>%1 ist %2 statt %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds %2 bytes instead of %3</source>
        <extracomment>%1 is a file&apos;s path; %2 and %3 are numbers of bytes.</extracomment>
        <translation>%1 enthält %2 Bytes statt %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 was not copied there</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 wurde nicht dorthin kopiert</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>; and %1 more</source>
        <extracomment>%1 is a number of further differences not listed.</extracomment>
        <translation>; und %1 weitere</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The folder could not be locked</source>
        <translation>Der Ordner konnte nicht gesperrt werden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No free name for a new folder</source>
        <translation>Kein freier Name für einen neuen Ordner</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>After the copy was given its name, the folder &quot;%1&quot; could not be read (%2: %3)</source>
        <extracomment>%1 is the folder&apos;s path, %2 the path that could not be read, %3 the system&apos;s reason.</extracomment>
        <translation>Nachdem die Kopie ihren Namen erhalten hatte, konnte der Ordner „%1“ nicht gelesen werden (%2: %3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>After the copy was given its name, the folder &quot;%1&quot; did not hold what was copied: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the differences found.</extracomment>
        <translation>Nachdem die Kopie ihren Namen erhalten hatte, enthielt der Ordner „%1“ nicht das Kopierte: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../../app/MainForm.cpp" line="+78"/>
        <source>Corvane  -  version %1 BETA  -  %2</source>
        <extracomment>The main window&apos;s caption. %1 is the version number (&quot;0.92&quot;), %2 when it was built.</extracomment>
        <translation>Corvane  -  Version %1 BETA  -  %2</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>Drive &apos;%1&apos; not ready.<byte value="xd"/>
<byte value="xd"/>
No disk?</source>
        <extracomment>%1 is the drive&apos;s folder (mount point).</extracomment>
        <translation>Laufwerk „%1“ nicht bereit.<byte value="xd"/>
<byte value="xd"/>
Kein Datenträger?</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Drive &apos;%1&apos; not ready.  No disk?</source>
        <extracomment>A status line. %1 is the drive&apos;s folder (mount point).</extracomment>
        <translation>Laufwerk „%1“ nicht bereit.  Kein Datenträger?</translation>
    </message>
    <message>
        <location filename="../../app/MainFormBatch.cpp" line="+80"/>
        <source>There are no songs on the card to back up.</source>
        <translation>Auf der Karte sind keine Songs zum Sichern.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The library folder &quot;%1&quot; cannot be found, so no song can be backed up.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>Der Bibliotheksordner „%1“ wurde nicht gefunden, daher kann kein Song gesichert werden.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The card&apos;s songs could not be compared with the library. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>Die Songs der Karte konnten nicht mit der Bibliothek verglichen werden. %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Backing up...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Sichern...</translation>
    </message>
    <message>
        <location filename="../../app/MainFormCardGrid.cpp" line="+24"/>
        <source>Song Folder</source>
        <extracomment>A column heading of the card grid, 80 pixels wide.</extracomment>
        <translation>Songordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <extracomment>A column heading of the card grid (the song&apos;s 8-character name), 80 pixels wide.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainFormLibraryGrid.cpp" line="+23"/>
        <source>Size</source>
        <extracomment>A column heading of the card grid, narrow.
----------
A column heading of the library grid, narrow.</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title / Description</source>
        <extracomment>A column heading of the card grid.</extracomment>
        <translation>Titel / Beschreibung</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainFormLibraryGrid.cpp" line="-2"/>
        <source>Created with</source>
        <extracomment>A column heading of both grids (the recorder model that made the song), 80 pixels wide.</extracomment>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1     %2 free.</source>
        <extracomment>The card&apos;s status line: %1 is the songs&apos; count and size (&quot;3 Songs Total Size: 12 MB&quot;), %2 the card&apos;s free space (&quot;950 MB&quot;).</extracomment>
        <translation>%1     %2 frei.</translation>
    </message>
    <message>
        <location filename="../../app/MainFormCommands.cpp" line="+54"/>
        <location filename="../../app/MainFormLayout.cpp" line="+198"/>
        <location line="+3"/>
        <source>Copy to PC</source>
        <extracomment>The copy button&apos;s caption when it backs the selected card song up. Also named in the user guide.</extracomment>
        <translation>Auf PC kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainFormLayout.cpp" line="-3"/>
        <source>Copy to BR</source>
        <extracomment>The copy button&apos;s caption when it restores the selected backup onto the card. Also named in the user guide.</extracomment>
        <translation>Auf BR kopieren</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Unknown button state.</source>
        <translation>Unbekannter Schaltflächenzustand.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The user guide was not found. It belongs at %1; installing Corvane again puts it there.</source>
        <extracomment>%1 is the path where the user guide file should be.</extracomment>
        <translation>Das Benutzerhandbuch wurde nicht gefunden. Es gehört nach %1; eine Neuinstallation von Corvane legt es dort ab.</translation>
    </message>
    <message>
        <location filename="../../app/MainFormLayout.cpp" line="-99"/>
        <source>BR</source>
        <extracomment>Heading of the card side: the BR recorder. Narrow (38 pixels).</extracomment>
        <translation>BR</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select BR drive:</source>
        <translation>BR-Laufwerk wählen:</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Copy Song</source>
        <translation>Song kopieren</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PC</source>
        <extracomment>Heading of the library side: this computer. Narrow (38 pixels).</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="-117"/>
        <location line="+119"/>
        <source>Back up New Songs…</source>
        <translation>Neue Songs sichern…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore Songs…</source>
        <translation>Songs wiederherstellen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify Library…</source>
        <translation>Bibliothek prüfen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update Second Copy…</source>
        <translation>Zweite Kopie aktualisieren…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane website</source>
        <translation>Corvane-Webseite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open in Windows Explorer</source>
        <translation>Im Windows-Explorer öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open in File Manager</source>
        <translation>Im Dateimanager öffnen</translation>
    </message>
    <message>
        <location filename="../../app/MainFormLibraryCheck.cpp" line="+49"/>
        <source>The library folder &quot;%1&quot; cannot be found, so no backup can be checked.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>Der Bibliotheksordner „%1“ wurde nicht gefunden, daher kann keine Sicherung geprüft werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The library could not be checked. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>Die Bibliothek konnte nicht geprüft werden. %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The library holds no backups to check.</source>
        <translation>Die Bibliothek enthält keine Sicherungen zum Prüfen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The check of the library has ended.</source>
        <extracomment>A desktop notice when Verify Library has ended while Corvane&apos;s window was not active.</extracomment>
        <translation>Die Prüfung der Bibliothek ist beendet.</translation>
    </message>
    <message>
        <location filename="../../app/MainFormLibraryGrid.cpp" line="-3"/>
        <source>Song Folder Name</source>
        <extracomment>A column heading of the library grid.</extracomment>
        <translation>Ordnername</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <extracomment>A column heading of the library grid, 140 pixels wide.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../../app/MainFormRestoreSongs.cpp" line="+66"/>
        <source>There is no BR card to restore songs onto.</source>
        <translation>Es gibt keine BR-Karte, auf der Songs wiederhergestellt werden können.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The library folder &quot;%1&quot; cannot be found, so no song can be restored.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>Der Bibliotheksordner „%1“ wurde nicht gefunden, daher kann kein Song wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The library&apos;s backups could not be read. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>Die Sicherungen der Bibliothek konnten nicht gelesen werden. %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are no song backups in the library to restore.</source>
        <translation>Die Bibliothek enthält keine Song-Sicherungen zum Wiederherstellen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Restoring...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Wiederherstellen...</translation>
    </message>
    <message>
        <location filename="../../app/MainFormScans.cpp" line="+61"/>
        <source>There is not enough memory to read it.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Lesen.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Reading card…</source>
        <extracomment>The card&apos;s status line while the card is read.</extracomment>
        <translation>Karte wird gelesen…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The card could not be read. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>Die Karte konnte nicht gelesen werden. %1</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Reading library…</source>
        <extracomment>The library&apos;s status line while the library is read.</extracomment>
        <translation>Bibliothek wird gelesen…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The library could not be read. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>Die Bibliothek konnte nicht gelesen werden. %1</translation>
    </message>
    <message>
        <location filename="../../app/MainFormTransfers.cpp" line="+35"/>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Restore it anyway? The card would get the song as the backup holds it now.</source>
        <extracomment>%1 tells how the backup is damaged (one or more sentences).</extracomment>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Trotzdem wiederherstellen? Die Karte würde den Song so erhalten, wie die Sicherung ihn jetzt enthält.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Damaged Backup</source>
        <extracomment>The caption of the question whether to restore a damaged backup.</extracomment>
        <translation>Beschädigte Sicherung</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Restore it anyway? The card would get the song with silence where the failing card could not be read.</source>
        <extracomment>%1 says what the rescued backup lacks and where (several lines).</extracomment>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Trotzdem wiederherstellen? Die Karte bekäme den Song mit Stille dort, wo die versagende Karte nicht gelesen werden konnte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rescued Backup</source>
        <extracomment>The caption of the question whether to restore a backup rescued from a failing card.</extracomment>
        <translation>Gerettete Sicherung</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Copying %1 files totalling %2 from folder %3.</source>
        <extracomment>%1 is the number of files, %2 their size (&quot;12 MB&quot;), %3 the card&apos;s song folder.</extracomment>
        <translation>%1 Dateien mit insgesamt %2 werden aus Ordner %3 kopiert.</translation>
    </message>
    <message>
        <location filename="../../app/MainFormSecondCopy.cpp" line="+28"/>
        <source>No second place is set. Choose a folder on another disk in File &gt; Preferences (&quot;Keep a second copy of every backup in:&quot;).</source>
        <translation>Es ist kein zweiter Speicherort festgelegt. Wählen Sie unter Datei &gt; Einstellungen einen Ordner auf einem anderen Datenträger („Eine zweite Kopie jeder Sicherung aufbewahren in:“).</translation>
    </message>
    <message>
        <location filename="../../app/MainFormSettings.cpp" line="+143"/>
        <location line="+6"/>
        <source>The second place was not changed. %1</source>
        <extracomment>%1 says why (a sentence or two).</extracomment>
        <translation>Der zweite Speicherort wurde nicht geändert. %1</translation>
    </message>
    <message>
        <location filename="../../app/MainFormCardAttached.cpp" line="+63"/>
        <source>Corvane has finished</source>
        <extracomment>The title of a desktop notice that a backup, restore, check or copy has ended.</extracomment>
        <translation>Corvane ist fertig</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <location filename="../../app/dialogs/AboutForm.cpp" line="+29"/>
        <source>Compiled %1</source>
        <extracomment>%1 is when the program was built (&quot;Oct 6 2011 at 9:49 PM&quot;).</extracomment>
        <translation>Kompiliert am %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About Corvane</source>
        <translation>Über Corvane</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>by Pellwick</source>
        <extracomment>Under the program&apos;s name: who made it (Pellwick is a name).</extracomment>
        <translation>von Pellwick</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version %1</source>
        <extracomment>%1 is the version (&quot;0.92 BETA&quot;).</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copyright © Pellwick. All rights reserved.</source>
        <translation>Copyright © Pellwick. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>TFormBackupNewSongs</name>
    <message>
        <location filename="../../app/dialogs/BackupNewSongsForm.cpp" line="+25"/>
        <source>Changed since backup</source>
        <extracomment>A song&apos;s state in the State column.</extracomment>
        <translation>Seit Sicherung geändert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Maybe backed up (as &quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column. %1 is the backup&apos;s folder name.</extracomment>
        <translation>Vielleicht gesichert (als „%1“)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup damaged (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column. %1 is the backup&apos;s folder name.</extracomment>
        <translation>Sicherung beschädigt („%1“)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backed up on the card only (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column: its only backup is in a library on the card. %1 is the backup&apos;s folder name.</extracomment>
        <translation>Nur auf der Karte gesichert („%1“)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Second copy pending (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column: backed up in the library, its second copy not made yet. %1 is the backup&apos;s folder name.</extracomment>
        <translation>Zweite Kopie steht aus („%1“)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rescued, not complete (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column: its backup was rescued from a failing card and is not complete. %1 is the backup&apos;s folder name.</extracomment>
        <translation>Gerettet, unvollständig („%1“)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not backed up</source>
        <extracomment>A song&apos;s state in the State column.</extracomment>
        <translation>Nicht gesichert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Back up New Songs</source>
        <translation>Neue Songs sichern</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Song Folder</source>
        <extracomment>Column headings of the list of songs to back up.</extracomment>
        <translation>Songordner</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Title / Description</source>
        <translation>Titel / Beschreibung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup Folder Name</source>
        <translation>Sicherungsordner</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Back Up</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Check the songs to back up into %1. Each backup goes into a folder of the name in the last column; double-click a name to change it.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>Haken Sie die Songs an, die in %1 gesichert werden sollen. Jede Sicherung kommt in einen Ordner mit dem Namen aus der letzten Spalte; doppelklicken Sie auf einen Namen, um ihn zu ändern.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>That folder already exists.</source>
        <translation>Dieser Ordner ist bereits vorhanden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another checked song is to be backed up under that name.</source>
        <translation>Ein anderer angehakter Song soll unter diesem Namen gesichert werden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: %2</source>
        <extracomment>%1 is a card song folder (&quot;SONG0003&quot;), %2 what is wrong with its backup&apos;s name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No song is checked.</source>
        <translation>Kein Song angehakt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 song to back up.</source>
        <extracomment>%1 is 1.</extracomment>
        <translation>%1 Song zu sichern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 songs to back up.</source>
        <extracomment>%1 is the number of songs checked (2 or more).</extracomment>
        <translation>%1 Songs zu sichern.</translation>
    </message>
</context>
<context>
    <name>TFormBackupSongFolderName</name>
    <message>
        <location filename="../../app/dialogs/FolderName.cpp" line="+10"/>
        <source>Copy to PC</source>
        <extracomment>The dialog&apos;s caption: the copy button&apos;s caption &quot;Copy to PC&quot;.</extracomment>
        <translation>Auf PC kopieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Song Folder Name:</source>
        <translation>Ordnername:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter a unique descriptive name for the song folder.</source>
        <translation>Geben Sie einen eindeutigen, aussagekräftigen Namen für den Songordner ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFormCopyFiles</name>
    <message>
        <location filename="../../app/dialogs/CopyFilesForm.cpp" line="+27"/>
        <source>
%1 per second</source>
        <extracomment>A line of its own under the progress. %1 is a size (&quot;5 MB&quot;).</extracomment>
        <translation>
%1 pro Sekunde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verifying %1

File %2 of %3, %4 of %5%6</source>
        <extracomment>%1 is the file being checked; %2 and %3: the file&apos;s number and the files&apos; count; %4 and %5: the bytes done and in all (&quot;12 MB&quot;); %6 a line &quot;5 MB per second&quot; or nothing.</extracomment>
        <translation>%1 wird geprüft

Datei %2 von %3, %4 von %5%6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copying %1

File %2 of %3, %4 of %5%6</source>
        <extracomment>The same while the file is copied (see the text with &quot;Verifying&quot;).</extracomment>
        <translation>%1 wird kopiert

Datei %2 von %3, %4 von %5%6</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
Rescued %1, could not be read %2</source>
        <extracomment>A line of its own under the progress of a rescue. %1 and %2 are sizes (&quot;5 MB&quot;).</extracomment>
        <translation>
Gerettet %1, nicht lesbar %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+69"/>
        <source>Copying...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Kopieren...</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Preparing to copy...</source>
        <translation>Kopieren wird vorbereitet...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Card Read Error</source>
        <extracomment>The caption of the question whether to rescue what a failing card still gives.</extracomment>
        <translation>Lesefehler der Karte</translation>
    </message>
</context>
<context>
    <name>TFormPreferences</name>
    <message>
        <location filename="../../app/dialogs/Preferences.cpp" line="+14"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Song Library Folder:</source>
        <translation>Ordner der Song-Bibliothek:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>System language</source>
        <extracomment>The first choice of the language list: the language the system is set to.</extracomment>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A new language takes effect the next time Corvane starts.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start von Corvane.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep a second copy of every backup in:</source>
        <translation>Eine zweite Kopie jeder Sicherung aufbewahren in:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No second copy</source>
        <extracomment>Shown in the empty second-copy folder box.</extracomment>
        <translation>Keine zweite Kopie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep a second copy of every backup in</source>
        <translation>Eine zweite Kopie jeder Sicherung aufbewahren in</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A folder on another disk or on a network drive. Corvane marks it as its second place and never deletes anything there. Leave it empty for no second copy.</source>
        <translation>Ein Ordner auf einem anderen Datenträger oder einem Netzlaufwerk. Corvane markiert ihn als seinen zweiten Speicherort und löscht dort nie etwas. Leer lassen für keine zweite Kopie.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>When a BR card is attached:</source>
        <translation>Wenn eine BR-Karte angeschlossen wird:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only list its songs</source>
        <extracomment>A choice for when a BR card is attached: its songs are listed, nothing more (the default).</extracomment>
        <translation>Nur ihre Songs auflisten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Say whether its songs are backed up</source>
        <extracomment>A choice for when a BR card is attached: a box says whether all its songs are backed up.</extracomment>
        <translation>Sagen, ob ihre Songs gesichert sind</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back up its new songs at once</source>
        <extracomment>A choice for when a BR card is attached: every song not safely backed up is backed up, with progress.</extracomment>
        <translation>Ihre neuen Songs sofort sichern</translation>
    </message>
</context>
<context>
    <name>TFormRestoreSongName</name>
    <message>
        <location filename="../../app/dialogs/RestoreSongName.cpp" line="+13"/>
        <source>Copy to BR</source>
        <extracomment>The dialog&apos;s caption: the copy button&apos;s caption &quot;Copy to BR&quot;.</extracomment>
        <translation>Auf BR kopieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copying Song Folder:</source>
        <translation>Zu kopierender Songordner:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Song Name:</source>
        <extracomment>The song&apos;s name on the recorder: at most 8 characters.</extracomment>
        <translation>Songname:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Be sure to give your song a descriptive 8-character name so that you can easily identify it on the BR. It&apos;s much easier to enter the name now with your computer keyboard than it will be later through the BR&apos;s Utility menu.</source>
        <extracomment>&quot;Utility&quot; is the name of the recorder&apos;s own menu, as its display shows it.</extracomment>
        <translation>Geben Sie Ihrem Song unbedingt einen aussagekräftigen Namen mit 8 Zeichen, damit Sie ihn auf dem BR leicht wiedererkennen. Mit der Computertastatur geben Sie den Namen jetzt viel leichter ein als später über das Utility-Menü des BR.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Title / Description:</source>
        <translation>Titel / Beschreibung:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This title will not be viewable in the BR but it will be viewable in Corvane and in Dravelle.</source>
        <extracomment>Dravelle is the name of another program.</extracomment>
        <translation>Dieser Titel ist auf dem BR nicht zu sehen, wohl aber in Corvane und in Dravelle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFormRestoreSongs</name>
    <message>
        <location filename="../../app/dialogs/RestoreSongsForm.cpp" line="+50"/>
        <source>Complete</source>
        <extracomment>The state of a backup whose files are all there with their recorded sizes (its bytes are compared when it is restored).</extracomment>
        <translation>Vollständig</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Every file its manifest records is there with its recorded size. Its bytes are compared with the manifest while it is restored.</source>
        <translation>Jede Datei, die ihr Manifest verzeichnet, ist mit der verzeichneten Größe vorhanden. Ihre Bytes werden beim Wiederherstellen mit dem Manifest verglichen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rescued from a failing card: %1 could not be read and would be restored as silence (zeros).</source>
        <extracomment>%1 is a size (&quot;12 KB&quot;).</extracomment>
        <translation>Von einer versagenden Karte gerettet: %1 konnten nicht gelesen werden und würden als Stille (Nullen) wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Restore Songs</source>
        <translation>Songs wiederherstellen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backups of the card:</source>
        <translation>Sicherungen der Karte:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Backup Folder Name</source>
        <extracomment>Column headings of the list of backups to restore. &quot;Slot&quot; is the card song folder a backup goes into (SONG0004).</extracomment>
        <translation>Sicherungsordner</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Song Folder</source>
        <translation>Songordner</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Song Name</source>
        <translation>Songname</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name on Card</source>
        <translation>Name auf Karte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slot</source>
        <translation>Platz</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>All backups</source>
        <extracomment>The last choice of the card list: the backups of every card.</extracomment>
        <translation>Alle Sicherungen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Check the backups to restore onto the card %1. They are restored in this order, the order of the song folders they were made of, each into the next free slot. Double-click a name or title to change it.</source>
        <extracomment>%1 is the card&apos;s label in quotes (&quot;BOSS_BR-800&quot;) or, without a label, its songs folder.</extracomment>
        <translation>Haken Sie die Sicherungen an, die auf der Karte %1 wiederhergestellt werden sollen. Sie werden in dieser Reihenfolge wiederhergestellt, der Reihenfolge der Songordner, aus denen sie stammen, jede auf den nächsten freien Platz. Doppelklicken Sie auf einen Namen oder Titel, um ihn zu ändern.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Already on the card as %1</source>
        <extracomment>The state of a backup that an earlier restore put on this card. %1 is the card&apos;s song folder (&quot;SONG0001.BR0&quot;).</extracomment>
        <translation>Schon als %1 auf der Karte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A restore by Corvane put this backup on this card as %1, and that song has not changed since, so it is not restored again. To put a second copy on the card, use Copy to BR.</source>
        <extracomment>%1 is the card&apos;s song folder (&quot;SONG0001.BR0&quot;).</extracomment>
        <translation>Eine Wiederherstellung durch Corvane hat diese Sicherung als %1 auf diese Karte gebracht, und dieser Song hat sich seitdem nicht geändert; er wird daher nicht noch einmal wiederhergestellt. Für eine zweite Kopie auf der Karte verwenden Sie „Auf BR kopieren“.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>(none free)</source>
        <extracomment>In the Slot column: the card has no free song slot left.</extracomment>
        <translation>(keiner frei)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1: %2</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No backup is checked.</source>
        <translation>Keine Sicherung angehakt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown</source>
        <extracomment>The card&apos;s free space when it cannot be told; fills %3 of &quot;%1 songs to restore, %2 needed, %3 free on the card.&quot;</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 song to restore, %2 needed, %3 free on the card.</source>
        <extracomment>%1 is 1, %2 the size needed (&quot;12 MB&quot;), %3 the card&apos;s free space (&quot;950 MB&quot; or &quot;unknown&quot;).</extracomment>
        <translation>%1 Song wiederherzustellen, %2 benötigt, %3 frei auf der Karte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 songs to restore, %2 needed, %3 free on the card.</source>
        <extracomment>%1 is the number of backups checked (2 or more), %2 the size needed (&quot;12 MB&quot;), %3 the card&apos;s free space (&quot;950 MB&quot; or &quot;unknown&quot;).</extracomment>
        <translation>%1 Songs wiederherzustellen, %2 benötigt, %3 frei auf der Karte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> %1 damaged: restored as it holds it now.</source>
        <extracomment>Added after the count of songs to restore. %1 is 1.</extracomment>
        <translation> %1 beschädigt: wird mit ihrem jetzigen Inhalt wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> %1 damaged: restored as they hold them now.</source>
        <extracomment>Added after the count of songs to restore. %1 is the number of damaged backups checked (2 or more).</extracomment>
        <translation> %1 beschädigt: werden mit ihrem jetzigen Inhalt wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>TFormVerifyLibrary</name>
    <message>
        <location filename="../../app/dialogs/VerifyLibraryForm.cpp" line="+27"/>
        <source>Checking &quot;%1&quot;
%2

Backup %3 of %4, %5 of %6</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 the file being read; %3 and %4: the backup&apos;s number and the backups&apos; count; %5 and %6: the bytes read and in all (&quot;12 MB&quot;).</extracomment>
        <translation>„%1“ wird geprüft
%2

Sicherung %3 von %4, %5 von %6</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Checking &quot;%1&quot; in the second place
%2

Backup %3 of %4, %5 of %6</source>
        <extracomment>The same while the backup&apos;s copy in the second place is read.</extracomment>
        <translation>Prüfe „%1“ am zweiten Speicherort
%2

Sicherung %3 von %4, %5 von %6</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>
The check was cancelled before every backup was checked.</source>
        <translation>
Die Prüfung wurde abgebrochen, bevor alle Sicherungen geprüft waren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Repair replaces each damaged or missing copy with a copy of the intact one in the other place; a damaged copy is set aside, never deleted.</source>
        <translation>
Reparieren ersetzt jede beschädigte oder fehlende Kopie durch eine Kopie der intakten am anderen Ort; eine beschädigte Kopie wird beiseitegelegt, nie gelöscht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
A damaged backup no longer holds the bytes it was made from; back the song up again if it is still on the card. Nothing was changed.</source>
        <translation>
Eine beschädigte Sicherung enthält nicht mehr die Bytes, aus denen sie erstellt wurde; sichern Sie den Song erneut, falls er noch auf der Karte ist. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copying &quot;%1&quot; back into the library (%2 of %3)
%4</source>
        <extracomment>%1 is the backup&apos;s folder name; %2 and %3: its number and the backups&apos; count; %4 the file being copied.</extracomment>
        <translation>Kopiere „%1“ zurück in die Bibliothek (%2 von %3)
%4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copying &quot;%1&quot; into the second place (%2 of %3)
%4</source>
        <extracomment>%1 is the backup&apos;s folder name; %2 and %3: its number and the backups&apos; count; %4 the file being copied.</extracomment>
        <translation>Kopiere „%1“ an den zweiten Speicherort (%2 von %3)
%4</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Not in the library</source>
        <translation>Nicht in der Bibliothek</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not there (second copy pending)</source>
        <translation>Nicht vorhanden (zweite Kopie steht aus)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Intact</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>Intakt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Damaged</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>Beschädigt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without manifest (cannot be checked)</source>
        <extracomment>A backup&apos;s result in the Result column: the backup has no list of its files and checksums.</extracomment>
        <translation>Ohne Manifest (nicht prüfbar)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not found</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty (holds no song)</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>Leer (enthält keinen Song)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not be checked</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>Nicht prüfbar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rescued (not complete)</source>
        <extracomment>A backup&apos;s result in the Result column: rescued from a failing card, not complete; what it holds reads as saved.</extracomment>
        <translation>Gerettet (unvollständig)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Verifying...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Prüfen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the backups&apos; manifests...</source>
        <translation>Manifeste der Sicherungen werden gelesen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>There is not enough memory to check it.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Prüfen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Repairing...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Repariere...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Verify Library</source>
        <translation>Bibliothek prüfen</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+51"/>
        <location line="+3"/>
        <source>Backup / File</source>
        <extracomment>Column headings of the library check&apos;s results.
----------
Column headings of the library check&apos;s results with a second place: each backup&apos;s result in each place.</extracomment>
        <translation>Sicherung / Datei</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+54"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Second Place</source>
        <translation>Zweiter Speicherort</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>and %1 more damaged files</source>
        <extracomment>The last line of a backup&apos;s damaged files when not all are listed. %1 is a number.</extracomment>
        <translation>und %1 weitere beschädigte Dateien</translation>
    </message>
</context>
<context>
    <name>TextHelpers</name>
    <message>
        <location filename="../../common/TextHelpers.cpp" line="+136"/>
        <source> %1 Song     Total Size: %2</source>
        <extracomment>The status line under a list of songs; %1 is 1, %2 a size with its unit (&quot;12 MB&quot;). Keep the blanks.</extracomment>
        <translation> %1 Song     Gesamtgröße: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> %1 Songs     Total Size: %2</source>
        <extracomment>The status line under a list of songs; %1 is a number of songs other than 1, %2 a size with its unit (&quot;12 MB&quot;). Keep the blanks.</extracomment>
        <translation> %1 Songs     Gesamtgröße: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 at %2</source>
        <extracomment>When the program was built: %1 is the date (&quot;Oct 6 2011&quot;), %2 the time (&quot;9:49 PM&quot;).</extracomment>
        <translation>%1 um %2</translation>
    </message>
</context>
</TS>
