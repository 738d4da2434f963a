<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>LessonGraphs</name>
    <message>
        <source>A complete graph</source>
        <translation>Ein vollständiger Graph</translation>
    </message>
    <message>
        <source>Every pair of the 5 vertices is joined: 10 edges.</source>
        <translation>Jedes Paar der 5 Knoten ist verbunden: 10 Kanten.</translation>
    </message>
    <message>
        <source>The sample</source>
        <translation>Das Beispiel</translation>
    </message>
    <message>
        <source>Kruskal&apos;s and Prim&apos;s algorithms build the same tree here, taking its edges in different orders.</source>
        <translation>Die Algorithmen von Kruskal und Prim bauen hier denselben Baum, nehmen seine Kanten aber in verschiedener Reihenfolge.</translation>
    </message>
    <message>
        <source>Kruskal&apos;s and Prim&apos;s trees differ</source>
        <translation>Die Bäume von Kruskal und Prim unterscheiden sich</translation>
    </message>
    <message>
        <source>Equal weights let the two algorithms end with different minimal trees of the same weight.</source>
        <translation>Gleiche Gewichte lassen die beiden Algorithmen mit verschiedenen minimalen Bäumen desselben Gewichts enden.</translation>
    </message>
    <message>
        <source>Many minimal trees</source>
        <translation>Viele minimale Bäume</translation>
    </message>
    <message>
        <source>Every edge weighs the same, so each of the graph&apos;s 40 spanning trees is minimal.</source>
        <translation>Jede Kante wiegt gleich viel, also ist jeder der 40 Spannbäume des Graphen minimal.</translation>
    </message>
    <message>
        <source>A unique tree despite equal weights</source>
        <translation>Ein einziger Baum trotz gleicher Gewichte</translation>
    </message>
    <message>
        <source>Several edges share a weight, yet only one spanning tree is minimal.</source>
        <translation>Mehrere Kanten haben dasselbe Gewicht, doch nur ein Spannbaum ist minimal.</translation>
    </message>
    <message>
        <source>A graph that is not connected</source>
        <translation>Ein nicht zusammenhängender Graph</translation>
    </message>
    <message>
        <source>No edge joins the two parts: there is no spanning tree, only a spanning forest.</source>
        <translation>Keine Kante verbindet die beiden Teile: Es gibt keinen Spannbaum, nur einen aufspannenden Wald.</translation>
    </message>
    <message>
        <source>The nearest-neighbour mistake</source>
        <translation>Der Fehler des nächsten Nachbarn</translation>
    </message>
    <message>
        <source>Walking from A always to the nearest new vertex makes a path heavier than the minimal tree.</source>
        <translation>Wer von A aus immer zum nächsten neuen Knoten geht, erhält einen Weg, der schwerer ist als der minimale Baum.</translation>
    </message>
    <message>
        <source>A grid</source>
        <translation>Ein Gitter</translation>
    </message>
    <message>
        <source>A 4 by 4 grid: each vertex is joined to its neighbours across and down.</source>
        <translation>Ein Gitter aus 4 mal 4 Knoten: Jeder Knoten ist mit seinen Nachbarn waagerecht und senkrecht verbunden.</translation>
    </message>
    <message>
        <source>A tree already</source>
        <translation>Schon ein Baum</translation>
    </message>
    <message>
        <source>The graph is its own minimal spanning tree: every edge is taken, none skipped.</source>
        <translation>Der Graph ist sein eigener minimaler Spannbaum: Jede Kante wird genommen, keine übersprungen.</translation>
    </message>
    <message>
        <source>Negative weights</source>
        <translation>Negative Gewichte</translation>
    </message>
    <message>
        <source>Weights below zero work like any others: every negative edge is in the tree.</source>
        <translation>Gewichte unter null funktionieren wie alle anderen: Jede negative Kante ist im Baum.</translation>
    </message>
    <message>
        <source>The heaviest edge is a bridge</source>
        <translation>Die schwerste Kante ist eine Brücke</translation>
    </message>
    <message>
        <source>The heaviest edge is the only link between two parts, so every minimal tree has it.</source>
        <translation>Die schwerste Kante ist die einzige Verbindung zwischen zwei Teilen, also enthält jeder minimale Baum sie.</translation>
    </message>
    <message>
        <source>The lightest edge</source>
        <translation>Die leichteste Kante</translation>
    </message>
    <message>
        <source>The lightest edge is in every minimal tree: no cycle can make it the heaviest.</source>
        <translation>Die leichteste Kante ist in jedem minimalen Baum: Kein Kreis kann sie zur schwersten machen.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Die Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Wert außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Invalid name length (%1) in vertex %2</source>
        <translation>Ungültige Namenslänge (%1) bei Knoten %2</translation>
    </message>
    <message>
        <source>Edge %1 of vertex %2 leads to vertex %3, which is not in the file</source>
        <translation>Kante %1 von Knoten %2 führt zu Knoten %3, den es in der Datei nicht gibt</translation>
    </message>
    <message>
        <source>Vertex %1 holds two edges to vertex %2</source>
        <translation>Knoten %1 hat zwei Kanten zu Knoten %2</translation>
    </message>
    <message>
        <source>This is not a graph file: its vertex count (%1) is negative</source>
        <translation>Dies ist keine Graphdatei: Ihre Knotenzahl (%1) ist negativ</translation>
    </message>
    <message>
        <source>The file holds a NUL byte, so it is not DOT text</source>
        <translation>Die Datei enthält ein NUL-Byte, ist also kein DOT-Text</translation>
    </message>
    <message>
        <source>The file holds no graph</source>
        <translation>Die Datei enthält keinen Graphen</translation>
    </message>
    <message>
        <source>The file goes on after its graph</source>
        <translation>Die Datei geht nach ihrem Graphen weiter</translation>
    </message>
    <message>
        <source>The file ends inside a quoted string, a comment or an HTML string</source>
        <translation>Die Datei endet mitten in einer Zeichenkette in Anführungszeichen, einem Kommentar oder einer HTML-Zeichenkette</translation>
    </message>
    <message>
        <source>The file holds more than one graph; import one graph per file</source>
        <translation>Die Datei enthält mehr als einen Graphen; importieren Sie einen Graphen pro Datei</translation>
    </message>
    <message>
        <source>A vertex name is empty</source>
        <translation>Ein Knotenname ist leer</translation>
    </message>
    <message>
        <source>A node ID begins with &apos;%&apos;, which Graphviz&apos;s parser does not keep; rename the node to import the file</source>
        <translation>Eine Knoten-ID beginnt mit &apos;%&apos;, was der Parser von Graphviz nicht beibehält; benennen Sie den Knoten um, um die Datei zu importieren</translation>
    </message>
    <message>
        <source>The position &quot;%1&quot; of node &quot;%2&quot; is not of the form x,y</source>
        <translation>Die Position &quot;%1&quot; des Knotens &quot;%2&quot; hat nicht die Form x,y</translation>
    </message>
    <message>
        <source>the file gives neither a weight nor a label that is a number</source>
        <translation>die Datei gibt weder ein Gewicht noch eine Beschriftung an, die eine Zahl ist</translation>
    </message>
    <message>
        <source>the file gives neither a weight nor a label that is a number (such as the label &quot;%1&quot;)</source>
        <translation>die Datei gibt weder ein Gewicht noch eine Beschriftung an, die eine Zahl ist (etwa die Beschriftung &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>A vertex has an empty name, which no DOT ID spells</source>
        <translation>Ein Knoten hat einen leeren Namen, den keine DOT-ID schreiben kann</translation>
    </message>
    <message>
        <source>The name of vertex &quot;%1&quot; has a backslash at the end of a line or before a double quote, which a DOT ID cannot spell</source>
        <translation>Der Name des Knotens &quot;%1&quot; hat einen Backslash am Zeilenende oder vor einem doppelten Anführungszeichen, was eine DOT-ID nicht schreiben kann</translation>
    </message>
    <message>
        <source>The name of vertex &quot;%1&quot; begins with &apos;%&apos;, which Graphviz&apos;s parser does not keep</source>
        <translation>Der Name des Knotens &quot;%1&quot; beginnt mit &apos;%&apos;, was der Parser von Graphviz nicht beibehält</translation>
    </message>
    <message>
        <source>Two vertices are named &quot;%1&quot;; DOT would make them one node</source>
        <translation>Zwei Knoten heißen &quot;%1&quot;; DOT würde daraus einen Knoten machen</translation>
    </message>
    <message>
        <source>A quoted field has no closing quote</source>
        <translation>Einem Feld in Anführungszeichen fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>Text follows the closing quote of a field</source>
        <translation>Nach dem schließenden Anführungszeichen eines Felds folgt Text</translation>
    </message>
    <message>
        <source>The file holds a NUL byte, so it is not an edge list</source>
        <translation>Die Datei enthält ein NUL-Byte, ist also keine Kantenliste</translation>
    </message>
    <message>
        <source>the lines give no third field</source>
        <translation>die Zeilen haben kein drittes Feld</translation>
    </message>
    <message numerus="yes">
        <source>Expected a source, a target and perhaps a weight, but the line has %n field(s)</source>
        <translation>
            <numerusform>Erwartet werden Quelle, Ziel und vielleicht ein Gewicht, aber die Zeile hat %n Feld</numerusform>
            <numerusform>Erwartet werden Quelle, Ziel und vielleicht ein Gewicht, aber die Zeile hat %n Felder</numerusform>
        </translation>
    </message>
    <message>
        <source>A vertex has an empty name, which cannot be written in an edge list</source>
        <translation>Ein Knoten hat einen leeren Namen, der sich in keiner Kantenliste schreiben lässt</translation>
    </message>
    <message>
        <source>The name of vertex &quot;%1&quot; cannot be written in this edge list: it holds a blank, a comma or a line break, or starts with &apos;#&apos;</source>
        <translation>Der Name des Knotens &quot;%1&quot; lässt sich in dieser Kantenliste nicht schreiben: Er enthält ein Leerzeichen, ein Komma oder einen Zeilenumbruch oder beginnt mit &apos;#&apos;</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>An edge list holds only edges; these vertices without edges are not in the file: %1.</source>
        <translation>Eine Kantenliste enthält nur Kanten; diese Knoten ohne Kanten sind nicht in der Datei: %1.</translation>
    </message>
    <message>
        <source>is outside the 32-bit range</source>
        <translation>liegt außerhalb des 32-Bit-Bereichs</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>ist keine Zahl</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Cannot tell the format of %1 from its extension: use .gra, .graphml, .dot, .gv, .csv, .txt or .edgelist</source>
        <translation>Das Format von %1 ist an der Endung nicht zu erkennen: Verwenden Sie .gra, .graphml, .dot, .gv, .csv, .txt oder .edgelist</translation>
    </message>
    <message>
        <source>Cannot import %1 (line %2): %3</source>
        <translation>%1 kann nicht importiert werden (Zeile %2): %3</translation>
    </message>
    <message>
        <source>Cannot import %1: %2</source>
        <translation>%1 kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>Cannot export to %1: %2</source>
        <translation>Export nach %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>This is XML but not GraphML: its root element is &lt;%1&gt;</source>
        <translation>Dies ist XML, aber kein GraphML: Das Wurzelelement ist &lt;%1&gt;</translation>
    </message>
    <message>
        <source>The XML is not well formed: %1</source>
        <translation>Das XML ist nicht wohlgeformt: %1</translation>
    </message>
    <message>
        <source>The file holds no GraphML document</source>
        <translation>Die Datei enthält kein GraphML-Dokument</translation>
    </message>
    <message>
        <source>A node has no ID</source>
        <translation>Ein Knoten hat keine ID</translation>
    </message>
    <message>
        <source>The node ID &quot;%1&quot; is given twice</source>
        <translation>Die Knoten-ID &quot;%1&quot; kommt zweimal vor</translation>
    </message>
    <message>
        <source>An edge lacks its source or its target</source>
        <translation>Einer Kante fehlt ihre Quelle oder ihr Ziel</translation>
    </message>
    <message>
        <source>Hyperedges (edges of more than two ends) cannot be imported</source>
        <translation>Hyperkanten (Kanten mit mehr als zwei Enden) können nicht importiert werden</translation>
    </message>
    <message>
        <source>The position &quot;%1&quot; of node &quot;%2&quot; is not a number</source>
        <translation>Die Position &quot;%1&quot; des Knotens &quot;%2&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>An edge leads to the node &quot;%1&quot;, which is not in the file</source>
        <translation>Eine Kante führt zum Knoten &quot;%1&quot;, den es in der Datei nicht gibt</translation>
    </message>
    <message>
        <source>The default position &quot;%1&quot; is not a number</source>
        <translation>Die Standardposition &quot;%1&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>no &lt;data&gt; for the weight key, which has no default</source>
        <translation>kein &lt;data&gt; für den Gewichtsschlüssel, der keinen Standardwert hat</translation>
    </message>
    <message>
        <source>the file has no edge key whose attr.name is &quot;weight&quot; (it declares no edge keys)</source>
        <translation>die Datei hat keinen Kantenschlüssel mit attr.name &quot;weight&quot; (sie deklariert keine Kantenschlüssel)</translation>
    </message>
    <message>
        <source>the file has no edge key whose attr.name is &quot;weight&quot; (its edge keys: %1)</source>
        <translation>die Datei hat keinen Kantenschlüssel mit attr.name &quot;weight&quot; (ihre Kantenschlüssel: %1)</translation>
    </message>
    <message>
        <source>A vertex has an empty name, which a GraphML node ID of this program cannot be</source>
        <translation>Ein Knoten hat einen leeren Namen, der bei diesem Programm keine GraphML-Knoten-ID sein kann</translation>
    </message>
    <message>
        <source>The name of vertex %1 holds a control character, which GraphML cannot carry</source>
        <translation>Der Name von Knoten %1 enthält ein Steuerzeichen, das GraphML nicht transportieren kann</translation>
    </message>
    <message>
        <source>Two vertices are named &quot;%1&quot;; GraphML needs a different ID for each</source>
        <translation>Zwei Knoten heißen &quot;%1&quot;; GraphML braucht für jeden eine andere ID</translation>
    </message>
    <message>
        <source>The name of vertex %1 is not UTF-8 text</source>
        <translation>Der Name des Knotens %1 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>The name of vertex %1 has a character (%2) that Latin-1, in which the graph keeps names, cannot hold</source>
        <translation>Der Name des Knotens %1 hat ein Zeichen (%2), das Latin-1, in dem der Graph Namen speichert, nicht fassen kann</translation>
    </message>
    <message>
        <source>Vertices %1 and %2 have names that the graph cannot tell apart (case is ignored)</source>
        <translation>Die Knoten %1 und %2 haben Namen, die der Graph nicht unterscheiden kann (Groß- und Kleinschreibung zählt nicht)</translation>
    </message>
    <message>
        <source>The position of vertex %1 is not a whole pixel</source>
        <translation>Die Position des Knotens %1 ist kein ganzes Pixel</translation>
    </message>
    <message>
        <source>The positions were scaled and moved to fit the picture.</source>
        <translation>Die Positionen wurden skaliert und verschoben, damit sie ins Bild passen.</translation>
    </message>
    <message>
        <source>The file gives no positions: the graph was laid out.</source>
        <translation>Die Datei gibt keine Positionen an: Der Graph wurde neu angeordnet.</translation>
    </message>
    <message>
        <source>Only some vertices have positions in the file: the graph was laid out afresh.</source>
        <translation>Nur einige Knoten haben in der Datei Positionen: Der Graph wurde ganz neu angeordnet.</translation>
    </message>
    <message>
        <source>loop at %1</source>
        <translation>Schlinge an %1</translation>
    </message>
    <message>
        <source>The weight %1 of the edge %2 %3</source>
        <translation>Das Gewicht %1 der Kante %2 %3</translation>
    </message>
    <message>
        <source>The distance %1 of the edge %2 %3</source>
        <translation>Die Länge %1 der Kante %2 %3</translation>
    </message>
    <message>
        <source>The graph holds at most one edge each way between two vertices and one loop at a vertex; these edges were merged into another between the same vertices, which keeps the lighter weight: %1.</source>
        <translation>Der Graph hat zwischen zwei Knoten höchstens eine Kante je Richtung und an einem Knoten höchstens eine Schlinge; diese Kanten wurden mit einer anderen zwischen denselben Knoten zusammengelegt, die das kleinere Gewicht behält: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) has/have the weight 1: %1.</source>
        <translation>
            <numerusform>%n Kante hat das Gewicht 1: %1.</numerusform>
            <numerusform>%n Kanten haben das Gewicht 1: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edge directions were ignored: the graph is undirected here.</source>
        <translation>Kantenrichtungen wurden übergangen: Der Graph ist hier ungerichtet.</translation>
    </message>
    <message>
        <source>Edge list, comma-separated (*.csv)</source>
        <translation>Kantenliste, durch Kommas getrennt (*.csv)</translation>
    </message>
    <message>
        <source>Edge list, blank-separated (*.txt *.edgelist)</source>
        <translation>Kantenliste, durch Leerzeichen getrennt (*.txt *.edgelist)</translation>
    </message>
    <message>
        <source>Graphs from other programs (%1)</source>
        <translation>Graphen aus anderen Programmen (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>1× (385 × 385 pixels)</source>
        <translation>1× (385 × 385 Pixel)</translation>
    </message>
    <message>
        <source>2× (770 × 770 pixels)</source>
        <translation>2× (770 × 770 Pixel)</translation>
    </message>
    <message>
        <source>A whole LaTeX document</source>
        <translation>Ein vollständiges LaTeX-Dokument</translation>
    </message>
    <message>
        <source>PNG scale:</source>
        <translation>PNG-Maßstab:</translation>
    </message>
    <message>
        <source>Import graph</source>
        <translation>Graph importieren</translation>
    </message>
    <message>
        <source>Export run as PDF</source>
        <translation>Durchlauf als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Export graph</source>
        <translation>Graph exportieren</translation>
    </message>
    <message>
        <source>Save attempt</source>
        <translation>Versuch speichern</translation>
    </message>
    <message>
        <source>Attempts (*.txt);;All files (*)</source>
        <translation>Versuche (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export worksheet</source>
        <translation>Arbeitsblatt exportieren</translation>
    </message>
    <message>
        <source>Making the exercise…</source>
        <translation>Die Übung wird erstellt…</translation>
    </message>
    <message>
        <source>In Classic, not in the theme on show</source>
        <translation>Im Thema Klassisch, nicht im angezeigten Thema</translation>
    </message>
    <message>
        <source>Writing the worksheet to %1</source>
        <translation>Das Arbeitsblatt wird nach %1 geschrieben</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 vertices</source>
        <translation>%1 Knoten</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <translation>%1 Kanten</translation>
    </message>
    <message>
        <source>Total weight: %1</source>
        <translation>Gesamtgewicht: %1</translation>
    </message>
    <message>
        <source>(Connect %1 to %2, Weight %3)</source>
        <translation>(Verbinde %1 mit %2, Gewicht %3)</translation>
    </message>
    <message>
        <source>Connect %1 to %2, Weight %3</source>
        <translation>Verbinde %1 mit %2, Gewicht %3</translation>
    </message>
    <message>
        <source>Restart at %1</source>
        <translation>Neubeginn bei %1</translation>
    </message>
    <message>
        <source>      Edges: %1</source>
        <translation>      Kanten: %1</translation>
    </message>
    <message>
        <source>      Weight: %1</source>
        <translation>      Gewicht: %1</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Kruskal&apos;s Algorithm):</source>
        <translation>Minimaler Spannbaum (Algorithmus von Kruskal):</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Prim&apos;s Algorithm):</source>
        <translation>Minimaler Spannbaum (Algorithmus von Prim):</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Borůvka&apos;s Algorithm):</source>
        <translation>Minimaler Spannbaum (Algorithmus von Borůvka):</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Reverse-delete Algorithm):</source>
        <translation>Minimaler Spannbaum (umgekehrtes Löschen):</translation>
    </message>
    <message>
        <source>Graph is not connected, no spanning tree exists</source>
        <translation>Der Graph ist nicht zusammenhängend, es gibt keinen Spannbaum</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Kante</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>Best crossing</source>
        <translation>Beste Querkante</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Lightest leaving</source>
        <translation>Leichteste hinaus</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>looking</source>
        <translation>wird geprüft</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>genommen</translation>
    </message>
    <message>
        <source>skipped: cycle</source>
        <translation>übersprungen: Kreis</translation>
    </message>
    <message>
        <source>kept: bridge</source>
        <translation>behalten: Brücke</translation>
    </message>
    <message>
        <source>deleted: cycle</source>
        <translation>gelöscht: Kreis</translation>
    </message>
    <message>
        <source>choosing</source>
        <translation>wählt</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>same as %1&apos;s</source>
        <translation>wie bei %1</translation>
    </message>
    <message>
        <source>in tree</source>
        <translation>im Baum</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>außerhalb</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>nicht nötig</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are in different trees; one of the lightest edges leaving the tree of %1; taken</source>
        <translation>%1–%2, Gewicht %3: %1 und %2 liegen in verschiedenen Bäumen; eine der leichtesten Kanten, die den Baum von %1 verlassen; genommen</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are in different trees; the lightest edge leaving the tree of %1; taken</source>
        <translation>%1–%2, Gewicht %3: %1 und %2 liegen in verschiedenen Bäumen; die leichteste Kante, die den Baum von %1 verlässt; genommen</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: a loop at %1 closes a cycle on its own; skipped</source>
        <translation>%1–%2, Gewicht %3: eine Schlinge an %1 schließt allein einen Kreis; übersprungen</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are already joined by %4 (%5); it would close the cycle %4–%1, on which it is one of the heaviest; skipped</source>
        <translation>%1–%2, Gewicht %3: %1 und %2 sind schon über %4 (%5) verbunden; die Kante würde den Kreis %4–%1 schließen, auf dem sie eine der schwersten ist; übersprungen</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are already joined by %4 (%5); it would close the cycle %4–%1, on which it is the heaviest; skipped</source>
        <translation>%1–%2, Gewicht %3: %1 und %2 sind schon über %4 (%5) verbunden; die Kante würde den Kreis %4–%1 schließen, auf dem sie die schwerste ist; übersprungen</translation>
    </message>
    <message>
        <source>A graph of %1 needs no tree edge: the run looks at no edge</source>
        <translation>Ein Graph mit %1 braucht keine Baumkante: Der Durchlauf prüft keine Kante</translation>
    </message>
    <message numerus="yes">
        <source>%n vertex(es)</source>
        <translation>
            <numerusform>%n Knoten</numerusform>
            <numerusform>%n Knoten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s)</source>
        <translation>
            <numerusform>%n Kante</numerusform>
            <numerusform>%n Kanten</numerusform>
        </translation>
    </message>
    <message>
        <source>Every edge has been looked at, and the trees have %1, fewer than N − 1 = %2: the graph is not connected</source>
        <translation>Jede Kante wurde geprüft, und die Bäume haben %1, weniger als N − 1 = %2: Der Graph ist nicht zusammenhängend</translation>
    </message>
    <message>
        <source>The tree has %1, N − 1 for %2 vertices, so the run stops</source>
        <translation>Der Baum hat %1, N − 1 für %2 Knoten, also hält der Durchlauf an</translation>
    </message>
    <message>
        <source>; %1 not looked at</source>
        <translation>; %1</translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) after the last one taken is/are</source>
        <translation>
            <numerusform>%n Kante nach der zuletzt genommenen wird nicht mehr geprüft</numerusform>
            <numerusform>%n Kanten nach der zuletzt genommenen werden nicht mehr geprüft</numerusform>
        </translation>
    </message>
    <message>
        <source> Swap %1 for %2 to get another.</source>
        <translation> Tauschen Sie %1 gegen %2, um einen anderen zu erhalten.</translation>
    </message>
    <message>
        <source>Counting the minimal spanning trees…</source>
        <translation>Die minimalen Spannbäume werden gezählt…</translation>
    </message>
    <message>
        <source>This is the only minimal spanning tree.</source>
        <translation>Dies ist der einzige minimale Spannbaum.</translation>
    </message>
    <message>
        <source>The graph has only one minimal spanning forest.</source>
        <translation>Der Graph hat nur einen minimalen aufspannenden Wald.</translation>
    </message>
    <message>
        <source>One of %1 minimal spanning trees, all of weight %2.</source>
        <translation>Einer von %1 minimalen Spannbäumen, alle mit Gewicht %2.</translation>
    </message>
    <message>
        <source>The graph has %1 minimal spanning forests, all of weight %2.</source>
        <translation>Der Graph hat %1 minimale aufspannende Wälder, alle mit Gewicht %2.</translation>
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
        <translation>umgekehrtes Löschen</translation>
    </message>
    <message>
        <source>Prim&apos;s tree spans only the part of its first vertex, so the two runs are not compared.</source>
        <translation>Der Baum von Prim spannt nur den Teil seines ersten Knotens auf, daher werden die beiden Durchläufe nicht verglichen.</translation>
    </message>
    <message>
        <source>%1 and %2 runs found the same forest.</source>
        <translation>Die Durchläufe von %1 und %2 fanden denselben Wald.</translation>
    </message>
    <message>
        <source>%1 and %2 runs found the same tree.</source>
        <translation>Die Durchläufe von %1 und %2 fanden denselben Baum.</translation>
    </message>
    <message>
        <source>%1 and %2 forests differ in %3 of their %4 entries, yet both weigh %5: edges of equal weight leave a choice.</source>
        <translation>Die Wälder von %1 und %2 unterscheiden sich in %3 ihrer %4 Einträge, wiegen aber beide %5: Kanten gleichen Gewichts lassen eine Wahl.</translation>
    </message>
    <message>
        <source>%1 and %2 trees differ in %3 of their %4 entries, yet both weigh %5: edges of equal weight leave a choice.</source>
        <translation>Die Bäume von %1 und %2 unterscheiden sich in %3 ihrer %4 Einträge, wiegen aber beide %5: Kanten gleichen Gewichts lassen eine Wahl.</translation>
    </message>
    <message>
        <source>%1, weight %2: the only edge crossing between the tree and the rest; %3 joins the tree</source>
        <translation>%1, Gewicht %2: die einzige Kante zwischen dem Baum und dem Rest; %3 kommt zum Baum</translation>
    </message>
    <message>
        <source>%1, weight %2: the lightest of the %3 edges crossing between the tree and the rest; runner-up %4, weight %5 (as light, but later in the scan); %6 joins the tree</source>
        <translation>%1, Gewicht %2: die leichteste der %3 Kanten zwischen dem Baum und dem Rest; Zweite %4, Gewicht %5 (ebenso leicht, aber später in der Suche); %6 kommt zum Baum</translation>
    </message>
    <message>
        <source>%1, weight %2: the lightest of the %3 edges crossing between the tree and the rest; runner-up %4, weight %5; %6 joins the tree</source>
        <translation>%1, Gewicht %2: die leichteste der %3 Kanten zwischen dem Baum und dem Rest; Zweite %4, Gewicht %5; %6 kommt zum Baum</translation>
    </message>
    <message>
        <source>The graph has no vertex: there is no tree to grow</source>
        <translation>Der Graph hat keinen Knoten: Es gibt keinen Baum, der wachsen kann</translation>
    </message>
    <message>
        <source>No edge crosses between the tree of %1 (%2) and the %3 outside it: the graph is not connected, and the run stops</source>
        <translation>Keine Kante verläuft zwischen dem Baum von %1 (%2) und den %3 außerhalb: Der Graph ist nicht zusammenhängend, und der Durchlauf hält an</translation>
    </message>
    <message>
        <source>The tree holds the only vertex, %1: there is nothing to add</source>
        <translation>Der Baum enthält den einzigen Knoten, %1: Es gibt nichts hinzuzufügen</translation>
    </message>
    <message>
        <source>Every vertex is in a tree: %1 in %2 parts, N − %2 for %3 vertices; the graph is not connected, and the run ends with a forest</source>
        <translation>Jeder Knoten ist in einem Baum: %1 in %2 Teilen, N − %2 für %3 Knoten; der Graph ist nicht zusammenhängend, und der Durchlauf endet mit einem Wald</translation>
    </message>
    <message>
        <source>Every vertex is in the tree: %1, N − 1 for %2 vertices, and the run ends</source>
        <translation>Jeder Knoten ist im Baum: %1, N − 1 für %2 Knoten, und der Durchlauf endet</translation>
    </message>
    <message>
        <source>No edge crosses between the trees grown so far and the rest: the run starts again at %1, the first vertex it has not reached</source>
        <translation>Keine Kante verläuft zwischen den bisher gewachsenen Bäumen und dem Rest: Der Durchlauf beginnt neu bei %1, dem ersten Knoten, den er nicht erreicht hat</translation>
    </message>
    <message>
        <source>Taking the lightest edge whatever it closes is a common mistake.</source>
        <translation>Die leichteste Kante zu nehmen, egal was sie schließt, ist ein häufiger Fehler.</translation>
    </message>
    <message>
        <source>Taking the lightest edge at the vertex that joined last, instead of the lightest edge leaving the whole tree, is a common mistake.</source>
        <translation>Die leichteste Kante am zuletzt hinzugekommenen Knoten zu nehmen statt der leichtesten Kante, die den ganzen Baum verlässt, ist ein häufiger Fehler.</translation>
    </message>
    <message>
        <source>Taking the lightest edge at one vertex, instead of the lightest of all the valid choices, is a common mistake.</source>
        <translation>Die leichteste Kante an einem einzelnen Knoten zu nehmen statt der leichtesten aller gültigen Möglichkeiten, ist ein häufiger Fehler.</translation>
    </message>
    <message>
        <source>Taking the vertex nearest the start along the tree, as a shortest-path run would, is a common mistake: Prim&apos;s looks at the weight of the one edge only.</source>
        <translation>Den Knoten zu nehmen, der entlang des Baums dem Start am nächsten ist, wie es eine Suche nach kürzesten Wegen täte, ist ein häufiger Fehler: Prim schaut nur auf das Gewicht der einen Kante.</translation>
    </message>
    <message>
        <source>No such edge.</source>
        <translation>Diese Kante gibt es nicht.</translation>
    </message>
    <message>
        <source>No edge crosses between the tree and the rest.</source>
        <translation>Keine Kante verläuft zwischen dem Baum und dem Rest.</translation>
    </message>
    <message>
        <source>No edge joins two trees.</source>
        <translation>Keine Kante verbindet zwei Bäume.</translation>
    </message>
    <message>
        <source>the component of %1 (%2)</source>
        <translation>die Komponente von %1 (%2)</translation>
    </message>
    <message>
        <source>the only edge leaving it</source>
        <translation>die einzige hinausführende</translation>
    </message>
    <message>
        <source>the lightest of the %1 edges leaving it</source>
        <translation>die leichteste der %1 hinausführenden Kanten</translation>
    </message>
    <message numerus="yes">
        <source> (as light as %n other(s), but first in Kruskal&apos;s order)</source>
        <translation>
            <numerusform> (ebenso leicht wie %n andere, aber in der Reihenfolge von Kruskal zuerst)</numerusform>
            <numerusform> (ebenso leicht wie %n andere, aber in der Reihenfolge von Kruskal zuerst)</numerusform>
        </translation>
    </message>
    <message>
        <source>; a new tree edge</source>
        <translation>; eine neue Baumkante</translation>
    </message>
    <message>
        <source>; %1 chose it already in this round</source>
        <translation>; %1 hat sie in dieser Runde schon gewählt</translation>
    </message>
    <message>
        <source>Round %1: %2 takes %3, weight %4, %5%6%7</source>
        <translation>In Runde %1 nimmt %2 die Kante %3, Gewicht %4, %5%6%7</translation>
    </message>
    <message>
        <source>A graph of %1 needs no tree edge: there is no round</source>
        <translation>Ein Graph mit %1 braucht keine Baumkante: Es gibt keine Runde</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s)</source>
        <translation>
            <numerusform>%n Runde</numerusform>
            <numerusform>%n Runden</numerusform>
        </translation>
    </message>
    <message>
        <source>After %1 no component has an edge leaving it: one component holds all %2 vertices, and the tree has N − 1 = %3 edges</source>
        <translation>Nach %1 hat keine Komponente mehr eine hinausführende Kante: Eine Komponente enthält alle %2 Knoten, und der Baum hat N − 1 = %3 Kanten</translation>
    </message>
    <message>
        <source>After %1 no component has an edge leaving it, and %2 components remain: the graph is not connected</source>
        <translation>Nach %1 hat keine Komponente mehr eine hinausführende Kante, und %2 Komponenten bleiben: Der Graph ist nicht zusammenhängend</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 nimmt %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Round %1 with ties broken by weight alone: %2, each a lightest edge leaving its component (weight %3), and %4 close a cycle, which no tree holds. Broken as Kruskal&apos;s order breaks them (weight, then the lower vertex, then the higher), the edges stand in one strict order: each choice along a cycle would be lighter than the one before it, so the choices can never come round to where they began</source>
        <translation>Runde %1, Gleichstände nur nach dem Gewicht entschieden – %2, jede eine der leichtesten Kanten, die ihre Komponente verlassen (Gewicht %3), und %4 schließen einen Kreis, den kein Baum enthält. Werden Gleichstände nach der Reihenfolge von Kruskal entschieden (Gewicht, dann das kleinere Ende, dann das größere), stehen die Kanten in einer strengen Reihenfolge: Jede Wahl entlang eines Kreises wäre leichter als die vor ihr, also können die Wahlen nie dorthin zurückkommen, wo sie begonnen haben</translation>
    </message>
    <message>
        <source>No round of this graph has lightest edges of equal weight that could close a cycle: here ties broken by weight alone choose a forest too</source>
        <translation>Keine Runde dieses Graphen hat leichteste Kanten gleichen Gewichts, die einen Kreis schließen könnten: Hier wählen auch nur nach dem Gewicht entschiedene Gleichstände einen Wald</translation>
    </message>
    <message>
        <source>%1, weight %2</source>
        <translation>%1, Gewicht %2</translation>
    </message>
    <message>
        <source>%1: nothing is left to take; the tree is complete.</source>
        <translation>%1: Es bleibt nichts mehr zu nehmen; der Baum ist vollständig.</translation>
    </message>
    <message>
        <source>%1: nothing is left to take; the forest is complete.</source>
        <translation>%1: Es bleibt nichts mehr zu nehmen; der Wald ist vollständig.</translation>
    </message>
    <message>
        <source>%1: right; one of the lightest edges crossing between the tree and the rest.</source>
        <translation>%1: richtig; eine der leichtesten Kanten zwischen dem Baum und dem Rest.</translation>
    </message>
    <message>
        <source>%1: right; the lightest edge crossing between the tree and the rest.</source>
        <translation>%1: richtig; die leichteste Kante zwischen dem Baum und dem Rest.</translation>
    </message>
    <message>
        <source>%1: right; one of the lightest edges joining two trees.</source>
        <translation>%1: richtig; eine der leichtesten Kanten, die zwei Bäume verbinden.</translation>
    </message>
    <message>
        <source>%1: right; the lightest edge joining two trees.</source>
        <translation>%1: richtig; die leichteste Kante, die zwei Bäume verbindet.</translation>
    </message>
    <message>
        <source>%1 is a loop; no tree takes it.</source>
        <translation>%1 ist eine Schlinge; kein Baum nimmt sie.</translation>
    </message>
    <message>
        <source>%1, joins two vertices already in the tree and closes the cycle %2; Prim&apos;s never takes it.</source>
        <translation>%1, verbindet zwei Knoten, die schon im Baum liegen, und schließt den Kreis %2; Prim nimmt sie nie.</translation>
    </message>
    <message>
        <source>%1, closes the cycle %2; Kruskal&apos;s skips it.</source>
        <translation>%1, schließt den Kreis %2; Kruskal überspringt sie.</translation>
    </message>
    <message>
        <source>%1, does not touch the tree; Prim&apos;s takes only an edge crossing between the tree and the rest.</source>
        <translation>%1, berührt den Baum nicht; Prim nimmt nur eine Kante zwischen dem Baum und dem Rest.</translation>
    </message>
    <message>
        <source>%1, crosses, but %2, crosses too and is lighter; Prim&apos;s takes the lightest crossing edge.</source>
        <translation>%1, verläuft zwischen dem Baum und dem Rest, aber %2, verläuft dort auch und ist leichter; Prim nimmt die leichteste Kante zwischen dem Baum und dem Rest.</translation>
    </message>
    <message>
        <source>%1, joins two trees, but %2, joins two trees too and is lighter; Kruskal&apos;s takes the lightest first.</source>
        <translation>%1, verbindet zwei Bäume, aber %2, verbindet auch zwei Bäume und ist leichter; Kruskal nimmt die leichteste zuerst.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Richtig: %1.</translation>
    </message>
    <message>
        <source>%1 was as good: both weigh %2.</source>
        <translation>%1 war ebenso gut: Beide wiegen %2.</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) cross(es) between the tree and the rest</source>
        <translation>
            <numerusform>%n Kante verläuft zwischen dem Baum und dem Rest</numerusform>
            <numerusform>%n Kanten verlaufen zwischen dem Baum und dem Rest</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the lightest weigh(s) %1</source>
        <translation>
            <numerusform>die leichteste wiegt %1</numerusform>
            <numerusform>die leichtesten wiegen %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) of weight %1 join(s) two trees, none lighter.</source>
        <translation>
            <numerusform>%n Kante mit Gewicht %1 verbindet zwei Bäume, keine ist leichter.</numerusform>
            <numerusform>%n Kanten mit Gewicht %1 verbinden zwei Bäume, keine ist leichter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n step(s)</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 steps so far</source>
        <translation>Bisher %1 von %2 Schritten</translation>
    </message>
    <message>
        <source>A minimal spanning tree of weight %1 in %2</source>
        <translation>Ein minimaler Spannbaum mit Gewicht %1 in %2</translation>
    </message>
    <message>
        <source>A minimal spanning tree of %1&apos;s part, of weight %2, in %3</source>
        <translation>Ein minimaler Spannbaum des Teils von %1, mit Gewicht %2, in %3</translation>
    </message>
    <message>
        <source>A minimal spanning forest of weight %1 in %2</source>
        <translation>Ein minimaler aufspannender Wald mit Gewicht %1 in %2</translation>
    </message>
    <message>
        <source>; no mistakes</source>
        <translation>; keine Fehler</translation>
    </message>
    <message numerus="yes">
        <source>%n cycle(s)</source>
        <translation>
            <numerusform>%n Kreis</numerusform>
            <numerusform>%n Kreise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lighter edge(s)</source>
        <translation>
            <numerusform>%n leichtere Kante übergangen</numerusform>
            <numerusform>%n leichtere Kanten übergangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n detached edge(s)</source>
        <translation>
            <numerusform>%n Kante ohne Kontakt zum Baum</numerusform>
            <numerusform>%n Kanten ohne Kontakt zum Baum</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) after the end</source>
        <translation>
            <numerusform>%n Kante nach dem Ende</numerusform>
            <numerusform>%n Kanten nach dem Ende</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown edge(s)</source>
        <translation>
            <numerusform>%n unbekannte Kante</numerusform>
            <numerusform>%n unbekannte Kanten</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1: %2</source>
        <translation>; %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n mistake(s)</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message>
        <source>%1–%2, weight %3: without it nothing joins the side of %1 (%4) to the side of %2 (%5) among the edges left: it crosses that cut alone, a bridge; kept</source>
        <translation>%1–%2, Gewicht %3: ohne sie verbindet keine der übrigen Kanten die Seite von %1 (%4) mit der Seite von %2 (%5); sie kreuzt diesen Schnitt als einzige, eine Brücke; behalten</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: a loop at %1 is a cycle on its own; deleted</source>
        <translation>%1–%2, Gewicht %3: eine Schlinge an %1 ist für sich allein ein Kreis; gelöscht</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 stay joined without it by %4 (%5), so it lies on the cycle %4–%1, on which it is one of the heaviest; deleted</source>
        <translation>%1–%2, Gewicht %3: %1 und %2 bleiben ohne sie über %4 (%5) verbunden, also liegt sie auf dem Kreis %4–%1, auf dem sie eine der schwersten ist; gelöscht</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 stay joined without it by %4 (%5), so it lies on the cycle %4–%1, on which it is the heaviest; deleted</source>
        <translation>%1–%2, Gewicht %3: %1 und %2 bleiben ohne sie über %4 (%5) verbunden, also liegt sie auf dem Kreis %4–%1, auf dem sie die schwerste ist; gelöscht</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <translation>
            <numerusform>%n gelöscht</numerusform>
            <numerusform>%n gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept</source>
        <translation>
            <numerusform>%n behalten</numerusform>
            <numerusform>%n behalten</numerusform>
        </translation>
    </message>
    <message>
        <source>Every edge has been looked at: %1, %2; a graph of %3 needs no tree edge</source>
        <translation>Jede Kante wurde geprüft: %1, %2; ein Graph mit %3 braucht keine Baumkante</translation>
    </message>
    <message>
        <source>Every edge has been looked at: %1, %2, N − 1 for %3 vertices: the kept edges form the tree</source>
        <translation>Jede Kante wurde geprüft: %1, %2, N − 1 für %3 Knoten: Die behaltenen Kanten bilden den Baum</translation>
    </message>
    <message>
        <source>Every edge has been looked at: %1, %2, fewer than N − 1 = %3: the graph is not connected, and the kept edges form a forest</source>
        <translation>Jede Kante wurde geprüft: %1, %2, weniger als N − 1 = %3: Der Graph ist nicht zusammenhängend, und die behaltenen Kanten bilden einen Wald</translation>
    </message>
</context>
<context>
    <name>Slides</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The graph was imported with these changes:
</source>
        <translation>Der Graph wurde mit diesen Änderungen importiert:
</translation>
    </message>
    <message>
        <source>The graph was exported; the format could not keep all of it:
</source>
        <translation>Der Graph wurde exportiert; das Format konnte nicht alles davon aufnehmen:
</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Thema</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Projector</source>
        <translation>&amp;Projektor</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>Show reasoning</source>
        <translation>Begründung zeigen</translation>
    </message>
    <message>
        <source>Minimal spanning trees, step by step[*]</source>
        <translation>Minimale Spannbäume, Schritt für Schritt[*]</translation>
    </message>
    <message>
        <source>Quillet: about this program, and how Kruskal&apos;s and Prim&apos;s algorithms work</source>
        <translation>Quillet: über dieses Programm und wie die Algorithmen von Kruskal und Prim arbeiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Export &amp;picture…</source>
        <translation>&amp;Bild exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;graph…</source>
        <translation>&amp;Graph exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;run as PDF…</source>
        <translation>&amp;Durchlauf als PDF exportieren…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>The about page could not be opened in a web browser.
Its address is %1</source>
        <translation>Die Infoseite konnte nicht im Webbrowser geöffnet werden.
Ihre Adresse ist %1</translation>
    </message>
    <message>
        <source>Current graph file: None</source>
        <translation>Aktuelle Graphdatei: keine</translation>
    </message>
    <message>
        <source>No graph file open</source>
        <translation>Keine Graphdatei geöffnet</translation>
    </message>
    <message>
        <source>Current graph file: %1</source>
        <translation>Aktuelle Graphdatei: %1</translation>
    </message>
    <message>
        <source>Delete graph</source>
        <translation>Graph löschen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Save current graph first?</source>
        <translation>Den aktuellen Graphen zuerst speichern?</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>%1 wird gespeichert</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>%1 wird importiert</translation>
    </message>
    <message>
        <source>Choose one of the formats offered to export the graph</source>
        <translation>Wählen Sie eines der angebotenen Formate, um den Graphen zu exportieren</translation>
    </message>
    <message>
        <source>Cannot export to %1: its extension names another format than the one chosen</source>
        <translation>Export nach %1 nicht möglich: Die Endung bezeichnet ein anderes Format als das gewählte</translation>
    </message>
    <message>
        <source>Writing the slides to %1</source>
        <translation>Die Folien werden nach %1 geschrieben</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in .png, .svg, .pdf or .tex</source>
        <translation>Export nach %1 nicht möglich: Der Name muss auf .png, .svg, .pdf oder .tex enden</translation>
    </message>
    <message>
        <source>Not added - every one-character vertex name is already in use</source>
        <translation>Nicht hinzugefügt – jeder einbuchstabige Knotenname ist schon vergeben</translation>
    </message>
    <message>
        <source>Move vertex %1</source>
        <translation>Knoten %1 verschieben</translation>
    </message>
    <message>
        <source>Add vertex %1</source>
        <translation>Knoten %1 hinzufügen</translation>
    </message>
    <message>
        <source>Make edge %1 to %2</source>
        <translation>Kante %1–%2 ziehen</translation>
    </message>
    <message>
        <source>Delete vertex %1</source>
        <translation>Knoten %1 löschen</translation>
    </message>
    <message>
        <source>Delete edge %1 to %2</source>
        <translation>Kante %1–%2 löschen</translation>
    </message>
    <message>
        <source>enter new weight for edge from %1 to %2</source>
        <translation>neues Gewicht für die Kante von %1 nach %2 eingeben</translation>
    </message>
    <message>
        <source>Edge weight</source>
        <translation>Kantengewicht</translation>
    </message>
    <message>
        <source>Change weight of %1 to %2</source>
        <translation>Gewicht von %1–%2 ändern</translation>
    </message>
    <message>
        <source>Click the edge that Prim&apos;s run takes next.</source>
        <translation>Klicken Sie die Kante an, die der Algorithmus von Prim als Nächstes nimmt.</translation>
    </message>
    <message>
        <source>Click the edge that Kruskal&apos;s run takes next.</source>
        <translation>Klicken Sie die Kante an, die der Algorithmus von Kruskal als Nächstes nimmt.</translation>
    </message>
    <message>
        <source>Click the vertex where Prim&apos;s tree starts, then its edges in the order the run takes them.</source>
        <translation>Klicken Sie den Knoten an, an dem der Baum von Prim beginnt, dann seine Kanten in der Reihenfolge, in der der Algorithmus sie nimmt.</translation>
    </message>
    <message>
        <source>Click the edges in the order that Prim&apos;s run takes them.</source>
        <translation>Klicken Sie die Kanten in der Reihenfolge an, in der der Algorithmus von Prim sie nimmt.</translation>
    </message>
    <message>
        <source>Click the edges in the order that Kruskal&apos;s run takes them.</source>
        <translation>Klicken Sie die Kanten in der Reihenfolge an, in der der Algorithmus von Kruskal sie nimmt.</translation>
    </message>
    <message>
        <source>Click a vertex first: the tree starts there.</source>
        <translation>Klicken Sie zuerst einen Knoten an: Dort beginnt der Baum.</translation>
    </message>
    <message>
        <source>The tree starts at %1. Click the edges in the order that Prim&apos;s run takes them.</source>
        <translation>Der Baum beginnt bei %1. Klicken Sie die Kanten in der Reihenfolge an, in der der Algorithmus von Prim sie nimmt.</translation>
    </message>
    <message>
        <source>%1 of %2 edges chosen; they are graded when the tree has all of them.</source>
        <translation>%1 von %2 Kanten gewählt; sie werden bewertet, sobald der Baum alle hat.</translation>
    </message>
    <message>
        <source>The rest as Prim&apos;s run takes it.</source>
        <translation>Der Rest so, wie der Algorithmus von Prim ihn nimmt.</translation>
    </message>
    <message>
        <source>The rest as Kruskal&apos;s run takes it.</source>
        <translation>Der Rest so, wie der Algorithmus von Kruskal ihn nimmt.</translation>
    </message>
    <message>
        <source>Taken back: %1 of %2 steps now.</source>
        <translation>Zurückgenommen: jetzt %1 von %2 Schritten.</translation>
    </message>
    <message>
        <source>Predicted %1 of %2</source>
        <translation>%1 von %2 vorhergesagt</translation>
    </message>
    <message numerus="yes">
        <source>Step %1 of %2, %n mistake(s)</source>
        <translation>
            <numerusform>Schritt %1 von %2, %n Fehler</numerusform>
            <numerusform>Schritt %1 von %2, %n Fehler</numerusform>
        </translation>
    </message>
    <message>
        <source>a graph that was never saved</source>
        <translation>einen nie gespeicherten Graphen</translation>
    </message>
    <message>
        <source>The program ended before these changes were saved. Recover the unsaved changes to %1, as they were at %2?</source>
        <translation>Das Programm wurde beendet, bevor diese Änderungen gespeichert waren. Die nicht gespeicherten Änderungen an %1 wiederherstellen, wie sie um %2 waren?</translation>
    </message>
    <message>
        <source>A recovery copy could not be read:
%1
It was kept as %2</source>
        <translation>Eine Wiederherstellungskopie konnte nicht gelesen werden:
%1
Sie wurde als %2 aufbewahrt</translation>
    </message>
    <message>
        <source>Recover unsaved changes</source>
        <translation>Ungespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>Clear spanning treee</source>
        <translation>Baum löschen</translation>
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
        <translation>Aktuelle Graphdatei: xxx.xxx</translation>
    </message>
    <message>
        <source>Make edge from here</source>
        <translation>Kante von hier ziehen</translation>
    </message>
    <message>
        <source>Move vertex</source>
        <translation>Knoten verschieben</translation>
    </message>
    <message>
        <source>Delete vertex</source>
        <translation>Knoten löschen</translation>
    </message>
    <message>
        <source>Change weight</source>
        <translation>Gewicht ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>Dur&amp;chlauf</translation>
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
        <translation>&amp;Umgekehrtes Löschen</translation>
    </message>
    <message>
        <source>&amp;Span every part</source>
        <translation>&amp;Jeden Teil aufspannen</translation>
    </message>
    <message>
        <source>&amp;Naive ties (Borůvka&apos;s)</source>
        <translation>&amp;Naive Gleichstände (Borůvka)</translation>
    </message>
    <message>
        <source>&amp;Exercise</source>
        <translation>Ü&amp;bung</translation>
    </message>
    <message>
        <source>Predict &amp;Kruskal&apos;s next step</source>
        <translation>Nächsten Schritt von &amp;Kruskal vorhersagen</translation>
    </message>
    <message>
        <source>Predict &amp;Prim&apos;s next step</source>
        <translation>Nächsten Schritt von &amp;Prim vorhersagen</translation>
    </message>
    <message>
        <source>Do Kruskal&apos;s &amp;yourself</source>
        <translation>Kruskal &amp;selbst ausführen</translation>
    </message>
    <message>
        <source>Do Prim&apos;s y&amp;ourself</source>
        <translation>Prim s&amp;elbst ausführen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Show &amp;answer</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
    <message>
        <source>Step &amp;back</source>
        <translation>Schritt &amp;zurück</translation>
    </message>
    <message>
        <source>&amp;Feedback</source>
        <translation>&amp;Rückmeldung</translation>
    </message>
    <message>
        <source>At once, trying again</source>
        <translation>Sofort, mit neuem Versuch</translation>
    </message>
    <message>
        <source>At once, with the right edge taken</source>
        <translation>Sofort, mit der richtigen Kante genommen</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>Am Ende</translation>
    </message>
    <message>
        <source>&amp;Save attempt…</source>
        <translation>Versuch spei&amp;chern…</translation>
    </message>
    <message>
        <source>&amp;End exercise</source>
        <translation>Übung &amp;beenden</translation>
    </message>
    <message>
        <source>Cannot save %1: .%2 is the extension of another format. Save As writes graph files (.gra); use File &gt; Export graph to write that format.</source>
        <translation>%1 kann nicht gespeichert werden: .%2 ist die Endung eines anderen Formats. „Speichern unter“ schreibt Graphdateien (.gra); nutzen Sie Datei &gt; Graph exportieren, um dieses Format zu schreiben.</translation>
    </message>
    <message>
        <source>&amp;New exercise…</source>
        <translation>&amp;Neue Übung…</translation>
    </message>
    <message>
        <source>Ex&amp;amples</source>
        <translation>Beis&amp;piele</translation>
    </message>
    <message>
        <source>Export &amp;worksheet…</source>
        <translation>&amp;Arbeitsblatt exportieren…</translation>
    </message>
    <message>
        <source>%1 is chosen already; click another edge.</source>
        <translation>%1 ist schon gewählt; klicken Sie eine andere Kante an.</translation>
    </message>
    <message>
        <source> The run takes %1.</source>
        <translation> Der Durchlauf nimmt %1.</translation>
    </message>
    <message>
        <source>; the rest shown</source>
        <translation>; der Rest wurde gezeigt</translation>
    </message>
    <message>
        <source>. Another minimal tree than the run&apos;s: both weigh %1</source>
        <translation>. Ein anderer minimaler Baum als der des Durchlaufs: Beide wiegen %1</translation>
    </message>
    <message>
        <source>Exporting the picture to %1</source>
        <translation>Das Bild wird nach %1 exportiert</translation>
    </message>
    <message>
        <source>Finding the minimal spanning trees…</source>
        <translation>Die minimalen Spannbäume werden gesucht…</translation>
    </message>
    <message>
        <source>Kruskal&apos;s worksheet (*.pdf)</source>
        <translation>Arbeitsblatt zu Kruskal (*.pdf)</translation>
    </message>
    <message>
        <source>Prim&apos;s worksheet (*.pdf)</source>
        <translation>Arbeitsblatt zu Prim (*.pdf)</translation>
    </message>
    <message>
        <source>Borůvka&apos;s worksheet (*.pdf)</source>
        <translation>Arbeitsblatt zu Borůvka (*.pdf)</translation>
    </message>
    <message>
        <source>Reverse-delete worksheet (*.pdf)</source>
        <translation>Arbeitsblatt zum umgekehrten Löschen (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TKeyboardCursor</name>
    <message>
        <source>%1 vertex</source>
        <translation>%1 Knoten</translation>
    </message>
    <message>
        <source>%1 vertices</source>
        <translation>%1 Knoten</translation>
    </message>
    <message>
        <source>%1 edge</source>
        <translation>%1 Kante</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <translation>%1 Kanten</translation>
    </message>
    <message>
        <source>Vertex %1, %2</source>
        <translation>Knoten %1, %2</translation>
    </message>
    <message>
        <source>%1 weight %2</source>
        <translation>%1 Gewicht %2</translation>
    </message>
    <message>
        <source>Edge %1–%2, weight %3</source>
        <translation>Kante %1–%2, Gewicht %3</translation>
    </message>
</context>
<context>
    <name>TNewExerciseDialog</name>
    <message>
        <source>New exercise</source>
        <translation>Neue Übung</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Exactly one</source>
        <translation>Genau einer</translation>
    </message>
    <message>
        <source>At least two (ties)</source>
        <translation>Mindestens zwei (Gleichstände)</translation>
    </message>
    <message>
        <source>Any number</source>
        <translation>Beliebig viele</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Neuer Startwert</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Vorlage:</translation>
    </message>
    <message>
        <source>&amp;Vertices:</source>
        <translation>K&amp;noten:</translation>
    </message>
    <message>
        <source>&amp;Edges:</source>
        <translation>&amp;Kanten:</translation>
    </message>
    <message>
        <source>Minimal &amp;trees:</source>
        <translation>Minimale &amp;Bäume:</translation>
    </message>
    <message>
        <source>Kruskal&apos;s &amp;skips, at least:</source>
        <translation>Von Kruskal über&amp;sprungen, mindestens:</translation>
    </message>
    <message>
        <source>&amp;Weights:</source>
        <translation>&amp;Gewichte:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>S&amp;tartwert:</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 up.</source>
        <translation>Der Startwert muss eine ganze Zahl ab 0 sein.</translation>
    </message>
</context>
<context>
    <name>TPlayerBar</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>To start</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Seconds per step:</source>
        <translation>Sekunden pro Schritt:</translation>
    </message>
    <message>
        <source>Step by step</source>
        <translation>Schrittweise</translation>
    </message>
    <message>
        <source>A run starts paused after its header</source>
        <translation>Ein Durchlauf hält nach seinem Kopf an</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>End of run</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>TPracticeBar</name>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Show answer</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>TReasoningPanel</name>
    <message>
        <source>Press Kruskal&apos;s or Prim&apos;s, or choose a run from the Run menu, to see why each step is right.</source>
        <translation>Drücken Sie „Kruskal“ oder „Prim“ oder wählen Sie einen Algorithmus im Menü „Durchlauf“, um zu sehen, warum jeder Schritt richtig ist.</translation>
    </message>
</context>
<context>
    <name>TScreenReader</name>
    <message>
        <source>Graph picture</source>
        <translation>Bild des Graphen</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Reasoning</source>
        <translation>Begründung</translation>
    </message>
    <message>
        <source>Reasoning table</source>
        <translation>Tabelle der Begründung</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Abspielleiste</translation>
    </message>
    <message>
        <source>Seconds per step</source>
        <translation>Sekunden pro Schritt</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Stand des Laufs</translation>
    </message>
</context>
<context>
    <name>TTiesPanel</name>
    <message>
        <source>Show another minimal tree</source>
        <translation>Anderen minimalen Baum zeigen</translation>
    </message>
    <message>
        <source>Show the differing entries</source>
        <translation>Unterschiede zeigen</translation>
    </message>
    <message>
        <source>The minimal spanning trees could not be counted.</source>
        <translation>Die minimalen Spannbäume konnten nicht gezählt werden.</translation>
    </message>
    <message>
        <source> Tree %1 of %2.</source>
        <translation> Baum %1 von %2.</translation>
    </message>
    <message>
        <source> Tree %1 of the first %2.</source>
        <translation> Baum %1 der ersten %2.</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>A brief course in Graph processing in visual terms:</source>
        <translation>Eine kurze Einführung in Graphen, anschaulich erklärt:</translation>
    </message>
    <message>
        <source>A graph is a collection of vertices (also called
nodes) and edges. Vertices are points; edges are
lines that connect pairs of vertices; weights are
values given to the edges. A tree is a set of
vertices joined, directly or through others, by
edges that never loop back to where they started.</source>
        <translation>Ein Graph besteht aus Knoten (auch Ecken genannt)
und Kanten. Knoten sind Punkte; Kanten sind Linien,
die zwei Knoten verbinden; Gewichte sind Zahlen, die
den Kanten gegeben werden. Ein Baum ist eine Menge
von Knoten, die direkt oder über andere durch Kanten
verbunden sind, ohne dass ein Weg im Kreis zu seinem
Anfang zurückführt.</translation>
    </message>
    <message>
        <source>A spanning tree is a tree that contains every node
of the graph. A minimal spanning tree is a spanning
tree whose edge weights add up to a sum as small as
that of any other spanning tree of the graph.</source>
        <translation>Ein Spannbaum ist ein Baum, der jeden Knoten des
Graphen enthält. Ein minimaler Spannbaum ist ein
Spannbaum, dessen Kantengewichte zusammen eine so
kleine Summe ergeben wie bei keinem anderen
Spannbaum des Graphen.</translation>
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
        <translation>So benutzen Sie das Programm: Klicken Sie in das
Bildfeld, um Knoten und Kanten anzulegen. Ein Klick
auf einen Knoten bietet an, ihn zu löschen, ihn zu
verschieben oder eine Kante von ihm aus zu beginnen;
der nächste Klick auf einen anderen Knoten beendet
diese Kante. Ein Klick auf eine Kante bietet an, sie
zu löschen oder ihr Gewicht zu ändern. Ein Klick
auf eine freie Stelle legt einen neuen Knoten an.
Graphen werden über das Menü „Datei“ gespeichert und
wieder geladen. Die Schaltfläche „Baum löschen“
entfernt die hervorgehobenen Baumlinien, „Graph
löschen“ leert die ganze Zeichenfläche.</translation>
    </message>
    <message>
        <source>Prim&apos;s algorithm, as the &quot;Prim&apos;s&quot; button runs it,
starts at one node and grows a tree from it: again
and again it adds the node outside the tree whose
edge to the tree has the smallest weight, until
every node is in. Its running time grows with the
square of the number of nodes.</source>
        <translation>Der Algorithmus von Prim, wie ihn die Schaltfläche
„Prim“ ausführt, beginnt bei einem Knoten und lässt
von dort einen Baum wachsen: Immer wieder fügt er
den Knoten außerhalb des Baums hinzu, dessen Kante
zum Baum das kleinste Gewicht hat, bis jeder Knoten
dazugehört. Seine Laufzeit wächst mit dem Quadrat
der Anzahl der Knoten.</translation>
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
        <translation>Der Algorithmus von Kruskal, wie ihn die
Schaltfläche „Kruskal“ ausführt, ist der
effizientere der beiden. Er nimmt die Kanten nach
aufsteigendem Gewicht. Gehören die beiden Enden
einer Kante zu verschiedenen Bäumen, verbindet die
Kante diese beiden Bäume zu einem. Jede Verbindung
fügt einen Knoten mehr an, also ist ein Graph mit
N Knoten nach N-1 Kanten aufgespannt, und jeder
Schritt hat die billigste mögliche Verbindung
hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Minimal spanning trees: %1</source>
        <translation>Minimale Spannbäume: %1</translation>
    </message>
    <message>
        <source>Minimal spanning forests: %1</source>
        <translation>Minimale aufspannende Wälder: %1</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Edges skipped before it</source>
        <translation>Davor übersprungene Kanten</translation>
    </message>
    <message>
        <source>Vertex added</source>
        <translation>Hinzugefügter Knoten</translation>
    </message>
    <message>
        <source>Round and component</source>
        <translation>Runde und Komponente</translation>
    </message>
    <message>
        <source>Kept, or the cycle that lets it go</source>
        <translation>Behalten oder Kreis zum Löschen</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Kante</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Kruskal&apos;s algorithm</source>
        <translation>Algorithmus von Kruskal</translation>
    </message>
    <message>
        <source>Prim&apos;s algorithm</source>
        <translation>Algorithmus von Prim</translation>
    </message>
    <message>
        <source>Borůvka&apos;s algorithm</source>
        <translation>Algorithmus von Borůvka</translation>
    </message>
    <message>
        <source>The reverse-delete algorithm</source>
        <translation>Umgekehrtes Löschen</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with Kruskal&apos;s algorithm: take the edges from the lightest up, keep each edge that joins two trees and skip each one that would close a cycle. Write every edge you keep in the table, in order, with the edges you skipped before it.</source>
        <translation>Finden Sie mit dem Algorithmus von Kruskal einen minimalen Spannbaum: Nehmen Sie die Kanten von der leichtesten an aufwärts, behalten Sie jede Kante, die zwei Bäume verbindet, und überspringen Sie jede, die einen Kreis schließen würde. Tragen Sie jede behaltene Kante der Reihe nach in die Tabelle ein, mit den Kanten, die Sie davor übersprungen haben.</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with Prim&apos;s algorithm, starting at vertex %1: each time take the lightest edge between the tree and the other vertices. Write every edge you take in the table, in order, with the vertex it adds.</source>
        <translation>Finden Sie mit dem Algorithmus von Prim einen minimalen Spannbaum, beginnend bei Knoten %1: Nehmen Sie jedes Mal die leichteste Kante zwischen dem Baum und den übrigen Knoten. Tragen Sie jede genommene Kante der Reihe nach in die Tabelle ein, mit dem Knoten, den sie hinzufügt.</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with Borůvka&apos;s algorithm: in each round every tree takes the lightest edge leaving it (equal weights in Kruskal&apos;s order), until one tree is left. Write every edge taken in the table, in order, with its round and the tree that chose it.</source>
        <translation>Finden Sie mit dem Algorithmus von Borůvka einen minimalen Spannbaum: In jeder Runde nimmt jeder Baum die leichteste Kante, die ihn verlässt (gleiche Gewichte in der Reihenfolge von Kruskal), bis nur noch ein Baum übrig ist. Tragen Sie jede genommene Kante der Reihe nach in die Tabelle ein, mit ihrer Runde und dem Baum, der sie gewählt hat.</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with the reverse-delete algorithm: look at the edges from the heaviest down and delete each one whose ends stay joined without it. Write every edge in the table, in that order, with whether it stays or the cycle that lets it go.</source>
        <translation>Finden Sie durch umgekehrtes Löschen einen minimalen Spannbaum: Gehen Sie die Kanten von der schwersten an abwärts durch und löschen Sie jede, deren Enden ohne sie verbunden bleiben. Tragen Sie jede Kante in dieser Reihenfolge in die Tabelle ein: ob sie bleibt oder welcher Kreis ihr Löschen erlaubt.</translation>
    </message>
    <message>
        <source>Name: ______________________</source>
        <translation>Name: ______________________</translation>
    </message>
    <message>
        <source>Total weight of the tree: ______________</source>
        <translation>Gesamtgewicht des Baums: ______________</translation>
    </message>
    <message>
        <source>Is the tree the only minimal one? ______________</source>
        <translation>Ist der Baum der einzige minimale? ______________</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <translation>Lösung: %1</translation>
    </message>
</context>
<context>
    <name>quillet-mst</name>
    <message>
        <source>%1 was saved for another graph than %2</source>
        <translation>%1 wurde für einen anderen Graphen als %2 gespeichert</translation>
    </message>
    <message>
        <source>no graph format has the extension of %1</source>
        <translation>kein Graphformat hat die Endung von %1</translation>
    </message>
    <message>
        <source>N and M must be whole numbers and SEED one from 0 to 18446744073709551615</source>
        <translation>N und M müssen ganze Zahlen sein und SEED eine von 0 bis 18446744073709551615</translation>
    </message>
    <message>
        <source>--unique and --ties go alone, once</source>
        <translation>--unique und --ties stehen allein und nur einmal</translation>
    </message>
    <message>
        <source>--skips takes a whole number</source>
        <translation>--skips erwartet eine ganze Zahl</translation>
    </message>
    <message>
        <source>--weights takes LO..HI, two whole numbers</source>
        <translation>--weights erwartet LO..HI, zwei ganze Zahlen</translation>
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
        <translation>Aufruf: quillet-mst --kruskal DATEI
        quillet-mst --prim [--forest] DATEI
        quillet-mst --boruvka DATEI
        quillet-mst --reverse-delete DATEI
        quillet-mst --count DATEI
        quillet-mst --picture DATEI AUS
        quillet-mst --explain kruskal|prim|boruvka|reverse-delete DATEI
        quillet-mst --explain prim --forest DATEI
        quillet-mst --grade kruskal|prim DATEI ANTWORT
        quillet-mst --convert EIN AUS
        quillet-mst --generate N M SEED AUS [--unique|--ties] [--weights LO..HI]
                    [--skips K]
        quillet-mst --worksheet kruskal|prim|boruvka|reverse-delete DATEI AUS.pdf
Gibt den Spannbaum-Bericht für den Graphen in DATEI aus oder die
Anzahl seiner minimalen Spannbäume, schreibt sein Bild nach AUS
(.png, .svg, .pdf oder .tex) oder schreibt den Graphen aus EIN nach
AUS im Format der Endung von AUS. --explain gibt die Schritte des
Durchlaufs aus: &quot;take U V W&quot; und &quot;skip U V W via X1 ... Xk&quot; für
Kruskal, &quot;take U V W cut N&quot; und zuletzt &quot;none&quot; für Prim, &quot;round K&quot;
und &quot;take U V W&quot; oder &quot;same U V W&quot; für Borůvka, &quot;delete U V W via
X1 ... Xk&quot; oder &quot;keep U V W&quot; für das umgekehrte Löschen. --forest
lässt Prims Durchlauf jeden Teil des Graphen aufspannen und neu beim
ersten Knoten jedes noch nicht erreichten Teils beginnen. --grade
bewertet die Schritte in ANTWORT (&quot;U V&quot; oder &quot;U V W&quot; je Zeile, für
Prim zuerst &quot;start X&quot;), ein Urteil je Zeile, dann ob der Baum
vollständig ist.
--generate schreibt eine Übung mit N Knoten und M Kanten, aus SEED
erzeugt, nach AUS: mit genau einem minimalen Spannbaum (--unique)
oder mehreren (--ties), Gewichten von LO bis HI (sonst 1..20) und
einem Kruskal-Durchlauf, der mindestens K Kanten überspringt.
--worksheet schreibt die Übung zum Graphen in DATEI und ihre Lösung
nach AUS.pdf.
</translation>
    </message>
</context>
</TS>
