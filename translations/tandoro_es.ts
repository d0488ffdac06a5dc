<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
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
        <translation>fucsia</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>celeste</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>azul grisáceo</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>amarillo oscuro</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>verde agua</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>azul océano</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crema</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>naranja claro</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>verde menta</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa claro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>liso</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>hatched</source>
        <translation>rayado</translation>
    </message>
</context>
<context>
    <name>ColorOfStripes</name>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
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
        <translation>fucsia</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>celeste</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>azul grisáceo</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>amarillo oscuro</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>verde agua</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>azul océano</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crema</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>naranja claro</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>verde menta</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa claro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde oscuro</translation>
    </message>
</context>
<context>
    <name>ColorOnGround</name>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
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
        <translation>fucsia</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>celeste</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>azul grisáceo</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>amarillo oscuro</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>verde agua</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>azul océano</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crema</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>naranja claro</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>verde menta</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa claro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde oscuro</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>the X display &quot;%1&quot; (%2)</source>
        <extracomment>%1 is the display&apos;s name (&quot;:0&quot;), %2 where it was named (-display or DISPLAY)</extracomment>
        <translation>la pantalla X «%1» (%2)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>la pantalla Wayland «%1»</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR, where its socket lies, is not set</source>
        <translation>XDG_RUNTIME_DIR, donde está su socket, no está definida</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (%2)</source>
        <extracomment>%1 is the display&apos;s name (&quot;wayland-0&quot;), %2 the path of its socket</extracomment>
        <translation>la pantalla Wayland «%1» (%2)</translation>
    </message>
    <message>
        <source>On a machine without one, give it a virtual display with Xvfb (Debian package xvfb):</source>
        <translation>En un equipo sin pantalla, dale una pantalla virtual con Xvfb (paquete de Debian xvfb):</translation>
    </message>
    <message>
        <source>that is not the name of an X display</source>
        <translation>no es el nombre de una pantalla X</translation>
    </message>
    <message>
        <source>it does not answer, or does not let this user in</source>
        <translation>no responde o no deja entrar a este usuario</translation>
    </message>
    <message>
        <source>the path of its socket is too long</source>
        <translation>la ruta de su socket es demasiado larga</translation>
    </message>
    <message>
        <source>no socket could be made: %1</source>
        <translation>no se pudo crear un socket: %1</translation>
    </message>
    <message>
        <source>there is no such socket</source>
        <translation>no existe ese socket</translation>
    </message>
    <message>
        <source>nothing listens on its socket</source>
        <translation>nadie escucha en su socket</translation>
    </message>
    <message>
        <source>cannot open a display to show the game on:</source>
        <translation>no se puede abrir una pantalla para mostrar el juego:</translation>
    </message>
    <message>
        <source>A DISPLAY or WAYLAND_DISPLAY kept from another session, as after sudo or ssh, may name a display
this user cannot reach: start the game from the desktop session it is to show on.</source>
        <translation>Un DISPLAY o WAYLAND_DISPLAY heredado de otra sesión, como tras sudo o ssh, puede nombrar una pantalla
a la que este usuario no llega: inicia el juego desde la sesión de escritorio donde debe verse.</translation>
    </message>
    <message>
        <source>there is no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>no hay ninguna pantalla donde mostrar el juego (no está definida ni DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Tandoro is a game with a window: start it from a desktop session.</source>
        <translation>Tandoro es un juego con ventana: inícialo desde una sesión de escritorio.</translation>
    </message>
    <message>
        <source>it has no screen %1</source>
        <extracomment>%1 is the number of the screen the display&apos;s name asks for (&quot;:0.7&quot;)</extracomment>
        <translation>no tiene la pantalla %1</translation>
    </message>
    <message>
        <source>it closed the connection without answering</source>
        <translation>cerró la conexión sin responder</translation>
    </message>
    <message>
        <source>it took the connection but gave no answer in %1 ms</source>
        <extracomment>%1 is a number of milliseconds</extracomment>
        <translation>aceptó la conexión pero no respondió en %1 ms</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot;</source>
        <extracomment>%1 is the name of a Qt platform plugin (&quot;wayland&quot;)</extracomment>
        <translation>la plataforma Qt «%1»</translation>
    </message>
    <message>
        <source>its plugin is not installed (installed: %1)</source>
        <extracomment>%1 lists the names of the platform plugins installed (&quot;offscreen, wayland, xcb&quot;)</extracomment>
        <translation>su complemento no está instalado (instalados: %1)</translation>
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
        <translation>columna %1, fila %2, %3</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>tapada</translation>
    </message>
    <message>
        <source>found</source>
        <translation>encontrada</translation>
    </message>
    <message>
        <source>uncovered</source>
        <translation>destapada</translation>
    </message>
</context>
<context>
    <name>MachineFile</name>
    <message>
        <source>The settings for this computer in &quot;%1&quot; could not be read (%2), so they are ignored.</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;permission denied&quot;)</extracomment>
        <translation>No se pudieron leer las opciones de este ordenador en «%1» (%2), así que no se tienen en cuenta.</translation>
    </message>
    <message>
        <source>The settings for this computer in &quot;%1&quot; are damaged, so they are ignored.</source>
        <translation>Las opciones de este ordenador en «%1» están dañadas, así que no se tienen en cuenta.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: it is not text.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Language&quot;), %2 the computer&apos;s file</extracomment>
        <translation>%1 en «%2» no se usa: no es texto.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: it is neither text nor a dword.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;MustWin&quot;), %2 the computer&apos;s file</extracomment>
        <translation>%1 en «%2» no se usa: no es ni texto ni un dword.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: &quot;%3&quot; is neither 1 nor 0.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;ChildLock&quot;), %2 the computer&apos;s file, %3 the value given (&quot;yes&quot;)</extracomment>
        <translation>%1 en «%2» no se usa: «%3» no es ni 1 ni 0.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: &quot;%3&quot; is not a whole number.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Cols&quot;), %2 the computer&apos;s file, %3 the value given</extracomment>
        <translation>%1 en «%2» no se usa: «%3» no es un número entero.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: %3 is not between %4 and %5.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Cols&quot;), %2 the computer&apos;s file, %3 the value given, %4 and %5 the smallest and the largest it may be</extracomment>
        <translation>%1 en «%2» no se usa: %3 no está entre %4 y %5.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: its line cannot be read (text is written in quotes, such as &quot;1&quot;).</source>
        <extracomment>%1 is the setting&apos;s name, %2 the computer&apos;s file</extracomment>
        <translation>%1 en «%2» no se usa: su línea no se puede leer (el texto va entre comillas, como &quot;1&quot;).</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: Tandoro has no such setting.</source>
        <extracomment>%1 is the name the computer&apos;s file gives, %2 the file</extracomment>
        <translation>%1 en «%2» no se usa: Tandoro no tiene esa opción.</translation>
    </message>
</context>
<context>
    <name>PictureToFind</name>
    <message>
        <source>cheese</source>
        <translation>el queso</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>la bombilla</translation>
    </message>
    <message>
        <source>golf cart</source>
        <translation>el carrito de golf</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>el sol</translation>
    </message>
    <message>
        <source>globe</source>
        <translation>la bola del mundo</translation>
    </message>
    <message>
        <source>key</source>
        <translation>la llave</translation>
    </message>
    <message>
        <source>books</source>
        <translation>los libros</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>el candado</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>el buzón</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>la luna</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>el lápiz</translation>
    </message>
    <message>
        <source>telephone</source>
        <translation>el teléfono</translation>
    </message>
    <message>
        <source>walking person</source>
        <translation>el muñeco que camina</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>la bandera</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>la corona</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>el ratón</translation>
    </message>
    <message>
        <source>magnifying glass</source>
        <translation>la lupa</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>la señal de stop</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <translation>el cronómetro</translation>
    </message>
    <message>
        <source>trash can</source>
        <translation>el cubo de la basura</translation>
    </message>
    <message>
        <source>video camera</source>
        <translation>la videocámara</translation>
    </message>
    <message>
        <source>watch</source>
        <translation>el reloj</translation>
    </message>
    <message>
        <source>notepad</source>
        <translation>la libreta</translation>
    </message>
    <message>
        <source>checkerboard</source>
        <translation>el tablero de damas</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>el muñeco de pie</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>cheese</source>
        <translation>queso</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>bombilla</translation>
    </message>
    <message>
        <source>golf cart</source>
        <translation>carrito de golf</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>globe</source>
        <translation>bola del mundo</translation>
    </message>
    <message>
        <source>key</source>
        <translation>llave</translation>
    </message>
    <message>
        <source>books</source>
        <translation>libros</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>candado</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>buzón</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>luna</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>lápiz</translation>
    </message>
    <message>
        <source>telephone</source>
        <translation>teléfono</translation>
    </message>
    <message>
        <source>walking person</source>
        <translation>muñeco que camina</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>bandera</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>corona</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>ratón</translation>
    </message>
    <message>
        <source>magnifying glass</source>
        <translation>lupa</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>señal de stop</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <translation>cronómetro</translation>
    </message>
    <message>
        <source>trash can</source>
        <translation>cubo de la basura</translation>
    </message>
    <message>
        <source>video camera</source>
        <translation>videocámara</translation>
    </message>
    <message>
        <source>watch</source>
        <translation>reloj</translation>
    </message>
    <message>
        <source>notepad</source>
        <translation>libreta</translation>
    </message>
    <message>
        <source>checkerboard</source>
        <translation>tablero de damas</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>muñeco de pie</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Could not save the players to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the players could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>No se pudieron guardar los jugadores en «%1»: %2.</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; in &quot;%2&quot; is left out: the name is missing, empty or not text.</source>
        <extracomment>%1 is the player&apos;s key in the file, %2 the file</extracomment>
        <translation>El jugador «%1» de «%2» se omite: el nombre falta, está vacío o no es texto.</translation>
    </message>
    <message>
        <source>The picture of %1 in &quot;%2&quot; cannot be read, so the first picture is shown.</source>
        <extracomment>%1 is the player&apos;s name, %2 the file</extracomment>
        <translation>No se puede leer el dibujo de %1 en «%2», así que se muestra el primero.</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; in &quot;%2&quot; is left out: players are numbered from 1.</source>
        <extracomment>%1 is the player&apos;s key in the file, %2 the file</extracomment>
        <translation>El jugador «%1» de «%2» se omite: los jugadores se numeran desde 1.</translation>
    </message>
    <message>
        <source>%1 is no longer among the players in &quot;%2&quot;: another game may have changed them.</source>
        <extracomment>%1 is the player&apos;s name, %2 the file</extracomment>
        <translation>%1 ya no está entre los jugadores de «%2»: quizá otro juego los ha cambiado.</translation>
    </message>
    <message>
        <source>The players are set for this computer.</source>
        <translation>Los jugadores están fijados para este ordenador.</translation>
    </message>
    <message>
        <source>A player needs a name.</source>
        <translation>Un jugador necesita un nombre.</translation>
    </message>
    <message>
        <source>There is no such picture.</source>
        <translation>Ese dibujo no existe.</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>its folder could not be made</source>
        <translation>no se pudo crear su carpeta</translation>
    </message>
    <message>
        <source>another program kept the file locked</source>
        <translation>otro programa tenía el archivo bloqueado</translation>
    </message>
    <message>
        <source>the file could not be locked</source>
        <translation>no se pudo bloquear el archivo</translation>
    </message>
    <message>
        <source>the link could not be followed</source>
        <translation>no se pudo seguir el enlace</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <translation>es un enlace simbólico a «%1», que no existe</translation>
    </message>
    <message>
        <source>the file as it is now could not be read (%1)</source>
        <translation>no se pudo leer el archivo tal como está ahora (%1)</translation>
    </message>
    <message>
        <source>a copy of the damaged file could not be kept</source>
        <translation>no se pudo guardar una copia del archivo dañado</translation>
    </message>
    <message>
        <source>the new file could not be put in its place</source>
        <translation>no se pudo poner el archivo nuevo en su lugar</translation>
    </message>
    <message>
        <source>the new file could not be written</source>
        <translation>no se pudo escribir el archivo nuevo</translation>
    </message>
    <message>
        <source>the file would grow past %1 MiB, which the game cannot read again, so it is left as it is</source>
        <extracomment>%1 is the largest size read, in MiB (&quot;16&quot;)</extracomment>
        <translation>el archivo superaría los %1 MiB, que el juego no puede volver a leer, así que se deja como está</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not be read (%2), so the defaults are used. The file is left as it is.</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;it is not a regular file&quot;)</extracomment>
        <translation>No se pudieron leer las opciones y los récords de «%1» (%2), así que se usan los valores predeterminados. El archivo se deja como está.</translation>
    </message>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not all be read, so those that could not be read were reset to their defaults.</source>
        <translation>No se pudieron leer todas las opciones y los récords de «%1», así que los que no se pudieron leer han vuelto a su valor predeterminado.</translation>
    </message>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not all be read, so those that could not be read take their defaults. The file is left as it is for now; the next save keeps a copy of it.</source>
        <translation>No se pudieron leer todas las opciones y los récords de «%1», así que los que no se pudieron leer toman su valor predeterminado. El archivo se deja como está por ahora; al guardar la próxima vez se guarda una copia de él.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>El archivo tal como estaba se guarda como «%1».</translation>
    </message>
    <message>
        <source>These values in &quot;%1&quot; are not text, so their defaults were used.</source>
        <translation>Estos valores de «%1» no son texto, así que se usaron sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the settings could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>No se pudieron guardar las opciones en «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save the best scores to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the scores could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>No se pudieron guardar los récords en «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not clear the best scores in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the scores could not be cleared (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>No se pudieron borrar los récords de «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save the new best score to &quot;%1&quot;: %2. It is not kept, nor the name given for it.</source>
        <extracomment>%1 is the file, %2 why the score could not be saved (&quot;another program kept the file locked&quot;)</extracomment>
        <translation>No se pudo guardar el nuevo récord en «%1»: %2. No se conserva, ni el nombre que se dé para él.</translation>
    </message>
</context>
<context>
    <name>SoundCues</name>
    <message>
        <source>Find the %1.</source>
        <extracomment>The game says these aloud to a child who cannot read yet. %1 is what the picture shows, as PictureToFind gives it: &quot;cheese&quot; in English, which has &quot;the&quot; here; a translation puts the article and the case in PictureToFind (&quot;den Käse&quot;) and leaves it out here</extracomment>
        <translation>Busca %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <extracomment>%1 is what the picture shows (PictureToFind), %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Busca %1 sobre fondo %2.</translation>
    </message>
    <message>
        <source>Find the %1 on %2 with stripes.</source>
        <extracomment>%1 is what the picture shows (PictureToFind), %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Busca %1 sobre fondo %2 a rayas.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Busca la letra %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <extracomment>%1 is a letter, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Busca la letra %1 sobre fondo %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2 with stripes.</source>
        <extracomment>%1 is a letter, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Busca la letra %1 sobre fondo %2 a rayas.</translation>
    </message>
    <message>
        <source>Find number %1.</source>
        <translation>Busca el número %1.</translation>
    </message>
    <message>
        <source>Find number %1 on %2.</source>
        <extracomment>%1 is a number, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Busca el número %1 sobre fondo %2.</translation>
    </message>
    <message>
        <source>Find number %1 on %2 with stripes.</source>
        <extracomment>%1 is a number, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Busca el número %1 sobre fondo %2 a rayas.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2.</source>
        <extracomment>%1 is a letter, %2 the number written after it (&quot;B1&quot;)</extracomment>
        <translation>Busca la letra %1 con el número %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2 on %3.</source>
        <extracomment>%1 is a letter, %2 the number after it, %3 the colour of its square (ColorOnGround)</extracomment>
        <translation>Busca la letra %1 con el número %2 sobre fondo %3.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2 on %3 with stripes.</source>
        <extracomment>%1 is a letter, %2 the number after it, %3 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Busca la letra %1 con el número %2 sobre fondo %3 a rayas.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <extracomment>%1 is a colour (ColorNames): the square to find is filled with it</extracomment>
        <translation>Busca el color %1.</translation>
    </message>
    <message>
        <source>Find %1 with stripes.</source>
        <extracomment>%1 is a colour (ColorOfStripes): the square to find has stripes of it</extracomment>
        <translation>Busca el color %1 a rayas.</translation>
    </message>
    <message>
        <source>All found!</source>
        <translation>¡Todo encontrado!</translation>
    </message>
    <message>
        <source>All found! That is a new best!</source>
        <extracomment>Said when the last square is found in fewer tries than ever on this board</extracomment>
        <translation>¡Todo encontrado! ¡Es un nuevo récord!</translation>
    </message>
    <message>
        <source>Let&apos;s play again!</source>
        <extracomment>Said when the must-win rule ends a game that can no longer beat the best score</extracomment>
        <translation>¡Juguemos otra vez!</translation>
    </message>
</context>
<context>
    <name>TRegIniFile</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dato no válido para «%1»</translation>
    </message>
</context>
<context>
    <name>tandoro::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Mostrar la versión del programa y salir.</translation>
    </message>
    <message>
        <source>Tandoro, a memory game for young children. It opens a window, on an X11 or Wayland display.</source>
        <translation>Tandoro, un juego de memoria para niños pequeños. Abre una ventana en una pantalla X11 o Wayland.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display, -style and -reverse, are taken too.</source>
        <translation>También se aceptan las opciones propias de Qt, como -platform, -display, -style y -reverse.</translation>
    </message>
    <message>
        <source>See &apos;%1 --help&apos; for the options.</source>
        <translation>Mira «%1 --help» para ver las opciones.</translation>
    </message>
    <message>
        <source>the game takes no arguments, but was given &apos;%1&apos;.</source>
        <translation>el juego no admite argumentos, pero recibió «%1».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; given to %2 is no place on the screen, such as +100+50.</source>
        <extracomment>%1 is what was given, %2 the option (&quot;-geometry&quot;)</extracomment>
        <translation>«%1», dado a %2, no es un lugar de la pantalla, como +100+50.</translation>
    </message>
    <message>
        <source>Hide Exit, Setup and the scores&apos; Reset, and keep the window from being closed; Ctrl+Shift+Q still ends the game.</source>
        <translation>Ocultar Salir, Opciones y Borrar de los récords, e impedir que se cierre la ventana; Ctrl+Mayús+Q sigue terminando el juego.</translation>
    </message>
    <message>
        <source>Speak this language (de, en, es, fr, it, nl, pl or pt_BR) instead of the desktop&apos;s.</source>
        <translation>Hablar este idioma (de, en, es, fr, it, nl, pl o pt_BR) en lugar del del escritorio.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>the language is set for this computer, so --language is not used.</source>
        <translation>el idioma está fijado para este ordenador, así que no se usa --language.</translation>
    </message>
    <message>
        <source>Tandoro does not speak the language &apos;%1&apos;, so it speaks the desktop&apos;s language.</source>
        <translation>Tandoro no habla el idioma «%1», así que habla el del escritorio.</translation>
    </message>
    <message>
        <source>Play without sound effects or speech this time; the settings stay as they are.</source>
        <translation>Jugar esta vez sin sonidos ni voz; las opciones no cambian.</translation>
    </message>
    <message>
        <source>full screen is set for this computer, so --fullscreen is not used.</source>
        <translation>la pantalla completa está fijada para este ordenador, así que no se usa --fullscreen.</translation>
    </message>
    <message>
        <source>Start in full screen, the game as large as the screen allows (F11 leaves it, unless the child lock is on or full screen is set for this computer).</source>
        <translation>Empezar a pantalla completa, con el juego tan grande como lo permita la pantalla (F11 la quita, salvo con el bloqueo infantil activado o si la pantalla completa está fijada para este ordenador).</translation>
    </message>
    <message>
        <source>Start the game of this player of the roster at once, without &quot;Who is playing?&quot;.</source>
        <translation>Empezar enseguida el juego de este jugador de la lista, sin «¿Quién juega?».</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
</context>
<context>
    <name>tandoro::DialogFrame</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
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
        <translation>No hay ningún jugador llamado «%1».</translation>
    </message>
</context>
<context>
    <name>tandoro::TAboutBox</name>
    <message>
        <source>About Tandoro</source>
        <translation>Acerca de Tandoro</translation>
    </message>
    <message>
        <source>Photograph of a child</source>
        <translation>Foto de un niño</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Version %1  %2 bit (%3)</source>
        <extracomment>%1 is the version, major and minor (&quot;1.1&quot;), %2 the build&apos;s word size, %3 the system.</extracomment>
        <translation>Versión %1  %2 bits (%3)</translation>
    </message>
    <message>
        <source>For grown-ups: Ctrl+Shift+Q ends the game, also while the child lock hides Exit.</source>
        <translation>Para los mayores: Ctrl+Mayús+Q termina el juego, también cuando el bloqueo infantil oculta Salir.</translation>
    </message>
</context>
<context>
    <name>tandoro::TGameForm</name>
    <message>
        <source>All done!</source>
        <translation>¡Lo has conseguido!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>¡Partida terminada!
Lo siento, ya no puedes batir el récord.</translation>
    </message>
    <message>
        <source>Exit Tandoro?</source>
        <translation>¿Salir de Tandoro?</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to a square and uncover it; Space turns over the square you are on.</source>
        <translation>Las flechas, Inicio, Fin, Re Pág y Av Pág llevan a una casilla y la destapan; Espacio da la vuelta a la casilla en la que estás.</translation>
    </message>
    <message>
        <source>The best score can no longer be beaten.</source>
        <translation>Ya no se puede batir el récord.</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Busca:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Encontrados:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Intentos:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Récord:</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Scores...</source>
        <translation>Récords...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>New game, %1 by %2.</source>
        <extracomment>Said when a game begins: the board&apos;s columns and rows</extracomment>
        <translation>Nueva partida, %1 por %2.</translation>
    </message>
    <message>
        <source>New game, %1 by %2. Find %3.</source>
        <extracomment>Said when a game begins: the board&apos;s columns and rows, the thing to find</extracomment>
        <translation>Nueva partida, %1 por %2. Busca: %3.</translation>
    </message>
    <message>
        <source>Found it!</source>
        <translation>¡Encontrado!</translation>
    </message>
    <message>
        <source>Found it! Now find %1.</source>
        <translation>¡Encontrado! Ahora busca: %1.</translation>
    </message>
    <message numerus="yes">
        <source>All found in %n tries.</source>
        <translation>
            <numerusform>Todo encontrado en %n intento.</numerusform>
            <numerusform>Todo encontrado en %n intentos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>That is a new best, %1!</source>
        <extracomment>Said and shown when a player has a new best score: the player&apos;s name</extracomment>
        <translation>¡Es un nuevo récord, %1!</translation>
    </message>
</context>
<context>
    <name>tandoro::TRosterForm</name>
    <message>
        <source>Who is playing?</source>
        <translation>¿Quién juega?</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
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
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>¡Tienes el récord de este tablero!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Tu nombre:</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgPlayer</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Dibujo:</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture&apos;s name for a screen reader: its number, 1 to 25</extracomment>
        <translation>Dibujo %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Cambiar nombre...</translation>
    </message>
    <message>
        <source>Picture...</source>
        <translation>Dibujo...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Nuevo jugador</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Remove %1 from the players? Their own best scores go with them.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>¿Quitar a %1 de los jugadores? Sus propios récords se van con él.</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the scores table: columns x rows</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Casillas</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>¿Seguro que quieres borrar todos los récords?</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgSetup</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Haz clic en un color para cambiarlo</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Haz clic aquí para activar o desactivar los colores</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Haz clic aquí para activar o desactivar los dibujos</translation>
    </message>
    <message>
        <source>Tandoro Setup</source>
        <translation>Opciones de Tandoro</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tamaño del tablero</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Cuántas casillas de ancho tendrá el tablero</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Cuántas casillas de alto tendrá el tablero</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Check the things you want to match</source>
        <translation>Marca lo que hay que buscar</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Haz clic aquí para activar o desactivar las letras</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Haz clic aquí para activar o desactivar los números</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Parar si ya no se puede batir el récord</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Si marcas esto, tienes que batir el récord o la partida se acaba.</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Liso</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>Rayado</translation>
    </message>
    <message>
        <source>Item colors</source>
        <translation>Colores de las cosas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Dibujos</translation>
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
        <translation>Fijado para este ordenador</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Check this to hear a sound when something is found</source>
        <translation>Marca aquí para oír un sonido cuando se encuentra algo</translation>
    </message>
    <message>
        <source>Say what to find</source>
        <translation>Decir qué buscar</translation>
    </message>
    <message>
        <source>Check this to hear what to find, for children who cannot read yet</source>
        <translation>Marca aquí para oír qué hay que buscar, para los niños que aún no saben leer</translation>
    </message>
    <message>
        <source>Players...</source>
        <translation>Jugadores...</translation>
    </message>
    <message>
        <source>Family pictures...</source>
        <translation>Imágenes propias...</translation>
    </message>
    <message>
        <source>Choose the pictures the game shows, or make your own</source>
        <translation>Elige las imágenes que muestra el juego o haz las tuyas</translation>
    </message>
</context>
<context>
    <name>GameHistory</name>
    <message>
        <source>Could not keep this game in the history in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the game could not be kept (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>No se pudo guardar esta partida en el historial de «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>tandoro::Report</name>
    <message>
        <source>Everyone on this account</source>
        <translation>Todos en esta cuenta</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the report: columns x rows</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;there is no such file&quot;)</extracomment>
        <translation>No se pudo leer %1 (%2).</translation>
    </message>
    <message>
        <source>%1: lines of the history of %3 that could not be read: %2. They were skipped, and the file keeps them as they are.</source>
        <extracomment>%1 is the file, %2 how many lines, %3 the player</extracomment>
        <translation>%1: líneas del historial de %3 que no se pudieron leer: %2. Se han omitido, y el archivo las conserva tal como están.</translation>
    </message>
    <message>
        <source>%1: games %2, stopped %3, none finished</source>
        <extracomment>%1 the board, %2 the games played, %3 those stopped by the must-win rule</extracomment>
        <translation>%1: partidas %2, detenidas %3, ninguna terminada</translation>
    </message>
    <message>
        <source>%1: games %2, stopped %3, best %4, median of the last %6: %5</source>
        <extracomment>%1 the board, %2 the games played, %3 those stopped by the must-win rule, %4 the fewest tries, %5 the median tries of the newest finished games, %6 how many</extracomment>
        <translation>%1: partidas %2, detenidas %3, récord %4, mediana de las últimas %6: %5</translation>
    </message>
    <message>
        <source>no games yet</source>
        <translation>todavía ninguna partida</translation>
    </message>
</context>
<context>
    <name>tandoro::ReportOption</name>
    <message>
        <source>Print each player&apos;s games, best and recent median per board, of the stores given after the options (files, or home folders), else of your own, and exit. Needs no display and changes no file.</source>
        <translation>Mostrar las partidas, el récord y la mediana reciente de cada jugador por tablero, de los almacenes dados tras las opciones (archivos o carpetas personales), o si no del propio, y salir. No necesita pantalla y no cambia ningún archivo.</translation>
    </message>
    <message>
        <source>With --report: print CSV instead of text.</source>
        <translation>Con --report: mostrar CSV en lugar de texto.</translation>
    </message>
    <message>
        <source>--csv goes only with --report.</source>
        <translation>--csv solo va con --report.</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Jugador:</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Tablero:</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size: columns x rows, as the scores table writes it</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Chart of the tries of each game</source>
        <translation>Gráfico de los intentos de cada partida</translation>
    </message>
    <message>
        <source>The table below lists the same games.</source>
        <translation>La tabla de abajo enumera las mismas partidas.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Everyone on this account</source>
        <translation>Todos en esta cuenta</translation>
    </message>
    <message>
        <source>Games played: %1, stopped: %2</source>
        <translation>Partidas jugadas: %1, detenidas: %2</translation>
    </message>
    <message>
        <source>Games played: %1</source>
        <translation>Partidas jugadas: %1</translation>
    </message>
    <message>
        <source>Best: %1 tries</source>
        <translation>Récord: %1 intentos</translation>
    </message>
    <message>
        <source>Best: none yet</source>
        <translation>Récord: todavía ninguno</translation>
    </message>
    <message>
        <source>Median of the last %1: %2 tries</source>
        <translation>Mediana de las últimas %1: %2 intentos</translation>
    </message>
    <message>
        <source>Each bar is a game&apos;s tries, the newest on the right, red when it was stopped. Green: the best. Grey: the %1 squares, which no game can beat.</source>
        <translation>Cada barra son los intentos de una partida, la más reciente a la derecha, en rojo si se detuvo. Verde: el récord. Gris: las %1 casillas, que ninguna partida puede mejorar.</translation>
    </message>
    <message>
        <source>Lines of this history that could not be read: %1. They are skipped, and the file keeps them as they are.</source>
        <translation>Líneas de este historial que no se pudieron leer: %1. Se omiten, y el archivo las conserva tal como están.</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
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
        <translation>En %1 se encuentra todo en %2 intentos o menos: ¿probar %3?</translation>
    </message>
    <message>
        <source>%1 finds everything on %2 in %3 tries or fewer: try %4?</source>
        <translation>%1 encuentra todo en %2 en %3 intentos o menos: ¿probar %4?</translation>
    </message>
    <message>
        <source>Try %1</source>
        <translation>Probar %1</translation>
    </message>
    <message>
        <source>The next games are on %1.</source>
        <translation>Las próximas partidas son en %1.</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progreso...</translation>
    </message>
</context>
<context>
    <name>AccessWords</name>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Row %1, square %2</source>
        <translation>Fila %1, casilla %2</translation>
    </message>
    <message>
        <source>This is the last game.</source>
        <translation>Esta es la última partida.</translation>
    </message>
    <message>
        <source>Time for a break!</source>
        <translation>¡Hora de descansar!</translation>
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
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Pulsadores</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Un pulsador</translation>
    </message>
    <message>
        <source>Two switches</source>
        <translation>Dos pulsadores</translation>
    </message>
    <message>
        <source>How long the highlight stays on each place with one switch</source>
        <translation>Cuánto tiempo se queda el resaltado en cada sitio con un pulsador</translation>
    </message>
    <message>
        <source>Step time:</source>
        <translation>Tiempo de paso:</translation>
    </message>
    <message>
        <source>Looking</source>
        <translation>Mirada</translation>
    </message>
    <message>
        <source>Pick by resting the pointer</source>
        <translation>Elegir dejando quieto el puntero</translation>
    </message>
    <message>
        <source>For a head or eye pointer: resting on a square or a button picks it</source>
        <translation>Para un puntero de cabeza u ojos: quedarse en una casilla o un botón lo elige</translation>
    </message>
    <message>
        <source>Resting time:</source>
        <translation>Tiempo quieto:</translation>
    </message>
    <message>
        <source>Playtime</source>
        <translation>Tiempo de juego</translation>
    </message>
    <message>
        <source>After this many games the game says it is time for a break</source>
        <translation>Tras tantas partidas el juego dice que es hora de descansar</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Partidas:</translation>
    </message>
    <message>
        <source>After this many minutes the game in play is the last</source>
        <translation>Tras tantos minutos la partida en juego es la última</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Step time</source>
        <translation>Tiempo de paso</translation>
    </message>
    <message>
        <source>Resting time</source>
        <translation>Tiempo quieto</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Access...</source>
        <translation>Acceso...</translation>
    </message>
    <message>
        <source>Playing with switches or by looking, and playtime</source>
        <translation>Jugar con pulsadores o con la mirada, y el tiempo de juego</translation>
    </message>
</context>
<context>
    <name>FamilyPictures</name>
    <message>
        <source>Find %1.</source>
        <extracomment>The game says these aloud to a child. %1 is the word a family gave its own picture (&quot;grandma&quot;), said as it stands</extracomment>
        <translation>Encuentra %1.</translation>
    </message>
    <message>
        <source>Find %1 on %2.</source>
        <extracomment>%1 is the word a family gave its own picture, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Encuentra %1 sobre %2.</translation>
    </message>
    <message>
        <source>Find %1 on %2 with stripes.</source>
        <extracomment>%1 is the word a family gave its own picture, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Encuentra %1 sobre rayas %2.</translation>
    </message>
</context>
<context>
    <name>tandoro::SetNotices</name>
    <message>
        <source>&quot;%1&quot; is not used: it cannot be read.</source>
        <extracomment>%1 is a file of a family&apos;s picture set</extracomment>
        <translation>No se usa «%1»: no se puede leer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it is too large.</source>
        <extracomment>%1 is a file of a family&apos;s picture set</extracomment>
        <translation>No se usa «%1»: es demasiado grande.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it refers to files outside itself.</source>
        <extracomment>%1 is a drawing (SVG) of a family&apos;s picture set that refers to other files</extracomment>
        <translation>No se usa «%1»: remite a otros archivos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it is not a recording.</source>
        <extracomment>%1 is a recording of a family&apos;s picture set</extracomment>
        <translation>No se usa «%1»: no es una grabación.</translation>
    </message>
    <message>
        <source>There is no picture set &quot;%1&quot;, so the game&apos;s own pictures are shown.</source>
        <extracomment>%1 is the name of a picture set the settings ask for</extracomment>
        <translation>No hay ningún conjunto de imágenes «%1», así que se muestran las imágenes del juego.</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; has fewer than 4 pictures that can be shown, so the game&apos;s own pictures are shown.</source>
        <extracomment>%1 is the name of a picture set</extracomment>
        <translation>El conjunto de imágenes «%1» tiene menos de 4 imágenes que se puedan mostrar, así que se muestran las imágenes del juego.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: the set has too many pictures.</source>
        <extracomment>%1 is a picture of a family&apos;s picture set that holds more pictures than are read</extracomment>
        <translation>No se usa «%1»: el conjunto tiene demasiadas imágenes.</translation>
    </message>
    <message numerus="yes">
        <source>And %n more.</source>
        <extracomment>After the first notices of a picture set&apos;s files that are not used: how many more there are</extracomment>
        <translation>
            <numerusform>Y %n más.</numerusform>
            <numerusform>Y %n más.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::SetupPictures</name>
    <message numerus="yes">
        <source>The picture set &quot;%1&quot; has %n pictures, so the board is %2 by %3.</source>
        <extracomment>%1 is the picture set&apos;s name, %n how many pictures it has, %2 and %3 the columns and rows of the largest board they fill</extracomment>
        <translation>
            <numerusform>El conjunto de imágenes «%1» tiene %n imagen, así que el tablero es de %2 por %3.</numerusform>
            <numerusform>El conjunto de imágenes «%1» tiene %n imágenes, así que el tablero es de %2 por %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgFamilyPictures</name>
    <message>
        <source>Family pictures</source>
        <translation>Imágenes de la familia</translation>
    </message>
    <message>
        <source>Pictures:</source>
        <translation>Imágenes:</translation>
    </message>
    <message>
        <source>New set...</source>
        <translation>Nuevo conjunto...</translation>
    </message>
    <message>
        <source>Pictures of the set</source>
        <translation>Imágenes del conjunto</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Palabra:</translation>
    </message>
    <message>
        <source>Add picture...</source>
        <translation>Añadir imagen...</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Play back</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Nivel de sonido</translation>
    </message>
    <message>
        <source>Keep the recording</source>
        <translation>Guardar la grabación</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Lo que ha pasado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The game&apos;s own pictures</source>
        <translation>Las imágenes del juego</translation>
    </message>
    <message>
        <source>A set&apos;s name cannot hold &quot;/&quot; or start with a dot.</source>
        <translation>El nombre de un conjunto no puede contener «/» ni empezar por un punto.</translation>
    </message>
    <message>
        <source>Could not make the folder &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a folder, %2 why it could not be made</extracomment>
        <translation>No se pudo crear la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <source>New set</source>
        <translation>Nuevo conjunto</translation>
    </message>
    <message>
        <source>The new set&apos;s name:</source>
        <translation>Nombre del nuevo conjunto:</translation>
    </message>
    <message>
        <source>Choose or make a set of your own first.</source>
        <translation>Elige o crea primero un conjunto propio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be added.</source>
        <extracomment>%1 is the picture file chosen</extracomment>
        <translation>«%1» es demasiado grande para añadirlo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture.</source>
        <translation>«%1» no se puede leer como imagen.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file the picture was to be copied to, %2 why it could not be</extracomment>
        <translation>No se pudo guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation>Añadir una imagen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg *.gif *.bmp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.svg *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; and its recordings from the set?</source>
        <extracomment>%1 is the picture&apos;s word</extracomment>
        <translation>¿Quitar «%1» y sus grabaciones del conjunto?</translation>
    </message>
    <message>
        <source>Could not save the word to &quot;%1&quot;.</source>
        <extracomment>%1 is the word file</extracomment>
        <translation>No se pudo guardar la palabra en «%1».</translation>
    </message>
    <message>
        <source>Recording is not possible: the game&apos;s sound module is missing.</source>
        <translation>No se puede grabar: falta el módulo de sonido del juego.</translation>
    </message>
    <message>
        <source>Recording is not possible: there is no microphone or sound server.</source>
        <translation>No se puede grabar: no hay micrófono ni servidor de sonido.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Recording: say the sentence now (at most 5 seconds).</source>
        <translation>Grabando: di la frase ahora (5 segundos como máximo).</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Grabar de nuevo</translation>
    </message>
    <message>
        <source>The recording failed.</source>
        <translation>La grabación ha fallado.</translation>
    </message>
    <message>
        <source>Play it back, then keep it or record again.</source>
        <translation>Escúchala y luego guárdala o graba de nuevo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played.</source>
        <extracomment>%1 is a recording&apos;s file</extracomment>
        <translation>No se puede reproducir «%1».</translation>
    </message>
    <message>
        <source>Could not keep &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 why it could not be saved</extracomment>
        <translation>No se pudo guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>The recording is kept.</source>
        <translation>La grabación está guardada.</translation>
    </message>
</context>
</TS>
