<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BoardSpeech</name>
    <message numerus="yes">
        <source>Removed %n.</source>
        <translation>
            <numerusform>Removed %n.</numerusform>
            <numerusform>Removed %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n colors.</source>
        <translation>
            <numerusform>New game, %n color.</numerusform>
            <numerusform>New game, %n colors.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n tiles left.</source>
        <translation>
            <numerusform>Score %1, %n tile left.</numerusform>
            <numerusform>Score %1, %n tiles left.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, group of %n</source>
        <extracomment>What a screen reader says of a tile: %1 is its colour and %n the number of tiles in its group.</extracomment>
        <translation>
            <numerusform>%1, group of %n</numerusform>
            <numerusform>%1, group of %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message numerus="yes">
        <source>%n tiles left</source>
        <extracomment>The tiles left of a game in the gallery&apos;s table, as a screen reader reads its row.</extracomment>
        <translation>
            <numerusform>%n tile left</numerusform>
            <numerusform>%n tiles left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>%n tiles, %1 points (without time bonus)</source>
        <extracomment>What taking the marked group would score: %n tiles, %1 points. A click&apos;s bonus for speed is not known before the click, and is left out.</extracomment>
        <translation>
            <numerusform>%n tile, %1 points (without time bonus)</numerusform>
            <numerusform>%n tiles, %1 points (without time bonus)</numerusform>
        </translation>
    </message>
</context>
</TS>
