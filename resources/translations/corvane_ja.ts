<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BackupManifest</name>
    <message>
        <location filename="../../library/BackupManifest.cpp" line="+190"/>
        <source>It lists unreadable bytes of the file &quot;%1&quot; that the file does not have</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>ファイル「%1」にないバイトを読み取れないバイトとして記載しています</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>It is not valid JSON (%1)</source>
        <extracomment>%1 is the JSON parser&apos;s own description of the fault.</extracomment>
        <translation>有効なJSONではありません (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>It is not a backup manifest</source>
        <translation>バックアップのマニフェストではありません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its format %1 is not one this version of Corvane reads</source>
        <extracomment>%1 is the manifest&apos;s format number.</extracomment>
        <translation>形式 %1 は、このバージョンのCorvaneでは読み込めません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It lists no files</source>
        <translation>ファイルが1つも記載されていません</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>It lists a file it does not describe properly</source>
        <translation>正しく記述されていないファイルが記載されています</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>It lists the file &quot;%1&quot; with the size %2, which is not a whole number of bytes that a file can have</source>
        <extracomment>%1 is a file&apos;s path inside the backup, %2 the size (a number) the manifest gives it.</extracomment>
        <translation>ファイル「%1」のサイズが %2 と記載されていますが、ファイルのバイト数として有効な整数ではありません</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>It lists a file without a checksum</source>
        <translation>チェックサムのないファイルが記載されています</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>It is not a regular file that can be read</source>
        <translation>読み込める通常のファイルではありません</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>It is far too large to be a backup manifest</source>
        <translation>バックアップのマニフェストとしては大きすぎます</translation>
    </message>
    <message>
        <location line="+67"/>
        <location filename="../../library/SongSample.cpp" line="+29"/>
        <source>Is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../library/RestoreRecords.cpp" line="+140"/>
        <source>No such file or directory</source>
        <translation>そのようなファイルやディレクトリはありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../library/SongSample.cpp" line="+16"/>
        <source>There is not enough memory</source>
        <translation>メモリが不足しています</translation>
    </message>
</context>
<context>
    <name>BackupRepair</name>
    <message>
        <location filename="../../transfer/BackupRepair.cpp" line="+29"/>
        <source>the library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the second place</source>
        <translation>2つ目の保存先</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>.%1 (damaged %2)</source>
        <extracomment>The hidden name a damaged backup folder is given when it is set aside: %1 is its name, %2 a date and time. Keep the leading dot, which hides it.</extracomment>
        <translation>.%1 (破損 %2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>There is no backup &quot;%1&quot; in %2 to repair it from.</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 &quot;the library&quot; or &quot;the second place&quot;.</extracomment>
        <translation>修復元となるバックアップ「%1」が %2 にありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup %1 has no manifest that can be read, so nothing tells whether it is intact; it is not used to repair another copy.</source>
        <extracomment>%1 is a backup folder&apos;s path.</extracomment>
        <translation>バックアップ %1 には読み取れるマニフェストがないため、正常かどうか分かりません。他のコピーの修復には使いません。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; was repaired in %2: %3 is a copy of %4.</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 &quot;the library&quot; or &quot;the second place&quot;, %3 the folder it is in now, %4 the folder it was copied from.</extracomment>
        <translation>「%1」を %2 で修復しました: %3 は %4 のコピーです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> The damaged copy was not deleted: it was set aside as the hidden folder %1.</source>
        <extracomment>%1 is a hidden folder&apos;s path.</extracomment>
        <translation> 破損したコピーは削除していません。隠しフォルダー %1 として退避しました。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 is not a backup folder; Corvane leaves it as it is and repairs nothing there.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>%1 はバックアップフォルダーではありません。Corvane はそのままにし、そこでは何も修復しません。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The damaged folder %1 could not be set aside as %2.</source>
        <extracomment>%1 is the damaged backup folder&apos;s path, %2 the hidden name it was to get.</extracomment>
        <translation>破損したフォルダー %1 を %2 として退避できませんでした。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The damaged copy is in the hidden folder %1; rename it back to %2 if you need it there.</source>
        <extracomment>%1 is the hidden folder&apos;s path, %2 the backup&apos;s folder.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
破損したコピーは隠しフォルダー %1 にあります。そこで必要な場合は名前を %2 に戻してください。</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+17"/>
        <source>No second place is set.</source>
        <translation>2つ目の保存先が設定されていません。</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Every backup is intact in both places; nothing to repair.</source>
        <translation>すべてのバックアップが両方の保存先で正常です。修復するものはありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backups repaired: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of backups.</extracomment>
        <translation>修復したバックアップ: %2 件中 %1 件。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Not repaired: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> 修復できなかったもの: %1 件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Cancelled; %1 not repaired.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> キャンセルしました。%1 件は修復していません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Backups that cannot be repaired, with no intact copy in either place: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> どちらの保存先にも正常なコピーがなく修復できないバックアップ: %1 件。</translation>
    </message>
</context>
<context>
    <name>BackupVerification</name>
    <message>
        <location filename="../../library/BackupListingCheck.cpp" line="+97"/>
        <location filename="../../library/BackupVerification.cpp" line="+82"/>
        <source>It holds %1 bytes; the backup was made with %2.</source>
        <extracomment>%1 and %2 are numbers of bytes.</extracomment>
        <translation>現在は%1バイトですが、バックアップ時は%2バイトでした。</translation>
    </message>
    <message>
        <location filename="../../library/BackupVerification.cpp" line="+12"/>
        <source>intact</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>damaged</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>破損</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>without manifest</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>マニフェストなし</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>空</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not be checked</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>検証不可</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rescued</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column: made of a failing card, it lacks what could not be read, and holds the rest as it was saved.</extracomment>
        <translation>救出</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not found</source>
        <extracomment>A backup&apos;s result of the check, shown in a narrow column.</extracomment>
        <translation>見つかりません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>missing</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>欠落</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>size</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>content</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>内容</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unreadable</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>読込不可</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unexpected</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path.</extracomment>
        <translation>余分</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>manifest</source>
        <extracomment>What is wrong with a file of a backup, shown in brackets after its path: its manifest cannot be read.</extracomment>
        <translation>マニフェスト</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 backup checked: %2 intact, %3 damaged</source>
        <extracomment>%1 is 1; %2 and %3 are numbers of backups. The sentence goes on with the counts that follow.</extracomment>
        <translation>バックアップ%1件を検証: 正常 %2、破損 %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 backups checked: %2 intact, %3 damaged</source>
        <extracomment>%1 is a number of backups other than 1; %2 and %3 are numbers of backups. The sentence goes on with the counts that follow.</extracomment>
        <translation>バックアップ%1件を検証: 正常 %2、破損 %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 rescued</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups rescued from a failing card.</extracomment>
        <translation>、救出 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 empty</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups.</extracomment>
        <translation>、空 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 without manifest</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups.</extracomment>
        <translation>、マニフェストなし %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 could not be checked</source>
        <extracomment>Goes on the sentence &quot;%1 backups checked: ...&quot;; %1 is a number of backups.</extracomment>
        <translation>、検証不可 %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>
There is no backup &quot;%1&quot;.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>
バックアップ「%1」はありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
%1: It holds no song: its manifest records no file.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>
%1: ソングが入っていません。マニフェストにファイルが1つも記録されていません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
%1: Rescued from a failing card: %2 could not be read and are zeros in it; every other byte is as it was saved.</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 a size (&quot;12 KB&quot;).</extracomment>
        <translation>
%1: 故障しかけたカードから救出されました: %2 は読み取れず、ゼロになっています。その他のバイトはすべて保存したときのままです。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>
%1: It could not be checked: %2</source>
        <extracomment>%1 is a backup&apos;s folder name, %2 the reason (one sentence).</extracomment>
        <translation>
%1: 検証できませんでした: %2</translation>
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
すべてのバックアップを検証する前に、検証が中止されました。</translation>
    </message>
    <message>
        <location filename="../../library/BackupListingCheck.cpp" line="-50"/>
        <location filename="../../library/BackupVerification.cpp" line="+166"/>
        <source>Its folder cannot be read.</source>
        <translation>フォルダーを読み込めません。</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../library/BackupVerification.cpp" line="+18"/>
        <source>The manifest cannot be read: %1.</source>
        <extracomment>%1 is the reason, a sentence that starts in lower case.</extracomment>
        <translation>マニフェストを読み込めません: %1。</translation>
    </message>
    <message>
        <location filename="../../library/BackupVerification.cpp" line="+14"/>
        <source>It is in the backup but not in its manifest.</source>
        <translation>バックアップにありますが、マニフェストにはありません。</translation>
    </message>
    <message>
        <location filename="../../library/BackupListingCheck.cpp" line="+26"/>
        <location filename="../../library/BackupVerification.cpp" line="+26"/>
        <source>It is not in the backup.</source>
        <translation>バックアップにありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../library/BackupVerification.cpp" line="+4"/>
        <source>It was a link and is not one now.</source>
        <translation>以前はリンクでしたが、現在はリンクではありません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../library/BackupVerification.cpp" line="+1"/>
        <source>It is a link now.</source>
        <translation>現在はリンクになっています。</translation>
    </message>
    <message>
        <location filename="../../library/BackupVerification.cpp" line="+26"/>
        <source>Its bytes differ from those backed up.</source>
        <translation>バックアップ時とバイト内容が異なります。</translation>
    </message>
</context>
<context>
    <name>BatchBackup</name>
    <message>
        <location filename="../../transfer/BatchBackup.cpp" line="+39"/>
        <source>%1 song</source>
        <extracomment>%1 is 1.</extracomment>
        <translation>%1曲</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 songs</source>
        <extracomment>%1 is a number of songs other than 1.</extracomment>
        <translation>%1曲</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No backup was chosen; nothing to do.</source>
        <translation>バックアップが選択されていません。処理は行いません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every song on the card is backed up; nothing to do.</source>
        <translation>カードのソングはすべてバックアップ済みです。処理は行いません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 restored</source>
        <extracomment>%1 is a number, %2 &quot;%1 song&quot; or &quot;%1 songs&quot; (how many were to be restored).</extracomment>
        <translation>%2のうち%1曲を復元</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2 backed up</source>
        <extracomment>%1 is a number, %2 &quot;%1 song&quot; or &quot;%1 songs&quot; (how many were to be backed up).</extracomment>
        <translation>%2のうち%1曲をバックアップ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 failed</source>
        <extracomment>Goes on &quot;%1 of %2 backed up&quot; or &quot;... restored&quot;; %1 is a number of songs.</extracomment>
        <translation>、%1曲は失敗</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 rescued in part</source>
        <extracomment>Goes on &quot;%1 of %2 backed up&quot;; %1 is a number of songs the card could not give in full.</extracomment>
        <translation>、一部救出 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 already on the card</source>
        <extracomment>Goes on &quot;%1 of %2 restored&quot;; %1 is a number of songs that an earlier restore put on the card.</extracomment>
        <translation>、%1 曲はカード上に既にあります</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Cancelled</source>
        <extracomment>Follows the summary&apos;s first sentence; one of the two texts below may follow it before the full stop.</extracomment>
        <translation> 中止しました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: the song being copied was not kept</source>
        <extracomment>Follows &quot; Cancelled&quot;.</extracomment>
        <translation>: コピー中のソングは保存されていません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 not started</source>
        <extracomment>Follows &quot; Cancelled&quot; or &quot; Cancelled: the song being copied was not kept&quot;. %1 is &quot;:&quot; after the first and &quot;,&quot; after the second; %2 is &quot;%1 song&quot; or &quot;%1 songs&quot;.</extracomment>
        <translation>%1 %2は開始されていません</translation>
    </message>
</context>
<context>
    <name>BatchRestore</name>
    <message>
        <location filename="../../transfer/BatchRestore.cpp" line="+100"/>
        <source>The song backup &quot;%1&quot; holds no BR folder.</source>
        <extracomment>%1 is the backup&apos;s folder name.</extracomment>
        <translation>ソングのバックアップ「%1」にBRフォルダーがありません。</translation>
    </message>
</context>
<context>
    <name>BatchRunProgress</name>
    <message>
        <location filename="../../app/dialogs/BatchRunProgress.cpp" line="+34"/>
        <source>, %1 per second</source>
        <extracomment>Added after the bytes done. %1 is a size (&quot;5 MB&quot;).</extracomment>
        <translation>、毎秒%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
About %1 left</source>
        <extracomment>A line of its own. %1 is a time in minutes and seconds (&quot;1:15&quot;).</extracomment>
        <translation>
残り約%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; onto the card</source>
        <extracomment>The song being restored: %1 is its backup&apos;s folder name.</extracomment>
        <translation>「%1」をカードへ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 into &quot;%2&quot;</source>
        <extracomment>The song being backed up: %1 is its card folder (&quot;SONG0003&quot;), %2 its backup&apos;s folder name.</extracomment>
        <translation>%1を「%2」へ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Song %1 of %2: %3
Verifying %4 (file %5 of %6)

%7 of %8%9%10</source>
        <extracomment>%1 and %2: the song&apos;s number and the songs&apos; count; %3 which song and where to (&quot;SONG0003 into &quot;Demo&quot;&quot;); %4 the file being copied; %5 and %6: the file&apos;s number and the files&apos; count; %7 and %8: the bytes done and in all (&quot;12 MB&quot;); %9 &quot;, 5 MB per second&quot; or nothing; %10 a line &quot;About 1:15 left&quot; or nothing.</extracomment>
        <translation>ソング %1/%2: %3
%4を検証中 (ファイル %5/%6)

%7/%8%9%10</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Song %1 of %2: %3
Copying %4 (file %5 of %6)

%7 of %8%9%10</source>
        <extracomment>The same while the file is copied (see the text with &quot;Verifying&quot;).</extracomment>
        <translation>ソング %1/%2: %3
%4をコピー中 (ファイル %5/%6)

%7/%8%9%10</translation>
    </message>
</context>
<context>
    <name>BatchTransfer</name>
    <message>
        <location filename="../../transfer/BatchTransfer.cpp" line="+100"/>
        <source>The card can no longer be read: its folder %1 is gone or cannot be read. Was the card removed? Attach it again, then restore the songs that were not restored.</source>
        <extracomment>%1 is the card&apos;s songs folder (.../ROLAND/BR0).</extracomment>
        <translation>カードを読み取れなくなりました: フォルダー %1 が見つからないか、読み取れません。カードを取り外しましたか? カードをもう一度接続してから、復元されなかったソングを復元してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The card can no longer be read: its folder %1 is gone or cannot be read. Was the card removed? Attach it again, then back up the songs that were not backed up.</source>
        <extracomment>%1 is the card&apos;s songs folder (.../ROLAND/BR0).</extracomment>
        <translation>カードを読み取れなくなりました: フォルダー %1 が見つからないか、読み取れません。カードを取り外しましたか? カードをもう一度接続してから、バックアップされなかったソングをバックアップしてください。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 into &quot;%2&quot;: %3</source>
        <extracomment>A song that failed to be backed up: %1 is the card&apos;s song folder, %2 the backup&apos;s name, %3 what went wrong.</extracomment>
        <translation>%1を「%2」へ: %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The second copy of %1 is pending. %2<byte value="xd"/>
<byte value="xd"/>
Corvane makes it when the second place is ready again (corvane-cli second-copy).</source>
        <extracomment>%1 lists backup names, %2 says why (a sentence or two).</extracomment>
        <translation>%1 の2つ目のコピーは保留中です。%2<byte value="xd"/>
<byte value="xd"/>
2つ目の保存先が再び使えるようになったら、Corvane が作成します (corvane-cli second-copy)。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A second copy of each backup is in %1.</source>
        <extracomment>%1 is the second place&apos;s folder.</extracomment>
        <translation>各バックアップの2つ目のコピーは %1 にあります。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot;: Its copy in the library is damaged; the song was restored from its second copy in %2.</source>
        <extracomment>%1 is a backup&apos;s name, %2 the folder of its second copy.</extracomment>
        <translation>「%1」: ライブラリ内のコピーが破損しているため、%2 にある2つ目のコピーからソングを復元しました。</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Already on the card as %1; not copied again.</source>
        <extracomment>%1 is the card&apos;s song folder (&quot;SONG0001.BR0&quot;) that an earlier restore of the backup made.</extracomment>
        <translation>既に %1 としてカード上にあります。再度コピーしませんでした。</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>%1 rescued into &quot;%2&quot;: %3</source>
        <extracomment>A song the card could not give in full: %1 is the card&apos;s song folder, %2 the backup&apos;s name, %3 what could not be read.</extracomment>
        <translation>%1 を「%2」に救出: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../cli/CommandLine.cpp" line="+205"/>
        <source>No command given; see corvane-cli --help.</source>
        <translation>コマンドが指定されていません。corvane-cli --help を参照してください。</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>%1 takes no operand: &quot;%2&quot;.</source>
        <extracomment>%1 is a command as given (&quot;songs&quot;, &quot;backup --new&quot;), %2 the operand given.</extracomment>
        <translation>%1 にはオペランドを指定できません:「%2」。</translation>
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
        <translation>BOSS BRシリーズのカードにあるソングと、ライブラリにあるソングのバックアップを一覧表示し、ソングをどちらの方向にもコピーします。

コマンド:
  cards                       接続されているBRカード
  songs [--checksum]          カードのソングと、それぞれのバックアップ状態
  status [--checksum]         カードのすべてのソングが安全にバックアップされているか
                              (そのときだけ終了ステータス 0)
  backups                     ライブラリにあるソングのバックアップ
  backup SONG0003 [--as NAME] カードのソングをライブラリにバックアップ
  backup --new [--checksum]   確実にバックアップされていないソングをすべてバックアップ
  verify [NAME...] [--second-copy PATH]
                              ライブラリと2つ目の保存先のバックアップを読み直し、
                              マニフェストと照合
  repair [NAME...] [--second-copy PATH]
                              一方で破損または欠けているバックアップを、
                              もう一方の正常なコピーで置き換える
  restore NAME [--name SONGNAME] [--title TEXT] [--even-if-damaged]
                              バックアップをカードの次の空きスロットに復元
  restore NAME NAME... [--in-song-order] | --card-of LABEL [--even-if-damaged]
                              複数のバックアップを、それぞれ次の空きスロットに復元
  second-copy [--second-copy PATH]
                              2つ目の保存先にないバックアップをすべてそこへコピー
  second-copy --set PATH      各バックアップのコピーを受け取る2つ目の保存先を選ぶ

終了ステータス: 0 すべて成功、1 失敗あり、2 使い方または入力の誤り。</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cards, songs, status, backups, backup, restore, verify, repair or second-copy.</source>
        <extracomment>The command names stay as they are.</extracomment>
        <translation>cards, songs, status, backups, backup, restore, verify, repair, second-copy のいずれか。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>--%1 does not go with %2.</source>
        <extracomment>%1 is an option&apos;s name (&quot;--%1&quot; shows as &quot;--title&quot;), %2 a command as given (&quot;songs&quot;, &quot;songs --names&quot;, &quot;backup --new&quot;, &quot;backup SONG0003&quot;).</extracomment>
        <translation>--%1 は %2 と一緒に使えません。</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Unknown command &quot;%1&quot;; see corvane-cli --help.</source>
        <extracomment>%1 is the command as typed.</extracomment>
        <translation>不明なコマンド「%1」です。corvane-cli --help を参照してください。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The song library folder %1 does not exist.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>ソングライブラリのフォルダー %1 が存在しません。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>%1 BR cards have the label &quot;%2&quot;: %3. Name the one you mean with --card PATH.</source>
        <extracomment>%1 is a number (2 or more), %2 the volume label, %3 the cards&apos; folders. Keep &quot;--card PATH&quot;.</extracomment>
        <translation>ラベルが「%2」のBRカードが%1枚あります: %3。使うカードを --card PATH で指定してください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 BR cards are attached: %2. Name the one you mean with --card PATH or --card LABEL.</source>
        <extracomment>%1 is a number (2 or more), %2 the cards, each its folder and its volume label in brackets. Keep &quot;--card PATH&quot;, &quot;--card LABEL&quot;.</extracomment>
        <translation>BRカードが%1枚接続されています: %2。使うカードを --card PATH または --card LABEL で指定してください。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No BR card was found: attach the recorder&apos;s card, or name its folder with --card.</source>
        <translation>BRカードが見つかりません。レコーダーのカードを接続するか、--card でカードのフォルダーを指定してください。</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 is not a BR card: it holds no ROLAND/BR0 folder.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>%1 はBRカードではありません。ROLAND/BR0 フォルダーがありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No BR card has the label or folder &quot;%1&quot;.</source>
        <extracomment>%1 is what was given with --card: a volume label or a folder.</extracomment>
        <translation>ラベルまたはフォルダーが「%1」のBRカードはありません。</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../cli/ListCommands.cpp" line="+163"/>
        <source>unknown</source>
        <extracomment>The free space of a card that cannot be told, in the narrow Free column.
----------
A song&apos;s state when the song library folder does not exist.</extracomment>
        <translation>不明</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The output could not be written: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>出力を書き込めませんでした: %1。</translation>
    </message>
    <message>
        <location filename="../../cli/CommandLineInternal.h" line="+153"/>
        <source>Print machine-readable JSON on stdout.</source>
        <translation>機械で読み取れるJSONを標準出力に出力します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The song library folder (default: the window&apos;s setting).</source>
        <translation>ソングライブラリのフォルダー (既定: ウィンドウ版の設定)。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The BR card: its folder or its volume label (default: the card found).</source>
        <translation>BRカードのフォルダーまたはボリュームラベル (既定: 見つかったカード)。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>backup: the backup&apos;s folder name.</source>
        <translation>backup: バックアップのフォルダー名。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore: the song name to write (8 characters; kept when not given).</source>
        <extracomment>8 is the most characters a song name holds on the recorder.</extracomment>
        <translation>restore: 書き込むソング名 (8文字。省略すると保存されている名前のまま)。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>restore: the song&apos;s title.</source>
        <translation>restore: ソングのタイトル。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup: every song that is not safely backed up (any state but &quot;backed up&quot;).</source>
        <extracomment>&quot;backed up&quot; is a song&apos;s state as the songs command shows it.</extracomment>
        <translation>backup: 確実にバックアップされていないすべてのソング (状態が「バックアップ済み」以外のもの)。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>songs, backup --new: compare the songs&apos; checksums with the backups&apos; instead of names, sizes and times (reads every card song).</source>
        <translation>songs, backup --new: 名前・サイズ・日時ではなく、ソングとバックアップのチェックサムを比較します (カードのソングをすべて読み込みます)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore: restore a backup that no longer holds what its manifest records, as it is now.</source>
        <translation>restore: マニフェストの記録と内容が一致しなくなったバックアップを、現在の内容のまま復元します。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup: when the card cannot be read in places, save what can be read as a rescued backup that lists what was lost, instead of failing. restore: restore a rescued backup as it is, with silence in its gaps.</source>
        <translation>backup: カードに読み取れない箇所があるとき、失敗せずに読み取れる部分を救出バックアップとして保存し、失われた部分を記録します。restore: 救出バックアップをそのまま、欠けた箇所を無音にして復元します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>restore: every backup made of the card of that volume label, in song order.</source>
        <translation>restore: そのボリュームラベルのカードから作成したすべてのバックアップを、ソング順に復元します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>restore: the backups in the order of the song folders they were made of, then by date, instead of the order given.</source>
        <translation>restore: 指定した順ではなく、作成元のソングフォルダーの順、次に日時の順にバックアップを復元します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cards, songs, backups: only the labels, song folders or backup names, each ended by a NUL byte; changes nothing (for shell completion).</source>
        <extracomment>NUL is the zero byte that ends each name, as shell completion reads them.</extracomment>
        <translation>cards, songs, backups: ラベル、ソングフォルダー、バックアップ名だけを、それぞれNULバイトで終えて表示します。何も変更しません(シェル補完用)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>second-copy: choose this existing folder as the second place (it is marked and stored as the window&apos;s setting).</source>
        <translation>second-copy: この既存のフォルダーを2つ目の保存先に選ぶ (印を付け、ウィンドウの設定として保存)。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>backup, restore, songs, verify, repair, second-copy: the second place (default: the window&apos;s setting); it must have been chosen with second-copy --set.</source>
        <translation>backup、restore、songs、verify、repair、second-copy: 2つ目の保存先 (既定: ウィンドウの設定)。second-copy --set で選んだものでなければなりません。</translation>
    </message>
    <message>
        <location filename="../../cli/ListCommands.cpp" line="-117"/>
        <source>No BR card is attached.</source>
        <translation>BRカードが接続されていません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Path</source>
        <extracomment>Headings of the table of cards (cards command).</extracomment>
        <translation>パス</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Songs</source>
        <translation>ソング数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free</source>
        <translation>空き</translation>
    </message>
    <message>
        <location line="+24"/>
        <source> on %1</source>
        <extracomment>Follows the backup&apos;s name in a song&apos;s state; %1 is the backup&apos;s date and time.</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backed up as &quot;%1&quot;</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name. &quot; on &lt;date&gt;&quot; may follow.</extracomment>
        <translation>バックアップ済み:「%1」</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>maybe backed up as &quot;%1&quot;%2 (not known to be of this song; --checksum tells)</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;. Keep &quot;--checksum&quot;.</extracomment>
        <translation>バックアップ済み(未確認):「%1」%2 (このソングのものかは不明。--checksum で確認できます)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup damaged: &quot;%1&quot;%2</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;.</extracomment>
        <translation>バックアップ破損:「%1」%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backed up as &quot;%1&quot;%2 only in a library on this card (not safe)</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;.</extracomment>
        <translation>「%1」%2 としてこのカード上のライブラリにのみバックアップ (安全ではありません)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backed up as &quot;%1&quot;%2, second copy pending (not safe): %3</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;, %3 why (a sentence).</extracomment>
        <translation>「%1」%2 としてバックアップ済み、2つ目のコピーは保留中 (安全ではありません): %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%3 as &quot;%1&quot;%2 (not safe)</source>
        <extracomment>A song&apos;s state; %1 is the backup&apos;s name, %2 empty or &quot; on &lt;date&gt;&quot;, %3 &quot;rescued, 12 KB unreadable in 2 files&quot;.</extracomment>
        <translation>%3:「%1」%2(安全ではありません)</translation>
    </message>
    <message>
        <location line="+47"/>
        <location filename="../../cli/StatusCommand.cpp" line="+39"/>
        <source>Cancelled: the song states were not all compared.</source>
        <translation>中止しました: ソングの状態をすべては比較できていません。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Song Folder</source>
        <extracomment>Headings of the table of a card&apos;s songs (songs command), as the window&apos;s grid has them.</extracomment>
        <translation>ソングフォルダー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <location filename="../../cli/VerifyCommands.cpp" line="-70"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Title / Description</source>
        <translation>タイトル/説明</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+62"/>
        <source>Created with</source>
        <translation>作成機種</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>     %1 free.</source>
        <extracomment>Goes on the line &quot; 3 Songs Total Size: 12 MB&quot;; %1 is the card&apos;s free space with its unit. Keep the blanks.</extracomment>
        <translation>     空き %1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
The song library folder %1 does not exist: the songs&apos; states are unknown.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>
ソングライブラリのフォルダー %1 が存在しないため、ソングの状態は不明です。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The song backup &quot;%1&quot; is not used: %2</source>
        <extracomment>Said below the table of backups. %1 is a backup&apos;s name, %2 why (a sentence).</extracomment>
        <translation>ソングのバックアップ「%1」は使われません。%2</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../../cli/VerifyCommands.cpp" line="-1"/>
        <source>Song Folder Name</source>
        <extracomment>Headings of the table of backups (backups command), as the window&apos;s grid has them.
----------
Headings of the table of checked backups (verify command).</extracomment>
        <translation>ソングフォルダー名</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>日時</translation>
    </message>
    <message>
        <location filename="../../cli/TransferCommands.cpp" line="+269"/>
        <location line="+115"/>
        <location filename="../../cli/VerifyCommands.cpp" line="-67"/>
        <source>There is no song backup &quot;%1&quot; in %2.</source>
        <extracomment>%1 is a backup&apos;s name, %2 the library&apos;s folder.</extracomment>
        <translation>%2 にソングのバックアップ「%1」はありません。</translation>
    </message>
    <message>
        <location filename="../../cli/VerifyCommands.cpp" line="+3"/>
        <source>There is no song backup &quot;%1&quot; in %2 nor in the second place %3.</source>
        <extracomment>%1 is a backup&apos;s name, %2 the library&apos;s folder, %3 the second place&apos;s.</extracomment>
        <translation>ソングのバックアップ「%1」は %2 にも 2つ目の保存先 %3 にもありません。</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Files</source>
        <translation>ファイル数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Library</source>
        <extracomment>Headings of the last two columns of the table of checked backups with a second place (verify command): each backup&apos;s result in each place.</extracomment>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Place</source>
        <translation>2つ目の保存先</translation>
    </message>
    <message>
        <location filename="../../cli/TerminalProgress.cpp" line="+121"/>
        <source>%1: copying %2 of %3</source>
        <extracomment>A copy&apos;s progress line: %1 is the song, %2 and %3 amounts with their unit (&quot;12.5 MB&quot;).</extracomment>
        <translation>%1: コピー中 %2/%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: verifying %2 of %3</source>
        <extracomment>A copy&apos;s progress line while the copy is read back: %1 is the song, %2 and %3 amounts with their unit (&quot;12.5 MB&quot;).</extracomment>
        <translation>%1: 検証中 %2/%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 could not be read</source>
        <extracomment>Goes on a progress line of a rescue: %1 is an amount with its unit (&quot;12.5 MB&quot;) that could not be read.</extracomment>
        <translation>、読み取れず %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+26"/>
        <source>, %1/s</source>
        <extracomment>Goes on a progress line: the speed; %1 is an amount with its unit (&quot;12.5 MB&quot;).</extracomment>
        <translation>、%1/秒</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>, %1 left</source>
        <extracomment>Goes on a progress line: the time still needed; %1 is minutes and seconds (&quot;1:15&quot;).</extracomment>
        <translation>、残り%1</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 in the second place</source>
        <extracomment>A backup in the check&apos;s progress line while its copy in the second place is read; %1 is its name.</extracomment>
        <translation>2つ目の保存先の %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 of %3): checking %4 of %5</source>
        <extracomment>The check&apos;s progress line: %1 is the backup, %2 its number, %3 how many there are, %4 and %5 amounts with their unit (&quot;12.5 MB&quot;).</extracomment>
        <translation>%1 (%2/%3): 検証中 %4/%5</translation>
    </message>
    <message>
        <location filename="../../cli/TransferCommands.cpp" line="-372"/>
        <source>To restore it as it is, add --even-if-damaged.</source>
        <extracomment>Follows the report of a backup found damaged and not restored. Keep &quot;--even-if-damaged&quot;.</extracomment>
        <translation>現在の内容のまま復元するには、--even-if-damaged を付けてください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To save what can still be read as a rescued backup, add --rescue.</source>
        <extracomment>Follows the report of a backup that failed because the card could not be read. Keep &quot;--rescue&quot;.</extracomment>
        <translation>まだ読み取れる部分を救出バックアップとして保存するには、--rescue を付けてください。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Several song folders show as &quot;%1&quot;; name the folder exactly, with &quot;.BR0&quot;.</source>
        <extracomment>%1 is the song folder as typed (SONG0001).</extracomment>
        <translation>「%1」と表示されるソングフォルダーが複数あります。「.BR0」を付けて、フォルダー名を正確に指定してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no song &quot;%1&quot; on the card %2.</source>
        <extracomment>%1 is the song folder as typed (SONG0001), %2 the card&apos;s folder.</extracomment>
        <translation>カード %2 にソング「%1」はありません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>backup takes one song folder, for instance: corvane-cli backup SONG0003</source>
        <extracomment>Keep the command line in it as it is.</extracomment>
        <translation>backup にはソングフォルダーを1つ指定します。例: corvane-cli backup SONG0003</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>That folder already exists.</source>
        <translation>そのフォルダーはすでに存在します。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 (%2 of %3)</source>
        <extracomment>The song being copied in a run of several: %1 its name, %2 its number, %3 how many there are.</extracomment>
        <translation>%1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancelled: the song states were not all compared; nothing was backed up.</source>
        <translation>中止しました: ソングの状態をすべては比較できていないため、何もバックアップしていません。</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>restore takes one backup name, for instance: corvane-cli restore &quot;Night take&quot;</source>
        <extracomment>Keep the command line in it; the backup name in it is an example and may be translated.</extracomment>
        <translation>restore にはバックアップ名を1つ指定します。例: corvane-cli restore &quot;夜のテイク&quot;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The song backup &quot;%1&quot; holds no BR folder.</source>
        <extracomment>%1 is the backup&apos;s name.</extracomment>
        <translation>ソングのバックアップ「%1」にBRフォルダーがありません。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>To restore it as it is, with silence in its gaps, add --rescue.</source>
        <extracomment>Follows the report of a rescued backup that was not restored. Keep &quot;--rescue&quot;.</extracomment>
        <translation>欠けた箇所を無音にしてそのまま復元するには、--rescue を付けてください。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--name and --title go with the restore of one backup only.</source>
        <translation>--name と --title は、バックアップを1つだけ復元するときに使えます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give either backup names or --card-of, not both.</source>
        <translation>バックアップ名と --card-of のどちらか一方を指定してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>restore takes one backup name or more, for instance: corvane-cli restore &quot;Night take&quot; &quot;Morning take&quot;</source>
        <extracomment>Keep the command line in it; the backup names in it are examples and may be translated.</extracomment>
        <translation>restore にはバックアップ名を1つ以上指定します。例: corvane-cli restore &quot;夜のテイク&quot; &quot;朝のテイク&quot;</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cancelled: the library was not read; nothing was restored.</source>
        <translation>中止しました: ライブラリを読み込めていないため、何も復元していません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No song backup in %1 was made of the card &quot;%2&quot;.</source>
        <extracomment>%1 is the library&apos;s folder, %2 a card&apos;s volume label.</extracomment>
        <translation>%1 には、カード「%2」から作成したソングのバックアップがありません。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The song backup &quot;%1&quot; is named twice.</source>
        <extracomment>%1 is a backup&apos;s name.</extracomment>
        <translation>ソングのバックアップ「%1」が2回指定されています。</translation>
    </message>
    <message>
        <location filename="../../cli/SecondCopyCommands.cpp" line="+26"/>
        <source>--second-copy takes a folder.</source>
        <extracomment>Keep &quot;--second-copy&quot;.</extracomment>
        <translation>--second-copy にはフォルダーを指定します。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--set takes a folder.</source>
        <extracomment>Keep &quot;--set&quot;.</extracomment>
        <translation>--set にはフォルダーを指定します。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The second place is now %1: each backup gets a second copy there.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>2つ目の保存先は %1 になりました。各バックアップの2つ目のコピーがここに作られます。</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../cli/VerifyCommands.cpp" line="+14"/>
        <source>No second place is set; choose one with: corvane-cli second-copy --set PATH</source>
        <extracomment>Keep the command line in it.</extracomment>
        <translation>2つ目の保存先が設定されていません。次のコマンドで選んでください: corvane-cli second-copy --set PATH</translation>
    </message>
    <message>
        <location filename="../../cli/StatusCommand.cpp" line="+34"/>
        <source>There are no songs on the card.</source>
        <extracomment>The card&apos;s verdict (status command) for a card without songs.</extracomment>
        <translation>カードにソングがありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The song library folder %1 does not exist: no song is known to be backed up.</source>
        <extracomment>The card&apos;s verdict (status command) when the library folder is missing. %1 is the folder&apos;s path.</extracomment>
        <translation>ソングライブラリのフォルダー %1 が存在しません: バックアップ済みと分かっているソングはありません。</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <location filename="../../platform/FileCopier.cpp" line="+165"/>
        <source>The copy read back from the medium differs from the original</source>
        <translation>メディアから読み戻したコピーが元のファイルと異なります</translation>
    </message>
    <message>
        <location filename="../../platform/FileCopier_qt.cpp" line="+172"/>
        <source>The file could not be written to its medium</source>
        <translation>ファイルをメディアに書き込めませんでした</translation>
    </message>
    <message>
        <location filename="../../platform/FileCopy.cpp" line="+46"/>
        <source>The file became shorter while it was being copied</source>
        <translation>コピー中にファイルが短くなりました</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file grew while it was being copied</source>
        <translation>コピー中にファイルが大きくなりました</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copy on the medium holds %1 bytes, the original %2</source>
        <extracomment>%1 and %2 are numbers of bytes.</extracomment>
        <translation>メディア上のコピーは%1バイト、元のファイルは%2バイトです</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file changed while it was being copied</source>
        <translation>コピー中にファイルが変更されました</translation>
    </message>
    <message>
        <location filename="../../platform/FileCopy_qt.cpp" line="+46"/>
        <location line="+87"/>
        <source>No such file or directory</source>
        <translation>そのようなファイルやディレクトリはありません</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+98"/>
        <source>Not a directory</source>
        <translation>ディレクトリではありません</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>The folder cannot be read</source>
        <translation>フォルダーを読み込めません</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>File exists</source>
        <translation>ファイルが存在します</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder could not be renamed</source>
        <translation>フォルダーの名前を変更できませんでした</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The link could not be created</source>
        <translation>リンクを作成できませんでした</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The folder could not be created</source>
        <translation>フォルダーを作成できませんでした</translation>
    </message>
</context>
<context>
    <name>FolderCopier</name>
    <message>
        <location filename="../../transfer/FolderCopier.cpp" line="+54"/>
        <source>Not a regular file, folder or link</source>
        <translation>通常のファイル、フォルダー、リンクのいずれでもありません</translation>
    </message>
    <message>
        <location filename="../../transfer/CopyReadBack.cpp" line="+16"/>
        <source>There is not enough memory to copy it</source>
        <translation>コピーするためのメモリが不足しています</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An unexpected error stopped the copy</source>
        <translation>予期しないエラーによりコピーが中断されました</translation>
    </message>
    <message>
        <location filename="../../transfer/FolderCopier.cpp" line="+31"/>
        <source>The copy is complete.</source>
        <translation>コピーが完了しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The copy was cancelled.</source>
        <translation>コピーは中止されました。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not copy &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason (a sentence).</extracomment>
        <translation>「%1」をコピーできませんでした: %2</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>The copy holds %1 files of %2 bytes, the original %3 files of %4 bytes</source>
        <extracomment>%1 and %3 are numbers of files, %2 and %4 numbers of bytes.</extracomment>
        <translation>コピーは%1ファイル・%2バイト、元は%3ファイル・%4バイトです</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <location filename="../../platform/FolderListing.cpp" line="+30"/>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
</context>
<context>
    <name>PlacesVerification</name>
    <message>
        <location filename="../../library/PlacesVerification.cpp" line="-86"/>
        <source>%1: damaged in the second place, intact in the library; it can be repaired from the library.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1: 2つ目の保存先では破損、ライブラリでは正常。ライブラリから修復できます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: damaged in the library, intact in the second place; it can be repaired from the second place.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1: ライブラリでは破損、2つ目の保存先では正常。2つ目の保存先から修復できます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: intact in the library, not in the second place: its second copy is pending; it can be copied there.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1: ライブラリでは正常、2つ目の保存先にはありません。2つ目のコピーは保留中で、そこへコピーできます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: found only in the second place, intact; it can be restored from there or copied back to the library.</source>
        <extracomment>%1 is a backup&apos;s folder name.</extracomment>
        <translation>%1: 2つ目の保存先にのみあり、正常。そこから復元するか、ライブラリにコピーし戻せます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: not intact in both places (library: %2; second place: %3).</source>
        <extracomment>%1 is a backup&apos;s folder name; %2 and %3 its result of the check in each place (&quot;damaged&quot;, &quot;not found&quot;).</extracomment>
        <translation>%1: 両方の保存先で正常ではありません (ライブラリ: %2、2つ目の保存先: %3)。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1
The second place was not checked, only the library: %2</source>
        <extracomment>%1 is the library&apos;s result (&quot;3 backups checked: ...&quot;), %2 why the second place cannot be read (one or two sentences).</extracomment>
        <translation>%1
2つ目の保存先は検査せず、ライブラリのみ検査しました: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Library: %1
Second place %2: %3</source>
        <extracomment>%1 is the library&apos;s result (&quot;3 backups checked: ...&quot;), %2 the second place&apos;s folder, %3 its result.</extracomment>
        <translation>ライブラリ: %1
2つ目の保存先 %2: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
Backups that can be repaired from the other place: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation>
もう一方の保存先から修復できるバックアップ: %1 件。</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../../app/main.cpp" line="+28"/>
        <source>Corvane keeps the songs of BOSS BR-series multitrack recorders safe: it lists the songs on the recorder&apos;s memory card beside the song backups on this computer and copies a song either way.</source>
        <translation>CorvaneはBOSS BRシリーズのマルチトラック・レコーダーのソングを安全に保管します。レコーダーのメモリーカードにあるソングを、このコンピューターにあるソングのバックアップと並べて表示し、ソングをどちらの方向にもコピーします。</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The user guide: %1</source>
        <extracomment>%1 is the path of the user guide file.</extracomment>
        <translation>ユーザーガイド: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The user guide was not found. It belongs at %1.</source>
        <extracomment>%1 is the path where the user guide file should be.</extracomment>
        <translation>ユーザーガイドが見つかりません。%1 にあるはずです。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Corvane takes no file or folder arguments: %1</source>
        <extracomment>%1 lists the arguments given on the command line.</extracomment>
        <translation>Corvaneはファイルやフォルダーを引数に取りません: %1</translation>
    </message>
</context>
<context>
    <name>QtMessagePresenter</name>
    <message>
        <location filename="../../app/QtMessagePresenter.cpp" line="+15"/>
        <source>Error</source>
        <extracomment>The caption of an error message box.</extracomment>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Information</source>
        <extracomment>The caption of an information message box.</extracomment>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>Rclone</name>
    <message>
        <location filename="../../platform/Rclone.cpp" line="+105"/>
        <source>rclone is not installed, and Corvane reaches a remote through it. Install the package rclone, or choose a folder as the second place.</source>
        <translation>rclone がインストールされていません。Corvane はリモートへ rclone を通じて接続します。パッケージ rclone をインストールするか、2 つ目の保存先にフォルダーを選んでください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../transfer/SecondCopyRemote.cpp" line="+144"/>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The remote %1 refused Corvane&apos;s login. Check its user name, password or token with: rclone config</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>リモート %1 が Corvane のログインを拒否しました。ユーザー名、パスワード、トークンを次で確認してください: rclone config</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The remote %1 is full: its storage quota is used up. Make room there or choose a larger place.</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>リモート %1 がいっぱいです: 容量の上限に達しました。そこに空きを作るか、もっと大きな保存先を選んでください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The remote %1 cannot be reached. Is this computer online, and is the server up?</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>リモート %1 に接続できません。このコンピューターはオンラインですか。サーバーは動いていますか。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>rclone has no remote named %1. Set it up with: rclone config (the list of remotes: rclone listremotes)</source>
        <extracomment>%1 is the name of an rclone remote.</extracomment>
        <translation>rclone に %1 という名前のリモートはありません。次で設定してください: rclone config (リモートの一覧: rclone listremotes)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not there.</source>
        <extracomment>%1 is a path on an rclone remote.</extracomment>
        <translation>%1 がありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rclone could not work with %1.</source>
        <extracomment>%1 is a path on an rclone remote.</extracomment>
        <translation>rclone は %1 を扱えませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>rclone said: %1</source>
        <extracomment>%1 is what rclone printed, one or more lines.</extracomment>
        <translation>rclone のメッセージ: %1</translation>
    </message>
</context>
<context>
    <name>RemotePlace</name>
    <message>
        <location filename="../../library/RemotePlace.cpp" line="+205"/>
        <source>%1: missing</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>%1: ありません</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: does not hold the bytes it was copied with</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>%1: コピーしたときのバイトと一致しません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: not recorded in the manifest</source>
        <extracomment>%1 is a file&apos;s path inside the backup.</extracomment>
        <translation>%1: マニフェストに記録されていません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>and %1 more</source>
        <extracomment>%1 is a number of files.</extracomment>
        <translation>ほか %1 件</translation>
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
2つ目の保存先には何も残していません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete hidden folder %1 could not be removed; Corvane removes it when it next makes a second copy there.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
不完全な隠しフォルダー %1 を削除できませんでした。次にそこへ2つ目のコピーを作るときに Corvane が削除します。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot create folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>A second copy is in %1.</source>
        <translation>2つ目のコピーは %1 にあります。</translation>
    </message>
    <message>
        <location line="-9"/>
        <location filename="../../transfer/SecondCopyRemote.cpp" line="+82"/>
        <location line="+44"/>
        <source>The second place holds %1 already; Corvane replaces nothing there.</source>
        <extracomment>%1 is the folder&apos;s path.
----------
%1 is the path on the remote.</extracomment>
        <translation>2つ目の保存先には既に %1 があります。Corvane はそこにあるものを置き換えません。</translation>
    </message>
    <message>
        <location line="-91"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was kept in the library.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
ライブラリには何も残していません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete hidden folder %1 could not be removed; Corvane removes it when it next copies a backup there.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
不完全な隠しフォルダー %1 を削除できませんでした。次にそこへバックアップをコピーするときに Corvane が削除します。</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>The second copy is pending. %1<byte value="xd"/>
<byte value="xd"/>
Corvane makes it when the second place is ready again (corvane-cli second-copy).</source>
        <extracomment>%1 says why (one or more sentences).</extracomment>
        <translation>2つ目のコピーは保留中です。%1<byte value="xd"/>
<byte value="xd"/>
2つ目の保存先が再び使えるようになったら、Corvane が作成します (corvane-cli second-copy)。</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Every backup of the library has its second copy; nothing to do.</source>
        <translation>ライブラリのすべてのバックアップに2つ目のコピーがあります。することはありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Second copies made: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of backups.</extracomment>
        <translation>2つ目のコピーを作成: %2 件中 %1 件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Not made: %1.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> 未作成: %1 件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Cancelled; %1 not made.</source>
        <extracomment>%1 is a number of backups.</extracomment>
        <translation> 中止しました。%1 件は未作成です。</translation>
    </message>
    <message>
        <location filename="../../transfer/SecondCopyRemote.cpp" line="-128"/>
        <source>The upload to %1 did not succeed.</source>
        <extracomment>%1 is the path on an rclone remote that the copy was to get.</extracomment>
        <translation>%1 へのアップロードは成功しませんでした。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The backup %1 has no manifest Corvane can read (%2); without it its second copy cannot be checked.</source>
        <extracomment>%1 is the backup&apos;s folder, %2 the reason.</extracomment>
        <translation>バックアップ %1 には Corvane が読めるマニフェストがありません (%2)。それがないと 2 つ目のコピーを確認できません。</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>What arrived on the remote for &quot;%1&quot; is not what the backup&apos;s manifest records; nothing was kept there. If it happens again, check the library (Verify Library).</source>
        <extracomment>%1 is the backup&apos;s name; the files follow.</extracomment>
        <translation>「%1」についてリモートに届いたものは、バックアップのマニフェストの記録と一致しません。そこには何も残していません。再び起きたら、ライブラリを確認してください (ライブラリの検証)。</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>A second copy is uploaded to %1 and checked.</source>
        <extracomment>%1 is the second copy&apos;s path on an rclone remote.</extracomment>
        <translation>2 つ目のコピーを %1 にアップロードし、確認しました。</translation>
    </message>
</context>
<context>
    <name>SecondCopyProgress</name>
    <message>
        <location filename="../../app/dialogs/SecondCopyProgress.cpp" line="+34"/>
        <source>Copying &quot;%1&quot; to the second place (%2 of %3)
%4 of %5</source>
        <extracomment>%1 is a backup&apos;s name, %2 and %3 count the backups, %4 and %5 are sizes (&quot;1.2 MB&quot;).</extracomment>
        <translation>「%1」を2つ目の保存先にコピー中 (%3 件中 %2 件目)
%5 中 %4</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Updating Second Copy...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>2つ目のコピーを更新中...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Looking for backups without a second copy...</source>
        <translation>2つ目のコピーがないバックアップを探しています...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelling...</source>
        <translation>キャンセル中...</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A backup whose second copy was not made: %1 is its name, %2 why.</extracomment>
        <translation>「%1」: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is not enough memory to make the second copies.</source>
        <translation>2つ目のコピーを作成するためのメモリーが足りません。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The second copies could not be made. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>2つ目のコピーを作成できませんでした。%1</translation>
    </message>
</context>
<context>
    <name>SecondPlace</name>
    <message>
        <location filename="../../library/SecondPlace.cpp" line="+40"/>
        <source>It is not a mark Corvane wrote</source>
        <translation>Corvane が書いた印ではありません</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 is an rclone remote. The window does not upload to a remote; corvane-cli does (corvane-cli second-copy --set %1, then corvane-cli second-copy). In the window, choose a folder as the second place.</source>
        <extracomment>%1 is a path on an rclone remote (&quot;remote:folder&quot;).</extracomment>
        <translation>%1 は rclone のリモートです。ウィンドウはリモートへアップロードしません。corvane-cli が行います (corvane-cli second-copy --set %1、続いて corvane-cli second-copy)。ウィンドウでは 2 つ目の保存先にフォルダーを選んでください。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The second place %1 is an rclone remote. Corvane uploads second copies there with corvane-cli (backup, second-copy); checking them, repairing and restoring from them need a folder as the second place.</source>
        <extracomment>%1 is a path on an rclone remote (&quot;remote:folder&quot;).</extracomment>
        <translation>2 つ目の保存先 %1 は rclone のリモートです。Corvane は corvane-cli (backup、second-copy) で 2 つ目のコピーをそこへアップロードします。その確認、修復、そこからの復元には、2 つ目の保存先がフォルダーである必要があります。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The folder %1 is not there. Is the disk that holds it attached?</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>フォルダー %1 が見つかりません。それがあるディスクは接続されていますか?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be read.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>フォルダー %1 を読み取れません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 is not marked as Corvane&apos;s second place (it holds no %2). Is the disk that holds it attached?</source>
        <extracomment>%1 is a folder&apos;s path, %2 the name of Corvane&apos;s mark file.</extracomment>
        <translation>フォルダー %1 は Corvane の2つ目の保存先として印が付いていません (%2 がありません)。それがあるディスクは接続されていますか?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The mark %1 cannot be read: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>印 %1 を読み取れません: %2。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 is read-only.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>フォルダー %1 は読み取り専用です。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The folder %1 does not exist.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>フォルダー %1 が存在しません。</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+9"/>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>「%1」に書き込めませんでした: %2。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The folder %1 does not exist. Make it on the disk you mean (attach the disk first), then choose it again.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>フォルダー %1 が存在しません。目的のディスクに作成してから (先にディスクを接続してください)、もう一度選んでください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 cannot be the second place: it is the song library %2, or inside it, or holds it. Choose a folder on another disk.</source>
        <extracomment>%1 is the chosen folder, %2 the library&apos;s folder.</extracomment>
        <translation>%1 は2つ目の保存先にできません。ソングライブラリ %2 そのもの、その中、またはそれを含むフォルダーです。別のディスクのフォルダーを選んでください。</translation>
    </message>
    <message>
        <location filename="../../library/RemotePlace.cpp" line="-153"/>
        <source>%1 is not marked as Corvane&apos;s second place (it holds no %2). Choose it again to mark it.</source>
        <extracomment>%1 is a path on an rclone remote (&quot;remote:folder&quot;), %2 the name of Corvane&apos;s mark file.</extracomment>
        <translation>%1 は Corvane の 2 つ目の保存先として印が付いていません (%2 がありません)。印を付けるには、もう一度選んでください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The mark %2 in %1 is not a mark Corvane wrote.</source>
        <extracomment>%1 is a path on an rclone remote, %2 the name of Corvane&apos;s mark file.</extracomment>
        <translation>%1 の印 %2 は Corvane が書いたものではありません。</translation>
    </message>
</context>
<context>
    <name>SongBackups</name>
    <message>
        <location filename="../../library/SongBackups.cpp" line="+180"/>
        <source>%1 is a link to %2, and Corvane never follows a link out of a song backup.</source>
        <extracomment>%1 is a folder of a song backup (&quot;BR&quot;, &quot;BR/TAKES&quot;), %2 where its link leads (&quot;/&quot;).</extracomment>
        <translation>%1 は %2 へのリンクです。Corvane はソングのバックアップの外へ出るリンクをたどりません。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot create song library directory %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>ソングライブラリのフォルダー %1 を作成できません。</translation>
    </message>
</context>
<context>
    <name>SongFolderFiles</name>
    <message>
        <location filename="../../card/SongFolderFiles.cpp" line="+212"/>
        <source>Couldn&apos;t open songinfo file in %1</source>
        <extracomment>%1 is the song&apos;s folder.</extracomment>
        <translation>%1 のsonginfoファイルを開けませんでした</translation>
    </message>
</context>
<context>
    <name>SongStateToolTip</name>
    <message>
        <location filename="../../app/SongStatesWorker.cpp" line="+66"/>
        <source> on %1</source>
        <extracomment>Added to a song&apos;s state in its tooltip after the backup&apos;s name. %1 is the backup&apos;s date and time.</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Backed up as &quot;%1&quot;%2</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>バックアップ済み:「%1」%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed since it was backed up as &quot;%1&quot;%2</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>バックアップ後に変更あり:「%1」%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not backed up</source>
        <extracomment>A card song&apos;s tooltip.</extracomment>
        <translation>未バックアップ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Maybe backed up as &quot;%1&quot;%2: that backup holds files of the same names, sizes and times, but nothing shows that it was made of this song, so only its bytes could tell. Back this song up to be sure.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>バックアップ済み(未確認):「%1」%2。このバックアップには名前・サイズ・日時が同じファイルがありますが、このソングから作成したことを示すものがないため、バイト内容を比べないと確認できません。確実にするには、このソングをバックアップしてください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its backup &quot;%1&quot;%2 is damaged: files are missing or have another size than when it was made. Back this song up again.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>バックアップ「%1」%2は破損しています。ファイルが欠落しているか、作成時とサイズが異なります。このソングをもう一度バックアップしてください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Backed up as &quot;%1&quot;%2 only in a library on this card: initializing the card erases that backup with the song. Choose a library folder on the computer in Preferences.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing.</extracomment>
        <translation>「%1」%2 としてこのカード上のライブラリにのみバックアップされています。カードを初期化すると、そのバックアップは曲と一緒に消去されます。環境設定でコンピューター上のライブラリフォルダーを選んでください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Backed up as &quot;%1&quot;%2, but only in the library: its second copy is pending. %3
File &gt; Update Second Copy makes it.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing, %3 why the second copy is missing (a sentence or two).</extracomment>
        <translation>「%1」%2 としてバックアップ済みですが、ライブラリにしかありません。2つ目のコピーは保留中です。%3
ファイル &gt; 2つ目のコピーを更新 で作成されます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its backup &quot;%1&quot;%2 was rescued from a failing card and is not complete (%3). Back this song up again: a later read may give all of it.</source>
        <extracomment>A card song&apos;s tooltip. %1 is the backup&apos;s folder name, %2 &quot; on &lt;date&gt;&quot; or nothing, %3 &quot;rescued, 12 KB unreadable in 2 files&quot;.</extracomment>
        <translation>バックアップ「%1」%2 は故障しかけたカードから救出されたもので、完全ではありません(%3)。この曲をもう一度バックアップしてください。後で読むと全部読めることがあります。</translation>
    </message>
</context>
<context>
    <name>SongStates</name>
    <message>
        <location filename="../../library/SongStatesLibrary.cpp" line="+259"/>
        <source>Could not read &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>「%1」を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; changed while it was read.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>読み込み中に「%1」が変更されました。</translation>
    </message>
    <message>
        <location filename="../../library/SongStates.cpp" line="+27"/>
        <source>backed up</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>バックアップ済み</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>changed since backup</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>バックアップ後に変更</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>maybe backed up</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>バックアップ済み(未確認)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backup damaged</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>バックアップ破損</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>backed up on the card only</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs: its only backup is in a library on the card itself.</extracomment>
        <translation>カード上にのみバックアップ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>backed up, second copy pending</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs: one intact backup in the library, none yet in the second place.</extracomment>
        <translation>バックアップ済み、2つ目のコピーは保留中</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rescued, not complete</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs: its only backup was rescued from a failing card and lacks what could not be read.</extracomment>
        <translation>救出済み・不完全</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not backed up</source>
        <extracomment>A song&apos;s state, shown in the narrow State column of the card&apos;s songs.</extracomment>
        <translation>未バックアップ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>rescued, %1 unreadable in 1 file</source>
        <extracomment>A song&apos;s state: its backup was rescued from a failing card. %1 is a size (&quot;12 KB&quot;).</extracomment>
        <translation>救出済み、1 ファイルで %1 が読み取れず</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rescued, %1 unreadable in %2 files</source>
        <extracomment>A song&apos;s state: its backup was rescued from a failing card. %1 is a size (&quot;12 KB&quot;), %2 a number of files (2 or more).</extracomment>
        <translation>救出済み、%2 ファイルで %1 が読み取れず</translation>
    </message>
    <message>
        <location line="+282"/>
        <source>Its backup has no manifest, so Corvane cannot copy it to the second place; back the song up again.</source>
        <translation>そのバックアップにはマニフェストがないため、Corvane は2つ目の保存先にコピーできません。ソングをもう一度バックアップしてください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+27"/>
        <source>The second place holds no copy of its backup yet.</source>
        <translation>2つ目の保存先には、まだそのバックアップのコピーがありません。</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>The copy of its backup in the second place is damaged.</source>
        <translation>2つ目の保存先にあるそのバックアップのコピーは破損しています。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder of its backup&apos;s name in the second place holds another backup.</source>
        <translation>2つ目の保存先にある同じ名前のフォルダーには、別のバックアップが入っています。</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The song library folder %1 is on the BR card %2. Initializing the card erases the backups in it with the songs, so Corvane never counts a song backed up there as safe. Choose a folder on the computer.</source>
        <extracomment>%1 is the library folder, %2 the BR card&apos;s folder.</extracomment>
        <translation>曲ライブラリのフォルダー %1 は BR カード %2 上にあります。カードを初期化すると、その中のバックアップは曲と一緒に消去されるため、Corvane はそこにバックアップされた曲を安全とは見なしません。コンピューター上のフォルダーを選んでください。</translation>
    </message>
    <message>
        <location filename="../../library/RestoreRecords.cpp" line="+10"/>
        <source>The song holds no file</source>
        <extracomment>Why a restored song&apos;s record cannot be made.</extracomment>
        <translation>曲にファイルがありません</translation>
    </message>
    <message>
        <location filename="../../library/SongSample.cpp" line="+15"/>
        <source>It changed while it was read</source>
        <extracomment>A file that became shorter while it was read.</extracomment>
        <translation>読み取り中に変更されました</translation>
    </message>
</context>
<context>
    <name>SongTransfers</name>
    <message>
        <location filename="../../transfer/SongTransfers.cpp" line="+50"/>
        <source>The copy was cancelled. </source>
        <extracomment>Followed by &quot;The song was not backed up.&quot; or &quot;The song was not restored.&quot;. Keep the blank at the end.</extracomment>
        <translation>コピーは中止されました。 </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The song was not restored: the folder %1 appeared while the copy ran. It was left as it was.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>ソングは復元されませんでした。コピー中にフォルダー %1 が作成されました。このフォルダーはそのままにしてあります。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The song was not backed up: the folder %1 appeared while the copy ran. It was left as it was.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>ソングはバックアップされませんでした。コピー中にフォルダー %1 が作成されました。このフォルダーはそのままにしてあります。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not name the copy &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>コピーに「%1」という名前を付けられませんでした: %2。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The song was not restored.</source>
        <translation>ソングは復元されませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The song was not backed up.</source>
        <translation>ソングはバックアップされませんでした。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>card folder</source>
        <extracomment>Inserted into &quot;The name of the %1 ... cannot be read&quot;: a song folder on the recorder&apos;s card.</extracomment>
        <translation>カードのフォルダー</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>song backup folder</source>
        <extracomment>Inserted into &quot;The name of the %1 ... cannot be read&quot;: a backup&apos;s folder in the song library.</extracomment>
        <translation>ソングのバックアップのフォルダー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The name of the %1 &quot;%2&quot; cannot be read on this computer: it is not valid text in the system&apos;s character encoding, so the song cannot be copied. Give the folder a plain name (for instance in a file manager) and try again.</source>
        <extracomment>%1 is the kind of folder (&quot;card folder&quot;, &quot;song backup folder&quot;), %2 its name.</extracomment>
        <translation>%1「%2」の名前は、このコンピューターでは読み取れません。システムの文字コードで有効な文字列ではないため、ソングをコピーできません。(ファイルマネージャーなどで)フォルダーに簡単な名前を付けてから、もう一度お試しください。</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupJob.cpp" line="+36"/>
        <source>Song Folder Name cannot be blank.</source>
        <extracomment>&quot;Song Folder Name&quot; is the label of the box the name is typed in.</extracomment>
        <translation>ソングフォルダー名は空にできません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Folder name contains illegal characters.<byte value="xd"/>
<byte value="xd"/>
Cannot contain any of the following characters:  \ / &lt; &gt; : &quot; | ? *</source>
        <translation>フォルダー名に使用できない文字が含まれています。<byte value="xd"/>
<byte value="xd"/>
次の文字は使用できません:  \ / &lt; &gt; : &quot; | ? *</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Folder name contains control characters.<byte value="xd"/>
<byte value="xd"/>
Cannot contain tabs, line breaks or other control characters.</source>
        <translation>フォルダー名に制御文字が含まれています。<byte value="xd"/>
<byte value="xd"/>
タブ、改行などの制御文字は使用できません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A song folder name cannot begin with &quot;.&quot;.<byte value="xd"/>
<byte value="xd"/>
Folders whose names begin with a dot are hidden, and Corvane would not list the backup.</source>
        <translation>ソングフォルダー名を「.」で始めることはできません。<byte value="xd"/>
<byte value="xd"/>
ドットで始まる名前のフォルダーは隠しフォルダーになり、Corvaneはそのバックアップを一覧に表示しません。</translation>
    </message>
    <message>
        <location filename="../../transfer/SongTransfers.cpp" line="-35"/>
        <source>There is not enough memory to copy it.</source>
        <translation>コピーするためのメモリが不足しています。</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupJob.cpp" line="+79"/>
        <location filename="../../transfer/RestoreJob.cpp" line="+156"/>
        <source>A file of that name is in the way</source>
        <translation>同じ名前のファイルがあります</translation>
    </message>
    <message>
        <location line="-61"/>
        <location line="+67"/>
        <source>Cannot create song folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>ソングフォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot create folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <location line="+110"/>
        <location filename="../../transfer/RestoreJob.cpp" line="+72"/>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>「%1」に書き込めませんでした: %2。</translation>
    </message>
    <message>
        <location line="-28"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was kept in the library.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
ライブラリには何も保存されていません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete hidden folder %1 could not be removed; Corvane removes it when it next starts.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
不完全な隠しフォルダー %1 を削除できませんでした。Corvaneの次回起動時に削除されます。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Files copied.<byte value="xd"/>
<byte value="xd"/>
Elapsed Time: %1</source>
        <extracomment>%1 is minutes and seconds (&quot;1:15&quot;).</extracomment>
        <translation>ファイルをコピーしました。<byte value="xd"/>
<byte value="xd"/>
経過時間: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some of the song could not be read from the card. What could be read was saved as a rescued backup; it is not a complete backup.</source>
        <translation>曲の一部をカードから読み取れませんでした。読み取れた部分は救出バックアップとして保存しました。完全なバックアップではありません。</translation>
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
このソングにはリンクが含まれており、リンクのままコピーされました。リンク先のファイルはバックアップに含まれていません:<byte value="xd"/>
</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreJob.cpp" line="-129"/>
        <source>The song backup &quot;%1&quot; cannot be restored: %2<byte value="xd"/>
<byte value="xd"/>
Nothing was written to the card.</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 why (a sentence: &quot;BR is a link to /, and ...&quot;).</extracomment>
        <translation>ソングのバックアップ「%1」は復元できません。%2<byte value="xd"/>
<byte value="xd"/>
カードには何も書き込まれていません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The song backup &quot;%1&quot; cannot be restored: it holds links, which a card cannot hold.<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Nothing was written to the card.</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 the list of its links, one a line.</extracomment>
        <translation>ソングのバックアップ「%1」は復元できません。カードに置けないリンクが含まれています。<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
カードには何も書き込まれていません。</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>The song name cannot hold %1: the recorder shows only letters, digits, blanks and the signs of plain ASCII.</source>
        <extracomment>%1 is a list of characters, each in quotes.</extracomment>
        <translation>ソング名に%1は使えません。レコーダーが表示できるのは、英字、数字、空白、ASCIIの記号だけです。</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The song name cannot be blank.</source>
        <translation>ソング名は空にできません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The song name is longer than %1 characters.</source>
        <extracomment>%1 is 8.</extracomment>
        <translation>ソング名が%1文字を超えています。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The title is longer than %1 characters, more than Corvane keeps of a title.</source>
        <extracomment>%1 is the most characters of a title (a number).</extracomment>
        <translation>タイトルが%1文字を超えています。Corvaneが保持できるタイトルの長さを超えています。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The title cannot hold %1: the card keeps the title in the Windows-1252 character set.</source>
        <extracomment>%1 is a list of characters, each in quotes.</extracomment>
        <translation>タイトルに%1は使えません。カードはタイトルをWindows-1252文字セットで保存します。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was written to the card.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
カードには何も書き込んでいません。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Please change the text; nothing was written.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
テキストを変更してください。何も書き込まれていません。</translation>
    </message>
    <message>
        <location filename="../../transfer/SongTransfers.cpp" line="+84"/>
        <source>Couldn&apos;t determine free space for drive &quot;%1&quot;</source>
        <extracomment>%1 is the card&apos;s folder.</extracomment>
        <translation>ドライブ「%1」の空き容量を確認できませんでした</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insufficent space on drive %1.        <byte value="xd"/>
<byte value="xd"/>
Needed: %2<byte value="xd"/>
Available: %3</source>
        <extracomment>%1 is the card&apos;s folder, %2 and %3 sizes with their unit (&quot;12 MB&quot;). Keep the blanks and line breaks.</extracomment>
        <translation>ドライブ %1 の空き容量が不足しています。        <byte value="xd"/>
<byte value="xd"/>
必要: %2<byte value="xd"/>
空き: %3</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupJob.cpp" line="-186"/>
        <location filename="../../transfer/RestoreJob.cpp" line="+17"/>
        <source>That folder already exists.</source>
        <translation>そのフォルダーはすでに存在します。</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreJob.cpp" line="+19"/>
        <source>Cannot create BR song folder %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>BRソングフォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Could not write the song name into &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>「%1」にソング名を書き込めませんでした: %2。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not write &quot;%1&quot; to the card: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>「%1」をカードに書き込めませんでした: %2。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Song restored.<byte value="xd"/>
<byte value="xd"/>
Elapsed Time: %1</source>
        <extracomment>%1 is minutes and seconds (&quot;1:15&quot;).</extracomment>
        <translation>ソングを復元しました。<byte value="xd"/>
<byte value="xd"/>
経過時間: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The library could not note this restore (%1), so the song reads &quot;changed since backup&quot; until it is backed up again.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
ライブラリにこの復元を記録できませんでした (%1)。そのため、再度バックアップするまで、この曲は「バックアップ後に変更」と表示されます。</translation>
    </message>
    <message>
        <location line="-30"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The song backup &quot;%1&quot; was damaged: the card holds the song as the backup holds it now.</source>
        <extracomment>%1 is the backup&apos;s folder name.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
ソングのバックアップ「%1」は破損していました。カードには、このバックアップの現在の内容のままソングが書き込まれています。</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreDamage.cpp" line="+31"/>
        <source>%1: The manifest cannot be read: %2.</source>
        <extracomment>%1 is the manifest&apos;s file name, %2 the reason, a sentence that starts in lower case.</extracomment>
        <translation>%1: マニフェストを読み込めません: %2。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 (missing): It is not in the backup.</source>
        <extracomment>%1 is a file&apos;s path in the backup; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (欠落): バックアップにありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (content): %2</source>
        <extracomment>%1 is a file&apos;s path in the backup, %2 one sentence; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (内容): %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was a link and is not one now.</source>
        <translation>以前はリンクでしたが、現在はリンクではありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is a link now.</source>
        <translation>現在はリンクになっています。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (size): It holds %2 bytes; the backup was made with %3.</source>
        <extracomment>%1 is a file&apos;s path in the backup, %2 and %3 numbers of bytes; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (サイズ): 現在は%2バイトですが、バックアップ時は%3バイトでした。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (content): Its bytes differ from those backed up.</source>
        <extracomment>%1 is a file&apos;s path in the backup; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (内容): バックアップ時とバイト内容が異なります。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (unexpected): It is in the backup but not in its manifest.</source>
        <extracomment>%1 is a file&apos;s path in the backup; the word in brackets is the kind of damage shown by the check of backups.</extracomment>
        <translation>%1 (余分): バックアップにありますが、マニフェストにはありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It holds no song: its manifest records no file.</source>
        <translation>ソングが入っていません。マニフェストにファイルが1つも記録されていません。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>... and %1 more.</source>
        <extracomment>%1 is a number of further damaged files not listed.</extracomment>
        <translation>...ほか%1件。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The song backup &quot;%1&quot; is damaged: it no longer holds what it held when it was made.</source>
        <extracomment>%1 is the backup&apos;s folder name.</extracomment>
        <translation>ソングのバックアップ「%1」は破損しています。作成時の内容が失われています。</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Its second copy cannot be reached: %1</source>
        <extracomment>%1 says why (one or two sentences).</extracomment>
        <translation>2つ目のコピーにアクセスできません: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The second place %1 holds no copy of it.</source>
        <extracomment>%1 is the second place&apos;s folder.</extracomment>
        <translation>2つ目の保存先 %1 にはそのコピーがありません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Its second copy in %1 holds links, which a card cannot hold.</source>
        <extracomment>%1 is the second copy&apos;s folder.</extracomment>
        <translation>%1 にある2つ目のコピーには、カードに置けないリンクが含まれています。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its second copy in %1 holds no %2 to compare it with.</source>
        <extracomment>%1 is the second copy&apos;s folder, %2 the manifest&apos;s file name.</extracomment>
        <translation>%1 にある2つ目のコピーには、照合に使う %2 がありません。</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Its second copy in %1 could not be read: %2</source>
        <translation>%1 にある2つ目のコピーを読み取れませんでした: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its second copy in %1 is damaged too:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>%1 is the second copy&apos;s folder, %2 its damaged files, one a line.</extracomment>
        <translation>%1 にある2つ目のコピーも破損しています:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To mend the library, run Verify Library (corvane-cli verify) and repair what it finds damaged from the second copy.</source>
        <translation>ライブラリを修復するには、「ライブラリを検証」(corvane-cli verify) を実行し、破損が見つかったものを2つ目のコピーから修復してください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The library&apos;s copy of the song backup &quot;%1&quot; could not be read, so the song was restored from its second copy in %2, which holds what the backup was made with.</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 the second copy&apos;s folder.</extracomment>
        <translation>ライブラリにあるソングのバックアップ「%1」のコピーを読み取れなかったため、作成時の内容を保っている %2 の2つ目のコピーからソングを復元しました。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The library&apos;s copy of the song backup &quot;%1&quot; is damaged, so the song was restored from its second copy in %2, which holds what the backup was made with.</source>
        <translation>ライブラリにあるソングのバックアップ「%1」のコピーは破損しているため、作成時の内容を保っている %2 の2つ目のコピーからソングを復元しました。</translation>
    </message>
    <message>
        <location filename="../../transfer/RestoreJob.cpp" line="+40"/>
        <source>The song backup is damaged</source>
        <translation>ソングのバックアップが破損しています</translation>
    </message>
    <message>
        <location line="+14"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete song %1 could not be removed, and the recorder may take it for a song. Delete that folder before you use the card.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
不完全なソング %1 を削除できませんでした。レコーダーがこれをソングとして扱うおそれがあります。カードを使う前にこのフォルダーを削除してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Nothing was left on the card.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
カードには何も残されていません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The incomplete folder %1 could not be removed, or the card could not be reached to make sure. The recorder does not take it for a song, and Corvane removes it the next time it finds it.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
不完全なフォルダー %1 を削除できなかったか、確認のためにカードにアクセスできませんでした。レコーダーはこれをソングとして扱いません。Corvaneは次にこのフォルダーを見つけたときに削除します。</translation>
    </message>
    <message>
        <location filename="../../transfer/BackupRescue.cpp" line="+40"/>
        <source>Some of this song could not be read from the card. Rescue what can be read?<byte value="xd"/>
<byte value="xd"/>
&quot;%1&quot;: %2<byte value="xd"/>
<byte value="xd"/>
A rescue goes on past the places that cannot be read, keeps every byte that can be read and lists what was lost. The card may not be readable again, so rescue now if you can.</source>
        <extracomment>%1 is the card&apos;s file that could not be read, %2 the system&apos;s reason.</extracomment>
        <translation>この曲の一部をカードから読み取れませんでした。読み取れる部分を救出しますか?<byte value="xd"/>
<byte value="xd"/>
「%1」: %2<byte value="xd"/>
<byte value="xd"/>
救出では読み取れない箇所を飛ばして読み進め、読み取れるバイトをすべて保存し、失われた部分を記録します。カードは二度と読めなくなるかもしれないので、できれば今救出してください。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 of %2 could not be read.</source>
        <extracomment>%1 is a size (&quot;2 MB&quot;), %2 a file of the song (TAKE0003.BR0).</extracomment>
        <translation>%2 の %1 を読み取れませんでした。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In all, %1 files could not be read in full.</source>
        <extracomment>Follows the list of files that lost bytes; %1 is how many files did in all.</extracomment>
        <translation>合計 %1 個のファイルを完全には読み取れませんでした。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 of %2 could not be read; the rest of the song was saved.</source>
        <extracomment>%1 is a size (&quot;2 MB&quot;), %2 a file of the song (TAKE0003.BR0).</extracomment>
        <translation>%2 の %1 を読み取れませんでした。曲の残りは保存しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rest of the song was saved.</source>
        <translation>曲の残りは保存しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The card stopped answering during the rescue: what it had not given by then is counted as lost.</source>
        <translation>救出の途中でカードが応答しなくなりました。それまでに読み取れなかった部分は失われたものとして扱います。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2 from byte %3</source>
        <extracomment>Where a rescued backup lacks bytes: %1 is a file of the song, %2 a size (&quot;4 KB&quot;), %3 a byte offset.</extracomment>
        <translation>%1: バイト %3 から %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>In all, %1 gaps.</source>
        <extracomment>Follows the list of a rescued backup&apos;s first gaps; %1 is how many there are in all.</extracomment>
        <translation>合計 %1 か所の欠落。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The song backup &quot;%1&quot; was rescued from a failing card and is not complete: %2 could not be read, and the backup holds silence (zeros) there:</source>
        <extracomment>%1 is the backup&apos;s folder name, %2 a size (&quot;12 KB&quot;); the list of its gaps follows, one a line.</extracomment>
        <translation>曲のバックアップ「%1」は故障しかけたカードから救出されたもので、完全ではありません。%2 を読み取れず、その箇所は無音(ゼロ)になっています:</translation>
    </message>
</context>
<context>
    <name>SongVerdict</name>
    <message>
        <location filename="../../library/SongVerdict.cpp" line="+26"/>
        <source>Checking whether the songs are backed up…</source>
        <extracomment>The card&apos;s verdict while the songs&apos; states are worked out.</extracomment>
        <translation>ソングがバックアップ済みかを確認しています…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The song on this card is backed up (2 copies).</source>
        <translation>このカードのソングはバックアップ済みです(2つのコピー)。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The song on this card is backed up.</source>
        <translation>このカードのソングはバックアップ済みです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All %1 songs are backed up (2 copies).</source>
        <translation>%1 曲すべてがバックアップ済みです(2つのコピー)。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All %1 songs are backed up.</source>
        <extracomment>The card&apos;s verdict: every song is backed up. %1 is the number of songs (2 or more).</extracomment>
        <translation>%1 曲すべてがバックアップ済みです。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The song on this card is not safely backed up.</source>
        <extracomment>The card&apos;s verdict: its one song is not backed up, changed since, or its backup is damaged or lacks its second copy.</extracomment>
        <translation>このカードのソングは安全ではありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2 songs are not safely backed up.</source>
        <extracomment>The card&apos;s verdict. %1 is how many songs are not backed up, changed since, damaged or without their second copy; %2 the number of the card&apos;s songs.</extracomment>
        <translation>%2 曲中 %1 曲が安全にバックアップされていません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>still being checked</source>
        <extracomment>A song&apos;s state while it is being worked out (read aloud by screen readers).</extracomment>
        <translation>確認中</translation>
    </message>
</context>
<context>
    <name>Staging</name>
    <message>
        <location filename="../../transfer/Staging.cpp" line="+97"/>
        <source>a folder</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>フォルダー</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a link</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>リンク</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>something else</source>
        <extracomment>Inserted into &quot;%1 is %2 instead of %3&quot;.</extracomment>
        <translation>その他のもの</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 is missing</source>
        <extracomment>%1 is a file&apos;s path. One of several differences, joined by &quot;; &quot;.</extracomment>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is %2 instead of %3</source>
        <extracomment>%1 is a file&apos;s path; %2 and %3 are &quot;a folder&quot;, &quot;a file&quot;, &quot;a link&quot; or &quot;something else&quot;.</extracomment>
        <translation>%1 が%3ではなく%2になっています</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds %2 bytes instead of %3</source>
        <extracomment>%1 is a file&apos;s path; %2 and %3 are numbers of bytes.</extracomment>
        <translation>%1 は%3バイトではなく%2バイトです</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 was not copied there</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 はコピーされていません</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>; and %1 more</source>
        <extracomment>%1 is a number of further differences not listed.</extracomment>
        <translation>; ほか%1件</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The folder could not be locked</source>
        <translation>フォルダーをロックできませんでした</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No free name for a new folder</source>
        <translation>新しいフォルダーに使える名前がありません</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>After the copy was given its name, the folder &quot;%1&quot; could not be read (%2: %3)</source>
        <extracomment>%1 is the folder&apos;s path, %2 the path that could not be read, %3 the system&apos;s reason.</extracomment>
        <translation>コピーに名前を付けた後、フォルダー「%1」を読み込めませんでした (%2: %3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>After the copy was given its name, the folder &quot;%1&quot; did not hold what was copied: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the differences found.</extracomment>
        <translation>コピーに名前を付けた後、フォルダー「%1」の内容がコピーしたものと一致しませんでした: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../../app/MainForm.cpp" line="+78"/>
        <source>Corvane  -  version %1 BETA  -  %2</source>
        <extracomment>The main window&apos;s caption. %1 is the version number (&quot;0.92&quot;), %2 when it was built.</extracomment>
        <translation>Corvane  -  バージョン %1 BETA  -  %2</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>Drive &apos;%1&apos; not ready.<byte value="xd"/>
<byte value="xd"/>
No disk?</source>
        <extracomment>%1 is the drive&apos;s folder (mount point).</extracomment>
        <translation>ドライブ「%1」の準備ができていません。<byte value="xd"/>
<byte value="xd"/>
ディスクが入っていませんか？</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Drive &apos;%1&apos; not ready.  No disk?</source>
        <extracomment>A status line. %1 is the drive&apos;s folder (mount point).</extracomment>
        <translation>ドライブ「%1」の準備ができていません。ディスクが入っていませんか？</translation>
    </message>
    <message>
        <location filename="../../app/MainFormBatch.cpp" line="+80"/>
        <source>There are no songs on the card to back up.</source>
        <translation>カードにバックアップするソングがありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The library folder &quot;%1&quot; cannot be found, so no song can be backed up.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>ライブラリのフォルダー「%1」が見つからないため、ソングをバックアップできません。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The card&apos;s songs could not be compared with the library. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>カードのソングをライブラリと比較できませんでした。%1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Backing up...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>バックアップ中...</translation>
    </message>
    <message>
        <location filename="../../app/MainFormCardGrid.cpp" line="+24"/>
        <source>Song Folder</source>
        <extracomment>A column heading of the card grid, 80 pixels wide.</extracomment>
        <translation>ソングフォルダー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <extracomment>A column heading of the card grid (the song&apos;s 8-character name), 80 pixels wide.</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainFormLibraryGrid.cpp" line="+23"/>
        <source>Size</source>
        <extracomment>A column heading of the card grid, narrow.
----------
A column heading of the library grid, narrow.</extracomment>
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title / Description</source>
        <extracomment>A column heading of the card grid.</extracomment>
        <translation>タイトル/説明</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainFormLibraryGrid.cpp" line="-2"/>
        <source>Created with</source>
        <extracomment>A column heading of both grids (the recorder model that made the song), 80 pixels wide.</extracomment>
        <translation>作成機種</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1     %2 free.</source>
        <extracomment>The card&apos;s status line: %1 is the songs&apos; count and size (&quot;3 Songs Total Size: 12 MB&quot;), %2 the card&apos;s free space (&quot;950 MB&quot;).</extracomment>
        <translation>%1     空き %2。</translation>
    </message>
    <message>
        <location filename="../../app/MainFormCommands.cpp" line="+54"/>
        <location filename="../../app/MainFormLayout.cpp" line="+198"/>
        <location line="+3"/>
        <source>Copy to PC</source>
        <extracomment>The copy button&apos;s caption when it backs the selected card song up. Also named in the user guide.</extracomment>
        <translation>PCへコピー</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainFormLayout.cpp" line="-3"/>
        <source>Copy to BR</source>
        <extracomment>The copy button&apos;s caption when it restores the selected backup onto the card. Also named in the user guide.</extracomment>
        <translation>BRへコピー</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Unknown button state.</source>
        <translation>不明なボタンの状態です。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The user guide was not found. It belongs at %1; installing Corvane again puts it there.</source>
        <extracomment>%1 is the path where the user guide file should be.</extracomment>
        <translation>ユーザーガイドが見つかりません。%1 にあるはずです。Corvaneを再インストールすると、そこに配置されます。</translation>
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
        <translation>BRドライブを選択:</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Copy Song</source>
        <translation>ソングをコピー</translation>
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
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="-117"/>
        <location line="+119"/>
        <source>Back up New Songs…</source>
        <translation>新しいソングをバックアップ…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore Songs…</source>
        <translation>ソングを復元…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify Library…</source>
        <translation>ライブラリを検証…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update Second Copy…</source>
        <translation>2つ目のコピーを更新…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane website</source>
        <translation>Corvaneのウェブサイト</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>Corvaneについて(&amp;A)...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open in Windows Explorer</source>
        <translation>Windowsエクスプローラーで開く</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open in File Manager</source>
        <translation>ファイルマネージャーで開く</translation>
    </message>
    <message>
        <location filename="../../app/MainFormLibraryCheck.cpp" line="+49"/>
        <source>The library folder &quot;%1&quot; cannot be found, so no backup can be checked.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>ライブラリのフォルダー「%1」が見つからないため、バックアップを検証できません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The library could not be checked. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>ライブラリを検証できませんでした。%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The library holds no backups to check.</source>
        <translation>ライブラリに検証するバックアップがありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The check of the library has ended.</source>
        <extracomment>A desktop notice when Verify Library has ended while Corvane&apos;s window was not active.</extracomment>
        <translation>ライブラリの検証が終わりました。</translation>
    </message>
    <message>
        <location filename="../../app/MainFormLibraryGrid.cpp" line="-3"/>
        <source>Song Folder Name</source>
        <extracomment>A column heading of the library grid.</extracomment>
        <translation>ソングフォルダー名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <extracomment>A column heading of the library grid, 140 pixels wide.</extracomment>
        <translation>日時</translation>
    </message>
    <message>
        <location filename="../../app/MainFormRestoreSongs.cpp" line="+66"/>
        <source>There is no BR card to restore songs onto.</source>
        <translation>ソングを復元するBRカードがありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The library folder &quot;%1&quot; cannot be found, so no song can be restored.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>ライブラリのフォルダー「%1」が見つからないため、ソングを復元できません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The library&apos;s backups could not be read. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>ライブラリのバックアップを読み込めませんでした。%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are no song backups in the library to restore.</source>
        <translation>ライブラリに復元できるソングのバックアップがありません。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Restoring...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>復元中...</translation>
    </message>
    <message>
        <location filename="../../app/MainFormScans.cpp" line="+61"/>
        <source>There is not enough memory to read it.</source>
        <translation>読み込むためのメモリが不足しています。</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Reading card…</source>
        <extracomment>The card&apos;s status line while the card is read.</extracomment>
        <translation>カードを読み込み中…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The card could not be read. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>カードを読み込めませんでした。%1</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Reading library…</source>
        <extracomment>The library&apos;s status line while the library is read.</extracomment>
        <translation>ライブラリを読み込み中…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The library could not be read. %1</source>
        <extracomment>%1 tells what went wrong (a sentence).</extracomment>
        <translation>ライブラリを読み込めませんでした。%1</translation>
    </message>
    <message>
        <location filename="../../app/MainFormTransfers.cpp" line="+35"/>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Restore it anyway? The card would get the song as the backup holds it now.</source>
        <extracomment>%1 tells how the backup is damaged (one or more sentences).</extracomment>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
それでも復元しますか？カードには、バックアップの現在の内容のままソングが書き込まれます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Damaged Backup</source>
        <extracomment>The caption of the question whether to restore a damaged backup.</extracomment>
        <translation>破損したバックアップ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Restore it anyway? The card would get the song with silence where the failing card could not be read.</source>
        <extracomment>%1 says what the rescued backup lacks and where (several lines).</extracomment>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
それでも復元しますか?故障しかけたカードから読み取れなかった箇所は無音のままカードに書き込まれます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rescued Backup</source>
        <extracomment>The caption of the question whether to restore a backup rescued from a failing card.</extracomment>
        <translation>救出バックアップ</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Copying %1 files totalling %2 from folder %3.</source>
        <extracomment>%1 is the number of files, %2 their size (&quot;12 MB&quot;), %3 the card&apos;s song folder.</extracomment>
        <translation>フォルダー %3 から%1個のファイル (合計 %2) をコピーしています。</translation>
    </message>
    <message>
        <location filename="../../app/MainFormSecondCopy.cpp" line="+28"/>
        <source>No second place is set. Choose a folder on another disk in File &gt; Preferences (&quot;Keep a second copy of every backup in:&quot;).</source>
        <translation>2つ目の保存先が設定されていません。ファイル &gt; 環境設定 (「すべてのバックアップの2つ目のコピーの保存先:」) で別のディスク上のフォルダーを選んでください。</translation>
    </message>
    <message>
        <location filename="../../app/MainFormSettings.cpp" line="+143"/>
        <location line="+6"/>
        <source>The second place was not changed. %1</source>
        <extracomment>%1 says why (a sentence or two).</extracomment>
        <translation>2つ目の保存先は変更されていません。%1</translation>
    </message>
    <message>
        <location filename="../../app/MainFormCardAttached.cpp" line="+63"/>
        <source>Corvane has finished</source>
        <extracomment>The title of a desktop notice that a backup, restore, check or copy has ended.</extracomment>
        <translation>Corvane の処理が終わりました</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <location filename="../../app/dialogs/AboutForm.cpp" line="+29"/>
        <source>Compiled %1</source>
        <extracomment>%1 is when the program was built (&quot;Oct 6 2011 at 9:49 PM&quot;).</extracomment>
        <translation>ビルド: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About Corvane</source>
        <translation>Corvaneについて</translation>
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
        <translation>作成: Pellwick</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version %1</source>
        <extracomment>%1 is the version (&quot;0.92 BETA&quot;).</extracomment>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copyright © Pellwick. All rights reserved.</source>
        <translation>Copyright © Pellwick. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>TFormBackupNewSongs</name>
    <message>
        <location filename="../../app/dialogs/BackupNewSongsForm.cpp" line="+25"/>
        <source>Changed since backup</source>
        <extracomment>A song&apos;s state in the State column.</extracomment>
        <translation>バックアップ後に変更</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Maybe backed up (as &quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column. %1 is the backup&apos;s folder name.</extracomment>
        <translation>バックアップ済み(未確認):「%1」</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup damaged (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column. %1 is the backup&apos;s folder name.</extracomment>
        <translation>バックアップ破損:「%1」</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backed up on the card only (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column: its only backup is in a library on the card. %1 is the backup&apos;s folder name.</extracomment>
        <translation>カード上にのみバックアップ (「%1」)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Second copy pending (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column: backed up in the library, its second copy not made yet. %1 is the backup&apos;s folder name.</extracomment>
        <translation>2つ目のコピーは保留中 (「%1」)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rescued, not complete (&quot;%1&quot;)</source>
        <extracomment>A song&apos;s state in the State column: its backup was rescued from a failing card and is not complete. %1 is the backup&apos;s folder name.</extracomment>
        <translation>救出済み・不完全(「%1」)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not backed up</source>
        <extracomment>A song&apos;s state in the State column.</extracomment>
        <translation>未バックアップ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Back up New Songs</source>
        <translation>新しいソングをバックアップ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Song Folder</source>
        <extracomment>Column headings of the list of songs to back up.</extracomment>
        <translation>ソングフォルダー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Title / Description</source>
        <translation>タイトル/説明</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup Folder Name</source>
        <translation>バックアップフォルダー名</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Back Up</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Check the songs to back up into %1. Each backup goes into a folder of the name in the last column; double-click a name to change it.</source>
        <extracomment>%1 is the library folder&apos;s path.</extracomment>
        <translation>%1 にバックアップするソングにチェックを付けてください。各バックアップは、最後の列の名前のフォルダーに保存されます。名前をダブルクリックすると変更できます。</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>That folder already exists.</source>
        <translation>そのフォルダーはすでに存在します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another checked song is to be backed up under that name.</source>
        <translation>チェックを付けた別のソングが、同じ名前でバックアップされる予定です。</translation>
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
        <translation>ソングにチェックが付いていません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 song to back up.</source>
        <extracomment>%1 is 1.</extracomment>
        <translation>バックアップするソング: %1曲。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 songs to back up.</source>
        <extracomment>%1 is the number of songs checked (2 or more).</extracomment>
        <translation>バックアップするソング: %1曲。</translation>
    </message>
</context>
<context>
    <name>TFormBackupSongFolderName</name>
    <message>
        <location filename="../../app/dialogs/FolderName.cpp" line="+10"/>
        <source>Copy to PC</source>
        <extracomment>The dialog&apos;s caption: the copy button&apos;s caption &quot;Copy to PC&quot;.</extracomment>
        <translation>PCへコピー</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Song Folder Name:</source>
        <translation>ソングフォルダー名:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter a unique descriptive name for the song folder.</source>
        <translation>ソングフォルダーに、ほかと重ならないわかりやすい名前を入力してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
毎秒%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verifying %1

File %2 of %3, %4 of %5%6</source>
        <extracomment>%1 is the file being checked; %2 and %3: the file&apos;s number and the files&apos; count; %4 and %5: the bytes done and in all (&quot;12 MB&quot;); %6 a line &quot;5 MB per second&quot; or nothing.</extracomment>
        <translation>%1を検証中

ファイル %2/%3、%4/%5%6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copying %1

File %2 of %3, %4 of %5%6</source>
        <extracomment>The same while the file is copied (see the text with &quot;Verifying&quot;).</extracomment>
        <translation>%1をコピー中

ファイル %2/%3、%4/%5%6</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
Rescued %1, could not be read %2</source>
        <extracomment>A line of its own under the progress of a rescue. %1 and %2 are sizes (&quot;5 MB&quot;).</extracomment>
        <translation>
救出 %1、読み取れず %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+69"/>
        <source>Copying...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>コピー中...</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Preparing to copy...</source>
        <translation>コピーの準備中...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancelling...</source>
        <translation>キャンセル中...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Card Read Error</source>
        <extracomment>The caption of the question whether to rescue what a failing card still gives.</extracomment>
        <translation>カード読み取りエラー</translation>
    </message>
</context>
<context>
    <name>TFormPreferences</name>
    <message>
        <location filename="../../app/dialogs/Preferences.cpp" line="+14"/>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Song Library Folder:</source>
        <translation>ソングライブラリのフォルダー:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>System language</source>
        <extracomment>The first choice of the language list: the language the system is set to.</extracomment>
        <translation>システムの言語</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A new language takes effect the next time Corvane starts.</source>
        <translation>新しい言語は、Corvaneの次回起動時に有効になります。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep a second copy of every backup in:</source>
        <translation>すべてのバックアップの2つ目のコピーの保存先:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No second copy</source>
        <extracomment>Shown in the empty second-copy folder box.</extracomment>
        <translation>2つ目のコピーなし</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep a second copy of every backup in</source>
        <translation>すべてのバックアップの2つ目のコピーの保存先</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A folder on another disk or on a network drive. Corvane marks it as its second place and never deletes anything there. Leave it empty for no second copy.</source>
        <translation>別のディスクまたはネットワークドライブ上のフォルダー。Corvane はそこを2つ目の保存先として印を付け、そこにあるものは決して削除しません。2つ目のコピーが不要なら空のままにしてください。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>When a BR card is attached:</source>
        <translation>BRカードが接続されたとき:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only list its songs</source>
        <extracomment>A choice for when a BR card is attached: its songs are listed, nothing more (the default).</extracomment>
        <translation>ソングを一覧表示するだけ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Say whether its songs are backed up</source>
        <extracomment>A choice for when a BR card is attached: a box says whether all its songs are backed up.</extracomment>
        <translation>ソングがバックアップ済みかを知らせる</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back up its new songs at once</source>
        <extracomment>A choice for when a BR card is attached: every song not safely backed up is backed up, with progress.</extracomment>
        <translation>新しいソングをすぐにバックアップ</translation>
    </message>
</context>
<context>
    <name>TFormRestoreSongName</name>
    <message>
        <location filename="../../app/dialogs/RestoreSongName.cpp" line="+13"/>
        <source>Copy to BR</source>
        <extracomment>The dialog&apos;s caption: the copy button&apos;s caption &quot;Copy to BR&quot;.</extracomment>
        <translation>BRへコピー</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copying Song Folder:</source>
        <translation>コピーするソングフォルダー:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Song Name:</source>
        <extracomment>The song&apos;s name on the recorder: at most 8 characters.</extracomment>
        <translation>ソング名:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Be sure to give your song a descriptive 8-character name so that you can easily identify it on the BR. It&apos;s much easier to enter the name now with your computer keyboard than it will be later through the BR&apos;s Utility menu.</source>
        <extracomment>&quot;Utility&quot; is the name of the recorder&apos;s own menu, as its display shows it.</extracomment>
        <translation>BR上で見分けやすいように、ソングにはわかりやすい8文字の名前を付けてください。後からBRのUtilityメニューで入力するより、今コンピューターのキーボードで入力するほうがずっと簡単です。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Title / Description:</source>
        <translation>タイトル/説明:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This title will not be viewable in the BR but it will be viewable in Corvane and in Dravelle.</source>
        <extracomment>Dravelle is the name of another program.</extracomment>
        <translation>このタイトルはBRには表示されませんが、CorvaneとDravelleでは表示されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TFormRestoreSongs</name>
    <message>
        <location filename="../../app/dialogs/RestoreSongsForm.cpp" line="+50"/>
        <source>Complete</source>
        <extracomment>The state of a backup whose files are all there with their recorded sizes (its bytes are compared when it is restored).</extracomment>
        <translation>欠落なし</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Every file its manifest records is there with its recorded size. Its bytes are compared with the manifest while it is restored.</source>
        <translation>マニフェストに記録されたすべてのファイルが、記録されたサイズで存在します。バイトは復元中にマニフェストと照合されます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rescued from a failing card: %1 could not be read and would be restored as silence (zeros).</source>
        <extracomment>%1 is a size (&quot;12 KB&quot;).</extracomment>
        <translation>故障しかけたカードから救出されました: %1 を読み取れず、無音(ゼロ)として復元されます。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Restore Songs</source>
        <translation>ソングを復元</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backups of the card:</source>
        <translation>カードのバックアップ:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Backup Folder Name</source>
        <extracomment>Column headings of the list of backups to restore. &quot;Slot&quot; is the card song folder a backup goes into (SONG0004).</extracomment>
        <translation>バックアップフォルダー名</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>日時</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Song Folder</source>
        <translation>ソングフォルダー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Song Name</source>
        <translation>ソング名</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name on Card</source>
        <translation>カード上の名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slot</source>
        <translation>スロット</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>All backups</source>
        <extracomment>The last choice of the card list: the backups of every card.</extracomment>
        <translation>すべてのバックアップ</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Check the backups to restore onto the card %1. They are restored in this order, the order of the song folders they were made of, each into the next free slot. Double-click a name or title to change it.</source>
        <extracomment>%1 is the card&apos;s label in quotes (&quot;BOSS_BR-800&quot;) or, without a label, its songs folder.</extracomment>
        <translation>カード %1 に復元するバックアップにチェックを付けてください。この順序 (作成元のソングフォルダーの順) で、それぞれ次の空きスロットに復元されます。名前やタイトルをダブルクリックすると変更できます。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Already on the card as %1</source>
        <extracomment>The state of a backup that an earlier restore put on this card. %1 is the card&apos;s song folder (&quot;SONG0001.BR0&quot;).</extracomment>
        <translation>既に %1 としてカード上にあります</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A restore by Corvane put this backup on this card as %1, and that song has not changed since, so it is not restored again. To put a second copy on the card, use Copy to BR.</source>
        <extracomment>%1 is the card&apos;s song folder (&quot;SONG0001.BR0&quot;).</extracomment>
        <translation>Corvane による復元で、このバックアップは %1 としてこのカードに書き込まれ、その曲はその後変更されていないため、再度は復元しません。カードに 2 つ目のコピーを置くには「BRへコピー」を使ってください。</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>(none free)</source>
        <extracomment>In the Slot column: the card has no free song slot left.</extracomment>
        <translation>(空きなし)</translation>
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
        <translation>バックアップにチェックが付いていません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown</source>
        <extracomment>The card&apos;s free space when it cannot be told; fills %3 of &quot;%1 songs to restore, %2 needed, %3 free on the card.&quot;</extracomment>
        <translation>不明</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 song to restore, %2 needed, %3 free on the card.</source>
        <extracomment>%1 is 1, %2 the size needed (&quot;12 MB&quot;), %3 the card&apos;s free space (&quot;950 MB&quot; or &quot;unknown&quot;).</extracomment>
        <translation>復元するソング: %1曲、必要な容量: %2、カードの空き: %3。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 songs to restore, %2 needed, %3 free on the card.</source>
        <extracomment>%1 is the number of backups checked (2 or more), %2 the size needed (&quot;12 MB&quot;), %3 the card&apos;s free space (&quot;950 MB&quot; or &quot;unknown&quot;).</extracomment>
        <translation>復元するソング: %1曲、必要な容量: %2、カードの空き: %3。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> %1 damaged: restored as it holds it now.</source>
        <extracomment>Added after the count of songs to restore. %1 is 1.</extracomment>
        <translation> うち%1曲は破損: 現在の内容のまま復元されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> %1 damaged: restored as they hold them now.</source>
        <extracomment>Added after the count of songs to restore. %1 is the number of damaged backups checked (2 or more).</extracomment>
        <translation> うち%1曲は破損: それぞれ現在の内容のまま復元されます。</translation>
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
        <translation>「%1」を検証中
%2

バックアップ %3/%4、%5/%6</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Checking &quot;%1&quot; in the second place
%2

Backup %3 of %4, %5 of %6</source>
        <extracomment>The same while the backup&apos;s copy in the second place is read.</extracomment>
        <translation>2つ目の保存先の「%1」を検査中
%2

バックアップ %4 件中 %3 件目、%6 中 %5</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>
The check was cancelled before every backup was checked.</source>
        <translation>
すべてのバックアップを検証する前に、検証が中止されました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Repair replaces each damaged or missing copy with a copy of the intact one in the other place; a damaged copy is set aside, never deleted.</source>
        <translation>
「修復」は、破損または欠けているコピーを、もう一方の保存先の正常なコピーで置き換えます。破損したコピーは退避し、削除はしません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
A damaged backup no longer holds the bytes it was made from; back the song up again if it is still on the card. Nothing was changed.</source>
        <translation>
破損したバックアップは、作成時のバイト内容を保持していません。ソングがまだカードにある場合は、もう一度バックアップしてください。何も変更されていません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copying &quot;%1&quot; back into the library (%2 of %3)
%4</source>
        <extracomment>%1 is the backup&apos;s folder name; %2 and %3: its number and the backups&apos; count; %4 the file being copied.</extracomment>
        <translation>「%1」をライブラリにコピーし戻しています (%3 件中 %2 件目)
%4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copying &quot;%1&quot; into the second place (%2 of %3)
%4</source>
        <extracomment>%1 is the backup&apos;s folder name; %2 and %3: its number and the backups&apos; count; %4 the file being copied.</extracomment>
        <translation>「%1」を2つ目の保存先にコピーしています (%3 件中 %2 件目)
%4</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Not in the library</source>
        <translation>ライブラリにない</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not there (second copy pending)</source>
        <translation>なし (2つ目のコピーは保留中)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Intact</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Damaged</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>破損</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without manifest (cannot be checked)</source>
        <extracomment>A backup&apos;s result in the Result column: the backup has no list of its files and checksums.</extracomment>
        <translation>マニフェストなし (検証不可)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not found</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>見つかりません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty (holds no song)</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>空 (ソングなし)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not be checked</source>
        <extracomment>A backup&apos;s result in the Result column.</extracomment>
        <translation>検証不可</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rescued (not complete)</source>
        <extracomment>A backup&apos;s result in the Result column: rescued from a failing card, not complete; what it holds reads as saved.</extracomment>
        <translation>救出(不完全)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Verifying...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>検証中...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the backups&apos; manifests...</source>
        <translation>バックアップのマニフェストを読み込み中...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelling...</source>
        <translation>キャンセル中...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>There is not enough memory to check it.</source>
        <translation>検証するためのメモリが不足しています。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Repairing...</source>
        <extracomment>The caption of the progress window.</extracomment>
        <translation>修復中...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Verify Library</source>
        <translation>ライブラリを検証</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+51"/>
        <location line="+3"/>
        <source>Backup / File</source>
        <extracomment>Column headings of the library check&apos;s results.
----------
Column headings of the library check&apos;s results with a second place: each backup&apos;s result in each place.</extracomment>
        <translation>バックアップ/ファイル</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+54"/>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Second Place</source>
        <translation>2つ目の保存先</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>and %1 more damaged files</source>
        <extracomment>The last line of a backup&apos;s damaged files when not all are listed. %1 is a number.</extracomment>
        <translation>ほか%1個の破損したファイル</translation>
    </message>
</context>
<context>
    <name>TextHelpers</name>
    <message>
        <location filename="../../common/TextHelpers.cpp" line="+136"/>
        <source> %1 Song     Total Size: %2</source>
        <extracomment>The status line under a list of songs; %1 is 1, %2 a size with its unit (&quot;12 MB&quot;). Keep the blanks.</extracomment>
        <translation> %1曲     合計サイズ: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> %1 Songs     Total Size: %2</source>
        <extracomment>The status line under a list of songs; %1 is a number of songs other than 1, %2 a size with its unit (&quot;12 MB&quot;). Keep the blanks.</extracomment>
        <translation> %1曲     合計サイズ: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 at %2</source>
        <extracomment>When the program was built: %1 is the date (&quot;Oct 6 2011&quot;), %2 the time (&quot;9:49 PM&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
