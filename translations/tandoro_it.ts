<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>è più grande di %1 MiB</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde acceso</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>blu scuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rosso scuro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde petrolio</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>grigio azzurro</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>giallo scuro</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>verde acqua</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>blu oceano</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crema</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>arancione chiaro</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>verde menta</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa chiaro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde scuro</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>pieno</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>hatched</source>
        <translation>a righe</translation>
    </message>
</context>
<context>
    <name>ColorOfStripes</name>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde acceso</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>blu scuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rosso scuro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde petrolio</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>grigio azzurro</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>giallo scuro</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>verde acqua</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>blu oceano</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crema</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>arancione chiaro</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>verde menta</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa chiaro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde scuro</translation>
    </message>
</context>
<context>
    <name>ColorOnGround</name>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde acceso</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>blu scuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rosso scuro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde petrolio</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>grigio azzurro</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>giallo scuro</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>verde acqua</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>blu oceano</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crema</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>arancione chiaro</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>verde menta</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa chiaro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde scuro</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>the X display &quot;%1&quot; (%2)</source>
        <extracomment>%1 is the display&apos;s name (&quot;:0&quot;), %2 where it was named (-display or DISPLAY)</extracomment>
        <translation>il display X «%1» (%2)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>il display Wayland «%1»</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR, where its socket lies, is not set</source>
        <translation>XDG_RUNTIME_DIR, dove si trova il suo socket, non è impostata</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (%2)</source>
        <extracomment>%1 is the display&apos;s name (&quot;wayland-0&quot;), %2 the path of its socket</extracomment>
        <translation>il display Wayland «%1» (%2)</translation>
    </message>
    <message>
        <source>On a machine without one, give it a virtual display with Xvfb (Debian package xvfb):</source>
        <translation>Su un computer senza display, dagli un display virtuale con Xvfb (pacchetto Debian xvfb):</translation>
    </message>
    <message>
        <source>that is not the name of an X display</source>
        <translation>non è il nome di un display X</translation>
    </message>
    <message>
        <source>it does not answer, or does not let this user in</source>
        <translation>non risponde, o non fa entrare questo utente</translation>
    </message>
    <message>
        <source>the path of its socket is too long</source>
        <translation>il percorso del suo socket è troppo lungo</translation>
    </message>
    <message>
        <source>no socket could be made: %1</source>
        <translation>non è stato possibile creare un socket: %1</translation>
    </message>
    <message>
        <source>there is no such socket</source>
        <translation>questo socket non esiste</translation>
    </message>
    <message>
        <source>nothing listens on its socket</source>
        <translation>nessuno ascolta sul suo socket</translation>
    </message>
    <message>
        <source>cannot open a display to show the game on:</source>
        <translation>impossibile aprire un display su cui mostrare il gioco:</translation>
    </message>
    <message>
        <source>A DISPLAY or WAYLAND_DISPLAY kept from another session, as after sudo or ssh, may name a display
this user cannot reach: start the game from the desktop session it is to show on.</source>
        <translation>Un DISPLAY o WAYLAND_DISPLAY rimasto da un’altra sessione, come dopo sudo o ssh, può indicare un display
che questo utente non raggiunge: avvia il gioco dalla sessione desktop in cui deve apparire.</translation>
    </message>
    <message>
        <source>there is no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>non c’è nessun display su cui mostrare il gioco (non è impostata né DISPLAY né WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Tandoro is a game with a window: start it from a desktop session.</source>
        <translation>Tandoro è un gioco con una finestra: avvialo da una sessione desktop.</translation>
    </message>
    <message>
        <source>it has no screen %1</source>
        <extracomment>%1 is the number of the screen the display&apos;s name asks for (&quot;:0.7&quot;)</extracomment>
        <translation>non ha lo schermo %1</translation>
    </message>
    <message>
        <source>it closed the connection without answering</source>
        <translation>ha chiuso la connessione senza rispondere</translation>
    </message>
    <message>
        <source>it took the connection but gave no answer in %1 ms</source>
        <extracomment>%1 is a number of milliseconds</extracomment>
        <translation>ha accettato la connessione ma non ha risposto entro %1 ms</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot;</source>
        <extracomment>%1 is the name of a Qt platform plugin (&quot;wayland&quot;)</extracomment>
        <translation>la piattaforma Qt «%1»</translation>
    </message>
    <message>
        <source>its plugin is not installed (installed: %1)</source>
        <extracomment>%1 lists the names of the platform plugins installed (&quot;offscreen, wayland, xcb&quot;)</extracomment>
        <translation>il suo plugin non è installato (installati: %1)</translation>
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
        <translation>lettera %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>numero %1</translation>
    </message>
    <message>
        <source>column %1, row %2, %3</source>
        <extracomment>A square of the board: its column and row, counted from 1, then what it shows</extracomment>
        <translation>colonna %1, riga %2, %3</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>coperta</translation>
    </message>
    <message>
        <source>found</source>
        <translation>trovata</translation>
    </message>
    <message>
        <source>uncovered</source>
        <translation>scoperta</translation>
    </message>
</context>
<context>
    <name>MachineFile</name>
    <message>
        <source>The settings for this computer in &quot;%1&quot; could not be read (%2), so they are ignored.</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;permission denied&quot;)</extracomment>
        <translation>Non è stato possibile leggere le impostazioni di questo computer in «%1» (%2), quindi non vengono usate.</translation>
    </message>
    <message>
        <source>The settings for this computer in &quot;%1&quot; are damaged, so they are ignored.</source>
        <translation>Le impostazioni di questo computer in «%1» sono danneggiate, quindi non vengono usate.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: it is not text.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Language&quot;), %2 the computer&apos;s file</extracomment>
        <translation>%1 in «%2» non viene usato: non è testo.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: it is neither text nor a dword.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;MustWin&quot;), %2 the computer&apos;s file</extracomment>
        <translation>%1 in «%2» non viene usato: non è né testo né un dword.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: &quot;%3&quot; is neither 1 nor 0.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;ChildLock&quot;), %2 the computer&apos;s file, %3 the value given (&quot;yes&quot;)</extracomment>
        <translation>%1 in «%2» non viene usato: «%3» non è né 1 né 0.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: &quot;%3&quot; is not a whole number.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Cols&quot;), %2 the computer&apos;s file, %3 the value given</extracomment>
        <translation>%1 in «%2» non viene usato: «%3» non è un numero intero.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: %3 is not between %4 and %5.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Cols&quot;), %2 the computer&apos;s file, %3 the value given, %4 and %5 the smallest and the largest it may be</extracomment>
        <translation>%1 in «%2» non viene usato: %3 non è tra %4 e %5.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: its line cannot be read (text is written in quotes, such as &quot;1&quot;).</source>
        <extracomment>%1 is the setting&apos;s name, %2 the computer&apos;s file</extracomment>
        <translation>%1 in «%2» non viene usato: la sua riga non si può leggere (il testo va tra virgolette, come &quot;1&quot;).</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: Tandoro has no such setting.</source>
        <extracomment>%1 is the name the computer&apos;s file gives, %2 the file</extracomment>
        <translation>%1 in «%2» non viene usato: Tandoro non ha questa impostazione.</translation>
    </message>
</context>
<context>
    <name>PictureToFind</name>
    <message>
        <source>cheese</source>
        <translation>il formaggio</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>la lampadina</translation>
    </message>
    <message>
        <source>golf cart</source>
        <translation>la macchinina da golf</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>il sole</translation>
    </message>
    <message>
        <source>globe</source>
        <translation>il mappamondo</translation>
    </message>
    <message>
        <source>key</source>
        <translation>la chiave</translation>
    </message>
    <message>
        <source>books</source>
        <translation>i libri</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>il lucchetto</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>la cassetta delle lettere</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>la luna</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>la matita</translation>
    </message>
    <message>
        <source>telephone</source>
        <translation>il telefono</translation>
    </message>
    <message>
        <source>walking person</source>
        <translation>l’omino che cammina</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>la bandierina</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>la corona</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>il topolino</translation>
    </message>
    <message>
        <source>magnifying glass</source>
        <translation>la lente d’ingrandimento</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>il cartello di stop</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <translation>il cronometro</translation>
    </message>
    <message>
        <source>trash can</source>
        <translation>il bidone della spazzatura</translation>
    </message>
    <message>
        <source>video camera</source>
        <translation>la videocamera</translation>
    </message>
    <message>
        <source>watch</source>
        <translation>l’orologio</translation>
    </message>
    <message>
        <source>notepad</source>
        <translation>il blocchetto</translation>
    </message>
    <message>
        <source>checkerboard</source>
        <translation>la scacchiera</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>l’omino in piedi</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>cheese</source>
        <translation>formaggio</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>lampadina</translation>
    </message>
    <message>
        <source>golf cart</source>
        <translation>macchinina da golf</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sole</translation>
    </message>
    <message>
        <source>globe</source>
        <translation>mappamondo</translation>
    </message>
    <message>
        <source>key</source>
        <translation>chiave</translation>
    </message>
    <message>
        <source>books</source>
        <translation>libri</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>lucchetto</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>cassetta delle lettere</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>luna</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>matita</translation>
    </message>
    <message>
        <source>telephone</source>
        <translation>telefono</translation>
    </message>
    <message>
        <source>walking person</source>
        <translation>omino che cammina</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>bandierina</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>corona</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>topolino</translation>
    </message>
    <message>
        <source>magnifying glass</source>
        <translation>lente d’ingrandimento</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>cartello di stop</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <translation>cronometro</translation>
    </message>
    <message>
        <source>trash can</source>
        <translation>bidone della spazzatura</translation>
    </message>
    <message>
        <source>video camera</source>
        <translation>videocamera</translation>
    </message>
    <message>
        <source>watch</source>
        <translation>orologio</translation>
    </message>
    <message>
        <source>notepad</source>
        <translation>blocchetto</translation>
    </message>
    <message>
        <source>checkerboard</source>
        <translation>scacchiera</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>omino in piedi</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Could not save the players to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the players could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Impossibile salvare i giocatori in «%1»: %2.</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; in &quot;%2&quot; is left out: the name is missing, empty or not text.</source>
        <extracomment>%1 is the player&apos;s key in the file, %2 the file</extracomment>
        <translation>Il giocatore «%1» in «%2» viene tralasciato: il nome manca, è vuoto o non è testo.</translation>
    </message>
    <message>
        <source>The picture of %1 in &quot;%2&quot; cannot be read, so the first picture is shown.</source>
        <extracomment>%1 is the player&apos;s name, %2 the file</extracomment>
        <translation>L’immagine di %1 in «%2» non si legge, quindi viene mostrata la prima.</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; in &quot;%2&quot; is left out: players are numbered from 1.</source>
        <extracomment>%1 is the player&apos;s key in the file, %2 the file</extracomment>
        <translation>Il giocatore «%1» in «%2» viene tralasciato: i giocatori sono numerati da 1.</translation>
    </message>
    <message>
        <source>%1 is no longer among the players in &quot;%2&quot;: another game may have changed them.</source>
        <extracomment>%1 is the player&apos;s name, %2 the file</extracomment>
        <translation>%1 non è più tra i giocatori di «%2»: forse un altro gioco li ha cambiati.</translation>
    </message>
    <message>
        <source>The players are set for this computer.</source>
        <translation>I giocatori sono fissati per questo computer.</translation>
    </message>
    <message>
        <source>A player needs a name.</source>
        <translation>Un giocatore ha bisogno di un nome.</translation>
    </message>
    <message>
        <source>There is no such picture.</source>
        <translation>Questa immagine non esiste.</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>its folder could not be made</source>
        <translation>non è stato possibile creare la sua cartella</translation>
    </message>
    <message>
        <source>another program kept the file locked</source>
        <translation>un altro programma teneva il file bloccato</translation>
    </message>
    <message>
        <source>the file could not be locked</source>
        <translation>non è stato possibile bloccare il file</translation>
    </message>
    <message>
        <source>the link could not be followed</source>
        <translation>non è stato possibile seguire il collegamento</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <translation>è un collegamento simbolico a «%1», che non esiste</translation>
    </message>
    <message>
        <source>the file as it is now could not be read (%1)</source>
        <translation>non è stato possibile leggere il file così com’è ora (%1)</translation>
    </message>
    <message>
        <source>a copy of the damaged file could not be kept</source>
        <translation>non è stato possibile tenere una copia del file danneggiato</translation>
    </message>
    <message>
        <source>the new file could not be put in its place</source>
        <translation>non è stato possibile mettere il nuovo file al suo posto</translation>
    </message>
    <message>
        <source>the new file could not be written</source>
        <translation>non è stato possibile scrivere il nuovo file</translation>
    </message>
    <message>
        <source>the file would grow past %1 MiB, which the game cannot read again, so it is left as it is</source>
        <extracomment>%1 is the largest size read, in MiB (&quot;16&quot;)</extracomment>
        <translation>il file supererebbe %1 MiB, che il gioco non può rileggere, quindi resta com’è</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not be read (%2), so the defaults are used. The file is left as it is.</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;it is not a regular file&quot;)</extracomment>
        <translation>Non è stato possibile leggere le impostazioni e i record in «%1» (%2), quindi si usano quelle predefinite. Il file resta com’è.</translation>
    </message>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not all be read, so those that could not be read were reset to their defaults.</source>
        <translation>Non è stato possibile leggere tutte le impostazioni e i record in «%1», quindi quelli illeggibili sono tornati ai valori predefiniti.</translation>
    </message>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not all be read, so those that could not be read take their defaults. The file is left as it is for now; the next save keeps a copy of it.</source>
        <translation>Non è stato possibile leggere tutte le impostazioni e i record in «%1», quindi quelli illeggibili prendono i valori predefiniti. Per ora il file resta com’è; il prossimo salvataggio ne conserva una copia.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>Il file com’era è conservato come «%1».</translation>
    </message>
    <message>
        <source>These values in &quot;%1&quot; are not text, so their defaults were used.</source>
        <translation>Questi valori in «%1» non sono testo, quindi si sono usati quelli predefiniti.</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the settings could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Non è stato possibile salvare le impostazioni in «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save the best scores to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the scores could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Non è stato possibile salvare i record in «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not clear the best scores in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the scores could not be cleared (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Non è stato possibile cancellare i record in «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save the new best score to &quot;%1&quot;: %2. It is not kept, nor the name given for it.</source>
        <extracomment>%1 is the file, %2 why the score could not be saved (&quot;another program kept the file locked&quot;)</extracomment>
        <translation>Non è stato possibile salvare il nuovo record in «%1»: %2. Non viene tenuto, né il nome dato per esso.</translation>
    </message>
</context>
<context>
    <name>SoundCues</name>
    <message>
        <source>Find the %1.</source>
        <extracomment>The game says these aloud to a child who cannot read yet. %1 is what the picture shows, as PictureToFind gives it: &quot;cheese&quot; in English, which has &quot;the&quot; here; a translation puts the article and the case in PictureToFind (&quot;den Käse&quot;) and leaves it out here</extracomment>
        <translation>Trova %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <extracomment>%1 is what the picture shows (PictureToFind), %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Trova %1 su sfondo %2.</translation>
    </message>
    <message>
        <source>Find the %1 on %2 with stripes.</source>
        <extracomment>%1 is what the picture shows (PictureToFind), %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Trova %1 su sfondo %2 a righe.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Trova la lettera %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <extracomment>%1 is a letter, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Trova la lettera %1 su sfondo %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2 with stripes.</source>
        <extracomment>%1 is a letter, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Trova la lettera %1 su sfondo %2 a righe.</translation>
    </message>
    <message>
        <source>Find number %1.</source>
        <translation>Trova il numero %1.</translation>
    </message>
    <message>
        <source>Find number %1 on %2.</source>
        <extracomment>%1 is a number, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Trova il numero %1 su sfondo %2.</translation>
    </message>
    <message>
        <source>Find number %1 on %2 with stripes.</source>
        <extracomment>%1 is a number, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Trova il numero %1 su sfondo %2 a righe.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2.</source>
        <extracomment>%1 is a letter, %2 the number written after it (&quot;B1&quot;)</extracomment>
        <translation>Trova la lettera %1 con il numero %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2 on %3.</source>
        <extracomment>%1 is a letter, %2 the number after it, %3 the colour of its square (ColorOnGround)</extracomment>
        <translation>Trova la lettera %1 con il numero %2 su sfondo %3.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2 on %3 with stripes.</source>
        <extracomment>%1 is a letter, %2 the number after it, %3 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Trova la lettera %1 con il numero %2 su sfondo %3 a righe.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <extracomment>%1 is a colour (ColorNames): the square to find is filled with it</extracomment>
        <translation>Trova il colore %1.</translation>
    </message>
    <message>
        <source>Find %1 with stripes.</source>
        <extracomment>%1 is a colour (ColorOfStripes): the square to find has stripes of it</extracomment>
        <translation>Trova il colore %1 a righe.</translation>
    </message>
    <message>
        <source>All found!</source>
        <translation>Tutto trovato!</translation>
    </message>
    <message>
        <source>All found! That is a new best!</source>
        <extracomment>Said when the last square is found in fewer tries than ever on this board</extracomment>
        <translation>Tutto trovato! È un nuovo record!</translation>
    </message>
    <message>
        <source>Let&apos;s play again!</source>
        <extracomment>Said when the must-win rule ends a game that can no longer beat the best score</extracomment>
        <translation>Giochiamo ancora!</translation>
    </message>
</context>
<context>
    <name>TRegIniFile</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dato non valido per «%1»</translation>
    </message>
</context>
<context>
    <name>tandoro::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrare questo aiuto e uscire.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Mostrare la versione del programma e uscire.</translation>
    </message>
    <message>
        <source>Tandoro, a memory game for young children. It opens a window, on an X11 or Wayland display.</source>
        <translation>Tandoro, un gioco di memoria per bambini piccoli. Apre una finestra su un display X11 o Wayland.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display, -style and -reverse, are taken too.</source>
        <translation>Sono accettate anche le opzioni proprie di Qt, come -platform, -display, -style e -reverse.</translation>
    </message>
    <message>
        <source>See &apos;%1 --help&apos; for the options.</source>
        <translation>Vedi «%1 --help» per le opzioni.</translation>
    </message>
    <message>
        <source>the game takes no arguments, but was given &apos;%1&apos;.</source>
        <translation>il gioco non accetta argomenti, ma ha ricevuto «%1».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; given to %2 is no place on the screen, such as +100+50.</source>
        <extracomment>%1 is what was given, %2 the option (&quot;-geometry&quot;)</extracomment>
        <translation>«%1» dato a %2 non è una posizione sullo schermo, come +100+50.</translation>
    </message>
    <message>
        <source>Hide Exit, Setup and the scores&apos; Reset, and keep the window from being closed; Ctrl+Shift+Q still ends the game.</source>
        <translation>Nascondere Esci, Impostazioni e Azzera dei record, e impedire di chiudere la finestra; Ctrl+Maiusc+Q termina comunque il gioco.</translation>
    </message>
    <message>
        <source>Speak this language (de, en, es, fr, it, nl, pl or pt_BR) instead of the desktop&apos;s.</source>
        <translation>Parlare questa lingua (de, en, es, fr, it, nl, pl o pt_BR) invece di quella del desktop.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>lingua</translation>
    </message>
    <message>
        <source>the language is set for this computer, so --language is not used.</source>
        <translation>la lingua è fissata per questo computer, quindi --language non viene usato.</translation>
    </message>
    <message>
        <source>Tandoro does not speak the language &apos;%1&apos;, so it speaks the desktop&apos;s language.</source>
        <translation>Tandoro non parla la lingua «%1», quindi parla quella del desktop.</translation>
    </message>
    <message>
        <source>Play without sound effects or speech this time; the settings stay as they are.</source>
        <translation>Giocare questa volta senza suoni né voce; le impostazioni restano come sono.</translation>
    </message>
    <message>
        <source>full screen is set for this computer, so --fullscreen is not used.</source>
        <translation>lo schermo intero è fissato per questo computer, quindi --fullscreen non viene usato.</translation>
    </message>
    <message>
        <source>Start in full screen, the game as large as the screen allows (F11 leaves it, unless the child lock is on or full screen is set for this computer).</source>
        <translation>Avviare a schermo intero, con il gioco grande quanto lo schermo permette (F11 per uscire, tranne con il blocco bambini attivo o se lo schermo intero è fissato per questo computer).</translation>
    </message>
    <message>
        <source>Start the game of this player of the roster at once, without &quot;Who is playing?&quot;.</source>
        <translation>Avviare subito il gioco di questo giocatore dell’elenco, senza «Chi gioca?».</translation>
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
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>tandoro::PlayerChoice</name>
    <message>
        <source>There is no player named &quot;%1&quot;.</source>
        <extracomment>On standard error: --player named no player of the roster</extracomment>
        <translation>Non c’è nessun giocatore di nome «%1».</translation>
    </message>
</context>
<context>
    <name>tandoro::TAboutBox</name>
    <message>
        <source>About Tandoro</source>
        <translation>Informazioni su Tandoro</translation>
    </message>
    <message>
        <source>Photograph of a child</source>
        <translation>Foto di un bambino</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Version %1  %2 bit (%3)</source>
        <extracomment>%1 is the version, major and minor (&quot;1.1&quot;), %2 the build&apos;s word size, %3 the system.</extracomment>
        <translation>Versione %1  %2 bit (%3)</translation>
    </message>
    <message>
        <source>For grown-ups: Ctrl+Shift+Q ends the game, also while the child lock hides Exit.</source>
        <translation>Per i grandi: Ctrl+Maiusc+Q termina il gioco, anche quando il blocco bambini nasconde Esci.</translation>
    </message>
</context>
<context>
    <name>tandoro::TGameForm</name>
    <message>
        <source>All done!</source>
        <translation>Fatto!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Partita finita!
Peccato, non puoi più battere il record!</translation>
    </message>
    <message>
        <source>Exit Tandoro?</source>
        <translation>Uscire da Tandoro?</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to a square and uncover it; Space turns over the square you are on.</source>
        <translation>Le frecce, Home, Fine, Pag Su e Pag Giù portano su una casella e la scoprono; lo Spazio gira la casella su cui sei.</translation>
    </message>
    <message>
        <source>The best score can no longer be beaten.</source>
        <translation>Il record non si può più battere.</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Trovati:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Tentativi:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Record:</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Scores...</source>
        <translation>Record...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>New game, %1 by %2.</source>
        <extracomment>Said when a game begins: the board&apos;s columns and rows</extracomment>
        <translation>Nuova partita, %1 per %2.</translation>
    </message>
    <message>
        <source>New game, %1 by %2. Find %3.</source>
        <extracomment>Said when a game begins: the board&apos;s columns and rows, the thing to find</extracomment>
        <translation>Nuova partita, %1 per %2. Trova: %3.</translation>
    </message>
    <message>
        <source>Found it!</source>
        <translation>Trovato!</translation>
    </message>
    <message>
        <source>Found it! Now find %1.</source>
        <translation>Trovato! Ora trova: %1.</translation>
    </message>
    <message numerus="yes">
        <source>All found in %n tries.</source>
        <translation>
            <numerusform>Tutto trovato in %n tentativo.</numerusform>
            <numerusform>Tutto trovato in %n tentativi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>That is a new best, %1!</source>
        <extracomment>Said and shown when a player has a new best score: the player&apos;s name</extracomment>
        <translation>È un nuovo record, %1!</translation>
    </message>
</context>
<context>
    <name>tandoro::TRosterForm</name>
    <message>
        <source>Who is playing?</source>
        <translation>Chi gioca?</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The roster&apos;s page shown, of how many</extracomment>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Hai il record per questa griglia!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Il tuo nome:</translation>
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
        <translation>Immagine:</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture&apos;s name for a screen reader: its number, 1 to 25</extracomment>
        <translation>Immagine %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgPlayers</name>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Rinomina...</translation>
    </message>
    <message>
        <source>Picture...</source>
        <translation>Immagine...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Nuovo giocatore</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Remove %1 from the players? Their own best scores go with them.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>Rimuovere %1 dai giocatori? I suoi record se ne vanno con lui.</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the scores table: columns x rows</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Caselle</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Vuoi davvero cancellare tutti i record?</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgSetup</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Fai clic su un colore per cambiarlo</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Fai clic qui per attivare o disattivare i colori</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Fai clic qui per attivare o disattivare le immagini</translation>
    </message>
    <message>
        <source>Tandoro Setup</source>
        <translation>Impostazioni di Tandoro</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Grandezza della griglia</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Quante caselle sarà larga la griglia</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Quante caselle sarà alta la griglia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Check the things you want to match</source>
        <translation>Spunta le cose da cercare</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Fai clic qui per attivare o disattivare le lettere</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Fai clic qui per attivare o disattivare i numeri</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Fermare se il record non si può più battere</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Se spunti questa casella, devi battere il record, altrimenti la partita finisce!</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Colore...</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>A righe</translation>
    </message>
    <message>
        <source>Item colors</source>
        <translation>Colori delle cose</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Fissato per questo computer</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Check this to hear a sound when something is found</source>
        <translation>Spunta qui per sentire un suono quando trovi qualcosa</translation>
    </message>
    <message>
        <source>Say what to find</source>
        <translation>Dire cosa cercare</translation>
    </message>
    <message>
        <source>Check this to hear what to find, for children who cannot read yet</source>
        <translation>Spunta qui per sentire cosa cercare, per i bambini che non sanno ancora leggere</translation>
    </message>
    <message>
        <source>Players...</source>
        <translation>Giocatori...</translation>
    </message>
    <message>
        <source>Family pictures...</source>
        <translation>Immagini famiglia...</translation>
    </message>
    <message>
        <source>Choose the pictures the game shows, or make your own</source>
        <translation>Scegli le immagini che mostra il gioco o crea le tue</translation>
    </message>
</context>
<context>
    <name>GameHistory</name>
    <message>
        <source>Could not keep this game in the history in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the game could not be kept (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Impossibile tenere questa partita nella cronologia in «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>tandoro::Report</name>
    <message>
        <source>Everyone on this account</source>
        <translation>Tutti su questo account</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the report: columns x rows</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;there is no such file&quot;)</extracomment>
        <translation>Impossibile leggere %1 (%2).</translation>
    </message>
    <message>
        <source>%1: lines of the history of %3 that could not be read: %2. They were skipped, and the file keeps them as they are.</source>
        <extracomment>%1 is the file, %2 how many lines, %3 the player</extracomment>
        <translation>%1: righe della cronologia di %3 che non si sono potute leggere: %2. Sono state saltate, e il file le conserva così come sono.</translation>
    </message>
    <message>
        <source>%1: games %2, stopped %3, none finished</source>
        <extracomment>%1 the board, %2 the games played, %3 those stopped by the must-win rule</extracomment>
        <translation>%1: partite %2, fermate %3, nessuna finita</translation>
    </message>
    <message>
        <source>%1: games %2, stopped %3, best %4, median of the last %6: %5</source>
        <extracomment>%1 the board, %2 the games played, %3 those stopped by the must-win rule, %4 the fewest tries, %5 the median tries of the newest finished games, %6 how many</extracomment>
        <translation>%1: partite %2, fermate %3, record %4, mediana delle ultime %6: %5</translation>
    </message>
    <message>
        <source>no games yet</source>
        <translation>ancora nessuna partita</translation>
    </message>
</context>
<context>
    <name>tandoro::ReportOption</name>
    <message>
        <source>Print each player&apos;s games, best and recent median per board, of the stores given after the options (files, or home folders), else of your own, and exit. Needs no display and changes no file.</source>
        <translation>Stampare per ogni giocatore le partite, il record e la mediana recente per griglia, degli archivi indicati dopo le opzioni (file o cartelle home), altrimenti del proprio, e uscire. Non serve uno schermo e nessun file viene modificato.</translation>
    </message>
    <message>
        <source>With --report: print CSV instead of text.</source>
        <translation>Con --report: stampare CSV invece del testo.</translation>
    </message>
    <message>
        <source>--csv goes only with --report.</source>
        <translation>--csv va solo con --report.</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Giocatore:</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>G&amp;riglia:</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size: columns x rows, as the scores table writes it</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Chart of the tries of each game</source>
        <translation>Grafico dei tentativi di ogni partita</translation>
    </message>
    <message>
        <source>The table below lists the same games.</source>
        <translation>La tabella sotto elenca le stesse partite.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Tentativi</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Everyone on this account</source>
        <translation>Tutti su questo account</translation>
    </message>
    <message>
        <source>Games played: %1, stopped: %2</source>
        <translation>Partite giocate: %1, fermate: %2</translation>
    </message>
    <message>
        <source>Games played: %1</source>
        <translation>Partite giocate: %1</translation>
    </message>
    <message>
        <source>Best: %1 tries</source>
        <translation>Record: %1 tentativi</translation>
    </message>
    <message>
        <source>Best: none yet</source>
        <translation>Record: ancora nessuno</translation>
    </message>
    <message>
        <source>Median of the last %1: %2 tries</source>
        <translation>Mediana delle ultime %1: %2 tentativi</translation>
    </message>
    <message>
        <source>Each bar is a game&apos;s tries, the newest on the right, red when it was stopped. Green: the best. Grey: the %1 squares, which no game can beat.</source>
        <translation>Ogni barra sono i tentativi di una partita, la più recente a destra, rossa se è stata fermata. Verde: il record. Grigio: le %1 caselle, che nessuna partita può battere.</translation>
    </message>
    <message>
        <source>Lines of this history that could not be read: %1. They are skipped, and the file keeps them as they are.</source>
        <translation>Righe di questa cronologia che non si sono potute leggere: %1. Vengono saltate, e il file le conserva così come sono.</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>fermata</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>finita</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A board size in a sentence: columns × rows</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Everything on %1 is found in %2 tries or fewer: try %3?</source>
        <translation>Su %1 si trova tutto in %2 tentativi o meno: provare %3?</translation>
    </message>
    <message>
        <source>%1 finds everything on %2 in %3 tries or fewer: try %4?</source>
        <translation>%1 trova tutto su %2 in %3 tentativi o meno: provare %4?</translation>
    </message>
    <message>
        <source>Try %1</source>
        <translation>Prova %1</translation>
    </message>
    <message>
        <source>The next games are on %1.</source>
        <translation>Le prossime partite sono su %1.</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progressi...</translation>
    </message>
</context>
<context>
    <name>AccessWords</name>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Row %1, square %2</source>
        <translation>Riga %1, casella %2</translation>
    </message>
    <message>
        <source>This is the last game.</source>
        <translation>Questa è l’ultima partita.</translation>
    </message>
    <message>
        <source>Time for a break!</source>
        <translation>È ora di fare una pausa!</translation>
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
        <translation>Nessun limite</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Un sensore</translation>
    </message>
    <message>
        <source>Two switches</source>
        <translation>Due sensori</translation>
    </message>
    <message>
        <source>How long the highlight stays on each place with one switch</source>
        <translation>Quanto resta l’evidenziazione su ogni posto con un sensore</translation>
    </message>
    <message>
        <source>Step time:</source>
        <translation>Tempo di passo:</translation>
    </message>
    <message>
        <source>Looking</source>
        <translation>Sguardo</translation>
    </message>
    <message>
        <source>Pick by resting the pointer</source>
        <translation>Scegliere fermando il puntatore</translation>
    </message>
    <message>
        <source>For a head or eye pointer: resting on a square or a button picks it</source>
        <translation>Per un puntatore con la testa o gli occhi: fermarsi su una casella o un pulsante lo sceglie</translation>
    </message>
    <message>
        <source>Resting time:</source>
        <translation>Tempo di sosta:</translation>
    </message>
    <message>
        <source>Playtime</source>
        <translation>Tempo di gioco</translation>
    </message>
    <message>
        <source>After this many games the game says it is time for a break</source>
        <translation>Dopo tante partite il gioco dice che è ora di una pausa</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Partite:</translation>
    </message>
    <message>
        <source>After this many minutes the game in play is the last</source>
        <translation>Dopo tanti minuti la partita in corso è l’ultima</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuti:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Step time</source>
        <translation>Tempo di passo</translation>
    </message>
    <message>
        <source>Resting time</source>
        <translation>Tempo di sosta</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Access...</source>
        <translation>Accesso...</translation>
    </message>
    <message>
        <source>Playing with switches or by looking, and playtime</source>
        <translation>Giocare con sensori o con lo sguardo, e il tempo di gioco</translation>
    </message>
</context>
<context>
    <name>FamilyPictures</name>
    <message>
        <source>Find %1.</source>
        <extracomment>The game says these aloud to a child. %1 is the word a family gave its own picture (&quot;grandma&quot;), said as it stands</extracomment>
        <translation>Trova %1.</translation>
    </message>
    <message>
        <source>Find %1 on %2.</source>
        <extracomment>%1 is the word a family gave its own picture, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Trova %1 su %2.</translation>
    </message>
    <message>
        <source>Find %1 on %2 with stripes.</source>
        <extracomment>%1 is the word a family gave its own picture, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Trova %1 su righe %2.</translation>
    </message>
</context>
<context>
    <name>tandoro::SetNotices</name>
    <message>
        <source>&quot;%1&quot; is not used: it cannot be read.</source>
        <extracomment>%1 is a file of a family&apos;s picture set</extracomment>
        <translation>«%1» non viene usato: non si può leggere.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it is too large.</source>
        <extracomment>%1 is a file of a family&apos;s picture set</extracomment>
        <translation>«%1» non viene usato: è troppo grande.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it refers to files outside itself.</source>
        <extracomment>%1 is a drawing (SVG) of a family&apos;s picture set that refers to other files</extracomment>
        <translation>«%1» non viene usato: rimanda ad altri file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it is not a recording.</source>
        <extracomment>%1 is a recording of a family&apos;s picture set</extracomment>
        <translation>«%1» non viene usato: non è una registrazione.</translation>
    </message>
    <message>
        <source>There is no picture set &quot;%1&quot;, so the game&apos;s own pictures are shown.</source>
        <extracomment>%1 is the name of a picture set the settings ask for</extracomment>
        <translation>Non c’è nessuna raccolta di immagini «%1», quindi si vedono le immagini del gioco.</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; has fewer than 4 pictures that can be shown, so the game&apos;s own pictures are shown.</source>
        <extracomment>%1 is the name of a picture set</extracomment>
        <translation>La raccolta di immagini «%1» ha meno di 4 immagini da mostrare, quindi si vedono le immagini del gioco.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: the set has too many pictures.</source>
        <extracomment>%1 is a picture of a family&apos;s picture set that holds more pictures than are read</extracomment>
        <translation>«%1» non viene usato: la raccolta ha troppe immagini.</translation>
    </message>
    <message numerus="yes">
        <source>And %n more.</source>
        <extracomment>After the first notices of a picture set&apos;s files that are not used: how many more there are</extracomment>
        <translation>
            <numerusform>E %n altro.</numerusform>
            <numerusform>E altri %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::SetupPictures</name>
    <message numerus="yes">
        <source>The picture set &quot;%1&quot; has %n pictures, so the board is %2 by %3.</source>
        <extracomment>%1 is the picture set&apos;s name, %n how many pictures it has, %2 and %3 the columns and rows of the largest board they fill</extracomment>
        <translation>
            <numerusform>La raccolta di immagini «%1» ha %n immagine, quindi il tabellone è %2 per %3.</numerusform>
            <numerusform>La raccolta di immagini «%1» ha %n immagini, quindi il tabellone è %2 per %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgFamilyPictures</name>
    <message>
        <source>Family pictures</source>
        <translation>Immagini di famiglia</translation>
    </message>
    <message>
        <source>Pictures:</source>
        <translation>Immagini:</translation>
    </message>
    <message>
        <source>New set...</source>
        <translation>Nuova raccolta...</translation>
    </message>
    <message>
        <source>Pictures of the set</source>
        <translation>Immagini della raccolta</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Add picture...</source>
        <translation>Aggiungi immagine...</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Togli immagine</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Play back</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Livello del suono</translation>
    </message>
    <message>
        <source>Keep the recording</source>
        <translation>Tieni la registrazione</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Cosa è successo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The game&apos;s own pictures</source>
        <translation>Le immagini del gioco</translation>
    </message>
    <message>
        <source>A set&apos;s name cannot hold &quot;/&quot; or start with a dot.</source>
        <translation>Il nome di una raccolta non può contenere «/» né iniziare con un punto.</translation>
    </message>
    <message>
        <source>Could not make the folder &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a folder, %2 why it could not be made</extracomment>
        <translation>Non è stato possibile creare la cartella «%1»: %2.</translation>
    </message>
    <message>
        <source>New set</source>
        <translation>Nuova raccolta</translation>
    </message>
    <message>
        <source>The new set&apos;s name:</source>
        <translation>Nome della nuova raccolta:</translation>
    </message>
    <message>
        <source>Choose or make a set of your own first.</source>
        <translation>Scegli o crea prima una raccolta tua.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be added.</source>
        <extracomment>%1 is the picture file chosen</extracomment>
        <translation>«%1» è troppo grande per essere aggiunto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture.</source>
        <translation>«%1» non si può leggere come immagine.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file the picture was to be copied to, %2 why it could not be</extracomment>
        <translation>Non è stato possibile salvare «%1»: %2.</translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation>Aggiungi un’immagine</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg *.gif *.bmp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.svg *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; and its recordings from the set?</source>
        <extracomment>%1 is the picture&apos;s word</extracomment>
        <translation>Togliere «%1» e le sue registrazioni dalla raccolta?</translation>
    </message>
    <message>
        <source>Could not save the word to &quot;%1&quot;.</source>
        <extracomment>%1 is the word file</extracomment>
        <translation>Non è stato possibile salvare la parola in «%1».</translation>
    </message>
    <message>
        <source>Recording is not possible: the game&apos;s sound module is missing.</source>
        <translation>Non si può registrare: manca il modulo audio del gioco.</translation>
    </message>
    <message>
        <source>Recording is not possible: there is no microphone or sound server.</source>
        <translation>Non si può registrare: non c’è un microfono o un server audio.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Recording: say the sentence now (at most 5 seconds).</source>
        <translation>Registrazione: di’ la frase adesso (al massimo 5 secondi).</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Registra di nuovo</translation>
    </message>
    <message>
        <source>The recording failed.</source>
        <translation>La registrazione non è riuscita.</translation>
    </message>
    <message>
        <source>Play it back, then keep it or record again.</source>
        <translation>Ascoltala, poi tienila o registra di nuovo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played.</source>
        <extracomment>%1 is a recording&apos;s file</extracomment>
        <translation>«%1» non si può riprodurre.</translation>
    </message>
    <message>
        <source>Could not keep &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 why it could not be saved</extracomment>
        <translation>Non è stato possibile tenere «%1»: %2.</translation>
    </message>
    <message>
        <source>The recording is kept.</source>
        <translation>La registrazione è tenuta.</translation>
    </message>
</context>
</TS>
