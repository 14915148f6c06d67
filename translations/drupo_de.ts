<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the board.</extracomment>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says of a display: %1 is its caption, %2 the number shown.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>No group here.</source>
        <translation>Hier ist keine Gruppe.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n.</source>
        <translation>
            <numerusform>%n Stein entfernt.</numerusform>
            <numerusform>%n Steine entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Spiel vorbei.</translation>
    </message>
    <message>
        <source>Move taken back.</source>
        <translation>Zug zurückgenommen.</translation>
    </message>
    <message>
        <source>Nothing to take back.</source>
        <translation>Nichts zurückzunehmen.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n colors.</source>
        <translation>
            <numerusform>Neues Spiel, %n Farbe.</numerusform>
            <numerusform>Neues Spiel, %n Farben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n tiles left.</source>
        <translation>
            <numerusform>%1 Punkte, %n Stein übrig.</numerusform>
            <numerusform>%1 Punkte, %n Steine übrig.</numerusform>
        </translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A tile&apos;s colour, as a screen reader says it of the cell under the cursor.</extracomment>
        <translation>blau</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silbern</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of a cell without a tile.</extracomment>
        <translation>leer</translation>
    </message>
    <message numerus="yes">
        <source>%1, group of %n</source>
        <extracomment>What a screen reader says of a tile: %1 is its colour and %n the number of tiles in its group.</extracomment>
        <translation>
            <numerusform>%1, Gruppe aus %n Stein</numerusform>
            <numerusform>%1, Gruppe aus %n Steinen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <extracomment>What a screen reader says of the cell under the cursor: %1 is what it holds (&quot;red, group of 5&quot;, &quot;empty&quot;), %2 and %3 its column and row.</extracomment>
        <translation>%1, Spalte %2, Zeile %3</translation>
    </message>
    <message>
        <source>Saved: %1, rank %2 in the %3 colors table.</source>
        <extracomment>Said as the main window comes back once a new entry is named: %1 is the name, %2 its rank (1 to 15), %3 the number of colours of the table.</extracomment>
        <translation>Gespeichert: %1, Platz %2 in der Bestenliste mit %3 Farben.</translation>
    </message>
    <message>
        <source>Game over. %1 deals a new game.</source>
        <extracomment>Said as the main window comes back to a game that has ended: %1 is the key that deals a new game.</extracomment>
        <translation>Spiel vorbei. %1 beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>Move played again.</source>
        <translation>Zug wiederholt.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nichts zu wiederholen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A tile puzzle: clear the board by removing groups of one color.</source>
        <translation>Ein Denkspiel mit Steinen: Leeren Sie das Feld, indem Sie Gruppen einer Farbe entfernen.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Starts with the game of this number, such as 5-123456789 (level, dash, number).</source>
        <translation>Beginnt mit dem Spiel dieser Nummer, etwa 5-123456789 (Stufe, Bindestrich, Nummer).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a game number. %2</source>
        <translation>„%1“ ist keine Spielnummer. %2</translation>
    </message>
</context>
<context>
    <name>DrupoApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Drupo</source>
        <extracomment>Title of the error box: the game&apos;s name, usually kept as it is.</extracomment>
        <translation>Drupo</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>New entry</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Your game enters the table at rank %1.</source>
        <translation>Ihr Spiel kommt auf Platz %1 der Bestenliste.</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>Übrige Steine</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Name des Spielers</translation>
    </message>
    <message>
        <source>Empties this level&apos;s table, after asking. Key: Esc.</source>
        <translation>Leert nach einer Rückfrage die Liste dieser Stufe. Taste: Esc.</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <extracomment>A rank of the gallery&apos;s table, as a screen reader reads its row.</extracomment>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>A score in the gallery&apos;s table, as a screen reader reads its row: %1 is the score as shown, with its separators.</extracomment>
        <translation>%1 Punkte</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles left</source>
        <extracomment>The tiles left of a game in the gallery&apos;s table, as a screen reader reads its row.</extracomment>
        <translation>
            <numerusform>%n Stein übrig</numerusform>
            <numerusform>%n Steine übrig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameNumber</name>
    <message>
        <source>Type a game number, such as 5-123456789.</source>
        <translation>Geben Sie eine Spielnummer ein, etwa 5-123456789.</translation>
    </message>
    <message>
        <source>A game number is a level, a dash and a number, in digits alone, such as 5-123456789.</source>
        <translation>Eine Spielnummer besteht aus einer Stufe, einem Bindestrich und einer Nummer, nur in Ziffern, etwa 5-123456789.</translation>
    </message>
    <message>
        <source>The level, before the dash, must be 4, 5 or 6.</source>
        <translation>Die Stufe vor dem Bindestrich muss 4, 5 oder 6 sein.</translation>
    </message>
    <message>
        <source>The number after the dash must be at most 4294967295.</source>
        <translation>Die Nummer nach dem Bindestrich darf höchstens 4294967295 sein.</translation>
    </message>
</context>
<context>
    <name>KeyboardCommands</name>
    <message>
        <source>Keys: %1.</source>
        <translation>Tasten: %1.</translation>
    </message>
    <message>
        <source>The right mouse button on the board also takes a move back.</source>
        <translation>Auch die rechte Maustaste auf dem Spielfeld nimmt einen Zug zurück.</translation>
    </message>
    <message>
        <source>In the rules, F1 shows every key of the game.</source>
        <translation>In den Regeln zeigt F1 alle Tasten des Spiels.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>KEYS</source>
        <translation>TASTEN</translation>
    </message>
    <message>
        <source>Arrows: move the cursor one cell.</source>
        <translation>Pfeiltasten: bewegen den Cursor um ein Feld.</translation>
    </message>
    <message>
        <source>Home, End: the cursor to the start or end of its row.</source>
        <translation>Pos1, Ende: der Cursor an den Anfang oder das Ende seiner Zeile.</translation>
    </message>
    <message>
        <source>Page Up, Page Down: the cursor to the top or bottom of its column.</source>
        <translation>Bild auf, Bild ab: der Cursor ganz nach oben oder unten in seiner Spalte.</translation>
    </message>
    <message>
        <source>Space, Enter: play the tile under the cursor.</source>
        <translation>Leertaste, Eingabe: spielt den Stein unter dem Cursor.</translation>
    </message>
    <message>
        <source>%1: Back (so does the right mouse button).</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+Z, Backspace&quot;).</extracomment>
        <translation>%1: Zug zurück (wie die rechte Maustaste).</translation>
    </message>
    <message>
        <source>%1: New game.</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+N, F2&quot;).</extracomment>
        <translation>%1: Neues Spiel.</translation>
    </message>
    <message>
        <source>%1: play with 4, 5 or 6 colors (deals a new game).</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+4, Ctrl+5, Ctrl+6&quot;).</extracomment>
        <translation>%1: mit 4, 5 oder 6 Farben spielen (teilt neu aus).</translation>
    </message>
    <message>
        <source>%1: Mute on or off.</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+M&quot;).</extracomment>
        <translation>%1: Ton aus oder an.</translation>
    </message>
    <message>
        <source>%1: the rules; %1 again: these keys.</source>
        <extracomment>%1 is the key&apos;s name (&quot;F1&quot;).</extracomment>
        <translation>%1: die Regeln; noch einmal %1: diese Tasten.</translation>
    </message>
    <message>
        <source>%1: the gallery of best players.</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+G&quot;).</extracomment>
        <translation>%1: die Bestenliste.</translation>
    </message>
    <message>
        <source>%1: Exit.</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+Q&quot;).</extracomment>
        <translation>%1: Beenden.</translation>
    </message>
    <message>
        <source>In the gallery, Esc asks to reset the table.</source>
        <translation>In der Bestenliste fragt Esc, ob sie geleert werden soll.</translation>
    </message>
    <message>
        <source>%1: Redo (play a move taken back again).</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+Shift+Z, Ctrl+Y&quot;).</extracomment>
        <translation>%1: Wiederholen (einen zurückgenommenen Zug erneut spielen).</translation>
    </message>
    <message>
        <source>%1: Restart (the same game again from its deal).</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+R&quot;).</extracomment>
        <translation>%1: Neu beginnen (dasselbe Spiel noch einmal von vorn).</translation>
    </message>
    <message>
        <source>%1: play a game by its number (such as 5-123456789).</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+Shift+N&quot;).</extracomment>
        <translation>%1: ein Spiel nach seiner Nummer spielen (etwa 5-123456789).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Game status and settings</source>
        <translation>Spielstand und Einstellungen</translation>
    </message>
    <message>
        <source>Commands</source>
        <extracomment>What a screen reader calls the toolbar, before its role (&quot;tool bar&quot;): not &quot;Toolbar&quot; again.</extracomment>
        <translation>Befehle</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>too large to be a settings file</source>
        <translation>zu groß für eine Einstellungsdatei</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>it is too large to be a records file</source>
        <translation>sie ist zu groß für eine Bestenlisten-Datei</translation>
    </message>
    <message>
        <source>it holds a malformed number</source>
        <translation>sie enthält eine fehlerhafte Zahl</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was kept as %3, and the best-players tables start empty.</source>
        <translation>Die Bestenlisten-Datei %1 konnte nicht gelesen werden (%2). Sie wurde als %3 aufbewahrt, und die Bestenlisten beginnen leer.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>it could not be read (%1), nor kept aside as %2 (%3)</source>
        <translation>sie konnte weder gelesen (%1) noch als %2 beiseitegelegt werden (%3)</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was kept as %3, and the best-players tables were written in its place.</source>
        <translation>Die Bestenlisten-Datei %1 konnte nicht gelesen werden (%2). Sie wurde als %3 aufbewahrt, und die Bestenlisten wurden an ihrer Stelle geschrieben.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was left as it is: the best-players tables start empty, and are not saved over it.</source>
        <extracomment>Error box at start: %1 is the records file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Bestenlisten-Datei %1 konnte nicht gelesen werden (%2). Sie blieb, wie sie ist: Die Bestenlisten beginnen leer und werden nicht über sie gespeichert.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read: it is not a regular file. It was left as it is: the best-players tables start empty, and are not saved over it.</source>
        <translation>Die Bestenlisten-Datei %1 konnte nicht gelesen werden: Sie ist keine reguläre Datei. Sie blieb, wie sie ist: Die Bestenlisten beginnen leer und werden nicht über sie gespeichert.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2), nor kept aside as %3 (%4). The best-players tables start empty, and are not saved over it.</source>
        <translation>Die Bestenlisten-Datei %1 konnte nicht gelesen (%2) und nicht als %3 aufbewahrt werden (%4). Die Bestenlisten beginnen leer und werden nicht über sie gespeichert.</translation>
    </message>
    <message>
        <source>Your entry in the best-players table (%1, score %2) could not be saved in %3: %4. It stays in the table while the game runs, and the game tries again at each change and at Exit.</source>
        <extracomment>Error box: %1 is the player&apos;s name, %2 the score, %3 the records file&apos;s path, %4 why it could not be written.</extracomment>
        <translation>Ihr Eintrag in der Bestenliste (%1, Punkte %2) konnte nicht in %3 gespeichert werden: %4. Er bleibt in der Liste, solange das Spiel läuft, und das Spiel versucht es bei jeder Änderung und beim Beenden erneut.</translation>
    </message>
    <message>
        <source>The best-players tables could not be saved in %1: %2. They stay as they are while the game runs, and the game tries again at each change and at Exit.</source>
        <extracomment>Error box: %1 is the records file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Die Bestenlisten konnten nicht in %1 gespeichert werden: %2. Sie bleiben erhalten, solange das Spiel läuft, und das Spiel versucht es bei jeder Änderung und beim Beenden erneut.</translation>
    </message>
    <message>
        <source>it could not be read (%1), and was left as it is</source>
        <translation>sie konnte nicht gelesen werden (%1) und blieb, wie sie ist</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was left as it is.</source>
        <translation>Die Bestenlisten-Datei %1 konnte nicht gelesen werden (%2). Sie blieb, wie sie ist.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read: the folder %2 cannot be entered (%3). The file was left as it is.</source>
        <translation>Die Bestenlisten-Datei %1 konnte nicht gelesen werden: Der Ordner %2 kann nicht geöffnet werden (%3). Die Datei blieb, wie sie ist.</translation>
    </message>
    <message>
        <source>The best-players file %1 cannot be made: the folder %2 cannot be written (%3).</source>
        <translation>Die Bestenlisten-Datei %1 kann nicht angelegt werden: In den Ordner %2 kann nicht geschrieben werden (%3).</translation>
    </message>
    <message>
        <source>The best-players file %1 cannot be changed: the folder %2 cannot be written (%3). Its best players are shown.</source>
        <translation>Die Bestenlisten-Datei %1 kann nicht geändert werden: In den Ordner %2 kann nicht geschrieben werden (%3). Ihre Bestenlisten werden gezeigt.</translation>
    </message>
    <message>
        <source>The best-players file %1 cannot be used: its name is longer than the system allows.</source>
        <translation>Die Bestenlisten-Datei %1 kann nicht benutzt werden: Ihr Name ist länger, als das System erlaubt.</translation>
    </message>
    <message>
        <source>This game keeps your best players in %1.</source>
        <extracomment>Said at start after why the usual best-players file is not used: %1 is the player&apos;s own records file.</extracomment>
        <translation>Dieses Spiel speichert Ihre Bestenlisten in %1.</translation>
    </message>
    <message>
        <source>The best-players tables are kept while the game runs, and are not saved.</source>
        <translation>Die Bestenlisten bleiben erhalten, solange das Spiel läuft, und werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>der Ordner %1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>Nor can %1 be used (%2): the best-players tables are kept while the game runs, and are not saved.</source>
        <extracomment>Said at start after why the usual best-players file is not used: %1 is the player&apos;s own records file, %2 why it cannot be used either.</extracomment>
        <translation>Auch %1 kann nicht benutzt werden (%2): Die Bestenlisten bleiben erhalten, solange das Spiel läuft, und werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the name is longer than the system allows</source>
        <translation>der Name ist länger, als das System erlaubt</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to read %1: %2. The game starts with the default settings, and does not save them over it.</source>
        <translation>%1 kann nicht gelesen werden: %2. Das Spiel beginnt mit den Standardeinstellungen und speichert sie nicht darüber.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <extracomment>Why the settings could not be saved: %1 is their folder, %2 the system&apos;s reason.</extracomment>
        <translation>in den Ordner %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>The settings (player name, level and Mute) could not be saved in %1: %2. The next game starts with the settings saved before.</source>
        <extracomment>Error box at exit: %1 is the settings file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Die Einstellungen (Spielername, Stufe und Ton aus) konnten nicht in %1 gespeichert werden: %2. Das nächste Spiel beginnt mit den zuvor gespeicherten Einstellungen.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Cannot load the tile picture &quot;%1&quot; from %2: %3.</source>
        <extracomment>Shown when the game cannot start: %1 is a file name, %2 its folder, %3 the reason.</extracomment>
        <translation>Das Steinbild „%1“ kann nicht aus %2 geladen werden: %3.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Drupo</source>
        <extracomment>The window&apos;s title: the game&apos;s name, usually kept as it is.</extracomment>
        <translation>Drupo</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>Tool tip of the toolbar button that deals a new game.</extracomment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Tool tip of the toolbar button that takes the last move back.</extracomment>
        <translation>Zug zurück</translation>
    </message>
    <message>
        <source>Gallery</source>
        <extracomment>Tool tip of the toolbar button that shows the best players.</extracomment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Tool tip of the toolbar button that shows the rules.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tool tip of the toolbar button that ends the game.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <extracomment>Caption above the count of tiles still on the board; at most about 12 letters.</extracomment>
        <translation>Übrige Steine</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Caption above the score display; at most about 12 letters.</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Title of the box that chooses the number of colours.</extracomment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>4 colors</source>
        <extracomment>An item of the Level box; at most about 10 letters.</extracomment>
        <translation>4 Farben</translation>
    </message>
    <message>
        <source>5 colors</source>
        <translation>5 Farben</translation>
    </message>
    <message>
        <source>6 colors</source>
        <translation>6 Farben</translation>
    </message>
    <message>
        <source>Mute</source>
        <extracomment>Check box that silences the sounds of moves; at most about 10 letters.</extracomment>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Tool tip of the toolbar button that plays again the last move taken back.</extracomment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Tool tip of the toolbar button that deals the game in play again.</extracomment>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Play game number…</source>
        <extracomment>Tool tip of the toolbar button that asks for a game number (such as 5-123456789) and deals that game.</extracomment>
        <translation>Spiel nach Nummer…</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Caption above the game number (such as 5-123456789); at most about 12 letters.</extracomment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>Caption above what taking the group under the pointer would score; at most about 12 letters.</extracomment>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Game number %1</source>
        <extracomment>What a screen reader calls the game number in the side panel: %1 is the number, such as 5-123456789.</extracomment>
        <translation>Spielnummer %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles, %1 points (without time bonus)</source>
        <extracomment>What taking the marked group would score: %n tiles, %1 points. A click&apos;s bonus for speed is not known before the click, and is left out.</extracomment>
        <translation>
            <numerusform>%n Stein, %1 Punkte (ohne Zeitbonus)</numerusform>
            <numerusform>%n Steine, %1 Punkte (ohne Zeitbonus)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormRules</name>
    <message>
        <source>RULES</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>REGELN</translation>
    </message>
    <message>
        <source>The objective of the game is to remove all 
tiles from the board.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Ziel des Spiels ist es, alle Steine vom 
Spielfeld zu entfernen.</translation>
    </message>
    <message>
        <source>Tiles are removed whenever you click a 
tile which has adjacent tiles of the same 
color.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Ein Klick auf einen Stein, der an Steine 
derselben Farbe grenzt, entfernt die 
ganze Gruppe.</translation>
    </message>
    <message>
        <source>BACKING UP</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>ZÜGE ZURÜCKNEHMEN</translation>
    </message>
    <message>
        <source>You may back up to the 20 last moves, by 
clicking the Back button or by 
right-clicking anywhere on the board.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Die letzten 20 Züge lassen sich mit der 
Schaltfläche Zug zurück oder mit einem 
Rechtsklick auf das Spielfeld 
zurücknehmen.</translation>
    </message>
    <message>
        <source>SCORING</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>The faster you play, the higher your score. 
The more tiles you remove with a single 
click, the higher your score.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Je schneller Sie spielen, desto mehr 
Punkte gibt es. Je mehr Steine Sie mit 
einem Klick entfernen, desto mehr 
Punkte gibt es.</translation>
    </message>
    <message>
        <source>DIFFICULTY LEVELS</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>SCHWIERIGKEITSSTUFEN</translation>
    </message>
    <message>
        <source>The game can be set to more difficult 
levels, in which the tiles come in 5 or 
6 different colors. Choose the level in 
the Level box on the right of the board.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Auf den schwierigeren Stufen haben die 
Steine 5 oder 6 verschiedene Farben. 
Die Stufe wählen Sie im Feld Stufe 
rechts neben dem Spielfeld.</translation>
    </message>
    <message>
        <source>GALLERY</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>BESTENLISTEN</translation>
    </message>
    <message>
        <source>Drupo has 3 different galleries, one for 
each difficulty level. When you click the 
Gallery button, the program shows the 
gallery which corresponds to the 
configured level of difficulty.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Drupo führt 3 Bestenlisten, eine für jede 
Schwierigkeitsstufe. Die Schaltfläche 
Bestenliste zeigt die Liste der 
eingestellten Stufe.</translation>
    </message>
    <message>
        <source>Drupo rules</source>
        <extracomment>Title of the rules window.</extracomment>
        <translation>Drupo-Regeln</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>F1 shows the keys of the game.</source>
        <translation>F1 zeigt die Tasten des Spiels.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Scroll the rules</source>
        <translation>Regeln blättern</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Scroll the keys</source>
        <translation>Tasten blättern</translation>
    </message>
    <message>
        <source>F1 shows the rules again.</source>
        <translation>F1 zeigt wieder die Regeln.</translation>
    </message>
</context>
<context>
    <name>TGallery</name>
    <message>
        <source>Category: %1 colors</source>
        <extracomment>The line under the gallery&apos;s title; %1 is the number of colours, 4 to 6.</extracomment>
        <translation>Kategorie: %1 Farben</translation>
    </message>
    <message>
        <source>Drupo Gallery</source>
        <translation>Drupo-Bestenliste</translation>
    </message>
    <message>
        <source>Best Players</source>
        <extracomment>The gallery&apos;s title, in large letters above the table.</extracomment>
        <translation>Beste Spieler</translation>
    </message>
    <message>
        <source>Player&apos;s name:</source>
        <extracomment>Label of the box where a player who entered the table types a name; at most about 16 letters.</extracomment>
        <translation>Name des Spielers:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that empties the table shown; at most about 8 letters.</extracomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading: the player&apos;s name.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading: the final score; at most about 6 letters.</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>Column heading: the tiles left on the board at the end; at most about 5 letters.</extracomment>
        <translation>Übrig</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column heading: the day the game was played; at most about 5 letters.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>Column heading: the place in the table, 1 to 15; at most about 5 letters.</extracomment>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Attention</source>
        <extracomment>Title of the box that asks before the table is emptied.</extracomment>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Reset gallery?</source>
        <extracomment>Asked before every entry of the table shown is removed.</extracomment>
        <translation>Bestenliste leeren?</translation>
    </message>
</context>
<context>
    <name>TGameNumberDialog</name>
    <message>
        <source>Play game number</source>
        <extracomment>Title of the small window that asks for a game number to play.</extracomment>
        <translation>Spiel nach Nummer</translation>
    </message>
    <message>
        <source>Game number, such as 5-123456789:</source>
        <extracomment>Above the box where the player types a game number.</extracomment>
        <translation>Spielnummer, etwa 5-123456789:</translation>
    </message>
</context>
<context>
    <name>TMensagem</name>
    <message>
        <source>Drupo message</source>
        <extracomment>Title of the window that says the game is over.</extracomment>
        <translation>Drupo-Nachricht</translation>
    </message>
    <message>
        <source>No more moves! Game over!</source>
        <extracomment>In large letters, on at most two lines of about 16 characters each; no-break spaces keep a phrase on one line.</extracomment>
        <translation>Keine Züge mehr! Spiel vorbei!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
