<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>é maior que %1 MiB</translation>
    </message>
</context>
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
        <translation>rosa-choque</translation>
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
    <name>ColorOfStripes</name>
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
        <translation>rosa-choque</translation>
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
</context>
<context>
    <name>ColorOnGround</name>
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
        <translation>rosa-choque</translation>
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
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>the X display &quot;%1&quot; (%2)</source>
        <extracomment>%1 is the display&apos;s name (&quot;:0&quot;), %2 where it was named (-display or DISPLAY)</extracomment>
        <translation>a tela X “%1” (%2)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>a tela Wayland “%1”</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR, where its socket lies, is not set</source>
        <translation>XDG_RUNTIME_DIR, onde fica o socket, não está definida</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (%2)</source>
        <extracomment>%1 is the display&apos;s name (&quot;wayland-0&quot;), %2 the path of its socket</extracomment>
        <translation>a tela Wayland “%1” (%2)</translation>
    </message>
    <message>
        <source>On a machine without one, give it a virtual display with Xvfb (Debian package xvfb):</source>
        <translation>Num computador sem tela, dê a ele uma tela virtual com o Xvfb (pacote Debian xvfb):</translation>
    </message>
    <message>
        <source>that is not the name of an X display</source>
        <translation>isso não é o nome de uma tela X</translation>
    </message>
    <message>
        <source>it does not answer, or does not let this user in</source>
        <translation>ela não responde ou não deixa este usuário entrar</translation>
    </message>
    <message>
        <source>the path of its socket is too long</source>
        <translation>o caminho do socket é longo demais</translation>
    </message>
    <message>
        <source>no socket could be made: %1</source>
        <translation>não deu para criar um socket: %1</translation>
    </message>
    <message>
        <source>there is no such socket</source>
        <translation>esse socket não existe</translation>
    </message>
    <message>
        <source>nothing listens on its socket</source>
        <translation>ninguém escuta no socket</translation>
    </message>
    <message>
        <source>cannot open a display to show the game on:</source>
        <translation>não dá para abrir uma tela para mostrar o jogo:</translation>
    </message>
    <message>
        <source>A DISPLAY or WAYLAND_DISPLAY kept from another session, as after sudo or ssh, may name a display
this user cannot reach: start the game from the desktop session it is to show on.</source>
        <translation>Um DISPLAY ou WAYLAND_DISPLAY herdado de outra sessão, como depois de sudo ou ssh, pode apontar uma tela
que este usuário não alcança: abra o jogo na sessão da área de trabalho onde ele deve aparecer.</translation>
    </message>
    <message>
        <source>there is no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>não há tela para mostrar o jogo (nem DISPLAY nem WAYLAND_DISPLAY está definida).</translation>
    </message>
    <message>
        <source>Tandoro is a game with a window: start it from a desktop session.</source>
        <translation>Tandoro é um jogo com janela: abra-o numa sessão da área de trabalho.</translation>
    </message>
    <message>
        <source>it has no screen %1</source>
        <extracomment>%1 is the number of the screen the display&apos;s name asks for (&quot;:0.7&quot;)</extracomment>
        <translation>ela não tem a tela número %1</translation>
    </message>
    <message>
        <source>it closed the connection without answering</source>
        <translation>fechou a conexão sem responder</translation>
    </message>
    <message>
        <source>it took the connection but gave no answer in %1 ms</source>
        <extracomment>%1 is a number of milliseconds</extracomment>
        <translation>aceitou a conexão mas não respondeu em %1 ms</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot;</source>
        <extracomment>%1 is the name of a Qt platform plugin (&quot;wayland&quot;)</extracomment>
        <translation>a plataforma Qt “%1”</translation>
    </message>
    <message>
        <source>its plugin is not installed (installed: %1)</source>
        <extracomment>%1 lists the names of the platform plugins installed (&quot;offscreen, wayland, xcb&quot;)</extracomment>
        <translation>o plugin dela não está instalado (instalados: %1)</translation>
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
        <translation>virada para baixo</translation>
    </message>
    <message>
        <source>found</source>
        <translation>encontrada</translation>
    </message>
    <message>
        <source>uncovered</source>
        <translation>virada para cima</translation>
    </message>
</context>
<context>
    <name>MachineFile</name>
    <message>
        <source>The settings for this computer in &quot;%1&quot; could not be read (%2), so they are ignored.</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;permission denied&quot;)</extracomment>
        <translation>Não deu para ler os ajustes deste computador em “%1” (%2), então eles são ignorados.</translation>
    </message>
    <message>
        <source>The settings for this computer in &quot;%1&quot; are damaged, so they are ignored.</source>
        <translation>Os ajustes deste computador em “%1” estão danificados, então eles são ignorados.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: it is not text.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Language&quot;), %2 the computer&apos;s file</extracomment>
        <translation>%1 em “%2” não é usado: não é texto.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: it is neither text nor a dword.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;MustWin&quot;), %2 the computer&apos;s file</extracomment>
        <translation>%1 em “%2” não é usado: não é texto nem um dword.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: &quot;%3&quot; is neither 1 nor 0.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;ChildLock&quot;), %2 the computer&apos;s file, %3 the value given (&quot;yes&quot;)</extracomment>
        <translation>%1 em “%2” não é usado: “%3” não é 1 nem 0.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: &quot;%3&quot; is not a whole number.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Cols&quot;), %2 the computer&apos;s file, %3 the value given</extracomment>
        <translation>%1 em “%2” não é usado: “%3” não é um número inteiro.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: %3 is not between %4 and %5.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Cols&quot;), %2 the computer&apos;s file, %3 the value given, %4 and %5 the smallest and the largest it may be</extracomment>
        <translation>%1 em “%2” não é usado: %3 não está entre %4 e %5.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: its line cannot be read (text is written in quotes, such as &quot;1&quot;).</source>
        <extracomment>%1 is the setting&apos;s name, %2 the computer&apos;s file</extracomment>
        <translation>%1 em “%2” não é usado: sua linha não pode ser lida (texto vai entre aspas, como &quot;1&quot;).</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: Tandoro has no such setting.</source>
        <extracomment>%1 is the name the computer&apos;s file gives, %2 the file</extracomment>
        <translation>%1 em “%2” não é usado: o Tandoro não tem essa configuração.</translation>
    </message>
</context>
<context>
    <name>PictureToFind</name>
    <message>
        <source>cheese</source>
        <translation>o queijo</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>a lâmpada</translation>
    </message>
    <message>
        <source>golf cart</source>
        <translation>o carrinho de golfe</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>o sol</translation>
    </message>
    <message>
        <source>globe</source>
        <translation>o globo</translation>
    </message>
    <message>
        <source>key</source>
        <translation>a chave</translation>
    </message>
    <message>
        <source>books</source>
        <translation>os livros</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>o cadeado</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>a caixa de correio</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>a lua</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>o lápis</translation>
    </message>
    <message>
        <source>telephone</source>
        <translation>o telefone</translation>
    </message>
    <message>
        <source>walking person</source>
        <translation>o bonequinho andando</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>a bandeira</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>a coroa</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>o ratinho</translation>
    </message>
    <message>
        <source>magnifying glass</source>
        <translation>a lupa</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>a placa de pare</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <translation>o cronômetro</translation>
    </message>
    <message>
        <source>trash can</source>
        <translation>a lixeira</translation>
    </message>
    <message>
        <source>video camera</source>
        <translation>a filmadora</translation>
    </message>
    <message>
        <source>watch</source>
        <translation>o relógio</translation>
    </message>
    <message>
        <source>notepad</source>
        <translation>o caderninho</translation>
    </message>
    <message>
        <source>checkerboard</source>
        <translation>o tabuleiro de damas</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>o bonequinho em pé</translation>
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
    <name>Players</name>
    <message>
        <source>Could not save the players to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the players could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Não foi possível salvar os jogadores em “%1”: %2.</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; in &quot;%2&quot; is left out: the name is missing, empty or not text.</source>
        <extracomment>%1 is the player&apos;s key in the file, %2 the file</extracomment>
        <translation>O jogador “%1” em “%2” fica de fora: o nome falta, está vazio ou não é texto.</translation>
    </message>
    <message>
        <source>The picture of %1 in &quot;%2&quot; cannot be read, so the first picture is shown.</source>
        <extracomment>%1 is the player&apos;s name, %2 the file</extracomment>
        <translation>A figura de %1 em “%2” não pode ser lida, então a primeira figura é mostrada.</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; in &quot;%2&quot; is left out: players are numbered from 1.</source>
        <extracomment>%1 is the player&apos;s key in the file, %2 the file</extracomment>
        <translation>O jogador “%1” em “%2” fica de fora: os jogadores são numerados a partir de 1.</translation>
    </message>
    <message>
        <source>%1 is no longer among the players in &quot;%2&quot;: another game may have changed them.</source>
        <extracomment>%1 is the player&apos;s name, %2 the file</extracomment>
        <translation>%1 não está mais entre os jogadores de “%2”: talvez outro jogo os tenha mudado.</translation>
    </message>
    <message>
        <source>The players are set for this computer.</source>
        <translation>Os jogadores estão definidos para este computador.</translation>
    </message>
    <message>
        <source>A player needs a name.</source>
        <translation>Um jogador precisa de um nome.</translation>
    </message>
    <message>
        <source>There is no such picture.</source>
        <translation>Essa figura não existe.</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>its folder could not be made</source>
        <translation>não deu para criar a pasta dele</translation>
    </message>
    <message>
        <source>another program kept the file locked</source>
        <translation>outro programa manteve o arquivo bloqueado</translation>
    </message>
    <message>
        <source>the file could not be locked</source>
        <translation>não deu para bloquear o arquivo</translation>
    </message>
    <message>
        <source>the link could not be followed</source>
        <translation>não deu para seguir o link</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <translation>é um link simbólico para “%1”, que não existe</translation>
    </message>
    <message>
        <source>the file as it is now could not be read (%1)</source>
        <translation>não deu para ler o arquivo como ele está agora (%1)</translation>
    </message>
    <message>
        <source>a copy of the damaged file could not be kept</source>
        <translation>não deu para guardar uma cópia do arquivo danificado</translation>
    </message>
    <message>
        <source>the new file could not be put in its place</source>
        <translation>não deu para pôr o arquivo novo no lugar dele</translation>
    </message>
    <message>
        <source>the new file could not be written</source>
        <translation>não deu para gravar o arquivo novo</translation>
    </message>
    <message>
        <source>the file would grow past %1 MiB, which the game cannot read again, so it is left as it is</source>
        <extracomment>%1 is the largest size read, in MiB (&quot;16&quot;)</extracomment>
        <translation>o arquivo passaria de %1 MiB, que o jogo não consegue ler de novo, então ele fica como está</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not be read (%2), so the defaults are used. The file is left as it is.</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;it is not a regular file&quot;)</extracomment>
        <translation>Não deu para ler os ajustes e os recordes em “%1” (%2), então valem os ajustes padrão. O arquivo fica como está.</translation>
    </message>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not all be read, so those that could not be read were reset to their defaults.</source>
        <translation>Não deu para ler todos os ajustes e recordes em “%1”, então os que não puderam ser lidos voltaram ao valor padrão.</translation>
    </message>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not all be read, so those that could not be read take their defaults. The file is left as it is for now; the next save keeps a copy of it.</source>
        <translation>Não deu para ler todos os ajustes e recordes em “%1”, então os que não puderam ser lidos ficam com o valor padrão. O arquivo fica como está por enquanto; o próximo salvamento guarda uma cópia dele.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>O arquivo como era ficou guardado como “%1”.</translation>
    </message>
    <message>
        <source>These values in &quot;%1&quot; are not text, so their defaults were used.</source>
        <translation>Estes valores em “%1” não são texto, então foram usados os valores padrão.</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the settings could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Não deu para salvar os ajustes em “%1”: %2.</translation>
    </message>
    <message>
        <source>Could not save the best scores to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the scores could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Não deu para salvar os recordes em “%1”: %2.</translation>
    </message>
    <message>
        <source>Could not clear the best scores in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the scores could not be cleared (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Não deu para apagar os recordes em “%1”: %2.</translation>
    </message>
    <message>
        <source>Could not save the new best score to &quot;%1&quot;: %2. It is not kept, nor the name given for it.</source>
        <extracomment>%1 is the file, %2 why the score could not be saved (&quot;another program kept the file locked&quot;)</extracomment>
        <translation>Não deu para salvar o novo recorde em “%1”: %2. Ele não fica guardado, nem o nome dado para ele.</translation>
    </message>
</context>
<context>
    <name>SoundCues</name>
    <message>
        <source>Find the %1.</source>
        <extracomment>The game says these aloud to a child who cannot read yet. %1 is what the picture shows, as PictureToFind gives it: &quot;cheese&quot; in English, which has &quot;the&quot; here; a translation puts the article and the case in PictureToFind (&quot;den Käse&quot;) and leaves it out here</extracomment>
        <translation>Ache %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <extracomment>%1 is what the picture shows (PictureToFind), %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Ache %1 no fundo %2.</translation>
    </message>
    <message>
        <source>Find the %1 on %2 with stripes.</source>
        <extracomment>%1 is what the picture shows (PictureToFind), %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Ache %1 no fundo %2 com listras.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Ache a letra %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <extracomment>%1 is a letter, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Ache a letra %1 no fundo %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2 with stripes.</source>
        <extracomment>%1 is a letter, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Ache a letra %1 no fundo %2 com listras.</translation>
    </message>
    <message>
        <source>Find number %1.</source>
        <translation>Ache o número %1.</translation>
    </message>
    <message>
        <source>Find number %1 on %2.</source>
        <extracomment>%1 is a number, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Ache o número %1 no fundo %2.</translation>
    </message>
    <message>
        <source>Find number %1 on %2 with stripes.</source>
        <extracomment>%1 is a number, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Ache o número %1 no fundo %2 com listras.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2.</source>
        <extracomment>%1 is a letter, %2 the number written after it (&quot;B1&quot;)</extracomment>
        <translation>Ache a letra %1 com o número %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2 on %3.</source>
        <extracomment>%1 is a letter, %2 the number after it, %3 the colour of its square (ColorOnGround)</extracomment>
        <translation>Ache a letra %1 com o número %2 no fundo %3.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2 on %3 with stripes.</source>
        <extracomment>%1 is a letter, %2 the number after it, %3 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Ache a letra %1 com o número %2 no fundo %3 com listras.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <extracomment>%1 is a colour (ColorNames): the square to find is filled with it</extracomment>
        <translation>Ache o %1.</translation>
    </message>
    <message>
        <source>Find %1 with stripes.</source>
        <extracomment>%1 is a colour (ColorOfStripes): the square to find has stripes of it</extracomment>
        <translation>Ache o %1 com listras.</translation>
    </message>
    <message>
        <source>All found!</source>
        <translation>Achou tudo!</translation>
    </message>
    <message>
        <source>All found! That is a new best!</source>
        <extracomment>Said when the last square is found in fewer tries than ever on this board</extracomment>
        <translation>Achou tudo! É um novo recorde!</translation>
    </message>
    <message>
        <source>Let&apos;s play again!</source>
        <extracomment>Said when the must-win rule ends a game that can no longer beat the best score</extracomment>
        <translation>Vamos jogar de novo!</translation>
    </message>
</context>
<context>
    <name>TRegIniFile</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dado inválido para “%1”</translation>
    </message>
</context>
<context>
    <name>tandoro::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Mostrar a versão do programa e sair.</translation>
    </message>
    <message>
        <source>Tandoro, a memory game for young children. It opens a window, on an X11 or Wayland display.</source>
        <translation>Tandoro, um jogo da memória para crianças pequenas. Ele abre uma janela numa tela X11 ou Wayland.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display, -style and -reverse, are taken too.</source>
        <translation>As opções do próprio Qt, como -platform, -display, -style e -reverse, também são aceitas.</translation>
    </message>
    <message>
        <source>See &apos;%1 --help&apos; for the options.</source>
        <translation>Veja “%1 --help” para as opções.</translation>
    </message>
    <message>
        <source>the game takes no arguments, but was given &apos;%1&apos;.</source>
        <translation>o jogo não aceita argumentos, mas recebeu “%1”.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; given to %2 is no place on the screen, such as +100+50.</source>
        <extracomment>%1 is what was given, %2 the option (&quot;-geometry&quot;)</extracomment>
        <translation>“%1”, dado a %2, não é uma posição na tela, como +100+50.</translation>
    </message>
    <message>
        <source>Hide Exit, Setup and the scores&apos; Reset, and keep the window from being closed; Ctrl+Shift+Q still ends the game.</source>
        <translation>Esconder Sair, Ajustes e Apagar dos recordes, e impedir que a janela seja fechada; Ctrl+Shift+Q ainda encerra o jogo.</translation>
    </message>
    <message>
        <source>Speak this language (de, en, es, fr, it, nl, pl or pt_BR) instead of the desktop&apos;s.</source>
        <translation>Falar este idioma (de, en, es, fr, it, nl, pl ou pt_BR) em vez do idioma da área de trabalho.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>the language is set for this computer, so --language is not used.</source>
        <translation>o idioma está definido para este computador, então --language não é usado.</translation>
    </message>
    <message>
        <source>Tandoro does not speak the language &apos;%1&apos;, so it speaks the desktop&apos;s language.</source>
        <translation>Tandoro não fala o idioma “%1”, então fala o idioma da área de trabalho.</translation>
    </message>
    <message>
        <source>Play without sound effects or speech this time; the settings stay as they are.</source>
        <translation>Jogar desta vez sem sons nem voz; os ajustes continuam como estão.</translation>
    </message>
    <message>
        <source>full screen is set for this computer, so --fullscreen is not used.</source>
        <translation>a tela cheia está definida para este computador, então --fullscreen não é usado.</translation>
    </message>
    <message>
        <source>Start in full screen, the game as large as the screen allows (F11 leaves it, unless the child lock is on or full screen is set for this computer).</source>
        <translation>Começar em tela cheia, com o jogo do tamanho que a tela permitir (F11 sai dela, a não ser com a trava para crianças ligada ou se a tela cheia estiver definida para este computador).</translation>
    </message>
    <message>
        <source>Start the game of this player of the roster at once, without &quot;Who is playing?&quot;.</source>
        <translation>Começar já o jogo deste jogador da lista, sem “Quem está jogando?”.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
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
    <name>tandoro::PlayerChoice</name>
    <message>
        <source>There is no player named &quot;%1&quot;.</source>
        <extracomment>On standard error: --player named no player of the roster</extracomment>
        <translation>Não há nenhum jogador chamado “%1”.</translation>
    </message>
</context>
<context>
    <name>tandoro::TAboutBox</name>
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
    <message>
        <source>Version %1  %2 bit (%3)</source>
        <extracomment>%1 is the version, major and minor (&quot;1.1&quot;), %2 the build&apos;s word size, %3 the system.</extracomment>
        <translation>Versão %1  %2 bits (%3)</translation>
    </message>
    <message>
        <source>For grown-ups: Ctrl+Shift+Q ends the game, also while the child lock hides Exit.</source>
        <translation>Para os adultos: Ctrl+Shift+Q encerra o jogo, mesmo quando a trava para crianças esconde Sair.</translation>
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
        <translation>As setas, Home, End, Page Up e Page Down levam a uma casa e a viram; a barra de espaço vira a casa em que você está.</translation>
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
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>That is a new best, %1!</source>
        <extracomment>Said and shown when a player has a new best score: the player&apos;s name</extracomment>
        <translation>É um novo recorde, %1!</translation>
    </message>
</context>
<context>
    <name>tandoro::TRosterForm</name>
    <message>
        <source>Who is playing?</source>
        <translation>Quem está jogando?</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The roster&apos;s page shown, of how many</extracomment>
        <translation>Página %1 de %2</translation>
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
    <name>tandoro::TdlgPlayer</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Figura:</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture&apos;s name for a screen reader: its number, 1 to 25</extracomment>
        <translation>Figura %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgPlayers</name>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renomear...</translation>
    </message>
    <message>
        <source>Picture...</source>
        <translation>Figura...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Novo jogador</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Remove %1 from the players? Their own best scores go with them.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>Remover %1 dos jogadores? Os recordes próprios vão junto.</translation>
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
        <translation>Tabuleiro</translation>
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
    <message>
        <source>Set for this computer</source>
        <translation>Definido para este computador</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Check this to hear a sound when something is found</source>
        <translation>Marque aqui para ouvir um som quando algo for encontrado</translation>
    </message>
    <message>
        <source>Say what to find</source>
        <translation>Dizer o que achar</translation>
    </message>
    <message>
        <source>Check this to hear what to find, for children who cannot read yet</source>
        <translation>Marque aqui para ouvir o que achar, para crianças que ainda não sabem ler</translation>
    </message>
    <message>
        <source>Players...</source>
        <translation>Jogadores...</translation>
    </message>
    <message>
        <source>Family pictures...</source>
        <translation>Imagens da família...</translation>
    </message>
    <message>
        <source>Choose the pictures the game shows, or make your own</source>
        <translation>Escolha as imagens que o jogo mostra ou faça as suas</translation>
    </message>
</context>
<context>
    <name>GameHistory</name>
    <message>
        <source>Could not keep this game in the history in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the game could not be kept (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Não foi possível guardar esta partida no histórico em &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>tandoro::Report</name>
    <message>
        <source>Everyone on this account</source>
        <translation>Todos nesta conta</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the report: columns x rows</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>esse arquivo não existe</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;there is no such file&quot;)</extracomment>
        <translation>Não foi possível ler %1 (%2).</translation>
    </message>
    <message>
        <source>%1: lines of the history of %3 that could not be read: %2. They were skipped, and the file keeps them as they are.</source>
        <extracomment>%1 is the file, %2 how many lines, %3 the player</extracomment>
        <translation>%1: linhas do histórico de %3 que não puderam ser lidas: %2. Foram puladas, e o arquivo as mantém como estão.</translation>
    </message>
    <message>
        <source>%1: games %2, stopped %3, none finished</source>
        <extracomment>%1 the board, %2 the games played, %3 those stopped by the must-win rule</extracomment>
        <translation>%1: partidas %2, interrompidas %3, nenhuma terminada</translation>
    </message>
    <message>
        <source>%1: games %2, stopped %3, best %4, median of the last %6: %5</source>
        <extracomment>%1 the board, %2 the games played, %3 those stopped by the must-win rule, %4 the fewest tries, %5 the median tries of the newest finished games, %6 how many</extracomment>
        <translation>%1: partidas %2, interrompidas %3, recorde %4, mediana das últimas %6: %5</translation>
    </message>
    <message>
        <source>no games yet</source>
        <translation>nenhuma partida ainda</translation>
    </message>
</context>
<context>
    <name>tandoro::ReportOption</name>
    <message>
        <source>Print each player&apos;s games, best and recent median per board, of the stores given after the options (files, or home folders), else of your own, and exit. Needs no display and changes no file.</source>
        <translation>Mostrar as partidas, o recorde e a mediana recente de cada jogador por tabuleiro, dos arquivos de dados dados depois das opções (arquivos ou pastas pessoais), ou senão do seu, e sair. Não precisa de tela e não altera nenhum arquivo.</translation>
    </message>
    <message>
        <source>With --report: print CSV instead of text.</source>
        <translation>Com --report: mostrar CSV em vez de texto.</translation>
    </message>
    <message>
        <source>--csv goes only with --report.</source>
        <translation>--csv só funciona com --report.</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Jogador:</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Tabuleiro:</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size: columns x rows, as the scores table writes it</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Chart of the tries of each game</source>
        <translation>Gráfico das tentativas de cada partida</translation>
    </message>
    <message>
        <source>The table below lists the same games.</source>
        <translation>A tabela abaixo lista as mesmas partidas.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Tentativas</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Everyone on this account</source>
        <translation>Todos nesta conta</translation>
    </message>
    <message>
        <source>Games played: %1, stopped: %2</source>
        <translation>Partidas jogadas: %1, interrompidas: %2</translation>
    </message>
    <message>
        <source>Games played: %1</source>
        <translation>Partidas jogadas: %1</translation>
    </message>
    <message>
        <source>Best: %1 tries</source>
        <translation>Recorde: %1 tentativas</translation>
    </message>
    <message>
        <source>Best: none yet</source>
        <translation>Recorde: nenhum ainda</translation>
    </message>
    <message>
        <source>Median of the last %1: %2 tries</source>
        <translation>Mediana das últimas %1: %2 tentativas</translation>
    </message>
    <message>
        <source>Each bar is a game&apos;s tries, the newest on the right, red when it was stopped. Green: the best. Grey: the %1 squares, which no game can beat.</source>
        <translation>Cada barra são as tentativas de uma partida, a mais recente à direita, vermelha se foi interrompida. Verde: o recorde. Cinza: as %1 casas, que nenhuma partida pode superar.</translation>
    </message>
    <message>
        <source>Lines of this history that could not be read: %1. They are skipped, and the file keeps them as they are.</source>
        <translation>Linhas deste histórico que não puderam ser lidas: %1. Elas são puladas, e o arquivo as mantém como estão.</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompida</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminada</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A board size in a sentence: columns × rows</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Everything on %1 is found in %2 tries or fewer: try %3?</source>
        <translation>Em %1 tudo é achado em %2 tentativas ou menos: tentar %3?</translation>
    </message>
    <message>
        <source>%1 finds everything on %2 in %3 tries or fewer: try %4?</source>
        <translation>%1 acha tudo em %2 em %3 tentativas ou menos: tentar %4?</translation>
    </message>
    <message>
        <source>Try %1</source>
        <translation>Tentar %1</translation>
    </message>
    <message>
        <source>The next games are on %1.</source>
        <translation>As próximas partidas são em %1.</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progresso...</translation>
    </message>
</context>
<context>
    <name>AccessWords</name>
    <message>
        <source>Row %1</source>
        <translation>Fileira %1</translation>
    </message>
    <message>
        <source>Row %1, square %2</source>
        <translation>Fileira %1, quadrado %2</translation>
    </message>
    <message>
        <source>This is the last game.</source>
        <translation>Este é o último jogo.</translation>
    </message>
    <message>
        <source>Time for a break!</source>
        <translation>Hora de descansar!</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgAccess</name>
    <message>
        <source> s</source>
        <extracomment>Seconds, after a number of them</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>A playtime limit of 0: none</extracomment>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Acionadores</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Um acionador</translation>
    </message>
    <message>
        <source>Two switches</source>
        <translation>Dois acionadores</translation>
    </message>
    <message>
        <source>How long the highlight stays on each place with one switch</source>
        <translation>Quanto tempo o destaque fica em cada lugar com um acionador</translation>
    </message>
    <message>
        <source>Step time:</source>
        <translation>Tempo do passo:</translation>
    </message>
    <message>
        <source>Looking</source>
        <translation>Olhar</translation>
    </message>
    <message>
        <source>Pick by resting the pointer</source>
        <translation>Escolher parando o ponteiro</translation>
    </message>
    <message>
        <source>For a head or eye pointer: resting on a square or a button picks it</source>
        <translation>Para um ponteiro de cabeça ou de olhos: parar num quadrado ou botão o escolhe</translation>
    </message>
    <message>
        <source>Resting time:</source>
        <translation>Tempo parado:</translation>
    </message>
    <message>
        <source>Playtime</source>
        <translation>Tempo de jogo</translation>
    </message>
    <message>
        <source>After this many games the game says it is time for a break</source>
        <translation>Depois de tantos jogos o jogo diz que é hora de descansar</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Jogos:</translation>
    </message>
    <message>
        <source>After this many minutes the game in play is the last</source>
        <translation>Depois de tantos minutos o jogo em andamento é o último</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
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
        <source>Step time</source>
        <translation>Tempo do passo</translation>
    </message>
    <message>
        <source>Resting time</source>
        <translation>Tempo parado</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Access...</source>
        <translation>Acesso...</translation>
    </message>
    <message>
        <source>Playing with switches or by looking, and playtime</source>
        <translation>Jogar com acionadores ou com o olhar, e o tempo de jogo</translation>
    </message>
</context>
<context>
    <name>FamilyPictures</name>
    <message>
        <source>Find %1.</source>
        <extracomment>The game says these aloud to a child. %1 is the word a family gave its own picture (&quot;grandma&quot;), said as it stands</extracomment>
        <translation>Encontre %1.</translation>
    </message>
    <message>
        <source>Find %1 on %2.</source>
        <extracomment>%1 is the word a family gave its own picture, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Encontre %1 sobre %2.</translation>
    </message>
    <message>
        <source>Find %1 on %2 with stripes.</source>
        <extracomment>%1 is the word a family gave its own picture, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Encontre %1 sobre listras %2.</translation>
    </message>
</context>
<context>
    <name>tandoro::SetNotices</name>
    <message>
        <source>&quot;%1&quot; is not used: it cannot be read.</source>
        <extracomment>%1 is a file of a family&apos;s picture set</extracomment>
        <translation>&quot;%1&quot; não é usado: não pode ser lido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it is too large.</source>
        <extracomment>%1 is a file of a family&apos;s picture set</extracomment>
        <translation>&quot;%1&quot; não é usado: é grande demais.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it refers to files outside itself.</source>
        <extracomment>%1 is a drawing (SVG) of a family&apos;s picture set that refers to other files</extracomment>
        <translation>&quot;%1&quot; não é usado: ele se refere a outros arquivos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it is not a recording.</source>
        <extracomment>%1 is a recording of a family&apos;s picture set</extracomment>
        <translation>&quot;%1&quot; não é usado: não é uma gravação.</translation>
    </message>
    <message>
        <source>There is no picture set &quot;%1&quot;, so the game&apos;s own pictures are shown.</source>
        <extracomment>%1 is the name of a picture set the settings ask for</extracomment>
        <translation>Não existe o conjunto de imagens &quot;%1&quot;, então o jogo mostra as suas próprias imagens.</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; has fewer than 4 pictures that can be shown, so the game&apos;s own pictures are shown.</source>
        <extracomment>%1 is the name of a picture set</extracomment>
        <translation>O conjunto de imagens &quot;%1&quot; tem menos de 4 imagens que podem ser mostradas, então o jogo mostra as suas próprias imagens.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: the set has too many pictures.</source>
        <extracomment>%1 is a picture of a family&apos;s picture set that holds more pictures than are read</extracomment>
        <translation>&quot;%1&quot; não é usado: o conjunto tem imagens demais.</translation>
    </message>
    <message numerus="yes">
        <source>And %n more.</source>
        <extracomment>After the first notices of a picture set&apos;s files that are not used: how many more there are</extracomment>
        <translation>
            <numerusform>E mais %n.</numerusform>
            <numerusform>E mais %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::SetupPictures</name>
    <message numerus="yes">
        <source>The picture set &quot;%1&quot; has %n pictures, so the board is %2 by %3.</source>
        <extracomment>%1 is the picture set&apos;s name, %n how many pictures it has, %2 and %3 the columns and rows of the largest board they fill</extracomment>
        <translation>
            <numerusform>O conjunto de imagens &quot;%1&quot; tem %n imagem, então o tabuleiro é de %2 por %3.</numerusform>
            <numerusform>O conjunto de imagens &quot;%1&quot; tem %n imagens, então o tabuleiro é de %2 por %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgFamilyPictures</name>
    <message>
        <source>Family pictures</source>
        <translation>Imagens da família</translation>
    </message>
    <message>
        <source>Pictures:</source>
        <translation>Imagens:</translation>
    </message>
    <message>
        <source>New set...</source>
        <translation>Novo conjunto...</translation>
    </message>
    <message>
        <source>Pictures of the set</source>
        <translation>Imagens do conjunto</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Palavra:</translation>
    </message>
    <message>
        <source>Add picture...</source>
        <translation>Adicionar imagem...</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Remover imagem</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Play back</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Nível do som</translation>
    </message>
    <message>
        <source>Keep the recording</source>
        <translation>Manter a gravação</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>O que aconteceu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The game&apos;s own pictures</source>
        <translation>As imagens do jogo</translation>
    </message>
    <message>
        <source>A set&apos;s name cannot hold &quot;/&quot; or start with a dot.</source>
        <translation>O nome de um conjunto não pode conter &quot;/&quot; nem começar com um ponto.</translation>
    </message>
    <message>
        <source>Could not make the folder &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a folder, %2 why it could not be made</extracomment>
        <translation>Não foi possível criar a pasta &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>New set</source>
        <translation>Novo conjunto</translation>
    </message>
    <message>
        <source>The new set&apos;s name:</source>
        <translation>Nome do novo conjunto:</translation>
    </message>
    <message>
        <source>Choose or make a set of your own first.</source>
        <translation>Escolha ou crie primeiro um conjunto seu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be added.</source>
        <extracomment>%1 is the picture file chosen</extracomment>
        <translation>&quot;%1&quot; é grande demais para ser adicionado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture.</source>
        <translation>&quot;%1&quot; não pode ser lido como imagem.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file the picture was to be copied to, %2 why it could not be</extracomment>
        <translation>Não foi possível salvar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation>Adicionar uma imagem</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg *.gif *.bmp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.svg *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; and its recordings from the set?</source>
        <extracomment>%1 is the picture&apos;s word</extracomment>
        <translation>Remover &quot;%1&quot; e as suas gravações do conjunto?</translation>
    </message>
    <message>
        <source>Could not save the word to &quot;%1&quot;.</source>
        <extracomment>%1 is the word file</extracomment>
        <translation>Não foi possível salvar a palavra em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Recording is not possible: the game&apos;s sound module is missing.</source>
        <translation>Não é possível gravar: falta o módulo de som do jogo.</translation>
    </message>
    <message>
        <source>Recording is not possible: there is no microphone or sound server.</source>
        <translation>Não é possível gravar: não há microfone nem servidor de som.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Recording: say the sentence now (at most 5 seconds).</source>
        <translation>Gravando: diga a frase agora (no máximo 5 segundos).</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Gravar de novo</translation>
    </message>
    <message>
        <source>The recording failed.</source>
        <translation>A gravação falhou.</translation>
    </message>
    <message>
        <source>Play it back, then keep it or record again.</source>
        <translation>Ouça a gravação e depois mantenha-a ou grave de novo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played.</source>
        <extracomment>%1 is a recording&apos;s file</extracomment>
        <translation>&quot;%1&quot; não pode ser tocado.</translation>
    </message>
    <message>
        <source>Could not keep &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 why it could not be saved</extracomment>
        <translation>Não foi possível manter &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The recording is kept.</source>
        <translation>A gravação foi mantida.</translation>
    </message>
</context>
</TS>
