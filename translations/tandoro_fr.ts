<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>rose</translation>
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
        <translation>vert d&apos;eau</translation>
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
    <name>tandoro::TAboutBox</name>
    <message>
        <source>Version 1.1  32 bit (Win 95)</source>
        <translation>Version 1.1  32 bits (Win 95)</translation>
    </message>
    <message>
        <source>About Tandoro</source>
        <translation>À propos de Tandoro</translation>
    </message>
    <message>
        <source>Photograph of a child</source>
        <translation>Photo d&apos;un enfant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Plateau</translation>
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
        <translation>Coche ce qu&apos;il faut retrouver</translation>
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
        <translation>Si tu coches ceci, tu dois battre le record, sinon la partie s&apos;arrête&#xa0;!</translation>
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
</context>
</TS>
