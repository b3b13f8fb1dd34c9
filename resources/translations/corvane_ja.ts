<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
</TS>
