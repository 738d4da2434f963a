<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>LessonGraphs</name>
    <message>
        <source>A complete graph</source>
        <translation>Un graphe complet</translation>
    </message>
    <message>
        <source>Every pair of the 5 vertices is joined: 10 edges.</source>
        <translation>Chaque paire des 5 sommets est reliée&#xa0;: 10 arêtes.</translation>
    </message>
    <message>
        <source>The sample</source>
        <translation>L&apos;exemple</translation>
    </message>
    <message>
        <source>Kruskal&apos;s and Prim&apos;s algorithms build the same tree here, taking its edges in different orders.</source>
        <translation>Les algorithmes de Kruskal et de Prim construisent ici le même arbre, en prenant ses arêtes dans des ordres différents.</translation>
    </message>
    <message>
        <source>Kruskal&apos;s and Prim&apos;s trees differ</source>
        <translation>Les arbres de Kruskal et de Prim diffèrent</translation>
    </message>
    <message>
        <source>Equal weights let the two algorithms end with different minimal trees of the same weight.</source>
        <translation>Des poids égaux font aboutir les deux algorithmes à des arbres minimaux différents de même poids.</translation>
    </message>
    <message>
        <source>Many minimal trees</source>
        <translation>De nombreux arbres minimaux</translation>
    </message>
    <message>
        <source>Every edge weighs the same, so each of the graph&apos;s 40 spanning trees is minimal.</source>
        <translation>Toutes les arêtes ont le même poids&#xa0;: chacun des 40 arbres couvrants du graphe est donc minimal.</translation>
    </message>
    <message>
        <source>A unique tree despite equal weights</source>
        <translation>Un arbre unique malgré des poids égaux</translation>
    </message>
    <message>
        <source>Several edges share a weight, yet only one spanning tree is minimal.</source>
        <translation>Plusieurs arêtes ont le même poids, mais un seul arbre couvrant est minimal.</translation>
    </message>
    <message>
        <source>A graph that is not connected</source>
        <translation>Un graphe non connexe</translation>
    </message>
    <message>
        <source>No edge joins the two parts: there is no spanning tree, only a spanning forest.</source>
        <translation>Aucune arête ne relie les deux parties&#xa0;: il n&apos;y a pas d&apos;arbre couvrant, seulement une forêt couvrante.</translation>
    </message>
    <message>
        <source>The nearest-neighbour mistake</source>
        <translation>L&apos;erreur du plus proche voisin</translation>
    </message>
    <message>
        <source>Walking from A always to the nearest new vertex makes a path heavier than the minimal tree.</source>
        <translation>Aller de A toujours au nouveau sommet le plus proche donne un chemin plus lourd que l&apos;arbre minimal.</translation>
    </message>
    <message>
        <source>A grid</source>
        <translation>Une grille</translation>
    </message>
    <message>
        <source>A 4 by 4 grid: each vertex is joined to its neighbours across and down.</source>
        <translation>Une grille de 4 sur 4&#xa0;: chaque sommet est relié à ses voisins horizontaux et verticaux.</translation>
    </message>
    <message>
        <source>A tree already</source>
        <translation>Déjà un arbre</translation>
    </message>
    <message>
        <source>The graph is its own minimal spanning tree: every edge is taken, none skipped.</source>
        <translation>Le graphe est son propre arbre couvrant de poids minimal&#xa0;: chaque arête est prise, aucune n&apos;est sautée.</translation>
    </message>
    <message>
        <source>Negative weights</source>
        <translation>Poids négatifs</translation>
    </message>
    <message>
        <source>Weights below zero work like any others: every negative edge is in the tree.</source>
        <translation>Les poids négatifs fonctionnent comme les autres&#xa0;: chaque arête négative est dans l&apos;arbre.</translation>
    </message>
    <message>
        <source>The heaviest edge is a bridge</source>
        <translation>L&apos;arête la plus lourde est un pont</translation>
    </message>
    <message>
        <source>The heaviest edge is the only link between two parts, so every minimal tree has it.</source>
        <translation>L&apos;arête la plus lourde est le seul lien entre deux parties&#xa0;: tout arbre minimal la contient donc.</translation>
    </message>
    <message>
        <source>The lightest edge</source>
        <translation>L&apos;arête la plus légère</translation>
    </message>
    <message>
        <source>The lightest edge is in every minimal tree: no cycle can make it the heaviest.</source>
        <translation>L&apos;arête la plus légère est dans tout arbre minimal&#xa0;: aucun cycle ne peut en faire la plus lourde.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Impossible d&apos;écrire le fichier %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valable</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Valeur hors limites</translation>
    </message>
    <message>
        <source>Invalid name length (%1) in vertex %2</source>
        <translation>Longueur de nom non valable (%1) au sommet %2</translation>
    </message>
    <message>
        <source>Edge %1 of vertex %2 leads to vertex %3, which is not in the file</source>
        <translation>L&apos;arête %1 du sommet %2 mène au sommet %3, qui n&apos;est pas dans le fichier</translation>
    </message>
    <message>
        <source>Vertex %1 holds two edges to vertex %2</source>
        <translation>Le sommet %1 a deux arêtes vers le sommet %2</translation>
    </message>
    <message>
        <source>This is not a graph file: its vertex count (%1) is negative</source>
        <translation>Ce n&apos;est pas un fichier de graphe&#xa0;: son nombre de sommets (%1) est négatif</translation>
    </message>
    <message>
        <source>The file holds a NUL byte, so it is not DOT text</source>
        <translation>Le fichier contient un octet NUL&#xa0;: ce n&apos;est donc pas du texte DOT</translation>
    </message>
    <message>
        <source>The file holds no graph</source>
        <translation>Le fichier ne contient aucun graphe</translation>
    </message>
    <message>
        <source>The file goes on after its graph</source>
        <translation>Le fichier continue après son graphe</translation>
    </message>
    <message>
        <source>The file ends inside a quoted string, a comment or an HTML string</source>
        <translation>Le fichier se termine au milieu d&apos;une chaîne entre guillemets, d&apos;un commentaire ou d&apos;une chaîne HTML</translation>
    </message>
    <message>
        <source>The file holds more than one graph; import one graph per file</source>
        <translation>Le fichier contient plus d&apos;un graphe&#xa0;; importez un graphe par fichier</translation>
    </message>
    <message>
        <source>A vertex name is empty</source>
        <translation>Un nom de sommet est vide</translation>
    </message>
    <message>
        <source>A node ID begins with &apos;%&apos;, which Graphviz&apos;s parser does not keep; rename the node to import the file</source>
        <translation>Un identifiant de nœud commence par &apos;%&apos;, que l&apos;analyseur de Graphviz ne garde pas&#xa0;; renommez le nœud pour importer le fichier</translation>
    </message>
    <message>
        <source>The position &quot;%1&quot; of node &quot;%2&quot; is not of the form x,y</source>
        <translation>La position &quot;%1&quot; du nœud &quot;%2&quot; n&apos;est pas de la forme x,y</translation>
    </message>
    <message>
        <source>the file gives neither a weight nor a label that is a number</source>
        <translation>le fichier ne donne ni poids ni étiquette qui soit un nombre</translation>
    </message>
    <message>
        <source>the file gives neither a weight nor a label that is a number (such as the label &quot;%1&quot;)</source>
        <translation>le fichier ne donne ni poids ni étiquette qui soit un nombre (comme l&apos;étiquette &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>A vertex has an empty name, which no DOT ID spells</source>
        <translation>Un sommet a un nom vide, qu&apos;aucun identifiant DOT ne peut écrire</translation>
    </message>
    <message>
        <source>The name of vertex &quot;%1&quot; has a backslash at the end of a line or before a double quote, which a DOT ID cannot spell</source>
        <translation>Le nom du sommet &quot;%1&quot; a une barre oblique inverse en fin de ligne ou devant un guillemet droit, ce qu&apos;un identifiant DOT ne peut pas écrire</translation>
    </message>
    <message>
        <source>The name of vertex &quot;%1&quot; begins with &apos;%&apos;, which Graphviz&apos;s parser does not keep</source>
        <translation>Le nom du sommet &quot;%1&quot; commence par &apos;%&apos;, que l&apos;analyseur de Graphviz ne garde pas</translation>
    </message>
    <message>
        <source>Two vertices are named &quot;%1&quot;; DOT would make them one node</source>
        <translation>Deux sommets s&apos;appellent &quot;%1&quot;&#xa0;; DOT en ferait un seul nœud</translation>
    </message>
    <message>
        <source>A quoted field has no closing quote</source>
        <translation>Un champ entre guillemets n&apos;a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>Text follows the closing quote of a field</source>
        <translation>Du texte suit le guillemet fermant d&apos;un champ</translation>
    </message>
    <message>
        <source>The file holds a NUL byte, so it is not an edge list</source>
        <translation>Le fichier contient un octet NUL&#xa0;: ce n&apos;est donc pas une liste d&apos;arêtes</translation>
    </message>
    <message>
        <source>the lines give no third field</source>
        <translation>les lignes ne donnent pas de troisième champ</translation>
    </message>
    <message numerus="yes">
        <source>Expected a source, a target and perhaps a weight, but the line has %n field(s)</source>
        <translation>
            <numerusform>Une source, une cible et peut-être un poids étaient attendus, mais la ligne a %n champ</numerusform>
            <numerusform>Une source, une cible et peut-être un poids étaient attendus, mais la ligne a %n champs</numerusform>
        </translation>
    </message>
    <message>
        <source>A vertex has an empty name, which cannot be written in an edge list</source>
        <translation>Un sommet a un nom vide, qui ne peut pas s&apos;écrire dans une liste d&apos;arêtes</translation>
    </message>
    <message>
        <source>The name of vertex &quot;%1&quot; cannot be written in this edge list: it holds a blank, a comma or a line break, or starts with &apos;#&apos;</source>
        <translation>Le nom du sommet &quot;%1&quot; ne peut pas s&apos;écrire dans cette liste d&apos;arêtes&#xa0;: il contient un blanc, une virgule ou un saut de ligne, ou commence par &apos;#&apos;</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>An edge list holds only edges; these vertices without edges are not in the file: %1.</source>
        <translation>Une liste d&apos;arêtes ne contient que des arêtes&#xa0;; ces sommets sans arête ne sont pas dans le fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>is outside the 32-bit range</source>
        <translation>est hors de la plage des 32 bits</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>Cannot tell the format of %1 from its extension: use .gra, .graphml, .dot, .gv, .csv, .txt or .edgelist</source>
        <translation>Impossible de reconnaître le format de %1 à son extension&#xa0;: utilisez .gra, .graphml, .dot, .gv, .csv, .txt ou .edgelist</translation>
    </message>
    <message>
        <source>Cannot import %1 (line %2): %3</source>
        <translation>Impossible d&apos;importer %1 (ligne %2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cannot import %1: %2</source>
        <translation>Impossible d&apos;importer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot export to %1: %2</source>
        <translation>Impossible d&apos;exporter vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>This is XML but not GraphML: its root element is &lt;%1&gt;</source>
        <translation>C&apos;est du XML, mais pas du GraphML&#xa0;: son élément racine est &lt;%1&gt;</translation>
    </message>
    <message>
        <source>The XML is not well formed: %1</source>
        <translation>Le XML n&apos;est pas bien formé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file holds no GraphML document</source>
        <translation>Le fichier ne contient aucun document GraphML</translation>
    </message>
    <message>
        <source>A node has no ID</source>
        <translation>Un nœud n&apos;a pas d&apos;identifiant</translation>
    </message>
    <message>
        <source>The node ID &quot;%1&quot; is given twice</source>
        <translation>L&apos;identifiant de nœud &quot;%1&quot; figure deux fois</translation>
    </message>
    <message>
        <source>An edge lacks its source or its target</source>
        <translation>Il manque à une arête sa source ou sa cible</translation>
    </message>
    <message>
        <source>Hyperedges (edges of more than two ends) cannot be imported</source>
        <translation>Les hyperarêtes (arêtes de plus de deux extrémités) ne peuvent pas être importées</translation>
    </message>
    <message>
        <source>The position &quot;%1&quot; of node &quot;%2&quot; is not a number</source>
        <translation>La position &quot;%1&quot; du nœud &quot;%2&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>An edge leads to the node &quot;%1&quot;, which is not in the file</source>
        <translation>Une arête mène au nœud &quot;%1&quot;, qui n&apos;est pas dans le fichier</translation>
    </message>
    <message>
        <source>The default position &quot;%1&quot; is not a number</source>
        <translation>La position par défaut &quot;%1&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>no &lt;data&gt; for the weight key, which has no default</source>
        <translation>aucun &lt;data&gt; pour la clé du poids, qui n&apos;a pas de valeur par défaut</translation>
    </message>
    <message>
        <source>the file has no edge key whose attr.name is &quot;weight&quot; (it declares no edge keys)</source>
        <translation>le fichier n&apos;a aucune clé d&apos;arête dont l&apos;attr.name est &quot;weight&quot; (il ne déclare aucune clé d&apos;arête)</translation>
    </message>
    <message>
        <source>the file has no edge key whose attr.name is &quot;weight&quot; (its edge keys: %1)</source>
        <translation>le fichier n&apos;a aucune clé d&apos;arête dont l&apos;attr.name est &quot;weight&quot; (ses clés d&apos;arête&#xa0;: %1)</translation>
    </message>
    <message>
        <source>A vertex has an empty name, which a GraphML node ID of this program cannot be</source>
        <translation>Un sommet a un nom vide, qui ne peut pas être un identifiant de nœud GraphML de ce programme</translation>
    </message>
    <message>
        <source>The name of vertex %1 holds a control character, which GraphML cannot carry</source>
        <translation>Le nom du sommet %1 contient un caractère de contrôle, que GraphML ne peut pas porter</translation>
    </message>
    <message>
        <source>Two vertices are named &quot;%1&quot;; GraphML needs a different ID for each</source>
        <translation>Deux sommets s&apos;appellent &quot;%1&quot;&#xa0;; GraphML demande un identifiant différent pour chacun</translation>
    </message>
    <message>
        <source>The name of vertex %1 is not UTF-8 text</source>
        <translation>Le nom du sommet %1 n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>The name of vertex %1 has a character (%2) that Latin-1, in which the graph keeps names, cannot hold</source>
        <translation>Le nom du sommet %1 a un caractère (%2) que Latin-1, dans lequel le graphe garde les noms, ne peut pas contenir</translation>
    </message>
    <message>
        <source>Vertices %1 and %2 have names that the graph cannot tell apart (case is ignored)</source>
        <translation>Les sommets %1 et %2 ont des noms que le graphe ne peut pas distinguer (la casse est ignorée)</translation>
    </message>
    <message>
        <source>The position of vertex %1 is not a whole pixel</source>
        <translation>La position du sommet %1 n&apos;est pas un pixel entier</translation>
    </message>
    <message>
        <source>The positions were scaled and moved to fit the picture.</source>
        <translation>Les positions ont été mises à l&apos;échelle et déplacées pour tenir dans l&apos;image.</translation>
    </message>
    <message>
        <source>The file gives no positions: the graph was laid out.</source>
        <translation>Le fichier ne donne aucune position&#xa0;: le graphe a été disposé.</translation>
    </message>
    <message>
        <source>Only some vertices have positions in the file: the graph was laid out afresh.</source>
        <translation>Seuls certains sommets ont une position dans le fichier&#xa0;: le graphe a été entièrement redisposé.</translation>
    </message>
    <message>
        <source>loop at %1</source>
        <translation>boucle en %1</translation>
    </message>
    <message>
        <source>The weight %1 of the edge %2 %3</source>
        <translation>Le poids %1 de l&apos;arête %2 %3</translation>
    </message>
    <message>
        <source>The distance %1 of the edge %2 %3</source>
        <translation>La distance %1 de l&apos;arête %2 %3</translation>
    </message>
    <message>
        <source>The graph holds at most one edge each way between two vertices and one loop at a vertex; these edges were merged into another between the same vertices, which keeps the lighter weight: %1.</source>
        <translation>Le graphe a au plus une arête dans chaque sens entre deux sommets et une boucle par sommet&#xa0;; ces arêtes ont été fusionnées avec une autre entre les mêmes sommets, qui garde le poids le plus léger&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) has/have the weight 1: %1.</source>
        <translation>
            <numerusform>%n arête a le poids 1&#xa0;: %1.</numerusform>
            <numerusform>%n arêtes ont le poids 1&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edge directions were ignored: the graph is undirected here.</source>
        <translation>Le sens des arêtes a été ignoré&#xa0;: le graphe est non orienté ici.</translation>
    </message>
    <message>
        <source>Edge list, comma-separated (*.csv)</source>
        <translation>Liste d&apos;arêtes, séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Edge list, blank-separated (*.txt *.edgelist)</source>
        <translation>Liste d&apos;arêtes, séparées par des blancs (*.txt *.edgelist)</translation>
    </message>
    <message>
        <source>Graphs from other programs (%1)</source>
        <translation>Graphes d&apos;autres programmes (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>1× (385 × 385 pixels)</source>
        <translation>1× (385 × 385 pixels)</translation>
    </message>
    <message>
        <source>2× (770 × 770 pixels)</source>
        <translation>2× (770 × 770 pixels)</translation>
    </message>
    <message>
        <source>A whole LaTeX document</source>
        <translation>Un document LaTeX complet</translation>
    </message>
    <message>
        <source>PNG scale:</source>
        <translation>Échelle PNG&#xa0;:</translation>
    </message>
    <message>
        <source>Import graph</source>
        <translation>Importer un graphe</translation>
    </message>
    <message>
        <source>Export run as PDF</source>
        <translation>Exporter l&apos;exécution en PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export graph</source>
        <translation>Exporter le graphe</translation>
    </message>
    <message>
        <source>Save attempt</source>
        <translation>Enregistrer la tentative</translation>
    </message>
    <message>
        <source>Attempts (*.txt);;All files (*)</source>
        <translation>Tentatives (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export worksheet</source>
        <translation>Exporter la fiche d&apos;exercice</translation>
    </message>
    <message>
        <source>Making the exercise…</source>
        <translation>Création de l&apos;exercice…</translation>
    </message>
    <message>
        <source>In Classic, not in the theme on show</source>
        <translation>Dans le thème Classique, pas dans le thème affiché</translation>
    </message>
    <message>
        <source>Writing the worksheet to %1</source>
        <translation>Écriture de la fiche d&apos;exercice dans %1</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 vertices</source>
        <translation>%1 sommets</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <translation>%1 arêtes</translation>
    </message>
    <message>
        <source>Total weight: %1</source>
        <translation>Poids total&#xa0;: %1</translation>
    </message>
    <message>
        <source>(Connect %1 to %2, Weight %3)</source>
        <translation>(Relier %1 à %2, poids %3)</translation>
    </message>
    <message>
        <source>Connect %1 to %2, Weight %3</source>
        <translation>Relier %1 à %2, poids %3</translation>
    </message>
    <message>
        <source>Restart at %1</source>
        <translation>Reprise en %1</translation>
    </message>
    <message>
        <source>      Edges: %1</source>
        <translation>      Arêtes&#xa0;: %1</translation>
    </message>
    <message>
        <source>      Weight: %1</source>
        <translation>      Poids&#xa0;: %1</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Kruskal&apos;s Algorithm):</source>
        <translation>Arbre couvrant de poids minimal (algorithme de Kruskal)&#xa0;:</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Prim&apos;s Algorithm):</source>
        <translation>Arbre couvrant de poids minimal (algorithme de Prim)&#xa0;:</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Borůvka&apos;s Algorithm):</source>
        <translation>Arbre couvrant de poids minimal (algorithme de Borůvka)&#xa0;:</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Reverse-delete Algorithm):</source>
        <translation>Arbre couvrant de poids minimal (suppression inverse)&#xa0;:</translation>
    </message>
    <message>
        <source>Graph is not connected, no spanning tree exists</source>
        <translation>Le graphe n&apos;est pas connexe, il n&apos;existe pas d&apos;arbre couvrant</translation>
    </message>
    <message>
        <source>#</source>
        <translation>n°</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Arête</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>Sommet</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <source>Best crossing</source>
        <translation>Meilleure traversante</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Composante</translation>
    </message>
    <message>
        <source>Lightest leaving</source>
        <translation>Plus légère sortante</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>looking</source>
        <translation>examinée</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>prise</translation>
    </message>
    <message>
        <source>skipped: cycle</source>
        <translation>sautée&#xa0;: cycle</translation>
    </message>
    <message>
        <source>kept: bridge</source>
        <translation>gardée&#xa0;: pont</translation>
    </message>
    <message>
        <source>deleted: cycle</source>
        <translation>supprimée&#xa0;: cycle</translation>
    </message>
    <message>
        <source>choosing</source>
        <translation>choisit</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouvelle</translation>
    </message>
    <message>
        <source>same as %1&apos;s</source>
        <translation>comme celle de %1</translation>
    </message>
    <message>
        <source>in tree</source>
        <translation>dans l&apos;arbre</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>dehors</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>inutile</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are in different trees; one of the lightest edges leaving the tree of %1; taken</source>
        <translation>%1–%2, poids %3&#xa0;: %1 et %2 sont dans des arbres différents&#xa0;; l&apos;une des arêtes les plus légères qui sortent de l&apos;arbre de %1&#xa0;; prise</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are in different trees; the lightest edge leaving the tree of %1; taken</source>
        <translation>%1–%2, poids %3&#xa0;: %1 et %2 sont dans des arbres différents&#xa0;; l&apos;arête la plus légère qui sort de l&apos;arbre de %1&#xa0;; prise</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: a loop at %1 closes a cycle on its own; skipped</source>
        <translation>%1–%2, poids %3&#xa0;: une boucle en %1 ferme à elle seule un cycle&#xa0;; sautée</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are already joined by %4 (%5); it would close the cycle %4–%1, on which it is one of the heaviest; skipped</source>
        <translation>%1–%2, poids %3&#xa0;: %1 et %2 sont déjà reliés par %4 (%5)&#xa0;; l&apos;arête fermerait le cycle %4–%1, sur lequel elle est l&apos;une des plus lourdes&#xa0;; sautée</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are already joined by %4 (%5); it would close the cycle %4–%1, on which it is the heaviest; skipped</source>
        <translation>%1–%2, poids %3&#xa0;: %1 et %2 sont déjà reliés par %4 (%5)&#xa0;; l&apos;arête fermerait le cycle %4–%1, sur lequel elle est la plus lourde&#xa0;; sautée</translation>
    </message>
    <message>
        <source>A graph of %1 needs no tree edge: the run looks at no edge</source>
        <translation>Un graphe de %1 n&apos;a besoin d&apos;aucune arête d&apos;arbre&#xa0;: l&apos;exécution n&apos;examine aucune arête</translation>
    </message>
    <message numerus="yes">
        <source>%n vertex(es)</source>
        <translation>
            <numerusform>%n sommet</numerusform>
            <numerusform>%n sommets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s)</source>
        <translation>
            <numerusform>%n arête</numerusform>
            <numerusform>%n arêtes</numerusform>
        </translation>
    </message>
    <message>
        <source>Every edge has been looked at, and the trees have %1, fewer than N − 1 = %2: the graph is not connected</source>
        <translation>Toutes les arêtes ont été examinées, et les arbres ont %1, moins que N − 1 = %2&#xa0;: le graphe n&apos;est pas connexe</translation>
    </message>
    <message>
        <source>The tree has %1, N − 1 for %2 vertices, so the run stops</source>
        <translation>L&apos;arbre a %1, N − 1 pour %2 sommets&#xa0;: l&apos;exécution s&apos;arrête donc</translation>
    </message>
    <message>
        <source>; %1 not looked at</source>
        <translation>&#xa0;; %1</translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) after the last one taken is/are</source>
        <translation>
            <numerusform>%n arête après la dernière prise n&apos;est pas examinée</numerusform>
            <numerusform>%n arêtes après la dernière prise ne sont pas examinées</numerusform>
        </translation>
    </message>
    <message>
        <source> Swap %1 for %2 to get another.</source>
        <translation> Échangez %1 contre %2 pour en obtenir un autre.</translation>
    </message>
    <message>
        <source>Counting the minimal spanning trees…</source>
        <translation>Comptage des arbres couvrants de poids minimal…</translation>
    </message>
    <message>
        <source>This is the only minimal spanning tree.</source>
        <translation>C&apos;est le seul arbre couvrant de poids minimal.</translation>
    </message>
    <message>
        <source>The graph has only one minimal spanning forest.</source>
        <translation>Le graphe n&apos;a qu&apos;une seule forêt couvrante de poids minimal.</translation>
    </message>
    <message>
        <source>One of %1 minimal spanning trees, all of weight %2.</source>
        <translation>L&apos;un des %1 arbres couvrants de poids minimal, tous de poids %2.</translation>
    </message>
    <message>
        <source>The graph has %1 minimal spanning forests, all of weight %2.</source>
        <translation>Le graphe a %1 forêts couvrantes de poids minimal, toutes de poids %2.</translation>
    </message>
    <message>
        <source>Kruskal&apos;s</source>
        <translation>Kruskal</translation>
    </message>
    <message>
        <source>Prim&apos;s</source>
        <translation>Prim</translation>
    </message>
    <message>
        <source>Borůvka&apos;s</source>
        <translation>Borůvka</translation>
    </message>
    <message>
        <source>reverse-delete</source>
        <translation>suppression inverse</translation>
    </message>
    <message>
        <source>Prim&apos;s tree spans only the part of its first vertex, so the two runs are not compared.</source>
        <translation>L&apos;arbre de Prim ne couvre que la partie de son premier sommet&#xa0;: les deux exécutions ne sont donc pas comparées.</translation>
    </message>
    <message>
        <source>%1 and %2 runs found the same forest.</source>
        <translation>Les exécutions de %1 et de %2 ont trouvé la même forêt.</translation>
    </message>
    <message>
        <source>%1 and %2 runs found the same tree.</source>
        <translation>Les exécutions de %1 et de %2 ont trouvé le même arbre.</translation>
    </message>
    <message>
        <source>%1 and %2 forests differ in %3 of their %4 entries, yet both weigh %5: edges of equal weight leave a choice.</source>
        <translation>Les forêts de %1 et de %2 diffèrent sur %3 de leurs %4 entrées, mais pèsent toutes deux %5&#xa0;: des arêtes de même poids laissent un choix.</translation>
    </message>
    <message>
        <source>%1 and %2 trees differ in %3 of their %4 entries, yet both weigh %5: edges of equal weight leave a choice.</source>
        <translation>Les arbres de %1 et de %2 diffèrent sur %3 de leurs %4 entrées, mais pèsent tous deux %5&#xa0;: des arêtes de même poids laissent un choix.</translation>
    </message>
    <message>
        <source>%1, weight %2: the only edge crossing between the tree and the rest; %3 joins the tree</source>
        <translation>%1, poids %2&#xa0;: la seule arête qui traverse entre l&apos;arbre et le reste&#xa0;; %3 rejoint l&apos;arbre</translation>
    </message>
    <message>
        <source>%1, weight %2: the lightest of the %3 edges crossing between the tree and the rest; runner-up %4, weight %5 (as light, but later in the scan); %6 joins the tree</source>
        <translation>%1, poids %2&#xa0;: la plus légère des %3 arêtes qui traversent entre l&apos;arbre et le reste&#xa0;; deuxième %4, poids %5 (aussi légère, mais plus loin dans le parcours)&#xa0;; %6 rejoint l&apos;arbre</translation>
    </message>
    <message>
        <source>%1, weight %2: the lightest of the %3 edges crossing between the tree and the rest; runner-up %4, weight %5; %6 joins the tree</source>
        <translation>%1, poids %2&#xa0;: la plus légère des %3 arêtes qui traversent entre l&apos;arbre et le reste&#xa0;; deuxième %4, poids %5&#xa0;; %6 rejoint l&apos;arbre</translation>
    </message>
    <message>
        <source>The graph has no vertex: there is no tree to grow</source>
        <translation>Le graphe n&apos;a aucun sommet&#xa0;: il n&apos;y a pas d&apos;arbre à faire croître</translation>
    </message>
    <message>
        <source>No edge crosses between the tree of %1 (%2) and the %3 outside it: the graph is not connected, and the run stops</source>
        <translation>Aucune arête ne traverse entre l&apos;arbre de %1 (%2) et les %3 hors de lui&#xa0;: le graphe n&apos;est pas connexe, et l&apos;exécution s&apos;arrête</translation>
    </message>
    <message>
        <source>The tree holds the only vertex, %1: there is nothing to add</source>
        <translation>L&apos;arbre contient le seul sommet, %1&#xa0;: il n&apos;y a rien à ajouter</translation>
    </message>
    <message>
        <source>Every vertex is in a tree: %1 in %2 parts, N − %2 for %3 vertices; the graph is not connected, and the run ends with a forest</source>
        <translation>Chaque sommet est dans un arbre&#xa0;: %1 en %2 parties, N − %2 pour %3 sommets&#xa0;; le graphe n&apos;est pas connexe, et l&apos;exécution se termine par une forêt</translation>
    </message>
    <message>
        <source>Every vertex is in the tree: %1, N − 1 for %2 vertices, and the run ends</source>
        <translation>Chaque sommet est dans l&apos;arbre&#xa0;: %1, N − 1 pour %2 sommets, et l&apos;exécution se termine</translation>
    </message>
    <message>
        <source>No edge crosses between the trees grown so far and the rest: the run starts again at %1, the first vertex it has not reached</source>
        <translation>Aucune arête ne traverse entre les arbres déjà construits et le reste&#xa0;: l&apos;exécution repart de %1, le premier sommet qu&apos;elle n&apos;a pas atteint</translation>
    </message>
    <message>
        <source>Taking the lightest edge whatever it closes is a common mistake.</source>
        <translation>Prendre l&apos;arête la plus légère quoi qu&apos;elle ferme est une erreur courante.</translation>
    </message>
    <message>
        <source>Taking the lightest edge at the vertex that joined last, instead of the lightest edge leaving the whole tree, is a common mistake.</source>
        <translation>Prendre l&apos;arête la plus légère au dernier sommet ajouté, au lieu de l&apos;arête la plus légère qui sort de tout l&apos;arbre, est une erreur courante.</translation>
    </message>
    <message>
        <source>Taking the lightest edge at one vertex, instead of the lightest of all the valid choices, is a common mistake.</source>
        <translation>Prendre l&apos;arête la plus légère en un seul sommet, au lieu de la plus légère de tous les choix valables, est une erreur courante.</translation>
    </message>
    <message>
        <source>Taking the vertex nearest the start along the tree, as a shortest-path run would, is a common mistake: Prim&apos;s looks at the weight of the one edge only.</source>
        <translation>Prendre le sommet le plus proche du départ le long de l&apos;arbre, comme le ferait un calcul de plus court chemin, est une erreur courante&#xa0;: Prim ne regarde que le poids de l&apos;arête elle-même.</translation>
    </message>
    <message>
        <source>No such edge.</source>
        <translation>Cette arête n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No edge crosses between the tree and the rest.</source>
        <translation>Aucune arête ne traverse entre l&apos;arbre et le reste.</translation>
    </message>
    <message>
        <source>No edge joins two trees.</source>
        <translation>Aucune arête ne relie deux arbres.</translation>
    </message>
    <message>
        <source>the component of %1 (%2)</source>
        <translation>la composante de %1 (%2)</translation>
    </message>
    <message>
        <source>the only edge leaving it</source>
        <translation>la seule arête qui en sort</translation>
    </message>
    <message>
        <source>the lightest of the %1 edges leaving it</source>
        <translation>la plus légère des %1 arêtes qui en sortent</translation>
    </message>
    <message numerus="yes">
        <source> (as light as %n other(s), but first in Kruskal&apos;s order)</source>
        <translation>
            <numerusform> (aussi légère que %n autre, mais première dans l&apos;ordre de Kruskal)</numerusform>
            <numerusform> (aussi légère que %n autres, mais première dans l&apos;ordre de Kruskal)</numerusform>
        </translation>
    </message>
    <message>
        <source>; a new tree edge</source>
        <translation>&#xa0;; une nouvelle arête d&apos;arbre</translation>
    </message>
    <message>
        <source>; %1 chose it already in this round</source>
        <translation>&#xa0;; %1 l&apos;a déjà choisie dans ce tour</translation>
    </message>
    <message>
        <source>Round %1: %2 takes %3, weight %4, %5%6%7</source>
        <translation>Tour %1&#xa0;: %2 prend %3, poids %4, %5%6%7</translation>
    </message>
    <message>
        <source>A graph of %1 needs no tree edge: there is no round</source>
        <translation>Un graphe de %1 n&apos;a besoin d&apos;aucune arête d&apos;arbre&#xa0;: il n&apos;y a aucun tour</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s)</source>
        <translation>
            <numerusform>%n tour</numerusform>
            <numerusform>%n tours</numerusform>
        </translation>
    </message>
    <message>
        <source>After %1 no component has an edge leaving it: one component holds all %2 vertices, and the tree has N − 1 = %3 edges</source>
        <translation>Après %1, plus aucune composante n&apos;a d&apos;arête qui en sorte&#xa0;: une seule composante contient les %2 sommets, et l&apos;arbre a N − 1 = %3 arêtes</translation>
    </message>
    <message>
        <source>After %1 no component has an edge leaving it, and %2 components remain: the graph is not connected</source>
        <translation>Après %1, plus aucune composante n&apos;a d&apos;arête qui en sorte, et il reste %2 composantes&#xa0;: le graphe n&apos;est pas connexe</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 prend %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Round %1 with ties broken by weight alone: %2, each a lightest edge leaving its component (weight %3), and %4 close a cycle, which no tree holds. Broken as Kruskal&apos;s order breaks them (weight, then the lower vertex, then the higher), the edges stand in one strict order: each choice along a cycle would be lighter than the one before it, so the choices can never come round to where they began</source>
        <translation>Tour %1, égalités départagées par le seul poids&#xa0;: %2, chacune étant l&apos;une des arêtes les plus légères qui sortent de sa composante (poids %3), et %4 ferment un cycle, qu&apos;aucun arbre ne contient. Si les égalités sont départagées selon l&apos;ordre de Kruskal (le poids, puis le plus petit sommet, puis le plus grand), les arêtes se rangent en un ordre strict&#xa0;: chaque choix le long d&apos;un cycle serait plus léger que le précédent, si bien que les choix ne peuvent jamais revenir à leur point de départ</translation>
    </message>
    <message>
        <source>No round of this graph has lightest edges of equal weight that could close a cycle: here ties broken by weight alone choose a forest too</source>
        <translation>Aucun tour de ce graphe n&apos;a d&apos;arêtes les plus légères de même poids qui pourraient fermer un cycle&#xa0;: ici, des égalités départagées par le seul poids choisissent aussi une forêt</translation>
    </message>
    <message>
        <source>%1, weight %2</source>
        <translation>%1, poids %2</translation>
    </message>
    <message>
        <source>%1: nothing is left to take; the tree is complete.</source>
        <translation>%1&#xa0;: il ne reste rien à prendre&#xa0;; l&apos;arbre est complet.</translation>
    </message>
    <message>
        <source>%1: nothing is left to take; the forest is complete.</source>
        <translation>%1&#xa0;: il ne reste rien à prendre&#xa0;; la forêt est complète.</translation>
    </message>
    <message>
        <source>%1: right; one of the lightest edges crossing between the tree and the rest.</source>
        <translation>%1&#xa0;: juste&#xa0;; l&apos;une des arêtes les plus légères qui traversent entre l&apos;arbre et le reste.</translation>
    </message>
    <message>
        <source>%1: right; the lightest edge crossing between the tree and the rest.</source>
        <translation>%1&#xa0;: juste&#xa0;; l&apos;arête la plus légère qui traverse entre l&apos;arbre et le reste.</translation>
    </message>
    <message>
        <source>%1: right; one of the lightest edges joining two trees.</source>
        <translation>%1&#xa0;: juste&#xa0;; l&apos;une des arêtes les plus légères qui relient deux arbres.</translation>
    </message>
    <message>
        <source>%1: right; the lightest edge joining two trees.</source>
        <translation>%1&#xa0;: juste&#xa0;; l&apos;arête la plus légère qui relie deux arbres.</translation>
    </message>
    <message>
        <source>%1 is a loop; no tree takes it.</source>
        <translation>%1 est une boucle&#xa0;; aucun arbre ne la prend.</translation>
    </message>
    <message>
        <source>%1, joins two vertices already in the tree and closes the cycle %2; Prim&apos;s never takes it.</source>
        <translation>%1, relie deux sommets déjà dans l&apos;arbre et ferme le cycle %2&#xa0;; Prim ne la prend jamais.</translation>
    </message>
    <message>
        <source>%1, closes the cycle %2; Kruskal&apos;s skips it.</source>
        <translation>%1, ferme le cycle %2&#xa0;; Kruskal la saute.</translation>
    </message>
    <message>
        <source>%1, does not touch the tree; Prim&apos;s takes only an edge crossing between the tree and the rest.</source>
        <translation>%1, ne touche pas l&apos;arbre&#xa0;; Prim ne prend qu&apos;une arête qui traverse entre l&apos;arbre et le reste.</translation>
    </message>
    <message>
        <source>%1, crosses, but %2, crosses too and is lighter; Prim&apos;s takes the lightest crossing edge.</source>
        <translation>%1, traverse, mais %2, traverse aussi et est plus légère&#xa0;; Prim prend l&apos;arête traversante la plus légère.</translation>
    </message>
    <message>
        <source>%1, joins two trees, but %2, joins two trees too and is lighter; Kruskal&apos;s takes the lightest first.</source>
        <translation>%1, relie deux arbres, mais %2, relie aussi deux arbres et est plus légère&#xa0;; Kruskal prend d&apos;abord la plus légère.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Juste&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 was as good: both weigh %2.</source>
        <translation>%1 était aussi bonne&#xa0;: les deux pèsent %2.</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1&#xa0;; %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) cross(es) between the tree and the rest</source>
        <translation>
            <numerusform>%n arête traverse entre l&apos;arbre et le reste</numerusform>
            <numerusform>%n arêtes traversent entre l&apos;arbre et le reste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the lightest weigh(s) %1</source>
        <translation>
            <numerusform>la plus légère pèse %1</numerusform>
            <numerusform>les plus légères pèsent %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) of weight %1 join(s) two trees, none lighter.</source>
        <translation>
            <numerusform>%n arête de poids %1 relie deux arbres, aucune n&apos;est plus légère.</numerusform>
            <numerusform>%n arêtes de poids %1 relient deux arbres, aucune n&apos;est plus légère.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n step(s)</source>
        <translation>
            <numerusform>%n pas</numerusform>
            <numerusform>%n pas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 steps so far</source>
        <translation>%1 pas sur %2 jusqu&apos;ici</translation>
    </message>
    <message>
        <source>A minimal spanning tree of weight %1 in %2</source>
        <translation>Un arbre couvrant de poids minimal, de poids %1, en %2</translation>
    </message>
    <message>
        <source>A minimal spanning tree of %1&apos;s part, of weight %2, in %3</source>
        <translation>Un arbre couvrant de poids minimal de la partie de %1, de poids %2, en %3</translation>
    </message>
    <message>
        <source>A minimal spanning forest of weight %1 in %2</source>
        <translation>Une forêt couvrante de poids minimal, de poids %1, en %2</translation>
    </message>
    <message>
        <source>; no mistakes</source>
        <translation>&#xa0;; aucune erreur</translation>
    </message>
    <message numerus="yes">
        <source>%n cycle(s)</source>
        <translation>
            <numerusform>%n cycle</numerusform>
            <numerusform>%n cycles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lighter edge(s)</source>
        <translation>
            <numerusform>%n arête plus légère oubliée</numerusform>
            <numerusform>%n arêtes plus légères oubliées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n detached edge(s)</source>
        <translation>
            <numerusform>%n arête détachée de l&apos;arbre</numerusform>
            <numerusform>%n arêtes détachées de l&apos;arbre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) after the end</source>
        <translation>
            <numerusform>%n arête après la fin</numerusform>
            <numerusform>%n arêtes après la fin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown edge(s)</source>
        <translation>
            <numerusform>%n arête inconnue</numerusform>
            <numerusform>%n arêtes inconnues</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1: %2</source>
        <translation>&#xa0;; %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n mistake(s)</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1–%2, weight %3: without it nothing joins the side of %1 (%4) to the side of %2 (%5) among the edges left: it crosses that cut alone, a bridge; kept</source>
        <translation>%1–%2, poids %3&#xa0;: sans elle, aucune des arêtes restantes ne relie le côté de %1 (%4) au côté de %2 (%5)&#xa0;; elle traverse seule cette coupe, c&apos;est un pont&#xa0;; gardée</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: a loop at %1 is a cycle on its own; deleted</source>
        <translation>%1–%2, poids %3&#xa0;: une boucle en %1 est à elle seule un cycle&#xa0;; supprimée</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 stay joined without it by %4 (%5), so it lies on the cycle %4–%1, on which it is one of the heaviest; deleted</source>
        <translation>%1–%2, poids %3&#xa0;: %1 et %2 restent reliés sans elle par %4 (%5), elle est donc sur le cycle %4–%1, sur lequel elle est l&apos;une des plus lourdes&#xa0;; supprimée</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 stay joined without it by %4 (%5), so it lies on the cycle %4–%1, on which it is the heaviest; deleted</source>
        <translation>%1–%2, poids %3&#xa0;: %1 et %2 restent reliés sans elle par %4 (%5), elle est donc sur le cycle %4–%1, sur lequel elle est la plus lourde&#xa0;; supprimée</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <translation>
            <numerusform>%n supprimée</numerusform>
            <numerusform>%n supprimées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept</source>
        <translation>
            <numerusform>%n gardée</numerusform>
            <numerusform>%n gardées</numerusform>
        </translation>
    </message>
    <message>
        <source>Every edge has been looked at: %1, %2; a graph of %3 needs no tree edge</source>
        <translation>Toutes les arêtes ont été examinées&#xa0;: %1, %2&#xa0;; un graphe de %3 n&apos;a besoin d&apos;aucune arête d&apos;arbre</translation>
    </message>
    <message>
        <source>Every edge has been looked at: %1, %2, N − 1 for %3 vertices: the kept edges form the tree</source>
        <translation>Toutes les arêtes ont été examinées&#xa0;: %1, %2, N − 1 pour %3 sommets&#xa0;: les arêtes gardées forment l&apos;arbre</translation>
    </message>
    <message>
        <source>Every edge has been looked at: %1, %2, fewer than N − 1 = %3: the graph is not connected, and the kept edges form a forest</source>
        <translation>Toutes les arêtes ont été examinées&#xa0;: %1, %2, moins que N − 1 = %3&#xa0;: le graphe n&apos;est pas connexe, et les arêtes gardées forment une forêt</translation>
    </message>
</context>
<context>
    <name>Slides</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Pas %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>The graph was imported with these changes:
</source>
        <translation>Le graphe a été importé avec ces modifications&#xa0;:
</translation>
    </message>
    <message>
        <source>The graph was exported; the format could not keep all of it:
</source>
        <translation>Le graphe a été exporté&#xa0;; le format n&apos;a pas pu tout en garder&#xa0;:
</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Thème</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;Projector</source>
        <translation>&amp;Projecteur</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>C&amp;ontraste élevé</translation>
    </message>
    <message>
        <source>Show reasoning</source>
        <translation>Montrer le raisonnement</translation>
    </message>
    <message>
        <source>Minimal spanning trees, step by step[*]</source>
        <translation>Arbres couvrants de poids minimal, pas à pas[*]</translation>
    </message>
    <message>
        <source>Quillet: about this program, and how Kruskal&apos;s and Prim&apos;s algorithms work</source>
        <translation>Quillet&#xa0;: à propos de ce programme et du fonctionnement des algorithmes de Kruskal et de Prim</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Export &amp;picture…</source>
        <translation>Exporter l&apos;i&amp;mage…</translation>
    </message>
    <message>
        <source>Export &amp;graph…</source>
        <translation>Exporter le &amp;graphe…</translation>
    </message>
    <message>
        <source>Export &amp;run as PDF…</source>
        <translation>Exporter l&apos;exécution en &amp;PDF…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>The about page could not be opened in a web browser.
Its address is %1</source>
        <translation>La page «&#xa0;À propos&#xa0;» n&apos;a pas pu être ouverte dans un navigateur web.
Son adresse est %1</translation>
    </message>
    <message>
        <source>Current graph file: None</source>
        <translation>Fichier du graphe&#xa0;: aucun</translation>
    </message>
    <message>
        <source>No graph file open</source>
        <translation>Aucun fichier de graphe n&apos;est ouvert</translation>
    </message>
    <message>
        <source>Current graph file: %1</source>
        <translation>Fichier du graphe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Delete graph</source>
        <translation>Effacer le graphe</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Save current graph first?</source>
        <translation>Enregistrer d&apos;abord le graphe actuel&#xa0;?</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Enregistrement de %1</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importation de %1</translation>
    </message>
    <message>
        <source>Choose one of the formats offered to export the graph</source>
        <translation>Choisissez l&apos;un des formats proposés pour exporter le graphe</translation>
    </message>
    <message>
        <source>Cannot export to %1: its extension names another format than the one chosen</source>
        <translation>Impossible d&apos;exporter vers %1&#xa0;: son extension désigne un autre format que celui choisi</translation>
    </message>
    <message>
        <source>Writing the slides to %1</source>
        <translation>Écriture des diapositives dans %1</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in .png, .svg, .pdf or .tex</source>
        <translation>Impossible d&apos;exporter vers %1&#xa0;: le nom doit se terminer par .png, .svg, .pdf ou .tex</translation>
    </message>
    <message>
        <source>Not added - every one-character vertex name is already in use</source>
        <translation>Non ajouté&#xa0;: tous les noms de sommet d&apos;un caractère sont déjà pris</translation>
    </message>
    <message>
        <source>Move vertex %1</source>
        <translation>Déplacer le sommet %1</translation>
    </message>
    <message>
        <source>Add vertex %1</source>
        <translation>Ajouter le sommet %1</translation>
    </message>
    <message>
        <source>Make edge %1 to %2</source>
        <translation>Tracer l&apos;arête %1–%2</translation>
    </message>
    <message>
        <source>Delete vertex %1</source>
        <translation>Supprimer le sommet %1</translation>
    </message>
    <message>
        <source>Delete edge %1 to %2</source>
        <translation>Supprimer l&apos;arête %1–%2</translation>
    </message>
    <message>
        <source>enter new weight for edge from %1 to %2</source>
        <translation>saisissez le nouveau poids de l&apos;arête de %1 à %2</translation>
    </message>
    <message>
        <source>Edge weight</source>
        <translation>Poids de l&apos;arête</translation>
    </message>
    <message>
        <source>Change weight of %1 to %2</source>
        <translation>Changer le poids de %1–%2</translation>
    </message>
    <message>
        <source>Click the edge that Prim&apos;s run takes next.</source>
        <translation>Cliquez sur l&apos;arête que l&apos;algorithme de Prim prend ensuite.</translation>
    </message>
    <message>
        <source>Click the edge that Kruskal&apos;s run takes next.</source>
        <translation>Cliquez sur l&apos;arête que l&apos;algorithme de Kruskal prend ensuite.</translation>
    </message>
    <message>
        <source>Click the vertex where Prim&apos;s tree starts, then its edges in the order the run takes them.</source>
        <translation>Cliquez sur le sommet où commence l&apos;arbre de Prim, puis sur ses arêtes dans l&apos;ordre où l&apos;algorithme les prend.</translation>
    </message>
    <message>
        <source>Click the edges in the order that Prim&apos;s run takes them.</source>
        <translation>Cliquez sur les arêtes dans l&apos;ordre où l&apos;algorithme de Prim les prend.</translation>
    </message>
    <message>
        <source>Click the edges in the order that Kruskal&apos;s run takes them.</source>
        <translation>Cliquez sur les arêtes dans l&apos;ordre où l&apos;algorithme de Kruskal les prend.</translation>
    </message>
    <message>
        <source>Click a vertex first: the tree starts there.</source>
        <translation>Cliquez d&apos;abord sur un sommet&#xa0;: l&apos;arbre commence là.</translation>
    </message>
    <message>
        <source>The tree starts at %1. Click the edges in the order that Prim&apos;s run takes them.</source>
        <translation>L&apos;arbre commence en %1. Cliquez sur les arêtes dans l&apos;ordre où l&apos;algorithme de Prim les prend.</translation>
    </message>
    <message>
        <source>%1 of %2 edges chosen; they are graded when the tree has all of them.</source>
        <translation>%1 arêtes choisies sur %2&#xa0;; elles seront évaluées quand l’arbre les aura toutes.</translation>
    </message>
    <message>
        <source>The rest as Prim&apos;s run takes it.</source>
        <translation>La suite telle que l&apos;algorithme de Prim la prend.</translation>
    </message>
    <message>
        <source>The rest as Kruskal&apos;s run takes it.</source>
        <translation>La suite telle que l&apos;algorithme de Kruskal la prend.</translation>
    </message>
    <message>
        <source>Taken back: %1 of %2 steps now.</source>
        <translation>Annulé&#xa0;: %1 pas sur %2 maintenant.</translation>
    </message>
    <message>
        <source>Predicted %1 of %2</source>
        <translation>%1 sur %2 prédits</translation>
    </message>
    <message numerus="yes">
        <source>Step %1 of %2, %n mistake(s)</source>
        <translation>
            <numerusform>Pas %1 sur %2, %n erreur</numerusform>
            <numerusform>Pas %1 sur %2, %n erreurs</numerusform>
        </translation>
    </message>
    <message>
        <source>a graph that was never saved</source>
        <translation>un graphe jamais enregistré</translation>
    </message>
    <message>
        <source>The program ended before these changes were saved. Recover the unsaved changes to %1, as they were at %2?</source>
        <translation>Le programme s&apos;est arrêté avant l&apos;enregistrement de ces modifications. Récupérer les modifications non enregistrées de %1, telles qu&apos;elles étaient à %2&#xa0;?</translation>
    </message>
    <message>
        <source>A recovery copy could not be read:
%1
It was kept as %2</source>
        <translation>Une copie de récupération n&apos;a pas pu être lue&#xa0;:
%1
Elle a été conservée sous %2</translation>
    </message>
    <message>
        <source>Recover unsaved changes</source>
        <translation>Récupérer les modifications non enregistrées</translation>
    </message>
    <message>
        <source>Clear spanning treee</source>
        <translation>Effacer l&apos;arbre</translation>
    </message>
    <message>
        <source>Prim&apos;s</source>
        <translation>Prim</translation>
    </message>
    <message>
        <source>Kruskal&apos;s</source>
        <translation>Kruskal</translation>
    </message>
    <message>
        <source>Current Graph file: xxx.xxx</source>
        <translation>Fichier du graphe&#xa0;: xxx.xxx</translation>
    </message>
    <message>
        <source>Make edge from here</source>
        <translation>Tracer une arête d&apos;ici</translation>
    </message>
    <message>
        <source>Move vertex</source>
        <translation>Déplacer le sommet</translation>
    </message>
    <message>
        <source>Delete vertex</source>
        <translation>Supprimer le sommet</translation>
    </message>
    <message>
        <source>Change weight</source>
        <translation>Changer le poids</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>E&amp;xécution</translation>
    </message>
    <message>
        <source>&amp;Kruskal&apos;s</source>
        <translation>&amp;Kruskal</translation>
    </message>
    <message>
        <source>&amp;Prim&apos;s</source>
        <translation>&amp;Prim</translation>
    </message>
    <message>
        <source>&amp;Borůvka&apos;s</source>
        <translation>&amp;Borůvka</translation>
    </message>
    <message>
        <source>&amp;Reverse-delete</source>
        <translation>&amp;Suppression inverse</translation>
    </message>
    <message>
        <source>&amp;Span every part</source>
        <translation>&amp;Couvrir chaque partie</translation>
    </message>
    <message>
        <source>&amp;Naive ties (Borůvka&apos;s)</source>
        <translation>&amp;Égalités naïves (Borůvka)</translation>
    </message>
    <message>
        <source>&amp;Exercise</source>
        <translation>E&amp;xercice</translation>
    </message>
    <message>
        <source>Predict &amp;Kruskal&apos;s next step</source>
        <translation>Prédire le prochain pas de &amp;Kruskal</translation>
    </message>
    <message>
        <source>Predict &amp;Prim&apos;s next step</source>
        <translation>Prédire le prochain pas de &amp;Prim</translation>
    </message>
    <message>
        <source>Do Kruskal&apos;s &amp;yourself</source>
        <translation>Faire Kruskal &amp;soi-même</translation>
    </message>
    <message>
        <source>Do Prim&apos;s y&amp;ourself</source>
        <translation>Faire Prim s&amp;oi-même</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show &amp;answer</source>
        <translation>Montrer la &amp;réponse</translation>
    </message>
    <message>
        <source>Step &amp;back</source>
        <translation>Pas en &amp;arrière</translation>
    </message>
    <message>
        <source>&amp;Feedback</source>
        <translation>Reto&amp;ur</translation>
    </message>
    <message>
        <source>At once, trying again</source>
        <translation>Tout de suite, en réessayant</translation>
    </message>
    <message>
        <source>At once, with the right edge taken</source>
        <translation>Tout de suite, avec la bonne arête prise</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>&amp;Save attempt…</source>
        <translation>&amp;Enregistrer la tentative…</translation>
    </message>
    <message>
        <source>&amp;End exercise</source>
        <translation>&amp;Terminer l&apos;exercice</translation>
    </message>
    <message>
        <source>Cannot save %1: .%2 is the extension of another format. Save As writes graph files (.gra); use File &gt; Export graph to write that format.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: .%2 est l&apos;extension d&apos;un autre format. «&#xa0;Enregistrer sous&#xa0;» écrit des fichiers de graphe (.gra)&#xa0;; utilisez Fichier &gt; Exporter le graphe pour écrire ce format.</translation>
    </message>
    <message>
        <source>&amp;New exercise…</source>
        <translation>&amp;Nouvel exercice…</translation>
    </message>
    <message>
        <source>Ex&amp;amples</source>
        <translation>E&amp;xemples</translation>
    </message>
    <message>
        <source>Export &amp;worksheet…</source>
        <translation>Exporter la &amp;fiche d&apos;exercice…</translation>
    </message>
    <message>
        <source>%1 is chosen already; click another edge.</source>
        <translation>%1 est déjà choisie&#xa0;; cliquez sur une autre arête.</translation>
    </message>
    <message>
        <source> The run takes %1.</source>
        <translation> L&apos;exécution prend %1.</translation>
    </message>
    <message>
        <source>; the rest shown</source>
        <translation>&#xa0;; le reste a été montré</translation>
    </message>
    <message>
        <source>. Another minimal tree than the run&apos;s: both weigh %1</source>
        <translation>. Un autre arbre minimal que celui de l&apos;exécution&#xa0;: les deux pèsent %1</translation>
    </message>
    <message>
        <source>Exporting the picture to %1</source>
        <translation>Exportation de l&apos;image dans %1</translation>
    </message>
    <message>
        <source>Finding the minimal spanning trees…</source>
        <translation>Recherche des arbres couvrants de poids minimal…</translation>
    </message>
    <message>
        <source>Kruskal&apos;s worksheet (*.pdf)</source>
        <translation>Fiche d&apos;exercice sur Kruskal (*.pdf)</translation>
    </message>
    <message>
        <source>Prim&apos;s worksheet (*.pdf)</source>
        <translation>Fiche d&apos;exercice sur Prim (*.pdf)</translation>
    </message>
    <message>
        <source>Borůvka&apos;s worksheet (*.pdf)</source>
        <translation>Fiche d&apos;exercice sur Borůvka (*.pdf)</translation>
    </message>
    <message>
        <source>Reverse-delete worksheet (*.pdf)</source>
        <translation>Fiche d&apos;exercice sur la suppression inverse (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TKeyboardCursor</name>
    <message>
        <source>%1 vertex</source>
        <translation>%1 sommet</translation>
    </message>
    <message>
        <source>%1 vertices</source>
        <translation>%1 sommets</translation>
    </message>
    <message>
        <source>%1 edge</source>
        <translation>%1 arête</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <translation>%1 arêtes</translation>
    </message>
    <message>
        <source>Vertex %1, %2</source>
        <translation>Sommet %1, %2</translation>
    </message>
    <message>
        <source>%1 weight %2</source>
        <translation>%1 poids %2</translation>
    </message>
    <message>
        <source>Edge %1–%2, weight %3</source>
        <translation>Arête %1–%2, poids %3</translation>
    </message>
</context>
<context>
    <name>TNewExerciseDialog</name>
    <message>
        <source>New exercise</source>
        <translation>Nouvel exercice</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Exactly one</source>
        <translation>Exactement un</translation>
    </message>
    <message>
        <source>At least two (ties)</source>
        <translation>Au moins deux (égalités)</translation>
    </message>
    <message>
        <source>Any number</source>
        <translation>N&apos;importe quel nombre</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Nouvelle graine</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Vertices:</source>
        <translation>&amp;Sommets&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Edges:</source>
        <translation>&amp;Arêtes&#xa0;:</translation>
    </message>
    <message>
        <source>Minimal &amp;trees:</source>
        <translation>Arbres &amp;minimaux&#xa0;:</translation>
    </message>
    <message>
        <source>Kruskal&apos;s &amp;skips, at least:</source>
        <translation>Arêtes &amp;sautées par Kruskal, au moins&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Weights:</source>
        <translation>&amp;Poids&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Grain&amp;e&#xa0;:</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 up.</source>
        <translation>La graine doit être un nombre entier à partir de 0.</translation>
    </message>
</context>
<context>
    <name>TPlayerBar</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>To start</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Seconds per step:</source>
        <translation>Secondes par pas&#xa0;:</translation>
    </message>
    <message>
        <source>Step by step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>A run starts paused after its header</source>
        <translation>Une exécution s&apos;arrête après son en-tête</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Pas %1 sur %2</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>End of run</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>TPracticeBar</name>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Show answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>TReasoningPanel</name>
    <message>
        <source>Press Kruskal&apos;s or Prim&apos;s, or choose a run from the Run menu, to see why each step is right.</source>
        <translation>Appuyez sur «&#xa0;Kruskal&#xa0;» ou «&#xa0;Prim&#xa0;», ou choisissez un algorithme dans le menu «&#xa0;Exécution&#xa0;», pour voir pourquoi chaque pas est juste.</translation>
    </message>
</context>
<context>
    <name>TScreenReader</name>
    <message>
        <source>Graph picture</source>
        <translation>Image du graphe</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Reasoning</source>
        <translation>Raisonnement</translation>
    </message>
    <message>
        <source>Reasoning table</source>
        <translation>Tableau du raisonnement</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Seconds per step</source>
        <translation>Secondes par pas</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>État de l&apos;exécution</translation>
    </message>
</context>
<context>
    <name>TTiesPanel</name>
    <message>
        <source>Show another minimal tree</source>
        <translation>Montrer un autre arbre minimal</translation>
    </message>
    <message>
        <source>Show the differing entries</source>
        <translation>Montrer les différences</translation>
    </message>
    <message>
        <source>The minimal spanning trees could not be counted.</source>
        <translation>Les arbres couvrants de poids minimal n&apos;ont pas pu être comptés.</translation>
    </message>
    <message>
        <source> Tree %1 of %2.</source>
        <translation> Arbre %1 sur %2.</translation>
    </message>
    <message>
        <source> Tree %1 of the first %2.</source>
        <translation> Arbre %1 des %2 premiers.</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>A brief course in Graph processing in visual terms:</source>
        <translation>Petit cours illustré sur les graphes&#xa0;:</translation>
    </message>
    <message>
        <source>A graph is a collection of vertices (also called
nodes) and edges. Vertices are points; edges are
lines that connect pairs of vertices; weights are
values given to the edges. A tree is a set of
vertices joined, directly or through others, by
edges that never loop back to where they started.</source>
        <translation>Un graphe est un ensemble de sommets (appelés aussi
nœuds) et d&apos;arêtes. Les sommets sont des points&#xa0;;
les arêtes sont des lignes qui relient deux sommets&#xa0;;
les poids sont des valeurs données aux arêtes. Un
arbre est un ensemble de sommets reliés, directement
ou par d&apos;autres, par des arêtes sans jamais former
de cycle qui revienne à son point de départ.</translation>
    </message>
    <message>
        <source>A spanning tree is a tree that contains every node
of the graph. A minimal spanning tree is a spanning
tree whose edge weights add up to a sum as small as
that of any other spanning tree of the graph.</source>
        <translation>Un arbre couvrant est un arbre qui contient tous les
sommets du graphe. Un arbre couvrant de poids minimal
est un arbre couvrant dont la somme des poids des
arêtes est aussi petite que celle de tout autre
arbre couvrant du graphe.</translation>
    </message>
    <message>
        <source>Using this program: click in the image box to create
nodes and edges. Clicking a node offers to delete
it, to move it, or to start an edge from it; the
next click on another node ends that edge. Clicking
an edge offers to delete it or to change its weight.
Clicking empty space creates a new node. Graphs are
saved and loaded again from the &quot;File&quot; menu. The
&quot;Clear spanning treee&quot; button erases the highlighted
tree lines, and &quot;Delete graph&quot; erases the whole
graph area.</source>
        <translation>Utiliser ce programme&#xa0;: cliquez dans la zone
d&apos;image pour créer des sommets et des arêtes. Un clic
sur un sommet propose de le supprimer, de le déplacer
ou d&apos;en faire partir une arête&#xa0;; le clic suivant sur
un autre sommet termine cette arête. Un clic sur une
arête propose de la supprimer ou de changer son
poids. Un clic dans un espace vide crée un nouveau
sommet. Les graphes s&apos;enregistrent et s&apos;ouvrent à
nouveau depuis le menu «&#xa0;Fichier&#xa0;». Le bouton
«&#xa0;Effacer l&apos;arbre&#xa0;» efface les lignes de l&apos;arbre
mises en évidence, et «&#xa0;Effacer le graphe&#xa0;» efface
toute la zone du graphe.</translation>
    </message>
    <message>
        <source>Prim&apos;s algorithm, as the &quot;Prim&apos;s&quot; button runs it,
starts at one node and grows a tree from it: again
and again it adds the node outside the tree whose
edge to the tree has the smallest weight, until
every node is in. Its running time grows with the
square of the number of nodes.</source>
        <translation>L&apos;algorithme de Prim, tel que le bouton «&#xa0;Prim&#xa0;»
l&apos;exécute, part d&apos;un sommet et fait croître un arbre
à partir de lui&#xa0;: il ajoute encore et encore le
sommet hors de l&apos;arbre dont l&apos;arête vers l&apos;arbre a
le plus petit poids, jusqu&apos;à ce que tous les sommets
en fassent partie. Son temps d&apos;exécution croît comme
le carré du nombre de sommets.</translation>
    </message>
    <message>
        <source>Kruskal&apos;s algorithm, as the &quot;Kruskal&apos;s&quot; button runs
it, is the more efficient of the two. It takes the
edges in order of increasing weight. When the two
ends of an edge belong to different trees, the edge
joins those two trees into one. Each join connects
one more vertex, so a graph of N vertices is spanned
after N-1 edges, and each step has added the
cheapest connection possible.</source>
        <translation>L&apos;algorithme de Kruskal, tel que le bouton
«&#xa0;Kruskal&#xa0;» l&apos;exécute, est le plus efficace des deux.
Il prend les arêtes par poids croissant. Quand les
deux extrémités d&apos;une arête appartiennent à des
arbres différents, l&apos;arête réunit ces deux arbres en
un seul. Chaque réunion relie un sommet de plus&#xa0;: un
graphe de N sommets est donc couvert après N-1
arêtes, et chaque pas a ajouté la liaison la moins
chère possible.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Minimal spanning trees: %1</source>
        <translation>Arbres couvrants de poids minimal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Minimal spanning forests: %1</source>
        <translation>Forêts couvrantes de poids minimal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Edges skipped before it</source>
        <translation>Arêtes sautées avant elle</translation>
    </message>
    <message>
        <source>Vertex added</source>
        <translation>Sommet ajouté</translation>
    </message>
    <message>
        <source>Round and component</source>
        <translation>Tour et composante</translation>
    </message>
    <message>
        <source>Kept, or the cycle that lets it go</source>
        <translation>Gardée, ou le cycle qui la libère</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Arête</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Kruskal&apos;s algorithm</source>
        <translation>Algorithme de Kruskal</translation>
    </message>
    <message>
        <source>Prim&apos;s algorithm</source>
        <translation>Algorithme de Prim</translation>
    </message>
    <message>
        <source>Borůvka&apos;s algorithm</source>
        <translation>Algorithme de Borůvka</translation>
    </message>
    <message>
        <source>The reverse-delete algorithm</source>
        <translation>Algorithme de suppression inverse</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with Kruskal&apos;s algorithm: take the edges from the lightest up, keep each edge that joins two trees and skip each one that would close a cycle. Write every edge you keep in the table, in order, with the edges you skipped before it.</source>
        <translation>Trouvez un arbre couvrant de poids minimal avec l&apos;algorithme de Kruskal&#xa0;: prenez les arêtes de la plus légère à la plus lourde, gardez chaque arête qui relie deux arbres et sautez chaque arête qui fermerait un cycle. Écrivez dans le tableau chaque arête gardée, dans l&apos;ordre, avec les arêtes sautées avant elle.</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with Prim&apos;s algorithm, starting at vertex %1: each time take the lightest edge between the tree and the other vertices. Write every edge you take in the table, in order, with the vertex it adds.</source>
        <translation>Trouvez un arbre couvrant de poids minimal avec l&apos;algorithme de Prim, en partant du sommet %1&#xa0;: prenez chaque fois l&apos;arête la plus légère entre l&apos;arbre et les autres sommets. Écrivez dans le tableau chaque arête prise, dans l&apos;ordre, avec le sommet qu&apos;elle ajoute.</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with Borůvka&apos;s algorithm: in each round every tree takes the lightest edge leaving it (equal weights in Kruskal&apos;s order), until one tree is left. Write every edge taken in the table, in order, with its round and the tree that chose it.</source>
        <translation>Trouvez un arbre couvrant de poids minimal avec l&apos;algorithme de Borůvka&#xa0;: à chaque tour, chaque arbre prend l&apos;arête la plus légère qui en sort (à poids égal, dans l&apos;ordre de Kruskal), jusqu&apos;à ce qu&apos;il ne reste qu&apos;un arbre. Écrivez dans le tableau chaque arête prise, dans l&apos;ordre, avec son tour et l&apos;arbre qui l&apos;a choisie.</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with the reverse-delete algorithm: look at the edges from the heaviest down and delete each one whose ends stay joined without it. Write every edge in the table, in that order, with whether it stays or the cycle that lets it go.</source>
        <translation>Trouvez un arbre couvrant de poids minimal avec l&apos;algorithme de suppression inverse&#xa0;: examinez les arêtes de la plus lourde à la plus légère et supprimez chaque arête dont les extrémités restent reliées sans elle. Écrivez dans le tableau chaque arête, dans cet ordre, en indiquant si elle reste ou le cycle qui permet de la supprimer.</translation>
    </message>
    <message>
        <source>Name: ______________________</source>
        <translation>Nom&#xa0;: ______________________</translation>
    </message>
    <message>
        <source>Total weight of the tree: ______________</source>
        <translation>Poids total de l&apos;arbre&#xa0;: ______________</translation>
    </message>
    <message>
        <source>Is the tree the only minimal one? ______________</source>
        <translation>L&apos;arbre est-il le seul minimal&#xa0;? ______________</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <translation>Corrigé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quillet-mst</name>
    <message>
        <source>%1 was saved for another graph than %2</source>
        <translation>%1 a été enregistré pour un autre graphe que %2</translation>
    </message>
    <message>
        <source>no graph format has the extension of %1</source>
        <translation>aucun format de graphe n&apos;a l&apos;extension de %1</translation>
    </message>
    <message>
        <source>N and M must be whole numbers and SEED one from 0 to 18446744073709551615</source>
        <translation>N et M doivent être des nombres entiers et SEED un nombre de 0 à 18446744073709551615</translation>
    </message>
    <message>
        <source>--unique and --ties go alone, once</source>
        <translation>--unique et --ties s&apos;emploient seuls, une fois</translation>
    </message>
    <message>
        <source>--skips takes a whole number</source>
        <translation>--skips attend un nombre entier</translation>
    </message>
    <message>
        <source>--weights takes LO..HI, two whole numbers</source>
        <translation>--weights attend LO..HI, deux nombres entiers</translation>
    </message>
    <message>
        <source>Usage: quillet-mst --kruskal FILE
       quillet-mst --prim [--forest] FILE
       quillet-mst --boruvka FILE
       quillet-mst --reverse-delete FILE
       quillet-mst --count FILE
       quillet-mst --picture FILE OUT
       quillet-mst --explain kruskal|prim|boruvka|reverse-delete FILE
       quillet-mst --explain prim --forest FILE
       quillet-mst --grade kruskal|prim FILE ANSWER
       quillet-mst --convert IN OUT
       quillet-mst --generate N M SEED OUT [--unique|--ties] [--weights LO..HI]
                   [--skips K]
       quillet-mst --worksheet kruskal|prim|boruvka|reverse-delete FILE OUT.pdf
Prints the spanning-tree report for the graph in FILE or the
number of its minimal spanning trees, or writes its picture to
OUT (.png, .svg, .pdf or .tex), or writes the graph in IN to OUT
in the format of OUT&apos;s extension. --explain prints the run&apos;s steps:
&quot;take U V W&quot; and &quot;skip U V W via X1 ... Xk&quot; for Kruskal&apos;s run,
&quot;take U V W cut N&quot; and a last &quot;none&quot; for Prim&apos;s, &quot;round K&quot; and
&quot;take U V W&quot; or &quot;same U V W&quot; for Boruvka&apos;s, &quot;delete U V W via
X1 ... Xk&quot; or &quot;keep U V W&quot; for reverse-delete. --forest makes Prim&apos;s
run span every part of the graph, restarting at the first vertex of
each part it has not reached. --grade grades the steps in ANSWER
(&quot;U V&quot; or &quot;U V W&quot; a line, for Prim&apos;s a first &quot;start X&quot;), one
verdict a line, then whether the tree is complete.
--generate writes an exercise of N vertices and M edges made from
SEED to OUT: with one minimal spanning tree (--unique) or several
(--ties), weights from LO to HI (1..20 unless told), and Kruskal&apos;s
run skipping at least K edges. --worksheet writes the exercise on
FILE&apos;s graph and its answer key to OUT.pdf.
</source>
        <translation>Usage&#xa0;: quillet-mst --kruskal FICHIER
        quillet-mst --prim [--forest] FICHIER
        quillet-mst --boruvka FICHIER
        quillet-mst --reverse-delete FICHIER
        quillet-mst --count FICHIER
        quillet-mst --picture FICHIER SORTIE
        quillet-mst --explain kruskal|prim|boruvka|reverse-delete FICHIER
        quillet-mst --explain prim --forest FICHIER
        quillet-mst --grade kruskal|prim FICHIER RÉPONSE
        quillet-mst --convert ENTRÉE SORTIE
        quillet-mst --generate N M SEED SORTIE [--unique|--ties] [--weights LO..HI]
                    [--skips K]
        quillet-mst --worksheet kruskal|prim|boruvka|reverse-delete FICHIER SORTIE.pdf
Affiche le compte rendu de l&apos;arbre couvrant du graphe de FICHIER ou
le nombre de ses arbres couvrants de poids minimal, ou écrit son image
dans SORTIE (.png, .svg, .pdf ou .tex), ou écrit le graphe d&apos;ENTRÉE
dans SORTIE au format de l&apos;extension de SORTIE. --explain affiche les
pas de l&apos;exécution&#xa0;: &quot;take U V W&quot; et &quot;skip U V W via X1 ... Xk&quot; pour
Kruskal, &quot;take U V W cut N&quot; et un dernier &quot;none&quot; pour Prim, &quot;round K&quot;
et &quot;take U V W&quot; ou &quot;same U V W&quot; pour Borůvka, &quot;delete U V W via
X1 ... Xk&quot; ou &quot;keep U V W&quot; pour la suppression inverse. --forest fait
couvrir à Prim chaque partie du graphe, en repartant du premier sommet
de chaque partie non encore atteinte. --grade évalue les pas de
RÉPONSE (&quot;U V&quot; ou &quot;U V W&quot; par ligne, pour Prim d&apos;abord &quot;start X&quot;), un
verdict par ligne, puis indique si l&apos;arbre est complet.
--generate écrit dans SORTIE un exercice de N sommets et M arêtes tiré
de SEED&#xa0;: avec un seul arbre couvrant de poids minimal (--unique) ou
plusieurs (--ties), des poids de LO à HI (1..20 par défaut) et une
exécution de Kruskal qui saute au moins K arêtes. --worksheet écrit
l&apos;exercice sur le graphe de FICHIER et son corrigé dans SORTIE.pdf.
</translation>
    </message>
</context>
</TS>
