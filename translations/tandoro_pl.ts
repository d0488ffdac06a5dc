<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>jest większy niż %1 MiB</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>jaskraworóżowy</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>jasnoniebieski</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>jaskrawozielony</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>granatowy</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>ciemnoczerwony</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>morski</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>oliwkowy</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>szaroniebieski</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>jasnoszary</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>ciemnożółty</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>morskozielony</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lawendowy</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>lazurowy</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>kremowy</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>jasnopomarańczowy</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>miętowy</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>jasnoróżowy</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brązowy</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>ciemnozielony</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>pełny</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>pusty</translation>
    </message>
    <message>
        <source>hatched</source>
        <translation>w paski</translation>
    </message>
</context>
<context>
    <name>ColorOfStripes</name>
    <message>
        <source>white</source>
        <translation>białe</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółte</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwone</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieskie</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielone</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>jaskraworóżowe</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>jasnoniebieskie</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>jaskrawozielone</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>granatowe</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarne</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>ciemnoczerwone</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowe</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>morskie</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>oliwkowe</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>szaroniebieskie</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>jasnoszare</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>szare</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>ciemnożółte</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>morskozielone</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lawendowe</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>lazurowe</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>kremowe</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>jasnopomarańczowe</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>miętowe</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>jasnoróżowe</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowe</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brązowe</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>ciemnozielone</translation>
    </message>
</context>
<context>
    <name>ColorOnGround</name>
    <message>
        <source>white</source>
        <translation>białym</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółtym</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwonym</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieskim</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielonym</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>jaskraworóżowym</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>jasnoniebieskim</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>jaskrawozielonym</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>granatowym</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarnym</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>ciemnoczerwonym</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowym</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>morskim</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>oliwkowym</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>szaroniebieskim</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>jasnoszarym</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>szarym</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>ciemnożółtym</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>morskozielonym</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lawendowym</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>lazurowym</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>kremowym</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>jasnopomarańczowym</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>miętowym</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>jasnoróżowym</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowym</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brązowym</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>ciemnozielonym</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>the X display &quot;%1&quot; (%2)</source>
        <extracomment>%1 is the display&apos;s name (&quot;:0&quot;), %2 where it was named (-display or DISPLAY)</extracomment>
        <translation>ekran X „%1” (%2)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>ekran Wayland „%1”</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR, where its socket lies, is not set</source>
        <translation>XDG_RUNTIME_DIR, gdzie znajduje się jego gniazdo, nie jest ustawiona</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (%2)</source>
        <extracomment>%1 is the display&apos;s name (&quot;wayland-0&quot;), %2 the path of its socket</extracomment>
        <translation>ekran Wayland „%1” (%2)</translation>
    </message>
    <message>
        <source>On a machine without one, give it a virtual display with Xvfb (Debian package xvfb):</source>
        <translation>Na komputerze bez ekranu daj mu ekran wirtualny za pomocą Xvfb (pakiet Debiana xvfb):</translation>
    </message>
    <message>
        <source>that is not the name of an X display</source>
        <translation>to nie jest nazwa ekranu X</translation>
    </message>
    <message>
        <source>it does not answer, or does not let this user in</source>
        <translation>nie odpowiada albo nie wpuszcza tego użytkownika</translation>
    </message>
    <message>
        <source>the path of its socket is too long</source>
        <translation>ścieżka jego gniazda jest za długa</translation>
    </message>
    <message>
        <source>no socket could be made: %1</source>
        <translation>nie udało się utworzyć gniazda: %1</translation>
    </message>
    <message>
        <source>there is no such socket</source>
        <translation>nie ma takiego gniazda</translation>
    </message>
    <message>
        <source>nothing listens on its socket</source>
        <translation>nikt nie nasłuchuje na jego gnieździe</translation>
    </message>
    <message>
        <source>cannot open a display to show the game on:</source>
        <translation>nie można otworzyć ekranu, by pokazać na nim grę:</translation>
    </message>
    <message>
        <source>A DISPLAY or WAYLAND_DISPLAY kept from another session, as after sudo or ssh, may name a display
this user cannot reach: start the game from the desktop session it is to show on.</source>
        <translation>DISPLAY lub WAYLAND_DISPLAY pozostałe z innej sesji, jak po sudo lub ssh, może wskazywać ekran,
do którego ten użytkownik nie ma dostępu: uruchom grę z sesji pulpitu, na której ma się pokazać.</translation>
    </message>
    <message>
        <source>there is no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>nie ma ekranu, na którym można pokazać grę (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Tandoro is a game with a window: start it from a desktop session.</source>
        <translation>Tandoro to gra w oknie: uruchom ją z sesji pulpitu.</translation>
    </message>
    <message>
        <source>it has no screen %1</source>
        <extracomment>%1 is the number of the screen the display&apos;s name asks for (&quot;:0.7&quot;)</extracomment>
        <translation>nie ma ekranu numer %1</translation>
    </message>
    <message>
        <source>it closed the connection without answering</source>
        <translation>zamknął połączenie bez odpowiedzi</translation>
    </message>
    <message>
        <source>it took the connection but gave no answer in %1 ms</source>
        <extracomment>%1 is a number of milliseconds</extracomment>
        <translation>przyjął połączenie, ale nie odpowiedział w ciągu %1 ms</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot;</source>
        <extracomment>%1 is the name of a Qt platform plugin (&quot;wayland&quot;)</extracomment>
        <translation>platforma Qt „%1”</translation>
    </message>
    <message>
        <source>its plugin is not installed (installed: %1)</source>
        <extracomment>%1 lists the names of the platform plugins installed (&quot;offscreen, wayland, xcb&quot;)</extracomment>
        <translation>jej wtyczka nie jest zainstalowana (zainstalowane: %1)</translation>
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
        <translation>litera %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>liczba %1</translation>
    </message>
    <message>
        <source>column %1, row %2, %3</source>
        <extracomment>A square of the board: its column and row, counted from 1, then what it shows</extracomment>
        <translation>kolumna %1, rząd %2, %3</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>zakryte</translation>
    </message>
    <message>
        <source>found</source>
        <translation>znalezione</translation>
    </message>
    <message>
        <source>uncovered</source>
        <translation>odkryte</translation>
    </message>
</context>
<context>
    <name>MachineFile</name>
    <message>
        <source>The settings for this computer in &quot;%1&quot; could not be read (%2), so they are ignored.</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;permission denied&quot;)</extracomment>
        <translation>Nie udało się odczytać ustawień tego komputera z „%1” (%2), więc są pomijane.</translation>
    </message>
    <message>
        <source>The settings for this computer in &quot;%1&quot; are damaged, so they are ignored.</source>
        <translation>Ustawienia tego komputera w „%1” są uszkodzone, więc są pomijane.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: it is not text.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Language&quot;), %2 the computer&apos;s file</extracomment>
        <translation>%1 w „%2” jest pomijane: to nie jest tekst.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: it is neither text nor a dword.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;MustWin&quot;), %2 the computer&apos;s file</extracomment>
        <translation>%1 w „%2” jest pomijane: to nie jest ani tekst, ani dword.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: &quot;%3&quot; is neither 1 nor 0.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;ChildLock&quot;), %2 the computer&apos;s file, %3 the value given (&quot;yes&quot;)</extracomment>
        <translation>%1 w „%2” jest pomijane: „%3” to ani 1, ani 0.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: &quot;%3&quot; is not a whole number.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Cols&quot;), %2 the computer&apos;s file, %3 the value given</extracomment>
        <translation>%1 w „%2” jest pomijane: „%3” nie jest liczbą całkowitą.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: %3 is not between %4 and %5.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Cols&quot;), %2 the computer&apos;s file, %3 the value given, %4 and %5 the smallest and the largest it may be</extracomment>
        <translation>%1 w „%2” jest pomijane: %3 nie mieści się między %4 a %5.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: its line cannot be read (text is written in quotes, such as &quot;1&quot;).</source>
        <extracomment>%1 is the setting&apos;s name, %2 the computer&apos;s file</extracomment>
        <translation>%1 w „%2” jest pomijane: nie da się odczytać tego wiersza (tekst pisze się w cudzysłowie, np. &quot;1&quot;).</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: Tandoro has no such setting.</source>
        <extracomment>%1 is the name the computer&apos;s file gives, %2 the file</extracomment>
        <translation>%1 w „%2” jest pomijane: Tandoro nie ma takiego ustawienia.</translation>
    </message>
</context>
<context>
    <name>PictureToFind</name>
    <message>
        <source>cheese</source>
        <translation>ser</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>żarówkę</translation>
    </message>
    <message>
        <source>golf cart</source>
        <translation>wózek golfowy</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>słońce</translation>
    </message>
    <message>
        <source>globe</source>
        <translation>globus</translation>
    </message>
    <message>
        <source>key</source>
        <translation>klucz</translation>
    </message>
    <message>
        <source>books</source>
        <translation>książki</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>kłódkę</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>skrzynkę na listy</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>księżyc</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>ołówek</translation>
    </message>
    <message>
        <source>telephone</source>
        <translation>telefon</translation>
    </message>
    <message>
        <source>walking person</source>
        <translation>idącego ludzika</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>flagę</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>koronę</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>myszkę</translation>
    </message>
    <message>
        <source>magnifying glass</source>
        <translation>lupę</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>znak stop</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <translation>stoper</translation>
    </message>
    <message>
        <source>trash can</source>
        <translation>kosz na śmieci</translation>
    </message>
    <message>
        <source>video camera</source>
        <translation>kamerę</translation>
    </message>
    <message>
        <source>watch</source>
        <translation>zegarek</translation>
    </message>
    <message>
        <source>notepad</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>checkerboard</source>
        <translation>szachownicę</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>stojącego ludzika</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>cheese</source>
        <translation>ser</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>żarówka</translation>
    </message>
    <message>
        <source>golf cart</source>
        <translation>wózek golfowy</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>słońce</translation>
    </message>
    <message>
        <source>globe</source>
        <translation>globus</translation>
    </message>
    <message>
        <source>key</source>
        <translation>klucz</translation>
    </message>
    <message>
        <source>books</source>
        <translation>książki</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>kłódka</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>skrzynka na listy</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>księżyc</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>ołówek</translation>
    </message>
    <message>
        <source>telephone</source>
        <translation>telefon</translation>
    </message>
    <message>
        <source>walking person</source>
        <translation>idący ludzik</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>flaga</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>korona</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>myszka</translation>
    </message>
    <message>
        <source>magnifying glass</source>
        <translation>lupa</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>znak stop</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <translation>stoper</translation>
    </message>
    <message>
        <source>trash can</source>
        <translation>kosz na śmieci</translation>
    </message>
    <message>
        <source>video camera</source>
        <translation>kamera</translation>
    </message>
    <message>
        <source>watch</source>
        <translation>zegarek</translation>
    </message>
    <message>
        <source>notepad</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>checkerboard</source>
        <translation>szachownica</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>stojący ludzik</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Could not save the players to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the players could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Nie udało się zapisać graczy w „%1”: %2.</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; in &quot;%2&quot; is left out: the name is missing, empty or not text.</source>
        <extracomment>%1 is the player&apos;s key in the file, %2 the file</extracomment>
        <translation>Gracz „%1” w „%2” zostaje pominięty: brak imienia, jest puste albo nie jest tekstem.</translation>
    </message>
    <message>
        <source>The picture of %1 in &quot;%2&quot; cannot be read, so the first picture is shown.</source>
        <extracomment>%1 is the player&apos;s name, %2 the file</extracomment>
        <translation>Nie da się odczytać obrazka gracza %1 w „%2”, więc widać pierwszy obrazek.</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; in &quot;%2&quot; is left out: players are numbered from 1.</source>
        <extracomment>%1 is the player&apos;s key in the file, %2 the file</extracomment>
        <translation>Gracz „%1” w „%2” zostaje pominięty: graczy numeruje się od 1.</translation>
    </message>
    <message>
        <source>%1 is no longer among the players in &quot;%2&quot;: another game may have changed them.</source>
        <extracomment>%1 is the player&apos;s name, %2 the file</extracomment>
        <translation>%1 nie ma już wśród graczy w „%2”: może zmieniła ich inna gra.</translation>
    </message>
    <message>
        <source>The players are set for this computer.</source>
        <translation>Gracze są ustawieni dla tego komputera.</translation>
    </message>
    <message>
        <source>A player needs a name.</source>
        <translation>Gracz potrzebuje imienia.</translation>
    </message>
    <message>
        <source>There is no such picture.</source>
        <translation>Nie ma takiego obrazka.</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>its folder could not be made</source>
        <translation>nie udało się utworzyć jego folderu</translation>
    </message>
    <message>
        <source>another program kept the file locked</source>
        <translation>inny program trzymał plik zablokowany</translation>
    </message>
    <message>
        <source>the file could not be locked</source>
        <translation>nie udało się zablokować pliku</translation>
    </message>
    <message>
        <source>the link could not be followed</source>
        <translation>nie udało się przejść przez dowiązanie</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <translation>to dowiązanie symboliczne do „%1”, które nie istnieje</translation>
    </message>
    <message>
        <source>the file as it is now could not be read (%1)</source>
        <translation>nie udało się odczytać pliku w obecnym stanie (%1)</translation>
    </message>
    <message>
        <source>a copy of the damaged file could not be kept</source>
        <translation>nie udało się zachować kopii uszkodzonego pliku</translation>
    </message>
    <message>
        <source>the new file could not be put in its place</source>
        <translation>nie udało się umieścić nowego pliku na jego miejscu</translation>
    </message>
    <message>
        <source>the new file could not be written</source>
        <translation>nie udało się zapisać nowego pliku</translation>
    </message>
    <message>
        <source>the file would grow past %1 MiB, which the game cannot read again, so it is left as it is</source>
        <extracomment>%1 is the largest size read, in MiB (&quot;16&quot;)</extracomment>
        <translation>plik przekroczyłby %1 MiB, których gra nie może ponownie odczytać, więc pozostaje bez zmian</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not be read (%2), so the defaults are used. The file is left as it is.</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;it is not a regular file&quot;)</extracomment>
        <translation>Nie udało się odczytać ustawień i rekordów z „%1” (%2), więc obowiązują ustawienia domyślne. Plik zostaje bez zmian.</translation>
    </message>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not all be read, so those that could not be read were reset to their defaults.</source>
        <translation>Nie wszystkie ustawienia i rekordy z „%1” dało się odczytać, więc te nieodczytane wróciły do wartości domyślnych.</translation>
    </message>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not all be read, so those that could not be read take their defaults. The file is left as it is for now; the next save keeps a copy of it.</source>
        <translation>Nie wszystkie ustawienia i rekordy z „%1” dało się odczytać, więc te nieodczytane przyjmują wartości domyślne. Plik na razie pozostaje bez zmian; przy następnym zapisie zostanie zachowana jego kopia.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>Plik w dawnej postaci zachowano jako „%1”.</translation>
    </message>
    <message>
        <source>These values in &quot;%1&quot; are not text, so their defaults were used.</source>
        <translation>Te wartości w „%1” nie są tekstem, więc użyto ich wartości domyślnych.</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the settings could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Nie udało się zapisać ustawień w „%1”: %2.</translation>
    </message>
    <message>
        <source>Could not save the best scores to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the scores could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Nie udało się zapisać rekordów w „%1”: %2.</translation>
    </message>
    <message>
        <source>Could not clear the best scores in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the scores could not be cleared (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Nie udało się wyczyścić rekordów w „%1”: %2.</translation>
    </message>
    <message>
        <source>Could not save the new best score to &quot;%1&quot;: %2. It is not kept, nor the name given for it.</source>
        <extracomment>%1 is the file, %2 why the score could not be saved (&quot;another program kept the file locked&quot;)</extracomment>
        <translation>Nie udało się zapisać nowego rekordu w „%1”: %2. Nie zostanie zachowany ani on, ani podane do niego imię.</translation>
    </message>
</context>
<context>
    <name>SoundCues</name>
    <message>
        <source>Find the %1.</source>
        <extracomment>The game says these aloud to a child who cannot read yet. %1 is what the picture shows, as PictureToFind gives it: &quot;cheese&quot; in English, which has &quot;the&quot; here; a translation puts the article and the case in PictureToFind (&quot;den Käse&quot;) and leaves it out here</extracomment>
        <translation>Znajdź %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <extracomment>%1 is what the picture shows (PictureToFind), %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Znajdź %1 na %2 tle.</translation>
    </message>
    <message>
        <source>Find the %1 on %2 with stripes.</source>
        <extracomment>%1 is what the picture shows (PictureToFind), %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Znajdź %1 na tle w %2 paski.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Znajdź literę %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <extracomment>%1 is a letter, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Znajdź literę %1 na %2 tle.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2 with stripes.</source>
        <extracomment>%1 is a letter, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Znajdź literę %1 na tle w %2 paski.</translation>
    </message>
    <message>
        <source>Find number %1.</source>
        <translation>Znajdź liczbę %1.</translation>
    </message>
    <message>
        <source>Find number %1 on %2.</source>
        <extracomment>%1 is a number, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Znajdź liczbę %1 na %2 tle.</translation>
    </message>
    <message>
        <source>Find number %1 on %2 with stripes.</source>
        <extracomment>%1 is a number, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Znajdź liczbę %1 na tle w %2 paski.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2.</source>
        <extracomment>%1 is a letter, %2 the number written after it (&quot;B1&quot;)</extracomment>
        <translation>Znajdź literę %1 z liczbą %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2 on %3.</source>
        <extracomment>%1 is a letter, %2 the number after it, %3 the colour of its square (ColorOnGround)</extracomment>
        <translation>Znajdź literę %1 z liczbą %2 na %3 tle.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2 on %3 with stripes.</source>
        <extracomment>%1 is a letter, %2 the number after it, %3 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Znajdź literę %1 z liczbą %2 na tle w %3 paski.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <extracomment>%1 is a colour (ColorNames): the square to find is filled with it</extracomment>
        <translation>Znajdź kolor %1.</translation>
    </message>
    <message>
        <source>Find %1 with stripes.</source>
        <extracomment>%1 is a colour (ColorOfStripes): the square to find has stripes of it</extracomment>
        <translation>Znajdź %1 paski.</translation>
    </message>
    <message>
        <source>All found!</source>
        <translation>Wszystko znalezione!</translation>
    </message>
    <message>
        <source>All found! That is a new best!</source>
        <extracomment>Said when the last square is found in fewer tries than ever on this board</extracomment>
        <translation>Wszystko znalezione! To nowy rekord!</translation>
    </message>
    <message>
        <source>Let&apos;s play again!</source>
        <extracomment>Said when the must-win rule ends a game that can no longer beat the best score</extracomment>
        <translation>Zagrajmy jeszcze raz!</translation>
    </message>
</context>
<context>
    <name>TRegIniFile</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
</context>
<context>
    <name>tandoro::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Pokaż wersję programu i zakończ.</translation>
    </message>
    <message>
        <source>Tandoro, a memory game for young children. It opens a window, on an X11 or Wayland display.</source>
        <translation>Tandoro, gra pamięciowa dla małych dzieci. Otwiera okno na ekranie X11 lub Wayland.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display, -style and -reverse, are taken too.</source>
        <translation>Przyjmowane są też własne opcje Qt, takie jak -platform, -display, -style i -reverse.</translation>
    </message>
    <message>
        <source>See &apos;%1 --help&apos; for the options.</source>
        <translation>Listę opcji pokazuje „%1 --help”.</translation>
    </message>
    <message>
        <source>the game takes no arguments, but was given &apos;%1&apos;.</source>
        <translation>gra nie przyjmuje argumentów, a dostała „%1”.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; given to %2 is no place on the screen, such as +100+50.</source>
        <extracomment>%1 is what was given, %2 the option (&quot;-geometry&quot;)</extracomment>
        <translation>„%1” podane dla %2 nie jest miejscem na ekranie, takim jak +100+50.</translation>
    </message>
    <message>
        <source>Hide Exit, Setup and the scores&apos; Reset, and keep the window from being closed; Ctrl+Shift+Q still ends the game.</source>
        <translation>Ukryj Zakończ, Ustawienia i Wyczyść w rekordach i nie pozwól zamknąć okna; Ctrl+Shift+Q nadal kończy grę.</translation>
    </message>
    <message>
        <source>Speak this language (de, en, es, fr, it, nl, pl or pt_BR) instead of the desktop&apos;s.</source>
        <translation>Mów w tym języku (de, en, es, fr, it, nl, pl lub pt_BR) zamiast w języku pulpitu.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>język</translation>
    </message>
    <message>
        <source>the language is set for this computer, so --language is not used.</source>
        <translation>język jest ustawiony dla tego komputera, więc --language nie działa.</translation>
    </message>
    <message>
        <source>Tandoro does not speak the language &apos;%1&apos;, so it speaks the desktop&apos;s language.</source>
        <translation>Tandoro nie mówi w języku „%1”, więc mówi w języku pulpitu.</translation>
    </message>
    <message>
        <source>Play without sound effects or speech this time; the settings stay as they are.</source>
        <translation>Tym razem graj bez dźwięków i głosu; ustawienia pozostają bez zmian.</translation>
    </message>
    <message>
        <source>full screen is set for this computer, so --fullscreen is not used.</source>
        <translation>pełny ekran jest ustawiony dla tego komputera, więc --fullscreen nie działa.</translation>
    </message>
    <message>
        <source>Start in full screen, the game as large as the screen allows (F11 leaves it, unless the child lock is on or full screen is set for this computer).</source>
        <translation>Uruchom na pełnym ekranie, z grą tak dużą, jak pozwala ekran (F11 go opuszcza, chyba że blokada rodzicielska jest włączona albo pełny ekran jest ustawiony dla tego komputera).</translation>
    </message>
    <message>
        <source>Start the game of this player of the roster at once, without &quot;Who is playing?&quot;.</source>
        <translation>Od razu zacząć grę tego gracza z listy, bez „Kto gra?”.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>imię</translation>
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
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>tandoro::PlayerChoice</name>
    <message>
        <source>There is no player named &quot;%1&quot;.</source>
        <extracomment>On standard error: --player named no player of the roster</extracomment>
        <translation>Nie ma gracza o imieniu „%1”.</translation>
    </message>
</context>
<context>
    <name>tandoro::TAboutBox</name>
    <message>
        <source>About Tandoro</source>
        <translation>O grze Tandoro</translation>
    </message>
    <message>
        <source>Photograph of a child</source>
        <translation>Zdjęcie dziecka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Version %1  %2 bit (%3)</source>
        <extracomment>%1 is the version, major and minor (&quot;1.1&quot;), %2 the build&apos;s word size, %3 the system.</extracomment>
        <translation>Wersja %1  %2 bity (%3)</translation>
    </message>
    <message>
        <source>For grown-ups: Ctrl+Shift+Q ends the game, also while the child lock hides Exit.</source>
        <translation>Dla dorosłych: Ctrl+Shift+Q kończy grę, także gdy blokada rodzicielska ukrywa Zakończ.</translation>
    </message>
</context>
<context>
    <name>tandoro::TGameForm</name>
    <message>
        <source>All done!</source>
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Koniec gry!
Niestety, nie możesz już pobić rekordu!</translation>
    </message>
    <message>
        <source>Exit Tandoro?</source>
        <translation>Zakończyć grę Tandoro?</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to a square and uncover it; Space turns over the square you are on.</source>
        <translation>Strzałki, Home, End, Page Up i Page Down przechodzą na pole i je odkrywają; spacja odwraca pole, na którym jesteś.</translation>
    </message>
    <message>
        <source>The best score can no longer be beaten.</source>
        <translation>Rekordu nie da się już pobić.</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Znalezione:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Próby:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O grze...</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Scores...</source>
        <translation>Rekordy...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>New game, %1 by %2.</source>
        <extracomment>Said when a game begins: the board&apos;s columns and rows</extracomment>
        <translation>Nowa gra, %1 na %2.</translation>
    </message>
    <message>
        <source>New game, %1 by %2. Find %3.</source>
        <extracomment>Said when a game begins: the board&apos;s columns and rows, the thing to find</extracomment>
        <translation>Nowa gra, %1 na %2. Znajdź: %3.</translation>
    </message>
    <message>
        <source>Found it!</source>
        <translation>Jest!</translation>
    </message>
    <message>
        <source>Found it! Now find %1.</source>
        <translation>Jest! Teraz znajdź: %1.</translation>
    </message>
    <message numerus="yes">
        <source>All found in %n tries.</source>
        <translation>
            <numerusform>Wszystko znalezione w %n próbie.</numerusform>
            <numerusform>Wszystko znalezione w %n próbach.</numerusform>
            <numerusform>Wszystko znalezione w %n próbach.</numerusform>
        </translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>That is a new best, %1!</source>
        <extracomment>Said and shown when a player has a new best score: the player&apos;s name</extracomment>
        <translation>To nowy rekord, %1!</translation>
    </message>
</context>
<context>
    <name>tandoro::TRosterForm</name>
    <message>
        <source>Who is playing?</source>
        <translation>Kto gra?</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The roster&apos;s page shown, of how many</extracomment>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Masz rekord na tej planszy!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Twoje imię:</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgPlayer</name>
    <message>
        <source>Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Obrazek:</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture&apos;s name for a screen reader: its number, 1 to 25</extracomment>
        <translation>Obrazek %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgPlayers</name>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Dodaj...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Zmień imię...</translation>
    </message>
    <message>
        <source>Picture...</source>
        <translation>Obrazek...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Nowy gracz</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień imię</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrazek</translation>
    </message>
    <message>
        <source>Remove %1 from the players? Their own best scores go with them.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>Usunąć gracza %1? Jego własne rekordy znikną razem z nim.</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the scores table: columns x rows</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Pola</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Na pewno wyczyścić wszystkie rekordy?</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgSetup</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Kliknij kolor, aby go zmienić</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Kliknij tutaj, aby włączyć lub wyłączyć kolory</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Kliknij tutaj, aby włączyć lub wyłączyć obrazki</translation>
    </message>
    <message>
        <source>Tandoro Setup</source>
        <translation>Ustawienia Tandoro</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Rozmiar planszy</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Ile pól szerokości będzie miała plansza</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Ile pól wysokości będzie miała plansza</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Check the things you want to match</source>
        <translation>Zaznacz, czego szukać</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Kliknij tutaj, aby włączyć lub wyłączyć litery</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Kliknij tutaj, aby włączyć lub wyłączyć liczby</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Zatrzymaj grę, gdy nie da się pobić rekordu</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Jeśli to zaznaczysz, musisz pobić rekord, inaczej gra się skończy!</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Kolor...</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>W paski</translation>
    </message>
    <message>
        <source>Item colors</source>
        <translation>Kolory rzeczy</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rzędy</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazki</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Litery</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Ustawione dla tego komputera</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>Check this to hear a sound when something is found</source>
        <translation>Zaznacz, aby usłyszeć dźwięk, gdy coś zostanie znalezione</translation>
    </message>
    <message>
        <source>Say what to find</source>
        <translation>Mów, czego szukać</translation>
    </message>
    <message>
        <source>Check this to hear what to find, for children who cannot read yet</source>
        <translation>Zaznacz, aby usłyszeć, czego szukać, dla dzieci, które jeszcze nie czytają</translation>
    </message>
    <message>
        <source>Players...</source>
        <translation>Gracze...</translation>
    </message>
    <message>
        <source>Family pictures...</source>
        <translation>Rodzinne obrazki...</translation>
    </message>
    <message>
        <source>Choose the pictures the game shows, or make your own</source>
        <translation>Wybierz obrazki, które pokazuje gra, albo zrób własne</translation>
    </message>
</context>
<context>
    <name>GameHistory</name>
    <message>
        <source>Could not keep this game in the history in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the game could not be kept (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Nie udało się zapisać tej gry w historii w „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>tandoro::Report</name>
    <message>
        <source>Everyone on this account</source>
        <translation>Wszyscy na tym koncie</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the report: columns x rows</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;there is no such file&quot;)</extracomment>
        <translation>Nie udało się odczytać %1 (%2).</translation>
    </message>
    <message>
        <source>%1: lines of the history of %3 that could not be read: %2. They were skipped, and the file keeps them as they are.</source>
        <extracomment>%1 is the file, %2 how many lines, %3 the player</extracomment>
        <translation>%1: wiersze historii gracza %3, których nie udało się odczytać: %2. Pominięto je, a plik zachowuje je bez zmian.</translation>
    </message>
    <message>
        <source>%1: games %2, stopped %3, none finished</source>
        <extracomment>%1 the board, %2 the games played, %3 those stopped by the must-win rule</extracomment>
        <translation>%1: gry %2, przerwane %3, żadna nie ukończona</translation>
    </message>
    <message>
        <source>%1: games %2, stopped %3, best %4, median of the last %6: %5</source>
        <extracomment>%1 the board, %2 the games played, %3 those stopped by the must-win rule, %4 the fewest tries, %5 the median tries of the newest finished games, %6 how many</extracomment>
        <translation>%1: gry %2, przerwane %3, rekord %4, mediana ostatnich %6: %5</translation>
    </message>
    <message>
        <source>no games yet</source>
        <translation>jeszcze żadnej gry</translation>
    </message>
</context>
<context>
    <name>tandoro::ReportOption</name>
    <message>
        <source>Print each player&apos;s games, best and recent median per board, of the stores given after the options (files, or home folders), else of your own, and exit. Needs no display and changes no file.</source>
        <translation>Wypisać dla każdego gracza gry, rekord i ostatnią medianę na każdej planszy, z magazynów podanych po opcjach (pliki lub katalogi domowe), a bez nich z własnego, i zakończyć. Nie wymaga ekranu i nie zmienia żadnego pliku.</translation>
    </message>
    <message>
        <source>With --report: print CSV instead of text.</source>
        <translation>Z --report: wypisać CSV zamiast tekstu.</translation>
    </message>
    <message>
        <source>--csv goes only with --report.</source>
        <translation>--csv działa tylko z --report.</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgProgress</name>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Gracz:</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Plansza:</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size: columns x rows, as the scores table writes it</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Chart of the tries of each game</source>
        <translation>Wykres prób każdej gry</translation>
    </message>
    <message>
        <source>The table below lists the same games.</source>
        <translation>Tabela poniżej wymienia te same gry.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kiedy</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Próby</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Everyone on this account</source>
        <translation>Wszyscy na tym koncie</translation>
    </message>
    <message>
        <source>Games played: %1, stopped: %2</source>
        <translation>Rozegrane gry: %1, przerwane: %2</translation>
    </message>
    <message>
        <source>Games played: %1</source>
        <translation>Rozegrane gry: %1</translation>
    </message>
    <message>
        <source>Best: %1 tries</source>
        <translation>Rekord: próby: %1</translation>
    </message>
    <message>
        <source>Best: none yet</source>
        <translation>Rekord: jeszcze brak</translation>
    </message>
    <message>
        <source>Median of the last %1: %2 tries</source>
        <translation>Mediana ostatnich %1: próby: %2</translation>
    </message>
    <message>
        <source>Each bar is a game&apos;s tries, the newest on the right, red when it was stopped. Green: the best. Grey: the %1 squares, which no game can beat.</source>
        <translation>Każdy słupek to próby jednej gry, najnowszej po prawej, czerwony, gdy gra została przerwana. Zielony: rekord. Szary: %1 pól, których żadna gra nie pobije.</translation>
    </message>
    <message>
        <source>Lines of this history that could not be read: %1. They are skipped, and the file keeps them as they are.</source>
        <translation>Wiersze tej historii, których nie udało się odczytać: %1. Są pomijane, a plik zachowuje je bez zmian.</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>przerwana</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>ukończona</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A board size in a sentence: columns × rows</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Everything on %1 is found in %2 tries or fewer: try %3?</source>
        <translation>Na planszy %1 wszystko jest znajdowane w najwyżej %2 próbach: spróbować %3?</translation>
    </message>
    <message>
        <source>%1 finds everything on %2 in %3 tries or fewer: try %4?</source>
        <translation>%1 znajduje wszystko na planszy %2 w najwyżej %3 próbach: spróbować %4?</translation>
    </message>
    <message>
        <source>Try %1</source>
        <translation>Spróbuj %1</translation>
    </message>
    <message>
        <source>The next games are on %1.</source>
        <translation>Następne gry są na planszy %1.</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Postępy...</translation>
    </message>
</context>
<context>
    <name>AccessWords</name>
    <message>
        <source>Row %1</source>
        <translation>Rząd %1</translation>
    </message>
    <message>
        <source>Row %1, square %2</source>
        <translation>Rząd %1, pole %2</translation>
    </message>
    <message>
        <source>This is the last game.</source>
        <translation>To jest ostatnia gra.</translation>
    </message>
    <message>
        <source>Time for a break!</source>
        <translation>Czas na przerwę!</translation>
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
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Dostęp</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Jeden przycisk</translation>
    </message>
    <message>
        <source>Two switches</source>
        <translation>Dwa przyciski</translation>
    </message>
    <message>
        <source>How long the highlight stays on each place with one switch</source>
        <translation>Jak długo podświetlenie zostaje w każdym miejscu przy jednym przycisku</translation>
    </message>
    <message>
        <source>Step time:</source>
        <translation>Czas kroku:</translation>
    </message>
    <message>
        <source>Looking</source>
        <translation>Patrzenie</translation>
    </message>
    <message>
        <source>Pick by resting the pointer</source>
        <translation>Wybór przez zatrzymanie wskaźnika</translation>
    </message>
    <message>
        <source>For a head or eye pointer: resting on a square or a button picks it</source>
        <translation>Dla wskaźnika głową lub wzrokiem: zatrzymanie na polu lub przycisku wybiera je</translation>
    </message>
    <message>
        <source>Resting time:</source>
        <translation>Czas postoju:</translation>
    </message>
    <message>
        <source>Playtime</source>
        <translation>Czas gry</translation>
    </message>
    <message>
        <source>After this many games the game says it is time for a break</source>
        <translation>Po tylu grach gra mówi, że czas na przerwę</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Gry:</translation>
    </message>
    <message>
        <source>After this many minutes the game in play is the last</source>
        <translation>Po tylu minutach trwająca gra jest ostatnia</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuty:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Step time</source>
        <translation>Czas kroku</translation>
    </message>
    <message>
        <source>Resting time</source>
        <translation>Czas postoju</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Access...</source>
        <translation>Dostęp...</translation>
    </message>
    <message>
        <source>Playing with switches or by looking, and playtime</source>
        <translation>Gra przyciskami lub wzrokiem oraz czas gry</translation>
    </message>
</context>
<context>
    <name>FamilyPictures</name>
    <message>
        <source>Find %1.</source>
        <extracomment>The game says these aloud to a child. %1 is the word a family gave its own picture (&quot;grandma&quot;), said as it stands</extracomment>
        <translation>Znajdź: %1.</translation>
    </message>
    <message>
        <source>Find %1 on %2.</source>
        <extracomment>%1 is the word a family gave its own picture, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Znajdź: %1 na %2.</translation>
    </message>
    <message>
        <source>Find %1 on %2 with stripes.</source>
        <extracomment>%1 is the word a family gave its own picture, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Znajdź: %1 na %2 paskach.</translation>
    </message>
</context>
<context>
    <name>tandoro::SetNotices</name>
    <message>
        <source>&quot;%1&quot; is not used: it cannot be read.</source>
        <extracomment>%1 is a file of a family&apos;s picture set</extracomment>
        <translation>„%1” nie jest używany: nie można go odczytać.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it is too large.</source>
        <extracomment>%1 is a file of a family&apos;s picture set</extracomment>
        <translation>„%1” nie jest używany: jest za duży.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it refers to files outside itself.</source>
        <extracomment>%1 is a drawing (SVG) of a family&apos;s picture set that refers to other files</extracomment>
        <translation>„%1” nie jest używany: odwołuje się do innych plików.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it is not a recording.</source>
        <extracomment>%1 is a recording of a family&apos;s picture set</extracomment>
        <translation>„%1” nie jest używany: to nie jest nagranie.</translation>
    </message>
    <message>
        <source>There is no picture set &quot;%1&quot;, so the game&apos;s own pictures are shown.</source>
        <extracomment>%1 is the name of a picture set the settings ask for</extracomment>
        <translation>Nie ma zestawu obrazków „%1”, więc gra pokazuje własne obrazki.</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; has fewer than 4 pictures that can be shown, so the game&apos;s own pictures are shown.</source>
        <extracomment>%1 is the name of a picture set</extracomment>
        <translation>Zestaw obrazków „%1” ma mniej niż 4 obrazki do pokazania, więc gra pokazuje własne obrazki.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: the set has too many pictures.</source>
        <extracomment>%1 is a picture of a family&apos;s picture set that holds more pictures than are read</extracomment>
        <translation>„%1” nie jest używany: zestaw ma za dużo obrazków.</translation>
    </message>
    <message numerus="yes">
        <source>And %n more.</source>
        <extracomment>After the first notices of a picture set&apos;s files that are not used: how many more there are</extracomment>
        <translation>
            <numerusform>I jeszcze %n.</numerusform>
            <numerusform>I jeszcze %n.</numerusform>
            <numerusform>I jeszcze %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::SetupPictures</name>
    <message numerus="yes">
        <source>The picture set &quot;%1&quot; has %n pictures, so the board is %2 by %3.</source>
        <extracomment>%1 is the picture set&apos;s name, %n how many pictures it has, %2 and %3 the columns and rows of the largest board they fill</extracomment>
        <translation>
            <numerusform>Zestaw obrazków „%1” ma %n obrazek, więc plansza ma %2 na %3.</numerusform>
            <numerusform>Zestaw obrazków „%1” ma %n obrazki, więc plansza ma %2 na %3.</numerusform>
            <numerusform>Zestaw obrazków „%1” ma %n obrazków, więc plansza ma %2 na %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgFamilyPictures</name>
    <message>
        <source>Family pictures</source>
        <translation>Rodzinne obrazki</translation>
    </message>
    <message>
        <source>Pictures:</source>
        <translation>Obrazki:</translation>
    </message>
    <message>
        <source>New set...</source>
        <translation>Nowy zestaw...</translation>
    </message>
    <message>
        <source>Pictures of the set</source>
        <translation>Obrazki zestawu</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Słowo:</translation>
    </message>
    <message>
        <source>Add picture...</source>
        <translation>Dodaj obrazek...</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Usuń obrazek</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Play back</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Poziom dźwięku</translation>
    </message>
    <message>
        <source>Keep the recording</source>
        <translation>Zachowaj nagranie</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Co się stało</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The game&apos;s own pictures</source>
        <translation>Obrazki gry</translation>
    </message>
    <message>
        <source>A set&apos;s name cannot hold &quot;/&quot; or start with a dot.</source>
        <translation>Nazwa zestawu nie może zawierać „/” ani zaczynać się od kropki.</translation>
    </message>
    <message>
        <source>Could not make the folder &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a folder, %2 why it could not be made</extracomment>
        <translation>Nie udało się utworzyć folderu „%1”: %2.</translation>
    </message>
    <message>
        <source>New set</source>
        <translation>Nowy zestaw</translation>
    </message>
    <message>
        <source>The new set&apos;s name:</source>
        <translation>Nazwa nowego zestawu:</translation>
    </message>
    <message>
        <source>Choose or make a set of your own first.</source>
        <translation>Najpierw wybierz lub utwórz własny zestaw.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be added.</source>
        <extracomment>%1 is the picture file chosen</extracomment>
        <translation>„%1” jest za duży, aby go dodać.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture.</source>
        <translation>Nie można odczytać „%1” jako obrazka.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file the picture was to be copied to, %2 why it could not be</extracomment>
        <translation>Nie udało się zapisać „%1”: %2.</translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation>Dodaj obrazek</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg *.gif *.bmp)</source>
        <translation>Obrazki (*.png *.jpg *.jpeg *.svg *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; and its recordings from the set?</source>
        <extracomment>%1 is the picture&apos;s word</extracomment>
        <translation>Usunąć „%1” i jego nagrania z zestawu?</translation>
    </message>
    <message>
        <source>Could not save the word to &quot;%1&quot;.</source>
        <extracomment>%1 is the word file</extracomment>
        <translation>Nie udało się zapisać słowa w „%1”.</translation>
    </message>
    <message>
        <source>Recording is not possible: the game&apos;s sound module is missing.</source>
        <translation>Nie można nagrywać: brak modułu dźwięku gry.</translation>
    </message>
    <message>
        <source>Recording is not possible: there is no microphone or sound server.</source>
        <translation>Nie można nagrywać: brak mikrofonu lub serwera dźwięku.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Recording: say the sentence now (at most 5 seconds).</source>
        <translation>Nagrywanie: powiedz teraz zdanie (najwyżej 5 sekund).</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Nagraj ponownie</translation>
    </message>
    <message>
        <source>The recording failed.</source>
        <translation>Nagranie się nie udało.</translation>
    </message>
    <message>
        <source>Play it back, then keep it or record again.</source>
        <translation>Odtwórz je, potem zachowaj lub nagraj ponownie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played.</source>
        <extracomment>%1 is a recording&apos;s file</extracomment>
        <translation>Nie można odtworzyć „%1”.</translation>
    </message>
    <message>
        <source>Could not keep &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 why it could not be saved</extracomment>
        <translation>Nie udało się zachować „%1”: %2.</translation>
    </message>
    <message>
        <source>The recording is kept.</source>
        <translation>Nagranie jest zachowane.</translation>
    </message>
</context>
</TS>
