<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BackupManifest</name>
    <message>
        <location filename="../../library/BackupManifest.cpp" line="+190"/>
        <source>It lists unreadable bytes of the file &quot;%1&quot; that the file does not have</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>Il indique des octets illisibles du fichier « %1 » que ce fichier n’a pas</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>It is not valid JSON (%1)</source>
        <extracomment>%1 is the JSON parser&apos;s own description of the fault.</extracomment>
        <translation>Ce n&apos;est pas du JSON valide (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>It is not a backup manifest</source>
        <translation>Ce n&apos;est pas un manifeste de sauvegarde</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its format %1 is not one this version of Corvane reads</source>
        <extracomment>%1 is the manifest&apos;s format number.</extracomment>
        <translation>Son format %1 n&apos;est pas lu par cette version de Corvane</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It lists no files</source>
        <translation>Il ne liste aucun fichier</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>It lists a file it does not describe properly</source>
        <translation>Il liste un fichier qu&apos;il ne décrit pas correctement</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>It lists the file &quot;%1&quot; with the size %2, which is not a whole number of bytes that a file can have</source>
        <extracomment>%1 is a file&apos;s path inside the backup, %2 the size (a number) the manifest gives it.</extracomment>
        <translation>Il liste le fichier «&#xa0;%1&#xa0;» avec la taille %2, qui n&apos;est pas un nombre entier d&apos;octets possible pour un fichier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>It lists a file without a checksum</source>
        <translation>Il liste un fichier sans somme de contrôle</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>It is not a regular file that can be read</source>
        <translation>Ce n&apos;est pas un fichier ordinaire lisible</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>It is far too large to be a backup manifest</source>
        <translation>Il est bien trop gros pour être un manifeste de sauvegarde</translation>
    </message>
    <message>
        <location line="+67"/>
        <location filename="../../library/SongSample.cpp" line="+29"/>
        <source>Is a symbolic link</source>
        <translation>C&apos;est un lien symbolique</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../library/RestoreRecords.cpp" line="+140"/>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../library/SongSample.cpp" line="+16"/>
        <source>There is not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>BackupRepair</name>
    <message>
        <location filename="../../transfer/BackupRepair.cpp" line="+29"/>
        <source>the library</source>
        <translation>la bibliothèque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the second place</source>
        <translation>le second emplacement</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>.%1 (damaged %2)</source>
        <extracomment>The hidden name a damaged backup folder is given when it is set aside: %1 is its name, %2 a date and time. Keep the leading dot, which hides it.</extracomment>
        <translation>.%1 (endommagée %2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>There is no backup &quot;%1&quot; in %2 to repair it from.</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 &quot;the library&quot; or &quot;the second place&quot;.</extracomment>
        <translation>Il n’y a pas de sauvegarde «&#xa0;%1&#xa0;» dans %2 pour la réparer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup %1 has no manifest that can be read, so nothing tells whether it is intact; it is not used to repair another copy.</source>
        <extracomment>%1 is a backup folder&apos;s path.</extracomment>
        <translation>La sauvegarde %1 n’a pas de manifeste lisible&#xa0;: rien ne dit si elle est intacte. Elle ne sert pas à réparer une autre copie.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; was repaired in %2: %3 is a copy of %4.</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 &quot;the library&quot; or &quot;the second place&quot;, %3 the folder it is in now, %4 the folder it was copied from.</extracomment>
        <translation>«&#xa0;%1&#xa0;» a été réparée dans %2&#xa0;: %3 est une copie de %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> The damaged copy was not deleted: it was set aside as the hidden folder %1.</source>
        <extracomment>%1 is a hidden folder&apos;s path.</extracomment>
        <translation> La copie endommagée n’a pas été supprimée&#xa0;: elle a été mise de côté dans le dossier caché %1.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 is not a backup folder; Corvane leaves it as it is and repairs nothing there.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>%1 n’est pas un dossier de sauvegarde&#xa0;; Corvane le laisse tel quel et n’y répare rien.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The damaged folder %1 could not be set aside as %2.</source>
        <extracomment>%1 is the damaged backup folder&apos;s path, %2 the hidden name it was to get.</extracomment>
        <translation>Le dossier endommagé %1 n’a pas pu être mis de côté sous le nom %2.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The damaged copy is in the hidden folder %1; rename it back to %2 if you need it there.</source>
        <extracomment>%1 is the hidden folder&apos;s path, %2 the backup&apos;s folder.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
La copie endommagée est dans le dossier caché %1&#xa0;; renommez-le en %2 si vous en avez besoin à cet endroit.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+17"/>
        <source>No second place is set.</source>
        <translation>Aucun second emplacement n’est choisi.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Every backup is intact in both places; nothing to repair.</source>
        <translation>Chaque sauvegarde est intacte aux deux emplacements&#xa0;; rien à réparer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backups repaired: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of backups.</extracomment>
        <translation>Sauvegardes réparées&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Not repaired: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> Non réparées&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Cancelled; %1 not repaired.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> Annulé&#xa0;; %1 non réparées.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Backups that cannot be repaired, with no intact copy in either place: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> Sauvegardes impossibles à réparer, sans copie intacte à aucun des deux emplacements&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>BackupVerification</name>
    <message>
        <location filename="../../library/BackupListingCheck.cpp" line="+97"/>
        <location filename="../../library/BackupVerification.cpp" line="+82"/>
        <source>It holds %1 bytes; the backup was made with %2.</source>
        <extracomment>%1 and %2 are numbers of bytes.</extracomment>
        <translation>Il contient %1 octets&#xa0;; lors de la sauvegarde, il en contenait %2.</translation>
    </message>
    <message>
        <location filename="../../library/BackupVerification.cpp" line="+12"/>
        <source>intact</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>intacte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>endommagée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>without manifest</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>sans manifeste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not be checked</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>non vérifiable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rescued</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column: made of a failing card, it lacks what could not be read, and holds the rest as it was saved.</extracomment>
        <translation>sauvetage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not found</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>introuvable</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>missing</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>manquant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>size</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>taille</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>content</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>contenu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unreadable</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>illisible</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unexpected</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>inattendu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>manifest</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path: its manifest cannot be read.</extracomment>
        <translation>manifeste</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 backup checked: %2 intact, %3 damaged</source>
        <extracomment>%1 is 1; %2 and %3 are numbers of backups. The sentence goes on with the counts that follow.</extracomment>
        <translation>%1 sauvegarde vérifiée&#xa0;: %2 intacte, %3 endommagée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 backups checked: %2 intact, %3 damaged</source>
        <extracomment>%1 is a number of backups other than 1; %2 and %3 are numbers of backups. The sentence goes on with the counts that follow.</extracomment>
        <translation>%1 sauvegardes vérifiées&#xa0;: %2 intactes, %3 endommagées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 rescued</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups rescued from a failing card.</extracomment>
        <translation>, %1 sauvetage(s)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 empty</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups.</extracomment>
        <translation>, %1 vides</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 without manifest</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups.</extracomment>
        <translation>, %1 sans manifeste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 could not be checked</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups.</extracomment>
        <translation>, %1 non vérifiables</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>
There is no backup &quot;%1&quot;.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>
Il n&apos;y a pas de sauvegarde «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
%1: It holds no song: its manifest records no file.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>
%1&#xa0;: elle ne contient aucun morceau&#xa0;: son manifeste n&apos;enregistre aucun fichier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
%1: Rescued from a failing card: %2 could not be read and are zeros in it; every other byte is as it was saved.</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 a size (&quot;12 KB&quot;).</extracomment>
        <translation>
%1 : sauvée d’une carte défaillante : %2 n’ont pas pu être lus et y sont des zéros ; tous les autres octets sont tels qu’ils ont été sauvegardés.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>
%1: It could not be checked: %2</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 the reason (one sentence).</extracomment>
        <translation>
%1&#xa0;: elle n&apos;a pas pu être vérifiée&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
%1/%2 (%3): %4</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 a file&apos;s path in it, %3 what is wrong (a word such as &quot;missing&quot;), %4 one sentence saying it.</extracomment>
        <translation>
%1/%2 (%3)&#xa0;: %4</translation>
    </message>
    <message>
        <location filename="../../cli/VerifyCommands.cpp" line="+221"/>
        <location filename="../../library/BackupVerification.cpp" line="+10"/>
        <location filename="../../library/PlacesVerification.cpp" line="+179"/>
        <source>
The check was cancelled before every backup was checked.</source>
        <translation>
La vérification a été annulée avant que toutes les sauvegardes soient vérifiées.</translation>
    </message>
    <message>
        <location filename="../../library/BackupListingCheck.cpp" line="-50"/>
        <location filename="../../library/BackupVerification.cpp" line="+166"/>
        <source>Its folder cannot be read.</source>
        <translation>Son dossier est illisible.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../library/BackupVerification.cpp" line="+18"/>
        <source>The manifest cannot be read: %1.</source>
        <extracomment>%1 is the reason, a sentence that starts in lower case.</extracomment>
        <translation>Le manifeste est illisible&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../../library/BackupVerification.cpp" line="+14"/>
        <source>It is in the backup but not in its manifest.</source>
        <translation>Il est dans la sauvegarde mais pas dans son manifeste.</translation>
    </message>
    <message>
        <location filename="../../library/BackupListingCheck.cpp" line="+26"/>
        <location filename="../../library/BackupVerification.cpp" line="+26"/>
        <source>It is not in the backup.</source>
        <translation>Il n&apos;est pas dans la sauvegarde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../library/BackupVerification.cpp" line="+4"/>
        <source>It was a link and is not one now.</source>
        <translation>C&apos;était un lien et ce n&apos;en est plus un.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../library/BackupVerification.cpp" line="+1"/>
        <source>It is a link now.</source>
        <translation>C&apos;est maintenant un lien.</translation>
    </message>
    <message>
        <location filename="../../library/BackupVerification.cpp" line="+26"/>
        <source>Its bytes differ from those backed up.</source>
        <translation>Ses octets diffèrent de ceux qui ont été sauvegardés.</translation>
    </message>
</context>
<context>
    <name>BatchBackup</name>
    <message>
        <location filename="../../transfer/BatchBackup.cpp" line="+39"/>
        <source>%1 song</source>
        <extracomment>%1 is 1.</extracomment>
        <translation>%1 morceau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 songs</source>
        <extracomment>%1 is a number of songs other than 1.</extracomment>
        <translation>%1 morceaux</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No backup was chosen; nothing to do.</source>
        <translation>Aucune sauvegarde choisie&#xa0;; rien à faire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every song on the card is backed up; nothing to do.</source>
        <translation>Tous les morceaux de la carte sont sauvegardés&#xa0;; rien à faire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 restored</source>
        <extracomment>%1 is a number, %2 &quot;%1 song&quot; or &quot;%1 songs&quot; (how many were to be restored).</extracomment>
        <translation>Restaurés&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2 backed up</source>
        <extracomment>%1 is a number, %2 &quot;%1 song&quot; or &quot;%1 songs&quot; (how many were to be backed up).</extracomment>
        <translation>Sauvegardés&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 failed</source>
        <extracomment>Goes on &quot;%1 of %2 backed up&quot; or &quot;... restored&quot;; %1 is a number of songs.</extracomment>
        <translation>, %1 en échec</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 rescued in part</source>
        <extracomment>Goes on &quot;%1 of %2 backed up&quot;; %1 is a number of songs the card could not give in full.</extracomment>
        <translation>, %1 sauvé(s) en partie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 already on the card</source>
        <extracomment>Goes on &quot;%1 of %2 restored&quot;; %1 is a number of songs that an earlier restore put on the card.</extracomment>
        <translation>, %1 déjà sur la carte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Cancelled</source>
        <extracomment>Follows the summary&apos;s first sentence; one of the two texts below may follow it before the full stop.</extracomment>
        <translation> Annulé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: the song being copied was not kept</source>
        <extracomment>Follows &quot; Cancelled&quot;.</extracomment>
        <translation>&#xa0;: le morceau en cours de copie n&apos;a pas été conservé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 not started</source>
        <extracomment>Follows &quot; Cancelled&quot; or &quot; Cancelled: the song being copied was not kept&quot;. %1 is &quot;:&quot; after the first and &quot;,&quot; after the second; %2 is &quot;%1 song&quot; or &quot;%1 songs&quot;.</extracomment>
        <translation>%1 il reste %2 à copier</translation>
    </message>
</context>
<context>
    <name>BatchRestore</name>
    <message>
        <location filename="../../transfer/BatchRestore.cpp" line="+100"/>
        <source>The song backup &quot;%1&quot; holds no BR folder.</source>
        <extracomment>%1 is the backup&apos;s folder name.</extracomment>
        <translation>La sauvegarde «&#xa0;%1&#xa0;» ne contient aucun dossier BR.</translation>
    </message>
</context>
<context>
    <name>BatchRunProgress</name>
    <message>
        <location filename="../../app/dialogs/BatchRunProgress.cpp" line="+34"/>
        <source>, %1 per second</source>
        <extracomment>Added after the bytes done. %1 is a size (&quot;5 MB&quot;).</extracomment>
        <translation>, %1 par seconde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
About %1 left</source>
        <extracomment>A line of its own. %1 is a time in minutes and seconds (&quot;1:15&quot;).</extracomment>
        <translation>
Environ %1 restant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; onto the card</source>
        <extracomment>The song being restored: %1 is its backup&apos;s folder name.</extracomment>
        <translation>«&#xa0;%1&#xa0;» vers la carte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 into &quot;%2&quot;</source>
        <extracomment>The song being backed up: %1 is its card folder (&quot;SONG0003&quot;), %2 its backup&apos;s folder name.</extracomment>
        <translation>%1 vers «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Song %1 of %2: %3
Verifying %4 (file %5 of %6)

%7 of %8%9%10</source>
        <extracomment>%1 and %2: the song&apos;s number and the songs&apos; count; %3 which song and where to (&quot;SONG0003 into &quot;Demo&quot;&quot;); %4 the file being copied; %5 and %6: the file&apos;s number and the files&apos; count; %7 and %8: the bytes done and in all (&quot;12 MB&quot;); %9 &quot;, 5 MB per second&quot; or nothing; %10 a line &quot;About 1:15 left&quot; or nothing.</extracomment>
        <translation>Morceau %1 sur %2&#xa0;: %3
Vérification de %4 (fichier %5 sur %6)

%7 sur %8%9%10</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Song %1 of %2: %3
Copying %4 (file %5 of %6)

%7 of %8%9%10</source>
        <extracomment>The same while the file is copied (see the text with &quot;Verifying&quot;).</extracomment>
        <translation>Morceau %1 sur %2&#xa0;: %3
Copie de %4 (fichier %5 sur %6)

%7 sur %8%9%10</translation>
    </message>
</context>
<context>
    <name>BatchTransfer</name>
    <message>
        <location filename="../../transfer/BatchTransfer.cpp" line="+100"/>
        <source>The card can no longer be read: its folder %1 is gone or cannot be read. Was the card removed? Attach it again, then restore the songs that were not restored.</source>
        <extracomment>%1 is the card&apos;s songs folder (.../ROLAND/BR0).</extracomment>
        <translation>La carte ne peut plus être lue&#xa0;: son dossier %1 a disparu ou ne peut pas être lu. La carte a-t-elle été retirée&#xa0;? Rebranchez-la, puis restaurez les morceaux qui n&apos;ont pas été restaurés.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The card can no longer be read: its folder %1 is gone or cannot be read. Was the card removed? Attach it again, then back up the songs that were not backed up.</source>
        <extracomment>%1 is the card&apos;s songs folder (.../ROLAND/BR0).</extracomment>
        <translation>La carte ne peut plus être lue&#xa0;: son dossier %1 a disparu ou ne peut pas être lu. La carte a-t-elle été retirée&#xa0;? Rebranchez-la, puis sauvegardez les morceaux qui n&apos;ont pas été sauvegardés.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 into &quot;%2&quot;: %3</source>
        <extracomment>A song that failed to be backed up: %1 is the card&apos;s song folder, %2 the backup&apos;s name, %3 what went wrong.</extracomment>
        <translation>%1 vers «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The second copy of %1 is pending. %2<byte value="xd"/>
<byte value="xd"/>
Corvane makes it when the second place is ready again (corvane-cli second-copy).</source>
        <extracomment>%1 lists backup names, %2 says why (a sentence or two).</extracomment>
        <translation>La seconde copie de %1 est en attente. %2<byte value="xd"/>
<byte value="xd"/>
Corvane la fera quand le second emplacement sera de nouveau prêt (corvane-cli second-copy).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A second copy of each backup is in %1.</source>
        <extracomment>%1 is the second place&apos;s folder.</extracomment>
        <translation>Une seconde copie de chaque sauvegarde se trouve dans %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot;: Its copy in the library is damaged; the song was restored from its second copy in %2.</source>
        <extracomment>%1 is a backup&apos;s name, %2 the folder of its second copy.</extracomment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: sa copie dans la bibliothèque est endommagée&#xa0;; le morceau a été restauré depuis sa seconde copie dans %2.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Already on the card as %1; not copied again.</source>
        <extracomment>%1 is the card&apos;s song folder (&quot;SONG0001.BR0&quot;) that an earlier restore of the backup made.</extracomment>
        <translation>Déjà sur la carte sous %1 ; pas copiée à nouveau.</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>%1 rescued into &quot;%2&quot;: %3</source>
        <extracomment>A song the card could not give in full: %1 is the card&apos;s song folder, %2 the backup&apos;s name, %3 what could not be read.</extracomment>
        <translation>%1 sauvé dans « %2 » : %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../cli/CommandLine.cpp" line="+205"/>
        <source>No command given; see corvane-cli --help.</source>
        <translation>Aucune commande indiquée&#xa0;; voir corvane-cli --help.</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>%1 takes no operand: &quot;%2&quot;.</source>
        <extracomment>%1 is a command as given (&quot;songs&quot;, &quot;backup --new&quot;), %2 the operand given.</extracomment>
        <translation>%1 ne prend pas d&apos;opérande&#xa0;: «&#xa0;%2&#xa0;».</translation>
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
        <translation>Liste les morceaux d&apos;une carte BOSS série BR et les sauvegardes de morceaux de la bibliothèque, et copie des morceaux dans un sens ou dans l&apos;autre.

Commandes&#xa0;:
  cards                       les cartes BR montées
  songs [--checksum]          les morceaux de la carte, et si chacun est sauvegardé
  status [--checksum]         si chaque morceau de la carte est sauvegardé en sûreté
                              (statut de sortie 0 seulement dans ce cas)
  backups                     les sauvegardes de morceaux de la bibliothèque
  backup SONG0003 [--as NAME] sauvegarder un morceau de la carte dans la bibliothèque
  backup --new [--checksum]   sauvegarder chaque morceau dont la sauvegarde n&apos;est pas sûre
  verify [NAME...] [--second-copy PATH]
                              relire les sauvegardes dans la bibliothèque et le second
                              emplacement et les comparer à leur manifeste
  repair [NAME...] [--second-copy PATH]
                              remplacer chaque sauvegarde endommagée ou manquante à un
                              emplacement par une copie de la copie intacte de l’autre
  restore NAME [--name SONGNAME] [--title TEXT] [--even-if-damaged]
                              restaurer une sauvegarde dans le prochain emplacement libre de la carte
  restore NAME NAME... [--in-song-order] | --card-of LABEL [--even-if-damaged]
                              restaurer plusieurs sauvegardes, chacune dans le prochain emplacement libre
  second-copy [--second-copy PATH]
                              copier chaque sauvegarde qui manque au second emplacement
  second-copy --set PATH      choisir le second emplacement, qui reçoit une copie de chaque sauvegarde

Code de sortie&#xa0;: 0 tout s&apos;est bien passé, 1 un échec, 2 mauvaise utilisation ou données incorrectes.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cards, songs, status, backups, backup, restore, verify, repair or second-copy.</source>
        <extracomment>The command names stay as they are.</extracomment>
        <translation>cards, songs, status, backups, backup, restore, verify, repair ou second-copy.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>--%1 does not go with %2.</source>
        <extracomment>%1 is an option&apos;s name (&quot;--%1&quot; shows as &quot;--title&quot;), %2 a command as given (&quot;songs&quot;, &quot;songs --names&quot;, &quot;backup --new&quot;, &quot;backup SONG0003&quot;).</extracomment>
        <translation>--%1 ne s&apos;emploie pas avec %2.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Unknown command &quot;%1&quot;; see corvane-cli --help.</source>
        <extracomment>%1 is the command as typed.</extracomment>
        <translation>Commande inconnue «&#xa0;%1&#xa0;»&#xa0;; voir corvane-cli --help.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The song library folder %1 does not exist.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Le dossier de la bibliothèque de morceaux %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>%1 BR cards have the label &quot;%2&quot;: %3. Name the one you mean with --card PATH.</source>
        <extracomment>%1 is a number (2 or more), %2 the volume label, %3 the cards&apos; folders. Keep &quot;--card PATH&quot;.</extracomment>
        <translation>%1 cartes BR portent le nom de volume «&#xa0;%2&#xa0;»&#xa0;: %3. Indiquez celle que vous voulez avec --card PATH.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 BR cards are attached: %2. Name the one you mean with --card PATH or --card LABEL.</source>
        <extracomment>%1 is a number (2 or more), %2 the cards, each its folder and its volume label in brackets. Keep &quot;--card PATH&quot;, &quot;--card LABEL&quot;.</extracomment>
        <translation>%1 cartes BR sont branchées&#xa0;: %2. Indiquez celle que vous voulez avec --card PATH ou --card LABEL.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No BR card was found: attach the recorder&apos;s card, or name its folder with --card.</source>
        <translation>Aucune carte BR trouvée&#xa0;: connectez la carte de l&apos;enregistreur, ou indiquez son dossier avec --card.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 is not a BR card: it holds no ROLAND/BR0 folder.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>%1 n&apos;est pas une carte BR&#xa0;: il ne contient pas de dossier ROLAND/BR0.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No BR card has the label or folder &quot;%1&quot;.</source>
        <extracomment>%1 is what was given with --card: a volume label or a folder.</extracomment>
        <translation>Aucune carte BR n&apos;a le nom de volume ou le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../cli/ListCommands.cpp" line="+163"/>
        <source>unknown</source>
        <extracomment>The free space of a card that cannot be told, in the narrow Free column.
----------
A song&apos;s state when the song library folder does not exist.</extracomment>
        <translation>inconnu</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The output could not be written: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>La sortie n&apos;a pas pu être écrite&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../../cli/CommandLineInternal.h" line="+153"/>
        <source>Print machine-readable JSON on stdout.</source>
        <translation>Écrit la sortie en JSON, lisible par un programme, sur stdout.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The song library folder (default: the window&apos;s setting).</source>
        <translation>Le dossier de la bibliothèque de morceaux (par défaut&#xa0;: celui réglé dans la fenêtre).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The BR card: its folder or its volume label (default: the card found).</source>
        <translation>La carte BR&#xa0;: son dossier ou son nom de volume (par défaut&#xa0;: la carte trouvée).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>backup: the backup&apos;s folder name.</source>
        <translation>backup&#xa0;: le nom du dossier de la sauvegarde.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore: the song name to write (8 characters; kept when not given).</source>
        <extracomment>8 is the most characters a song name holds on the recorder.</extracomment>
        <translation>restore&#xa0;: le nom du morceau à écrire (8 caractères&#xa0;; conservé s&apos;il n&apos;est pas indiqué).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>restore: the song&apos;s title.</source>
        <translation>restore&#xa0;: le titre du morceau.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup: every song that is not safely backed up (any state but &quot;backed up&quot;).</source>
        <extracomment>&quot;backed up&quot; is a song&apos;s state as the songs command shows it.</extracomment>
        <translation>backup&#xa0;: chaque morceau dont la sauvegarde n&apos;est pas sûre (tout état sauf «&#xa0;sauvegardé&#xa0;»).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>songs, backup --new: compare the songs&apos; checksums with the backups&apos; instead of names, sizes and times (reads every card song).</source>
        <translation>songs, backup --new&#xa0;: comparer les sommes de contrôle des morceaux à celles des sauvegardes au lieu des noms, tailles et dates (lit chaque morceau de la carte).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore: restore a backup that no longer holds what its manifest records, as it is now.</source>
        <translation>restore&#xa0;: restaurer une sauvegarde qui ne contient plus ce que son manifeste enregistre, telle qu&apos;elle est maintenant.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup: when the card cannot be read in places, save what can be read as a rescued backup that lists what was lost, instead of failing. restore: restore a rescued backup as it is, with silence in its gaps.</source>
        <translation>backup : quand la carte est illisible par endroits, enregistrer ce qui peut être lu comme une sauvegarde de sauvetage qui indique ce qui a été perdu, au lieu d’échouer. restore : restaurer une sauvegarde de sauvetage telle quelle, avec du silence dans ses lacunes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>restore: every backup made of the card of that volume label, in song order.</source>
        <translation>restore&#xa0;: toutes les sauvegardes faites de la carte portant ce nom de volume, dans l&apos;ordre des morceaux.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>restore: the backups in the order of the song folders they were made of, then by date, instead of the order given.</source>
        <translation>restore&#xa0;: les sauvegardes dans l&apos;ordre des dossiers de morceaux dont elles proviennent, puis par date, au lieu de l&apos;ordre indiqué.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cards, songs, backups: only the labels, song folders or backup names, each ended by a NUL byte; changes nothing (for shell completion).</source>
        <extracomment>NUL is the zero byte that ends each name, as shell completion reads them.</extracomment>
        <translation>cards, songs, backups&#xa0;: uniquement les noms de volume, les dossiers de morceaux ou les noms des sauvegardes, chacun terminé par un octet NUL&#xa0;; ne modifie rien (pour la complétion du shell).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>second-copy: choose this existing folder as the second place (it is marked and stored as the window&apos;s setting).</source>
        <translation>second-copy&#xa0;: choisir ce dossier existant comme second emplacement (il est marqué et enregistré comme réglage de la fenêtre).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>backup, restore, songs, verify, repair, second-copy: the second place (default: the window&apos;s setting); it must have been chosen with second-copy --set.</source>
        <translation>backup, restore, songs, verify, repair, second-copy : le second emplacement (par défaut : le réglage de la fenêtre) ; il doit avoir été choisi avec second-copy --set.</translation>
    </message>
    <message>
        <location filename="../../cli/ListCommands.cpp" line="-117"/>
        <source>No BR card is attached.</source>
        <translation>Aucune carte BR n&apos;est connectée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Path</source>
        <extracomment>Headings of the table of cards (cards command).</extracomment>
        <translation>Chemin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Songs</source>
        <translation>Morceaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <location line="+24"/>
        <source> on %1</source>
        <extracomment>Follows the backup&apos;s name in a song&apos;s state; %1 is the backup&apos;s date and time.</extracomment>
        <translation> le %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backed up as &quot;%1&quot;</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name. &quot; on &lt;date&gt;&quot; may follow.</extracomment>
        <translation>sauvegardé sous «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>maybe backed up as &quot;%1&quot;%2 (not known to be of this song; --checksum tells)</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;. Keep &quot;--checksum&quot;.</extracomment>
        <translation>peut-être sauvegardé sous «&#xa0;%1&#xa0;»%2 (rien n&apos;indique qu&apos;elle vient de ce morceau&#xa0;; --checksum le vérifie)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup damaged: &quot;%1&quot;%2</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;.</extracomment>
        <translation>sauvegarde endommagée&#xa0;: «&#xa0;%1&#xa0;»%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backed up as &quot;%1&quot;%2 only in a library on this card (not safe)</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;.</extracomment>
        <translation>sauvegardée sous « %1 »%2 seulement dans une bibliothèque sur cette carte (pas sûre)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backed up as &quot;%1&quot;%2, second copy pending (not safe): %3</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;, %3 why (a sentence).</extracomment>
        <translation>sauvegardé sous « %1 »%2, seconde copie en attente (pas sûr) : %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%3 as &quot;%1&quot;%2 (not safe)</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;, %3 &quot;rescued, 12 KB unreadable in 2 files&quot;.</extracomment>
        <translation>%3 sous « %1 »%2 (pas en sécurité)</translation>
    </message>
    <message>
        <location line="+47"/>
        <location filename="../../cli/StatusCommand.cpp" line="+39"/>
        <source>Cancelled: the song states were not all compared.</source>
        <translation>Annulé&#xa0;: les états des morceaux n&apos;ont pas tous été comparés.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Song Folder</source>
        <extracomment>Headings of the table of a card&apos;s songs (songs command), as the window&apos;s grid has them.</extracomment>
        <translation>Dossier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <location filename="../../cli/VerifyCommands.cpp" line="-70"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Title / Description</source>
        <translation>Titre / Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+62"/>
        <source>Created with</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>     %1 free.</source>
        <extracomment>Goes on the line &quot; 3 Songs Total Size: 12 MB&quot;; %1 is the card&apos;s free space with its unit. Keep the blanks.</extracomment>
        <translation>     %1 libres.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
The song library folder %1 does not exist: the songs&apos; states are unknown.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>
Le dossier de la bibliothèque de morceaux %1 n&apos;existe pas&#xa0;: les états des morceaux sont inconnus.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The song backup &quot;%1&quot; is not used: %2</source>
        <extracomment>Said below the table of backups. %1 is a backup&apos;s name, %2 why (a sentence).</extracomment>
        <translation>La sauvegarde «&#xa0;%1&#xa0;» n&apos;est pas utilisée&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../cli/VerifyCommands.cpp" line="-1"/>
        <source>Song Folder Name</source>
        <extracomment>Headings of the table of backups (backups command), as the window&apos;s grid has them.
----------
Headings of the table of checked backups (verify command).</extracomment>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../cli/TransferCommands.cpp" line="+269"/>
        <location line="+115"/>
        <location filename="../../cli/VerifyCommands.cpp" line="-67"/>
        <source>There is no song backup &quot;%1&quot; in %2.</source>
        <extracomment>%1 is a backup&apos;s name, %2 the library&apos;s folder.</extracomment>
        <translation>Il n&apos;y a pas de sauvegarde «&#xa0;%1&#xa0;» dans %2.</translation>
    </message>
    <message>
        <location filename="../../cli/VerifyCommands.cpp" line="+3"/>
        <source>There is no song backup &quot;%1&quot; in %2 nor in the second place %3.</source>
        <extracomment>%1 is a backup&apos;s name, %2 the library&apos;s folder, %3 the second place&apos;s.</extracomment>
        <translation>Il n’y a pas de sauvegarde de morceau «&#xa0;%1&#xa0;» dans %2 ni dans le second emplacement %3.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Library</source>
        <extracomment>Headings of the last two columns of the table of checked backups with a second place (verify command): each backup&apos;s result in each place.</extracomment>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Place</source>
        <translation>Second emplacement</translation>
    </message>
    <message>
        <location filename="../../cli/TerminalProgress.cpp" line="+121"/>
        <source>%1: copying %2 of %3</source>
        <extracomment>A copy&apos;s progress line: %1 is the song, %2 and %3 amounts with their unit (&quot;12.5 MB&quot;).</extracomment>
        <translation>%1&#xa0;: copie de %2 sur %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: verifying %2 of %3</source>
        <extracomment>A copy&apos;s progress line while the copy is read back: %1 is the song, %2 and %3 amounts with their unit (&quot;12.5 MB&quot;).</extracomment>
        <translation>%1&#xa0;: vérification de %2 sur %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 could not be read</source>
        <extracomment>Goes on a progress line of a rescue: %1 is an amount with its unit (&quot;12.5 MB&quot;) that could not be read.</extracomment>
        <translation>, %1 illisibles</translation>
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
        <translation>, %1 restant</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 in the second place</source>
        <extracomment>A backup in the check&apos;s progress line while its copy in the second place is read; %1 is its name.</extracomment>
        <translation>%1 dans le second emplacement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 of %3): checking %4 of %5</source>
        <extracomment>The check&apos;s progress line: %1 is the backup, %2 its number, %3 how many there are, %4 and %5 amounts with their unit (&quot;12.5 MB&quot;).</extracomment>
        <translation>%1 (%2 sur %3)&#xa0;: vérification de %4 sur %5</translation>
    </message>
    <message>
        <location filename="../../cli/TransferCommands.cpp" line="-372"/>
        <source>To restore it as it is, add --even-if-damaged.</source>
        <extracomment>Follows the report of a backup found damaged and not restored. Keep &quot;--even-if-damaged&quot;.</extracomment>
        <translation>Pour la restaurer telle qu&apos;elle est, ajoutez --even-if-damaged.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To save what can still be read as a rescued backup, add --rescue.</source>
        <extracomment>Follows the report of a backup that failed because the card could not be read. Keep &quot;--rescue&quot;.</extracomment>
        <translation>Pour enregistrer ce qui peut encore être lu comme sauvegarde de sauvetage, ajoutez --rescue.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Several song folders show as &quot;%1&quot;; name the folder exactly, with &quot;.BR0&quot;.</source>
        <extracomment>%1 is the song folder as typed (SONG0001).</extracomment>
        <translation>Plusieurs dossiers de morceau correspondent à «&#xa0;%1&#xa0;»&#xa0;; indiquez le dossier exact, avec «&#xa0;.BR0&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no song &quot;%1&quot; on the card %2.</source>
        <extracomment>%1 is the song folder as typed (SONG0001), %2 the card&apos;s folder.</extracomment>
        <translation>Il n&apos;y a pas de morceau «&#xa0;%1&#xa0;» sur la carte %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>backup takes one song folder, for instance: corvane-cli backup SONG0003</source>
        <extracomment>Keep the command line in it as it is.</extracomment>
        <translation>backup prend un seul dossier de morceau, par exemple&#xa0;: corvane-cli backup SONG0003</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>That folder already exists.</source>
        <translation>Ce dossier existe déjà.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 (%2 of %3)</source>
        <extracomment>The song being copied in a run of several: %1 its name, %2 its number, %3 how many there are.</extracomment>
        <translation>%1 (%2 sur %3)</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancelled: the song states were not all compared; nothing was backed up.</source>
        <translation>Annulé&#xa0;: les états des morceaux n&apos;ont pas tous été comparés&#xa0;; rien n&apos;a été sauvegardé.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>restore takes one backup name, for instance: corvane-cli restore &quot;Night take&quot;</source>
        <extracomment>Keep the command line in it; the backup name in it is an example and may be translated.</extracomment>
        <translation>restore prend un seul nom de sauvegarde, par exemple&#xa0;: corvane-cli restore &quot;Prise du soir&quot;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The song backup &quot;%1&quot; holds no BR folder.</source>
        <extracomment>%1 is the backup&apos;s name.</extracomment>
        <translation>La sauvegarde «&#xa0;%1&#xa0;» ne contient aucun dossier BR.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>To restore it as it is, with silence in its gaps, add --rescue.</source>
        <extracomment>Follows the report of a rescued backup that was not restored. Keep &quot;--rescue&quot;.</extracomment>
        <translation>Pour la restaurer telle quelle, avec du silence dans ses lacunes, ajoutez --rescue.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--name and --title go with the restore of one backup only.</source>
        <translation>--name et --title ne s&apos;emploient que pour restaurer une seule sauvegarde.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give either backup names or --card-of, not both.</source>
        <translation>Indiquez soit des noms de sauvegardes, soit --card-of, pas les deux.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>restore takes one backup name or more, for instance: corvane-cli restore &quot;Night take&quot; &quot;Morning take&quot;</source>
        <extracomment>Keep the command line in it; the backup names in it are examples and may be translated.</extracomment>
        <translation>restore prend un ou plusieurs noms de sauvegardes, par exemple&#xa0;: corvane-cli restore &quot;Prise du soir&quot; &quot;Prise du matin&quot;</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cancelled: the library was not read; nothing was restored.</source>
        <translation>Annulé&#xa0;: la bibliothèque n&apos;a pas été lue&#xa0;; rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No song backup in %1 was made of the card &quot;%2&quot;.</source>
        <extracomment>%1 is the library&apos;s folder, %2 a card&apos;s volume label.</extracomment>
        <translation>Aucune sauvegarde de %1 n&apos;a été faite à partir de la carte «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The song backup &quot;%1&quot; is named twice.</source>
        <extracomment>%1 is a backup&apos;s name.</extracomment>
        <translation>La sauvegarde «&#xa0;%1&#xa0;» est indiquée deux fois.</translation>
    </message>
    <message>
        <location filename="../../cli/SecondCopyCommands.cpp" line="+26"/>
        <source>--second-copy takes a folder.</source>
        <extracomment>Keep &quot;--second-copy&quot;.</extracomment>
        <translation>--second-copy attend un dossier.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--set takes a folder.</source>
        <extracomment>Keep &quot;--set&quot;.</extracomment>
        <translation>--set attend un dossier.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The second place is now %1: each backup gets a second copy there.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Le second emplacement est désormais %1&#xa0;: chaque sauvegarde y reçoit une seconde copie.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../cli/VerifyCommands.cpp" line="+14"/>
        <source>No second place is set; choose one with: corvane-cli second-copy --set PATH</source>
        <extracomment>Keep the command line in it.</extracomment>
        <translation>Aucun second emplacement n&apos;est défini&#xa0;; choisissez-en un avec&#xa0;: corvane-cli second-copy --set PATH</translation>
    </message>
    <message>
        <location filename="../../cli/StatusCommand.cpp" line="+34"/>
        <source>There are no songs on the card.</source>
        <extracomment>The card&apos;s verdict (status command) for a card without songs.</extracomment>
        <translation>Il n&apos;y a aucun morceau sur la carte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The song library folder %1 does not exist: no song is known to be backed up.</source>
        <extracomment>The card&apos;s verdict (status command) when the library folder is missing. %1 is the folder&apos;s path.</extracomment>
        <translation>Le dossier de la bibliothèque de morceaux %1 n&apos;existe pas&#xa0;: aucun morceau n&apos;est connu comme sauvegardé.</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <location filename="../../platform/FileCopier.cpp" line="+165"/>
        <source>The copy read back from the medium differs from the original</source>
        <translation>La copie relue sur le support diffère de l&apos;original</translation>
    </message>
    <message>
        <location filename="../../platform/FileCopier_qt.cpp" line="+172"/>
        <source>The file could not be written to its medium</source>
        <translation>Le fichier n&apos;a pas pu être écrit sur son support</translation>
    </message>
    <message>
        <location filename="../../platform/FileCopy.cpp" line="+46"/>
        <source>The file became shorter while it was being copied</source>
        <translation>Le fichier a raccourci pendant sa copie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file grew while it was being copied</source>
        <translation>Le fichier a grossi pendant sa copie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copy on the medium holds %1 bytes, the original %2</source>
        <extracomment>%1 and %2 are numbers of bytes.</extracomment>
        <translation>La copie sur le support contient %1 octets, l&apos;original %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file changed while it was being copied</source>
        <translation>Le fichier a changé pendant sa copie</translation>
    </message>
    <message>
        <location filename="../../platform/FileCopy_qt.cpp" line="+46"/>
        <location line="+87"/>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+98"/>
        <source>Not a directory</source>
        <translation>Ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>The folder cannot be read</source>
        <translation>Le dossier est illisible</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>File exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder could not be renamed</source>
        <translation>Le dossier n&apos;a pas pu être renommé</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The link could not be created</source>
        <translation>Le lien n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder could not be created</source>
        <translation>Le dossier n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>FolderCopier</name>
    <message>
        <location filename="../../transfer/FolderCopier.cpp" line="+54"/>
        <source>Not a regular file, folder or link</source>
        <translation>Ce n&apos;est ni un fichier ordinaire, ni un dossier, ni un lien</translation>
    </message>
    <message>
        <location filename="../../transfer/CopyReadBack.cpp" line="+16"/>
        <source>There is not enough memory to copy it</source>
        <translation>Mémoire insuffisante pour la copie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An unexpected error stopped the copy</source>
        <translation>Une erreur inattendue a interrompu la copie</translation>
    </message>
    <message>
        <location filename="../../transfer/FolderCopier.cpp" line="+31"/>
        <source>The copy is complete.</source>
        <translation>La copie est terminée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The copy was cancelled.</source>
        <translation>La copie a été annulée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not copy &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason (a sentence).</extracomment>
        <translation>Impossible de copier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>The copy holds %1 files of %2 bytes, the original %3 files of %4 bytes</source>
        <extracomment>%1 and %3 are numbers of files, %2 and %4 numbers of bytes.</extracomment>
        <translation>La copie contient %1 fichiers de %2 octets, l&apos;original %3 fichiers de %4 octets</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <location filename="../../platform/FolderListing.cpp" line="+30"/>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Is a symbolic link</source>
        <translation>C&apos;est un lien symbolique</translation>
    </message>
</context>
<context>
    <name>PlacesVerification</name>
    <message>
        <location filename="../../library/PlacesVerification.cpp" line="-86"/>
        <source>%1: damaged in the second place, intact in the library; it can be repaired from the library.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1&#xa0;: endommagée dans le second emplacement, intacte dans la bibliothèque&#xa0;; elle peut être réparée depuis la bibliothèque.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: damaged in the library, intact in the second place; it can be repaired from the second place.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1&#xa0;: endommagée dans la bibliothèque, intacte dans le second emplacement&#xa0;; elle peut être réparée depuis le second emplacement.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: intact in the library, not in the second place: its second copy is pending; it can be copied there.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1&#xa0;: intacte dans la bibliothèque, absente du second emplacement&#xa0;: sa seconde copie est en attente&#xa0;; elle peut y être copiée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: found only in the second place, intact; it can be restored from there or copied back to the library.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1&#xa0;: trouvée seulement dans le second emplacement, intacte&#xa0;; elle peut être restaurée depuis celui-ci ou recopiée dans la bibliothèque.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: not intact in both places (library: %2; second place: %3).</source>
        <extracomment>%1 is a backup&apos;s folder name; %2 and %3 its result of the check in each place (&quot;damaged&quot;, &quot;not found&quot;).</extracomment>
        <translation>%1&#xa0;: pas intacte aux deux emplacements (bibliothèque&#xa0;: %2&#xa0;; second emplacement&#xa0;: %3).</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1
The second place was not checked, only the library: %2</source>
        <extracomment>%1 is the library&apos;s result (&quot;3 backups checked: ...&quot;), %2 why the second place cannot be read (one or two sentences).</extracomment>
        <translation>%1
Seule la bibliothèque a été vérifiée, pas le second emplacement&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Library: %1
Second place %2: %3</source>
        <extracomment>%1 is the library&apos;s result (&quot;3 backups checked: ...&quot;), %2 the second place&apos;s folder, %3 its result.</extracomment>
        <translation>Bibliothèque&#xa0;: %1
Second emplacement %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
Backups that can be repaired from the other place: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation>
Sauvegardes réparables depuis l’autre emplacement&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../../app/main.cpp" line="+28"/>
        <source>Corvane keeps the songs of BOSS BR-series multitrack recorders safe: it lists the songs on the recorder&apos;s memory card beside the song backups on this computer and copies a song either way.</source>
        <translation>Corvane met à l&apos;abri les morceaux des enregistreurs multipistes BOSS de la série BR&#xa0;: il affiche les morceaux de la carte mémoire de l&apos;enregistreur à côté des sauvegardes de morceaux sur cet ordinateur, et copie un morceau dans un sens ou dans l&apos;autre.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The user guide: %1</source>
        <extracomment>%1 is the path of the user guide file.</extracomment>
        <translation>Le guide de l&apos;utilisateur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The user guide was not found. It belongs at %1.</source>
        <extracomment>%1 is the path where the user guide file should be.</extracomment>
        <translation>Le guide de l&apos;utilisateur est introuvable. Il devrait se trouver ici&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Corvane takes no file or folder arguments: %1</source>
        <extracomment>%1 lists the arguments given on the command line.</extracomment>
        <translation>Corvane n&apos;accepte aucun fichier ni dossier en argument&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>QtMessagePresenter</name>
    <message>
        <location filename="../../app/QtMessagePresenter.cpp" line="+15"/>
        <source>Error</source>
        <extracomment>The caption of an error message box.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Information</source>
        <extracomment>The caption of an information message box.</extracomment>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Rclone</name>
    <message>
        <location filename="../../platform/Rclone.cpp" line="+105"/>
        <source>rclone is not installed, and Corvane reaches a remote through it. Install the package rclone, or choose a folder as the second place.</source>
        <translation>rclone n’est pas installé, et Corvane atteint un distant par lui. Installez le paquet rclone, ou choisissez un dossier comme second emplacement.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../transfer/SecondCopyRemote.cpp" line="+144"/>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The remote %1 refused Corvane&apos;s login. Check its user name, password or token with: rclone config</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>Le distant %1 a refusé la connexion de Corvane. Vérifiez son nom d’utilisateur, son mot de passe ou son jeton avec : rclone config</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The remote %1 is full: its storage quota is used up. Make room there or choose a larger place.</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>Le distant %1 est plein : son quota de stockage est épuisé. Faites-y de la place ou choisissez un emplacement plus grand.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The remote %1 cannot be reached. Is this computer online, and is the server up?</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>Le distant %1 est injoignable. Cet ordinateur est-il en ligne, et le serveur est-il en marche ?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>rclone has no remote named %1. Set it up with: rclone config (the list of remotes: rclone listremotes)</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>rclone n’a aucun distant nommé %1. Configurez-le avec : rclone config (la liste des distants : rclone listremotes)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not there.</source>
        <extracomment>%1 is a path on an rclone remote.</extracomment>
        <translation>%1 n’existe pas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rclone could not work with %1.</source>
        <extracomment>%1 is a path on an rclone remote.</extracomment>
        <translation>rclone n’a pas pu travailler avec %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>rclone said: %1</source>
        <extracomment>%1 is what rclone printed, one or more lines.</extracomment>
        <translation>rclone a dit : %1</translation>
    </message>
</context>
<context>
    <name>RemotePlace</name>
    <message>
        <location filename="../../library/RemotePlace.cpp" line="+205"/>
        <source>%1: missing</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>%1 : manquant</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: does not hold the bytes it was copied with</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>%1 : ne contient pas les octets avec lesquels il a été copié</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: not recorded in the manifest</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>%1 : absent du manifeste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>and %1 more</source>
        <extracomment>%1 is a number of files.</extracomment>
        <translation>et %1 de plus</translation>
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
Rien n&apos;a été conservé dans le second emplacement.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete hidden folder %1 could not be removed; Corvane removes it when it next makes a second copy there.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Le dossier caché incomplet %1 n&apos;a pas pu être supprimé&#xa0;; Corvane le supprimera la prochaine fois qu&apos;il y fera une seconde copie.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot create folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>A second copy is in %1.</source>
        <translation>Une seconde copie se trouve dans %1.</translation>
    </message>
    <message>
        <location line="-9"/>
        <location filename="../../transfer/SecondCopyRemote.cpp" line="+82"/>
        <location line="+44"/>
        <source>The second place holds %1 already; Corvane replaces nothing there.</source>
        <extracomment>%1 is the folder&apos;s path.
----------
%1 is the path on the remote.</extracomment>
        <translation>Le second emplacement contient déjà %1&#xa0;; Corvane n&apos;y remplace rien.</translation>
    </message>
    <message>
        <location line="-91"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was kept in the library.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Rien n’a été conservé dans la bibliothèque.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete hidden folder %1 could not be removed; Corvane removes it when it next copies a backup there.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Le dossier caché incomplet %1 n’a pas pu être supprimé&#xa0;; Corvane le supprime la prochaine fois qu’il y copie une sauvegarde.</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>The second copy is pending. %1<byte value="xd"/>
<byte value="xd"/>
Corvane makes it when the second place is ready again (corvane-cli second-copy).</source>
        <extracomment>%1 says why (one or more sentences).</extracomment>
        <translation>La seconde copie est en attente. %1<byte value="xd"/>
<byte value="xd"/>
Corvane la fera quand le second emplacement sera de nouveau prêt (corvane-cli second-copy).</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Every backup of the library has its second copy; nothing to do.</source>
        <translation>Chaque sauvegarde de la bibliothèque a sa seconde copie&#xa0;; rien à faire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Second copies made: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of backups.</extracomment>
        <translation>Secondes copies faites&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Not made: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> Non faites&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Cancelled; %1 not made.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> Annulé&#xa0;; %1 non faites.</translation>
    </message>
    <message>
        <location filename="../../transfer/SecondCopyRemote.cpp" line="-128"/>
        <source>The upload to %1 did not succeed.</source>
        <extracomment>%1 is the path on an rclone remote that the copy was to get.</extracomment>
        <translation>L’envoi vers %1 n’a pas abouti.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The backup %1 has no manifest Corvane can read (%2); without it its second copy cannot be checked.</source>
        <extracomment>%1 is the backup&apos;s folder, %2 the reason.</extracomment>
        <translation>La sauvegarde %1 n’a pas de manifeste lisible par Corvane (%2) ; sans lui, sa seconde copie ne peut être vérifiée.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>What arrived on the remote for &quot;%1&quot; is not what the backup&apos;s manifest records; nothing was kept there. If it happens again, check the library (Verify Library).</source>
        <extracomment>%1 is the backup&apos;s name; the files follow.</extracomment>
        <translation>Ce qui est arrivé sur le distant pour « %1 » n’est pas ce que consigne le manifeste de la sauvegarde ; rien n’y a été gardé. Si cela se reproduit, vérifiez la bibliothèque (Vérifier la bibliothèque).</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>A second copy is uploaded to %1 and checked.</source>
        <extracomment>%1 is the second copy&apos;s path on an rclone remote.</extracomment>
        <translation>Une seconde copie est envoyée vers %1 et vérifiée.</translation>
    </message>
</context>
<context>
    <name>SecondCopyProgress</name>
    <message>
        <location filename="../../app/dialogs/SecondCopyProgress.cpp" line="+34"/>
        <source>Copying &quot;%1&quot; to the second place (%2 of %3)
%4 of %5</source>
        <extracomment>%1 is a backup&apos;s name, %2 and %3 count the backups, %4 and %5 are sizes (&quot;1.2 MB&quot;).</extracomment>
        <translation>Copie de « %1 » vers le second emplacement (%2 sur %3)
%4 sur %5</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Updating Second Copy...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Mise à jour de la seconde copie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Looking for backups without a second copy...</source>
        <translation>Recherche des sauvegardes sans seconde copie...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A backup whose second copy was not made: %1 is its name, %2 why.</extracomment>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is not enough memory to make the second copies.</source>
        <translation>La mémoire ne suffit pas pour faire les secondes copies.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The second copies could not be made. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>Les secondes copies n&apos;ont pas pu être faites. %1</translation>
    </message>
</context>
<context>
    <name>SecondPlace</name>
    <message>
        <location filename="../../library/SecondPlace.cpp" line="+40"/>
        <source>It is not a mark Corvane wrote</source>
        <translation>Ce n&apos;est pas une marque écrite par Corvane</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 is an rclone remote. The window does not upload to a remote; corvane-cli does (corvane-cli second-copy --set %1, then corvane-cli second-copy). In the window, choose a folder as the second place.</source>
        <extracomment>%1 is a path on an rclone remote (&quot;remote:folder&quot;).</extracomment>
        <translation>%1 est un distant rclone. La fenêtre n’envoie pas vers un distant ; corvane-cli le fait (corvane-cli second-copy --set %1, puis corvane-cli second-copy). Dans la fenêtre, choisissez un dossier comme second emplacement.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The second place %1 is an rclone remote. Corvane uploads second copies there with corvane-cli (backup, second-copy); checking them, repairing and restoring from them need a folder as the second place.</source>
        <extracomment>%1 is a path on an rclone remote (&quot;remote:folder&quot;).</extracomment>
        <translation>Le second emplacement %1 est un distant rclone. Corvane y envoie les secondes copies avec corvane-cli (backup, second-copy) ; les vérifier, les réparer et restaurer à partir d’elles demande un dossier comme second emplacement.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The folder %1 is not there. Is the disk that holds it attached?</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Le dossier %1 est introuvable. Le disque qui le contient est-il branché&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be read.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Le dossier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 is not marked as Corvane&apos;s second place (it holds no %2). Is the disk that holds it attached?</source>
        <extracomment>%1 is a folder&apos;s path, %2 the name of Corvane&apos;s mark file.</extracomment>
        <translation>Le dossier %1 n&apos;est pas marqué comme second emplacement de Corvane (il ne contient pas de %2). Le disque qui le contient est-il branché&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The mark %1 cannot be read: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>La marque %1 ne peut pas être lue&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 is read-only.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Le dossier %1 est en lecture seule.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The folder %1 does not exist.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+9"/>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The folder %1 does not exist. Make it on the disk you mean (attach the disk first), then choose it again.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Le dossier %1 n&apos;existe pas. Créez-le sur le disque voulu (branchez d&apos;abord le disque), puis choisissez-le de nouveau.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 cannot be the second place: it is the song library %2, or inside it, or holds it. Choose a folder on another disk.</source>
        <extracomment>%1 is the chosen folder, %2 the library&apos;s folder.</extracomment>
        <translation>%1 ne peut pas être le second emplacement&#xa0;: c&apos;est la bibliothèque de morceaux %2, ou un dossier qu&apos;elle contient ou qui la contient. Choisissez un dossier sur un autre disque.</translation>
    </message>
    <message>
        <location filename="../../library/RemotePlace.cpp" line="-153"/>
        <source>%1 is not marked as Corvane&apos;s second place (it holds no %2). Choose it again to mark it.</source>
        <extracomment>%1 is a path on an rclone remote (&quot;remote:folder&quot;), %2 the name of Corvane&apos;s mark file.</extracomment>
        <translation>%1 n’est pas marqué comme second emplacement de Corvane (il ne contient pas de %2). Choisissez-le de nouveau pour le marquer.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The mark %2 in %1 is not a mark Corvane wrote.</source>
        <extracomment>%1 is a path on an rclone remote, %2 the name of Corvane&apos;s mark file.</extracomment>
        <translation>La marque %2 dans %1 n’est pas une marque écrite par Corvane.</translation>
    </message>
</context>
<context>
    <name>SongBackups</name>
    <message>
        <location filename="../../library/SongBackups.cpp" line="+180"/>
        <source>%1 is a link to %2, and Corvane never follows a link out of a song backup.</source>
        <extracomment>%1 is a folder of a song backup (&quot;BR&quot;, &quot;BR/TAKES&quot;), %2 where its link leads (&quot;/&quot;).</extracomment>
        <translation>%1 est un lien vers %2, et Corvane ne suit jamais un lien hors d&apos;une sauvegarde.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot create song library directory %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Impossible de créer le dossier de la bibliothèque de morceaux %1.</translation>
    </message>
</context>
<context>
    <name>SongFolderFiles</name>
    <message>
        <location filename="../../card/SongFolderFiles.cpp" line="+212"/>
        <source>Couldn&apos;t open songinfo file in %1</source>
        <extracomment>%1 is the song&apos;s folder.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier songinfo dans %1</translation>
    </message>
</context>
<context>
    <name>SongStateToolTip</name>
    <message>
        <location filename="../../app/SongStatesWorker.cpp" line="+66"/>
        <source> on %1</source>
        <extracomment>Added to a song&apos;s state in its tooltip after the backup&apos;s name. %1 is the backup&apos;s date and time.</extracomment>
        <translation> le %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Backed up as &quot;%1&quot;%2</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>Sauvegardé sous «&#xa0;%1&#xa0;»%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed since it was backed up as &quot;%1&quot;%2</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>Modifié depuis sa sauvegarde sous «&#xa0;%1&#xa0;»%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not backed up</source>
        <extracomment>A card song&apos;s tooltip.</extracomment>
        <translation>Non sauvegardé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Maybe backed up as &quot;%1&quot;%2: that backup holds files of the same names, sizes and times, but nothing shows that it was made of this song, so only its bytes could tell. Back this song up to be sure.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>Peut-être sauvegardé sous «&#xa0;%1&#xa0;»%2&#xa0;: cette sauvegarde contient des fichiers de mêmes noms, tailles et dates, mais rien n&apos;indique qu&apos;elle a été faite à partir de ce morceau&#xa0;; seul leur contenu pourrait le dire. Sauvegardez ce morceau pour en être sûr.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its backup &quot;%1&quot;%2 is damaged: files are missing or have another size than when it was made. Back this song up again.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>Sa sauvegarde «&#xa0;%1&#xa0;»%2 est endommagée&#xa0;: des fichiers manquent ou n&apos;ont plus la taille qu&apos;ils avaient lors de la sauvegarde. Sauvegardez à nouveau ce morceau.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Backed up as &quot;%1&quot;%2 only in a library on this card: initializing the card erases that backup with the song. Choose a library folder on the computer in Preferences.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>Sauvegardée sous « %1 »%2 seulement dans une bibliothèque sur cette carte : l&apos;initialisation de la carte efface cette sauvegarde avec la chanson. Choisissez dans les Préférences un dossier de bibliothèque sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Backed up as &quot;%1&quot;%2, but only in the library: its second copy is pending. %3
File &gt; Update Second Copy makes it.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing, %3 why the second copy is missing (a sentence or two).</extracomment>
        <translation>Sauvegardé sous « %1 »%2, mais seulement dans la bibliothèque : sa seconde copie est en attente. %3
Fichier &gt; Mettre à jour la seconde copie la fait.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its backup &quot;%1&quot;%2 was rescued from a failing card and is not complete (%3). Back this song up again: a later read may give all of it.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing, %3 &quot;rescued, 12 KB unreadable in 2 files&quot;.</extracomment>
        <translation>Sa sauvegarde « %1 »%2 a été sauvée d’une carte défaillante et n’est pas complète (%3). Sauvegardez à nouveau ce morceau : une lecture ultérieure peut tout rendre.</translation>
    </message>
</context>
<context>
    <name>SongStates</name>
    <message>
        <location filename="../../library/SongStatesLibrary.cpp" line="+259"/>
        <source>Could not read &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; changed while it was read.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>«&#xa0;%1&#xa0;» a changé pendant sa lecture.</translation>
    </message>
    <message>
        <location filename="../../library/SongStates.cpp" line="+27"/>
        <source>backed up</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>sauvegardé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>changed since backup</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>modifié après sauvegarde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>maybe backed up</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>peut-être sauvegardé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backup damaged</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>sauvegarde endommagée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>backed up on the card only</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs: its only backup is in a library on the card itself.</extracomment>
        <translation>sauvegardé sur la carte seulement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>backed up, second copy pending</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs: one intact backup in the library, none yet in the second place.</extracomment>
        <translation>sauvegardé, seconde copie en attente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rescued, not complete</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs: its only backup was rescued from a failing card and lacks what could not be read.</extracomment>
        <translation>sauvé, incomplet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not backed up</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>non sauvegardé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>rescued, %1 unreadable in 1 file</source>
        <extracomment>A song&apos;s state: its backup was rescued from a failing card. %1 is a size (&quot;12 KB&quot;).</extracomment>
        <translation>sauvé, %1 illisibles dans 1 fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rescued, %1 unreadable in %2 files</source>
        <extracomment>A song&apos;s state: its backup was rescued from a failing card. %1 is a size (&quot;12 KB&quot;), %2 a number of files (2 or more).</extracomment>
        <translation>sauvé, %1 illisibles dans %2 fichiers</translation>
    </message>
    <message>
        <location line="+282"/>
        <source>Its backup has no manifest, so Corvane cannot copy it to the second place; back the song up again.</source>
        <translation>Sa sauvegarde n&apos;a pas de manifeste : Corvane ne peut pas la copier vers le second emplacement ; sauvegardez à nouveau le morceau.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+27"/>
        <source>The second place holds no copy of its backup yet.</source>
        <translation>Le second emplacement ne contient pas encore de copie de sa sauvegarde.</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>The copy of its backup in the second place is damaged.</source>
        <translation>La copie de sa sauvegarde dans le second emplacement est endommagée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder of its backup&apos;s name in the second place holds another backup.</source>
        <translation>Le dossier du nom de sa sauvegarde dans le second emplacement contient une autre sauvegarde.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The song library folder %1 is on the BR card %2. Initializing the card erases the backups in it with the songs, so Corvane never counts a song backed up there as safe. Choose a folder on the computer.</source>
        <extracomment>%1 is the library folder, %2 the BR card&apos;s folder.</extracomment>
        <translation>Le dossier de la bibliothèque %1 se trouve sur la carte BR %2. L&apos;initialisation de la carte efface les sauvegardes qu&apos;il contient avec les chansons : Corvane ne tient donc jamais pour sûre une chanson sauvegardée là. Choisissez un dossier sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <location filename="../../library/RestoreRecords.cpp" line="+10"/>
        <source>The song holds no file</source>
        <extracomment>Why a restored song&apos;s record cannot be made.</extracomment>
        <translation>La chanson ne contient aucun fichier</translation>
    </message>
    <message>
        <location filename="../../library/SongSample.cpp" line="+15"/>
        <source>It changed while it was read</source>
        <extracomment>A file that became shorter while it was read.</extracomment>
        <translation>Il a changé pendant sa lecture</translation>
    </message>
</context>
<context>
    <name>SongTransfers</name>
    <message>
        <location filename="../../transfer/SongTransfers.cpp" line="+50"/>
        <source>The copy was cancelled. </source>
        <extracomment>Followed by &quot;The song was not backed up.&quot; or &quot;The song was not restored.&quot;. Keep the blank at the end.</extracomment>
        <translation>La copie a été annulée. </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The song was not restored: the folder %1 appeared while the copy ran. It was left as it was.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Le morceau n&apos;a pas été restauré&#xa0;: le dossier %1 est apparu pendant la copie. Il a été laissé tel quel.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The song was not backed up: the folder %1 appeared while the copy ran. It was left as it was.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Le morceau n&apos;a pas été sauvegardé&#xa0;: le dossier %1 est apparu pendant la copie. Il a été laissé tel quel.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not name the copy &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de nommer la copie «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The song was not restored.</source>
        <translation>Le morceau n&apos;a pas été restauré.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The song was not backed up.</source>
        <translation>Le morceau n&apos;a pas été sauvegardé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>card folder</source>
        <extracomment>Inserted into &quot;The name of the %1 ... cannot be read&quot;: a song folder on the recorder&apos;s card.</extracomment>
        <translation>dossier de la carte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>song backup folder</source>
        <extracomment>Inserted into &quot;The name of the %1 ... cannot be read&quot;: a backup&apos;s folder in the song library.</extracomment>
        <translation>dossier de sauvegarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The name of the %1 &quot;%2&quot; cannot be read on this computer: it is not valid text in the system&apos;s character encoding, so the song cannot be copied. Give the folder a plain name (for instance in a file manager) and try again.</source>
        <extracomment>%1 is the kind of folder (&quot;card folder&quot;, &quot;song backup folder&quot;), %2 its name.</extracomment>
        <translation>Le nom du %1 «&#xa0;%2&#xa0;» est illisible sur cet ordinateur&#xa0;: ce n&apos;est pas un texte valide dans l&apos;encodage de caractères du système, le morceau ne peut donc pas être copié. Donnez au dossier un nom simple (par exemple dans un gestionnaire de fichiers) et réessayez.</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupJob.cpp" line="+36"/>
        <source>Song Folder Name cannot be blank.</source>
        <extracomment>&quot;Song Folder Name&quot; is the label of the box the name is typed in.</extracomment>
        <translation>Le nom du dossier ne peut pas être vide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Folder name contains illegal characters.<byte value="xd"/>
<byte value="xd"/>
Cannot contain any of the following characters:  \ / &lt; &gt; : &quot; | ? *</source>
        <translation>Le nom du dossier contient des caractères interdits.<byte value="xd"/>
<byte value="xd"/>
Il ne peut contenir aucun des caractères suivants&#xa0;:  \ / &lt; &gt; : &quot; | ? *</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Folder name contains control characters.<byte value="xd"/>
<byte value="xd"/>
Cannot contain tabs, line breaks or other control characters.</source>
        <translation>Le nom du dossier contient des caractères de contrôle.<byte value="xd"/>
<byte value="xd"/>
Il ne peut contenir ni tabulations, ni sauts de ligne, ni autres caractères de contrôle.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A song folder name cannot begin with &quot;.&quot;.<byte value="xd"/>
<byte value="xd"/>
Folders whose names begin with a dot are hidden, and Corvane would not list the backup.</source>
        <translation>Un nom de dossier de morceau ne peut pas commencer par «&#xa0;.&#xa0;».<byte value="xd"/>
<byte value="xd"/>
Les dossiers dont le nom commence par un point sont masqués, et Corvane n&apos;afficherait pas la sauvegarde.</translation>
    </message>
    <message>
        <location filename="../../transfer/SongTransfers.cpp" line="-35"/>
        <source>There is not enough memory to copy it.</source>
        <translation>Mémoire insuffisante pour la copie.</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupJob.cpp" line="+79"/>
        <location filename="../../transfer/RestoreJob.cpp" line="+156"/>
        <source>A file of that name is in the way</source>
        <translation>Un fichier porte déjà ce nom</translation>
    </message>
    <message>
        <location line="-61"/>
        <location line="+67"/>
        <source>Cannot create song folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Impossible de créer le dossier de morceau %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot create folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <location line="+110"/>
        <location filename="../../transfer/RestoreJob.cpp" line="+72"/>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was kept in the library.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Rien n&apos;a été conservé dans la bibliothèque.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete hidden folder %1 could not be removed; Corvane removes it when it next starts.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Le dossier masqué incomplet %1 n&apos;a pas pu être supprimé&#xa0;; Corvane le supprimera à son prochain démarrage.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Files copied.<byte value="xd"/>
<byte value="xd"/>
Elapsed Time: %1</source>
        <extracomment>%1 is minutes and seconds (&quot;1:15&quot;).</extracomment>
        <translation>Fichiers copiés.<byte value="xd"/>
<byte value="xd"/>
Temps écoulé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some of the song could not be read from the card. What could be read was saved as a rescued backup; it is not a complete backup.</source>
        <translation>Une partie du morceau n’a pas pu être lue sur la carte. Ce qui a pu être lu a été enregistré comme sauvegarde de sauvetage ; ce n’est pas une sauvegarde complète.</translation>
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
Le morceau contient des liens, qui ont été copiés en tant que liens. La sauvegarde ne contient pas les fichiers vers lesquels ils pointent&#xa0;:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreJob.cpp" line="-129"/>
        <source>The song backup &quot;%1&quot; cannot be restored: %2<byte value="xd"/>
<byte value="xd"/>
Nothing was written to the card.</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 why (a sentence: &quot;BR is a link to /, and ...&quot;).</extracomment>
        <translation>La sauvegarde «&#xa0;%1&#xa0;» ne peut pas être restaurée&#xa0;: %2<byte value="xd"/>
<byte value="xd"/>
Rien n&apos;a été écrit sur la carte.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The song backup &quot;%1&quot; cannot be restored: it holds links, which a card cannot hold.<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Nothing was written to the card.</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 the list of its links, one a line.</extracomment>
        <translation>La sauvegarde «&#xa0;%1&#xa0;» ne peut pas être restaurée&#xa0;: elle contient des liens, qu&apos;une carte ne peut pas contenir.<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Rien n&apos;a été écrit sur la carte.</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>The song name cannot hold %1: the recorder shows only letters, digits, blanks and the signs of plain ASCII.</source>
        <extracomment>%1 is a list of characters, each in quotes.</extracomment>
        <translation>Le nom du morceau ne peut pas contenir %1&#xa0;: l&apos;enregistreur n&apos;affiche que les lettres, les chiffres, les espaces et les signes de l&apos;ASCII simple.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The song name cannot be blank.</source>
        <translation>Le nom du morceau ne peut pas être vide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The song name is longer than %1 characters.</source>
        <extracomment>%1 is 8.</extracomment>
        <translation>Le nom du morceau dépasse %1 caractères.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The title is longer than %1 characters, more than Corvane keeps of a title.</source>
        <extracomment>%1 is the most characters of a title (a number).</extracomment>
        <translation>Le titre dépasse %1 caractères, plus que ce que Corvane conserve d&apos;un titre.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The title cannot hold %1: the card keeps the title in the Windows-1252 character set.</source>
        <extracomment>%1 is a list of characters, each in quotes.</extracomment>
        <translation>Le titre ne peut pas contenir %1&#xa0;: la carte enregistre le titre dans le jeu de caractères Windows-1252.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was written to the card.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Rien n’a été écrit sur la carte.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Please change the text; nothing was written.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Veuillez modifier le texte&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <location filename="../../transfer/SongTransfers.cpp" line="+84"/>
        <source>Couldn&apos;t determine free space for drive &quot;%1&quot;</source>
        <extracomment>%1 is the card&apos;s folder.</extracomment>
        <translation>Impossible de déterminer l&apos;espace libre du lecteur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insufficent space on drive %1.        <byte value="xd"/>
<byte value="xd"/>
Needed: %2<byte value="xd"/>
Available: %3</source>
        <extracomment>%1 is the card&apos;s folder, %2 and %3 sizes with their unit (&quot;12 MB&quot;). Keep the blanks and line breaks.</extracomment>
        <translation>Espace insuffisant sur le lecteur %1.        <byte value="xd"/>
<byte value="xd"/>
Nécessaire&#xa0;: %2<byte value="xd"/>
Disponible&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupJob.cpp" line="-186"/>
        <location filename="../../transfer/RestoreJob.cpp" line="+17"/>
        <source>That folder already exists.</source>
        <translation>Ce dossier existe déjà.</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreJob.cpp" line="+19"/>
        <source>Cannot create BR song folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Impossible de créer le dossier de morceau BR %1.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Could not write the song name into &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>Impossible d&apos;écrire le nom du morceau dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not write &quot;%1&quot; to the card: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;» sur la carte&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Song restored.<byte value="xd"/>
<byte value="xd"/>
Elapsed Time: %1</source>
        <extracomment>%1 is minutes and seconds (&quot;1:15&quot;).</extracomment>
        <translation>Morceau restauré.<byte value="xd"/>
<byte value="xd"/>
Temps écoulé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The library could not note this restore (%1), so the song reads &quot;changed since backup&quot; until it is backed up again.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
La bibliothèque n&apos;a pas pu noter cette restauration (%1) : la chanson apparaît donc « modifiée depuis la sauvegarde » jusqu&apos;à sa prochaine sauvegarde.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The song backup &quot;%1&quot; was damaged: the card holds the song as the backup holds it now.</source>
        <extracomment>%1 is the backup&apos;s folder name.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
La sauvegarde «&#xa0;%1&#xa0;» était endommagée&#xa0;: la carte a reçu le morceau tel que la sauvegarde le contient maintenant.</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreDamage.cpp" line="+31"/>
        <source>%1: The manifest cannot be read: %2.</source>
        <extracomment>%1 is the manifest&apos;s file name, %2 the reason, a sentence that starts in lower case.</extracomment>
        <translation>%1&#xa0;: le manifeste est illisible&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 (missing): It is not in the backup.</source>
        <extracomment>%1 is a file&apos;s path in the backup; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (manquant)&#xa0;: il n&apos;est pas dans la sauvegarde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (content): %2</source>
        <extracomment>%1 is a file&apos;s path in the backup, %2 one sentence; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (contenu)&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was a link and is not one now.</source>
        <translation>C&apos;était un lien et ce n&apos;en est plus un.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is a link now.</source>
        <translation>C&apos;est maintenant un lien.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (size): It holds %2 bytes; the backup was made with %3.</source>
        <extracomment>%1 is a file&apos;s path in the backup, %2 and %3 numbers of bytes; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (taille)&#xa0;: il contient %2 octets&#xa0;; lors de la sauvegarde, il en contenait %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (content): Its bytes differ from those backed up.</source>
        <extracomment>%1 is a file&apos;s path in the backup; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (contenu)&#xa0;: ses octets diffèrent de ceux qui ont été sauvegardés.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (unexpected): It is in the backup but not in its manifest.</source>
        <extracomment>%1 is a file&apos;s path in the backup; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (inattendu)&#xa0;: il est dans la sauvegarde mais pas dans son manifeste.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It holds no song: its manifest records no file.</source>
        <translation>Elle ne contient aucun morceau&#xa0;: son manifeste n&apos;enregistre aucun fichier.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>... and %1 more.</source>
        <extracomment>%1 is a number of further damaged files not listed.</extracomment>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The song backup &quot;%1&quot; is damaged: it no longer holds what it held when it was made.</source>
        <extracomment>%1 is the backup&apos;s folder name.</extracomment>
        <translation>La sauvegarde «&#xa0;%1&#xa0;» est endommagée&#xa0;: elle ne contient plus ce qu&apos;elle contenait lors de sa création.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Its second copy cannot be reached: %1</source>
        <extracomment>%1 says why (one or two sentences).</extracomment>
        <translation>Sa seconde copie est inaccessible&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The second place %1 holds no copy of it.</source>
        <extracomment>%1 is the second place&apos;s folder.</extracomment>
        <translation>Le second emplacement %1 n&apos;en contient aucune copie.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Its second copy in %1 holds links, which a card cannot hold.</source>
        <extracomment>%1 is the second copy&apos;s folder.</extracomment>
        <translation>Sa seconde copie dans %1 contient des liens, qu&apos;une carte ne peut pas contenir.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its second copy in %1 holds no %2 to compare it with.</source>
        <extracomment>%1 is the second copy&apos;s folder, %2 the manifest&apos;s file name.</extracomment>
        <translation>Sa seconde copie dans %1 ne contient pas de %2 auquel la comparer.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Its second copy in %1 could not be read: %2</source>
        <translation>Sa seconde copie dans %1 n&apos;a pas pu être lue&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its second copy in %1 is damaged too:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>%1 is the second copy&apos;s folder, %2 its damaged files, one a line.</extracomment>
        <translation>Sa seconde copie dans %1 est endommagée elle aussi&#xa0;:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To mend the library, run Verify Library (corvane-cli verify) and repair what it finds damaged from the second copy.</source>
        <translation>Pour réparer la bibliothèque, lancez «&#xa0;Vérifier la bibliothèque&#xa0;» (corvane-cli verify) et réparez à partir de la seconde copie ce qu&apos;elle trouve endommagé.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The library&apos;s copy of the song backup &quot;%1&quot; could not be read, so the song was restored from its second copy in %2, which holds what the backup was made with.</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 the second copy&apos;s folder.</extracomment>
        <translation>La copie de la sauvegarde «&#xa0;%1&#xa0;» dans la bibliothèque n&apos;a pas pu être lue&#xa0;; le morceau a donc été restauré depuis sa seconde copie dans %2, qui contient ce que la sauvegarde contenait lors de sa création.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The library&apos;s copy of the song backup &quot;%1&quot; is damaged, so the song was restored from its second copy in %2, which holds what the backup was made with.</source>
        <translation>La copie de la sauvegarde «&#xa0;%1&#xa0;» dans la bibliothèque est endommagée&#xa0;; le morceau a donc été restauré depuis sa seconde copie dans %2, qui contient ce que la sauvegarde contenait lors de sa création.</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreJob.cpp" line="+40"/>
        <source>The song backup is damaged</source>
        <translation>La sauvegarde est endommagée</translation>
    </message>
    <message>
        <location line="+14"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete song %1 could not be removed, and the recorder may take it for a song. Delete that folder before you use the card.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Le morceau incomplet %1 n&apos;a pas pu être supprimé, et l&apos;enregistreur risque de le prendre pour un morceau. Supprimez ce dossier avant d&apos;utiliser la carte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was left on the card.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Rien n&apos;a été laissé sur la carte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete folder %1 could not be removed, or the card could not be reached to make sure. The recorder does not take it for a song, and Corvane removes it the next time it finds it.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Le dossier incomplet %1 n&apos;a pas pu être supprimé, ou la carte n&apos;a pas pu être atteinte pour s&apos;en assurer. L&apos;enregistreur ne le prend pas pour un morceau, et Corvane le supprimera la prochaine fois qu&apos;il le trouvera.</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupRescue.cpp" line="+40"/>
        <source>Some of this song could not be read from the card. Rescue what can be read?<byte value="xd"/>
<byte value="xd"/>
&quot;%1&quot;: %2<byte value="xd"/>
<byte value="xd"/>
A rescue goes on past the places that cannot be read, keeps every byte that can be read and lists what was lost. The card may not be readable again, so rescue now if you can.</source>
        <extracomment>%1 is the card&apos;s file that could not be read, %2 the system&apos;s reason.</extracomment>
        <translation>Une partie de ce morceau n’a pas pu être lue sur la carte. Sauver ce qui peut être lu ?<byte value="xd"/>
<byte value="xd"/>
« %1 » : %2<byte value="xd"/>
<byte value="xd"/>
Un sauvetage passe outre les endroits illisibles, garde chaque octet lisible et indique ce qui a été perdu. La carte ne sera peut-être plus lisible : sauvez maintenant si vous le pouvez.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 of %2 could not be read.</source>
        <extracomment>%1 is a size (&quot;2 MB&quot;), %2 a file of the song (TAKE0003.BR0).</extracomment>
        <translation>%1 de %2 n’ont pas pu être lus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In all, %1 files could not be read in full.</source>
        <extracomment>Follows the list of files that lost bytes; %1 is how many files did in all.</extracomment>
        <translation>Au total, %1 fichiers n’ont pas pu être lus en entier.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 of %2 could not be read; the rest of the song was saved.</source>
        <extracomment>%1 is a size (&quot;2 MB&quot;), %2 a file of the song (TAKE0003.BR0).</extracomment>
        <translation>%1 de %2 n’ont pas pu être lus ; le reste du morceau a été enregistré.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rest of the song was saved.</source>
        <translation>Le reste du morceau a été enregistré.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The card stopped answering during the rescue: what it had not given by then is counted as lost.</source>
        <translation>La carte a cessé de répondre pendant le sauvetage : ce qu’elle n’avait pas encore donné est compté comme perdu.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2 from byte %3</source>
        <extracomment>Where a rescued backup lacks bytes: %1 is a file of the song, %2 a size (&quot;4 KB&quot;), %3 a byte offset.</extracomment>
        <translation>%1 : %2 à partir de l’octet %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>In all, %1 gaps.</source>
        <extracomment>Follows the list of a rescued backup&apos;s first gaps; %1 is how many there are in all.</extracomment>
        <translation>Au total, %1 lacunes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The song backup &quot;%1&quot; was rescued from a failing card and is not complete: %2 could not be read, and the backup holds silence (zeros) there:</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 a size (&quot;12 KB&quot;); the list of its gaps follows, one a line.</extracomment>
        <translation>La sauvegarde du morceau « %1 » a été sauvée d’une carte défaillante et n’est pas complète : %2 n’ont pas pu être lus, et la sauvegarde contient du silence (des zéros) à ces endroits :</translation>
    </message>
</context>
<context>
    <name>SongVerdict</name>
    <message>
        <location filename="../../library/SongVerdict.cpp" line="+26"/>
        <source>Checking whether the songs are backed up…</source>
        <extracomment>The card&apos;s verdict while the songs&apos; states are worked out.</extracomment>
        <translation>Vérification de la sauvegarde des morceaux…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The song on this card is backed up (2 copies).</source>
        <translation>Le morceau de cette carte est sauvegardé (2 copies).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The song on this card is backed up.</source>
        <translation>Le morceau de cette carte est sauvegardé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All %1 songs are backed up (2 copies).</source>
        <translation>Les %1 morceaux sont tous sauvegardés (2 copies).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All %1 songs are backed up.</source>
        <extracomment>The card&apos;s verdict: every song is backed up. %1 is the number of songs (2 or more).</extracomment>
        <translation>Les %1 morceaux sont tous sauvegardés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The song on this card is not safely backed up.</source>
        <extracomment>The card&apos;s verdict: its one song is not backed up, changed since, or its backup is damaged or lacks its second copy.</extracomment>
        <translation>Le morceau de cette carte n&apos;est pas sauvegardé en sûreté.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2 songs are not safely backed up.</source>
        <extracomment>The card&apos;s verdict. %1 is how many songs are not backed up, changed since, damaged or without their second copy; %2 the number of the card&apos;s songs.</extracomment>
        <translation>%1 morceaux sur %2 ne sont pas sauvegardés en sûreté.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>still being checked</source>
        <extracomment>A song&apos;s state while it is being worked out (read aloud by screen readers).</extracomment>
        <translation>vérification en cours</translation>
    </message>
</context>
<context>
    <name>Staging</name>
    <message>
        <location filename="../../transfer/Staging.cpp" line="+97"/>
        <source>a folder</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>un dossier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>un fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a link</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>un lien</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>something else</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>autre chose</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 is missing</source>
        <extracomment>%1 is a file&apos;s path. One of several differences, joined by &quot;; &quot;.</extracomment>
        <translation>%1 manque</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is %2 instead of %3</source>
        <extracomment>%1 is a file&apos;s path; %2 and %3 are &quot;a folder&quot;, &quot;a file&quot;, &quot;a link&quot; or &quot;something else&quot;.</extracomment>
        <translation>%1 est %2 au lieu de %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds %2 bytes instead of %3</source>
        <extracomment>%1 is a file&apos;s path; %2 and %3 are numbers of bytes.</extracomment>
        <translation>%1 contient %2 octets au lieu de %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 was not copied there</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 n&apos;y a pas été copié</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>; and %1 more</source>
        <extracomment>%1 is a number of further differences not listed.</extracomment>
        <translation>&#xa0;; et %1 de plus</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The folder could not be locked</source>
        <translation>Le dossier n&apos;a pas pu être verrouillé</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No free name for a new folder</source>
        <translation>Aucun nom libre pour un nouveau dossier</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>After the copy was given its name, the folder &quot;%1&quot; could not be read (%2: %3)</source>
        <extracomment>%1 is the folder&apos;s path, %2 the path that could not be read, %3 the system&apos;s reason.</extracomment>
        <translation>Une fois la copie renommée, le dossier «&#xa0;%1&#xa0;» n&apos;a pas pu être lu (%2&#xa0;: %3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>After the copy was given its name, the folder &quot;%1&quot; did not hold what was copied: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the differences found.</extracomment>
        <translation>Une fois la copie renommée, le dossier «&#xa0;%1&#xa0;» ne contenait pas ce qui avait été copié&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../../app/MainForm.cpp" line="+78"/>
        <source>Corvane  -  version %1 BETA  -  %2</source>
        <extracomment>The main window&apos;s caption. %1 is the version number (&quot;0.92&quot;), %2 when it was built.</extracomment>
        <translation>Corvane  -  version %1 BETA  -  %2</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>Drive &apos;%1&apos; not ready.<byte value="xd"/>
<byte value="xd"/>
No disk?</source>
        <extracomment>%1 is the drive&apos;s folder (mount point).</extracomment>
        <translation>Lecteur «&#xa0;%1&#xa0;» pas prêt.<byte value="xd"/>
<byte value="xd"/>
Pas de disque&#xa0;?</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Drive &apos;%1&apos; not ready.  No disk?</source>
        <extracomment>A status line. %1 is the drive&apos;s folder (mount point).</extracomment>
        <translation>Lecteur «&#xa0;%1&#xa0;» pas prêt.  Pas de disque&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../app/MainFormBatch.cpp" line="+80"/>
        <source>There are no songs on the card to back up.</source>
        <translation>Il n&apos;y a aucun morceau sur la carte à sauvegarder.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The library folder &quot;%1&quot; cannot be found, so no song can be backed up.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>Le dossier de la bibliothèque «&#xa0;%1&#xa0;» est introuvable&#xa0;: aucun morceau ne peut être sauvegardé.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The card&apos;s songs could not be compared with the library. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>Les morceaux de la carte n&apos;ont pas pu être comparés à la bibliothèque. %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Backing up...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Sauvegarde en cours...</translation>
    </message>
    <message>
        <location filename="../../app/MainFormCardGrid.cpp" line="+24"/>
        <source>Song Folder</source>
        <extracomment>A column heading of the card grid, 80 pixels wide.</extracomment>
        <translation>Dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <extracomment>A column heading of the card grid (the song&apos;s 8-character name), 80 pixels wide.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainFormLibraryGrid.cpp" line="+23"/>
        <source>Size</source>
        <extracomment>A column heading of the card grid, narrow.
----------
A column heading of the library grid, narrow.</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title / Description</source>
        <extracomment>A column heading of the card grid.</extracomment>
        <translation>Titre / Description</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainFormLibraryGrid.cpp" line="-2"/>
        <source>Created with</source>
        <extracomment>A column heading of both grids (the recorder model that made the song), 80 pixels wide.</extracomment>
        <translation>Créé avec</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1     %2 free.</source>
        <extracomment>The card&apos;s status line: %1 is the songs&apos; count and size (&quot;3 Songs Total Size: 12 MB&quot;), %2 the card&apos;s free space (&quot;950 MB&quot;).</extracomment>
        <translation>%1     %2 libres.</translation>
    </message>
    <message>
        <location filename="../../app/MainFormCommands.cpp" line="+54"/>
        <location filename="../../app/MainFormLayout.cpp" line="+198"/>
        <location line="+3"/>
        <source>Copy to PC</source>
        <extracomment>The copy button&apos;s caption when it backs the selected card song up. Also named in the user guide.</extracomment>
        <translation>Copier vers le PC</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainFormLayout.cpp" line="-3"/>
        <source>Copy to BR</source>
        <extracomment>The copy button&apos;s caption when it restores the selected backup onto the card. Also named in the user guide.</extracomment>
        <translation>Copier vers le BR</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Unknown button state.</source>
        <translation>État du bouton inconnu.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The user guide was not found. It belongs at %1; installing Corvane again puts it there.</source>
        <extracomment>%1 is the path where the user guide file should be.</extracomment>
        <translation>Le guide de l&apos;utilisateur est introuvable. Il devrait se trouver ici&#xa0;: %1. Réinstaller Corvane l&apos;y remet.</translation>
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
        <translation>Choisir le lecteur BR&#xa0;:</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Copy Song</source>
        <translation>Copier le morceau</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="-117"/>
        <location line="+119"/>
        <source>Back up New Songs…</source>
        <translation>Sauvegarder les nouveaux morceaux…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore Songs…</source>
        <translation>Restaurer des morceaux…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify Library…</source>
        <translation>Vérifier la bibliothèque…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update Second Copy…</source>
        <translation>Mettre à jour la seconde copie…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane website</source>
        <translation>Site web de Corvane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open in Windows Explorer</source>
        <translation>Ouvrir dans l&apos;Explorateur Windows</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open in File Manager</source>
        <translation>Ouvrir dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <location filename="../../app/MainFormLibraryCheck.cpp" line="+49"/>
        <source>The library folder &quot;%1&quot; cannot be found, so no backup can be checked.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>Le dossier de la bibliothèque «&#xa0;%1&#xa0;» est introuvable&#xa0;: aucune sauvegarde ne peut être vérifiée.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The library could not be checked. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>La bibliothèque n&apos;a pas pu être vérifiée. %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The library holds no backups to check.</source>
        <translation>La bibliothèque ne contient aucune sauvegarde à vérifier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The check of the library has ended.</source>
        <extracomment>A desktop notice when Verify Library has ended while Corvane&apos;s window was not active.</extracomment>
        <translation>La vérification de la bibliothèque est terminée.</translation>
    </message>
    <message>
        <location filename="../../app/MainFormLibraryGrid.cpp" line="-3"/>
        <source>Song Folder Name</source>
        <extracomment>A column heading of the library grid.</extracomment>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <extracomment>A column heading of the library grid, 140 pixels wide.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../app/MainFormRestoreSongs.cpp" line="+66"/>
        <source>There is no BR card to restore songs onto.</source>
        <translation>Il n&apos;y a aucune carte BR sur laquelle restaurer des morceaux.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The library folder &quot;%1&quot; cannot be found, so no song can be restored.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>Le dossier de la bibliothèque «&#xa0;%1&#xa0;» est introuvable&#xa0;: aucun morceau ne peut être restauré.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The library&apos;s backups could not be read. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>Les sauvegardes de la bibliothèque n&apos;ont pas pu être lues. %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are no song backups in the library to restore.</source>
        <translation>La bibliothèque ne contient aucune sauvegarde de morceau à restaurer.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Restoring...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Restauration en cours...</translation>
    </message>
    <message>
        <location filename="../../app/MainFormScans.cpp" line="+61"/>
        <source>There is not enough memory to read it.</source>
        <translation>Mémoire insuffisante pour la lecture.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Reading card…</source>
        <extracomment>The card&apos;s status line while the card is read.</extracomment>
        <translation>Lecture de la carte…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The card could not be read. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>La carte n&apos;a pas pu être lue. %1</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Reading library…</source>
        <extracomment>The library&apos;s status line while the library is read.</extracomment>
        <translation>Lecture de la bibliothèque…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The library could not be read. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>La bibliothèque n&apos;a pas pu être lue. %1</translation>
    </message>
    <message>
        <location filename="../../app/MainFormTransfers.cpp" line="+35"/>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Restore it anyway? The card would get the song as the backup holds it now.</source>
        <extracomment>%1 tells how the backup is damaged (one or more sentences).</extracomment>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
La restaurer quand même&#xa0;? La carte recevrait le morceau tel que la sauvegarde le contient maintenant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Damaged Backup</source>
        <extracomment>The caption of the question whether to restore a damaged backup.</extracomment>
        <translation>Sauvegarde endommagée</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Restore it anyway? The card would get the song with silence where the failing card could not be read.</source>
        <extracomment>%1 says what the rescued backup lacks and where (several lines).</extracomment>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
La restaurer quand même ? La carte recevrait le morceau avec du silence là où la carte défaillante n’a pas pu être lue.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rescued Backup</source>
        <extracomment>The caption of the question whether to restore a backup rescued from a failing card.</extracomment>
        <translation>Sauvegarde de sauvetage</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Copying %1 files totalling %2 from folder %3.</source>
        <extracomment>%1 is the number of files, %2 their size (&quot;12 MB&quot;), %3 the card&apos;s song folder.</extracomment>
        <translation>Copie de %1 fichiers (%2 au total) depuis le dossier %3.</translation>
    </message>
    <message>
        <location filename="../../app/MainFormSecondCopy.cpp" line="+28"/>
        <source>No second place is set. Choose a folder on another disk in File &gt; Preferences (&quot;Keep a second copy of every backup in:&quot;).</source>
        <translation>Aucun second emplacement n&apos;est choisi. Choisissez un dossier sur un autre disque dans Fichier &gt; Préférences (« Garder une seconde copie de chaque sauvegarde dans : »).</translation>
    </message>
    <message>
        <location filename="../../app/MainFormSettings.cpp" line="+143"/>
        <location line="+6"/>
        <source>The second place was not changed. %1</source>
        <extracomment>%1 says why (a sentence or two).</extracomment>
        <translation>Le second emplacement n&apos;a pas été changé. %1</translation>
    </message>
    <message>
        <location filename="../../app/MainFormCardAttached.cpp" line="+63"/>
        <source>Corvane has finished</source>
        <extracomment>The title of a desktop notice that a backup, restore, check or copy has ended.</extracomment>
        <translation>Corvane a terminé</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <location filename="../../app/dialogs/AboutForm.cpp" line="+29"/>
        <source>Compiled %1</source>
        <extracomment>%1 is when the program was built (&quot;Oct 6 2011 at 9:49 PM&quot;).</extracomment>
        <translation>Compilé le %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About Corvane</source>
        <translation>À propos de Corvane</translation>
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
        <translation>par Pellwick</translation>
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
        <translation>Copyright © Pellwick. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>TFormBackupNewSongs</name>
    <message>
        <location filename="../../app/dialogs/BackupNewSongsForm.cpp" line="+25"/>
        <source>Changed since backup</source>
        <extracomment>A song&apos;s state in the State column.</extracomment>
        <translation>Modifié après sauvegarde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Maybe backed up (as &quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column. %1 is the backup&apos;s folder name.</extracomment>
        <translation>Peut-être sauvegardé (sous «&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup damaged (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column. %1 is the backup&apos;s folder name.</extracomment>
        <translation>Sauvegarde endommagée («&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backed up on the card only (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column: its only backup is in a library on the card. %1 is the backup&apos;s folder name.</extracomment>
        <translation>Sauvegardée sur la carte seulement (« %1 »)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Second copy pending (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column: backed up in the library, its second copy not made yet. %1 is the backup&apos;s folder name.</extracomment>
        <translation>Seconde copie en attente (« %1 »)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rescued, not complete (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column: its backup was rescued from a failing card and is not complete. %1 is the backup&apos;s folder name.</extracomment>
        <translation>Sauvé, incomplet (« %1 »)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not backed up</source>
        <extracomment>A song&apos;s state in the State column.</extracomment>
        <translation>Non sauvegardé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Back up New Songs</source>
        <translation>Sauvegarder les nouveaux morceaux</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Song Folder</source>
        <extracomment>Column headings of the list of songs to back up.</extracomment>
        <translation>Dossier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Title / Description</source>
        <translation>Titre / Description</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup Folder Name</source>
        <translation>Nom du dossier de sauvegarde</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Back Up</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Check the songs to back up into %1. Each backup goes into a folder of the name in the last column; double-click a name to change it.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>Cochez les morceaux à sauvegarder dans %1. Chaque sauvegarde va dans un dossier portant le nom indiqué dans la dernière colonne&#xa0;; double-cliquez sur un nom pour le modifier.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>That folder already exists.</source>
        <translation>Ce dossier existe déjà.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another checked song is to be backed up under that name.</source>
        <translation>Un autre morceau coché doit être sauvegardé sous ce nom.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: %2</source>
        <extracomment>%1 is a card song folder (&quot;SONG0003&quot;), %2 what is wrong with its backup&apos;s name.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No song is checked.</source>
        <translation>Aucun morceau n&apos;est coché.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 song to back up.</source>
        <extracomment>%1 is 1.</extracomment>
        <translation>%1 morceau à sauvegarder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 songs to back up.</source>
        <extracomment>%1 is the number of songs checked (2 or more).</extracomment>
        <translation>%1 morceaux à sauvegarder.</translation>
    </message>
</context>
<context>
    <name>TFormBackupSongFolderName</name>
    <message>
        <location filename="../../app/dialogs/FolderName.cpp" line="+10"/>
        <source>Copy to PC</source>
        <extracomment>The dialog&apos;s caption: the copy button&apos;s caption &quot;Copy to PC&quot;.</extracomment>
        <translation>Copier vers le PC</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Song Folder Name:</source>
        <translation>Nom du dossier&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter a unique descriptive name for the song folder.</source>
        <translation>Donnez au dossier du morceau un nom unique et parlant.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
%1 par seconde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verifying %1

File %2 of %3, %4 of %5%6</source>
        <extracomment>%1 is the file being checked; %2 and %3: the file&apos;s number and the files&apos; count; %4 and %5: the bytes done and in all (&quot;12 MB&quot;); %6 a line &quot;5 MB per second&quot; or nothing.</extracomment>
        <translation>Vérification de %1

Fichier %2 sur %3, %4 sur %5%6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copying %1

File %2 of %3, %4 of %5%6</source>
        <extracomment>The same while the file is copied (see the text with &quot;Verifying&quot;).</extracomment>
        <translation>Copie de %1

Fichier %2 sur %3, %4 sur %5%6</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
Rescued %1, could not be read %2</source>
        <extracomment>A line of its own under the progress of a rescue. %1 and %2 are sizes (&quot;5 MB&quot;).</extracomment>
        <translation>
Sauvé %1, illisible %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+69"/>
        <source>Copying...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Copie en cours...</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Preparing to copy...</source>
        <translation>Préparation de la copie...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Card Read Error</source>
        <extracomment>The caption of the question whether to rescue what a failing card still gives.</extracomment>
        <translation>Erreur de lecture de la carte</translation>
    </message>
</context>
<context>
    <name>TFormPreferences</name>
    <message>
        <location filename="../../app/dialogs/Preferences.cpp" line="+14"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Song Library Folder:</source>
        <translation>Dossier de la bibliothèque de morceaux&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>System language</source>
        <extracomment>The first choice of the language list: the language the system is set to.</extracomment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A new language takes effect the next time Corvane starts.</source>
        <translation>Une nouvelle langue prend effet au prochain démarrage de Corvane.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep a second copy of every backup in:</source>
        <translation>Garder une seconde copie de chaque sauvegarde dans :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No second copy</source>
        <extracomment>Shown in the empty second-copy folder box.</extracomment>
        <translation>Pas de seconde copie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep a second copy of every backup in</source>
        <translation>Garder une seconde copie de chaque sauvegarde dans</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A folder on another disk or on a network drive. Corvane marks it as its second place and never deletes anything there. Leave it empty for no second copy.</source>
        <translation>Un dossier sur un autre disque ou sur un lecteur réseau. Corvane le marque comme son second emplacement et n&apos;y efface jamais rien. Laissez vide pour ne pas faire de seconde copie.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>When a BR card is attached:</source>
        <translation>Quand une carte BR est branchée&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only list its songs</source>
        <extracomment>A choice for when a BR card is attached: its songs are listed, nothing more (the default).</extracomment>
        <translation>Lister seulement ses morceaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Say whether its songs are backed up</source>
        <extracomment>A choice for when a BR card is attached: a box says whether all its songs are backed up.</extracomment>
        <translation>Dire si ses morceaux sont sauvegardés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back up its new songs at once</source>
        <extracomment>A choice for when a BR card is attached: every song not safely backed up is backed up, with progress.</extracomment>
        <translation>Sauvegarder aussitôt ses nouveaux morceaux</translation>
    </message>
</context>
<context>
    <name>TFormRestoreSongName</name>
    <message>
        <location filename="../../app/dialogs/RestoreSongName.cpp" line="+13"/>
        <source>Copy to BR</source>
        <extracomment>The dialog&apos;s caption: the copy button&apos;s caption &quot;Copy to BR&quot;.</extracomment>
        <translation>Copier vers le BR</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copying Song Folder:</source>
        <translation>Dossier copié&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Song Name:</source>
        <extracomment>The song&apos;s name on the recorder: at most 8 characters.</extracomment>
        <translation>Nom du morceau&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Be sure to give your song a descriptive 8-character name so that you can easily identify it on the BR. It&apos;s much easier to enter the name now with your computer keyboard than it will be later through the BR&apos;s Utility menu.</source>
        <extracomment>&quot;Utility&quot; is the name of the recorder&apos;s own menu, as its display shows it.</extracomment>
        <translation>Donnez à votre morceau un nom parlant de 8 caractères pour le reconnaître facilement sur le BR. Il est bien plus simple de saisir ce nom maintenant avec le clavier de l&apos;ordinateur que plus tard avec le menu Utility du BR.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Title / Description:</source>
        <translation>Titre / Description&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This title will not be viewable in the BR but it will be viewable in Corvane and in Dravelle.</source>
        <extracomment>Dravelle is the name of another program.</extracomment>
        <translation>Ce titre ne sera pas visible sur le BR, mais il le sera dans Corvane et dans Dravelle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TFormRestoreSongs</name>
    <message>
        <location filename="../../app/dialogs/RestoreSongsForm.cpp" line="+50"/>
        <source>Complete</source>
        <extracomment>The state of a backup whose files are all there with their recorded sizes (its bytes are compared when it is restored).</extracomment>
        <translation>Complète</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Every file its manifest records is there with its recorded size. Its bytes are compared with the manifest while it is restored.</source>
        <translation>Chaque fichier que son manifeste enregistre est présent avec la taille enregistrée. Ses octets sont comparés au manifeste pendant la restauration.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rescued from a failing card: %1 could not be read and would be restored as silence (zeros).</source>
        <extracomment>%1 is a size (&quot;12 KB&quot;).</extracomment>
        <translation>Sauvée d’une carte défaillante : %1 n’ont pas pu être lus et seraient restaurés en silence (zéros).</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Restore Songs</source>
        <translation>Restaurer des morceaux</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backups of the card:</source>
        <translation>Sauvegardes de la carte&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Backup Folder Name</source>
        <extracomment>Column headings of the list of backups to restore. &quot;Slot&quot; is the card song folder a backup goes into (SONG0004).</extracomment>
        <translation>Nom du dossier de sauvegarde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Song Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Song Name</source>
        <translation>Nom du morceau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name on Card</source>
        <translation>Nom sur la carte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slot</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>All backups</source>
        <extracomment>The last choice of the card list: the backups of every card.</extracomment>
        <translation>Toutes les sauvegardes</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Check the backups to restore onto the card %1. They are restored in this order, the order of the song folders they were made of, each into the next free slot. Double-click a name or title to change it.</source>
        <extracomment>%1 is the card&apos;s label in quotes (&quot;BOSS_BR-800&quot;) or, without a label, its songs folder.</extracomment>
        <translation>Cochez les sauvegardes à restaurer sur la carte %1. Elles sont restaurées dans cet ordre, celui des dossiers de morceaux dont elles proviennent, chacune dans le prochain emplacement libre. Double-cliquez sur un nom ou un titre pour le modifier.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Already on the card as %1</source>
        <extracomment>The state of a backup that an earlier restore put on this card. %1 is the card&apos;s song folder (&quot;SONG0001.BR0&quot;).</extracomment>
        <translation>Déjà sur la carte sous %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A restore by Corvane put this backup on this card as %1, and that song has not changed since, so it is not restored again. To put a second copy on the card, use Copy to BR.</source>
        <extracomment>%1 is the card&apos;s song folder (&quot;SONG0001.BR0&quot;).</extracomment>
        <translation>Une restauration par Corvane a mis cette sauvegarde sur cette carte sous %1, et cette chanson n&apos;a pas changé depuis : elle n&apos;est donc pas restaurée à nouveau. Pour en mettre une seconde copie sur la carte, utilisez Copier vers le BR.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>(none free)</source>
        <extracomment>In the Slot column: the card has no free song slot left.</extracomment>
        <translation>(aucun libre)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1: %2</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 what is wrong with it.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No backup is checked.</source>
        <translation>Aucune sauvegarde n&apos;est cochée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown</source>
        <extracomment>The card&apos;s free space when it cannot be told; fills %3 of &quot;%1 songs to restore, %2 needed, %3 free on the card.&quot;</extracomment>
        <translation>inconnu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 song to restore, %2 needed, %3 free on the card.</source>
        <extracomment>%1 is 1, %2 the size needed (&quot;12 MB&quot;), %3 the card&apos;s free space (&quot;950 MB&quot; or &quot;unknown&quot;).</extracomment>
        <translation>%1 morceau à restaurer&#xa0;; espace nécessaire&#xa0;: %2, libre sur la carte&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 songs to restore, %2 needed, %3 free on the card.</source>
        <extracomment>%1 is the number of backups checked (2 or more), %2 the size needed (&quot;12 MB&quot;), %3 the card&apos;s free space (&quot;950 MB&quot; or &quot;unknown&quot;).</extracomment>
        <translation>%1 morceaux à restaurer&#xa0;; espace nécessaire&#xa0;: %2, libre sur la carte&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> %1 damaged: restored as it holds it now.</source>
        <extracomment>Added after the count of songs to restore. %1 is 1.</extracomment>
        <translation> %1 endommagée&#xa0;: restaurée telle qu&apos;elle est maintenant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> %1 damaged: restored as they hold them now.</source>
        <extracomment>Added after the count of songs to restore. %1 is the number of damaged backups checked (2 or more).</extracomment>
        <translation> %1 endommagées&#xa0;: restaurées telles qu&apos;elles sont maintenant.</translation>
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
        <translation>Vérification de «&#xa0;%1&#xa0;»
%2

Sauvegarde %3 sur %4, %5 sur %6</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Checking &quot;%1&quot; in the second place
%2

Backup %3 of %4, %5 of %6</source>
        <extracomment>The same while the backup&apos;s copy in the second place is read.</extracomment>
        <translation>Vérification de «&#xa0;%1&#xa0;» dans le second emplacement
%2

Sauvegarde %3 sur %4, %5 sur %6</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>
The check was cancelled before every backup was checked.</source>
        <translation>
La vérification a été annulée avant que toutes les sauvegardes soient vérifiées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Repair replaces each damaged or missing copy with a copy of the intact one in the other place; a damaged copy is set aside, never deleted.</source>
        <translation>
Réparer remplace chaque copie endommagée ou manquante par une copie de la copie intacte de l’autre emplacement&#xa0;; une copie endommagée est mise de côté, jamais supprimée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
A damaged backup no longer holds the bytes it was made from; back the song up again if it is still on the card. Nothing was changed.</source>
        <translation>
Une sauvegarde endommagée ne contient plus les octets à partir desquels elle a été faite&#xa0;; sauvegardez à nouveau le morceau s&apos;il est encore sur la carte. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copying &quot;%1&quot; back into the library (%2 of %3)
%4</source>
        <extracomment>%1 is the backup&apos;s folder name; %2 and %3: its number and the backups&apos; count; %4 the file being copied.</extracomment>
        <translation>Recopie de «&#xa0;%1&#xa0;» dans la bibliothèque (%2 sur %3)
%4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copying &quot;%1&quot; into the second place (%2 of %3)
%4</source>
        <extracomment>%1 is the backup&apos;s folder name; %2 and %3: its number and the backups&apos; count; %4 the file being copied.</extracomment>
        <translation>Copie de «&#xa0;%1&#xa0;» dans le second emplacement (%2 sur %3)
%4</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Not in the library</source>
        <translation>Absente de la bibliothèque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not there (second copy pending)</source>
        <translation>Absente (seconde copie en attente)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Intact</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>Intacte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Damaged</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>Endommagée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without manifest (cannot be checked)</source>
        <extracomment>A backup&apos;s result in the Result column: the backup has no list of its files and checksums.</extracomment>
        <translation>Sans manifeste (non vérifiable)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not found</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>Introuvable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty (holds no song)</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>Vide (aucun morceau)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not be checked</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>Non vérifiable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rescued (not complete)</source>
        <extracomment>A backup&apos;s result in the Result column: rescued from a failing card, not complete; what it holds reads as saved.</extracomment>
        <translation>Sauvetage (incomplet)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Verifying...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Vérification en cours...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the backups&apos; manifests...</source>
        <translation>Lecture des manifestes des sauvegardes...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>There is not enough memory to check it.</source>
        <translation>Mémoire insuffisante pour la vérification.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Repairing...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Réparation...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Verify Library</source>
        <translation>Vérifier la bibliothèque</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+51"/>
        <location line="+3"/>
        <source>Backup / File</source>
        <extracomment>Column headings of the library check&apos;s results.
----------
Column headings of the library check&apos;s results with a second place: each backup&apos;s result in each place.</extracomment>
        <translation>Sauvegarde / Fichier</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+54"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Second Place</source>
        <translation>Second emplacement</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>and %1 more damaged files</source>
        <extracomment>The last line of a backup&apos;s damaged files when not all are listed. %1 is a number.</extracomment>
        <translation>et %1 autres fichiers endommagés</translation>
    </message>
</context>
<context>
    <name>TextHelpers</name>
    <message>
        <location filename="../../common/TextHelpers.cpp" line="+136"/>
        <source> %1 Song     Total Size: %2</source>
        <extracomment>The status line under a list of songs; %1 is 1, %2 a size with its unit (&quot;12 MB&quot;). Keep the blanks.</extracomment>
        <translation> %1 morceau     Taille totale&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> %1 Songs     Total Size: %2</source>
        <extracomment>The status line under a list of songs; %1 is a number of songs other than 1, %2 a size with its unit (&quot;12 MB&quot;). Keep the blanks.</extracomment>
        <translation> %1 morceaux     Taille totale&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 at %2</source>
        <extracomment>When the program was built: %1 is the date (&quot;Oct 6 2011&quot;), %2 the time (&quot;9:49 PM&quot;).</extracomment>
        <translation>%1 à %2</translation>
    </message>
</context>
</TS>
