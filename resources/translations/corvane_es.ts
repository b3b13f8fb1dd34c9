<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BackupManifest</name>
    <message>
        <location filename="../../library/BackupManifest.cpp" line="+190"/>
        <source>It lists unreadable bytes of the file &quot;%1&quot; that the file does not have</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>Indica bytes ilegibles del archivo «%1» que el archivo no tiene</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>It is not valid JSON (%1)</source>
        <extracomment>%1 is the JSON parser&apos;s own description of the fault.</extracomment>
        <translation>No es JSON válido (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>It is not a backup manifest</source>
        <translation>No es un manifiesto de respaldo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its format %1 is not one this version of Corvane reads</source>
        <extracomment>%1 is the manifest&apos;s format number.</extracomment>
        <translation>Esta versión de Corvane no lee su formato %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It lists no files</source>
        <translation>No enumera ningún archivo</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>It lists a file it does not describe properly</source>
        <translation>Enumera un archivo sin describirlo correctamente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>It lists the file &quot;%1&quot; with the size %2, which is not a whole number of bytes that a file can have</source>
        <extracomment>%1 is a file&apos;s path inside the backup, %2 the size (a number) the manifest gives it.</extracomment>
        <translation>Enumera el archivo &quot;%1&quot; con el tamaño %2, que no es un número entero de bytes que pueda tener un archivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>It lists a file without a checksum</source>
        <translation>Enumera un archivo sin suma de verificación</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>It is not a regular file that can be read</source>
        <translation>No es un archivo normal que se pueda leer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>It is far too large to be a backup manifest</source>
        <translation>Es demasiado grande para ser un manifiesto de respaldo</translation>
    </message>
    <message>
        <location line="+67"/>
        <location filename="../../library/SongSample.cpp" line="+29"/>
        <source>Is a symbolic link</source>
        <translation>Es un enlace simbólico</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../library/RestoreRecords.cpp" line="+140"/>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../library/SongSample.cpp" line="+16"/>
        <source>There is not enough memory</source>
        <translation>No hay memoria suficiente</translation>
    </message>
</context>
<context>
    <name>BackupRepair</name>
    <message>
        <location filename="../../transfer/BackupRepair.cpp" line="+29"/>
        <source>the library</source>
        <translation>la biblioteca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the second place</source>
        <translation>la segunda ubicación</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>.%1 (damaged %2)</source>
        <extracomment>The hidden name a damaged backup folder is given when it is set aside: %1 is its name, %2 a date and time. Keep the leading dot, which hides it.</extracomment>
        <translation>.%1 (dañado %2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>There is no backup &quot;%1&quot; in %2 to repair it from.</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 &quot;the library&quot; or &quot;the second place&quot;.</extracomment>
        <translation>No hay ningún respaldo «%1» en %2 con el que repararlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup %1 has no manifest that can be read, so nothing tells whether it is intact; it is not used to repair another copy.</source>
        <extracomment>%1 is a backup folder&apos;s path.</extracomment>
        <translation>El respaldo %1 no tiene un manifiesto legible, así que nada indica si está intacto; no se usa para reparar otra copia.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; was repaired in %2: %3 is a copy of %4.</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 &quot;the library&quot; or &quot;the second place&quot;, %3 the folder it is in now, %4 the folder it was copied from.</extracomment>
        <translation>«%1» se reparó en %2: %3 es una copia de %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> The damaged copy was not deleted: it was set aside as the hidden folder %1.</source>
        <extracomment>%1 is a hidden folder&apos;s path.</extracomment>
        <translation> La copia dañada no se borró: se apartó como la carpeta oculta %1.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 is not a backup folder; Corvane leaves it as it is and repairs nothing there.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>%1 no es una carpeta de respaldo; Corvane la deja como está y no repara nada allí.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The damaged folder %1 could not be set aside as %2.</source>
        <extracomment>%1 is the damaged backup folder&apos;s path, %2 the hidden name it was to get.</extracomment>
        <translation>No se pudo apartar la carpeta dañada %1 como %2.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The damaged copy is in the hidden folder %1; rename it back to %2 if you need it there.</source>
        <extracomment>%1 is the hidden folder&apos;s path, %2 the backup&apos;s folder.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
La copia dañada está en la carpeta oculta %1; vuelva a llamarla %2 si la necesita allí.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+17"/>
        <source>No second place is set.</source>
        <translation>No hay ninguna segunda ubicación elegida.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Every backup is intact in both places; nothing to repair.</source>
        <translation>Todos los respaldos están intactos en ambas ubicaciones; nada que reparar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backups repaired: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of backups.</extracomment>
        <translation>Respaldos reparados: %1 de %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Not repaired: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> No reparados: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Cancelled; %1 not repaired.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> Cancelado; %1 sin reparar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Backups that cannot be repaired, with no intact copy in either place: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> Respaldos que no se pueden reparar, sin copia intacta en ninguna ubicación: %1.</translation>
    </message>
</context>
<context>
    <name>BackupVerification</name>
    <message>
        <location filename="../../library/BackupListingCheck.cpp" line="+97"/>
        <location filename="../../library/BackupVerification.cpp" line="+82"/>
        <source>It holds %1 bytes; the backup was made with %2.</source>
        <extracomment>%1 and %2 are numbers of bytes.</extracomment>
        <translation>Contiene %1 bytes; el respaldo se hizo con %2.</translation>
    </message>
    <message>
        <location filename="../../library/BackupVerification.cpp" line="+12"/>
        <source>intact</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>intacto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>dañado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>without manifest</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>sin manifiesto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not be checked</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>no se pudo comprobar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rescued</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column: made of a failing card, it lacks what could not be read, and holds the rest as it was saved.</extracomment>
        <translation>rescatada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not found</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>no encontrado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>missing</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>ausente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>size</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>tamaño</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>content</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>contenido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unreadable</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>ilegible</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unexpected</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>sobrante</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>manifest</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path: its manifest cannot be read.</extracomment>
        <translation>manifiesto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 backup checked: %2 intact, %3 damaged</source>
        <extracomment>%1 is 1; %2 and %3 are numbers of backups. The sentence goes on with the counts that follow.</extracomment>
        <translation>%1 respaldo comprobado; intactos: %2, dañados: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 backups checked: %2 intact, %3 damaged</source>
        <extracomment>%1 is a number of backups other than 1; %2 and %3 are numbers of backups. The sentence goes on with the counts that follow.</extracomment>
        <translation>%1 respaldos comprobados; intactos: %2, dañados: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 rescued</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups rescued from a failing card.</extracomment>
        <translation>, %1 rescatadas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 empty</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups.</extracomment>
        <translation>, vacíos: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 without manifest</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups.</extracomment>
        <translation>, sin manifiesto: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 could not be checked</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups.</extracomment>
        <translation>, no se pudieron comprobar: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>
There is no backup &quot;%1&quot;.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>
No existe el respaldo &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
%1: It holds no song: its manifest records no file.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>
%1: No contiene ninguna canción: su manifiesto no registra ningún archivo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
%1: Rescued from a failing card: %2 could not be read and are zeros in it; every other byte is as it was saved.</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 a size (&quot;12 KB&quot;).</extracomment>
        <translation>
%1: Rescatada de una tarjeta que falla: %2 no se pudieron leer y son ceros en ella; todos los demás bytes están como se guardaron.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>
%1: It could not be checked: %2</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 the reason (one sentence).</extracomment>
        <translation>
%1: No se pudo comprobar: %2</translation>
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
La comprobación se canceló antes de comprobar todos los respaldos.</translation>
    </message>
    <message>
        <location filename="../../library/BackupListingCheck.cpp" line="-50"/>
        <location filename="../../library/BackupVerification.cpp" line="+166"/>
        <source>Its folder cannot be read.</source>
        <translation>No se puede leer su carpeta.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../library/BackupVerification.cpp" line="+18"/>
        <source>The manifest cannot be read: %1.</source>
        <extracomment>%1 is the reason, a sentence that starts in lower case.</extracomment>
        <translation>No se puede leer el manifiesto: %1.</translation>
    </message>
    <message>
        <location filename="../../library/BackupVerification.cpp" line="+14"/>
        <source>It is in the backup but not in its manifest.</source>
        <translation>Está en el respaldo pero no en su manifiesto.</translation>
    </message>
    <message>
        <location filename="../../library/BackupListingCheck.cpp" line="+26"/>
        <location filename="../../library/BackupVerification.cpp" line="+26"/>
        <source>It is not in the backup.</source>
        <translation>No está en el respaldo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../library/BackupVerification.cpp" line="+4"/>
        <source>It was a link and is not one now.</source>
        <translation>Era un enlace y ya no lo es.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../library/BackupVerification.cpp" line="+1"/>
        <source>It is a link now.</source>
        <translation>Ahora es un enlace.</translation>
    </message>
    <message>
        <location filename="../../library/BackupVerification.cpp" line="+26"/>
        <source>Its bytes differ from those backed up.</source>
        <translation>Sus bytes difieren de los respaldados.</translation>
    </message>
</context>
<context>
    <name>BatchBackup</name>
    <message>
        <location filename="../../transfer/BatchBackup.cpp" line="+39"/>
        <source>%1 song</source>
        <extracomment>%1 is 1.</extracomment>
        <translation>%1 canción</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 songs</source>
        <extracomment>%1 is a number of songs other than 1.</extracomment>
        <translation>%1 canciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No backup was chosen; nothing to do.</source>
        <translation>No se eligió ningún respaldo; no hay nada que hacer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every song on the card is backed up; nothing to do.</source>
        <translation>Todas las canciones de la tarjeta están respaldadas; no hay nada que hacer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 restored</source>
        <extracomment>%1 is a number, %2 &quot;%1 song&quot; or &quot;%1 songs&quot; (how many were to be restored).</extracomment>
        <translation>Restauradas: %1 de %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2 backed up</source>
        <extracomment>%1 is a number, %2 &quot;%1 song&quot; or &quot;%1 songs&quot; (how many were to be backed up).</extracomment>
        <translation>Respaldadas: %1 de %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 failed</source>
        <extracomment>Goes on &quot;%1 of %2 backed up&quot; or &quot;... restored&quot;; %1 is a number of songs.</extracomment>
        <translation>, fallos: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 rescued in part</source>
        <extracomment>Goes on &quot;%1 of %2 backed up&quot;; %1 is a number of songs the card could not give in full.</extracomment>
        <translation>, %1 rescatadas en parte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 already on the card</source>
        <extracomment>Goes on &quot;%1 of %2 restored&quot;; %1 is a number of songs that an earlier restore put on the card.</extracomment>
        <translation>, %1 ya en la tarjeta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Cancelled</source>
        <extracomment>Follows the summary&apos;s first sentence; one of the two texts below may follow it before the full stop.</extracomment>
        <translation> Cancelado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: the song being copied was not kept</source>
        <extracomment>Follows &quot; Cancelled&quot;.</extracomment>
        <translation>: no se conservó la canción que se estaba copiando</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 not started</source>
        <extracomment>Follows &quot; Cancelled&quot; or &quot; Cancelled: the song being copied was not kept&quot;. %1 is &quot;:&quot; after the first and &quot;,&quot; after the second; %2 is &quot;%1 song&quot; or &quot;%1 songs&quot;.</extracomment>
        <translation>%1 %2 sin empezar</translation>
    </message>
</context>
<context>
    <name>BatchRestore</name>
    <message>
        <location filename="../../transfer/BatchRestore.cpp" line="+100"/>
        <source>The song backup &quot;%1&quot; holds no BR folder.</source>
        <extracomment>%1 is the backup&apos;s folder name.</extracomment>
        <translation>El respaldo &quot;%1&quot; no contiene ninguna carpeta BR.</translation>
    </message>
</context>
<context>
    <name>BatchRunProgress</name>
    <message>
        <location filename="../../app/dialogs/BatchRunProgress.cpp" line="+34"/>
        <source>, %1 per second</source>
        <extracomment>Added after the bytes done. %1 is a size (&quot;5 MB&quot;).</extracomment>
        <translation>, %1 por segundo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
About %1 left</source>
        <extracomment>A line of its own. %1 is a time in minutes and seconds (&quot;1:15&quot;).</extracomment>
        <translation>
Quedan aprox. %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; onto the card</source>
        <extracomment>The song being restored: %1 is its backup&apos;s folder name.</extracomment>
        <translation>&quot;%1&quot; a la tarjeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 into &quot;%2&quot;</source>
        <extracomment>The song being backed up: %1 is its card folder (&quot;SONG0003&quot;), %2 its backup&apos;s folder name.</extracomment>
        <translation>%1 en &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Song %1 of %2: %3
Verifying %4 (file %5 of %6)

%7 of %8%9%10</source>
        <extracomment>%1 and %2: the song&apos;s number and the songs&apos; count; %3 which song and where to (&quot;SONG0003 into &quot;Demo&quot;&quot;); %4 the file being copied; %5 and %6: the file&apos;s number and the files&apos; count; %7 and %8: the bytes done and in all (&quot;12 MB&quot;); %9 &quot;, 5 MB per second&quot; or nothing; %10 a line &quot;About 1:15 left&quot; or nothing.</extracomment>
        <translation>Canción %1 de %2: %3
Verificando %4 (archivo %5 de %6)

%7 de %8%9%10</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Song %1 of %2: %3
Copying %4 (file %5 of %6)

%7 of %8%9%10</source>
        <extracomment>The same while the file is copied (see the text with &quot;Verifying&quot;).</extracomment>
        <translation>Canción %1 de %2: %3
Copiando %4 (archivo %5 de %6)

%7 de %8%9%10</translation>
    </message>
</context>
<context>
    <name>BatchTransfer</name>
    <message>
        <location filename="../../transfer/BatchTransfer.cpp" line="+100"/>
        <source>The card can no longer be read: its folder %1 is gone or cannot be read. Was the card removed? Attach it again, then restore the songs that were not restored.</source>
        <extracomment>%1 is the card&apos;s songs folder (.../ROLAND/BR0).</extracomment>
        <translation>La tarjeta ya no se puede leer: su carpeta %1 ha desaparecido o no se puede leer. ¿Se retiró la tarjeta? Vuelva a conectarla y restaure las canciones que no se restauraron.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The card can no longer be read: its folder %1 is gone or cannot be read. Was the card removed? Attach it again, then back up the songs that were not backed up.</source>
        <extracomment>%1 is the card&apos;s songs folder (.../ROLAND/BR0).</extracomment>
        <translation>La tarjeta ya no se puede leer: su carpeta %1 ha desaparecido o no se puede leer. ¿Se retiró la tarjeta? Vuelva a conectarla y respalde las canciones que no se respaldaron.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 into &quot;%2&quot;: %3</source>
        <extracomment>A song that failed to be backed up: %1 is the card&apos;s song folder, %2 the backup&apos;s name, %3 what went wrong.</extracomment>
        <translation>%1 en &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The second copy of %1 is pending. %2<byte value="xd"/>
<byte value="xd"/>
Corvane makes it when the second place is ready again (corvane-cli second-copy).</source>
        <extracomment>%1 lists backup names, %2 says why (a sentence or two).</extracomment>
        <translation>La segunda copia de %1 está pendiente. %2<byte value="xd"/>
<byte value="xd"/>
Corvane la hará cuando la segunda ubicación vuelva a estar lista (corvane-cli second-copy).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A second copy of each backup is in %1.</source>
        <extracomment>%1 is the second place&apos;s folder.</extracomment>
        <translation>Hay una segunda copia de cada respaldo en %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot;: Its copy in the library is damaged; the song was restored from its second copy in %2.</source>
        <extracomment>%1 is a backup&apos;s name, %2 the folder of its second copy.</extracomment>
        <translation>&quot;%1&quot;: su copia en la biblioteca está dañada; la canción se restauró desde su segunda copia en %2.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Already on the card as %1; not copied again.</source>
        <extracomment>%1 is the card&apos;s song folder (&quot;SONG0001.BR0&quot;) that an earlier restore of the backup made.</extracomment>
        <translation>Ya está en la tarjeta como %1; no se copia de nuevo.</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>%1 rescued into &quot;%2&quot;: %3</source>
        <extracomment>A song the card could not give in full: %1 is the card&apos;s song folder, %2 the backup&apos;s name, %3 what could not be read.</extracomment>
        <translation>%1 rescatada en «%2»: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../cli/CommandLine.cpp" line="+205"/>
        <source>No command given; see corvane-cli --help.</source>
        <translation>No se indicó ningún comando; consulte corvane-cli --help.</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>%1 takes no operand: &quot;%2&quot;.</source>
        <extracomment>%1 is a command as given (&quot;songs&quot;, &quot;backup --new&quot;), %2 the operand given.</extracomment>
        <translation>%1 no admite operandos: &quot;%2&quot;.</translation>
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
        <translation>Muestra las canciones de una tarjeta BOSS de la serie BR y los respaldos de la biblioteca, y copia canciones en ambos sentidos.

Comandos:
  cards                       las tarjetas BR montadas
  songs [--checksum]          las canciones de la tarjeta y si cada una está respaldada
  status [--checksum]         si cada canción de la tarjeta está respaldada con seguridad
                              (estado de salida 0 solo entonces)
  backups                     los respaldos de la biblioteca
  backup SONG0003 [--as NAME] respaldar una canción de la tarjeta en la biblioteca
  backup --new [--checksum]   respaldar todas las canciones sin un respaldo seguro
  verify [NAME...] [--second-copy PATH]
                              releer respaldos en la biblioteca y la segunda ubicación
                              y compararlos con sus manifiestos
  repair [NAME...] [--second-copy PATH]
                              sustituir cada respaldo dañado o ausente en una ubicación
                              por una copia del intacto de la otra
  restore NAME [--name SONGNAME] [--title TEXT] [--even-if-damaged]
                              restaurar un respaldo en la siguiente posición libre de la tarjeta
  restore NAME NAME... [--in-song-order] | --card-of LABEL [--even-if-damaged]
                              restaurar varios respaldos, cada uno en la siguiente posición libre
  second-copy [--second-copy PATH]
                              copiar cada respaldo que falta en la segunda ubicación
  second-copy --set PATH      elegir la segunda ubicación, que recibe una copia de cada respaldo

Estado de salida: 0 todo fue bien, 1 algo falló, 2 uso incorrecto o datos no válidos.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cards, songs, status, backups, backup, restore, verify, repair or second-copy.</source>
        <extracomment>The command names stay as they are.</extracomment>
        <translation>cards, songs, status, backups, backup, restore, verify, repair o second-copy.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>--%1 does not go with %2.</source>
        <extracomment>%1 is an option&apos;s name (&quot;--%1&quot; shows as &quot;--title&quot;), %2 a command as given (&quot;songs&quot;, &quot;songs --names&quot;, &quot;backup --new&quot;, &quot;backup SONG0003&quot;).</extracomment>
        <translation>--%1 no se usa con %2.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Unknown command &quot;%1&quot;; see corvane-cli --help.</source>
        <extracomment>%1 is the command as typed.</extracomment>
        <translation>Comando desconocido &quot;%1&quot;; consulte corvane-cli --help.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The song library folder %1 does not exist.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>La carpeta de la biblioteca de canciones %1 no existe.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>%1 BR cards have the label &quot;%2&quot;: %3. Name the one you mean with --card PATH.</source>
        <extracomment>%1 is a number (2 or more), %2 the volume label, %3 the cards&apos; folders. Keep &quot;--card PATH&quot;.</extracomment>
        <translation>%1 tarjetas BR tienen la etiqueta &quot;%2&quot;: %3. Indique la que quiere con --card PATH.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 BR cards are attached: %2. Name the one you mean with --card PATH or --card LABEL.</source>
        <extracomment>%1 is a number (2 or more), %2 the cards, each its folder and its volume label in brackets. Keep &quot;--card PATH&quot;, &quot;--card LABEL&quot;.</extracomment>
        <translation>Hay %1 tarjetas BR conectadas: %2. Indique la que quiere con --card PATH o --card LABEL.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No BR card was found: attach the recorder&apos;s card, or name its folder with --card.</source>
        <translation>No se encontró ninguna tarjeta BR: conecte la tarjeta de la grabadora o indique su carpeta con --card.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 is not a BR card: it holds no ROLAND/BR0 folder.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>%1 no es una tarjeta BR: no contiene ninguna carpeta ROLAND/BR0.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No BR card has the label or folder &quot;%1&quot;.</source>
        <extracomment>%1 is what was given with --card: a volume label or a folder.</extracomment>
        <translation>Ninguna tarjeta BR tiene la etiqueta o carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../cli/ListCommands.cpp" line="+163"/>
        <source>unknown</source>
        <extracomment>The free space of a card that cannot be told, in the narrow Free column.
----------
A song&apos;s state when the song library folder does not exist.</extracomment>
        <translation>desconocido</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The output could not be written: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir la salida: %1.</translation>
    </message>
    <message>
        <location filename="../../cli/CommandLineInternal.h" line="+153"/>
        <source>Print machine-readable JSON on stdout.</source>
        <translation>Escribe JSON legible por máquina en stdout.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The song library folder (default: the window&apos;s setting).</source>
        <translation>La carpeta de la biblioteca de canciones (por defecto: la configurada en la ventana).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The BR card: its folder or its volume label (default: the card found).</source>
        <translation>La tarjeta BR: su carpeta o su etiqueta de volumen (por defecto: la tarjeta encontrada).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>backup: the backup&apos;s folder name.</source>
        <translation>backup: el nombre de la carpeta del respaldo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore: the song name to write (8 characters; kept when not given).</source>
        <extracomment>8 is the most characters a song name holds on the recorder.</extracomment>
        <translation>restore: el nombre de la canción que se escribe (8 caracteres; se conserva si no se indica).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>restore: the song&apos;s title.</source>
        <translation>restore: el título de la canción.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup: every song that is not safely backed up (any state but &quot;backed up&quot;).</source>
        <extracomment>&quot;backed up&quot; is a song&apos;s state as the songs command shows it.</extracomment>
        <translation>backup: todas las canciones sin un respaldo seguro (cualquier estado salvo &quot;respaldada&quot;).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>songs, backup --new: compare the songs&apos; checksums with the backups&apos; instead of names, sizes and times (reads every card song).</source>
        <translation>songs, backup --new: compara las sumas de verificación de las canciones con las de los respaldos en lugar de nombres, tamaños y fechas (lee todas las canciones de la tarjeta).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore: restore a backup that no longer holds what its manifest records, as it is now.</source>
        <translation>restore: restaura, tal como está ahora, un respaldo que ya no contiene lo que registra su manifiesto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup: when the card cannot be read in places, save what can be read as a rescued backup that lists what was lost, instead of failing. restore: restore a rescued backup as it is, with silence in its gaps.</source>
        <translation>backup: cuando la tarjeta no se puede leer en algunos puntos, guardar lo que se pueda leer como copia rescatada que indica lo perdido, en lugar de fallar. restore: restaurar una copia rescatada tal como está, con silencio en sus huecos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>restore: every backup made of the card of that volume label, in song order.</source>
        <translation>restore: todos los respaldos hechos de la tarjeta con esa etiqueta de volumen, en orden de canciones.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>restore: the backups in the order of the song folders they were made of, then by date, instead of the order given.</source>
        <translation>restore: los respaldos en el orden de las carpetas de canción de las que se hicieron y luego por fecha, en lugar del orden indicado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cards, songs, backups: only the labels, song folders or backup names, each ended by a NUL byte; changes nothing (for shell completion).</source>
        <extracomment>NUL is the zero byte that ends each name, as shell completion reads them.</extracomment>
        <translation>cards, songs, backups: solo las etiquetas, las carpetas de canciones o los nombres de los respaldos, cada uno terminado en un byte NUL; no cambia nada (para el autocompletado del shell).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>second-copy: choose this existing folder as the second place (it is marked and stored as the window&apos;s setting).</source>
        <translation>second-copy: elegir esta carpeta existente como segunda ubicación (se marca y se guarda como ajuste de la ventana).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>backup, restore, songs, verify, repair, second-copy: the second place (default: the window&apos;s setting); it must have been chosen with second-copy --set.</source>
        <translation>backup, restore, songs, verify, repair, second-copy: la segunda ubicación (por defecto: el ajuste de la ventana); debe haberse elegido con second-copy --set.</translation>
    </message>
    <message>
        <location filename="../../cli/ListCommands.cpp" line="-117"/>
        <source>No BR card is attached.</source>
        <translation>No hay ninguna tarjeta BR conectada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Path</source>
        <extracomment>Headings of the table of cards (cards command).</extracomment>
        <translation>Ruta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Songs</source>
        <translation>Canciones</translation>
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
        <translation> el %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backed up as &quot;%1&quot;</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name. &quot; on &lt;date&gt;&quot; may follow.</extracomment>
        <translation>respaldada como &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>maybe backed up as &quot;%1&quot;%2 (not known to be of this song; --checksum tells)</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;. Keep &quot;--checksum&quot;.</extracomment>
        <translation>quizá respaldada como &quot;%1&quot;%2 (no consta que sea de esta canción; --checksum lo aclara)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup damaged: &quot;%1&quot;%2</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;.</extracomment>
        <translation>respaldo dañado: &quot;%1&quot;%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backed up as &quot;%1&quot;%2 only in a library on this card (not safe)</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;.</extracomment>
        <translation>copiada como «%1»%2 solo en una biblioteca de esta tarjeta (no es segura)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backed up as &quot;%1&quot;%2, second copy pending (not safe): %3</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;, %3 why (a sentence).</extracomment>
        <translation>respaldada como &quot;%1&quot;%2, segunda copia pendiente (no es segura): %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%3 as &quot;%1&quot;%2 (not safe)</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;, %3 &quot;rescued, 12 KB unreadable in 2 files&quot;.</extracomment>
        <translation>%3 como «%1»%2 (no segura)</translation>
    </message>
    <message>
        <location line="+47"/>
        <location filename="../../cli/StatusCommand.cpp" line="+39"/>
        <source>Cancelled: the song states were not all compared.</source>
        <translation>Cancelado: no se compararon todos los estados de las canciones.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Song Folder</source>
        <extracomment>Headings of the table of a card&apos;s songs (songs command), as the window&apos;s grid has them.</extracomment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <location filename="../../cli/VerifyCommands.cpp" line="-70"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Title / Description</source>
        <translation>Título / Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+62"/>
        <source>Created with</source>
        <translation>Creada con</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>     %1 free.</source>
        <extracomment>Goes on the line &quot; 3 Songs Total Size: 12 MB&quot;; %1 is the card&apos;s free space with its unit. Keep the blanks.</extracomment>
        <translation>     Libre: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
The song library folder %1 does not exist: the songs&apos; states are unknown.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>
La carpeta de la biblioteca de canciones %1 no existe: los estados de las canciones son desconocidos.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The song backup &quot;%1&quot; is not used: %2</source>
        <extracomment>Said below the table of backups. %1 is a backup&apos;s name, %2 why (a sentence).</extracomment>
        <translation>El respaldo &quot;%1&quot; no se usa: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../cli/VerifyCommands.cpp" line="-1"/>
        <source>Song Folder Name</source>
        <extracomment>Headings of the table of backups (backups command), as the window&apos;s grid has them.
----------
Headings of the table of checked backups (verify command).</extracomment>
        <translation>Nombre de carpeta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../../cli/TransferCommands.cpp" line="+269"/>
        <location line="+115"/>
        <location filename="../../cli/VerifyCommands.cpp" line="-67"/>
        <source>There is no song backup &quot;%1&quot; in %2.</source>
        <extracomment>%1 is a backup&apos;s name, %2 the library&apos;s folder.</extracomment>
        <translation>No hay ningún respaldo &quot;%1&quot; en %2.</translation>
    </message>
    <message>
        <location filename="../../cli/VerifyCommands.cpp" line="+3"/>
        <source>There is no song backup &quot;%1&quot; in %2 nor in the second place %3.</source>
        <extracomment>%1 is a backup&apos;s name, %2 the library&apos;s folder, %3 the second place&apos;s.</extracomment>
        <translation>No hay ningún respaldo de canción «%1» en %2 ni en la segunda ubicación %3.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Library</source>
        <extracomment>Headings of the last two columns of the table of checked backups with a second place (verify command): each backup&apos;s result in each place.</extracomment>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Place</source>
        <translation>Segunda ubicación</translation>
    </message>
    <message>
        <location filename="../../cli/TerminalProgress.cpp" line="+121"/>
        <source>%1: copying %2 of %3</source>
        <extracomment>A copy&apos;s progress line: %1 is the song, %2 and %3 amounts with their unit (&quot;12.5 MB&quot;).</extracomment>
        <translation>%1: copiando %2 de %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: verifying %2 of %3</source>
        <extracomment>A copy&apos;s progress line while the copy is read back: %1 is the song, %2 and %3 amounts with their unit (&quot;12.5 MB&quot;).</extracomment>
        <translation>%1: verificando %2 de %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 could not be read</source>
        <extracomment>Goes on a progress line of a rescue: %1 is an amount with its unit (&quot;12.5 MB&quot;) that could not be read.</extracomment>
        <translation>, %1 ilegibles</translation>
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
        <translation>, quedan %1</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 in the second place</source>
        <extracomment>A backup in the check&apos;s progress line while its copy in the second place is read; %1 is its name.</extracomment>
        <translation>%1 en la segunda ubicación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 of %3): checking %4 of %5</source>
        <extracomment>The check&apos;s progress line: %1 is the backup, %2 its number, %3 how many there are, %4 and %5 amounts with their unit (&quot;12.5 MB&quot;).</extracomment>
        <translation>%1 (%2 de %3): comprobando %4 de %5</translation>
    </message>
    <message>
        <location filename="../../cli/TransferCommands.cpp" line="-372"/>
        <source>To restore it as it is, add --even-if-damaged.</source>
        <extracomment>Follows the report of a backup found damaged and not restored. Keep &quot;--even-if-damaged&quot;.</extracomment>
        <translation>Para restaurarlo tal como está, añada --even-if-damaged.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To save what can still be read as a rescued backup, add --rescue.</source>
        <extracomment>Follows the report of a backup that failed because the card could not be read. Keep &quot;--rescue&quot;.</extracomment>
        <translation>Para guardar lo que aún se puede leer como copia rescatada, añada --rescue.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Several song folders show as &quot;%1&quot;; name the folder exactly, with &quot;.BR0&quot;.</source>
        <extracomment>%1 is the song folder as typed (SONG0001).</extracomment>
        <translation>Varias carpetas de canción aparecen como &quot;%1&quot;; indique la carpeta exacta, con &quot;.BR0&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no song &quot;%1&quot; on the card %2.</source>
        <extracomment>%1 is the song folder as typed (SONG0001), %2 the card&apos;s folder.</extracomment>
        <translation>No hay ninguna canción &quot;%1&quot; en la tarjeta %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>backup takes one song folder, for instance: corvane-cli backup SONG0003</source>
        <extracomment>Keep the command line in it as it is.</extracomment>
        <translation>backup admite una sola carpeta de canción, por ejemplo: corvane-cli backup SONG0003</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>That folder already exists.</source>
        <translation>Esa carpeta ya existe.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 (%2 of %3)</source>
        <extracomment>The song being copied in a run of several: %1 its name, %2 its number, %3 how many there are.</extracomment>
        <translation>%1 (%2 de %3)</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancelled: the song states were not all compared; nothing was backed up.</source>
        <translation>Cancelado: no se compararon todos los estados de las canciones; no se respaldó nada.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>restore takes one backup name, for instance: corvane-cli restore &quot;Night take&quot;</source>
        <extracomment>Keep the command line in it; the backup name in it is an example and may be translated.</extracomment>
        <translation>restore admite un solo nombre de respaldo, por ejemplo: corvane-cli restore &quot;Toma nocturna&quot;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The song backup &quot;%1&quot; holds no BR folder.</source>
        <extracomment>%1 is the backup&apos;s name.</extracomment>
        <translation>El respaldo &quot;%1&quot; no contiene ninguna carpeta BR.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>To restore it as it is, with silence in its gaps, add --rescue.</source>
        <extracomment>Follows the report of a rescued backup that was not restored. Keep &quot;--rescue&quot;.</extracomment>
        <translation>Para restaurarla tal como está, con silencio en sus huecos, añada --rescue.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--name and --title go with the restore of one backup only.</source>
        <translation>--name y --title solo sirven al restaurar un único respaldo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give either backup names or --card-of, not both.</source>
        <translation>Indique nombres de respaldos o --card-of, no ambos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>restore takes one backup name or more, for instance: corvane-cli restore &quot;Night take&quot; &quot;Morning take&quot;</source>
        <extracomment>Keep the command line in it; the backup names in it are examples and may be translated.</extracomment>
        <translation>restore admite uno o más nombres de respaldo, por ejemplo: corvane-cli restore &quot;Toma nocturna&quot; &quot;Toma matinal&quot;</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cancelled: the library was not read; nothing was restored.</source>
        <translation>Cancelado: no se leyó la biblioteca; no se restauró nada.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No song backup in %1 was made of the card &quot;%2&quot;.</source>
        <extracomment>%1 is the library&apos;s folder, %2 a card&apos;s volume label.</extracomment>
        <translation>Ningún respaldo de %1 se hizo de la tarjeta &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The song backup &quot;%1&quot; is named twice.</source>
        <extracomment>%1 is a backup&apos;s name.</extracomment>
        <translation>El respaldo &quot;%1&quot; se indicó dos veces.</translation>
    </message>
    <message>
        <location filename="../../cli/SecondCopyCommands.cpp" line="+26"/>
        <source>--second-copy takes a folder.</source>
        <extracomment>Keep &quot;--second-copy&quot;.</extracomment>
        <translation>--second-copy requiere una carpeta.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--set takes a folder.</source>
        <extracomment>Keep &quot;--set&quot;.</extracomment>
        <translation>--set requiere una carpeta.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The second place is now %1: each backup gets a second copy there.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>La segunda ubicación es ahora %1: cada respaldo recibe allí una segunda copia.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../cli/VerifyCommands.cpp" line="+14"/>
        <source>No second place is set; choose one with: corvane-cli second-copy --set PATH</source>
        <extracomment>Keep the command line in it.</extracomment>
        <translation>No hay ninguna segunda ubicación definida; elija una con: corvane-cli second-copy --set PATH</translation>
    </message>
    <message>
        <location filename="../../cli/StatusCommand.cpp" line="+34"/>
        <source>There are no songs on the card.</source>
        <extracomment>The card&apos;s verdict (status command) for a card without songs.</extracomment>
        <translation>No hay canciones en la tarjeta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The song library folder %1 does not exist: no song is known to be backed up.</source>
        <extracomment>The card&apos;s verdict (status command) when the library folder is missing. %1 is the folder&apos;s path.</extracomment>
        <translation>La carpeta de la biblioteca de canciones %1 no existe: no se sabe de ninguna canción que esté respaldada.</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <location filename="../../platform/FileCopier.cpp" line="+165"/>
        <source>The copy read back from the medium differs from the original</source>
        <translation>La copia leída del soporte difiere del original</translation>
    </message>
    <message>
        <location filename="../../platform/FileCopier_qt.cpp" line="+172"/>
        <source>The file could not be written to its medium</source>
        <translation>No se pudo escribir el archivo en su soporte</translation>
    </message>
    <message>
        <location filename="../../platform/FileCopy.cpp" line="+46"/>
        <source>The file became shorter while it was being copied</source>
        <translation>El archivo se acortó mientras se copiaba</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file grew while it was being copied</source>
        <translation>El archivo creció mientras se copiaba</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copy on the medium holds %1 bytes, the original %2</source>
        <extracomment>%1 and %2 are numbers of bytes.</extracomment>
        <translation>La copia en el soporte tiene %1 bytes; el original, %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file changed while it was being copied</source>
        <translation>El archivo cambió mientras se copiaba</translation>
    </message>
    <message>
        <location filename="../../platform/FileCopy_qt.cpp" line="+46"/>
        <location line="+87"/>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+98"/>
        <source>Not a directory</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>The folder cannot be read</source>
        <translation>No se puede leer la carpeta</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder could not be renamed</source>
        <translation>No se pudo renombrar la carpeta</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The link could not be created</source>
        <translation>No se pudo crear el enlace</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder could not be created</source>
        <translation>No se pudo crear la carpeta</translation>
    </message>
</context>
<context>
    <name>FolderCopier</name>
    <message>
        <location filename="../../transfer/FolderCopier.cpp" line="+54"/>
        <source>Not a regular file, folder or link</source>
        <translation>No es un archivo normal, una carpeta ni un enlace</translation>
    </message>
    <message>
        <location filename="../../transfer/CopyReadBack.cpp" line="+16"/>
        <source>There is not enough memory to copy it</source>
        <translation>No hay memoria suficiente para copiarlo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An unexpected error stopped the copy</source>
        <translation>Un error inesperado detuvo la copia</translation>
    </message>
    <message>
        <location filename="../../transfer/FolderCopier.cpp" line="+31"/>
        <source>The copy is complete.</source>
        <translation>La copia se completó.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The copy was cancelled.</source>
        <translation>La copia se canceló.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not copy &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason (a sentence).</extracomment>
        <translation>No se pudo copiar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>The copy holds %1 files of %2 bytes, the original %3 files of %4 bytes</source>
        <extracomment>%1 and %3 are numbers of files, %2 and %4 numbers of bytes.</extracomment>
        <translation>La copia tiene %1 archivos con %2 bytes; el original, %3 archivos con %4 bytes</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <location filename="../../platform/FolderListing.cpp" line="+30"/>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Is a symbolic link</source>
        <translation>Es un enlace simbólico</translation>
    </message>
</context>
<context>
    <name>PlacesVerification</name>
    <message>
        <location filename="../../library/PlacesVerification.cpp" line="-86"/>
        <source>%1: damaged in the second place, intact in the library; it can be repaired from the library.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1: dañado en la segunda ubicación, intacto en la biblioteca; se puede reparar desde la biblioteca.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: damaged in the library, intact in the second place; it can be repaired from the second place.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1: dañado en la biblioteca, intacto en la segunda ubicación; se puede reparar desde la segunda ubicación.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: intact in the library, not in the second place: its second copy is pending; it can be copied there.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1: intacto en la biblioteca, no está en la segunda ubicación: su segunda copia está pendiente; se puede copiar allí.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: found only in the second place, intact; it can be restored from there or copied back to the library.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1: solo se encontró en la segunda ubicación, intacto; se puede restaurar desde allí o copiar de vuelta a la biblioteca.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: not intact in both places (library: %2; second place: %3).</source>
        <extracomment>%1 is a backup&apos;s folder name; %2 and %3 its result of the check in each place (&quot;damaged&quot;, &quot;not found&quot;).</extracomment>
        <translation>%1: no está intacto en ambas ubicaciones (biblioteca: %2; segunda ubicación: %3).</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1
The second place was not checked, only the library: %2</source>
        <extracomment>%1 is the library&apos;s result (&quot;3 backups checked: ...&quot;), %2 why the second place cannot be read (one or two sentences).</extracomment>
        <translation>%1
Solo se comprobó la biblioteca, no la segunda ubicación: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Library: %1
Second place %2: %3</source>
        <extracomment>%1 is the library&apos;s result (&quot;3 backups checked: ...&quot;), %2 the second place&apos;s folder, %3 its result.</extracomment>
        <translation>Biblioteca: %1
Segunda ubicación %2: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
Backups that can be repaired from the other place: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation>
Respaldos que se pueden reparar desde la otra ubicación: %1.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../../app/main.cpp" line="+28"/>
        <source>Corvane keeps the songs of BOSS BR-series multitrack recorders safe: it lists the songs on the recorder&apos;s memory card beside the song backups on this computer and copies a song either way.</source>
        <translation>Corvane mantiene a salvo las canciones de las grabadoras multipista BOSS de la serie BR: muestra las canciones de la tarjeta de memoria de la grabadora junto a los respaldos de canciones de este equipo y copia una canción en cualquiera de los dos sentidos.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The user guide: %1</source>
        <extracomment>%1 is the path of the user guide file.</extracomment>
        <translation>Guía del usuario: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The user guide was not found. It belongs at %1.</source>
        <extracomment>%1 is the path where the user guide file should be.</extracomment>
        <translation>No se encontró la guía del usuario. Debería estar en %1.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Corvane takes no file or folder arguments: %1</source>
        <extracomment>%1 lists the arguments given on the command line.</extracomment>
        <translation>Corvane no admite archivos ni carpetas como argumentos: %1</translation>
    </message>
</context>
<context>
    <name>QtMessagePresenter</name>
    <message>
        <location filename="../../app/QtMessagePresenter.cpp" line="+15"/>
        <source>Error</source>
        <extracomment>The caption of an error message box.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Information</source>
        <extracomment>The caption of an information message box.</extracomment>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>Rclone</name>
    <message>
        <location filename="../../platform/Rclone.cpp" line="+105"/>
        <source>rclone is not installed, and Corvane reaches a remote through it. Install the package rclone, or choose a folder as the second place.</source>
        <translation>rclone no está instalado, y Corvane llega a un remoto a través de él. Instale el paquete rclone o elija una carpeta como segundo lugar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../transfer/SecondCopyRemote.cpp" line="+144"/>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The remote %1 refused Corvane&apos;s login. Check its user name, password or token with: rclone config</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>El remoto %1 rechazó el inicio de sesión de Corvane. Compruebe su usuario, contraseña o token con: rclone config</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The remote %1 is full: its storage quota is used up. Make room there or choose a larger place.</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>El remoto %1 está lleno: su cuota de almacenamiento se ha agotado. Libere espacio allí o elija un lugar más grande.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The remote %1 cannot be reached. Is this computer online, and is the server up?</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>No se puede llegar al remoto %1. ¿Está este equipo conectado y el servidor en marcha?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>rclone has no remote named %1. Set it up with: rclone config (the list of remotes: rclone listremotes)</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>rclone no tiene ningún remoto llamado %1. Configúrelo con: rclone config (la lista de remotos: rclone listremotes)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not there.</source>
        <extracomment>%1 is a path on an rclone remote.</extracomment>
        <translation>%1 no está.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rclone could not work with %1.</source>
        <extracomment>%1 is a path on an rclone remote.</extracomment>
        <translation>rclone no pudo trabajar con %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>rclone said: %1</source>
        <extracomment>%1 is what rclone printed, one or more lines.</extracomment>
        <translation>rclone dijo: %1</translation>
    </message>
</context>
<context>
    <name>RemotePlace</name>
    <message>
        <location filename="../../library/RemotePlace.cpp" line="+205"/>
        <source>%1: missing</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>%1: falta</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: does not hold the bytes it was copied with</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>%1: no contiene los bytes con los que se copió</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: not recorded in the manifest</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>%1: no consta en el manifiesto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>and %1 more</source>
        <extracomment>%1 is a number of files.</extracomment>
        <translation>y %1 más</translation>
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
No se conservó nada en la segunda ubicación.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete hidden folder %1 could not be removed; Corvane removes it when it next makes a second copy there.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
No se pudo eliminar la carpeta oculta incompleta %1; Corvane la eliminará la próxima vez que haga allí una segunda copia.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot create folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>A second copy is in %1.</source>
        <translation>Hay una segunda copia en %1.</translation>
    </message>
    <message>
        <location line="-9"/>
        <location filename="../../transfer/SecondCopyRemote.cpp" line="+82"/>
        <location line="+44"/>
        <source>The second place holds %1 already; Corvane replaces nothing there.</source>
        <extracomment>%1 is the folder&apos;s path.
----------
%1 is the path on the remote.</extracomment>
        <translation>La segunda ubicación ya contiene %1; Corvane no reemplaza nada allí.</translation>
    </message>
    <message>
        <location line="-91"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was kept in the library.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
No se conservó nada en la biblioteca.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete hidden folder %1 could not be removed; Corvane removes it when it next copies a backup there.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
No se pudo quitar la carpeta oculta incompleta %1; Corvane la quita la próxima vez que copie un respaldo allí.</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>The second copy is pending. %1<byte value="xd"/>
<byte value="xd"/>
Corvane makes it when the second place is ready again (corvane-cli second-copy).</source>
        <extracomment>%1 says why (one or more sentences).</extracomment>
        <translation>La segunda copia está pendiente. %1<byte value="xd"/>
<byte value="xd"/>
Corvane la hará cuando la segunda ubicación vuelva a estar lista (corvane-cli second-copy).</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Every backup of the library has its second copy; nothing to do.</source>
        <translation>Cada respaldo de la biblioteca tiene su segunda copia; no hay nada que hacer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Second copies made: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of backups.</extracomment>
        <translation>Segundas copias hechas: %1 de %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Not made: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> No hechas: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Cancelled; %1 not made.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> Cancelado; %1 sin hacer.</translation>
    </message>
    <message>
        <location filename="../../transfer/SecondCopyRemote.cpp" line="-128"/>
        <source>The upload to %1 did not succeed.</source>
        <extracomment>%1 is the path on an rclone remote that the copy was to get.</extracomment>
        <translation>La subida a %1 no se completó.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The backup %1 has no manifest Corvane can read (%2); without it its second copy cannot be checked.</source>
        <extracomment>%1 is the backup&apos;s folder, %2 the reason.</extracomment>
        <translation>La copia de seguridad %1 no tiene un manifiesto que Corvane pueda leer (%2); sin él no se puede comprobar su segunda copia.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>What arrived on the remote for &quot;%1&quot; is not what the backup&apos;s manifest records; nothing was kept there. If it happens again, check the library (Verify Library).</source>
        <extracomment>%1 is the backup&apos;s name; the files follow.</extracomment>
        <translation>Lo que llegó al remoto para «%1» no es lo que registra el manifiesto de la copia; no se guardó nada allí. Si vuelve a ocurrir, compruebe la biblioteca (Verificar biblioteca).</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>A second copy is uploaded to %1 and checked.</source>
        <extracomment>%1 is the second copy&apos;s path on an rclone remote.</extracomment>
        <translation>Hay una segunda copia subida a %1 y comprobada.</translation>
    </message>
</context>
<context>
    <name>SecondCopyProgress</name>
    <message>
        <location filename="../../app/dialogs/SecondCopyProgress.cpp" line="+34"/>
        <source>Copying &quot;%1&quot; to the second place (%2 of %3)
%4 of %5</source>
        <extracomment>%1 is a backup&apos;s name, %2 and %3 count the backups, %4 and %5 are sizes (&quot;1.2 MB&quot;).</extracomment>
        <translation>Copiando &quot;%1&quot; a la segunda ubicación (%2 de %3)
%4 de %5</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Updating Second Copy...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Actualizando la segunda copia...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Looking for backups without a second copy...</source>
        <translation>Buscando copias de seguridad sin segunda copia...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A backup whose second copy was not made: %1 is its name, %2 why.</extracomment>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is not enough memory to make the second copies.</source>
        <translation>No hay memoria suficiente para hacer las segundas copias.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The second copies could not be made. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>No se pudieron hacer las segundas copias. %1</translation>
    </message>
</context>
<context>
    <name>SecondPlace</name>
    <message>
        <location filename="../../library/SecondPlace.cpp" line="+40"/>
        <source>It is not a mark Corvane wrote</source>
        <translation>No es una marca escrita por Corvane</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 is an rclone remote. The window does not upload to a remote; corvane-cli does (corvane-cli second-copy --set %1, then corvane-cli second-copy). In the window, choose a folder as the second place.</source>
        <extracomment>%1 is a path on an rclone remote (&quot;remote:folder&quot;).</extracomment>
        <translation>%1 es un remoto de rclone. La ventana no sube a un remoto; corvane-cli sí (corvane-cli second-copy --set %1, luego corvane-cli second-copy). En la ventana, elija una carpeta como segundo lugar.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The second place %1 is an rclone remote. Corvane uploads second copies there with corvane-cli (backup, second-copy); checking them, repairing and restoring from them need a folder as the second place.</source>
        <extracomment>%1 is a path on an rclone remote (&quot;remote:folder&quot;).</extracomment>
        <translation>El segundo lugar %1 es un remoto de rclone. Corvane sube allí las segundas copias con corvane-cli (backup, second-copy); comprobarlas, repararlas y restaurar desde ellas requiere una carpeta como segundo lugar.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The folder %1 is not there. Is the disk that holds it attached?</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>La carpeta %1 no está. ¿Está conectado el disco que la contiene?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be read.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>No se puede leer la carpeta %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 is not marked as Corvane&apos;s second place (it holds no %2). Is the disk that holds it attached?</source>
        <extracomment>%1 is a folder&apos;s path, %2 the name of Corvane&apos;s mark file.</extracomment>
        <translation>La carpeta %1 no está marcada como segunda ubicación de Corvane (no contiene %2). ¿Está conectado el disco que la contiene?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The mark %1 cannot be read: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>No se puede leer la marca %1: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 is read-only.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>La carpeta %1 es de solo lectura.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The folder %1 does not exist.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+9"/>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The folder %1 does not exist. Make it on the disk you mean (attach the disk first), then choose it again.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>La carpeta %1 no existe. Créela en el disco que quiere usar (conecte antes el disco) y vuelva a elegirla.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 cannot be the second place: it is the song library %2, or inside it, or holds it. Choose a folder on another disk.</source>
        <extracomment>%1 is the chosen folder, %2 the library&apos;s folder.</extracomment>
        <translation>%1 no puede ser la segunda ubicación: es la biblioteca de canciones %2, está dentro de ella o la contiene. Elija una carpeta en otro disco.</translation>
    </message>
    <message>
        <location filename="../../library/RemotePlace.cpp" line="-153"/>
        <source>%1 is not marked as Corvane&apos;s second place (it holds no %2). Choose it again to mark it.</source>
        <extracomment>%1 is a path on an rclone remote (&quot;remote:folder&quot;), %2 the name of Corvane&apos;s mark file.</extracomment>
        <translation>%1 no está marcado como segundo lugar de Corvane (no contiene %2). Elíjalo de nuevo para marcarlo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The mark %2 in %1 is not a mark Corvane wrote.</source>
        <extracomment>%1 is a path on an rclone remote, %2 the name of Corvane&apos;s mark file.</extracomment>
        <translation>La marca %2 en %1 no es una marca que haya escrito Corvane.</translation>
    </message>
</context>
<context>
    <name>SongBackups</name>
    <message>
        <location filename="../../library/SongBackups.cpp" line="+180"/>
        <source>%1 is a link to %2, and Corvane never follows a link out of a song backup.</source>
        <extracomment>%1 is a folder of a song backup (&quot;BR&quot;, &quot;BR/TAKES&quot;), %2 where its link leads (&quot;/&quot;).</extracomment>
        <translation>%1 es un enlace a %2, y Corvane nunca sigue un enlace fuera de un respaldo.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot create song library directory %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>No se puede crear la carpeta de la biblioteca de canciones %1.</translation>
    </message>
</context>
<context>
    <name>SongFolderFiles</name>
    <message>
        <location filename="../../card/SongFolderFiles.cpp" line="+212"/>
        <source>Couldn&apos;t open songinfo file in %1</source>
        <extracomment>%1 is the song&apos;s folder.</extracomment>
        <translation>No se pudo abrir el archivo songinfo en %1</translation>
    </message>
</context>
<context>
    <name>SongStateToolTip</name>
    <message>
        <location filename="../../app/SongStatesWorker.cpp" line="+66"/>
        <source> on %1</source>
        <extracomment>Added to a song&apos;s state in its tooltip after the backup&apos;s name. %1 is the backup&apos;s date and time.</extracomment>
        <translation> el %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Backed up as &quot;%1&quot;%2</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>Respaldada como &quot;%1&quot;%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed since it was backed up as &quot;%1&quot;%2</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>Cambiada desde que se respaldó como &quot;%1&quot;%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not backed up</source>
        <extracomment>A card song&apos;s tooltip.</extracomment>
        <translation>Sin respaldar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Maybe backed up as &quot;%1&quot;%2: that backup holds files of the same names, sizes and times, but nothing shows that it was made of this song, so only its bytes could tell. Back this song up to be sure.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>Quizá respaldada como &quot;%1&quot;%2: ese respaldo contiene archivos con los mismos nombres, tamaños y fechas, pero nada indica que se hiciera de esta canción; solo sus bytes lo dirían. Respalde esta canción para tener la certeza.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its backup &quot;%1&quot;%2 is damaged: files are missing or have another size than when it was made. Back this song up again.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>Su respaldo &quot;%1&quot;%2 está dañado: faltan archivos o tienen otro tamaño que cuando se hizo. Vuelva a respaldar esta canción.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Backed up as &quot;%1&quot;%2 only in a library on this card: initializing the card erases that backup with the song. Choose a library folder on the computer in Preferences.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>Copiada como «%1»%2 solo en una biblioteca de esta tarjeta: al inicializar la tarjeta se borra esa copia junto con la canción. Elija en Preferencias una carpeta de biblioteca del ordenador.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Backed up as &quot;%1&quot;%2, but only in the library: its second copy is pending. %3
File &gt; Update Second Copy makes it.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing, %3 why the second copy is missing (a sentence or two).</extracomment>
        <translation>Respaldada como &quot;%1&quot;%2, pero solo en la biblioteca: su segunda copia está pendiente. %3
Archivo &gt; Actualizar segunda copia la hace.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its backup &quot;%1&quot;%2 was rescued from a failing card and is not complete (%3). Back this song up again: a later read may give all of it.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing, %3 &quot;rescued, 12 KB unreadable in 2 files&quot;.</extracomment>
        <translation>Su copia «%1»%2 se rescató de una tarjeta que falla y no está completa (%3). Vuelva a hacer la copia de esta canción: una lectura posterior puede darla entera.</translation>
    </message>
</context>
<context>
    <name>SongStates</name>
    <message>
        <location filename="../../library/SongStatesLibrary.cpp" line="+259"/>
        <source>Could not read &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo leer &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; changed while it was read.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>&quot;%1&quot; cambió mientras se leía.</translation>
    </message>
    <message>
        <location filename="../../library/SongStates.cpp" line="+27"/>
        <source>backed up</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>respaldada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>changed since backup</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>cambiada tras el respaldo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>maybe backed up</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>quizá respaldada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backup damaged</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>respaldo dañado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>backed up on the card only</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs: its only backup is in a library on the card itself.</extracomment>
        <translation>copiado solo en la tarjeta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>backed up, second copy pending</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs: one intact backup in the library, none yet in the second place.</extracomment>
        <translation>respaldada, segunda copia pendiente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rescued, not complete</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs: its only backup was rescued from a failing card and lacks what could not be read.</extracomment>
        <translation>rescatada, incompleta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not backed up</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>sin respaldar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>rescued, %1 unreadable in 1 file</source>
        <extracomment>A song&apos;s state: its backup was rescued from a failing card. %1 is a size (&quot;12 KB&quot;).</extracomment>
        <translation>rescatada, %1 ilegibles en 1 archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rescued, %1 unreadable in %2 files</source>
        <extracomment>A song&apos;s state: its backup was rescued from a failing card. %1 is a size (&quot;12 KB&quot;), %2 a number of files (2 or more).</extracomment>
        <translation>rescatada, %1 ilegibles en %2 archivos</translation>
    </message>
    <message>
        <location line="+282"/>
        <source>Its backup has no manifest, so Corvane cannot copy it to the second place; back the song up again.</source>
        <translation>Su copia de seguridad no tiene manifiesto, así que Corvane no puede copiarla a la segunda ubicación; respalde la canción de nuevo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+27"/>
        <source>The second place holds no copy of its backup yet.</source>
        <translation>La segunda ubicación aún no contiene ninguna copia de su copia de seguridad.</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>The copy of its backup in the second place is damaged.</source>
        <translation>La copia de su copia de seguridad en la segunda ubicación está dañada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder of its backup&apos;s name in the second place holds another backup.</source>
        <translation>La carpeta con el nombre de su copia de seguridad en la segunda ubicación contiene otra copia de seguridad.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The song library folder %1 is on the BR card %2. Initializing the card erases the backups in it with the songs, so Corvane never counts a song backed up there as safe. Choose a folder on the computer.</source>
        <extracomment>%1 is the library folder, %2 the BR card&apos;s folder.</extracomment>
        <translation>La carpeta de la biblioteca %1 está en la tarjeta BR %2. Al inicializar la tarjeta se borran las copias que contiene junto con las canciones, así que Corvane nunca da por segura una canción copiada allí. Elija una carpeta del ordenador.</translation>
    </message>
    <message>
        <location filename="../../library/RestoreRecords.cpp" line="+10"/>
        <source>The song holds no file</source>
        <extracomment>Why a restored song&apos;s record cannot be made.</extracomment>
        <translation>La canción no contiene ningún archivo</translation>
    </message>
    <message>
        <location filename="../../library/SongSample.cpp" line="+15"/>
        <source>It changed while it was read</source>
        <extracomment>A file that became shorter while it was read.</extracomment>
        <translation>Cambió mientras se leía</translation>
    </message>
</context>
<context>
    <name>SongTransfers</name>
    <message>
        <location filename="../../transfer/SongTransfers.cpp" line="+50"/>
        <source>The copy was cancelled. </source>
        <extracomment>Followed by &quot;The song was not backed up.&quot; or &quot;The song was not restored.&quot;. Keep the blank at the end.</extracomment>
        <translation>La copia se canceló. </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The song was not restored: the folder %1 appeared while the copy ran. It was left as it was.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>La canción no se restauró: la carpeta %1 apareció mientras se copiaba. Se dejó como estaba.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The song was not backed up: the folder %1 appeared while the copy ran. It was left as it was.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>La canción no se respaldó: la carpeta %1 apareció mientras se copiaba. Se dejó como estaba.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not name the copy &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo dar a la copia el nombre &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The song was not restored.</source>
        <translation>La canción no se restauró.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The song was not backed up.</source>
        <translation>La canción no se respaldó.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>card folder</source>
        <extracomment>Inserted into &quot;The name of the %1 ... cannot be read&quot;: a song folder on the recorder&apos;s card.</extracomment>
        <translation>carpeta de la tarjeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>song backup folder</source>
        <extracomment>Inserted into &quot;The name of the %1 ... cannot be read&quot;: a backup&apos;s folder in the song library.</extracomment>
        <translation>carpeta de respaldo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The name of the %1 &quot;%2&quot; cannot be read on this computer: it is not valid text in the system&apos;s character encoding, so the song cannot be copied. Give the folder a plain name (for instance in a file manager) and try again.</source>
        <extracomment>%1 is the kind of folder (&quot;card folder&quot;, &quot;song backup folder&quot;), %2 its name.</extracomment>
        <translation>El nombre de la %1 &quot;%2&quot; no se puede leer en este equipo: no es texto válido en la codificación de caracteres del sistema, así que la canción no se puede copiar. Dé a la carpeta un nombre sencillo (por ejemplo, en un gestor de archivos) e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupJob.cpp" line="+36"/>
        <source>Song Folder Name cannot be blank.</source>
        <extracomment>&quot;Song Folder Name&quot; is the label of the box the name is typed in.</extracomment>
        <translation>El campo Nombre de carpeta no puede quedar vacío.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Folder name contains illegal characters.<byte value="xd"/>
<byte value="xd"/>
Cannot contain any of the following characters:  \ / &lt; &gt; : &quot; | ? *</source>
        <translation>El nombre de la carpeta contiene caracteres no permitidos.<byte value="xd"/>
<byte value="xd"/>
No puede contener ninguno de estos caracteres:  \ / &lt; &gt; : &quot; | ? *</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Folder name contains control characters.<byte value="xd"/>
<byte value="xd"/>
Cannot contain tabs, line breaks or other control characters.</source>
        <translation>El nombre de la carpeta contiene caracteres de control.<byte value="xd"/>
<byte value="xd"/>
No puede contener tabulaciones, saltos de línea ni otros caracteres de control.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A song folder name cannot begin with &quot;.&quot;.<byte value="xd"/>
<byte value="xd"/>
Folders whose names begin with a dot are hidden, and Corvane would not list the backup.</source>
        <translation>El nombre de una carpeta de canción no puede empezar por &quot;.&quot;.<byte value="xd"/>
<byte value="xd"/>
Las carpetas cuyo nombre empieza por un punto están ocultas, y Corvane no mostraría el respaldo.</translation>
    </message>
    <message>
        <location filename="../../transfer/SongTransfers.cpp" line="-35"/>
        <source>There is not enough memory to copy it.</source>
        <translation>No hay memoria suficiente para la copia.</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupJob.cpp" line="+79"/>
        <location filename="../../transfer/RestoreJob.cpp" line="+156"/>
        <source>A file of that name is in the way</source>
        <translation>Ya hay un archivo con ese nombre</translation>
    </message>
    <message>
        <location line="-61"/>
        <location line="+67"/>
        <source>Cannot create song folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>No se puede crear la carpeta de canción %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot create folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <location line="+110"/>
        <location filename="../../transfer/RestoreJob.cpp" line="+72"/>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>No se pudo escribir &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was kept in the library.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
No se guardó nada en la biblioteca.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete hidden folder %1 could not be removed; Corvane removes it when it next starts.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
No se pudo eliminar la carpeta oculta incompleta %1; Corvane la eliminará la próxima vez que se inicie.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Files copied.<byte value="xd"/>
<byte value="xd"/>
Elapsed Time: %1</source>
        <extracomment>%1 is minutes and seconds (&quot;1:15&quot;).</extracomment>
        <translation>Archivos copiados.<byte value="xd"/>
<byte value="xd"/>
Tiempo transcurrido: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some of the song could not be read from the card. What could be read was saved as a rescued backup; it is not a complete backup.</source>
        <translation>Parte de la canción no se pudo leer de la tarjeta. Lo que se pudo leer se guardó como copia rescatada; no es una copia completa.</translation>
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
La canción contiene enlaces, que se copiaron como enlaces. El respaldo no contiene los archivos a los que apuntan:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreJob.cpp" line="-129"/>
        <source>The song backup &quot;%1&quot; cannot be restored: %2<byte value="xd"/>
<byte value="xd"/>
Nothing was written to the card.</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 why (a sentence: &quot;BR is a link to /, and ...&quot;).</extracomment>
        <translation>El respaldo &quot;%1&quot; no se puede restaurar: %2<byte value="xd"/>
<byte value="xd"/>
No se escribió nada en la tarjeta.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The song backup &quot;%1&quot; cannot be restored: it holds links, which a card cannot hold.<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Nothing was written to the card.</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 the list of its links, one a line.</extracomment>
        <translation>El respaldo &quot;%1&quot; no se puede restaurar: contiene enlaces, y una tarjeta no puede contenerlos.<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
No se escribió nada en la tarjeta.</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>The song name cannot hold %1: the recorder shows only letters, digits, blanks and the signs of plain ASCII.</source>
        <extracomment>%1 is a list of characters, each in quotes.</extracomment>
        <translation>El nombre de la canción no puede contener %1: la grabadora solo muestra letras, dígitos, espacios y los signos del ASCII básico.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The song name cannot be blank.</source>
        <translation>El nombre de la canción no puede quedar vacío.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The song name is longer than %1 characters.</source>
        <extracomment>%1 is 8.</extracomment>
        <translation>El nombre de la canción tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The title is longer than %1 characters, more than Corvane keeps of a title.</source>
        <extracomment>%1 is the most characters of a title (a number).</extracomment>
        <translation>El título tiene más de %1 caracteres, más de lo que Corvane guarda de un título.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The title cannot hold %1: the card keeps the title in the Windows-1252 character set.</source>
        <extracomment>%1 is a list of characters, each in quotes.</extracomment>
        <translation>El título no puede contener %1: la tarjeta guarda el título con el juego de caracteres Windows-1252.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was written to the card.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
No se escribió nada en la tarjeta.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Please change the text; nothing was written.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Cambie el texto; no se escribió nada.</translation>
    </message>
    <message>
        <location filename="../../transfer/SongTransfers.cpp" line="+84"/>
        <source>Couldn&apos;t determine free space for drive &quot;%1&quot;</source>
        <extracomment>%1 is the card&apos;s folder.</extracomment>
        <translation>No se pudo determinar el espacio libre de la unidad &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insufficent space on drive %1.        <byte value="xd"/>
<byte value="xd"/>
Needed: %2<byte value="xd"/>
Available: %3</source>
        <extracomment>%1 is the card&apos;s folder, %2 and %3 sizes with their unit (&quot;12 MB&quot;). Keep the blanks and line breaks.</extracomment>
        <translation>Espacio insuficiente en la unidad %1.        <byte value="xd"/>
<byte value="xd"/>
Necesario: %2<byte value="xd"/>
Disponible: %3</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupJob.cpp" line="-186"/>
        <location filename="../../transfer/RestoreJob.cpp" line="+17"/>
        <source>That folder already exists.</source>
        <translation>Esa carpeta ya existe.</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreJob.cpp" line="+19"/>
        <source>Cannot create BR song folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>No se puede crear la carpeta de canción BR %1.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Could not write the song name into &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>No se pudo escribir el nombre de la canción en &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not write &quot;%1&quot; to the card: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>No se pudo escribir &quot;%1&quot; en la tarjeta: %2.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Song restored.<byte value="xd"/>
<byte value="xd"/>
Elapsed Time: %1</source>
        <extracomment>%1 is minutes and seconds (&quot;1:15&quot;).</extracomment>
        <translation>Canción restaurada.<byte value="xd"/>
<byte value="xd"/>
Tiempo transcurrido: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The library could not note this restore (%1), so the song reads &quot;changed since backup&quot; until it is backed up again.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
La biblioteca no pudo anotar esta restauración (%1), así que la canción figura como «cambiada desde la copia» hasta que se copie de nuevo.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The song backup &quot;%1&quot; was damaged: the card holds the song as the backup holds it now.</source>
        <extracomment>%1 is the backup&apos;s folder name.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
El respaldo &quot;%1&quot; estaba dañado: la tarjeta tiene la canción tal como la contiene ahora el respaldo.</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreDamage.cpp" line="+31"/>
        <source>%1: The manifest cannot be read: %2.</source>
        <extracomment>%1 is the manifest&apos;s file name, %2 the reason, a sentence that starts in lower case.</extracomment>
        <translation>%1: No se puede leer el manifiesto: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 (missing): It is not in the backup.</source>
        <extracomment>%1 is a file&apos;s path in the backup; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (ausente): No está en el respaldo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (content): %2</source>
        <extracomment>%1 is a file&apos;s path in the backup, %2 one sentence; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (contenido): %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was a link and is not one now.</source>
        <translation>Era un enlace y ya no lo es.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is a link now.</source>
        <translation>Ahora es un enlace.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (size): It holds %2 bytes; the backup was made with %3.</source>
        <extracomment>%1 is a file&apos;s path in the backup, %2 and %3 numbers of bytes; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (tamaño): Contiene %2 bytes; el respaldo se hizo con %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (content): Its bytes differ from those backed up.</source>
        <extracomment>%1 is a file&apos;s path in the backup; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (contenido): Sus bytes difieren de los respaldados.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (unexpected): It is in the backup but not in its manifest.</source>
        <extracomment>%1 is a file&apos;s path in the backup; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (sobrante): Está en el respaldo pero no en su manifiesto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It holds no song: its manifest records no file.</source>
        <translation>No contiene ninguna canción: su manifiesto no registra ningún archivo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>... and %1 more.</source>
        <extracomment>%1 is a number of further damaged files not listed.</extracomment>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The song backup &quot;%1&quot; is damaged: it no longer holds what it held when it was made.</source>
        <extracomment>%1 is the backup&apos;s folder name.</extracomment>
        <translation>El respaldo &quot;%1&quot; está dañado: ya no contiene lo que contenía cuando se hizo.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Its second copy cannot be reached: %1</source>
        <extracomment>%1 says why (one or two sentences).</extracomment>
        <translation>No se puede acceder a su segunda copia: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The second place %1 holds no copy of it.</source>
        <extracomment>%1 is the second place&apos;s folder.</extracomment>
        <translation>La segunda ubicación %1 no contiene ninguna copia de él.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Its second copy in %1 holds links, which a card cannot hold.</source>
        <extracomment>%1 is the second copy&apos;s folder.</extracomment>
        <translation>Su segunda copia en %1 contiene enlaces, y una tarjeta no puede contenerlos.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its second copy in %1 holds no %2 to compare it with.</source>
        <extracomment>%1 is the second copy&apos;s folder, %2 the manifest&apos;s file name.</extracomment>
        <translation>Su segunda copia en %1 no contiene ningún %2 con el que compararla.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Its second copy in %1 could not be read: %2</source>
        <translation>No se pudo leer su segunda copia en %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its second copy in %1 is damaged too:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>%1 is the second copy&apos;s folder, %2 its damaged files, one a line.</extracomment>
        <translation>Su segunda copia en %1 también está dañada:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To mend the library, run Verify Library (corvane-cli verify) and repair what it finds damaged from the second copy.</source>
        <translation>Para reparar la biblioteca, ejecute «Verificar biblioteca» (corvane-cli verify) y repare desde la segunda copia lo que encuentre dañado.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The library&apos;s copy of the song backup &quot;%1&quot; could not be read, so the song was restored from its second copy in %2, which holds what the backup was made with.</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 the second copy&apos;s folder.</extracomment>
        <translation>No se pudo leer la copia del respaldo &quot;%1&quot; en la biblioteca, así que la canción se restauró desde su segunda copia en %2, que contiene lo que contenía el respaldo cuando se hizo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The library&apos;s copy of the song backup &quot;%1&quot; is damaged, so the song was restored from its second copy in %2, which holds what the backup was made with.</source>
        <translation>La copia del respaldo &quot;%1&quot; en la biblioteca está dañada, así que la canción se restauró desde su segunda copia en %2, que contiene lo que contenía el respaldo cuando se hizo.</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreJob.cpp" line="+40"/>
        <source>The song backup is damaged</source>
        <translation>El respaldo está dañado</translation>
    </message>
    <message>
        <location line="+14"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete song %1 could not be removed, and the recorder may take it for a song. Delete that folder before you use the card.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
No se pudo eliminar la canción incompleta %1, y la grabadora podría tomarla por una canción. Elimine esa carpeta antes de usar la tarjeta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was left on the card.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
No quedó nada en la tarjeta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete folder %1 could not be removed, or the card could not be reached to make sure. The recorder does not take it for a song, and Corvane removes it the next time it finds it.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
No se pudo eliminar la carpeta incompleta %1, o no se pudo acceder a la tarjeta para comprobarlo. La grabadora no la toma por una canción, y Corvane la eliminará la próxima vez que la encuentre.</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupRescue.cpp" line="+40"/>
        <source>Some of this song could not be read from the card. Rescue what can be read?<byte value="xd"/>
<byte value="xd"/>
&quot;%1&quot;: %2<byte value="xd"/>
<byte value="xd"/>
A rescue goes on past the places that cannot be read, keeps every byte that can be read and lists what was lost. The card may not be readable again, so rescue now if you can.</source>
        <extracomment>%1 is the card&apos;s file that could not be read, %2 the system&apos;s reason.</extracomment>
        <translation>Parte de esta canción no se pudo leer de la tarjeta. ¿Rescatar lo que se pueda leer?<byte value="xd"/>
<byte value="xd"/>
«%1»: %2<byte value="xd"/>
<byte value="xd"/>
Un rescate continúa más allá de los puntos ilegibles, conserva cada byte legible e indica lo que se perdió. Puede que la tarjeta no vuelva a leerse, así que rescate ahora si puede.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 of %2 could not be read.</source>
        <extracomment>%1 is a size (&quot;2 MB&quot;), %2 a file of the song (TAKE0003.BR0).</extracomment>
        <translation>%1 de %2 no se pudieron leer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In all, %1 files could not be read in full.</source>
        <extracomment>Follows the list of files that lost bytes; %1 is how many files did in all.</extracomment>
        <translation>En total, %1 archivos no se pudieron leer por completo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 of %2 could not be read; the rest of the song was saved.</source>
        <extracomment>%1 is a size (&quot;2 MB&quot;), %2 a file of the song (TAKE0003.BR0).</extracomment>
        <translation>%1 de %2 no se pudieron leer; el resto de la canción se guardó.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rest of the song was saved.</source>
        <translation>El resto de la canción se guardó.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The card stopped answering during the rescue: what it had not given by then is counted as lost.</source>
        <translation>La tarjeta dejó de responder durante el rescate: lo que no había dado hasta entonces se cuenta como perdido.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2 from byte %3</source>
        <extracomment>Where a rescued backup lacks bytes: %1 is a file of the song, %2 a size (&quot;4 KB&quot;), %3 a byte offset.</extracomment>
        <translation>%1: %2 desde el byte %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>In all, %1 gaps.</source>
        <extracomment>Follows the list of a rescued backup&apos;s first gaps; %1 is how many there are in all.</extracomment>
        <translation>En total, %1 huecos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The song backup &quot;%1&quot; was rescued from a failing card and is not complete: %2 could not be read, and the backup holds silence (zeros) there:</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 a size (&quot;12 KB&quot;); the list of its gaps follows, one a line.</extracomment>
        <translation>La copia de la canción «%1» se rescató de una tarjeta que falla y no está completa: %2 no se pudieron leer, y la copia contiene silencio (ceros) en esos puntos:</translation>
    </message>
</context>
<context>
    <name>SongVerdict</name>
    <message>
        <location filename="../../library/SongVerdict.cpp" line="+26"/>
        <source>Checking whether the songs are backed up…</source>
        <extracomment>The card&apos;s verdict while the songs&apos; states are worked out.</extracomment>
        <translation>Comprobando si las canciones están respaldadas…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The song on this card is backed up (2 copies).</source>
        <translation>La canción de esta tarjeta está respaldada (2 copias).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The song on this card is backed up.</source>
        <translation>La canción de esta tarjeta está respaldada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All %1 songs are backed up (2 copies).</source>
        <translation>Las %1 canciones están respaldadas (2 copias).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All %1 songs are backed up.</source>
        <extracomment>The card&apos;s verdict: every song is backed up. %1 is the number of songs (2 or more).</extracomment>
        <translation>Las %1 canciones están respaldadas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The song on this card is not safely backed up.</source>
        <extracomment>The card&apos;s verdict: its one song is not backed up, changed since, or its backup is damaged or lacks its second copy.</extracomment>
        <translation>La canción de esta tarjeta no está respaldada con seguridad.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2 songs are not safely backed up.</source>
        <extracomment>The card&apos;s verdict. %1 is how many songs are not backed up, changed since, damaged or without their second copy; %2 the number of the card&apos;s songs.</extracomment>
        <translation>%1 de %2 canciones no están respaldadas con seguridad.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>still being checked</source>
        <extracomment>A song&apos;s state while it is being worked out (read aloud by screen readers).</extracomment>
        <translation>aún en comprobación</translation>
    </message>
</context>
<context>
    <name>Staging</name>
    <message>
        <location filename="../../transfer/Staging.cpp" line="+97"/>
        <source>a folder</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>una carpeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>un archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a link</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>un enlace</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>something else</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>otra cosa</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 is missing</source>
        <extracomment>%1 is a file&apos;s path. One of several differences, joined by &quot;; &quot;.</extracomment>
        <translation>falta %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is %2 instead of %3</source>
        <extracomment>%1 is a file&apos;s path; %2 and %3 are &quot;a folder&quot;, &quot;a file&quot;, &quot;a link&quot; or &quot;something else&quot;.</extracomment>
        <translation>%1 es %2 en lugar de %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds %2 bytes instead of %3</source>
        <extracomment>%1 is a file&apos;s path; %2 and %3 are numbers of bytes.</extracomment>
        <translation>%1 tiene %2 bytes en lugar de %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 was not copied there</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 no se copió allí</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>; and %1 more</source>
        <extracomment>%1 is a number of further differences not listed.</extracomment>
        <translation>; y %1 más</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The folder could not be locked</source>
        <translation>No se pudo bloquear la carpeta</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No free name for a new folder</source>
        <translation>No hay ningún nombre libre para una carpeta nueva</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>After the copy was given its name, the folder &quot;%1&quot; could not be read (%2: %3)</source>
        <extracomment>%1 is the folder&apos;s path, %2 the path that could not be read, %3 the system&apos;s reason.</extracomment>
        <translation>Después de dar nombre a la copia, no se pudo leer la carpeta &quot;%1&quot; (%2: %3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>After the copy was given its name, the folder &quot;%1&quot; did not hold what was copied: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the differences found.</extracomment>
        <translation>Después de dar nombre a la copia, la carpeta &quot;%1&quot; no contenía lo copiado: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../../app/MainForm.cpp" line="+78"/>
        <source>Corvane  -  version %1 BETA  -  %2</source>
        <extracomment>The main window&apos;s caption. %1 is the version number (&quot;0.92&quot;), %2 when it was built.</extracomment>
        <translation>Corvane  -  versión %1 BETA  -  %2</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>Drive &apos;%1&apos; not ready.<byte value="xd"/>
<byte value="xd"/>
No disk?</source>
        <extracomment>%1 is the drive&apos;s folder (mount point).</extracomment>
        <translation>La unidad &apos;%1&apos; no está lista.<byte value="xd"/>
<byte value="xd"/>
¿No hay disco?</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Drive &apos;%1&apos; not ready.  No disk?</source>
        <extracomment>A status line. %1 is the drive&apos;s folder (mount point).</extracomment>
        <translation>La unidad &apos;%1&apos; no está lista.  ¿No hay disco?</translation>
    </message>
    <message>
        <location filename="../../app/MainFormBatch.cpp" line="+80"/>
        <source>There are no songs on the card to back up.</source>
        <translation>No hay canciones en la tarjeta para respaldar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The library folder &quot;%1&quot; cannot be found, so no song can be backed up.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>No se encuentra la carpeta de la biblioteca &quot;%1&quot;, así que no se puede respaldar ninguna canción.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The card&apos;s songs could not be compared with the library. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>No se pudieron comparar las canciones de la tarjeta con la biblioteca. %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Backing up...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Respaldando...</translation>
    </message>
    <message>
        <location filename="../../app/MainFormCardGrid.cpp" line="+24"/>
        <source>Song Folder</source>
        <extracomment>A column heading of the card grid, 80 pixels wide.</extracomment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <extracomment>A column heading of the card grid (the song&apos;s 8-character name), 80 pixels wide.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainFormLibraryGrid.cpp" line="+23"/>
        <source>Size</source>
        <extracomment>A column heading of the card grid, narrow.
----------
A column heading of the library grid, narrow.</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title / Description</source>
        <extracomment>A column heading of the card grid.</extracomment>
        <translation>Título / Descripción</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainFormLibraryGrid.cpp" line="-2"/>
        <source>Created with</source>
        <extracomment>A column heading of both grids (the recorder model that made the song), 80 pixels wide.</extracomment>
        <translation>Creada con</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1     %2 free.</source>
        <extracomment>The card&apos;s status line: %1 is the songs&apos; count and size (&quot;3 Songs Total Size: 12 MB&quot;), %2 the card&apos;s free space (&quot;950 MB&quot;).</extracomment>
        <translation>%1     Libre: %2.</translation>
    </message>
    <message>
        <location filename="../../app/MainFormCommands.cpp" line="+54"/>
        <location filename="../../app/MainFormLayout.cpp" line="+198"/>
        <location line="+3"/>
        <source>Copy to PC</source>
        <extracomment>The copy button&apos;s caption when it backs the selected card song up. Also named in the user guide.</extracomment>
        <translation>Copiar al PC</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainFormLayout.cpp" line="-3"/>
        <source>Copy to BR</source>
        <extracomment>The copy button&apos;s caption when it restores the selected backup onto the card. Also named in the user guide.</extracomment>
        <translation>Copiar al BR</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Unknown button state.</source>
        <translation>Estado del botón desconocido.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The user guide was not found. It belongs at %1; installing Corvane again puts it there.</source>
        <extracomment>%1 is the path where the user guide file should be.</extracomment>
        <translation>No se encontró la guía del usuario. Debería estar en %1; si vuelve a instalar Corvane, se colocará allí.</translation>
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
        <translation>Elija la unidad BR:</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Copy Song</source>
        <translation>Copiar canción</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="-117"/>
        <location line="+119"/>
        <source>Back up New Songs…</source>
        <translation>Respaldar canciones nuevas…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore Songs…</source>
        <translation>Restaurar canciones…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify Library…</source>
        <translation>Verificar biblioteca…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update Second Copy…</source>
        <translation>Actualizar segunda copia…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane website</source>
        <translation>Sitio web de Corvane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open in Windows Explorer</source>
        <translation>Abrir en el Explorador de Windows</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open in File Manager</source>
        <translation>Abrir en el gestor de archivos</translation>
    </message>
    <message>
        <location filename="../../app/MainFormLibraryCheck.cpp" line="+49"/>
        <source>The library folder &quot;%1&quot; cannot be found, so no backup can be checked.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>No se encuentra la carpeta de la biblioteca &quot;%1&quot;, así que no se puede comprobar ningún respaldo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The library could not be checked. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>No se pudo comprobar la biblioteca. %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The library holds no backups to check.</source>
        <translation>La biblioteca no contiene respaldos que comprobar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The check of the library has ended.</source>
        <extracomment>A desktop notice when Verify Library has ended while Corvane&apos;s window was not active.</extracomment>
        <translation>La verificación de la biblioteca ha terminado.</translation>
    </message>
    <message>
        <location filename="../../app/MainFormLibraryGrid.cpp" line="-3"/>
        <source>Song Folder Name</source>
        <extracomment>A column heading of the library grid.</extracomment>
        <translation>Nombre de carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <extracomment>A column heading of the library grid, 140 pixels wide.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../../app/MainFormRestoreSongs.cpp" line="+66"/>
        <source>There is no BR card to restore songs onto.</source>
        <translation>No hay ninguna tarjeta BR en la que restaurar canciones.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The library folder &quot;%1&quot; cannot be found, so no song can be restored.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>No se encuentra la carpeta de la biblioteca &quot;%1&quot;, así que no se puede restaurar ninguna canción.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The library&apos;s backups could not be read. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>No se pudieron leer los respaldos de la biblioteca. %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are no song backups in the library to restore.</source>
        <translation>No hay respaldos en la biblioteca para restaurar.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Restoring...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Restaurando...</translation>
    </message>
    <message>
        <location filename="../../app/MainFormScans.cpp" line="+61"/>
        <source>There is not enough memory to read it.</source>
        <translation>No hay memoria suficiente para leer los datos.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Reading card…</source>
        <extracomment>The card&apos;s status line while the card is read.</extracomment>
        <translation>Leyendo la tarjeta…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The card could not be read. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>No se pudo leer la tarjeta. %1</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Reading library…</source>
        <extracomment>The library&apos;s status line while the library is read.</extracomment>
        <translation>Leyendo la biblioteca…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The library could not be read. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>No se pudo leer la biblioteca. %1</translation>
    </message>
    <message>
        <location filename="../../app/MainFormTransfers.cpp" line="+35"/>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Restore it anyway? The card would get the song as the backup holds it now.</source>
        <extracomment>%1 tells how the backup is damaged (one or more sentences).</extracomment>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
¿Restaurarlo de todos modos? La tarjeta recibiría la canción tal como la contiene ahora el respaldo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Damaged Backup</source>
        <extracomment>The caption of the question whether to restore a damaged backup.</extracomment>
        <translation>Respaldo dañado</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Restore it anyway? The card would get the song with silence where the failing card could not be read.</source>
        <extracomment>%1 says what the rescued backup lacks and where (several lines).</extracomment>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
¿Restaurarla de todos modos? La tarjeta recibiría la canción con silencio donde la tarjeta que falla no se pudo leer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rescued Backup</source>
        <extracomment>The caption of the question whether to restore a backup rescued from a failing card.</extracomment>
        <translation>Copia rescatada</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Copying %1 files totalling %2 from folder %3.</source>
        <extracomment>%1 is the number of files, %2 their size (&quot;12 MB&quot;), %3 the card&apos;s song folder.</extracomment>
        <translation>Copiando %1 archivos (%2 en total) de la carpeta %3.</translation>
    </message>
    <message>
        <location filename="../../app/MainFormSecondCopy.cpp" line="+28"/>
        <source>No second place is set. Choose a folder on another disk in File &gt; Preferences (&quot;Keep a second copy of every backup in:&quot;).</source>
        <translation>No hay ninguna segunda ubicación. Elija una carpeta en otro disco en Archivo &gt; Preferencias («Guardar una segunda copia de cada copia de seguridad en:»).</translation>
    </message>
    <message>
        <location filename="../../app/MainFormSettings.cpp" line="+143"/>
        <location line="+6"/>
        <source>The second place was not changed. %1</source>
        <extracomment>%1 says why (a sentence or two).</extracomment>
        <translation>La segunda ubicación no se ha cambiado. %1</translation>
    </message>
    <message>
        <location filename="../../app/MainFormCardAttached.cpp" line="+63"/>
        <source>Corvane has finished</source>
        <extracomment>The title of a desktop notice that a backup, restore, check or copy has ended.</extracomment>
        <translation>Corvane ha terminado</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <location filename="../../app/dialogs/AboutForm.cpp" line="+29"/>
        <source>Compiled %1</source>
        <extracomment>%1 is when the program was built (&quot;Oct 6 2011 at 9:49 PM&quot;).</extracomment>
        <translation>Compilado el %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About Corvane</source>
        <translation>Acerca de Corvane</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>by Pellwick</source>
        <extracomment>Under the program&apos;s name: who made it (Pellwick is a name).</extracomment>
        <translation>por Pellwick</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version %1</source>
        <extracomment>%1 is the version (&quot;0.92 BETA&quot;).</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copyright © Pellwick. All rights reserved.</source>
        <translation>Copyright © Pellwick. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>TFormBackupNewSongs</name>
    <message>
        <location filename="../../app/dialogs/BackupNewSongsForm.cpp" line="+25"/>
        <source>Changed since backup</source>
        <extracomment>A song&apos;s state in the State column.</extracomment>
        <translation>Cambiada tras el respaldo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Maybe backed up (as &quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column. %1 is the backup&apos;s folder name.</extracomment>
        <translation>Quizá respaldada (como &quot;%1&quot;)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup damaged (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column. %1 is the backup&apos;s folder name.</extracomment>
        <translation>Respaldo dañado (&quot;%1&quot;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backed up on the card only (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column: its only backup is in a library on the card. %1 is the backup&apos;s folder name.</extracomment>
        <translation>Copiada solo en la tarjeta («%1»)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Second copy pending (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column: backed up in the library, its second copy not made yet. %1 is the backup&apos;s folder name.</extracomment>
        <translation>Segunda copia pendiente (&quot;%1&quot;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rescued, not complete (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column: its backup was rescued from a failing card and is not complete. %1 is the backup&apos;s folder name.</extracomment>
        <translation>Rescatada, incompleta («%1»)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not backed up</source>
        <extracomment>A song&apos;s state in the State column.</extracomment>
        <translation>Sin respaldar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Back up New Songs</source>
        <translation>Respaldar canciones nuevas</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Song Folder</source>
        <extracomment>Column headings of the list of songs to back up.</extracomment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Title / Description</source>
        <translation>Título / Descripción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup Folder Name</source>
        <translation>Nombre del respaldo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Back Up</source>
        <translation>Respaldar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Check the songs to back up into %1. Each backup goes into a folder of the name in the last column; double-click a name to change it.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>Marque las canciones que desea respaldar en %1. Cada respaldo se guarda en una carpeta con el nombre de la última columna; haga doble clic en un nombre para cambiarlo.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>That folder already exists.</source>
        <translation>Esa carpeta ya existe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another checked song is to be backed up under that name.</source>
        <translation>Otra canción marcada se va a respaldar con ese nombre.</translation>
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
        <translation>No hay ninguna canción marcada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 song to back up.</source>
        <extracomment>%1 is 1.</extracomment>
        <translation>%1 canción para respaldar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 songs to back up.</source>
        <extracomment>%1 is the number of songs checked (2 or more).</extracomment>
        <translation>%1 canciones para respaldar.</translation>
    </message>
</context>
<context>
    <name>TFormBackupSongFolderName</name>
    <message>
        <location filename="../../app/dialogs/FolderName.cpp" line="+10"/>
        <source>Copy to PC</source>
        <extracomment>The dialog&apos;s caption: the copy button&apos;s caption &quot;Copy to PC&quot;.</extracomment>
        <translation>Copiar al PC</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Song Folder Name:</source>
        <translation>Nombre de carpeta:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter a unique descriptive name for the song folder.</source>
        <translation>Escriba un nombre descriptivo y único para la carpeta de la canción.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
%1 por segundo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verifying %1

File %2 of %3, %4 of %5%6</source>
        <extracomment>%1 is the file being checked; %2 and %3: the file&apos;s number and the files&apos; count; %4 and %5: the bytes done and in all (&quot;12 MB&quot;); %6 a line &quot;5 MB per second&quot; or nothing.</extracomment>
        <translation>Verificando %1

Archivo %2 de %3, %4 de %5%6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copying %1

File %2 of %3, %4 of %5%6</source>
        <extracomment>The same while the file is copied (see the text with &quot;Verifying&quot;).</extracomment>
        <translation>Copiando %1

Archivo %2 de %3, %4 de %5%6</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
Rescued %1, could not be read %2</source>
        <extracomment>A line of its own under the progress of a rescue. %1 and %2 are sizes (&quot;5 MB&quot;).</extracomment>
        <translation>
Rescatado %1, ilegible %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+69"/>
        <source>Copying...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Copiando...</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Preparing to copy...</source>
        <translation>Preparando la copia...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Card Read Error</source>
        <extracomment>The caption of the question whether to rescue what a failing card still gives.</extracomment>
        <translation>Error de lectura de la tarjeta</translation>
    </message>
</context>
<context>
    <name>TFormPreferences</name>
    <message>
        <location filename="../../app/dialogs/Preferences.cpp" line="+14"/>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Song Library Folder:</source>
        <translation>Carpeta de la biblioteca de canciones:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>System language</source>
        <extracomment>The first choice of the language list: the language the system is set to.</extracomment>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A new language takes effect the next time Corvane starts.</source>
        <translation>El nuevo idioma se aplicará la próxima vez que se inicie Corvane.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep a second copy of every backup in:</source>
        <translation>Guardar una segunda copia de cada copia de seguridad en:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No second copy</source>
        <extracomment>Shown in the empty second-copy folder box.</extracomment>
        <translation>Sin segunda copia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep a second copy of every backup in</source>
        <translation>Guardar una segunda copia de cada copia de seguridad en</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A folder on another disk or on a network drive. Corvane marks it as its second place and never deletes anything there. Leave it empty for no second copy.</source>
        <translation>Una carpeta en otro disco o en una unidad de red. Corvane la marca como su segunda ubicación y nunca borra nada allí. Déjelo vacío para no hacer segunda copia.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>When a BR card is attached:</source>
        <translation>Al conectar una tarjeta BR:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only list its songs</source>
        <extracomment>A choice for when a BR card is attached: its songs are listed, nothing more (the default).</extracomment>
        <translation>Solo mostrar sus canciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Say whether its songs are backed up</source>
        <extracomment>A choice for when a BR card is attached: a box says whether all its songs are backed up.</extracomment>
        <translation>Decir si sus canciones están respaldadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back up its new songs at once</source>
        <extracomment>A choice for when a BR card is attached: every song not safely backed up is backed up, with progress.</extracomment>
        <translation>Respaldar sus canciones nuevas enseguida</translation>
    </message>
</context>
<context>
    <name>TFormRestoreSongName</name>
    <message>
        <location filename="../../app/dialogs/RestoreSongName.cpp" line="+13"/>
        <source>Copy to BR</source>
        <extracomment>The dialog&apos;s caption: the copy button&apos;s caption &quot;Copy to BR&quot;.</extracomment>
        <translation>Copiar al BR</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copying Song Folder:</source>
        <translation>Carpeta que se copia:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Song Name:</source>
        <extracomment>The song&apos;s name on the recorder: at most 8 characters.</extracomment>
        <translation>Nombre de la canción:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Be sure to give your song a descriptive 8-character name so that you can easily identify it on the BR. It&apos;s much easier to enter the name now with your computer keyboard than it will be later through the BR&apos;s Utility menu.</source>
        <extracomment>&quot;Utility&quot; is the name of the recorder&apos;s own menu, as its display shows it.</extracomment>
        <translation>Dé a su canción un nombre descriptivo de 8 caracteres para reconocerla fácilmente en el BR. Es mucho más fácil escribir el nombre ahora con el teclado del equipo que más tarde desde el menú Utility del BR.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Title / Description:</source>
        <translation>Título / Descripción:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This title will not be viewable in the BR but it will be viewable in Corvane and in Dravelle.</source>
        <extracomment>Dravelle is the name of another program.</extracomment>
        <translation>Este título no se verá en el BR, pero sí en Corvane y en Dravelle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TFormRestoreSongs</name>
    <message>
        <location filename="../../app/dialogs/RestoreSongsForm.cpp" line="+50"/>
        <source>Complete</source>
        <extracomment>The state of a backup whose files are all there with their recorded sizes (its bytes are compared when it is restored).</extracomment>
        <translation>Completo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Every file its manifest records is there with its recorded size. Its bytes are compared with the manifest while it is restored.</source>
        <translation>Cada archivo que registra su manifiesto está presente con el tamaño registrado. Sus bytes se comparan con el manifiesto mientras se restaura.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rescued from a failing card: %1 could not be read and would be restored as silence (zeros).</source>
        <extracomment>%1 is a size (&quot;12 KB&quot;).</extracomment>
        <translation>Rescatada de una tarjeta que falla: %1 no se pudieron leer y se restaurarían como silencio (ceros).</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Restore Songs</source>
        <translation>Restaurar canciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backups of the card:</source>
        <translation>Respaldos de la tarjeta:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Backup Folder Name</source>
        <extracomment>Column headings of the list of backups to restore. &quot;Slot&quot; is the card song folder a backup goes into (SONG0004).</extracomment>
        <translation>Nombre del respaldo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Song Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Song Name</source>
        <translation>Nombre de canción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name on Card</source>
        <translation>Nombre en la tarjeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slot</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>All backups</source>
        <extracomment>The last choice of the card list: the backups of every card.</extracomment>
        <translation>Todos los respaldos</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Check the backups to restore onto the card %1. They are restored in this order, the order of the song folders they were made of, each into the next free slot. Double-click a name or title to change it.</source>
        <extracomment>%1 is the card&apos;s label in quotes (&quot;BOSS_BR-800&quot;) or, without a label, its songs folder.</extracomment>
        <translation>Marque los respaldos que desea restaurar en la tarjeta %1. Se restauran en este orden, el de las carpetas de canción de las que se hicieron, cada uno en la siguiente posición libre. Haga doble clic en un nombre o un título para cambiarlo.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Already on the card as %1</source>
        <extracomment>The state of a backup that an earlier restore put on this card. %1 is the card&apos;s song folder (&quot;SONG0001.BR0&quot;).</extracomment>
        <translation>Ya está en la tarjeta como %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A restore by Corvane put this backup on this card as %1, and that song has not changed since, so it is not restored again. To put a second copy on the card, use Copy to BR.</source>
        <extracomment>%1 is the card&apos;s song folder (&quot;SONG0001.BR0&quot;).</extracomment>
        <translation>Una restauración de Corvane puso esta copia en esta tarjeta como %1, y esa canción no ha cambiado desde entonces, así que no se restaura de nuevo. Para poner una segunda copia en la tarjeta, use Copiar al BR.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>(none free)</source>
        <extracomment>In the Slot column: the card has no free song slot left.</extracomment>
        <translation>(ninguna libre)</translation>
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
        <translation>No hay ningún respaldo marcado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown</source>
        <extracomment>The card&apos;s free space when it cannot be told; fills %3 of &quot;%1 songs to restore, %2 needed, %3 free on the card.&quot;</extracomment>
        <translation>desconocido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 song to restore, %2 needed, %3 free on the card.</source>
        <extracomment>%1 is 1, %2 the size needed (&quot;12 MB&quot;), %3 the card&apos;s free space (&quot;950 MB&quot; or &quot;unknown&quot;).</extracomment>
        <translation>%1 canción para restaurar; necesario: %2; libre en la tarjeta: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 songs to restore, %2 needed, %3 free on the card.</source>
        <extracomment>%1 is the number of backups checked (2 or more), %2 the size needed (&quot;12 MB&quot;), %3 the card&apos;s free space (&quot;950 MB&quot; or &quot;unknown&quot;).</extracomment>
        <translation>%1 canciones para restaurar; necesario: %2; libre en la tarjeta: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> %1 damaged: restored as it holds it now.</source>
        <extracomment>Added after the count of songs to restore. %1 is 1.</extracomment>
        <translation> %1 dañado: se restaura tal como está ahora.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> %1 damaged: restored as they hold them now.</source>
        <extracomment>Added after the count of songs to restore. %1 is the number of damaged backups checked (2 or more).</extracomment>
        <translation> %1 dañados: se restauran tal como están ahora.</translation>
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
        <translation>Comprobando &quot;%1&quot;
%2

Respaldo %3 de %4, %5 de %6</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Checking &quot;%1&quot; in the second place
%2

Backup %3 of %4, %5 of %6</source>
        <extracomment>The same while the backup&apos;s copy in the second place is read.</extracomment>
        <translation>Comprobando «%1» en la segunda ubicación
%2

Respaldo %3 de %4, %5 de %6</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>
The check was cancelled before every backup was checked.</source>
        <translation>
La comprobación se canceló antes de comprobar todos los respaldos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Repair replaces each damaged or missing copy with a copy of the intact one in the other place; a damaged copy is set aside, never deleted.</source>
        <translation>
Reparar sustituye cada copia dañada o ausente por una copia de la intacta de la otra ubicación; una copia dañada se aparta, nunca se borra.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
A damaged backup no longer holds the bytes it was made from; back the song up again if it is still on the card. Nothing was changed.</source>
        <translation>
Un respaldo dañado ya no contiene los bytes de los que se hizo; vuelva a respaldar la canción si sigue en la tarjeta. No se cambió nada.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copying &quot;%1&quot; back into the library (%2 of %3)
%4</source>
        <extracomment>%1 is the backup&apos;s folder name; %2 and %3: its number and the backups&apos; count; %4 the file being copied.</extracomment>
        <translation>Copiando «%1» de vuelta a la biblioteca (%2 de %3)
%4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copying &quot;%1&quot; into the second place (%2 of %3)
%4</source>
        <extracomment>%1 is the backup&apos;s folder name; %2 and %3: its number and the backups&apos; count; %4 the file being copied.</extracomment>
        <translation>Copiando «%1» a la segunda ubicación (%2 de %3)
%4</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Not in the library</source>
        <translation>No está en la biblioteca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not there (second copy pending)</source>
        <translation>No está (segunda copia pendiente)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Intact</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>Intacto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Damaged</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>Dañado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without manifest (cannot be checked)</source>
        <extracomment>A backup&apos;s result in the Result column: the backup has no list of its files and checksums.</extracomment>
        <translation>Sin manifiesto (no comprobable)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not found</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>No encontrado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty (holds no song)</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>Vacío (sin canción)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not be checked</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>No se pudo comprobar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rescued (not complete)</source>
        <extracomment>A backup&apos;s result in the Result column: rescued from a failing card, not complete; what it holds reads as saved.</extracomment>
        <translation>Rescatada (incompleta)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Verifying...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Verificando...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the backups&apos; manifests...</source>
        <translation>Leyendo los manifiestos de los respaldos...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>There is not enough memory to check it.</source>
        <translation>No hay memoria suficiente para comprobarlo.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Repairing...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>Reparando...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Verify Library</source>
        <translation>Verificar biblioteca</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+51"/>
        <location line="+3"/>
        <source>Backup / File</source>
        <extracomment>Column headings of the library check&apos;s results.
----------
Column headings of the library check&apos;s results with a second place: each backup&apos;s result in each place.</extracomment>
        <translation>Respaldo / Archivo</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+54"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Second Place</source>
        <translation>Segunda ubicación</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>and %1 more damaged files</source>
        <extracomment>The last line of a backup&apos;s damaged files when not all are listed. %1 is a number.</extracomment>
        <translation>y %1 archivos dañados más</translation>
    </message>
</context>
<context>
    <name>TextHelpers</name>
    <message>
        <location filename="../../common/TextHelpers.cpp" line="+136"/>
        <source> %1 Song     Total Size: %2</source>
        <extracomment>The status line under a list of songs; %1 is 1, %2 a size with its unit (&quot;12 MB&quot;). Keep the blanks.</extracomment>
        <translation> %1 canción     Tamaño total: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> %1 Songs     Total Size: %2</source>
        <extracomment>The status line under a list of songs; %1 is a number of songs other than 1, %2 a size with its unit (&quot;12 MB&quot;). Keep the blanks.</extracomment>
        <translation> %1 canciones     Tamaño total: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 at %2</source>
        <extracomment>When the program was built: %1 is the date (&quot;Oct 6 2011&quot;), %2 the time (&quot;9:49 PM&quot;).</extracomment>
        <translation>%1 a las %2</translation>
    </message>
</context>
</TS>
