<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>het is groter dan %1 MiB</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>felroze</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>lichtblauw</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>felgroen</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>donkerblauw</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>donkerrood</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blauwgroen</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>olijfgroen</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>grijsblauw</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>lichtgrijs</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>donkergeel</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>zeegroen</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavendel</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>oceaanblauw</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crème</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>lichtoranje</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>mintgroen</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>lichtroze</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>bruin</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>donkergroen</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>effen</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>hatched</source>
        <translation>gestreept</translation>
    </message>
</context>
<context>
    <name>ColorOfStripes</name>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>felroze</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>lichtblauw</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>felgroen</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>donkerblauw</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>donkerrood</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blauwgroen</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>olijfgroen</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>grijsblauw</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>lichtgrijs</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>donkergeel</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>zeegroen</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavendel</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>oceaanblauw</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crème</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>lichtoranje</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>mintgroen</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>lichtroze</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>bruin</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>donkergroen</translation>
    </message>
</context>
<context>
    <name>ColorOnGround</name>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>felroze</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>lichtblauw</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>felgroen</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>donkerblauw</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>donkerrood</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blauwgroen</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>olijfgroen</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>grijsblauw</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>lichtgrijs</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>donkergeel</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>zeegroen</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavendel</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>oceaanblauw</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crème</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>lichtoranje</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>mintgroen</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>lichtroze</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>bruin</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>donkergroen</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>the X display &quot;%1&quot; (%2)</source>
        <extracomment>%1 is the display&apos;s name (&quot;:0&quot;), %2 where it was named (-display or DISPLAY)</extracomment>
        <translation>het X-scherm ‘%1’ (%2)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>het Wayland-scherm ‘%1’</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR, where its socket lies, is not set</source>
        <translation>XDG_RUNTIME_DIR, waar de socket staat, is niet ingesteld</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (%2)</source>
        <extracomment>%1 is the display&apos;s name (&quot;wayland-0&quot;), %2 the path of its socket</extracomment>
        <translation>het Wayland-scherm ‘%1’ (%2)</translation>
    </message>
    <message>
        <source>On a machine without one, give it a virtual display with Xvfb (Debian package xvfb):</source>
        <translation>Geef het op een computer zonder scherm een virtueel scherm met Xvfb (Debian-pakket xvfb):</translation>
    </message>
    <message>
        <source>that is not the name of an X display</source>
        <translation>dat is geen naam van een X-scherm</translation>
    </message>
    <message>
        <source>it does not answer, or does not let this user in</source>
        <translation>het antwoordt niet of laat deze gebruiker niet toe</translation>
    </message>
    <message>
        <source>the path of its socket is too long</source>
        <translation>het pad van de socket is te lang</translation>
    </message>
    <message>
        <source>no socket could be made: %1</source>
        <translation>er kon geen socket gemaakt worden: %1</translation>
    </message>
    <message>
        <source>there is no such socket</source>
        <translation>die socket bestaat niet</translation>
    </message>
    <message>
        <source>nothing listens on its socket</source>
        <translation>niemand luistert op de socket</translation>
    </message>
    <message>
        <source>cannot open a display to show the game on:</source>
        <translation>kan geen scherm openen om het spel op te tonen:</translation>
    </message>
    <message>
        <source>A DISPLAY or WAYLAND_DISPLAY kept from another session, as after sudo or ssh, may name a display
this user cannot reach: start the game from the desktop session it is to show on.</source>
        <translation>Een DISPLAY of WAYLAND_DISPLAY uit een andere sessie, zoals na sudo of ssh, kan een scherm noemen
dat deze gebruiker niet kan bereiken: start het spel vanuit de bureaubladsessie waar het moet verschijnen.</translation>
    </message>
    <message>
        <source>there is no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>er is geen scherm om het spel op te tonen (DISPLAY en WAYLAND_DISPLAY zijn geen van beide ingesteld).</translation>
    </message>
    <message>
        <source>Tandoro is a game with a window: start it from a desktop session.</source>
        <translation>Tandoro is een spel met een venster: start het vanuit een bureaubladsessie.</translation>
    </message>
    <message>
        <source>it has no screen %1</source>
        <extracomment>%1 is the number of the screen the display&apos;s name asks for (&quot;:0.7&quot;)</extracomment>
        <translation>het heeft geen scherm %1</translation>
    </message>
    <message>
        <source>it closed the connection without answering</source>
        <translation>het sloot de verbinding zonder te antwoorden</translation>
    </message>
    <message>
        <source>it took the connection but gave no answer in %1 ms</source>
        <extracomment>%1 is a number of milliseconds</extracomment>
        <translation>het nam de verbinding aan maar antwoordde niet binnen %1 ms</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot;</source>
        <extracomment>%1 is the name of a Qt platform plugin (&quot;wayland&quot;)</extracomment>
        <translation>het Qt-platform ‘%1’</translation>
    </message>
    <message>
        <source>its plugin is not installed (installed: %1)</source>
        <extracomment>%1 lists the names of the platform plugins installed (&quot;offscreen, wayland, xcb&quot;)</extracomment>
        <translation>de plug-in ervan is niet geïnstalleerd (geïnstalleerd: %1)</translation>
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
        <translation>letter %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>getal %1</translation>
    </message>
    <message>
        <source>column %1, row %2, %3</source>
        <extracomment>A square of the board: its column and row, counted from 1, then what it shows</extracomment>
        <translation>kolom %1, rij %2, %3</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>dicht</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gevonden</translation>
    </message>
    <message>
        <source>uncovered</source>
        <translation>open</translation>
    </message>
</context>
<context>
    <name>MachineFile</name>
    <message>
        <source>The settings for this computer in &quot;%1&quot; could not be read (%2), so they are ignored.</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;permission denied&quot;)</extracomment>
        <translation>De instellingen voor deze computer in ‘%1’ konden niet gelezen worden (%2), dus ze worden genegeerd.</translation>
    </message>
    <message>
        <source>The settings for this computer in &quot;%1&quot; are damaged, so they are ignored.</source>
        <translation>De instellingen voor deze computer in ‘%1’ zijn beschadigd, dus ze worden genegeerd.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: it is not text.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Language&quot;), %2 the computer&apos;s file</extracomment>
        <translation>%1 in ‘%2’ wordt niet gebruikt: het is geen tekst.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: it is neither text nor a dword.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;MustWin&quot;), %2 the computer&apos;s file</extracomment>
        <translation>%1 in ‘%2’ wordt niet gebruikt: het is geen tekst en geen dword.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: &quot;%3&quot; is neither 1 nor 0.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;ChildLock&quot;), %2 the computer&apos;s file, %3 the value given (&quot;yes&quot;)</extracomment>
        <translation>%1 in ‘%2’ wordt niet gebruikt: ‘%3’ is geen 1 en geen 0.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: &quot;%3&quot; is not a whole number.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Cols&quot;), %2 the computer&apos;s file, %3 the value given</extracomment>
        <translation>%1 in ‘%2’ wordt niet gebruikt: ‘%3’ is geen geheel getal.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: %3 is not between %4 and %5.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Cols&quot;), %2 the computer&apos;s file, %3 the value given, %4 and %5 the smallest and the largest it may be</extracomment>
        <translation>%1 in ‘%2’ wordt niet gebruikt: %3 ligt niet tussen %4 en %5.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: its line cannot be read (text is written in quotes, such as &quot;1&quot;).</source>
        <extracomment>%1 is the setting&apos;s name, %2 the computer&apos;s file</extracomment>
        <translation>%1 in ‘%2’ wordt niet gebruikt: de regel is niet te lezen (tekst staat tussen aanhalingstekens, zoals &quot;1&quot;).</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: Tandoro has no such setting.</source>
        <extracomment>%1 is the name the computer&apos;s file gives, %2 the file</extracomment>
        <translation>%1 in ‘%2’ wordt niet gebruikt: Tandoro heeft zo’n instelling niet.</translation>
    </message>
</context>
<context>
    <name>PictureToFind</name>
    <message>
        <source>cheese</source>
        <translation>de kaas</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>het lampje</translation>
    </message>
    <message>
        <source>golf cart</source>
        <translation>het golfkarretje</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>de zon</translation>
    </message>
    <message>
        <source>globe</source>
        <translation>de wereldbol</translation>
    </message>
    <message>
        <source>key</source>
        <translation>de sleutel</translation>
    </message>
    <message>
        <source>books</source>
        <translation>de boeken</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>het hangslot</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>de brievenbus</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>de maan</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>het potlood</translation>
    </message>
    <message>
        <source>telephone</source>
        <translation>de telefoon</translation>
    </message>
    <message>
        <source>walking person</source>
        <translation>het lopende poppetje</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>de vlag</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>de kroon</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>de muis</translation>
    </message>
    <message>
        <source>magnifying glass</source>
        <translation>het vergrootglas</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>het stopbord</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <translation>de stopwatch</translation>
    </message>
    <message>
        <source>trash can</source>
        <translation>de prullenbak</translation>
    </message>
    <message>
        <source>video camera</source>
        <translation>de videocamera</translation>
    </message>
    <message>
        <source>watch</source>
        <translation>het horloge</translation>
    </message>
    <message>
        <source>notepad</source>
        <translation>het notitieblok</translation>
    </message>
    <message>
        <source>checkerboard</source>
        <translation>het dambord</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>het staande poppetje</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>cheese</source>
        <translation>kaas</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>lampje</translation>
    </message>
    <message>
        <source>golf cart</source>
        <translation>golfkarretje</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>zon</translation>
    </message>
    <message>
        <source>globe</source>
        <translation>wereldbol</translation>
    </message>
    <message>
        <source>key</source>
        <translation>sleutel</translation>
    </message>
    <message>
        <source>books</source>
        <translation>boeken</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>hangslot</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>brievenbus</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>maan</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>potlood</translation>
    </message>
    <message>
        <source>telephone</source>
        <translation>telefoon</translation>
    </message>
    <message>
        <source>walking person</source>
        <translation>lopend poppetje</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>vlag</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>kroon</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>muis</translation>
    </message>
    <message>
        <source>magnifying glass</source>
        <translation>vergrootglas</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>stopbord</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <translation>stopwatch</translation>
    </message>
    <message>
        <source>trash can</source>
        <translation>prullenbak</translation>
    </message>
    <message>
        <source>video camera</source>
        <translation>videocamera</translation>
    </message>
    <message>
        <source>watch</source>
        <translation>horloge</translation>
    </message>
    <message>
        <source>notepad</source>
        <translation>notitieblok</translation>
    </message>
    <message>
        <source>checkerboard</source>
        <translation>dambord</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>staand poppetje</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Could not save the players to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the players could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>De spelers konden niet worden opgeslagen in ‘%1’: %2.</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; in &quot;%2&quot; is left out: the name is missing, empty or not text.</source>
        <extracomment>%1 is the player&apos;s key in the file, %2 the file</extracomment>
        <translation>De speler ‘%1’ in ‘%2’ wordt overgeslagen: de naam ontbreekt, is leeg of is geen tekst.</translation>
    </message>
    <message>
        <source>The picture of %1 in &quot;%2&quot; cannot be read, so the first picture is shown.</source>
        <extracomment>%1 is the player&apos;s name, %2 the file</extracomment>
        <translation>Het plaatje van %1 in ‘%2’ is niet te lezen, dus wordt het eerste plaatje getoond.</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; in &quot;%2&quot; is left out: players are numbered from 1.</source>
        <extracomment>%1 is the player&apos;s key in the file, %2 the file</extracomment>
        <translation>De speler ‘%1’ in ‘%2’ wordt overgeslagen: spelers worden genummerd vanaf 1.</translation>
    </message>
    <message>
        <source>%1 is no longer among the players in &quot;%2&quot;: another game may have changed them.</source>
        <extracomment>%1 is the player&apos;s name, %2 the file</extracomment>
        <translation>%1 staat niet meer bij de spelers in ‘%2’: misschien heeft een ander spel ze veranderd.</translation>
    </message>
    <message>
        <source>The players are set for this computer.</source>
        <translation>De spelers zijn vastgelegd voor deze computer.</translation>
    </message>
    <message>
        <source>A player needs a name.</source>
        <translation>Een speler heeft een naam nodig.</translation>
    </message>
    <message>
        <source>There is no such picture.</source>
        <translation>Dat plaatje bestaat niet.</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>its folder could not be made</source>
        <translation>de map ervan kon niet gemaakt worden</translation>
    </message>
    <message>
        <source>another program kept the file locked</source>
        <translation>een ander programma hield het bestand vergrendeld</translation>
    </message>
    <message>
        <source>the file could not be locked</source>
        <translation>het bestand kon niet vergrendeld worden</translation>
    </message>
    <message>
        <source>the link could not be followed</source>
        <translation>de koppeling kon niet gevolgd worden</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <translation>het is een symbolische koppeling naar ‘%1’, dat niet bestaat</translation>
    </message>
    <message>
        <source>the file as it is now could not be read (%1)</source>
        <translation>het bestand zoals het nu is kon niet gelezen worden (%1)</translation>
    </message>
    <message>
        <source>a copy of the damaged file could not be kept</source>
        <translation>een kopie van het beschadigde bestand kon niet bewaard worden</translation>
    </message>
    <message>
        <source>the new file could not be put in its place</source>
        <translation>het nieuwe bestand kon niet op zijn plaats gezet worden</translation>
    </message>
    <message>
        <source>the new file could not be written</source>
        <translation>het nieuwe bestand kon niet geschreven worden</translation>
    </message>
    <message>
        <source>the file would grow past %1 MiB, which the game cannot read again, so it is left as it is</source>
        <extracomment>%1 is the largest size read, in MiB (&quot;16&quot;)</extracomment>
        <translation>het bestand zou groter worden dan %1 MiB, wat het spel niet opnieuw kan lezen, dus het blijft zoals het is</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not be read (%2), so the defaults are used. The file is left as it is.</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;it is not a regular file&quot;)</extracomment>
        <translation>De instellingen en records in ‘%1’ konden niet gelezen worden (%2), dus de standaardwaarden worden gebruikt. Het bestand blijft zoals het is.</translation>
    </message>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not all be read, so those that could not be read were reset to their defaults.</source>
        <translation>Niet alle instellingen en records in ‘%1’ konden gelezen worden, dus wat niet gelezen kon worden staat weer op de standaardwaarde.</translation>
    </message>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not all be read, so those that could not be read take their defaults. The file is left as it is for now; the next save keeps a copy of it.</source>
        <translation>Niet alle instellingen en records in ‘%1’ konden gelezen worden, dus wat niet gelezen kon worden krijgt de standaardwaarde. Het bestand blijft voorlopig zoals het is; bij de volgende keer opslaan wordt er een kopie van bewaard.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>Het bestand zoals het was is bewaard als ‘%1’.</translation>
    </message>
    <message>
        <source>These values in &quot;%1&quot; are not text, so their defaults were used.</source>
        <translation>Deze waarden in ‘%1’ zijn geen tekst, dus hun standaardwaarden zijn gebruikt.</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the settings could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>De instellingen konden niet bewaard worden in ‘%1’: %2.</translation>
    </message>
    <message>
        <source>Could not save the best scores to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the scores could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>De records konden niet bewaard worden in ‘%1’: %2.</translation>
    </message>
    <message>
        <source>Could not clear the best scores in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the scores could not be cleared (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>De records in ‘%1’ konden niet gewist worden: %2.</translation>
    </message>
    <message>
        <source>Could not save the new best score to &quot;%1&quot;: %2. It is not kept, nor the name given for it.</source>
        <extracomment>%1 is the file, %2 why the score could not be saved (&quot;another program kept the file locked&quot;)</extracomment>
        <translation>Het nieuwe record kon niet bewaard worden in ‘%1’: %2. Het blijft niet bewaard, en de naam erbij ook niet.</translation>
    </message>
</context>
<context>
    <name>SoundCues</name>
    <message>
        <source>Find the %1.</source>
        <extracomment>The game says these aloud to a child who cannot read yet. %1 is what the picture shows, as PictureToFind gives it: &quot;cheese&quot; in English, which has &quot;the&quot; here; a translation puts the article and the case in PictureToFind (&quot;den Käse&quot;) and leaves it out here</extracomment>
        <translation>Zoek %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <extracomment>%1 is what the picture shows (PictureToFind), %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Zoek %1 op %2.</translation>
    </message>
    <message>
        <source>Find the %1 on %2 with stripes.</source>
        <extracomment>%1 is what the picture shows (PictureToFind), %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Zoek %1 op %2 met strepen.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Zoek de letter %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <extracomment>%1 is a letter, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Zoek de letter %1 op %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2 with stripes.</source>
        <extracomment>%1 is a letter, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Zoek de letter %1 op %2 met strepen.</translation>
    </message>
    <message>
        <source>Find number %1.</source>
        <translation>Zoek het getal %1.</translation>
    </message>
    <message>
        <source>Find number %1 on %2.</source>
        <extracomment>%1 is a number, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Zoek het getal %1 op %2.</translation>
    </message>
    <message>
        <source>Find number %1 on %2 with stripes.</source>
        <extracomment>%1 is a number, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Zoek het getal %1 op %2 met strepen.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2.</source>
        <extracomment>%1 is a letter, %2 the number written after it (&quot;B1&quot;)</extracomment>
        <translation>Zoek de letter %1 met het getal %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2 on %3.</source>
        <extracomment>%1 is a letter, %2 the number after it, %3 the colour of its square (ColorOnGround)</extracomment>
        <translation>Zoek de letter %1 met het getal %2 op %3.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2 on %3 with stripes.</source>
        <extracomment>%1 is a letter, %2 the number after it, %3 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Zoek de letter %1 met het getal %2 op %3 met strepen.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <extracomment>%1 is a colour (ColorNames): the square to find is filled with it</extracomment>
        <translation>Zoek de kleur %1.</translation>
    </message>
    <message>
        <source>Find %1 with stripes.</source>
        <extracomment>%1 is a colour (ColorOfStripes): the square to find has stripes of it</extracomment>
        <translation>Zoek de kleur %1 met strepen.</translation>
    </message>
    <message>
        <source>All found!</source>
        <translation>Alles gevonden!</translation>
    </message>
    <message>
        <source>All found! That is a new best!</source>
        <extracomment>Said when the last square is found in fewer tries than ever on this board</extracomment>
        <translation>Alles gevonden! Dat is een nieuw record!</translation>
    </message>
    <message>
        <source>Let&apos;s play again!</source>
        <extracomment>Said when the must-win rule ends a game that can no longer beat the best score</extracomment>
        <translation>We spelen nog een keer!</translation>
    </message>
</context>
<context>
    <name>TRegIniFile</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ongeldig gegevenstype voor ‘%1’</translation>
    </message>
</context>
<context>
    <name>tandoro::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en stoppen.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>De versie van het programma tonen en stoppen.</translation>
    </message>
    <message>
        <source>Tandoro, a memory game for young children. It opens a window, on an X11 or Wayland display.</source>
        <translation>Tandoro, een geheugenspel voor kleine kinderen. Het opent een venster op een X11- of Wayland-scherm.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display, -style and -reverse, are taken too.</source>
        <translation>Ook de eigen opties van Qt, zoals -platform, -display, -style en -reverse, worden geaccepteerd.</translation>
    </message>
    <message>
        <source>See &apos;%1 --help&apos; for the options.</source>
        <translation>Zie ‘%1 --help’ voor de opties.</translation>
    </message>
    <message>
        <source>the game takes no arguments, but was given &apos;%1&apos;.</source>
        <translation>het spel accepteert geen argumenten, maar kreeg ‘%1’.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; given to %2 is no place on the screen, such as +100+50.</source>
        <extracomment>%1 is what was given, %2 the option (&quot;-geometry&quot;)</extracomment>
        <translation>‘%1’ bij %2 is geen plek op het scherm, zoals +100+50.</translation>
    </message>
    <message>
        <source>Hide Exit, Setup and the scores&apos; Reset, and keep the window from being closed; Ctrl+Shift+Q still ends the game.</source>
        <translation>Afsluiten, Instellen en Wissen van de records verbergen en het venster niet laten sluiten; Ctrl+Shift+Q sluit het spel toch af.</translation>
    </message>
    <message>
        <source>Speak this language (de, en, es, fr, it, nl, pl or pt_BR) instead of the desktop&apos;s.</source>
        <translation>Deze taal spreken (de, en, es, fr, it, nl, pl of pt_BR) in plaats van die van het bureaublad.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>taal</translation>
    </message>
    <message>
        <source>the language is set for this computer, so --language is not used.</source>
        <translation>de taal is vastgelegd voor deze computer, dus --language wordt niet gebruikt.</translation>
    </message>
    <message>
        <source>Tandoro does not speak the language &apos;%1&apos;, so it speaks the desktop&apos;s language.</source>
        <translation>Tandoro spreekt de taal ‘%1’ niet, dus spreekt het de taal van het bureaublad.</translation>
    </message>
    <message>
        <source>Play without sound effects or speech this time; the settings stay as they are.</source>
        <translation>Deze keer zonder geluiden of stem spelen; de instellingen blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>full screen is set for this computer, so --fullscreen is not used.</source>
        <translation>volledig scherm is vastgelegd voor deze computer, dus --fullscreen wordt niet gebruikt.</translation>
    </message>
    <message>
        <source>Start in full screen, the game as large as the screen allows (F11 leaves it, unless the child lock is on or full screen is set for this computer).</source>
        <translation>Op volledig scherm starten, het spel zo groot als het scherm toelaat (F11 verlaat het, behalve als het kinderslot aan staat of volledig scherm is vastgelegd voor deze computer).</translation>
    </message>
    <message>
        <source>Start the game of this player of the roster at once, without &quot;Who is playing?&quot;.</source>
        <translation>Meteen het spel van deze speler uit de lijst starten, zonder ‘Wie speelt er?’.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>naam</translation>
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
        <translation>Let op</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>tandoro::PlayerChoice</name>
    <message>
        <source>There is no player named &quot;%1&quot;.</source>
        <extracomment>On standard error: --player named no player of the roster</extracomment>
        <translation>Er is geen speler met de naam ‘%1’.</translation>
    </message>
</context>
<context>
    <name>tandoro::TAboutBox</name>
    <message>
        <source>About Tandoro</source>
        <translation>Over Tandoro</translation>
    </message>
    <message>
        <source>Photograph of a child</source>
        <translation>Foto van een kind</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Version %1  %2 bit (%3)</source>
        <extracomment>%1 is the version, major and minor (&quot;1.1&quot;), %2 the build&apos;s word size, %3 the system.</extracomment>
        <translation>Versie %1  %2 bit (%3)</translation>
    </message>
    <message>
        <source>For grown-ups: Ctrl+Shift+Q ends the game, also while the child lock hides Exit.</source>
        <translation>Voor volwassenen: Ctrl+Shift+Q sluit het spel af, ook als het kinderslot Afsluiten verbergt.</translation>
    </message>
</context>
<context>
    <name>tandoro::TGameForm</name>
    <message>
        <source>All done!</source>
        <translation>Klaar!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Spel gestopt!
Jammer, je kunt het record niet meer verbeteren!</translation>
    </message>
    <message>
        <source>Exit Tandoro?</source>
        <translation>Tandoro afsluiten?</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to a square and uncover it; Space turns over the square you are on.</source>
        <translation>De pijltjestoetsen, Home, End, Page Up en Page Down gaan naar een vakje en draaien het om; de spatiebalk draait het vakje om waar je op staat.</translation>
    </message>
    <message>
        <source>The best score can no longer be beaten.</source>
        <translation>Het record is niet meer te verbeteren.</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Zoek:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Gevonden:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Pogingen:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Record:</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Instellen...</translation>
    </message>
    <message>
        <source>Scores...</source>
        <translation>Records...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>New game, %1 by %2.</source>
        <extracomment>Said when a game begins: the board&apos;s columns and rows</extracomment>
        <translation>Nieuw spel, %1 bij %2.</translation>
    </message>
    <message>
        <source>New game, %1 by %2. Find %3.</source>
        <extracomment>Said when a game begins: the board&apos;s columns and rows, the thing to find</extracomment>
        <translation>Nieuw spel, %1 bij %2. Zoek: %3.</translation>
    </message>
    <message>
        <source>Found it!</source>
        <translation>Gevonden!</translation>
    </message>
    <message>
        <source>Found it! Now find %1.</source>
        <translation>Gevonden! Zoek nu: %1.</translation>
    </message>
    <message numerus="yes">
        <source>All found in %n tries.</source>
        <translation>
            <numerusform>Alles gevonden in %n poging.</numerusform>
            <numerusform>Alles gevonden in %n pogingen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>That is a new best, %1!</source>
        <extracomment>Said and shown when a player has a new best score: the player&apos;s name</extracomment>
        <translation>Dat is een nieuw record, %1!</translation>
    </message>
</context>
<context>
    <name>tandoro::TRosterForm</name>
    <message>
        <source>Who is playing?</source>
        <translation>Wie speelt er?</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The roster&apos;s page shown, of how many</extracomment>
        <translation>Pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Nieuw record!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Je hebt het record voor dit bord!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Je naam:</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgPlayer</name>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Plaatje:</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture&apos;s name for a screen reader: its number, 1 to 25</extracomment>
        <translation>Plaatje %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgPlayers</name>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Hernoemen...</translation>
    </message>
    <message>
        <source>Picture...</source>
        <translation>Plaatje...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Nieuwe speler</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Plaatje</translation>
    </message>
    <message>
        <source>Remove %1 from the players? Their own best scores go with them.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>%1 bij de spelers weghalen? De eigen records gaan mee.</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the scores table: columns x rows</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Vakjes</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Wil je echt alle records wissen?</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgSetup</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Klik op een kleur om hem te veranderen</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Klik hier om kleuren aan of uit te zetten</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Klik hier om plaatjes aan of uit te zetten</translation>
    </message>
    <message>
        <source>Tandoro Setup</source>
        <translation>Tandoro instellen</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Grootte van het bord</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Hoeveel vakjes breed het bord wordt</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Hoeveel vakjes hoog het bord wordt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Zoeken naar</translation>
    </message>
    <message>
        <source>Check the things you want to match</source>
        <translation>Vink aan wat er gezocht wordt</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Klik hier om letters aan of uit te zetten</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Klik hier om getallen aan of uit te zetten</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Stoppen als het record onhaalbaar is</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Als je dit aanvinkt, moet je het record verbeteren, anders stopt het spel!</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Kleur...</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Effen</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>Gestreept</translation>
    </message>
    <message>
        <source>Item colors</source>
        <translation>Kleuren van de dingen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Plaatjes</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Getallen</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Vastgelegd voor deze computer</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Geluiden</translation>
    </message>
    <message>
        <source>Check this to hear a sound when something is found</source>
        <translation>Vink dit aan om een geluid te horen als er iets gevonden is</translation>
    </message>
    <message>
        <source>Say what to find</source>
        <translation>Voorlezen wat je moet zoeken</translation>
    </message>
    <message>
        <source>Check this to hear what to find, for children who cannot read yet</source>
        <translation>Vink dit aan om te horen wat je moet zoeken, voor kinderen die nog niet kunnen lezen</translation>
    </message>
    <message>
        <source>Players...</source>
        <translation>Spelers...</translation>
    </message>
    <message>
        <source>Family pictures...</source>
        <translation>Eigen plaatjes...</translation>
    </message>
    <message>
        <source>Choose the pictures the game shows, or make your own</source>
        <translation>Kies de plaatjes die het spel toont, of maak je eigen</translation>
    </message>
</context>
<context>
    <name>GameHistory</name>
    <message>
        <source>Could not keep this game in the history in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the game could not be kept (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Dit spel kon niet in de geschiedenis in &quot;%1&quot; worden bewaard: %2.</translation>
    </message>
</context>
<context>
    <name>tandoro::Report</name>
    <message>
        <source>Everyone on this account</source>
        <translation>Iedereen op dit account</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the report: columns x rows</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>dat bestand bestaat niet</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;there is no such file&quot;)</extracomment>
        <translation>%1 kon niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>%1: lines of the history of %3 that could not be read: %2. They were skipped, and the file keeps them as they are.</source>
        <extracomment>%1 is the file, %2 how many lines, %3 the player</extracomment>
        <translation>%1: regels in de geschiedenis van %3 die niet gelezen konden worden: %2. Ze zijn overgeslagen, en het bestand houdt ze zoals ze zijn.</translation>
    </message>
    <message>
        <source>%1: games %2, stopped %3, none finished</source>
        <extracomment>%1 the board, %2 the games played, %3 those stopped by the must-win rule</extracomment>
        <translation>%1: spellen %2, gestopt %3, geen uitgespeeld</translation>
    </message>
    <message>
        <source>%1: games %2, stopped %3, best %4, median of the last %6: %5</source>
        <extracomment>%1 the board, %2 the games played, %3 those stopped by the must-win rule, %4 the fewest tries, %5 the median tries of the newest finished games, %6 how many</extracomment>
        <translation>%1: spellen %2, gestopt %3, record %4, mediaan van de laatste %6: %5</translation>
    </message>
    <message>
        <source>no games yet</source>
        <translation>nog geen spellen</translation>
    </message>
</context>
<context>
    <name>tandoro::ReportOption</name>
    <message>
        <source>Print each player&apos;s games, best and recent median per board, of the stores given after the options (files, or home folders), else of your own, and exit. Needs no display and changes no file.</source>
        <translation>Voor elke speler de spellen, het record en de recente mediaan per speelbord tonen, van de opslag die na de opties is gegeven (bestanden of persoonlijke mappen), anders van je eigen, en stoppen. Heeft geen scherm nodig en wijzigt geen bestand.</translation>
    </message>
    <message>
        <source>With --report: print CSV instead of text.</source>
        <translation>Met --report: CSV tonen in plaats van tekst.</translation>
    </message>
    <message>
        <source>--csv goes only with --report.</source>
        <translation>--csv werkt alleen samen met --report.</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgProgress</name>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Speler:</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>Speel&amp;bord:</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size: columns x rows, as the scores table writes it</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Chart of the tries of each game</source>
        <translation>Grafiek van de pogingen van elk spel</translation>
    </message>
    <message>
        <source>The table below lists the same games.</source>
        <translation>De tabel hieronder somt dezelfde spellen op.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Pogingen</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Everyone on this account</source>
        <translation>Iedereen op dit account</translation>
    </message>
    <message>
        <source>Games played: %1, stopped: %2</source>
        <translation>Gespeeld: %1, gestopt: %2</translation>
    </message>
    <message>
        <source>Games played: %1</source>
        <translation>Gespeeld: %1</translation>
    </message>
    <message>
        <source>Best: %1 tries</source>
        <translation>Record: %1 pogingen</translation>
    </message>
    <message>
        <source>Best: none yet</source>
        <translation>Record: nog geen</translation>
    </message>
    <message>
        <source>Median of the last %1: %2 tries</source>
        <translation>Mediaan van de laatste %1: %2 pogingen</translation>
    </message>
    <message>
        <source>Each bar is a game&apos;s tries, the newest on the right, red when it was stopped. Green: the best. Grey: the %1 squares, which no game can beat.</source>
        <translation>Elke balk is het aantal pogingen van een spel, het nieuwste rechts, rood als het gestopt is. Groen: het record. Grijs: de %1 vakjes, waar geen spel onder kan komen.</translation>
    </message>
    <message>
        <source>Lines of this history that could not be read: %1. They are skipped, and the file keeps them as they are.</source>
        <translation>Regels in deze geschiedenis die niet gelezen konden worden: %1. Ze worden overgeslagen, en het bestand houdt ze zoals ze zijn.</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestopt</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>uitgespeeld</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A board size in a sentence: columns × rows</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Everything on %1 is found in %2 tries or fewer: try %3?</source>
        <translation>Op %1 wordt alles in %2 pogingen of minder gevonden: %3 proberen?</translation>
    </message>
    <message>
        <source>%1 finds everything on %2 in %3 tries or fewer: try %4?</source>
        <translation>%1 vindt alles op %2 in %3 pogingen of minder: %4 proberen?</translation>
    </message>
    <message>
        <source>Try %1</source>
        <translation>%1 proberen</translation>
    </message>
    <message>
        <source>The next games are on %1.</source>
        <translation>De volgende spellen zijn op %1.</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Voortgang...</translation>
    </message>
</context>
<context>
    <name>AccessWords</name>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>Row %1, square %2</source>
        <translation>Rij %1, vakje %2</translation>
    </message>
    <message>
        <source>This is the last game.</source>
        <translation>Dit is het laatste spel.</translation>
    </message>
    <message>
        <source>Time for a break!</source>
        <translation>Tijd voor een pauze!</translation>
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
        <translation>Geen grens</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Schakelaars</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Eén schakelaar</translation>
    </message>
    <message>
        <source>Two switches</source>
        <translation>Twee schakelaars</translation>
    </message>
    <message>
        <source>How long the highlight stays on each place with one switch</source>
        <translation>Hoe lang de markering met één schakelaar op elke plek blijft</translation>
    </message>
    <message>
        <source>Step time:</source>
        <translation>Staptijd:</translation>
    </message>
    <message>
        <source>Looking</source>
        <translation>Kijken</translation>
    </message>
    <message>
        <source>Pick by resting the pointer</source>
        <translation>Kiezen door de aanwijzer stil te houden</translation>
    </message>
    <message>
        <source>For a head or eye pointer: resting on a square or a button picks it</source>
        <translation>Voor een hoofd- of oogbesturing: op een vakje of knop blijven rusten kiest het</translation>
    </message>
    <message>
        <source>Resting time:</source>
        <translation>Rusttijd:</translation>
    </message>
    <message>
        <source>Playtime</source>
        <translation>Speeltijd</translation>
    </message>
    <message>
        <source>After this many games the game says it is time for a break</source>
        <translation>Na zoveel spellen zegt het spel dat het tijd is voor een pauze</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Spellen:</translation>
    </message>
    <message>
        <source>After this many minutes the game in play is the last</source>
        <translation>Na zoveel minuten is het spel dat bezig is het laatste</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Step time</source>
        <translation>Staptijd</translation>
    </message>
    <message>
        <source>Resting time</source>
        <translation>Rusttijd</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Access...</source>
        <translation>Toegang...</translation>
    </message>
    <message>
        <source>Playing with switches or by looking, and playtime</source>
        <translation>Spelen met schakelaars of door te kijken, en de speeltijd</translation>
    </message>
</context>
<context>
    <name>FamilyPictures</name>
    <message>
        <source>Find %1.</source>
        <extracomment>The game says these aloud to a child. %1 is the word a family gave its own picture (&quot;grandma&quot;), said as it stands</extracomment>
        <translation>Zoek %1.</translation>
    </message>
    <message>
        <source>Find %1 on %2.</source>
        <extracomment>%1 is the word a family gave its own picture, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Zoek %1 op %2.</translation>
    </message>
    <message>
        <source>Find %1 on %2 with stripes.</source>
        <extracomment>%1 is the word a family gave its own picture, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Zoek %1 op %2 met strepen.</translation>
    </message>
</context>
<context>
    <name>tandoro::SetNotices</name>
    <message>
        <source>&quot;%1&quot; is not used: it cannot be read.</source>
        <extracomment>%1 is a file of a family&apos;s picture set</extracomment>
        <translation>&quot;%1&quot; wordt niet gebruikt: het kan niet gelezen worden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it is too large.</source>
        <extracomment>%1 is a file of a family&apos;s picture set</extracomment>
        <translation>&quot;%1&quot; wordt niet gebruikt: het is te groot.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it refers to files outside itself.</source>
        <extracomment>%1 is a drawing (SVG) of a family&apos;s picture set that refers to other files</extracomment>
        <translation>&quot;%1&quot; wordt niet gebruikt: het verwijst naar andere bestanden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it is not a recording.</source>
        <extracomment>%1 is a recording of a family&apos;s picture set</extracomment>
        <translation>&quot;%1&quot; wordt niet gebruikt: het is geen opname.</translation>
    </message>
    <message>
        <source>There is no picture set &quot;%1&quot;, so the game&apos;s own pictures are shown.</source>
        <extracomment>%1 is the name of a picture set the settings ask for</extracomment>
        <translation>Er is geen plaatjesset &quot;%1&quot;, dus het spel toont zijn eigen plaatjes.</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; has fewer than 4 pictures that can be shown, so the game&apos;s own pictures are shown.</source>
        <extracomment>%1 is the name of a picture set</extracomment>
        <translation>De plaatjesset &quot;%1&quot; heeft minder dan 4 plaatjes die getoond kunnen worden, dus het spel toont zijn eigen plaatjes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: the set has too many pictures.</source>
        <extracomment>%1 is a picture of a family&apos;s picture set that holds more pictures than are read</extracomment>
        <translation>&quot;%1&quot; wordt niet gebruikt: de set heeft te veel plaatjes.</translation>
    </message>
    <message numerus="yes">
        <source>And %n more.</source>
        <extracomment>After the first notices of a picture set&apos;s files that are not used: how many more there are</extracomment>
        <translation>
            <numerusform>En nog %n.</numerusform>
            <numerusform>En nog %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::SetupPictures</name>
    <message numerus="yes">
        <source>The picture set &quot;%1&quot; has %n pictures, so the board is %2 by %3.</source>
        <extracomment>%1 is the picture set&apos;s name, %n how many pictures it has, %2 and %3 the columns and rows of the largest board they fill</extracomment>
        <translation>
            <numerusform>De plaatjesset &quot;%1&quot; heeft %n plaatje, dus het bord is %2 bij %3.</numerusform>
            <numerusform>De plaatjesset &quot;%1&quot; heeft %n plaatjes, dus het bord is %2 bij %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgFamilyPictures</name>
    <message>
        <source>Family pictures</source>
        <translation>Eigen plaatjes</translation>
    </message>
    <message>
        <source>Pictures:</source>
        <translation>Plaatjes:</translation>
    </message>
    <message>
        <source>New set...</source>
        <translation>Nieuwe set...</translation>
    </message>
    <message>
        <source>Pictures of the set</source>
        <translation>Plaatjes van de set</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Woord:</translation>
    </message>
    <message>
        <source>Add picture...</source>
        <translation>Plaatje toevoegen...</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Plaatje verwijderen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Play back</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Geluidsniveau</translation>
    </message>
    <message>
        <source>Keep the recording</source>
        <translation>Opname bewaren</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Wat er gebeurde</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The game&apos;s own pictures</source>
        <translation>De plaatjes van het spel</translation>
    </message>
    <message>
        <source>A set&apos;s name cannot hold &quot;/&quot; or start with a dot.</source>
        <translation>De naam van een set mag geen &quot;/&quot; bevatten en niet met een punt beginnen.</translation>
    </message>
    <message>
        <source>Could not make the folder &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a folder, %2 why it could not be made</extracomment>
        <translation>De map &quot;%1&quot; kon niet gemaakt worden: %2.</translation>
    </message>
    <message>
        <source>New set</source>
        <translation>Nieuwe set</translation>
    </message>
    <message>
        <source>The new set&apos;s name:</source>
        <translation>Naam van de nieuwe set:</translation>
    </message>
    <message>
        <source>Choose or make a set of your own first.</source>
        <translation>Kies of maak eerst een eigen set.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be added.</source>
        <extracomment>%1 is the picture file chosen</extracomment>
        <translation>&quot;%1&quot; is te groot om toe te voegen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture.</source>
        <translation>&quot;%1&quot; kan niet als plaatje gelezen worden.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file the picture was to be copied to, %2 why it could not be</extracomment>
        <translation>&quot;%1&quot; kon niet opgeslagen worden: %2.</translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation>Een plaatje toevoegen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg *.gif *.bmp)</source>
        <translation>Plaatjes (*.png *.jpg *.jpeg *.svg *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; and its recordings from the set?</source>
        <extracomment>%1 is the picture&apos;s word</extracomment>
        <translation>&quot;%1&quot; en de opnames ervan uit de set verwijderen?</translation>
    </message>
    <message>
        <source>Could not save the word to &quot;%1&quot;.</source>
        <extracomment>%1 is the word file</extracomment>
        <translation>Het woord kon niet in &quot;%1&quot; opgeslagen worden.</translation>
    </message>
    <message>
        <source>Recording is not possible: the game&apos;s sound module is missing.</source>
        <translation>Opnemen kan niet: de geluidsmodule van het spel ontbreekt.</translation>
    </message>
    <message>
        <source>Recording is not possible: there is no microphone or sound server.</source>
        <translation>Opnemen kan niet: er is geen microfoon of geluidsserver.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Recording: say the sentence now (at most 5 seconds).</source>
        <translation>Opname: zeg nu de zin (hooguit 5 seconden).</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Opnieuw opnemen</translation>
    </message>
    <message>
        <source>The recording failed.</source>
        <translation>De opname is mislukt.</translation>
    </message>
    <message>
        <source>Play it back, then keep it or record again.</source>
        <translation>Speel het af en bewaar het of neem opnieuw op.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played.</source>
        <extracomment>%1 is a recording&apos;s file</extracomment>
        <translation>&quot;%1&quot; kan niet afgespeeld worden.</translation>
    </message>
    <message>
        <source>Could not keep &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 why it could not be saved</extracomment>
        <translation>&quot;%1&quot; kon niet bewaard worden: %2.</translation>
    </message>
    <message>
        <source>The recording is kept.</source>
        <translation>De opname is bewaard.</translation>
    </message>
</context>
</TS>
