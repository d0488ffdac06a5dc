<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ColorNames</name>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul-claro</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde-limão</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul-escuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>vermelho-escuro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde-azulado</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>verde-oliva</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>azul-acinzentado</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>cinza-claro</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>amarelo-escuro</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>verde-água</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>azul-oceano</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>creme</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>laranja-claro</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>verde-menta</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa-claro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrom</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde-escuro</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>liso</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>hatched</source>
        <translation>listrado</translation>
    </message>
</context>
<context>
    <name>ItemWords</name>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is how the square is filled (&quot;hatched&quot;, &quot;solid&quot;), %2 its colour (&quot;red&quot;)</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>letra %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message>
        <source>column %1, row %2, %3</source>
        <extracomment>A square of the board: its column and row, counted from 1, then what it shows</extracomment>
        <translation>coluna %1, linha %2, %3</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>virada</translation>
    </message>
    <message>
        <source>found</source>
        <translation>encontrada</translation>
    </message>
    <message>
        <source>uncovered</source>
        <translation>desvirada</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>cheese</source>
        <translation>queijo</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>lâmpada</translation>
    </message>
    <message>
        <source>golf cart</source>
        <translation>carrinho de golfe</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>globe</source>
        <translation>globo</translation>
    </message>
    <message>
        <source>key</source>
        <translation>chave</translation>
    </message>
    <message>
        <source>books</source>
        <translation>livros</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>cadeado</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>caixa de correio</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>lua</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>lápis</translation>
    </message>
    <message>
        <source>telephone</source>
        <translation>telefone</translation>
    </message>
    <message>
        <source>walking person</source>
        <translation>bonequinho andando</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>bandeira</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>coroa</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>ratinho</translation>
    </message>
    <message>
        <source>magnifying glass</source>
        <translation>lupa</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>placa de pare</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <translation>cronômetro</translation>
    </message>
    <message>
        <source>trash can</source>
        <translation>lixeira</translation>
    </message>
    <message>
        <source>video camera</source>
        <translation>filmadora</translation>
    </message>
    <message>
        <source>watch</source>
        <translation>relógio</translation>
    </message>
    <message>
        <source>notepad</source>
        <translation>caderninho</translation>
    </message>
    <message>
        <source>checkerboard</source>
        <translation>tabuleiro de damas</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>bonequinho em pé</translation>
    </message>
</context>
<context>
    <name>tandoro::DialogFrame</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tandoro::MessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>tandoro::TAboutBox</name>
    <message>
        <source>Version 1.1  32 bit (Win 95)</source>
        <translation>Versão 1.1  32 bits (Win 95)</translation>
    </message>
    <message>
        <source>About Tandoro</source>
        <translation>Sobre o Tandoro</translation>
    </message>
    <message>
        <source>Photograph of a child</source>
        <translation>Foto de uma criança</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>tandoro::TGameForm</name>
    <message>
        <source>All done!</source>
        <translation>Conseguiu!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Fim de jogo!
Que pena, você não consegue mais bater o recorde!</translation>
    </message>
    <message>
        <source>Exit Tandoro?</source>
        <translation>Sair do Tandoro?</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to a square and uncover it; Space turns over the square you are on.</source>
        <translation>As setas, Home, End, Page Up e Page Down levam a uma casa e a desviram; a barra de espaço vira a casa em que você está.</translation>
    </message>
    <message>
        <source>The best score can no longer be beaten.</source>
        <translation>Não dá mais para bater o recorde.</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Ache:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Achados:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Tentativas:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Recorde:</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>Scores...</source>
        <translation>Recordes...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>New game, %1 by %2.</source>
        <extracomment>Said when a game begins: the board&apos;s columns and rows</extracomment>
        <translation>Novo jogo, %1 por %2.</translation>
    </message>
    <message>
        <source>New game, %1 by %2. Find %3.</source>
        <extracomment>Said when a game begins: the board&apos;s columns and rows, the thing to find</extracomment>
        <translation>Novo jogo, %1 por %2. Ache: %3.</translation>
    </message>
    <message>
        <source>Found it!</source>
        <translation>Achou!</translation>
    </message>
    <message>
        <source>Found it! Now find %1.</source>
        <translation>Achou! Agora ache: %1.</translation>
    </message>
    <message numerus="yes">
        <source>All found in %n tries.</source>
        <translation>
            <numerusform>Tudo achado em %n tentativa.</numerusform>
            <numerusform>Tudo achado em %n tentativas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Você tem o recorde deste tabuleiro!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Seu nome:</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the scores table: columns x rows</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Casas</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Quer mesmo apagar todos os recordes?</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgSetup</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Clique em uma cor para mudá-la</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Clique aqui para ligar ou desligar as cores</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Clique aqui para ligar ou desligar as figuras</translation>
    </message>
    <message>
        <source>Tandoro Setup</source>
        <translation>Ajustes do Tandoro</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tamanho do tabuleiro</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Quantas casas de largura o tabuleiro terá</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Quantas casas de altura o tabuleiro terá</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Check the things you want to match</source>
        <translation>Marque o que vai ser procurado</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Clique aqui para ligar ou desligar as letras</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Clique aqui para ligar ou desligar os números</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Parar se não der para bater o recorde</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Se marcar isto, você tem que bater o recorde, senão o jogo acaba!</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Cor...</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Liso</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>Listrado</translation>
    </message>
    <message>
        <source>Item colors</source>
        <translation>Cores das coisas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
</context>
</TS>
