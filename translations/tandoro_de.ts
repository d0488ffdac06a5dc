<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ColorNames</name>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>hellblau</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>knallgrün</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>dunkelblau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>dunkelrot</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blaugrün</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>olivgrün</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>graublau</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>hellgrau</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>dunkelgelb</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>meergrün</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavendel</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>meerblau</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>cremefarben</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>hellorange</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>mintgrün</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>hellrosa</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>dunkelgrün</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>ausgefüllt</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>hatched</source>
        <translation>gestreift</translation>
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
        <translation>Buchstabe %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>column %1, row %2, %3</source>
        <extracomment>A square of the board: its column and row, counted from 1, then what it shows</extracomment>
        <translation>Spalte %1, Reihe %2, %3</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>uncovered</source>
        <translation>aufgedeckt</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>cheese</source>
        <translation>Käse</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>Glühbirne</translation>
    </message>
    <message>
        <source>golf cart</source>
        <translation>Golfwagen</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>globe</source>
        <translation>Globus</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>Schloss</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>Briefkasten</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>walking person</source>
        <translation>laufendes Männchen</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Fahne</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>Krone</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>magnifying glass</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>Stoppschild</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>trash can</source>
        <translation>Mülleimer</translation>
    </message>
    <message>
        <source>video camera</source>
        <translation>Videokamera</translation>
    </message>
    <message>
        <source>watch</source>
        <translation>Armbanduhr</translation>
    </message>
    <message>
        <source>notepad</source>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>checkerboard</source>
        <translation>Damebrett</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>stehendes Männchen</translation>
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
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>tandoro::TAboutBox</name>
    <message>
        <source>Version 1.1  32 bit (Win 95)</source>
        <translation>Version 1.1  32 Bit (Win 95)</translation>
    </message>
    <message>
        <source>About Tandoro</source>
        <translation>Über Tandoro</translation>
    </message>
    <message>
        <source>Photograph of a child</source>
        <translation>Foto eines Kindes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>tandoro::TGameForm</name>
    <message>
        <source>All done!</source>
        <translation>Geschafft!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Spiel vorbei!
Schade, den Rekord kannst du nicht mehr schlagen!</translation>
    </message>
    <message>
        <source>Exit Tandoro?</source>
        <translation>Tandoro beenden?</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to a square and uncover it; Space turns over the square you are on.</source>
        <translation>Mit den Pfeiltasten, Pos1, Ende, Bild auf und Bild ab gehst du zu einem Feld und deckst es auf; die Leertaste dreht das Feld um, auf dem du bist.</translation>
    </message>
    <message>
        <source>The best score can no longer be beaten.</source>
        <translation>Den Rekord kannst du nicht mehr schlagen.</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Finde:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Gefunden:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Versuche:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Einstellen...</translation>
    </message>
    <message>
        <source>Scores...</source>
        <translation>Rekorde...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>New game, %1 by %2.</source>
        <extracomment>Said when a game begins: the board&apos;s columns and rows</extracomment>
        <translation>Neues Spiel, %1 mal %2.</translation>
    </message>
    <message>
        <source>New game, %1 by %2. Find %3.</source>
        <extracomment>Said when a game begins: the board&apos;s columns and rows, the thing to find</extracomment>
        <translation>Neues Spiel, %1 mal %2. Finde: %3.</translation>
    </message>
    <message>
        <source>Found it!</source>
        <translation>Gefunden!</translation>
    </message>
    <message>
        <source>Found it! Now find %1.</source>
        <translation>Gefunden! Jetzt finde: %1.</translation>
    </message>
    <message numerus="yes">
        <source>All found in %n tries.</source>
        <translation>
            <numerusform>Alles in %n Versuch gefunden.</numerusform>
            <numerusform>Alles in %n Versuchen gefunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Neuer Rekord!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Du hast den Rekord für diese Brettgröße!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Dein Name:</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the scores table: columns x rows</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Willst du wirklich alle Rekorde löschen?</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgSetup</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Klicke auf eine Farbe, um sie zu ändern</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Klicke hier, um Farben ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Klicke hier, um Bilder ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Tandoro Setup</source>
        <translation>Tandoro einstellen</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Größe des Spielbretts</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Wie viele Felder breit das Spielbrett ist</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Wie viele Felder hoch das Spielbrett ist</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Check the things you want to match</source>
        <translation>Kreuze an, was gesucht wird</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Klicke hier, um Buchstaben ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Klicke hier, um Zahlen ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Spiel stoppen, wenn kein Rekord mehr geht</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Wenn du das ankreuzt, musst du den Rekord schlagen, sonst ist das Spiel vorbei!</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Ausgefüllt</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>Gestreift</translation>
    </message>
    <message>
        <source>Item colors</source>
        <translation>Farben der Dinge</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
</context>
</TS>
