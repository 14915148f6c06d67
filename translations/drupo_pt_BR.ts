<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the board.</extracomment>
        <translation>Tabuleiro</translation>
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
        <translation>Nenhum grupo aqui.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n.</source>
        <translation>
            <numerusform>%n peça removida.</numerusform>
            <numerusform>%n peças removidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Fim de jogo.</translation>
    </message>
    <message>
        <source>Move taken back.</source>
        <translation>Jogada desfeita.</translation>
    </message>
    <message>
        <source>Nothing to take back.</source>
        <translation>Nada para desfazer.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n colors.</source>
        <translation>
            <numerusform>Novo jogo, %n cor.</numerusform>
            <numerusform>Novo jogo, %n cores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n tiles left.</source>
        <translation>
            <numerusform>%1 pontos, resta %n peça.</numerusform>
            <numerusform>%1 pontos, restam %n peças.</numerusform>
        </translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A tile&apos;s colour, as a screen reader says it of the cell under the cursor.</extracomment>
        <translation>azul</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>prata</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of a cell without a tile.</extracomment>
        <translation>vazia</translation>
    </message>
    <message numerus="yes">
        <source>%1, group of %n</source>
        <extracomment>What a screen reader says of a tile: %1 is its colour and %n the number of tiles in its group.</extracomment>
        <translation>
            <numerusform>%1, grupo de %n peça</numerusform>
            <numerusform>%1, grupo de %n peças</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, column %2, row %3</source>
        <extracomment>What a screen reader says of the cell under the cursor: %1 is what it holds (&quot;red, group of 5&quot;, &quot;empty&quot;), %2 and %3 its column and row.</extracomment>
        <translation>%1, coluna %2, linha %3</translation>
    </message>
    <message>
        <source>Saved: %1, rank %2 in the %3 colors table.</source>
        <extracomment>Said as the main window comes back once a new entry is named: %1 is the name, %2 its rank (1 to 15), %3 the number of colours of the table.</extracomment>
        <translation>Salvo: %1, posição %2 na tabela de %3 cores.</translation>
    </message>
    <message>
        <source>Game over. %1 deals a new game.</source>
        <extracomment>Said as the main window comes back to a game that has ended: %1 is the key that deals a new game.</extracomment>
        <translation>Fim de jogo. %1 começa um novo jogo.</translation>
    </message>
    <message>
        <source>Move played again.</source>
        <translation>Jogada refeita.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nada para refazer.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A tile puzzle: clear the board by removing groups of one color.</source>
        <translation>Um quebra-cabeça de peças: limpe o tabuleiro removendo grupos da mesma cor.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>Starts with the game of this number, such as 5-123456789 (level, dash, number).</source>
        <translation>Começa com o jogo deste número, como 5-123456789 (nível, hífen, número).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a game number. %2</source>
        <translation>“%1” não é um número de jogo. %2</translation>
    </message>
</context>
<context>
    <name>DrupoApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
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
        <translation>Novo recorde</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>Your game enters the table at rank %1.</source>
        <translation>Seu jogo entra na tabela na posição %1.</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>Peças restantes</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Nome do jogador</translation>
    </message>
    <message>
        <source>Empties this level&apos;s table, after asking. Key: Esc.</source>
        <translation>Esvazia a tabela deste nível, depois de perguntar. Tecla: Esc.</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <extracomment>A rank of the gallery&apos;s table, as a screen reader reads its row.</extracomment>
        <translation>Posição %1</translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>A score in the gallery&apos;s table, as a screen reader reads its row: %1 is the score as shown, with its separators.</extracomment>
        <translation>%1 pontos</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles left</source>
        <extracomment>The tiles left of a game in the gallery&apos;s table, as a screen reader reads its row.</extracomment>
        <translation>
            <numerusform>%n peça restante</numerusform>
            <numerusform>%n peças restantes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameNumber</name>
    <message>
        <source>Type a game number, such as 5-123456789.</source>
        <translation>Digite um número de jogo, como 5-123456789.</translation>
    </message>
    <message>
        <source>A game number is a level, a dash and a number, in digits alone, such as 5-123456789.</source>
        <translation>Um número de jogo é um nível, um hífen e um número, só com algarismos, como 5-123456789.</translation>
    </message>
    <message>
        <source>The level, before the dash, must be 4, 5 or 6.</source>
        <translation>O nível, antes do hífen, deve ser 4, 5 ou 6.</translation>
    </message>
    <message>
        <source>The number after the dash must be at most 4294967295.</source>
        <translation>O número depois do hífen deve ser no máximo 4294967295.</translation>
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
        <translation>O botão direito do mouse no tabuleiro também desfaz uma jogada.</translation>
    </message>
    <message>
        <source>In the rules, F1 shows every key of the game.</source>
        <translation>Nas regras, F1 mostra todas as teclas do jogo.</translation>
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
        <translation>Setas: movem o cursor uma casa.</translation>
    </message>
    <message>
        <source>Home, End: the cursor to the start or end of its row.</source>
        <translation>Home, End: o cursor para o início ou o fim da linha.</translation>
    </message>
    <message>
        <source>Page Up, Page Down: the cursor to the top or bottom of its column.</source>
        <translation>Page Up, Page Down: o cursor para o topo ou a base da coluna.</translation>
    </message>
    <message>
        <source>Space, Enter: play the tile under the cursor.</source>
        <translation>Espaço, Enter: joga a peça sob o cursor.</translation>
    </message>
    <message>
        <source>%1: Back (so does the right mouse button).</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+Z, Backspace&quot;).</extracomment>
        <translation>%1: Desfazer (como o botão direito do mouse).</translation>
    </message>
    <message>
        <source>%1: New game.</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+N, F2&quot;).</extracomment>
        <translation>%1: Novo jogo.</translation>
    </message>
    <message>
        <source>%1: play with 4, 5 or 6 colors (deals a new game).</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+4, Ctrl+5, Ctrl+6&quot;).</extracomment>
        <translation>%1: jogar com 4, 5 ou 6 cores (distribui um novo jogo).</translation>
    </message>
    <message>
        <source>%1: Mute on or off.</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+M&quot;).</extracomment>
        <translation>%1: liga ou desliga o som.</translation>
    </message>
    <message>
        <source>%1: the rules; %1 again: these keys.</source>
        <extracomment>%1 is the key&apos;s name (&quot;F1&quot;).</extracomment>
        <translation>%1: as regras; %1 de novo: estas teclas.</translation>
    </message>
    <message>
        <source>%1: the gallery of best players.</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+G&quot;).</extracomment>
        <translation>%1: a tabela de recordes.</translation>
    </message>
    <message>
        <source>%1: Exit.</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+Q&quot;).</extracomment>
        <translation>%1: Sair.</translation>
    </message>
    <message>
        <source>In the gallery, Esc asks to reset the table.</source>
        <translation>Nos recordes, Esc pergunta se deve zerar a tabela.</translation>
    </message>
    <message>
        <source>%1: Redo (play a move taken back again).</source>
        <extracomment>%1 is the keys&apos; names (&quot;Ctrl+Shift+Z, Ctrl+Y&quot;).</extracomment>
        <translation>%1: Refazer (joga de novo uma jogada desfeita).</translation>
    </message>
    <message>
        <source>%1: Restart (the same game again from its deal).</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+R&quot;).</extracomment>
        <translation>%1: Recomeçar (o mesmo jogo de novo, desde o início).</translation>
    </message>
    <message>
        <source>%1: play a game by its number (such as 5-123456789).</source>
        <extracomment>%1 is the key&apos;s name (&quot;Ctrl+Shift+N&quot;).</extracomment>
        <translation>%1: jogar um jogo pelo número (como 5-123456789).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Game status and settings</source>
        <translation>Situação do jogo e configurações</translation>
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
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>too large to be a settings file</source>
        <translation>grande demais para ser um arquivo de configurações</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>it is too large to be a records file</source>
        <translation>é grande demais para ser um arquivo de recordes</translation>
    </message>
    <message>
        <source>it holds a malformed number</source>
        <translation>contém um número malformado</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was kept as %3, and the best-players tables start empty.</source>
        <translation>Não foi possível ler o arquivo de recordes %1 (%2). Ele foi guardado como %3, e as tabelas de recordes começam vazias.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it could not be read (%1), nor kept aside as %2 (%3)</source>
        <translation>não foi possível lê-lo (%1) nem guardá-lo à parte como %2 (%3)</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was kept as %3, and the best-players tables were written in its place.</source>
        <translation>Não foi possível ler o arquivo de recordes %1 (%2). Ele foi guardado como %3, e as tabelas de recordes foram gravadas em seu lugar.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was left as it is: the best-players tables start empty, and are not saved over it.</source>
        <extracomment>Error box at start: %1 is the records file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível ler o arquivo de recordes %1 (%2). Ele foi deixado como está: as tabelas de recordes começam vazias e não são salvas por cima dele.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read: it is not a regular file. It was left as it is: the best-players tables start empty, and are not saved over it.</source>
        <translation>Não foi possível ler o arquivo de recordes %1: não é um arquivo comum. Ele foi deixado como está: as tabelas de recordes começam vazias e não são salvas por cima dele.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2), nor kept aside as %3 (%4). The best-players tables start empty, and are not saved over it.</source>
        <translation>Não foi possível ler o arquivo de recordes %1 (%2), nem guardá-lo como %3 (%4). As tabelas de recordes começam vazias e não são salvas por cima dele.</translation>
    </message>
    <message>
        <source>Your entry in the best-players table (%1, score %2) could not be saved in %3: %4. It stays in the table while the game runs, and the game tries again at each change and at Exit.</source>
        <extracomment>Error box: %1 is the player&apos;s name, %2 the score, %3 the records file&apos;s path, %4 why it could not be written.</extracomment>
        <translation>Sua entrada na tabela de recordes (%1, pontuação %2) não pôde ser salva em %3: %4. Ela fica na tabela enquanto o jogo estiver aberto, e o jogo tenta de novo a cada mudança e ao sair.</translation>
    </message>
    <message>
        <source>The best-players tables could not be saved in %1: %2. They stay as they are while the game runs, and the game tries again at each change and at Exit.</source>
        <extracomment>Error box: %1 is the records file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>As tabelas de recordes não puderam ser salvas em %1: %2. Elas ficam como estão enquanto o jogo estiver aberto, e o jogo tenta de novo a cada mudança e ao sair.</translation>
    </message>
    <message>
        <source>it could not be read (%1), and was left as it is</source>
        <translation>não foi possível lê-lo (%1), e ele foi deixado como está</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>não é possível gravar na pasta %1 (%2)</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was left as it is.</source>
        <translation>Não foi possível ler o arquivo de recordes %1 (%2). Ele foi deixado como está.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read: the folder %2 cannot be entered (%3). The file was left as it is.</source>
        <translation>Não foi possível ler o arquivo de recordes %1: não é possível entrar na pasta %2 (%3). O arquivo foi deixado como está.</translation>
    </message>
    <message>
        <source>The best-players file %1 cannot be made: the folder %2 cannot be written (%3).</source>
        <translation>Não é possível criar o arquivo de recordes %1: não é possível gravar na pasta %2 (%3).</translation>
    </message>
    <message>
        <source>The best-players file %1 cannot be changed: the folder %2 cannot be written (%3). Its best players are shown.</source>
        <translation>Não é possível alterar o arquivo de recordes %1: não é possível gravar na pasta %2 (%3). Seus recordes são mostrados.</translation>
    </message>
    <message>
        <source>The best-players file %1 cannot be used: its name is longer than the system allows.</source>
        <translation>Não é possível usar o arquivo de recordes %1: o nome é mais longo do que o sistema permite.</translation>
    </message>
    <message>
        <source>This game keeps your best players in %1.</source>
        <extracomment>Said at start after why the usual best-players file is not used: %1 is the player&apos;s own records file.</extracomment>
        <translation>Este jogo guarda seus recordes em %1.</translation>
    </message>
    <message>
        <source>The best-players tables are kept while the game runs, and are not saved.</source>
        <translation>As tabelas de recordes ficam enquanto o jogo estiver aberto, e não são salvas.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>não é possível criar a pasta %1 (%2)</translation>
    </message>
    <message>
        <source>Nor can %1 be used (%2): the best-players tables are kept while the game runs, and are not saved.</source>
        <extracomment>Said at start after why the usual best-players file is not used: %1 is the player&apos;s own records file, %2 why it cannot be used either.</extracomment>
        <translation>Também não é possível usar %1 (%2): as tabelas de recordes ficam enquanto o jogo estiver aberto, e não são salvas.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the name is longer than the system allows</source>
        <translation>o nome é mais longo do que o sistema permite</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to read %1: %2. The game starts with the default settings, and does not save them over it.</source>
        <translation>Não foi possível ler %1: %2. O jogo começa com as configurações padrão e não as salva por cima.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <extracomment>Why the settings could not be saved: %1 is their folder, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível gravar na pasta %1 (%2)</translation>
    </message>
    <message>
        <source>The settings (player name, level and Mute) could not be saved in %1: %2. The next game starts with the settings saved before.</source>
        <extracomment>Error box at exit: %1 is the settings file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>As configurações (nome do jogador, nível e Sem som) não puderam ser salvas em %1: %2. O próximo jogo começa com as configurações salvas antes.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Cannot load the tile picture &quot;%1&quot; from %2: %3.</source>
        <extracomment>Shown when the game cannot start: %1 is a file name, %2 its folder, %3 the reason.</extracomment>
        <translation>Não foi possível carregar a imagem de peça “%1” de %2: %3.</translation>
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
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Tool tip of the toolbar button that takes the last move back.</extracomment>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Gallery</source>
        <extracomment>Tool tip of the toolbar button that shows the best players.</extracomment>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Tool tip of the toolbar button that shows the rules.</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Tool tip of the toolbar button that ends the game.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <extracomment>Caption above the count of tiles still on the board; at most about 12 letters.</extracomment>
        <translation>Restam</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Caption above the score display; at most about 12 letters.</extracomment>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Title of the box that chooses the number of colours.</extracomment>
        <translation>Nível</translation>
    </message>
    <message>
        <source>4 colors</source>
        <extracomment>An item of the Level box; at most about 10 letters.</extracomment>
        <translation>4 cores</translation>
    </message>
    <message>
        <source>5 colors</source>
        <translation>5 cores</translation>
    </message>
    <message>
        <source>6 colors</source>
        <translation>6 cores</translation>
    </message>
    <message>
        <source>Mute</source>
        <extracomment>Check box that silences the sounds of moves; at most about 10 letters.</extracomment>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Tool tip of the toolbar button that plays again the last move taken back.</extracomment>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Tool tip of the toolbar button that deals the game in play again.</extracomment>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Play game number…</source>
        <extracomment>Tool tip of the toolbar button that asks for a game number (such as 5-123456789) and deals that game.</extracomment>
        <translation>Jogar pelo número…</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Caption above the game number (such as 5-123456789); at most about 12 letters.</extracomment>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>Caption above what taking the group under the pointer would score; at most about 12 letters.</extracomment>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Game number %1</source>
        <extracomment>What a screen reader calls the game number in the side panel: %1 is the number, such as 5-123456789.</extracomment>
        <translation>Número do jogo %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles, %1 points (without time bonus)</source>
        <extracomment>What taking the marked group would score: %n tiles, %1 points. A click&apos;s bonus for speed is not known before the click, and is left out.</extracomment>
        <translation>
            <numerusform>%n peça, %1 pontos (sem bônus de tempo)</numerusform>
            <numerusform>%n peças, %1 pontos (sem bônus de tempo)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormRules</name>
    <message>
        <source>RULES</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>REGRAS</translation>
    </message>
    <message>
        <source>The objective of the game is to remove all 
tiles from the board.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>O objetivo do jogo é tirar todas as peças 
do tabuleiro.</translation>
    </message>
    <message>
        <source>Tiles are removed whenever you click a 
tile which has adjacent tiles of the same 
color.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>As peças saem sempre que você clica numa 
peça que tenha peças vizinhas da mesma 
cor.</translation>
    </message>
    <message>
        <source>BACKING UP</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>DESFAZER JOGADAS</translation>
    </message>
    <message>
        <source>You may back up to the 20 last moves, by 
clicking the Back button or by 
right-clicking anywhere on the board.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Você pode desfazer até as 20 últimas 
jogadas, clicando no botão Desfazer ou 
com o botão direito em qualquer lugar 
do tabuleiro.</translation>
    </message>
    <message>
        <source>SCORING</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>PONTUAÇÃO</translation>
    </message>
    <message>
        <source>The faster you play, the higher your score. 
The more tiles you remove with a single 
click, the higher your score.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>Quanto mais rápido você joga, mais 
pontos você faz. Quanto mais peças você 
tira com um só clique, mais pontos faz.</translation>
    </message>
    <message>
        <source>DIFFICULTY LEVELS</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>NÍVEIS DE DIFICULDADE</translation>
    </message>
    <message>
        <source>The game can be set to more difficult 
levels, in which the tiles come in 5 or 
6 different colors. Choose the level in 
the Level box on the right of the board.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>O jogo pode ser ajustado para níveis mais 
difíceis, em que as peças vêm em 5 ou 6 
cores diferentes. Escolha o nível no 
quadro Nível, à direita do tabuleiro.</translation>
    </message>
    <message>
        <source>GALLERY</source>
        <extracomment>A heading of the rules, in capitals.</extracomment>
        <translation>RECORDES</translation>
    </message>
    <message>
        <source>Drupo has 3 different galleries, one for 
each difficulty level. When you click the 
Gallery button, the program shows the 
gallery which corresponds to the 
configured level of difficulty.</source>
        <extracomment>A paragraph of the rules: a line break where a line fills the box, about 42 characters.</extracomment>
        <translation>O Drupo tem 3 tabelas de recordes, uma 
para cada nível de dificuldade. Quando 
você clica no botão Recordes, o programa 
mostra a tabela do nível de dificuldade 
escolhido.</translation>
    </message>
    <message>
        <source>Drupo rules</source>
        <extracomment>Title of the rules window.</extracomment>
        <translation>Regras do Drupo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>F1 shows the keys of the game.</source>
        <translation>F1 mostra as teclas do jogo.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Scroll the rules</source>
        <translation>Rolar as regras</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Scroll the keys</source>
        <translation>Rolar as teclas</translation>
    </message>
    <message>
        <source>F1 shows the rules again.</source>
        <translation>F1 mostra as regras de novo.</translation>
    </message>
</context>
<context>
    <name>TGallery</name>
    <message>
        <source>Category: %1 colors</source>
        <extracomment>The line under the gallery&apos;s title; %1 is the number of colours, 4 to 6.</extracomment>
        <translation>Categoria: %1 cores</translation>
    </message>
    <message>
        <source>Drupo Gallery</source>
        <translation>Recordes do Drupo</translation>
    </message>
    <message>
        <source>Best Players</source>
        <extracomment>The gallery&apos;s title, in large letters above the table.</extracomment>
        <translation>Melhores jogadores</translation>
    </message>
    <message>
        <source>Player&apos;s name:</source>
        <extracomment>Label of the box where a player who entered the table types a name; at most about 16 letters.</extracomment>
        <translation>Nome do jogador:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that empties the table shown; at most about 8 letters.</extracomment>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading: the player&apos;s name.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading: the final score; at most about 6 letters.</extracomment>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>Column heading: the tiles left on the board at the end; at most about 5 letters.</extracomment>
        <translation>Restam</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column heading: the day the game was played; at most about 5 letters.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>Column heading: the place in the table, 1 to 15; at most about 5 letters.</extracomment>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Attention</source>
        <extracomment>Title of the box that asks before the table is emptied.</extracomment>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Reset gallery?</source>
        <extracomment>Asked before every entry of the table shown is removed.</extracomment>
        <translation>Zerar os recordes?</translation>
    </message>
</context>
<context>
    <name>TGameNumberDialog</name>
    <message>
        <source>Play game number</source>
        <extracomment>Title of the small window that asks for a game number to play.</extracomment>
        <translation>Jogar pelo número</translation>
    </message>
    <message>
        <source>Game number, such as 5-123456789:</source>
        <extracomment>Above the box where the player types a game number.</extracomment>
        <translation>Número do jogo, como 5-123456789:</translation>
    </message>
</context>
<context>
    <name>TMensagem</name>
    <message>
        <source>Drupo message</source>
        <extracomment>Title of the window that says the game is over.</extracomment>
        <translation>Mensagem do Drupo</translation>
    </message>
    <message>
        <source>No more moves! Game over!</source>
        <extracomment>In large letters, on at most two lines of about 16 characters each; no-break spaces keep a phrase on one line.</extracomment>
        <translation>Sem mais jogadas!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
