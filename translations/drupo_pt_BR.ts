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
        <translation>%1: Desfazer (como o botão direito do mouse).</translation>
    </message>
    <message>
        <source>%1: New game.</source>
        <translation>%1: Novo jogo.</translation>
    </message>
    <message>
        <source>%1: play with 4, 5 or 6 colors (deals a new game).</source>
        <translation>%1: jogar com 4, 5 ou 6 cores (distribui um novo jogo).</translation>
    </message>
    <message>
        <source>%1: Mute on or off.</source>
        <translation>%1: liga ou desliga o som.</translation>
    </message>
    <message>
        <source>%1: the rules; %1 again: these keys.</source>
        <translation>%1: as regras; %1 de novo: estas teclas.</translation>
    </message>
    <message>
        <source>%1: the gallery of best players.</source>
        <translation>%1: a tabela de recordes.</translation>
    </message>
    <message>
        <source>%1: Exit.</source>
        <translation>%1: Sair.</translation>
    </message>
    <message>
        <source>In the gallery, Esc asks to reset the table.</source>
        <translation>Nos recordes, Esc pergunta se deve zerar a tabela.</translation>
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
        <source>The best-players file %1 could not be read: it is not a regular file. It was left as it is, and the best-players tables start empty.</source>
        <translation>Não foi possível ler o arquivo de recordes %1: não é um arquivo comum. Ele foi deixado como está, e as tabelas de recordes começam vazias.</translation>
    </message>
    <message>
        <source>it holds a malformed number</source>
        <translation>contém um número malformado</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2), nor kept aside as %3 (%4). The best-players tables start empty.</source>
        <translation>Não foi possível ler o arquivo de recordes %1 (%2), nem guardá-lo à parte como %3 (%4). As tabelas de recordes começam vazias.</translation>
    </message>
    <message>
        <source>The best-players file %1 could not be read (%2). It was kept as %3, and the best-players tables start empty.</source>
        <translation>Não foi possível ler o arquivo de recordes %1 (%2). Ele foi guardado como %3, e as tabelas de recordes começam vazias.</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Não foi possível gravar em %1: %2</translation>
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
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to read %1: %2. The game starts with the default settings.</source>
        <translation>Não foi possível ler %1: %2. O jogo começa com as configurações padrão.</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <extracomment>Error box at exit: %1 is the settings file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Não foi possível gravar em %1: %2</translation>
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
