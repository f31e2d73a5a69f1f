<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
SPDX-FileCopyrightText: The Orvelis developers
SPDX-License-Identifier: GPL-3.0-or-later
-->
<!-- The texts of Qt's dialogs that Debian's Russian translation of Qt 6.4 lacks, in the wording Qt's own
translation gives them elsewhere: the type that the file dialogs show for a folder and for a drive. -->
<TS version="2.1" language="ru_RU">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
</context>
</TS>
