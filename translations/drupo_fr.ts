<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the board.</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says of a display: %1 is its caption, %2 the number shown.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>No group here.</source>
        <translation>Pas de groupe ici.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n.</source>
        <translation>
            <numerusform>%n tuile retirée.</numerusform>
            <numerusform>%n tuiles retirées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Partie terminée.</translation>
    </message>
    <message>
        <source>Move taken back.</source>
        <translation>Coup annulé.</translation>
    </message>
    <message>
        <source>Nothing to take back.</source>
        <translation>Rien à annuler.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n colors.</source>
        <translation>
            <numerusform>Nouvelle partie, %n couleur.</numerusform>
            <numerusform>Nouvelle partie, %n couleurs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n tiles left.</source>
        <translation>
            <numerusform>Score %1, il reste %n tuile.</numerusform>
            <numerusform>Score %1, il reste %n tuiles.</numerusform>
        </translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A tile&apos;s colour, as a screen reader says it of the cell under the cursor.</extracomment>
        <translation>bleu</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of a cell without a tile.</extracomment>
        <translation>vide</translation>
    </message>
    <message numerus="yes">
        <source>%1, group of %n</source>
        <extracomment>What a screen reader says of a tile: %1 is its colour and %n the number of tiles in its group.</extracomment>
        <translation>
            <numerusform>%1, groupe de %n tuile</numerusform>
            <numerusform>%1, groupe de %n tuiles</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <extracomment>What a screen reader says of the cell under the cursor: %1 is what it holds (&quot;red, group of 5&quot;, &quot;empty&quot;), %2 and %3 its column and row.</extracomment>
        <translation>%1, colonne %2, ligne %3</translation>
    </message>
    <message>
        <source>Saved: %1, rank %2 in the %3 colors table.</source>
        <extracomment>Said as the main window comes back once a new entry is named: %1 is the name, %2 its rank (1 to 15), %3 the number of colours of the table.</extracomment>
        <translation>Enregistré&#xa0;: %1, rang %2 au palmarès à %3 couleurs.</translation>
    </message>
    <message>
        <source>Game over. %1 deals a new game.</source>
        <extracomment>Said as the main window comes back to a game that has ended: %1 is the key that deals a new game.</extracomment>
        <translation>Partie terminée. %1 lance une nouvelle partie.</translation>
    </message>
    <message>
        <source>Move played again.</source>
        <translation>Coup rejoué.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Rien à rétablir.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A tile puzzle: clear the board by removing groups of one color.</source>
        <translation>Un casse-tête de tuiles&#xa0;: videz le plateau en retirant des groupes d’une même couleur.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Starts with the game of this number, such as 5-123456789 (level, dash, number).</source>
        <translation>Commencer par la partie de ce numéro, par exemple 5-123456789 (niveau, tiret, numéro).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a game number. %2</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un numéro de partie. %2</translation>
    </message>
</context>
<context>
    <name>DrupoApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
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
        <translation>Nouveau record</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Your game enters the table at rank %1.</source>
        <translation>Votre partie entre au palmarès au rang %1.</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>Tuiles restantes</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Empties this level&apos;s table, after asking. Key: Esc.</source>
        <translation>Vide le palmarès de ce niveau, après confirmation. Touche&#xa0;: Échap.</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <extracomment>A rank of the gallery&apos;s table, as a screen reader reads its row.</extracomment>
        <translation>Rang %1</translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>A score in the gallery&apos;s table, as a screen reader reads its row: %1 is the score as shown, with its separators.</extracomment>
        <translation>%1 points</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles left</source>
        <extracomment>The tiles left of a game in the gallery&apos;s table, as a screen reader reads its row.</extracomment>
        <translation>
            <numerusform>%n tuile restante</numerusform>
            <numerusform>%n tuiles restantes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameNumber</name>
    <message>
        <source>Type a game number, such as 5-123456789.</source>
        <translation>Saisissez un numéro de partie, par exemple 5-123456789.</translation>
    </message>
    <message>
        <source>A game number is a level, a dash and a number, in digits alone, such as 5-123456789.</source>
        <translation>Un numéro de partie est un niveau, un tiret et un numéro, en chiffres seulement, par exemple 5-123456789.</translation>
    </message>
    <message>
        <source>The level, before the dash, must be 4, 5 or 6.</source>
        <translation>Le niveau, avant le tiret, doit être 4, 5 ou 6.</translation>
    </message>
    <message>
        <source>The number after the dash must be at most 4294967295.</source>
        <translation>Le numéro après le tiret doit être au plus 4294967295.</translation>
    </message>
</context>
<context>
    <name>KeyboardCommands</name>
    <message>
        <source>Keys: %1.</source>
        <translation>Touches&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The right mouse button on the board also takes a move back.</source>
        <translation>Le bouton droit de la souris sur le plateau annule aussi un coup.</translation>
    </message>
    <message>
        <source>In the rules, F1 shows every key of the game.</source>
        <translation>Dans les règles, F1 affiche toutes les touches du jeu.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>KEYS</source>
        <translation>TOUCHES</translation>
    </message>
    <message>
        <source>Arrows: move the cursor one cell.</source>
        <translation>Flèches&#xa0;: déplacent le curseur d’une case.</translation>
    </message>
    <message>
        <source>Home, End: the cursor to the start or end of its row.</source>
        <translation>Début, Fin&#xa0;: le curseur au début ou à la fin de sa ligne.</translation>
    </message>
    <message>
        <source>Page Up, Page Down: the cursor to the top or bottom of its column.</source>
        <translation>Page préc., Page suiv.&#xa0;: le curseur en haut ou en bas de sa colonne.</translation>
    </message>
    <message>
        <source>Space, Enter: play the tile under the cursor.</source>
        <translation>Espace, Entrée&#xa0;: joue la tuile sous le curseur.</translation>
    </message>
    <message>
        <source>%1: Back (so does the right mouse button).</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+Z, Backspace&quot;).</extracomment>
        <translation>%1&#xa0;: Annuler (comme le bouton droit de la souris).</translation>
    </message>
    <message>
        <source>%1: New game.</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+N, F2&quot;).</extracomment>
        <translation>%1&#xa0;: Nouvelle partie.</translation>
    </message>
    <message>
        <source>%1: play with 4, 5 or 6 colors (deals a new game).</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+4, Ctrl+5, Ctrl+6&quot;).</extracomment>
        <translation>%1&#xa0;: jouer avec 4, 5 ou 6 couleurs (nouvelle donne).</translation>
    </message>
    <message>
        <source>%1: Mute on or off.</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+M&quot;).</extracomment>
        <translation>%1&#xa0;: coupe ou rétablit le son.</translation>
    </message>
    <message>
        <source>%1: the rules; %1 again: these keys.</source>
        <extracomment>%1 is the key&apos;s name (&quot;F1&quot;).</extracomment>
        <translation>%1&#xa0;: les règles&#xa0;; %1 à nouveau&#xa0;: ces touches.</translation>
    </message>
    <message>
        <source>%1: the gallery of best players.</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+G&quot;).</extracomment>
        <translation>%1&#xa0;: le palmarès.</translation>
    </message>
    <message>
        <source>%1: Exit.</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+Q&quot;).</extracomment>
        <translation>%1&#xa0;: Quitter.</translation>
    </message>
    <message>
        <source>In the gallery, Esc asks to reset the table.</source>
        <translation>Dans le palmarès, Échap propose de l’effacer.</translation>
    </message>
    <message>
        <source>%1: Redo (play a move taken back again).</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+Shift+Z, Ctrl+Y&quot;).</extracomment>
        <translation>%1&#xa0;: Rétablir (rejoue un coup annulé).</translation>
    </message>
    <message>
        <source>%1: Restart (the same game again from its deal).</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+R&quot;).</extracomment>
        <translation>%1&#xa0;: Recommencer (la même partie, depuis la donne).</translation>
    </message>
    <message>
        <source>%1: play a game by its number (such as 5-123456789).</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+Shift+N&quot;).</extracomment>
        <translation>%1&#xa0;: jouer une partie par son numéro (par exemple 5-123456789).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Game status and settings</source>
        <translation>État de la partie et réglages</translation>
    </message>
    <message>
        <source>Commands</source>
        <extracomment>What a screen reader calls the toolbar, before its role (&quot;tool bar&quot;): not &quot;Toolbar&quot; again.</extracomment>
        <translation>Commandes</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>too large to be a settings file</source>
        <translation>trop grand pour être un fichier de réglages</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>it is too large to be a records file</source>
        <translation>il est trop grand pour être un fichier de palmarès</translation>
    </message>
    <message>
        <source>it holds a malformed number</source>
        <translation>il contient un nombre mal formé</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was kept as %3, and the best-players tables start empty.</source>
        <translation>Impossible de lire le fichier du palmarès %1 (%2). Il a été conservé sous le nom %3, et les palmarès repartent de zéro.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it could not be read (%1), nor kept aside as %2 (%3)</source>
        <translation>il n’a pu être ni lu (%1) ni mis de côté sous le nom %2 (%3)</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was kept as %3, and the best-players tables were written in its place.</source>
        <translation>Impossible de lire le fichier du palmarès %1 (%2). Il a été conservé sous le nom %3, et les palmarès ont été écrits à sa place.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was left as it is: the best-players tables start empty, and are not saved over it.</source>
        <extracomment>Error box at start: %1 is the records file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de lire le fichier du palmarès %1 (%2). Il a été laissé tel quel : les palmarès repartent de zéro et ne sont pas enregistrés par-dessus.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read: it is not a regular file. It was left as it is: the best-players tables start empty, and are not saved over it.</source>
        <translation>Impossible de lire le fichier du palmarès %1 : ce n’est pas un fichier ordinaire. Il a été laissé tel quel : les palmarès repartent de zéro et ne sont pas enregistrés par-dessus.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2), nor kept aside as %3 (%4). The best-players tables start empty, and are not saved over it.</source>
        <translation>Impossible de lire le fichier du palmarès %1 (%2), ni de le conserver sous le nom %3 (%4). Les palmarès repartent de zéro et ne sont pas enregistrés par-dessus.</translation>
    </message>
    <message>
        <source>Your entry in the best-players table (%1, score %2) could not be saved in %3: %4. It stays in the table while the game runs, and the game tries again at each change and at Exit.</source>
        <extracomment>Error box: %1 is the player&apos;s name, %2 the score, %3 the records file&apos;s path, %4 why it could not be written.</extracomment>
        <translation>Votre entrée au palmarès (%1, score %2) n’a pas pu être enregistrée dans %3 : %4. Elle reste au palmarès tant que le jeu tourne, et le jeu réessaie à chaque changement et en quittant.</translation>
    </message>
    <message>
        <source>The best-players tables could not be saved in %1: %2. They stay as they are while the game runs, and the game tries again at each change and at Exit.</source>
        <extracomment>Error box: %1 is the records file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Les palmarès n’ont pas pu être enregistrés dans %1 : %2. Ils restent tels quels tant que le jeu tourne, et le jeu réessaie à chaque changement et en quittant.</translation>
    </message>
    <message>
        <source>it could not be read (%1), and was left as it is</source>
        <translation>il n’a pas pu être lu (%1) et a été laissé tel quel</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>impossible d’écrire dans le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was left as it is.</source>
        <translation>Impossible de lire le fichier du palmarès %1 (%2). Il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read: the folder %2 cannot be entered (%3). The file was left as it is.</source>
        <translation>Impossible de lire le fichier du palmarès %1 : impossible d’entrer dans le dossier %2 (%3). Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The best-players file %1 cannot be made: the folder %2 cannot be written (%3).</source>
        <translation>Impossible de créer le fichier du palmarès %1 : impossible d’écrire dans le dossier %2 (%3).</translation>
    </message>
    <message>
        <source>The best-players file %1 cannot be changed: the folder %2 cannot be written (%3). Its best players are shown.</source>
        <translation>Impossible de modifier le fichier du palmarès %1 : impossible d’écrire dans le dossier %2 (%3). Ses palmarès sont affichés.</translation>
    </message>
    <message>
        <source>The best-players file %1 cannot be used: its name is longer than the system allows.</source>
        <translation>Impossible d’utiliser le fichier du palmarès %1 : son nom est plus long que le système ne le permet.</translation>
    </message>
    <message>
        <source>This game keeps your best players in %1.</source>
        <extracomment>Said at start after why the usual best-players file is not used: %1 is the player&apos;s own records file.</extracomment>
        <translation>Ce jeu garde vos palmarès dans %1.</translation>
    </message>
    <message>
        <source>The best-players tables are kept while the game runs, and are not saved.</source>
        <translation>Les palmarès sont gardés tant que le jeu tourne, et ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>impossible de créer le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>Nor can %1 be used (%2): the best-players tables are kept while the game runs, and are not saved.</source>
        <extracomment>Said at start after why the usual best-players file is not used: %1 is the player&apos;s own records file, %2 why it cannot be used either.</extracomment>
        <translation>%1 ne peut pas non plus être utilisé (%2) : les palmarès sont gardés tant que le jeu tourne, et ne sont pas enregistrés.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the name is longer than the system allows</source>
        <translation>le nom est plus long que le système ne le permet</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to read %1: %2. The game starts with the default settings, and does not save them over it.</source>
        <translation>Impossible de lire %1 : %2. Le jeu démarre avec les réglages par défaut et ne les enregistre pas par-dessus.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <extracomment>Why the settings could not be saved: %1 is their folder, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire dans le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>The settings (player name, level and Mute) could not be saved in %1: %2. The next game starts with the settings saved before.</source>
        <extracomment>Error box at exit: %1 is the settings file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Les réglages (nom du joueur, niveau et Muet) n’ont pas pu être enregistrés dans %1 : %2. La prochaine partie démarre avec les réglages enregistrés auparavant.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Cannot load the tile picture &quot;%1&quot; from %2: %3.</source>
        <extracomment>Shown when the game cannot start: %1 is a file name, %2 its folder, %3 the reason.</extracomment>
        <translation>Impossible de charger l’image de tuile «&#xa0;%1&#xa0;» depuis %2&#xa0;: %3.</translation>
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
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Tool tip of the toolbar button that takes the last move back.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Gallery</source>
        <extracomment>Tool tip of the toolbar button that shows the best players.</extracomment>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Tool tip of the toolbar button that shows the rules.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tool tip of the toolbar button that ends the game.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <extracomment>Caption above the count of tiles still on the board; at most about 12 letters.</extracomment>
        <translation>Il reste</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Caption above the score display; at most about 12 letters.</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Title of the box that chooses the number of colours.</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>4 colors</source>
        <extracomment>An item of the Level box; at most about 10 letters.</extracomment>
        <translation>4 couleurs</translation>
    </message>
    <message>
        <source>5 colors</source>
        <translation>5 couleurs</translation>
    </message>
    <message>
        <source>6 colors</source>
        <translation>6 couleurs</translation>
    </message>
    <message>
        <source>Mute</source>
        <extracomment>Check box that silences the sounds of moves; at most about 10 letters.</extracomment>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Tool tip of the toolbar button that plays again the last move taken back.</extracomment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Tool tip of the toolbar button that deals the game in play again.</extracomment>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Play game number…</source>
        <extracomment>Tool tip of the toolbar button that asks for a game number (such as 5-123456789) and deals that game.</extracomment>
        <translation>Jouer une partie par son numéro…</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Caption above the game number (such as 5-123456789); at most about 12 letters.</extracomment>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>Caption above what taking the group under the pointer would score; at most about 12 letters.</extracomment>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Game number %1</source>
        <extracomment>What a screen reader calls the game number in the side panel: %1 is the number, such as 5-123456789.</extracomment>
        <translation>Numéro de partie %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles, %1 points (without time bonus)</source>
        <extracomment>What taking the marked group would score: %n tiles, %1 points. A click&apos;s bonus for speed is not known before the click, and is left out.</extracomment>
        <translation>
            <numerusform>%n tuile, %1 points (sans bonus de temps)</numerusform>
            <numerusform>%n tuiles, %1 points (sans bonus de temps)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormRules</name>
    <message>
        <source>RULES</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>RÈGLES</translation>
    </message>
    <message>
        <source>The objective of the game is to remove all 
tiles from the board.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Le but du jeu est de retirer toutes les 
tuiles du plateau.</translation>
    </message>
    <message>
        <source>Tiles are removed whenever you click a 
tile which has adjacent tiles of the same 
color.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Un clic sur une tuile qui touche d’autres 
tuiles de la même couleur retire tout le 
groupe.</translation>
    </message>
    <message>
        <source>BACKING UP</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>ANNULER DES COUPS</translation>
    </message>
    <message>
        <source>You may back up to the 20 last moves, by 
clicking the Back button or by 
right-clicking anywhere on the board.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Vous pouvez annuler jusqu’aux 20 derniers 
coups avec le bouton Annuler ou d’un clic 
droit n’importe où sur le plateau.</translation>
    </message>
    <message>
        <source>SCORING</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>The faster you play, the higher your score. 
The more tiles you remove with a single 
click, the higher your score.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Plus vous jouez vite, plus votre score 
est élevé. Plus vous retirez de tuiles 
d’un seul clic, plus il est élevé.</translation>
    </message>
    <message>
        <source>DIFFICULTY LEVELS</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>NIVEAUX DE DIFFICULTÉ</translation>
    </message>
    <message>
        <source>The game can be set to more difficult 
levels, in which the tiles come in 5 or 
6 different colors. Choose the level in 
the Level box on the right of the board.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Le jeu propose des niveaux plus difficiles, 
où les tuiles ont 5 ou 6 couleurs 
différentes. Choisissez le niveau dans le 
cadre Niveau, à droite du plateau.</translation>
    </message>
    <message>
        <source>GALLERY</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>PALMARÈS</translation>
    </message>
    <message>
        <source>Drupo has 3 different galleries, one for 
each difficulty level. When you click the 
Gallery button, the program shows the 
gallery which corresponds to the 
configured level of difficulty.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Drupo tient 3 palmarès, un pour chaque 
niveau de difficulté. Le bouton Palmarès 
affiche celui du niveau de difficulté 
choisi.</translation>
    </message>
    <message>
        <source>Drupo rules</source>
        <extracomment>Title of the rules window.</extracomment>
        <translation>Règles de Drupo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>F1 shows the keys of the game.</source>
        <translation>F1 affiche les touches du jeu.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Scroll the rules</source>
        <translation>Faire défiler les règles</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Scroll the keys</source>
        <translation>Faire défiler les touches</translation>
    </message>
    <message>
        <source>F1 shows the rules again.</source>
        <translation>F1 affiche à nouveau les règles.</translation>
    </message>
</context>
<context>
    <name>TGallery</name>
    <message>
        <source>Category: %1 colors</source>
        <extracomment>The line under the gallery&apos;s title; %1 is the number of colours, 4 to 6.</extracomment>
        <translation>Catégorie&#xa0;: %1 couleurs</translation>
    </message>
    <message>
        <source>Drupo Gallery</source>
        <translation>Palmarès de Drupo</translation>
    </message>
    <message>
        <source>Best Players</source>
        <extracomment>The gallery&apos;s title, in large letters above the table.</extracomment>
        <translation>Meilleurs joueurs</translation>
    </message>
    <message>
        <source>Player&apos;s name:</source>
        <extracomment>Label of the box where a player who entered the table types a name; at most about 16 letters.</extracomment>
        <translation>Nom du joueur&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that empties the table shown; at most about 8 letters.</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading: the player&apos;s name.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading: the final score; at most about 6 letters.</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>Column heading: the tiles left on the board at the end; at most about 5 letters.</extracomment>
        <translation>Reste</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column heading: the day the game was played; at most about 5 letters.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>Column heading: the place in the table, 1 to 15; at most about 5 letters.</extracomment>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Attention</source>
        <extracomment>Title of the box that asks before the table is emptied.</extracomment>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Reset gallery?</source>
        <extracomment>Asked before every entry of the table shown is removed.</extracomment>
        <translation>Effacer le palmarès&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TGameNumberDialog</name>
    <message>
        <source>Play game number</source>
        <extracomment>Title of the small window that asks for a game number to play.</extracomment>
        <translation>Jouer une partie par son numéro</translation>
    </message>
    <message>
        <source>Game number, such as 5-123456789:</source>
        <extracomment>Above the box where the player types a game number.</extracomment>
        <translation>Numéro de partie, par exemple 5-123456789&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TMensagem</name>
    <message>
        <source>Drupo message</source>
        <extracomment>Title of the window that says the game is over.</extracomment>
        <translation>Message de Drupo</translation>
    </message>
    <message>
        <source>No more moves! Game over!</source>
        <extracomment>In large letters, on at most two lines of about 16 characters each; no-break spaces keep a phrase on one line.</extracomment>
        <translation>Plus de coups&#xa0;! Partie terminée&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
