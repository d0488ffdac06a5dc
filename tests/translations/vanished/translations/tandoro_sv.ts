<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>ColorNames</name>
    <message>
        <source>white</source>
        <translation type="vanished">vit</translation>
    </message>
    <message>
        <source>black</source>
        <translation type="vanished">svart</translation>
    </message>
</context>
</TS>
