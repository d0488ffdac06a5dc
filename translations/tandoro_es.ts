<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>rosa</translation>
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
        <translation>globo terráqueo</translation>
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
        <translation>papelera</translation>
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
    <name>tandoro::TAboutBox</name>
    <message>
        <source>Version 1.1  32 bit (Win 95)</source>
        <translation>Versión 1.1  32 bits (Win 95)</translation>
    </message>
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
</context>
<context>
    <name>tandoro::TGameForm</name>
    <message>
        <source>All done!</source>
        <translation>¡Lo lograste!</translation>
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
</context>
</TS>
