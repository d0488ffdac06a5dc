<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>die Datei ist größer als %1 MiB</translation>
    </message>
</context>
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
        <translation>pink</translation>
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
    <name>ColorOfStripes</name>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>Knallgrün</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>Graublau</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>Meerblau</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>Cremefarben</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>Hellorange</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>Mintgrün</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>Hellrosa</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
</context>
<context>
    <name>ColorOnGround</name>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>Knallgrün</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>Graublau</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>Meerblau</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>Cremefarben</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>Hellorange</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>Mintgrün</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>Hellrosa</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>the X display &quot;%1&quot; (%2)</source>
        <extracomment>%1 is the display&apos;s name (&quot;:0&quot;), %2 where it was named (-display or DISPLAY)</extracomment>
        <translation>das X-Display „%1“ (%2)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>das Wayland-Display „%1“</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR, where its socket lies, is not set</source>
        <translation>XDG_RUNTIME_DIR, wo sein Socket liegt, ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (%2)</source>
        <extracomment>%1 is the display&apos;s name (&quot;wayland-0&quot;), %2 the path of its socket</extracomment>
        <translation>das Wayland-Display „%1“ (%2)</translation>
    </message>
    <message>
        <source>On a machine without one, give it a virtual display with Xvfb (Debian package xvfb):</source>
        <translation>Auf einem Rechner ohne Display gib ihm ein virtuelles mit Xvfb (Debian-Paket xvfb):</translation>
    </message>
    <message>
        <source>that is not the name of an X display</source>
        <translation>das ist kein Name eines X-Displays</translation>
    </message>
    <message>
        <source>it does not answer, or does not let this user in</source>
        <translation>es antwortet nicht oder lässt diesen Benutzer nicht herein</translation>
    </message>
    <message>
        <source>the path of its socket is too long</source>
        <translation>der Pfad seines Sockets ist zu lang</translation>
    </message>
    <message>
        <source>no socket could be made: %1</source>
        <translation>es ließ sich kein Socket anlegen: %1</translation>
    </message>
    <message>
        <source>there is no such socket</source>
        <translation>diesen Socket gibt es nicht</translation>
    </message>
    <message>
        <source>nothing listens on its socket</source>
        <translation>an seinem Socket hört niemand zu</translation>
    </message>
    <message>
        <source>cannot open a display to show the game on:</source>
        <translation>kann kein Display öffnen, um das Spiel zu zeigen:</translation>
    </message>
    <message>
        <source>A DISPLAY or WAYLAND_DISPLAY kept from another session, as after sudo or ssh, may name a display
this user cannot reach: start the game from the desktop session it is to show on.</source>
        <translation>Ein DISPLAY oder WAYLAND_DISPLAY aus einer anderen Sitzung, etwa nach sudo oder ssh, nennt vielleicht ein
Display, das dieser Benutzer nicht erreicht: Starte das Spiel in der Desktop-Sitzung, in der es erscheinen soll.</translation>
    </message>
    <message>
        <source>there is no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>es gibt kein Display, auf dem das Spiel erscheinen kann (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</translation>
    </message>
    <message>
        <source>Tandoro is a game with a window: start it from a desktop session.</source>
        <translation>Tandoro ist ein Spiel mit einem Fenster: Starte es aus einer Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>it has no screen %1</source>
        <extracomment>%1 is the number of the screen the display&apos;s name asks for (&quot;:0.7&quot;)</extracomment>
        <translation>es hat keinen Bildschirm %1</translation>
    </message>
    <message>
        <source>it closed the connection without answering</source>
        <translation>es schloss die Verbindung, ohne zu antworten</translation>
    </message>
    <message>
        <source>it took the connection but gave no answer in %1 ms</source>
        <extracomment>%1 is a number of milliseconds</extracomment>
        <translation>es nahm die Verbindung an, antwortete aber nicht in %1 ms</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot;</source>
        <extracomment>%1 is the name of a Qt platform plugin (&quot;wayland&quot;)</extracomment>
        <translation>die Qt-Plattform „%1“</translation>
    </message>
    <message>
        <source>its plugin is not installed (installed: %1)</source>
        <extracomment>%1 lists the names of the platform plugins installed (&quot;offscreen, wayland, xcb&quot;)</extracomment>
        <translation>ihr Plugin ist nicht installiert (installiert: %1)</translation>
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
    <name>MachineFile</name>
    <message>
        <source>The settings for this computer in &quot;%1&quot; could not be read (%2), so they are ignored.</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;permission denied&quot;)</extracomment>
        <translation>Die Einstellungen für diesen Computer in „%1“ ließen sich nicht lesen (%2), darum werden sie nicht beachtet.</translation>
    </message>
    <message>
        <source>The settings for this computer in &quot;%1&quot; are damaged, so they are ignored.</source>
        <translation>Die Einstellungen für diesen Computer in „%1“ sind beschädigt, darum werden sie nicht beachtet.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: it is not text.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Language&quot;), %2 the computer&apos;s file</extracomment>
        <translation>%1 in „%2“ gilt nicht: Es ist kein Text.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: it is neither text nor a dword.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;MustWin&quot;), %2 the computer&apos;s file</extracomment>
        <translation>%1 in „%2“ gilt nicht: Es ist weder Text noch ein DWORD.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: &quot;%3&quot; is neither 1 nor 0.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;ChildLock&quot;), %2 the computer&apos;s file, %3 the value given (&quot;yes&quot;)</extracomment>
        <translation>%1 in „%2“ gilt nicht: „%3“ ist weder 1 noch 0.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: &quot;%3&quot; is not a whole number.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Cols&quot;), %2 the computer&apos;s file, %3 the value given</extracomment>
        <translation>%1 in „%2“ gilt nicht: „%3“ ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: %3 is not between %4 and %5.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Cols&quot;), %2 the computer&apos;s file, %3 the value given, %4 and %5 the smallest and the largest it may be</extracomment>
        <translation>%1 in „%2“ gilt nicht: %3 liegt nicht zwischen %4 und %5.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: its line cannot be read (text is written in quotes, such as &quot;1&quot;).</source>
        <extracomment>%1 is the setting&apos;s name, %2 the computer&apos;s file</extracomment>
        <translation>%1 in „%2“ gilt nicht: Die Zeile lässt sich nicht lesen (Text steht in Anführungszeichen, etwa &quot;1&quot;).</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: Tandoro has no such setting.</source>
        <extracomment>%1 is the name the computer&apos;s file gives, %2 the file</extracomment>
        <translation>%1 in „%2“ gilt nicht: Tandoro hat keine solche Einstellung.</translation>
    </message>
</context>
<context>
    <name>PictureToFind</name>
    <message>
        <source>cheese</source>
        <translation>den Käse</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>die Glühbirne</translation>
    </message>
    <message>
        <source>golf cart</source>
        <translation>den Golfwagen</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>die Sonne</translation>
    </message>
    <message>
        <source>globe</source>
        <translation>den Globus</translation>
    </message>
    <message>
        <source>key</source>
        <translation>den Schlüssel</translation>
    </message>
    <message>
        <source>books</source>
        <translation>die Bücher</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>das Vorhängeschloss</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>den Briefkasten</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>den Mond</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>den Bleistift</translation>
    </message>
    <message>
        <source>telephone</source>
        <translation>das Telefon</translation>
    </message>
    <message>
        <source>walking person</source>
        <translation>das laufende Männchen</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>die Fahne</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>die Krone</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>die Maus</translation>
    </message>
    <message>
        <source>magnifying glass</source>
        <translation>die Lupe</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>das Stoppschild</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <translation>die Stoppuhr</translation>
    </message>
    <message>
        <source>trash can</source>
        <translation>den Mülleimer</translation>
    </message>
    <message>
        <source>video camera</source>
        <translation>die Videokamera</translation>
    </message>
    <message>
        <source>watch</source>
        <translation>die Armbanduhr</translation>
    </message>
    <message>
        <source>notepad</source>
        <translation>den Notizblock</translation>
    </message>
    <message>
        <source>checkerboard</source>
        <translation>das Schachbrett</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>das stehende Männchen</translation>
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
        <translation>Vorhängeschloss</translation>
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
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>stehendes Männchen</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Could not save the players to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the players could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Die Spieler ließen sich nicht in „%1“ speichern: %2.</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; in &quot;%2&quot; is left out: the name is missing, empty or not text.</source>
        <extracomment>%1 is the player&apos;s key in the file, %2 the file</extracomment>
        <translation>Der Spieler „%1“ in „%2“ wird ausgelassen: Der Name fehlt, ist leer oder kein Text.</translation>
    </message>
    <message>
        <source>The picture of %1 in &quot;%2&quot; cannot be read, so the first picture is shown.</source>
        <extracomment>%1 is the player&apos;s name, %2 the file</extracomment>
        <translation>Das Bild von %1 in „%2“ lässt sich nicht lesen, darum wird das erste Bild gezeigt.</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; in &quot;%2&quot; is left out: players are numbered from 1.</source>
        <extracomment>%1 is the player&apos;s key in the file, %2 the file</extracomment>
        <translation>Der Spieler „%1“ in „%2“ wird ausgelassen: Spieler werden ab 1 nummeriert.</translation>
    </message>
    <message>
        <source>%1 is no longer among the players in &quot;%2&quot;: another game may have changed them.</source>
        <extracomment>%1 is the player&apos;s name, %2 the file</extracomment>
        <translation>%1 ist nicht mehr unter den Spielern in „%2“: Vielleicht hat ein anderes Spiel sie geändert.</translation>
    </message>
    <message>
        <source>The players are set for this computer.</source>
        <translation>Die Spieler sind für diesen Computer festgelegt.</translation>
    </message>
    <message>
        <source>A player needs a name.</source>
        <translation>Ein Spieler braucht einen Namen.</translation>
    </message>
    <message>
        <source>There is no such picture.</source>
        <translation>Dieses Bild gibt es nicht.</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>its folder could not be made</source>
        <translation>der Ordner der Datei ließ sich nicht anlegen</translation>
    </message>
    <message>
        <source>another program kept the file locked</source>
        <translation>ein anderes Programm hielt die Datei gesperrt</translation>
    </message>
    <message>
        <source>the file could not be locked</source>
        <translation>die Datei ließ sich nicht sperren</translation>
    </message>
    <message>
        <source>the link could not be followed</source>
        <translation>dem Link ließ sich nicht folgen</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <translation>die Datei ist ein symbolischer Link auf „%1“, das es nicht gibt</translation>
    </message>
    <message>
        <source>the file as it is now could not be read (%1)</source>
        <translation>die Datei ließ sich in ihrem jetzigen Stand nicht lesen (%1)</translation>
    </message>
    <message>
        <source>a copy of the damaged file could not be kept</source>
        <translation>eine Kopie der beschädigten Datei ließ sich nicht aufheben</translation>
    </message>
    <message>
        <source>the new file could not be put in its place</source>
        <translation>die neue Datei ließ sich nicht an ihre Stelle setzen</translation>
    </message>
    <message>
        <source>the new file could not be written</source>
        <translation>die neue Datei ließ sich nicht schreiben</translation>
    </message>
    <message>
        <source>the file would grow past %1 MiB, which the game cannot read again, so it is left as it is</source>
        <extracomment>%1 is the largest size read, in MiB (&quot;16&quot;)</extracomment>
        <translation>die Datei würde größer als %1 MiB, was das Spiel nicht wieder lesen kann, daher bleibt sie, wie sie ist</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not be read (%2), so the defaults are used. The file is left as it is.</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;it is not a regular file&quot;)</extracomment>
        <translation>Die Einstellungen und Rekorde in „%1“ ließen sich nicht lesen (%2), darum gelten die Standardwerte. Die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not all be read, so those that could not be read were reset to their defaults.</source>
        <translation>Die Einstellungen und Rekorde in „%1“ ließen sich nicht alle lesen; was sich nicht lesen ließ, steht wieder auf dem Standardwert.</translation>
    </message>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not all be read, so those that could not be read take their defaults. The file is left as it is for now; the next save keeps a copy of it.</source>
        <translation>Die Einstellungen und Rekorde in „%1“ ließen sich nicht alle lesen; was sich nicht lesen ließ, nimmt den Standardwert. Die Datei bleibt vorerst, wie sie ist; beim nächsten Speichern wird eine Kopie von ihr aufbewahrt.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>Die Datei, wie sie war, ist als „%1“ aufgehoben.</translation>
    </message>
    <message>
        <source>These values in &quot;%1&quot; are not text, so their defaults were used.</source>
        <translation>Diese Werte in „%1“ sind kein Text, darum gelten ihre Standardwerte.</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the settings could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Die Einstellungen ließen sich nicht in „%1“ speichern: %2.</translation>
    </message>
    <message>
        <source>Could not save the best scores to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the scores could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Die Rekorde ließen sich nicht in „%1“ speichern: %2.</translation>
    </message>
    <message>
        <source>Could not clear the best scores in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the scores could not be cleared (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Die Rekorde in „%1“ ließen sich nicht löschen: %2.</translation>
    </message>
    <message>
        <source>Could not save the new best score to &quot;%1&quot;: %2. It is not kept, nor the name given for it.</source>
        <extracomment>%1 is the file, %2 why the score could not be saved (&quot;another program kept the file locked&quot;)</extracomment>
        <translation>Der neue Rekord ließ sich nicht in „%1“ speichern: %2. Er bleibt nicht erhalten, auch nicht der Name dazu.</translation>
    </message>
</context>
<context>
    <name>SoundCues</name>
    <message>
        <source>Find the %1.</source>
        <extracomment>The game says these aloud to a child who cannot read yet. %1 is what the picture shows, as PictureToFind gives it: &quot;cheese&quot; in English, which has &quot;the&quot; here; a translation puts the article and the case in PictureToFind (&quot;den Käse&quot;) and leaves it out here</extracomment>
        <translation>Finde %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <extracomment>%1 is what the picture shows (PictureToFind), %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Finde %1 auf %2.</translation>
    </message>
    <message>
        <source>Find the %1 on %2 with stripes.</source>
        <extracomment>%1 is what the picture shows (PictureToFind), %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Finde %1 auf %2 mit Streifen.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Finde den Buchstaben %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <extracomment>%1 is a letter, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Finde den Buchstaben %1 auf %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2 with stripes.</source>
        <extracomment>%1 is a letter, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Finde den Buchstaben %1 auf %2 mit Streifen.</translation>
    </message>
    <message>
        <source>Find number %1.</source>
        <translation>Finde die Zahl %1.</translation>
    </message>
    <message>
        <source>Find number %1 on %2.</source>
        <extracomment>%1 is a number, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Finde die Zahl %1 auf %2.</translation>
    </message>
    <message>
        <source>Find number %1 on %2 with stripes.</source>
        <extracomment>%1 is a number, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Finde die Zahl %1 auf %2 mit Streifen.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2.</source>
        <extracomment>%1 is a letter, %2 the number written after it (&quot;B1&quot;)</extracomment>
        <translation>Finde den Buchstaben %1 mit der Zahl %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2 on %3.</source>
        <extracomment>%1 is a letter, %2 the number after it, %3 the colour of its square (ColorOnGround)</extracomment>
        <translation>Finde den Buchstaben %1 mit der Zahl %2 auf %3.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2 on %3 with stripes.</source>
        <extracomment>%1 is a letter, %2 the number after it, %3 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Finde den Buchstaben %1 mit der Zahl %2 auf %3 mit Streifen.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <extracomment>%1 is a colour (ColorNames): the square to find is filled with it</extracomment>
        <translation>Finde die Farbe %1.</translation>
    </message>
    <message>
        <source>Find %1 with stripes.</source>
        <extracomment>%1 is a colour (ColorOfStripes): the square to find has stripes of it</extracomment>
        <translation>Finde die Farbe %1 mit Streifen.</translation>
    </message>
    <message>
        <source>All found!</source>
        <translation>Alles gefunden!</translation>
    </message>
    <message>
        <source>All found! That is a new best!</source>
        <extracomment>Said when the last square is found in fewer tries than ever on this board</extracomment>
        <translation>Alles gefunden! Das ist ein neuer Rekord!</translation>
    </message>
    <message>
        <source>Let&apos;s play again!</source>
        <extracomment>Said when the must-win rule ends a game that can no longer beat the best score</extracomment>
        <translation>Wir spielen noch einmal!</translation>
    </message>
</context>
<context>
    <name>TRegIniFile</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
</context>
<context>
    <name>tandoro::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Die Version des Programms zeigen und beenden.</translation>
    </message>
    <message>
        <source>Tandoro, a memory game for young children. It opens a window, on an X11 or Wayland display.</source>
        <translation>Tandoro, ein Gedächtnisspiel für kleine Kinder. Es öffnet ein Fenster auf einem X11- oder Wayland-Display.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display, -style and -reverse, are taken too.</source>
        <translation>Auch Qts eigene Optionen wie -platform, -display, -style und -reverse werden angenommen.</translation>
    </message>
    <message>
        <source>See &apos;%1 --help&apos; for the options.</source>
        <translation>„%1 --help“ zeigt die Optionen.</translation>
    </message>
    <message>
        <source>the game takes no arguments, but was given &apos;%1&apos;.</source>
        <translation>das Spiel nimmt keine Argumente, bekam aber „%1“.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; given to %2 is no place on the screen, such as +100+50.</source>
        <extracomment>%1 is what was given, %2 the option (&quot;-geometry&quot;)</extracomment>
        <translation>„%1“ bei %2 ist kein Platz auf dem Bildschirm wie etwa +100+50.</translation>
    </message>
    <message>
        <source>Hide Exit, Setup and the scores&apos; Reset, and keep the window from being closed; Ctrl+Shift+Q still ends the game.</source>
        <translation>Beenden, Einstellen und das Löschen der Rekorde ausblenden und das Fenster nicht schließen lassen; Strg+Umschalt+Q beendet das Spiel trotzdem.</translation>
    </message>
    <message>
        <source>Speak this language (de, en, es, fr, it, nl, pl or pt_BR) instead of the desktop&apos;s.</source>
        <translation>Diese Sprache sprechen (de, en, es, fr, it, nl, pl oder pt_BR) statt der des Desktops.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>the language is set for this computer, so --language is not used.</source>
        <translation>die Sprache ist für diesen Computer festgelegt, darum gilt --language nicht.</translation>
    </message>
    <message>
        <source>Tandoro does not speak the language &apos;%1&apos;, so it speaks the desktop&apos;s language.</source>
        <translation>Tandoro spricht die Sprache „%1“ nicht, darum spricht es die Sprache des Desktops.</translation>
    </message>
    <message>
        <source>Play without sound effects or speech this time; the settings stay as they are.</source>
        <translation>Diesmal ohne Töne und ohne Stimme spielen; die Einstellungen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>full screen is set for this computer, so --fullscreen is not used.</source>
        <translation>der Vollbildmodus ist für diesen Computer festgelegt, darum gilt --fullscreen nicht.</translation>
    </message>
    <message>
        <source>Start in full screen, the game as large as the screen allows (F11 leaves it, unless the child lock is on or full screen is set for this computer).</source>
        <translation>Im Vollbild starten, das Spiel so groß, wie der Bildschirm es erlaubt (F11 beendet es, außer bei eingeschalteter Kindersicherung oder wenn der Vollbildmodus für diesen Computer festgelegt ist).</translation>
    </message>
    <message>
        <source>Start the game of this player of the roster at once, without &quot;Who is playing?&quot;.</source>
        <translation>Sofort das Spiel dieses Spielers der Liste starten, ohne „Wer spielt?“.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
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
    <name>tandoro::PlayerChoice</name>
    <message>
        <source>There is no player named &quot;%1&quot;.</source>
        <extracomment>On standard error: --player named no player of the roster</extracomment>
        <translation>Es gibt keinen Spieler namens „%1“.</translation>
    </message>
</context>
<context>
    <name>tandoro::TAboutBox</name>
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
    <message>
        <source>Version %1  %2 bit (%3)</source>
        <extracomment>%1 is the version, major and minor (&quot;1.1&quot;), %2 the build&apos;s word size, %3 the system.</extracomment>
        <translation>Version %1  %2 Bit (%3)</translation>
    </message>
    <message>
        <source>For grown-ups: Ctrl+Shift+Q ends the game, also while the child lock hides Exit.</source>
        <translation>Für Erwachsene: Strg+Umschalt+Q beendet das Spiel, auch wenn die Kindersicherung „Beenden“ ausblendet.</translation>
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
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>That is a new best, %1!</source>
        <extracomment>Said and shown when a player has a new best score: the player&apos;s name</extracomment>
        <translation>Das ist ein neuer Rekord, %1!</translation>
    </message>
</context>
<context>
    <name>tandoro::TRosterForm</name>
    <message>
        <source>Who is playing?</source>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The roster&apos;s page shown, of how many</extracomment>
        <translation>Seite %1 von %2</translation>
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
    <name>tandoro::TdlgPlayer</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture&apos;s name for a screen reader: its number, 1 to 25</extracomment>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgPlayers</name>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Picture...</source>
        <translation>Bild...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Remove %1 from the players? Their own best scores go with them.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>%1 aus den Spielern entfernen? Die eigenen Rekorde gehen mit.</translation>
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
    <message>
        <source>Set for this computer</source>
        <translation>Für diesen Computer festgelegt</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Check this to hear a sound when something is found</source>
        <translation>Kreuze das an, um bei jedem Fund einen Ton zu hören</translation>
    </message>
    <message>
        <source>Say what to find</source>
        <translation>Sagen, was gesucht wird</translation>
    </message>
    <message>
        <source>Check this to hear what to find, for children who cannot read yet</source>
        <translation>Kreuze das an, um zu hören, was gesucht wird, für Kinder, die noch nicht lesen können</translation>
    </message>
    <message>
        <source>Players...</source>
        <translation>Spieler...</translation>
    </message>
    <message>
        <source>Family pictures...</source>
        <translation>Familienbilder...</translation>
    </message>
    <message>
        <source>Choose the pictures the game shows, or make your own</source>
        <translation>Wähle die Bilder, die das Spiel zeigt, oder mache eigene</translation>
    </message>
</context>
<context>
    <name>GameHistory</name>
    <message>
        <source>Could not keep this game in the history in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the game could not be kept (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Dieses Spiel konnte nicht im Verlauf in „%1“ festgehalten werden: %2.</translation>
    </message>
</context>
<context>
    <name>tandoro::Report</name>
    <message>
        <source>Everyone on this account</source>
        <translation>Alle an diesem Konto</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the report: columns x rows</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>es gibt keine solche Datei</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;there is no such file&quot;)</extracomment>
        <translation>%1 konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1: lines of the history of %3 that could not be read: %2. They were skipped, and the file keeps them as they are.</source>
        <extracomment>%1 is the file, %2 how many lines, %3 the player</extracomment>
        <translation>%1: Zeilen im Verlauf von %3, die nicht gelesen werden konnten: %2. Sie wurden übersprungen, und die Datei behält sie, wie sie sind.</translation>
    </message>
    <message>
        <source>%1: games %2, stopped %3, none finished</source>
        <extracomment>%1 the board, %2 the games played, %3 those stopped by the must-win rule</extracomment>
        <translation>%1: Spiele %2, abgebrochen %3, keins beendet</translation>
    </message>
    <message>
        <source>%1: games %2, stopped %3, best %4, median of the last %6: %5</source>
        <extracomment>%1 the board, %2 the games played, %3 those stopped by the must-win rule, %4 the fewest tries, %5 the median tries of the newest finished games, %6 how many</extracomment>
        <translation>%1: Spiele %2, abgebrochen %3, Rekord %4, Median der letzten %6: %5</translation>
    </message>
    <message>
        <source>no games yet</source>
        <translation>noch keine Spiele</translation>
    </message>
</context>
<context>
    <name>tandoro::ReportOption</name>
    <message>
        <source>Print each player&apos;s games, best and recent median per board, of the stores given after the options (files, or home folders), else of your own, and exit. Needs no display and changes no file.</source>
        <translation>Für jeden Spieler die Spiele, den Rekord und den Median der letzten Spiele je Spielbrett ausgeben, aus den nach den Optionen genannten Speichern (Dateien oder Home-Ordner), sonst aus dem eigenen, und beenden. Braucht kein Display und ändert keine Datei.</translation>
    </message>
    <message>
        <source>With --report: print CSV instead of text.</source>
        <translation>Mit --report: CSV statt Text ausgeben.</translation>
    </message>
    <message>
        <source>--csv goes only with --report.</source>
        <translation>--csv gibt es nur zusammen mit --report.</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgProgress</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Spieler:</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>Spiel&amp;brett:</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size: columns x rows, as the scores table writes it</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Chart of the tries of each game</source>
        <translation>Diagramm der Versuche jedes Spiels</translation>
    </message>
    <message>
        <source>The table below lists the same games.</source>
        <translation>Die Tabelle darunter listet dieselben Spiele auf.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Everyone on this account</source>
        <translation>Alle an diesem Konto</translation>
    </message>
    <message>
        <source>Games played: %1, stopped: %2</source>
        <translation>Gespielt: %1, abgebrochen: %2</translation>
    </message>
    <message>
        <source>Games played: %1</source>
        <translation>Gespielt: %1</translation>
    </message>
    <message>
        <source>Best: %1 tries</source>
        <translation>Rekord: %1 Versuche</translation>
    </message>
    <message>
        <source>Best: none yet</source>
        <translation>Rekord: noch keiner</translation>
    </message>
    <message>
        <source>Median of the last %1: %2 tries</source>
        <translation>Median der letzten %1: %2 Versuche</translation>
    </message>
    <message>
        <source>Each bar is a game&apos;s tries, the newest on the right, red when it was stopped. Green: the best. Grey: the %1 squares, which no game can beat.</source>
        <translation>Jeder Balken zeigt die Versuche eines Spiels, das neueste rechts, rot, wenn es abgebrochen wurde. Grün: der Rekord. Grau: die %1 Felder, die kein Spiel unterbieten kann.</translation>
    </message>
    <message>
        <source>Lines of this history that could not be read: %1. They are skipped, and the file keeps them as they are.</source>
        <translation>Zeilen dieses Verlaufs, die nicht gelesen werden konnten: %1. Sie werden übersprungen, und die Datei behält sie, wie sie sind.</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A board size in a sentence: columns × rows</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Everything on %1 is found in %2 tries or fewer: try %3?</source>
        <translation>Auf %1 wird alles in %2 Versuchen oder weniger gefunden: %3 probieren?</translation>
    </message>
    <message>
        <source>%1 finds everything on %2 in %3 tries or fewer: try %4?</source>
        <translation>%1 findet auf %2 alles in %3 Versuchen oder weniger: %4 probieren?</translation>
    </message>
    <message>
        <source>Try %1</source>
        <translation>%1 probieren</translation>
    </message>
    <message>
        <source>The next games are on %1.</source>
        <translation>Die nächsten Spiele sind auf %1.</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Fortschritt...</translation>
    </message>
</context>
<context>
    <name>AccessWords</name>
    <message>
        <source>Row %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>Row %1, square %2</source>
        <translation>Reihe %1, Feld %2</translation>
    </message>
    <message>
        <source>This is the last game.</source>
        <translation>Das ist das letzte Spiel.</translation>
    </message>
    <message>
        <source>Time for a break!</source>
        <translation>Zeit für eine Pause!</translation>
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
        <translation>Keine Grenze</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugang</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Ein Taster</translation>
    </message>
    <message>
        <source>Two switches</source>
        <translation>Zwei Taster</translation>
    </message>
    <message>
        <source>How long the highlight stays on each place with one switch</source>
        <translation>Wie lange die Markierung mit einem Taster auf jeder Stelle bleibt</translation>
    </message>
    <message>
        <source>Step time:</source>
        <translation>Schrittzeit:</translation>
    </message>
    <message>
        <source>Looking</source>
        <translation>Schauen</translation>
    </message>
    <message>
        <source>Pick by resting the pointer</source>
        <translation>Wählen durch Verweilen des Zeigers</translation>
    </message>
    <message>
        <source>For a head or eye pointer: resting on a square or a button picks it</source>
        <translation>Für eine Kopf- oder Augensteuerung: Verweilen auf einem Feld oder Knopf wählt es</translation>
    </message>
    <message>
        <source>Resting time:</source>
        <translation>Verweilzeit:</translation>
    </message>
    <message>
        <source>Playtime</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>After this many games the game says it is time for a break</source>
        <translation>Nach so vielen Spielen sagt das Spiel, dass Pause ist</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Spiele:</translation>
    </message>
    <message>
        <source>After this many minutes the game in play is the last</source>
        <translation>Nach so vielen Minuten ist das laufende Spiel das letzte</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuten:</translation>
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
        <source>Step time</source>
        <translation>Schrittzeit</translation>
    </message>
    <message>
        <source>Resting time</source>
        <translation>Verweilzeit</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Access...</source>
        <translation>Zugang...</translation>
    </message>
    <message>
        <source>Playing with switches or by looking, and playtime</source>
        <translation>Spielen mit Tastern oder durch Schauen, und die Spielzeit</translation>
    </message>
</context>
<context>
    <name>FamilyPictures</name>
    <message>
        <source>Find %1.</source>
        <extracomment>The game says these aloud to a child. %1 is the word a family gave its own picture (&quot;grandma&quot;), said as it stands</extracomment>
        <translation>Finde %1.</translation>
    </message>
    <message>
        <source>Find %1 on %2.</source>
        <extracomment>%1 is the word a family gave its own picture, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Finde %1 auf %2.</translation>
    </message>
    <message>
        <source>Find %1 on %2 with stripes.</source>
        <extracomment>%1 is the word a family gave its own picture, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Finde %1 auf %2 mit Streifen.</translation>
    </message>
</context>
<context>
    <name>tandoro::SetNotices</name>
    <message>
        <source>&quot;%1&quot; is not used: it cannot be read.</source>
        <extracomment>%1 is a file of a family&apos;s picture set</extracomment>
        <translation>„%1“ wird nicht verwendet: Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it is too large.</source>
        <extracomment>%1 is a file of a family&apos;s picture set</extracomment>
        <translation>„%1“ wird nicht verwendet: Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it refers to files outside itself.</source>
        <extracomment>%1 is a drawing (SVG) of a family&apos;s picture set that refers to other files</extracomment>
        <translation>„%1“ wird nicht verwendet: Die Datei verweist auf andere Dateien.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it is not a recording.</source>
        <extracomment>%1 is a recording of a family&apos;s picture set</extracomment>
        <translation>„%1“ wird nicht verwendet: Die Datei ist keine Aufnahme.</translation>
    </message>
    <message>
        <source>There is no picture set &quot;%1&quot;, so the game&apos;s own pictures are shown.</source>
        <extracomment>%1 is the name of a picture set the settings ask for</extracomment>
        <translation>Es gibt keine Bildersammlung „%1“, darum zeigt das Spiel seine eigenen Bilder.</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; has fewer than 4 pictures that can be shown, so the game&apos;s own pictures are shown.</source>
        <extracomment>%1 is the name of a picture set</extracomment>
        <translation>Die Bildersammlung „%1“ hat weniger als 4 Bilder, die sich zeigen lassen, darum zeigt das Spiel seine eigenen Bilder.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: the set has too many pictures.</source>
        <extracomment>%1 is a picture of a family&apos;s picture set that holds more pictures than are read</extracomment>
        <translation>„%1“ wird nicht verwendet: Die Sammlung hat zu viele Bilder.</translation>
    </message>
    <message numerus="yes">
        <source>And %n more.</source>
        <extracomment>After the first notices of a picture set&apos;s files that are not used: how many more there are</extracomment>
        <translation>
            <numerusform>Und %n weiterer.</numerusform>
            <numerusform>Und %n weitere.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::SetupPictures</name>
    <message numerus="yes">
        <source>The picture set &quot;%1&quot; has %n pictures, so the board is %2 by %3.</source>
        <extracomment>%1 is the picture set&apos;s name, %n how many pictures it has, %2 and %3 the columns and rows of the largest board they fill</extracomment>
        <translation>
            <numerusform>Die Bildersammlung „%1“ hat %n Bild, darum ist das Brett %2 mal %3 groß.</numerusform>
            <numerusform>Die Bildersammlung „%1“ hat %n Bilder, darum ist das Brett %2 mal %3 groß.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgFamilyPictures</name>
    <message>
        <source>Family pictures</source>
        <translation>Familienbilder</translation>
    </message>
    <message>
        <source>Pictures:</source>
        <translation>Bilder:</translation>
    </message>
    <message>
        <source>New set...</source>
        <translation>Neue Sammlung...</translation>
    </message>
    <message>
        <source>Pictures of the set</source>
        <translation>Bilder der Sammlung</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Wort:</translation>
    </message>
    <message>
        <source>Add picture...</source>
        <translation>Bild hinzufügen...</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Play back</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Keep the recording</source>
        <translation>Aufnahme behalten</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Was geschehen ist</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The game&apos;s own pictures</source>
        <translation>Die Bilder des Spiels</translation>
    </message>
    <message>
        <source>A set&apos;s name cannot hold &quot;/&quot; or start with a dot.</source>
        <translation>Der Name einer Sammlung darf kein „/“ enthalten und nicht mit einem Punkt beginnen.</translation>
    </message>
    <message>
        <source>Could not make the folder &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a folder, %2 why it could not be made</extracomment>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>New set</source>
        <translation>Neue Sammlung</translation>
    </message>
    <message>
        <source>The new set&apos;s name:</source>
        <translation>Name der neuen Sammlung:</translation>
    </message>
    <message>
        <source>Choose or make a set of your own first.</source>
        <translation>Wähle oder lege zuerst eine eigene Sammlung an.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be added.</source>
        <extracomment>%1 is the picture file chosen</extracomment>
        <translation>„%1“ ist zu groß, um hinzugefügt zu werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture.</source>
        <translation>„%1“ lässt sich nicht als Bild lesen.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file the picture was to be copied to, %2 why it could not be</extracomment>
        <translation>„%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation>Ein Bild hinzufügen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg *.gif *.bmp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.svg *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; and its recordings from the set?</source>
        <extracomment>%1 is the picture&apos;s word</extracomment>
        <translation>„%1“ und seine Aufnahmen aus der Sammlung entfernen?</translation>
    </message>
    <message>
        <source>Could not save the word to &quot;%1&quot;.</source>
        <extracomment>%1 is the word file</extracomment>
        <translation>Das Wort konnte nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Recording is not possible: the game&apos;s sound module is missing.</source>
        <translation>Aufnehmen geht nicht: Das Tonmodul des Spiels fehlt.</translation>
    </message>
    <message>
        <source>Recording is not possible: there is no microphone or sound server.</source>
        <translation>Aufnehmen geht nicht: Es gibt kein Mikrofon oder keinen Tonserver.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Recording: say the sentence now (at most 5 seconds).</source>
        <translation>Aufnahme: Sprich jetzt den Satz (höchstens 5 Sekunden).</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Neu aufnehmen</translation>
    </message>
    <message>
        <source>The recording failed.</source>
        <translation>Die Aufnahme ist misslungen.</translation>
    </message>
    <message>
        <source>Play it back, then keep it or record again.</source>
        <translation>Hör sie dir an, dann behalte sie oder nimm neu auf.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played.</source>
        <extracomment>%1 is a recording&apos;s file</extracomment>
        <translation>„%1“ lässt sich nicht abspielen.</translation>
    </message>
    <message>
        <source>Could not keep &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 why it could not be saved</extracomment>
        <translation>„%1“ konnte nicht behalten werden: %2.</translation>
    </message>
    <message>
        <source>The recording is kept.</source>
        <translation>Die Aufnahme ist behalten.</translation>
    </message>
</context>
</TS>
