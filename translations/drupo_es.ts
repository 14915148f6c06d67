<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the board.</extracomment>
        <translation>Tablero</translation>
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
        <translation>Aquí no hay grupo.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n.</source>
        <translation>
            <numerusform>%n ficha quitada.</numerusform>
            <numerusform>%n fichas quitadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Fin de la partida.</translation>
    </message>
    <message>
        <source>Move taken back.</source>
        <translation>Jugada deshecha.</translation>
    </message>
    <message>
        <source>Nothing to take back.</source>
        <translation>No hay nada que deshacer.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n colors.</source>
        <translation>
            <numerusform>Nueva partida, %n color.</numerusform>
            <numerusform>Nueva partida, %n colores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n tiles left.</source>
        <translation>
            <numerusform>%1 puntos, queda %n ficha.</numerusform>
            <numerusform>%1 puntos, quedan %n fichas.</numerusform>
        </translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A tile&apos;s colour, as a screen reader says it of the cell under the cursor.</extracomment>
        <translation>azul</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>plata</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of a cell without a tile.</extracomment>
        <translation>vacía</translation>
    </message>
    <message numerus="yes">
        <source>%1, group of %n</source>
        <extracomment>What a screen reader says of a tile: %1 is its colour and %n the number of tiles in its group.</extracomment>
        <translation>
            <numerusform>%1, grupo de %n ficha</numerusform>
            <numerusform>%1, grupo de %n fichas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <extracomment>What a screen reader says of the cell under the cursor: %1 is what it holds (&quot;red, group of 5&quot;, &quot;empty&quot;), %2 and %3 its column and row.</extracomment>
        <translation>%1, columna %2, fila %3</translation>
    </message>
    <message>
        <source>Saved: %1, rank %2 in the %3 colors table.</source>
        <extracomment>Said as the main window comes back once a new entry is named: %1 is the name, %2 its rank (1 to 15), %3 the number of colours of the table.</extracomment>
        <translation>Guardado: %1, puesto %2 en la tabla de %3 colores.</translation>
    </message>
    <message>
        <source>Game over. %1 deals a new game.</source>
        <extracomment>Said as the main window comes back to a game that has ended: %1 is the key that deals a new game.</extracomment>
        <translation>Fin de la partida. %1 reparte una nueva partida.</translation>
    </message>
    <message>
        <source>Move played again.</source>
        <translation>Jugada rehecha.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>No hay nada que rehacer.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A tile puzzle: clear the board by removing groups of one color.</source>
        <translation>Un rompecabezas de fichas: vacía el tablero quitando grupos del mismo color.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Starts with the game of this number, such as 5-123456789 (level, dash, number).</source>
        <translation>Empieza con la partida de este número, como 5-123456789 (nivel, guion, número).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a game number. %2</source>
        <translation>«%1» no es un número de partida. %2</translation>
    </message>
</context>
<context>
    <name>DrupoApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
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
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Your game enters the table at rank %1.</source>
        <translation>Tu partida entra en la tabla en el puesto %1.</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>Fichas restantes</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Empties this level&apos;s table, after asking. Key: Esc.</source>
        <translation>Vacía la tabla de este nivel, tras preguntar. Tecla: Esc.</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <extracomment>A rank of the gallery&apos;s table, as a screen reader reads its row.</extracomment>
        <translation>Puesto %1</translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>A score in the gallery&apos;s table, as a screen reader reads its row: %1 is the score as shown, with its separators.</extracomment>
        <translation>%1 puntos</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles left</source>
        <extracomment>The tiles left of a game in the gallery&apos;s table, as a screen reader reads its row.</extracomment>
        <translation>
            <numerusform>%n ficha restante</numerusform>
            <numerusform>%n fichas restantes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameNumber</name>
    <message>
        <source>Type a game number, such as 5-123456789.</source>
        <translation>Escriba un número de partida, como 5-123456789.</translation>
    </message>
    <message>
        <source>A game number is a level, a dash and a number, in digits alone, such as 5-123456789.</source>
        <translation>Un número de partida es un nivel, un guion y un número, solo con cifras, como 5-123456789.</translation>
    </message>
    <message>
        <source>The level, before the dash, must be 4, 5 or 6.</source>
        <translation>El nivel, antes del guion, debe ser 4, 5 o 6.</translation>
    </message>
    <message>
        <source>The number after the dash must be at most 4294967295.</source>
        <translation>El número después del guion debe ser como mucho 4294967295.</translation>
    </message>
</context>
<context>
    <name>KeyboardCommands</name>
    <message>
        <source>Keys: %1.</source>
        <translation>Teclas: %1.</translation>
    </message>
    <message>
        <source>The right mouse button on the board also takes a move back.</source>
        <translation>El botón derecho del ratón sobre el tablero también deshace una jugada.</translation>
    </message>
    <message>
        <source>In the rules, F1 shows every key of the game.</source>
        <translation>En las reglas, F1 muestra todas las teclas del juego.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>KEYS</source>
        <translation>TECLAS</translation>
    </message>
    <message>
        <source>Arrows: move the cursor one cell.</source>
        <translation>Flechas: mueven el cursor una casilla.</translation>
    </message>
    <message>
        <source>Home, End: the cursor to the start or end of its row.</source>
        <translation>Inicio, Fin: el cursor al principio o al final de su fila.</translation>
    </message>
    <message>
        <source>Page Up, Page Down: the cursor to the top or bottom of its column.</source>
        <translation>Re Pág, Av Pág: el cursor arriba o abajo del todo en su columna.</translation>
    </message>
    <message>
        <source>Space, Enter: play the tile under the cursor.</source>
        <translation>Espacio, Intro: juega la ficha bajo el cursor.</translation>
    </message>
    <message>
        <source>%1: Back (so does the right mouse button).</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+Z, Backspace&quot;).</extracomment>
        <translation>%1: Deshacer (igual que el botón derecho del ratón).</translation>
    </message>
    <message>
        <source>%1: New game.</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+N, F2&quot;).</extracomment>
        <translation>%1: Nueva partida.</translation>
    </message>
    <message>
        <source>%1: play with 4, 5 or 6 colors (deals a new game).</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+4, Ctrl+5, Ctrl+6&quot;).</extracomment>
        <translation>%1: jugar con 4, 5 o 6 colores (reparte una nueva partida).</translation>
    </message>
    <message>
        <source>%1: Mute on or off.</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+M&quot;).</extracomment>
        <translation>%1: activa o desactiva el sonido.</translation>
    </message>
    <message>
        <source>%1: the rules; %1 again: these keys.</source>
        <extracomment>%1 is the key&apos;s name (&quot;F1&quot;).</extracomment>
        <translation>%1: las reglas; %1 otra vez: estas teclas.</translation>
    </message>
    <message>
        <source>%1: the gallery of best players.</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+G&quot;).</extracomment>
        <translation>%1: los récords.</translation>
    </message>
    <message>
        <source>%1: Exit.</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+Q&quot;).</extracomment>
        <translation>%1: Salir.</translation>
    </message>
    <message>
        <source>In the gallery, Esc asks to reset the table.</source>
        <translation>En los récords, Esc pregunta si borrar la tabla.</translation>
    </message>
    <message>
        <source>%1: Redo (play a move taken back again).</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+Shift+Z, Ctrl+Y&quot;).</extracomment>
        <translation>%1: Rehacer (vuelve a jugar una jugada deshecha).</translation>
    </message>
    <message>
        <source>%1: Restart (the same game again from its deal).</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+R&quot;).</extracomment>
        <translation>%1: Reiniciar (la misma partida otra vez, desde el reparto).</translation>
    </message>
    <message>
        <source>%1: play a game by its number (such as 5-123456789).</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+Shift+N&quot;).</extracomment>
        <translation>%1: jugar una partida por su número (como 5-123456789).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Game status and settings</source>
        <translation>Estado de la partida y ajustes</translation>
    </message>
    <message>
        <source>Commands</source>
        <extracomment>What a screen reader calls the toolbar, before its role (&quot;tool bar&quot;): not &quot;Toolbar&quot; again.</extracomment>
        <translation>Comandos</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>too large to be a settings file</source>
        <translation>demasiado grande para ser un archivo de configuración</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>it is too large to be a records file</source>
        <translation>es demasiado grande para ser un archivo de récords</translation>
    </message>
    <message>
        <source>it holds a malformed number</source>
        <translation>contiene un número mal formado</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was kept as %3, and the best-players tables start empty.</source>
        <translation>No se pudo leer el archivo de récords %1 (%2). Se ha guardado como %3, y las tablas de récords empiezan vacías.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it could not be read (%1), nor kept aside as %2 (%3)</source>
        <translation>no se pudo leer (%1) ni apartar como %2 (%3)</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was kept as %3, and the best-players tables were written in its place.</source>
        <translation>No se pudo leer el archivo de récords %1 (%2). Se ha guardado como %3, y las tablas de récords se han escrito en su lugar.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was left as it is: the best-players tables start empty, and are not saved over it.</source>
        <extracomment>Error box at start: %1 is the records file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo leer el archivo de récords %1 (%2). Se ha dejado tal como está: las tablas de récords empiezan vacías y no se guardan encima de él.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read: it is not a regular file. It was left as it is: the best-players tables start empty, and are not saved over it.</source>
        <translation>No se pudo leer el archivo de récords %1: no es un archivo normal. Se ha dejado tal como está: las tablas de récords empiezan vacías y no se guardan encima de él.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2), nor kept aside as %3 (%4). The best-players tables start empty, and are not saved over it.</source>
        <translation>No se pudo leer el archivo de récords %1 (%2), ni apartarlo como %3 (%4). Las tablas de récords empiezan vacías y no se guardan encima de él.</translation>
    </message>
    <message>
        <source>Your entry in the best-players table (%1, score %2) could not be saved in %3: %4. It stays in the table while the game runs, and the game tries again at each change and at Exit.</source>
        <extracomment>Error box: %1 is the player&apos;s name, %2 the score, %3 the records file&apos;s path, %4 why it could not be written.</extracomment>
        <translation>Su entrada en la tabla de récords (%1, puntuación %2) no se pudo guardar en %3: %4. Sigue en la tabla mientras el juego está abierto, y el juego lo intenta de nuevo en cada cambio y al salir.</translation>
    </message>
    <message>
        <source>The best-players tables could not be saved in %1: %2. They stay as they are while the game runs, and the game tries again at each change and at Exit.</source>
        <extracomment>Error box: %1 is the records file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Las tablas de récords no se pudieron guardar en %1: %2. Siguen tal como están mientras el juego está abierto, y el juego lo intenta de nuevo en cada cambio y al salir.</translation>
    </message>
    <message>
        <source>it could not be read (%1), and was left as it is</source>
        <translation>no se pudo leer (%1) y se ha dejado tal como está</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>no se puede escribir en la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was left as it is.</source>
        <translation>No se pudo leer el archivo de récords %1 (%2). Se ha dejado tal como está.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read: the folder %2 cannot be entered (%3). The file was left as it is.</source>
        <translation>No se pudo leer el archivo de récords %1: no se puede entrar en la carpeta %2 (%3). El archivo se ha dejado tal como está.</translation>
    </message>
    <message>
        <source>The best-players file %1 cannot be made: the folder %2 cannot be written (%3).</source>
        <translation>No se puede crear el archivo de récords %1: no se puede escribir en la carpeta %2 (%3).</translation>
    </message>
    <message>
        <source>The best-players file %1 cannot be changed: the folder %2 cannot be written (%3). Its best players are shown.</source>
        <translation>No se puede modificar el archivo de récords %1: no se puede escribir en la carpeta %2 (%3). Se muestran sus récords.</translation>
    </message>
    <message>
        <source>The best-players file %1 cannot be used: its name is longer than the system allows.</source>
        <translation>No se puede usar el archivo de récords %1: su nombre es más largo de lo que permite el sistema.</translation>
    </message>
    <message>
        <source>This game keeps your best players in %1.</source>
        <extracomment>Said at start after why the usual best-players file is not used: %1 is the player&apos;s own records file.</extracomment>
        <translation>Este juego guarda sus récords en %1.</translation>
    </message>
    <message>
        <source>The best-players tables are kept while the game runs, and are not saved.</source>
        <translation>Las tablas de récords se mantienen mientras el juego está abierto, y no se guardan.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>no se puede crear la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>Nor can %1 be used (%2): the best-players tables are kept while the game runs, and are not saved.</source>
        <extracomment>Said at start after why the usual best-players file is not used: %1 is the player&apos;s own records file, %2 why it cannot be used either.</extracomment>
        <translation>Tampoco se puede usar %1 (%2): las tablas de récords se mantienen mientras el juego está abierto, y no se guardan.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the name is longer than the system allows</source>
        <translation>el nombre es más largo de lo que permite el sistema</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to read %1: %2. The game starts with the default settings, and does not save them over it.</source>
        <translation>No se puede leer %1: %2. El juego empieza con la configuración predeterminada y no la guarda encima.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <extracomment>Why the settings could not be saved: %1 is their folder, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir en la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>The settings (player name, level and Mute) could not be saved in %1: %2. The next game starts with the settings saved before.</source>
        <extracomment>Error box at exit: %1 is the settings file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>La configuración (nombre del jugador, nivel y Sin sonido) no se pudo guardar en %1: %2. La próxima partida empieza con la configuración guardada antes.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Cannot load the tile picture &quot;%1&quot; from %2: %3.</source>
        <extracomment>Shown when the game cannot start: %1 is a file name, %2 its folder, %3 the reason.</extracomment>
        <translation>No se puede cargar la imagen de ficha «%1» de %2: %3.</translation>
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
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Tool tip of the toolbar button that takes the last move back.</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Gallery</source>
        <extracomment>Tool tip of the toolbar button that shows the best players.</extracomment>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Tool tip of the toolbar button that shows the rules.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tool tip of the toolbar button that ends the game.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <extracomment>Caption above the count of tiles still on the board; at most about 12 letters.</extracomment>
        <translation>Quedan</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Caption above the score display; at most about 12 letters.</extracomment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Title of the box that chooses the number of colours.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>4 colors</source>
        <extracomment>An item of the Level box; at most about 10 letters.</extracomment>
        <translation>4 colores</translation>
    </message>
    <message>
        <source>5 colors</source>
        <translation>5 colores</translation>
    </message>
    <message>
        <source>6 colors</source>
        <translation>6 colores</translation>
    </message>
    <message>
        <source>Mute</source>
        <extracomment>Check box that silences the sounds of moves; at most about 10 letters.</extracomment>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Tool tip of the toolbar button that plays again the last move taken back.</extracomment>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Tool tip of the toolbar button that deals the game in play again.</extracomment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Play game number…</source>
        <extracomment>Tool tip of the toolbar button that asks for a game number (such as 5-123456789) and deals that game.</extracomment>
        <translation>Jugar partida por número…</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Caption above the game number (such as 5-123456789); at most about 12 letters.</extracomment>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>Caption above what taking the group under the pointer would score; at most about 12 letters.</extracomment>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Game number %1</source>
        <extracomment>What a screen reader calls the game number in the side panel: %1 is the number, such as 5-123456789.</extracomment>
        <translation>Número de partida %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles, %1 points (without time bonus)</source>
        <extracomment>What taking the marked group would score: %n tiles, %1 points. A click&apos;s bonus for speed is not known before the click, and is left out.</extracomment>
        <translation>
            <numerusform>%n ficha, %1 puntos (sin bonificación de tiempo)</numerusform>
            <numerusform>%n fichas, %1 puntos (sin bonificación de tiempo)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormRules</name>
    <message>
        <source>RULES</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>REGLAS</translation>
    </message>
    <message>
        <source>The objective of the game is to remove all 
tiles from the board.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>El objetivo del juego es quitar todas las 
fichas del tablero.</translation>
    </message>
    <message>
        <source>Tiles are removed whenever you click a 
tile which has adjacent tiles of the same 
color.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Las fichas se quitan cada vez que haces 
clic en una ficha que tiene fichas vecinas 
del mismo color.</translation>
    </message>
    <message>
        <source>BACKING UP</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>DESHACER JUGADAS</translation>
    </message>
    <message>
        <source>You may back up to the 20 last moves, by 
clicking the Back button or by 
right-clicking anywhere on the board.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Puedes deshacer hasta las 20 últimas 
jugadas con el botón Deshacer o haciendo 
clic derecho en cualquier parte del 
tablero.</translation>
    </message>
    <message>
        <source>SCORING</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>PUNTUACIÓN</translation>
    </message>
    <message>
        <source>The faster you play, the higher your score. 
The more tiles you remove with a single 
click, the higher your score.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Cuanto más rápido juegues, más puntos 
conseguirás. Cuantas más fichas quites 
con un solo clic, más puntos conseguirás.</translation>
    </message>
    <message>
        <source>DIFFICULTY LEVELS</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>NIVELES DE DIFICULTAD</translation>
    </message>
    <message>
        <source>The game can be set to more difficult 
levels, in which the tiles come in 5 or 
6 different colors. Choose the level in 
the Level box on the right of the board.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>El juego tiene niveles más difíciles, en 
los que las fichas son de 5 o 6 colores 
distintos. Elige el nivel en el recuadro 
Nivel, a la derecha del tablero.</translation>
    </message>
    <message>
        <source>GALLERY</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>RÉCORDS</translation>
    </message>
    <message>
        <source>Drupo has 3 different galleries, one for 
each difficulty level. When you click the 
Gallery button, the program shows the 
gallery which corresponds to the 
configured level of difficulty.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Drupo tiene 3 tablas de récords, una para 
cada nivel de dificultad. Al pulsar el 
botón Récords, el programa muestra la 
tabla del nivel de dificultad elegido.</translation>
    </message>
    <message>
        <source>Drupo rules</source>
        <extracomment>Title of the rules window.</extracomment>
        <translation>Reglas de Drupo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>F1 shows the keys of the game.</source>
        <translation>F1 muestra las teclas del juego.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Scroll the rules</source>
        <translation>Desplazar las reglas</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Scroll the keys</source>
        <translation>Desplazar las teclas</translation>
    </message>
    <message>
        <source>F1 shows the rules again.</source>
        <translation>F1 vuelve a mostrar las reglas.</translation>
    </message>
</context>
<context>
    <name>TGallery</name>
    <message>
        <source>Category: %1 colors</source>
        <extracomment>The line under the gallery&apos;s title; %1 is the number of colours, 4 to 6.</extracomment>
        <translation>Categoría: %1 colores</translation>
    </message>
    <message>
        <source>Drupo Gallery</source>
        <translation>Récords de Drupo</translation>
    </message>
    <message>
        <source>Best Players</source>
        <extracomment>The gallery&apos;s title, in large letters above the table.</extracomment>
        <translation>Mejores jugadores</translation>
    </message>
    <message>
        <source>Player&apos;s name:</source>
        <extracomment>Label of the box where a player who entered the table types a name; at most about 16 letters.</extracomment>
        <translation>Nombre del jugador:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that empties the table shown; at most about 8 letters.</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading: the player&apos;s name.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading: the final score; at most about 6 letters.</extracomment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>Column heading: the tiles left on the board at the end; at most about 5 letters.</extracomment>
        <translation>Quedan</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column heading: the day the game was played; at most about 5 letters.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>Column heading: the place in the table, 1 to 15; at most about 5 letters.</extracomment>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Attention</source>
        <extracomment>Title of the box that asks before the table is emptied.</extracomment>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Reset gallery?</source>
        <extracomment>Asked before every entry of the table shown is removed.</extracomment>
        <translation>¿Borrar los récords?</translation>
    </message>
</context>
<context>
    <name>TGameNumberDialog</name>
    <message>
        <source>Play game number</source>
        <extracomment>Title of the small window that asks for a game number to play.</extracomment>
        <translation>Jugar partida por número</translation>
    </message>
    <message>
        <source>Game number, such as 5-123456789:</source>
        <extracomment>Above the box where the player types a game number.</extracomment>
        <translation>Número de partida, como 5-123456789:</translation>
    </message>
</context>
<context>
    <name>TMensagem</name>
    <message>
        <source>Drupo message</source>
        <extracomment>Title of the window that says the game is over.</extracomment>
        <translation>Mensaje de Drupo</translation>
    </message>
    <message>
        <source>No more moves! Game over!</source>
        <extracomment>In large letters, on at most two lines of about 16 characters each; no-break spaces keep a phrase on one line.</extracomment>
        <translation>¡No quedan jugadas!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
