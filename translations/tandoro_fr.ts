<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>il fait plus de %1&#xa0;Mio</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose vif</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>vert vif</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>vert olive</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>bleu gris</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>jaune foncé</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>vert d’eau</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavande</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>bleu océan</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crème</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>orange clair</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>vert menthe</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rose clair</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>uni</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>hatched</source>
        <translation>rayé</translation>
    </message>
</context>
<context>
    <name>ColorOfStripes</name>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose vif</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>vert vif</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>vert olive</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>bleu gris</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>jaune foncé</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>vert d’eau</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavande</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>bleu océan</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crème</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>orange clair</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>vert menthe</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rose clair</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
</context>
<context>
    <name>ColorOnGround</name>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose vif</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>vert vif</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>olive green</source>
        <translation>vert olive</translation>
    </message>
    <message>
        <source>gray blue</source>
        <translation>bleu gris</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>jaune foncé</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>vert d’eau</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavande</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>bleu océan</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crème</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>orange clair</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>vert menthe</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rose clair</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>the X display &quot;%1&quot; (%2)</source>
        <extracomment>%1 is the display&apos;s name (&quot;:0&quot;), %2 where it was named (-display or DISPLAY)</extracomment>
        <translation>l’écran X «&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>l’écran Wayland «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR, where its socket lies, is not set</source>
        <translation>XDG_RUNTIME_DIR, où se trouve son socket, n’est pas défini</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; (%2)</source>
        <extracomment>%1 is the display&apos;s name (&quot;wayland-0&quot;), %2 the path of its socket</extracomment>
        <translation>l’écran Wayland «&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>On a machine without one, give it a virtual display with Xvfb (Debian package xvfb):</source>
        <translation>Sur une machine sans écran, donne-lui un écran virtuel avec Xvfb (paquet Debian xvfb)&#xa0;:</translation>
    </message>
    <message>
        <source>that is not the name of an X display</source>
        <translation>ce n’est pas un nom d’écran X</translation>
    </message>
    <message>
        <source>it does not answer, or does not let this user in</source>
        <translation>il ne répond pas, ou ne laisse pas entrer cet utilisateur</translation>
    </message>
    <message>
        <source>the path of its socket is too long</source>
        <translation>le chemin de son socket est trop long</translation>
    </message>
    <message>
        <source>no socket could be made: %1</source>
        <translation>impossible de créer un socket&#xa0;: %1</translation>
    </message>
    <message>
        <source>there is no such socket</source>
        <translation>ce socket n’existe pas</translation>
    </message>
    <message>
        <source>nothing listens on its socket</source>
        <translation>personne n’écoute sur son socket</translation>
    </message>
    <message>
        <source>cannot open a display to show the game on:</source>
        <translation>impossible d’ouvrir un écran pour afficher le jeu&#xa0;:</translation>
    </message>
    <message>
        <source>A DISPLAY or WAYLAND_DISPLAY kept from another session, as after sudo or ssh, may name a display
this user cannot reach: start the game from the desktop session it is to show on.</source>
        <translation>Un DISPLAY ou WAYLAND_DISPLAY hérité d’une autre session, comme après sudo ou ssh, peut désigner un écran
que cet utilisateur ne peut pas atteindre&#xa0;: lance le jeu depuis la session de bureau où il doit s’afficher.</translation>
    </message>
    <message>
        <source>there is no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>il n’y a pas d’écran où afficher le jeu (ni DISPLAY ni WAYLAND_DISPLAY n’est défini).</translation>
    </message>
    <message>
        <source>Tandoro is a game with a window: start it from a desktop session.</source>
        <translation>Tandoro est un jeu avec une fenêtre&#xa0;: lance-le depuis une session de bureau.</translation>
    </message>
    <message>
        <source>it has no screen %1</source>
        <extracomment>%1 is the number of the screen the display&apos;s name asks for (&quot;:0.7&quot;)</extracomment>
        <translation>il n’a pas d’écran %1</translation>
    </message>
    <message>
        <source>it closed the connection without answering</source>
        <translation>il a fermé la connexion sans répondre</translation>
    </message>
    <message>
        <source>it took the connection but gave no answer in %1 ms</source>
        <extracomment>%1 is a number of milliseconds</extracomment>
        <translation>il a accepté la connexion mais n’a pas répondu en %1&#xa0;ms</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot;</source>
        <extracomment>%1 is the name of a Qt platform plugin (&quot;wayland&quot;)</extracomment>
        <translation>la plateforme Qt «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>its plugin is not installed (installed: %1)</source>
        <extracomment>%1 lists the names of the platform plugins installed (&quot;offscreen, wayland, xcb&quot;)</extracomment>
        <translation>son module n’est pas installé (installés&#xa0;: %1)</translation>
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
        <translation>lettre %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>nombre %1</translation>
    </message>
    <message>
        <source>column %1, row %2, %3</source>
        <extracomment>A square of the board: its column and row, counted from 1, then what it shows</extracomment>
        <translation>colonne %1, ligne %2, %3</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>cachée</translation>
    </message>
    <message>
        <source>found</source>
        <translation>trouvée</translation>
    </message>
    <message>
        <source>uncovered</source>
        <translation>découverte</translation>
    </message>
</context>
<context>
    <name>MachineFile</name>
    <message>
        <source>The settings for this computer in &quot;%1&quot; could not be read (%2), so they are ignored.</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;permission denied&quot;)</extracomment>
        <translation>Les réglages de cet ordinateur dans «&#xa0;%1&#xa0;» n’ont pas pu être lus (%2), alors ils sont ignorés.</translation>
    </message>
    <message>
        <source>The settings for this computer in &quot;%1&quot; are damaged, so they are ignored.</source>
        <translation>Les réglages de cet ordinateur dans «&#xa0;%1&#xa0;» sont abîmés, alors ils sont ignorés.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: it is not text.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Language&quot;), %2 the computer&apos;s file</extracomment>
        <translation>%1 dans «&#xa0;%2&#xa0;» n’est pas utilisé&#xa0;: ce n’est pas du texte.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: it is neither text nor a dword.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;MustWin&quot;), %2 the computer&apos;s file</extracomment>
        <translation>%1 dans «&#xa0;%2&#xa0;» n’est pas utilisé&#xa0;: ce n’est ni du texte ni un dword.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: &quot;%3&quot; is neither 1 nor 0.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;ChildLock&quot;), %2 the computer&apos;s file, %3 the value given (&quot;yes&quot;)</extracomment>
        <translation>%1 dans «&#xa0;%2&#xa0;» n’est pas utilisé&#xa0;: «&#xa0;%3&#xa0;» n’est ni 1 ni 0.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: &quot;%3&quot; is not a whole number.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Cols&quot;), %2 the computer&apos;s file, %3 the value given</extracomment>
        <translation>%1 dans «&#xa0;%2&#xa0;» n’est pas utilisé&#xa0;: «&#xa0;%3&#xa0;» n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: %3 is not between %4 and %5.</source>
        <extracomment>%1 is the setting&apos;s name (&quot;Cols&quot;), %2 the computer&apos;s file, %3 the value given, %4 and %5 the smallest and the largest it may be</extracomment>
        <translation>%1 dans «&#xa0;%2&#xa0;» n’est pas utilisé&#xa0;: %3 n’est pas entre %4 et %5.</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: its line cannot be read (text is written in quotes, such as &quot;1&quot;).</source>
        <extracomment>%1 is the setting&apos;s name, %2 the computer&apos;s file</extracomment>
        <translation>%1 dans «&#xa0;%2&#xa0;» n’est pas utilisé&#xa0;: sa ligne est illisible (un texte s’écrit entre guillemets, comme &quot;1&quot;).</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot; is not used: Tandoro has no such setting.</source>
        <extracomment>%1 is the name the computer&apos;s file gives, %2 the file</extracomment>
        <translation>%1 dans «&#xa0;%2&#xa0;» n’est pas utilisé&#xa0;: Tandoro n’a pas ce réglage.</translation>
    </message>
</context>
<context>
    <name>PictureToFind</name>
    <message>
        <source>cheese</source>
        <translation>le fromage</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>l’ampoule</translation>
    </message>
    <message>
        <source>golf cart</source>
        <translation>la voiturette de golf</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>le soleil</translation>
    </message>
    <message>
        <source>globe</source>
        <translation>le globe</translation>
    </message>
    <message>
        <source>key</source>
        <translation>la clé</translation>
    </message>
    <message>
        <source>books</source>
        <translation>les livres</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>le cadenas</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>la boîte aux lettres</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>la lune</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>le crayon</translation>
    </message>
    <message>
        <source>telephone</source>
        <translation>le téléphone</translation>
    </message>
    <message>
        <source>walking person</source>
        <translation>le bonhomme qui marche</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>le drapeau</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>la couronne</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>la souris</translation>
    </message>
    <message>
        <source>magnifying glass</source>
        <translation>la loupe</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>le panneau stop</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <translation>le chronomètre</translation>
    </message>
    <message>
        <source>trash can</source>
        <translation>la poubelle</translation>
    </message>
    <message>
        <source>video camera</source>
        <translation>la caméra</translation>
    </message>
    <message>
        <source>watch</source>
        <translation>la montre</translation>
    </message>
    <message>
        <source>notepad</source>
        <translation>le bloc-notes</translation>
    </message>
    <message>
        <source>checkerboard</source>
        <translation>le damier</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>le bonhomme debout</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>cheese</source>
        <translation>fromage</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>ampoule</translation>
    </message>
    <message>
        <source>golf cart</source>
        <translation>voiturette de golf</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>soleil</translation>
    </message>
    <message>
        <source>globe</source>
        <translation>globe</translation>
    </message>
    <message>
        <source>key</source>
        <translation>clé</translation>
    </message>
    <message>
        <source>books</source>
        <translation>livres</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>cadenas</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>boîte aux lettres</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>lune</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>crayon</translation>
    </message>
    <message>
        <source>telephone</source>
        <translation>téléphone</translation>
    </message>
    <message>
        <source>walking person</source>
        <translation>bonhomme qui marche</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>drapeau</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>couronne</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>souris</translation>
    </message>
    <message>
        <source>magnifying glass</source>
        <translation>loupe</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>panneau stop</translation>
    </message>
    <message>
        <source>stopwatch</source>
        <translation>chronomètre</translation>
    </message>
    <message>
        <source>trash can</source>
        <translation>poubelle</translation>
    </message>
    <message>
        <source>video camera</source>
        <translation>caméra</translation>
    </message>
    <message>
        <source>watch</source>
        <translation>montre</translation>
    </message>
    <message>
        <source>notepad</source>
        <translation>bloc-notes</translation>
    </message>
    <message>
        <source>checkerboard</source>
        <translation>damier</translation>
    </message>
    <message>
        <source>standing person</source>
        <translation>bonhomme debout</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Could not save the players to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the players could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Impossible d’enregistrer les joueurs dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; in &quot;%2&quot; is left out: the name is missing, empty or not text.</source>
        <extracomment>%1 is the player&apos;s key in the file, %2 the file</extracomment>
        <translation>Le joueur « %1 » de « %2 » est laissé de côté : le nom manque, est vide ou n’est pas du texte.</translation>
    </message>
    <message>
        <source>The picture of %1 in &quot;%2&quot; cannot be read, so the first picture is shown.</source>
        <extracomment>%1 is the player&apos;s name, %2 the file</extracomment>
        <translation>L’image de %1 dans « %2 » est illisible, la première image est donc affichée.</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; in &quot;%2&quot; is left out: players are numbered from 1.</source>
        <extracomment>%1 is the player&apos;s key in the file, %2 the file</extracomment>
        <translation>Le joueur « %1 » de « %2 » est laissé de côté : les joueurs sont numérotés à partir de 1.</translation>
    </message>
    <message>
        <source>%1 is no longer among the players in &quot;%2&quot;: another game may have changed them.</source>
        <extracomment>%1 is the player&apos;s name, %2 the file</extracomment>
        <translation>%1 ne fait plus partie des joueurs de « %2 » : une autre partie les a peut-être modifiés.</translation>
    </message>
    <message>
        <source>The players are set for this computer.</source>
        <translation>Les joueurs sont fixés pour cet ordinateur.</translation>
    </message>
    <message>
        <source>A player needs a name.</source>
        <translation>Un joueur a besoin d’un nom.</translation>
    </message>
    <message>
        <source>There is no such picture.</source>
        <translation>Cette image n’existe pas.</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>its folder could not be made</source>
        <translation>son dossier n’a pas pu être créé</translation>
    </message>
    <message>
        <source>another program kept the file locked</source>
        <translation>un autre programme gardait le fichier verrouillé</translation>
    </message>
    <message>
        <source>the file could not be locked</source>
        <translation>le fichier n’a pas pu être verrouillé</translation>
    </message>
    <message>
        <source>the link could not be followed</source>
        <translation>le lien n’a pas pu être suivi</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <translation>c’est un lien symbolique vers «&#xa0;%1&#xa0;», qui n’existe pas</translation>
    </message>
    <message>
        <source>the file as it is now could not be read (%1)</source>
        <translation>le fichier tel qu’il est maintenant n’a pas pu être lu (%1)</translation>
    </message>
    <message>
        <source>a copy of the damaged file could not be kept</source>
        <translation>une copie du fichier abîmé n’a pas pu être gardée</translation>
    </message>
    <message>
        <source>the new file could not be put in its place</source>
        <translation>le nouveau fichier n’a pas pu prendre sa place</translation>
    </message>
    <message>
        <source>the new file could not be written</source>
        <translation>le nouveau fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>the file would grow past %1 MiB, which the game cannot read again, so it is left as it is</source>
        <extracomment>%1 is the largest size read, in MiB (&quot;16&quot;)</extracomment>
        <translation>le fichier dépasserait %1 Mio, que le jeu ne peut pas relire, il est donc laissé tel quel</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not be read (%2), so the defaults are used. The file is left as it is.</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;it is not a regular file&quot;)</extracomment>
        <translation>Les réglages et les records de «&#xa0;%1&#xa0;» n’ont pas pu être lus (%2), alors les réglages par défaut sont utilisés. Le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not all be read, so those that could not be read were reset to their defaults.</source>
        <translation>Les réglages et les records de «&#xa0;%1&#xa0;» n’ont pas tous pu être lus&#xa0;; ceux qui n’ont pas pu l’être ont repris leur valeur par défaut.</translation>
    </message>
    <message>
        <source>The settings and best scores in &quot;%1&quot; could not all be read, so those that could not be read take their defaults. The file is left as it is for now; the next save keeps a copy of it.</source>
        <translation>Les réglages et les records de «&#xa0;%1&#xa0;» n’ont pas tous pu être lus&#xa0;; ceux qui n’ont pas pu l’être prennent leur valeur par défaut. Le fichier est laissé tel quel pour l’instant&#xa0;; le prochain enregistrement en garde une copie.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>Le fichier tel qu’il était est gardé sous le nom «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>These values in &quot;%1&quot; are not text, so their defaults were used.</source>
        <translation>Ces valeurs de «&#xa0;%1&#xa0;» ne sont pas du texte, alors leurs valeurs par défaut ont été utilisées.</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the settings could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Les réglages n’ont pas pu être enregistrés dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not save the best scores to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the scores could not be saved (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Les records n’ont pas pu être enregistrés dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not clear the best scores in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the scores could not be cleared (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Les records de «&#xa0;%1&#xa0;» n’ont pas pu être effacés&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not save the new best score to &quot;%1&quot;: %2. It is not kept, nor the name given for it.</source>
        <extracomment>%1 is the file, %2 why the score could not be saved (&quot;another program kept the file locked&quot;)</extracomment>
        <translation>Le nouveau record n’a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;: %2. Il n’est pas gardé, ni le nom donné pour lui.</translation>
    </message>
</context>
<context>
    <name>SoundCues</name>
    <message>
        <source>Find the %1.</source>
        <extracomment>The game says these aloud to a child who cannot read yet. %1 is what the picture shows, as PictureToFind gives it: &quot;cheese&quot; in English, which has &quot;the&quot; here; a translation puts the article and the case in PictureToFind (&quot;den Käse&quot;) and leaves it out here</extracomment>
        <translation>Trouve %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <extracomment>%1 is what the picture shows (PictureToFind), %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Trouve %1 sur fond %2.</translation>
    </message>
    <message>
        <source>Find the %1 on %2 with stripes.</source>
        <extracomment>%1 is what the picture shows (PictureToFind), %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Trouve %1 sur fond %2 à rayures.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Trouve la lettre %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <extracomment>%1 is a letter, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Trouve la lettre %1 sur fond %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2 with stripes.</source>
        <extracomment>%1 is a letter, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Trouve la lettre %1 sur fond %2 à rayures.</translation>
    </message>
    <message>
        <source>Find number %1.</source>
        <translation>Trouve le nombre %1.</translation>
    </message>
    <message>
        <source>Find number %1 on %2.</source>
        <extracomment>%1 is a number, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Trouve le nombre %1 sur fond %2.</translation>
    </message>
    <message>
        <source>Find number %1 on %2 with stripes.</source>
        <extracomment>%1 is a number, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Trouve le nombre %1 sur fond %2 à rayures.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2.</source>
        <extracomment>%1 is a letter, %2 the number written after it (&quot;B1&quot;)</extracomment>
        <translation>Trouve la lettre %1 avec le nombre %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2 on %3.</source>
        <extracomment>%1 is a letter, %2 the number after it, %3 the colour of its square (ColorOnGround)</extracomment>
        <translation>Trouve la lettre %1 avec le nombre %2 sur fond %3.</translation>
    </message>
    <message>
        <source>Find the letter %1 with number %2 on %3 with stripes.</source>
        <extracomment>%1 is a letter, %2 the number after it, %3 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Trouve la lettre %1 avec le nombre %2 sur fond %3 à rayures.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <extracomment>%1 is a colour (ColorNames): the square to find is filled with it</extracomment>
        <translation>Trouve le carré %1.</translation>
    </message>
    <message>
        <source>Find %1 with stripes.</source>
        <extracomment>%1 is a colour (ColorOfStripes): the square to find has stripes of it</extracomment>
        <translation>Trouve le carré %1 à rayures.</translation>
    </message>
    <message>
        <source>All found!</source>
        <translation>Tout est trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>All found! That is a new best!</source>
        <extracomment>Said when the last square is found in fewer tries than ever on this board</extracomment>
        <translation>Tout est trouvé&#xa0;! C&apos;est un nouveau record&#xa0;!</translation>
    </message>
    <message>
        <source>Let&apos;s play again!</source>
        <extracomment>Said when the must-win rule ends a game that can no longer beat the best score</extracomment>
        <translation>On rejoue&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TRegIniFile</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valable pour «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>tandoro::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Afficher la version du programme et quitter.</translation>
    </message>
    <message>
        <source>Tandoro, a memory game for young children. It opens a window, on an X11 or Wayland display.</source>
        <translation>Tandoro, un jeu de mémoire pour les petits. Il ouvre une fenêtre, sur un écran X11 ou Wayland.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Usage&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display, -style and -reverse, are taken too.</source>
        <translation>Les options propres à Qt, comme -platform, -display, -style et -reverse, sont aussi acceptées.</translation>
    </message>
    <message>
        <source>See &apos;%1 --help&apos; for the options.</source>
        <translation>Voir «&#xa0;%1 --help&#xa0;» pour les options.</translation>
    </message>
    <message>
        <source>the game takes no arguments, but was given &apos;%1&apos;.</source>
        <translation>le jeu ne prend pas d’argument, mais a reçu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; given to %2 is no place on the screen, such as +100+50.</source>
        <extracomment>%1 is what was given, %2 the option (&quot;-geometry&quot;)</extracomment>
        <translation>«&#xa0;%1&#xa0;» donné à %2 n’est pas une place sur l’écran, comme +100+50.</translation>
    </message>
    <message>
        <source>Hide Exit, Setup and the scores&apos; Reset, and keep the window from being closed; Ctrl+Shift+Q still ends the game.</source>
        <translation>Masquer Quitter, Réglages et Effacer des records, et empêcher de fermer la fenêtre&#xa0;; Ctrl+Maj+Q termine quand même le jeu.</translation>
    </message>
    <message>
        <source>Speak this language (de, en, es, fr, it, nl, pl or pt_BR) instead of the desktop&apos;s.</source>
        <translation>Parler cette langue (de, en, es, fr, it, nl, pl ou pt_BR) au lieu de celle du bureau.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>the language is set for this computer, so --language is not used.</source>
        <translation>la langue est fixée pour cet ordinateur, alors --language n’est pas utilisé.</translation>
    </message>
    <message>
        <source>Tandoro does not speak the language &apos;%1&apos;, so it speaks the desktop&apos;s language.</source>
        <translation>Tandoro ne parle pas la langue «&#xa0;%1&#xa0;», alors il parle celle du bureau.</translation>
    </message>
    <message>
        <source>Play without sound effects or speech this time; the settings stay as they are.</source>
        <translation>Jouer cette fois sans sons ni voix&#xa0;; les réglages restent tels quels.</translation>
    </message>
    <message>
        <source>full screen is set for this computer, so --fullscreen is not used.</source>
        <translation>le plein écran est fixé pour cet ordinateur, alors --fullscreen n’est pas utilisé.</translation>
    </message>
    <message>
        <source>Start in full screen, the game as large as the screen allows (F11 leaves it, unless the child lock is on or full screen is set for this computer).</source>
        <translation>Démarrer en plein écran, le jeu aussi grand que l’écran le permet (F11 en sort, sauf si le verrou enfant est activé ou si le plein écran est fixé pour cet ordinateur).</translation>
    </message>
    <message>
        <source>Start the game of this player of the roster at once, without &quot;Who is playing?&quot;.</source>
        <translation>Lancer tout de suite la partie de ce joueur de la liste, sans « Qui joue ? ».</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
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
        <translation>Attention</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>tandoro::PlayerChoice</name>
    <message>
        <source>There is no player named &quot;%1&quot;.</source>
        <extracomment>On standard error: --player named no player of the roster</extracomment>
        <translation>Il n’y a pas de joueur nommé « %1 ».</translation>
    </message>
</context>
<context>
    <name>tandoro::TAboutBox</name>
    <message>
        <source>About Tandoro</source>
        <translation>À propos de Tandoro</translation>
    </message>
    <message>
        <source>Photograph of a child</source>
        <translation>Photo d’un enfant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Version %1  %2 bit (%3)</source>
        <extracomment>%1 is the version, major and minor (&quot;1.1&quot;), %2 the build&apos;s word size, %3 the system.</extracomment>
        <translation>Version %1  %2 bits (%3)</translation>
    </message>
    <message>
        <source>For grown-ups: Ctrl+Shift+Q ends the game, also while the child lock hides Exit.</source>
        <translation>Pour les grands&#xa0;: Ctrl+Maj+Q termine le jeu, même quand le verrou enfant cache Quitter.</translation>
    </message>
</context>
<context>
    <name>tandoro::TGameForm</name>
    <message>
        <source>All done!</source>
        <translation>Bravo, tout est trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Partie arrêtée&#xa0;!
Dommage, tu ne peux plus battre le record&#xa0;!</translation>
    </message>
    <message>
        <source>Exit Tandoro?</source>
        <translation>Quitter Tandoro&#xa0;?</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to a square and uncover it; Space turns over the square you are on.</source>
        <translation>Les flèches, Début, Fin, Page précédente et Page suivante vont sur une case et la retournent&#xa0;; Espace retourne la case où tu es.</translation>
    </message>
    <message>
        <source>The best score can no longer be beaten.</source>
        <translation>Le record ne peut plus être battu.</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Trouve&#xa0;:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Trouvés&#xa0;:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Essais&#xa0;:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Record&#xa0;:</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Réglages...</translation>
    </message>
    <message>
        <source>Scores...</source>
        <translation>Records...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>New game, %1 by %2.</source>
        <extracomment>Said when a game begins: the board&apos;s columns and rows</extracomment>
        <translation>Nouvelle partie, %1 sur %2.</translation>
    </message>
    <message>
        <source>New game, %1 by %2. Find %3.</source>
        <extracomment>Said when a game begins: the board&apos;s columns and rows, the thing to find</extracomment>
        <translation>Nouvelle partie, %1 sur %2. Trouve&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Found it!</source>
        <translation>Trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Found it! Now find %1.</source>
        <translation>Trouvé&#xa0;! Maintenant, trouve&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>All found in %n tries.</source>
        <translation>
            <numerusform>Tout trouvé en %n essai.</numerusform>
            <numerusform>Tout trouvé en %n essais.</numerusform>
        </translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>That is a new best, %1!</source>
        <extracomment>Said and shown when a player has a new best score: the player&apos;s name</extracomment>
        <translation>C’est un nouveau record, %1 !</translation>
    </message>
</context>
<context>
    <name>tandoro::TRosterForm</name>
    <message>
        <source>Who is playing?</source>
        <translation>Qui joue ?</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The roster&apos;s page shown, of how many</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Nouveau record&#xa0;!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Tu as le record pour cette taille de grille&#xa0;!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ton prénom&#xa0;:</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgPlayer</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture&apos;s name for a screen reader: its number, 1 to 25</extracomment>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgPlayers</name>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Picture...</source>
        <translation>Image...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Nouveau joueur</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Remove %1 from the players? Their own best scores go with them.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>Retirer %1 des joueurs ? Ses meilleurs scores partent avec.</translation>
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
        <translation>Effacer</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the scores table: columns x rows</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Veux-tu vraiment effacer tous les records&#xa0;?</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgSetup</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Clique sur une couleur pour la changer</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Clique ici pour activer ou désactiver les couleurs</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Clique ici pour activer ou désactiver les images</translation>
    </message>
    <message>
        <source>Tandoro Setup</source>
        <translation>Réglages de Tandoro</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Combien de cases de large aura la grille</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Combien de cases de haut aura la grille</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Check the things you want to match</source>
        <translation>Coche ce qu’il faut retrouver</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Clique ici pour activer ou désactiver les lettres</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Clique ici pour activer ou désactiver les nombres</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Arrêter si le record est hors de portée</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Si tu coches ceci, tu dois battre le record, sinon la partie s’arrête&#xa0;!</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Uni</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>Rayé</translation>
    </message>
    <message>
        <source>Item colors</source>
        <translation>Couleurs des objets</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Fixé pour cet ordinateur</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Check this to hear a sound when something is found</source>
        <translation>Coche ici pour entendre un son quand quelque chose est trouvé</translation>
    </message>
    <message>
        <source>Say what to find</source>
        <translation>Dire ce qu’il faut trouver</translation>
    </message>
    <message>
        <source>Check this to hear what to find, for children who cannot read yet</source>
        <translation>Coche ici pour entendre ce qu’il faut trouver, pour les enfants qui ne savent pas encore lire</translation>
    </message>
    <message>
        <source>Players...</source>
        <translation>Joueurs...</translation>
    </message>
    <message>
        <source>Family pictures...</source>
        <translation>Images famille...</translation>
    </message>
    <message>
        <source>Choose the pictures the game shows, or make your own</source>
        <translation>Choisissez les images que montre le jeu, ou faites les vôtres</translation>
    </message>
</context>
<context>
    <name>GameHistory</name>
    <message>
        <source>Could not keep this game in the history in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 why the game could not be kept (&quot;the file could not be locked (...)&quot;)</extracomment>
        <translation>Impossible de garder cette partie dans l’historique de «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>tandoro::Report</name>
    <message>
        <source>Everyone on this account</source>
        <translation>Tous les joueurs de ce compte</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size in the report: columns x rows</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%1 is the file, %2 why it could not be read (&quot;there is no such file&quot;)</extracomment>
        <translation>%1 n’a pas pu être lu (%2).</translation>
    </message>
    <message>
        <source>%1: lines of the history of %3 that could not be read: %2. They were skipped, and the file keeps them as they are.</source>
        <extracomment>%1 is the file, %2 how many lines, %3 the player</extracomment>
        <translation>%1&#xa0;: lignes de l’historique de %3 illisibles&#xa0;: %2. Elles ont été ignorées, et le fichier les garde telles quelles.</translation>
    </message>
    <message>
        <source>%1: games %2, stopped %3, none finished</source>
        <extracomment>%1 the board, %2 the games played, %3 those stopped by the must-win rule</extracomment>
        <translation>%1&#xa0;: parties %2, arrêtées %3, aucune terminée</translation>
    </message>
    <message>
        <source>%1: games %2, stopped %3, best %4, median of the last %6: %5</source>
        <extracomment>%1 the board, %2 the games played, %3 those stopped by the must-win rule, %4 the fewest tries, %5 the median tries of the newest finished games, %6 how many</extracomment>
        <translation>%1&#xa0;: parties %2, arrêtées %3, record %4, médiane des %6 dernières&#xa0;: %5</translation>
    </message>
    <message>
        <source>no games yet</source>
        <translation>pas encore de partie</translation>
    </message>
</context>
<context>
    <name>tandoro::ReportOption</name>
    <message>
        <source>Print each player&apos;s games, best and recent median per board, of the stores given after the options (files, or home folders), else of your own, and exit. Needs no display and changes no file.</source>
        <translation>Afficher pour chaque joueur les parties, le record et la médiane récente par grille, des fichiers de sauvegarde donnés après les options (fichiers ou dossiers personnels), sinon du vôtre, puis quitter. Sans écran, et sans modifier aucun fichier.</translation>
    </message>
    <message>
        <source>With --report: print CSV instead of text.</source>
        <translation>Avec --report&#xa0;: afficher du CSV au lieu du texte.</translation>
    </message>
    <message>
        <source>--csv goes only with --report.</source>
        <translation>--csv ne va qu’avec --report.</translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Joueur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Grille&#xa0;:</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size: columns x rows, as the scores table writes it</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Chart of the tries of each game</source>
        <translation>Graphique des essais de chaque partie</translation>
    </message>
    <message>
        <source>The table below lists the same games.</source>
        <translation>Le tableau ci-dessous liste les mêmes parties.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Everyone on this account</source>
        <translation>Tous les joueurs de ce compte</translation>
    </message>
    <message>
        <source>Games played: %1, stopped: %2</source>
        <translation>Parties jouées&#xa0;: %1, arrêtées&#xa0;: %2</translation>
    </message>
    <message>
        <source>Games played: %1</source>
        <translation>Parties jouées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Best: %1 tries</source>
        <translation>Record&#xa0;: %1 essais</translation>
    </message>
    <message>
        <source>Best: none yet</source>
        <translation>Record&#xa0;: pas encore</translation>
    </message>
    <message>
        <source>Median of the last %1: %2 tries</source>
        <translation>Médiane des %1 dernières&#xa0;: %2 essais</translation>
    </message>
    <message>
        <source>Each bar is a game&apos;s tries, the newest on the right, red when it was stopped. Green: the best. Grey: the %1 squares, which no game can beat.</source>
        <translation>Chaque barre montre les essais d’une partie, la plus récente à droite, en rouge si elle a été arrêtée. Vert&#xa0;: le record. Gris&#xa0;: les %1 cases, qu’aucune partie ne peut battre.</translation>
    </message>
    <message>
        <source>Lines of this history that could not be read: %1. They are skipped, and the file keeps them as they are.</source>
        <translation>Lignes de cet historique illisibles&#xa0;: %1. Elles sont ignorées, et le fichier les garde telles quelles.</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêtée</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A board size in a sentence: columns × rows</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Everything on %1 is found in %2 tries or fewer: try %3?</source>
        <translation>Sur %1, tout est trouvé en %2 essais ou moins&#xa0;: essayer %3&#xa0;?</translation>
    </message>
    <message>
        <source>%1 finds everything on %2 in %3 tries or fewer: try %4?</source>
        <translation>%1 trouve tout sur %2 en %3 essais ou moins&#xa0;: essayer %4&#xa0;?</translation>
    </message>
    <message>
        <source>Try %1</source>
        <translation>Essayer %1</translation>
    </message>
    <message>
        <source>The next games are on %1.</source>
        <translation>Les prochaines parties se jouent sur %1.</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progrès...</translation>
    </message>
</context>
<context>
    <name>AccessWords</name>
    <message>
        <source>Row %1</source>
        <translation>Rangée %1</translation>
    </message>
    <message>
        <source>Row %1, square %2</source>
        <translation>Rangée %1, case %2</translation>
    </message>
    <message>
        <source>This is the last game.</source>
        <translation>C’est la dernière partie.</translation>
    </message>
    <message>
        <source>Time for a break!</source>
        <translation>C’est l’heure de la pause !</translation>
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
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Contacteurs</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Un contacteur</translation>
    </message>
    <message>
        <source>Two switches</source>
        <translation>Deux contacteurs</translation>
    </message>
    <message>
        <source>How long the highlight stays on each place with one switch</source>
        <translation>Combien de temps la surbrillance reste sur chaque place avec un contacteur</translation>
    </message>
    <message>
        <source>Step time:</source>
        <translation>Durée d’un pas :</translation>
    </message>
    <message>
        <source>Looking</source>
        <translation>Regard</translation>
    </message>
    <message>
        <source>Pick by resting the pointer</source>
        <translation>Choisir en laissant le pointeur immobile</translation>
    </message>
    <message>
        <source>For a head or eye pointer: resting on a square or a button picks it</source>
        <translation>Pour un pointeur de tête ou des yeux : rester sur une case ou un bouton le choisit</translation>
    </message>
    <message>
        <source>Resting time:</source>
        <translation>Durée d’arrêt :</translation>
    </message>
    <message>
        <source>Playtime</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>After this many games the game says it is time for a break</source>
        <translation>Après autant de parties, le jeu dit que c’est l’heure de la pause</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Parties :</translation>
    </message>
    <message>
        <source>After this many minutes the game in play is the last</source>
        <translation>Après autant de minutes, la partie en cours est la dernière</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutes :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Step time</source>
        <translation>Durée d’un pas</translation>
    </message>
    <message>
        <source>Resting time</source>
        <translation>Durée d’arrêt</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Access...</source>
        <translation>Accès...</translation>
    </message>
    <message>
        <source>Playing with switches or by looking, and playtime</source>
        <translation>Jouer avec des contacteurs ou du regard, et le temps de jeu</translation>
    </message>
</context>
<context>
    <name>FamilyPictures</name>
    <message>
        <source>Find %1.</source>
        <extracomment>The game says these aloud to a child. %1 is the word a family gave its own picture (&quot;grandma&quot;), said as it stands</extracomment>
        <translation>Trouve %1.</translation>
    </message>
    <message>
        <source>Find %1 on %2.</source>
        <extracomment>%1 is the word a family gave its own picture, %2 the colour of its square (ColorOnGround)</extracomment>
        <translation>Trouve %1 sur %2.</translation>
    </message>
    <message>
        <source>Find %1 on %2 with stripes.</source>
        <extracomment>%1 is the word a family gave its own picture, %2 the colour of the stripes on its square (ColorOfStripes)</extracomment>
        <translation>Trouve %1 sur des rayures %2.</translation>
    </message>
</context>
<context>
    <name>tandoro::SetNotices</name>
    <message>
        <source>&quot;%1&quot; is not used: it cannot be read.</source>
        <extracomment>%1 is a file of a family&apos;s picture set</extracomment>
        <translation>« %1 » n’est pas utilisé : le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it is too large.</source>
        <extracomment>%1 is a file of a family&apos;s picture set</extracomment>
        <translation>« %1 » n’est pas utilisé : le fichier est trop grand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it refers to files outside itself.</source>
        <extracomment>%1 is a drawing (SVG) of a family&apos;s picture set that refers to other files</extracomment>
        <translation>« %1 » n’est pas utilisé : il renvoie à d’autres fichiers.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: it is not a recording.</source>
        <extracomment>%1 is a recording of a family&apos;s picture set</extracomment>
        <translation>« %1 » n’est pas utilisé : ce n’est pas un enregistrement.</translation>
    </message>
    <message>
        <source>There is no picture set &quot;%1&quot;, so the game&apos;s own pictures are shown.</source>
        <extracomment>%1 is the name of a picture set the settings ask for</extracomment>
        <translation>Il n’y a pas de série d’images « %1 », le jeu montre donc ses propres images.</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; has fewer than 4 pictures that can be shown, so the game&apos;s own pictures are shown.</source>
        <extracomment>%1 is the name of a picture set</extracomment>
        <translation>La série d’images « %1 » a moins de 4 images affichables, le jeu montre donc ses propres images.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not used: the set has too many pictures.</source>
        <extracomment>%1 is a picture of a family&apos;s picture set that holds more pictures than are read</extracomment>
        <translation>« %1 » n’est pas utilisé : la série a trop d’images.</translation>
    </message>
    <message numerus="yes">
        <source>And %n more.</source>
        <extracomment>After the first notices of a picture set&apos;s files that are not used: how many more there are</extracomment>
        <translation>
            <numerusform>Et %n de plus.</numerusform>
            <numerusform>Et %n de plus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::SetupPictures</name>
    <message numerus="yes">
        <source>The picture set &quot;%1&quot; has %n pictures, so the board is %2 by %3.</source>
        <extracomment>%1 is the picture set&apos;s name, %n how many pictures it has, %2 and %3 the columns and rows of the largest board they fill</extracomment>
        <translation>
            <numerusform>La série d’images « %1 » a %n image, le plateau fait donc %2 sur %3.</numerusform>
            <numerusform>La série d’images « %1 » a %n images, le plateau fait donc %2 sur %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tandoro::TdlgFamilyPictures</name>
    <message>
        <source>Family pictures</source>
        <translation>Images de la famille</translation>
    </message>
    <message>
        <source>Pictures:</source>
        <translation>Images :</translation>
    </message>
    <message>
        <source>New set...</source>
        <translation>Nouvelle série...</translation>
    </message>
    <message>
        <source>Pictures of the set</source>
        <translation>Images de la série</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Mot :</translation>
    </message>
    <message>
        <source>Add picture...</source>
        <translation>Ajouter une image...</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Retirer l’image</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Play back</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Sound level</source>
        <translation>Niveau sonore</translation>
    </message>
    <message>
        <source>Keep the recording</source>
        <translation>Garder l’enregistrement</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Ce qui s’est passé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The game&apos;s own pictures</source>
        <translation>Les images du jeu</translation>
    </message>
    <message>
        <source>A set&apos;s name cannot hold &quot;/&quot; or start with a dot.</source>
        <translation>Le nom d’une série ne peut pas contenir « / » ni commencer par un point.</translation>
    </message>
    <message>
        <source>Could not make the folder &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a folder, %2 why it could not be made</extracomment>
        <translation>Impossible de créer le dossier « %1 » : %2.</translation>
    </message>
    <message>
        <source>New set</source>
        <translation>Nouvelle série</translation>
    </message>
    <message>
        <source>The new set&apos;s name:</source>
        <translation>Nom de la nouvelle série :</translation>
    </message>
    <message>
        <source>Choose or make a set of your own first.</source>
        <translation>Choisissez ou créez d’abord votre propre série.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be added.</source>
        <extracomment>%1 is the picture file chosen</extracomment>
        <translation>« %1 » est trop grand pour être ajouté.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture.</source>
        <translation>« %1 » ne peut pas être lu comme une image.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file the picture was to be copied to, %2 why it could not be</extracomment>
        <translation>Impossible d’enregistrer « %1 » : %2.</translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg *.gif *.bmp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.svg *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; and its recordings from the set?</source>
        <extracomment>%1 is the picture&apos;s word</extracomment>
        <translation>Retirer « %1 » et ses enregistrements de la série ?</translation>
    </message>
    <message>
        <source>Could not save the word to &quot;%1&quot;.</source>
        <extracomment>%1 is the word file</extracomment>
        <translation>Impossible d’enregistrer le mot dans « %1 ».</translation>
    </message>
    <message>
        <source>Recording is not possible: the game&apos;s sound module is missing.</source>
        <translation>Impossible d’enregistrer : le module sonore du jeu manque.</translation>
    </message>
    <message>
        <source>Recording is not possible: there is no microphone or sound server.</source>
        <translation>Impossible d’enregistrer : il n’y a ni micro ni serveur de son.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Recording: say the sentence now (at most 5 seconds).</source>
        <translation>Enregistrement : dites la phrase maintenant (5 secondes au plus).</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Réenregistrer</translation>
    </message>
    <message>
        <source>The recording failed.</source>
        <translation>L’enregistrement a échoué.</translation>
    </message>
    <message>
        <source>Play it back, then keep it or record again.</source>
        <translation>Écoutez-le, puis gardez-le ou réenregistrez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played.</source>
        <extracomment>%1 is a recording&apos;s file</extracomment>
        <translation>« %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Could not keep &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the recording&apos;s file, %2 why it could not be saved</extracomment>
        <translation>Impossible de garder « %1 » : %2.</translation>
    </message>
    <message>
        <source>The recording is kept.</source>
        <translation>L’enregistrement est gardé.</translation>
    </message>
</context>
</TS>
