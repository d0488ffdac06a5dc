<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>rosa</translation>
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
        <translation>lente</translation>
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
        <translation>cestino</translation>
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
        <translation>dama</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>omino in piedi</translation>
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
    <name>tandoro::TAboutBox</name>
    <message>
        <source>Version 1.1  32 bit (Win 95)</source>
        <translation>Versione 1.1  32 bit (Win 95)</translation>
    </message>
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
        <translation>Tabellone</translation>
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
</context>
<context>
    <name>tandoro::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Hai il record per questo tabellone!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Il tuo nome:</translation>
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
</context>
</TS>
