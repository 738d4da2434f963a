<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>LessonGraphs</name>
    <message>
        <source>A complete graph</source>
        <translation>Un grafo completo</translation>
    </message>
    <message>
        <source>Every pair of the 5 vertices is joined: 10 edges.</source>
        <translation>Cada par de los 5 vértices está unido: 10 aristas.</translation>
    </message>
    <message>
        <source>The sample</source>
        <translation>El ejemplo</translation>
    </message>
    <message>
        <source>Kruskal&apos;s and Prim&apos;s algorithms build the same tree here, taking its edges in different orders.</source>
        <translation>Los algoritmos de Kruskal y de Prim construyen aquí el mismo árbol, tomando sus aristas en órdenes distintos.</translation>
    </message>
    <message>
        <source>Kruskal&apos;s and Prim&apos;s trees differ</source>
        <translation>Los árboles de Kruskal y de Prim difieren</translation>
    </message>
    <message>
        <source>Equal weights let the two algorithms end with different minimal trees of the same weight.</source>
        <translation>Los pesos iguales hacen que los dos algoritmos terminen con árboles mínimos distintos del mismo peso.</translation>
    </message>
    <message>
        <source>Many minimal trees</source>
        <translation>Muchos árboles mínimos</translation>
    </message>
    <message>
        <source>Every edge weighs the same, so each of the graph&apos;s 40 spanning trees is minimal.</source>
        <translation>Todas las aristas pesan lo mismo, así que cada uno de los 40 árboles de expansión del grafo es mínimo.</translation>
    </message>
    <message>
        <source>A unique tree despite equal weights</source>
        <translation>Un árbol único pese a pesos iguales</translation>
    </message>
    <message>
        <source>Several edges share a weight, yet only one spanning tree is minimal.</source>
        <translation>Varias aristas comparten peso, pero solo un árbol de expansión es mínimo.</translation>
    </message>
    <message>
        <source>A graph that is not connected</source>
        <translation>Un grafo no conexo</translation>
    </message>
    <message>
        <source>No edge joins the two parts: there is no spanning tree, only a spanning forest.</source>
        <translation>Ninguna arista une las dos partes: no hay árbol de expansión, solo un bosque de expansión.</translation>
    </message>
    <message>
        <source>The nearest-neighbour mistake</source>
        <translation>El error del vecino más cercano</translation>
    </message>
    <message>
        <source>Walking from A always to the nearest new vertex makes a path heavier than the minimal tree.</source>
        <translation>Ir desde A siempre al vértice nuevo más cercano da un camino más pesado que el árbol mínimo.</translation>
    </message>
    <message>
        <source>A grid</source>
        <translation>Una cuadrícula</translation>
    </message>
    <message>
        <source>A 4 by 4 grid: each vertex is joined to its neighbours across and down.</source>
        <translation>Una cuadrícula de 4 por 4: cada vértice está unido a sus vecinos en horizontal y en vertical.</translation>
    </message>
    <message>
        <source>A tree already</source>
        <translation>Ya es un árbol</translation>
    </message>
    <message>
        <source>The graph is its own minimal spanning tree: every edge is taken, none skipped.</source>
        <translation>El grafo es su propio árbol de expansión mínima: se toma cada arista y no se salta ninguna.</translation>
    </message>
    <message>
        <source>Negative weights</source>
        <translation>Pesos negativos</translation>
    </message>
    <message>
        <source>Weights below zero work like any others: every negative edge is in the tree.</source>
        <translation>Los pesos bajo cero funcionan como los demás: cada arista negativa está en el árbol.</translation>
    </message>
    <message>
        <source>The heaviest edge is a bridge</source>
        <translation>La arista más pesada es un puente</translation>
    </message>
    <message>
        <source>The heaviest edge is the only link between two parts, so every minimal tree has it.</source>
        <translation>La arista más pesada es el único enlace entre dos partes, así que todo árbol mínimo la contiene.</translation>
    </message>
    <message>
        <source>The lightest edge</source>
        <translation>La arista más ligera</translation>
    </message>
    <message>
        <source>The lightest edge is in every minimal tree: no cycle can make it the heaviest.</source>
        <translation>La arista más ligera está en todo árbol mínimo: ningún ciclo puede hacerla la más pesada.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de los límites (%1)</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>No se puede escribir el archivo %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Valor fuera de rango</translation>
    </message>
    <message>
        <source>Invalid name length (%1) in vertex %2</source>
        <translation>Longitud de nombre no válida (%1) en el vértice %2</translation>
    </message>
    <message>
        <source>Edge %1 of vertex %2 leads to vertex %3, which is not in the file</source>
        <translation>La arista %1 del vértice %2 lleva al vértice %3, que no está en el archivo</translation>
    </message>
    <message>
        <source>Vertex %1 holds two edges to vertex %2</source>
        <translation>El vértice %1 tiene dos aristas hacia el vértice %2</translation>
    </message>
    <message>
        <source>This is not a graph file: its vertex count (%1) is negative</source>
        <translation>No es un archivo de grafo: su número de vértices (%1) es negativo</translation>
    </message>
    <message>
        <source>The file holds a NUL byte, so it is not DOT text</source>
        <translation>El archivo contiene un byte NUL, así que no es texto DOT</translation>
    </message>
    <message>
        <source>The file holds no graph</source>
        <translation>El archivo no contiene ningún grafo</translation>
    </message>
    <message>
        <source>The file goes on after its graph</source>
        <translation>El archivo sigue después de su grafo</translation>
    </message>
    <message>
        <source>The file ends inside a quoted string, a comment or an HTML string</source>
        <translation>El archivo termina dentro de una cadena entre comillas, un comentario o una cadena HTML</translation>
    </message>
    <message>
        <source>The file holds more than one graph; import one graph per file</source>
        <translation>El archivo contiene más de un grafo; importe un grafo por archivo</translation>
    </message>
    <message>
        <source>A vertex name is empty</source>
        <translation>Un nombre de vértice está vacío</translation>
    </message>
    <message>
        <source>A node ID begins with &apos;%&apos;, which Graphviz&apos;s parser does not keep; rename the node to import the file</source>
        <translation>Un identificador de nodo empieza por &apos;%&apos;, que el analizador de Graphviz no conserva; cambie el nombre del nodo para importar el archivo</translation>
    </message>
    <message>
        <source>The position &quot;%1&quot; of node &quot;%2&quot; is not of the form x,y</source>
        <translation>La posición &quot;%1&quot; del nodo &quot;%2&quot; no tiene la forma x,y</translation>
    </message>
    <message>
        <source>the file gives neither a weight nor a label that is a number</source>
        <translation>el archivo no da ni un peso ni una etiqueta que sea un número</translation>
    </message>
    <message>
        <source>the file gives neither a weight nor a label that is a number (such as the label &quot;%1&quot;)</source>
        <translation>el archivo no da ni un peso ni una etiqueta que sea un número (como la etiqueta &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>A vertex has an empty name, which no DOT ID spells</source>
        <translation>Un vértice tiene un nombre vacío, que ningún identificador DOT puede escribir</translation>
    </message>
    <message>
        <source>The name of vertex &quot;%1&quot; has a backslash at the end of a line or before a double quote, which a DOT ID cannot spell</source>
        <translation>El nombre del vértice &quot;%1&quot; tiene una barra invertida al final de una línea o antes de unas comillas dobles, que un identificador DOT no puede escribir</translation>
    </message>
    <message>
        <source>The name of vertex &quot;%1&quot; begins with &apos;%&apos;, which Graphviz&apos;s parser does not keep</source>
        <translation>El nombre del vértice &quot;%1&quot; empieza por &apos;%&apos;, que el analizador de Graphviz no conserva</translation>
    </message>
    <message>
        <source>Two vertices are named &quot;%1&quot;; DOT would make them one node</source>
        <translation>Dos vértices se llaman &quot;%1&quot;; DOT los convertiría en un solo nodo</translation>
    </message>
    <message>
        <source>A quoted field has no closing quote</source>
        <translation>A un campo entre comillas le falta la comilla de cierre</translation>
    </message>
    <message>
        <source>Text follows the closing quote of a field</source>
        <translation>Hay texto después de la comilla de cierre de un campo</translation>
    </message>
    <message>
        <source>The file holds a NUL byte, so it is not an edge list</source>
        <translation>El archivo contiene un byte NUL, así que no es una lista de aristas</translation>
    </message>
    <message>
        <source>the lines give no third field</source>
        <translation>las líneas no dan un tercer campo</translation>
    </message>
    <message numerus="yes">
        <source>Expected a source, a target and perhaps a weight, but the line has %n field(s)</source>
        <translation>
            <numerusform>Se esperaban un origen, un destino y quizá un peso, pero la línea tiene %n campo</numerusform>
            <numerusform>Se esperaban un origen, un destino y quizá un peso, pero la línea tiene %n campos</numerusform>
        </translation>
    </message>
    <message>
        <source>A vertex has an empty name, which cannot be written in an edge list</source>
        <translation>Un vértice tiene un nombre vacío, que no se puede escribir en una lista de aristas</translation>
    </message>
    <message>
        <source>The name of vertex &quot;%1&quot; cannot be written in this edge list: it holds a blank, a comma or a line break, or starts with &apos;#&apos;</source>
        <translation>El nombre del vértice &quot;%1&quot; no se puede escribir en esta lista de aristas: contiene un espacio, una coma o un salto de línea, o empieza por &apos;#&apos;</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>An edge list holds only edges; these vertices without edges are not in the file: %1.</source>
        <translation>Una lista de aristas solo contiene aristas; estos vértices sin aristas no están en el archivo: %1.</translation>
    </message>
    <message>
        <source>is outside the 32-bit range</source>
        <translation>está fuera del rango de 32 bits</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>no es un número entero</translation>
    </message>
    <message>
        <source>Cannot tell the format of %1 from its extension: use .gra, .graphml, .dot, .gv, .csv, .txt or .edgelist</source>
        <translation>No se puede saber el formato de %1 por su extensión: use .gra, .graphml, .dot, .gv, .csv, .txt o .edgelist</translation>
    </message>
    <message>
        <source>Cannot import %1 (line %2): %3</source>
        <translation>No se puede importar %1 (línea %2): %3</translation>
    </message>
    <message>
        <source>Cannot import %1: %2</source>
        <translation>No se puede importar %1: %2</translation>
    </message>
    <message>
        <source>Cannot export to %1: %2</source>
        <translation>No se puede exportar a %1: %2</translation>
    </message>
    <message>
        <source>This is XML but not GraphML: its root element is &lt;%1&gt;</source>
        <translation>Esto es XML pero no GraphML: su elemento raíz es &lt;%1&gt;</translation>
    </message>
    <message>
        <source>The XML is not well formed: %1</source>
        <translation>El XML no está bien formado: %1</translation>
    </message>
    <message>
        <source>The file holds no GraphML document</source>
        <translation>El archivo no contiene ningún documento GraphML</translation>
    </message>
    <message>
        <source>A node has no ID</source>
        <translation>Un nodo no tiene identificador</translation>
    </message>
    <message>
        <source>The node ID &quot;%1&quot; is given twice</source>
        <translation>El identificador de nodo &quot;%1&quot; aparece dos veces</translation>
    </message>
    <message>
        <source>An edge lacks its source or its target</source>
        <translation>A una arista le falta su origen o su destino</translation>
    </message>
    <message>
        <source>Hyperedges (edges of more than two ends) cannot be imported</source>
        <translation>Las hiperaristas (aristas de más de dos extremos) no se pueden importar</translation>
    </message>
    <message>
        <source>The position &quot;%1&quot; of node &quot;%2&quot; is not a number</source>
        <translation>La posición &quot;%1&quot; del nodo &quot;%2&quot; no es un número</translation>
    </message>
    <message>
        <source>An edge leads to the node &quot;%1&quot;, which is not in the file</source>
        <translation>Una arista lleva al nodo &quot;%1&quot;, que no está en el archivo</translation>
    </message>
    <message>
        <source>The default position &quot;%1&quot; is not a number</source>
        <translation>La posición predeterminada &quot;%1&quot; no es un número</translation>
    </message>
    <message>
        <source>no &lt;data&gt; for the weight key, which has no default</source>
        <translation>ningún &lt;data&gt; para la clave del peso, que no tiene valor predeterminado</translation>
    </message>
    <message>
        <source>the file has no edge key whose attr.name is &quot;weight&quot; (it declares no edge keys)</source>
        <translation>el archivo no tiene ninguna clave de arista cuyo attr.name sea &quot;weight&quot; (no declara claves de arista)</translation>
    </message>
    <message>
        <source>the file has no edge key whose attr.name is &quot;weight&quot; (its edge keys: %1)</source>
        <translation>el archivo no tiene ninguna clave de arista cuyo attr.name sea &quot;weight&quot; (sus claves de arista: %1)</translation>
    </message>
    <message>
        <source>A vertex has an empty name, which a GraphML node ID of this program cannot be</source>
        <translation>Un vértice tiene un nombre vacío, que no puede ser un identificador de nodo GraphML de este programa</translation>
    </message>
    <message>
        <source>The name of vertex %1 holds a control character, which GraphML cannot carry</source>
        <translation>El nombre del vértice %1 contiene un carácter de control, que GraphML no puede llevar</translation>
    </message>
    <message>
        <source>Two vertices are named &quot;%1&quot;; GraphML needs a different ID for each</source>
        <translation>Dos vértices se llaman &quot;%1&quot;; GraphML necesita un identificador distinto para cada uno</translation>
    </message>
    <message>
        <source>The name of vertex %1 is not UTF-8 text</source>
        <translation>El nombre del vértice %1 no es texto UTF-8</translation>
    </message>
    <message>
        <source>The name of vertex %1 has a character (%2) that Latin-1, in which the graph keeps names, cannot hold</source>
        <translation>El nombre del vértice %1 tiene un carácter (%2) que Latin-1, en el que el grafo guarda los nombres, no puede contener</translation>
    </message>
    <message>
        <source>Vertices %1 and %2 have names that the graph cannot tell apart (case is ignored)</source>
        <translation>Los vértices %1 y %2 tienen nombres que el grafo no puede distinguir (no se distinguen mayúsculas y minúsculas)</translation>
    </message>
    <message>
        <source>The position of vertex %1 is not a whole pixel</source>
        <translation>La posición del vértice %1 no es un píxel entero</translation>
    </message>
    <message>
        <source>The positions were scaled and moved to fit the picture.</source>
        <translation>Las posiciones se escalaron y desplazaron para caber en la imagen.</translation>
    </message>
    <message>
        <source>The file gives no positions: the graph was laid out.</source>
        <translation>El archivo no da posiciones: se dispuso el grafo.</translation>
    </message>
    <message>
        <source>Only some vertices have positions in the file: the graph was laid out afresh.</source>
        <translation>Solo algunos vértices tienen posición en el archivo: se dispuso el grafo de nuevo.</translation>
    </message>
    <message>
        <source>loop at %1</source>
        <translation>lazo en %1</translation>
    </message>
    <message>
        <source>The weight %1 of the edge %2 %3</source>
        <translation>El peso %1 de la arista %2 %3</translation>
    </message>
    <message>
        <source>The distance %1 of the edge %2 %3</source>
        <translation>La distancia %1 de la arista %2 %3</translation>
    </message>
    <message>
        <source>The graph holds at most one edge each way between two vertices and one loop at a vertex; these edges were merged into another between the same vertices, which keeps the lighter weight: %1.</source>
        <translation>El grafo tiene como mucho una arista en cada sentido entre dos vértices y un lazo por vértice; estas aristas se fusionaron con otra entre los mismos vértices, que conserva el peso más ligero: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) has/have the weight 1: %1.</source>
        <translation>
            <numerusform>%n arista tiene el peso 1: %1.</numerusform>
            <numerusform>%n aristas tienen el peso 1: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edge directions were ignored: the graph is undirected here.</source>
        <translation>Se ignoró la dirección de las aristas: aquí el grafo no es dirigido.</translation>
    </message>
    <message>
        <source>Edge list, comma-separated (*.csv)</source>
        <translation>Lista de aristas, separada por comas (*.csv)</translation>
    </message>
    <message>
        <source>Edge list, blank-separated (*.txt *.edgelist)</source>
        <translation>Lista de aristas, separada por espacios (*.txt *.edgelist)</translation>
    </message>
    <message>
        <source>Graphs from other programs (%1)</source>
        <translation>Grafos de otros programas (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>1× (385 × 385 pixels)</source>
        <translation>1× (385 × 385 píxeles)</translation>
    </message>
    <message>
        <source>2× (770 × 770 pixels)</source>
        <translation>2× (770 × 770 píxeles)</translation>
    </message>
    <message>
        <source>A whole LaTeX document</source>
        <translation>Un documento LaTeX completo</translation>
    </message>
    <message>
        <source>PNG scale:</source>
        <translation>Escala PNG:</translation>
    </message>
    <message>
        <source>Import graph</source>
        <translation>Importar grafo</translation>
    </message>
    <message>
        <source>Export run as PDF</source>
        <translation>Exportar la ejecución como PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export graph</source>
        <translation>Exportar grafo</translation>
    </message>
    <message>
        <source>Save attempt</source>
        <translation>Guardar el intento</translation>
    </message>
    <message>
        <source>Attempts (*.txt);;All files (*)</source>
        <translation>Intentos (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export worksheet</source>
        <translation>Exportar la hoja de ejercicios</translation>
    </message>
    <message>
        <source>Making the exercise…</source>
        <translation>Creando el ejercicio…</translation>
    </message>
    <message>
        <source>In Classic, not in the theme on show</source>
        <translation>En el tema Clásico, no en el tema mostrado</translation>
    </message>
    <message>
        <source>Writing the worksheet to %1</source>
        <translation>Escribiendo la hoja de ejercicios en %1</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 vertices</source>
        <translation>%1 vértices</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <translation>%1 aristas</translation>
    </message>
    <message>
        <source>Total weight: %1</source>
        <translation>Peso total: %1</translation>
    </message>
    <message>
        <source>(Connect %1 to %2, Weight %3)</source>
        <translation>(Unir %1 con %2, peso %3)</translation>
    </message>
    <message>
        <source>Connect %1 to %2, Weight %3</source>
        <translation>Unir %1 con %2, peso %3</translation>
    </message>
    <message>
        <source>Restart at %1</source>
        <translation>Reinicio en %1</translation>
    </message>
    <message>
        <source>      Edges: %1</source>
        <translation>      Aristas: %1</translation>
    </message>
    <message>
        <source>      Weight: %1</source>
        <translation>      Peso: %1</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Kruskal&apos;s Algorithm):</source>
        <translation>Árbol de expansión mínima (algoritmo de Kruskal):</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Prim&apos;s Algorithm):</source>
        <translation>Árbol de expansión mínima (algoritmo de Prim):</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Borůvka&apos;s Algorithm):</source>
        <translation>Árbol de expansión mínima (algoritmo de Borůvka):</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Reverse-delete Algorithm):</source>
        <translation>Árbol de expansión mínima (borrado inverso):</translation>
    </message>
    <message>
        <source>Graph is not connected, no spanning tree exists</source>
        <translation>El grafo no es conexo, no existe árbol de expansión</translation>
    </message>
    <message>
        <source>#</source>
        <translation>n.º</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Arista</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>Vértice</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message>
        <source>Best crossing</source>
        <translation>Mejor cruce</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Lightest leaving</source>
        <translation>Más ligera saliente</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>looking</source>
        <translation>en examen</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>tomada</translation>
    </message>
    <message>
        <source>skipped: cycle</source>
        <translation>saltada: ciclo</translation>
    </message>
    <message>
        <source>kept: bridge</source>
        <translation>conservada: puente</translation>
    </message>
    <message>
        <source>deleted: cycle</source>
        <translation>borrada: ciclo</translation>
    </message>
    <message>
        <source>choosing</source>
        <translation>eligiendo</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nueva</translation>
    </message>
    <message>
        <source>same as %1&apos;s</source>
        <translation>igual que la de %1</translation>
    </message>
    <message>
        <source>in tree</source>
        <translation>en el árbol</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>fuera</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>no necesaria</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are in different trees; one of the lightest edges leaving the tree of %1; taken</source>
        <translation>%1–%2, peso %3: %1 y %2 están en árboles distintos; una de las aristas más ligeras que salen del árbol de %1; tomada</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are in different trees; the lightest edge leaving the tree of %1; taken</source>
        <translation>%1–%2, peso %3: %1 y %2 están en árboles distintos; la arista más ligera que sale del árbol de %1; tomada</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: a loop at %1 closes a cycle on its own; skipped</source>
        <translation>%1–%2, peso %3: un lazo en %1 cierra por sí solo un ciclo; saltada</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are already joined by %4 (%5); it would close the cycle %4–%1, on which it is one of the heaviest; skipped</source>
        <translation>%1–%2, peso %3: %1 y %2 ya están unidos por %4 (%5); la arista cerraría el ciclo %4–%1, en el que es una de las más pesadas; saltada</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are already joined by %4 (%5); it would close the cycle %4–%1, on which it is the heaviest; skipped</source>
        <translation>%1–%2, peso %3: %1 y %2 ya están unidos por %4 (%5); la arista cerraría el ciclo %4–%1, en el que es la más pesada; saltada</translation>
    </message>
    <message>
        <source>A graph of %1 needs no tree edge: the run looks at no edge</source>
        <translation>Un grafo de %1 no necesita ninguna arista de árbol: la ejecución no examina ninguna arista</translation>
    </message>
    <message numerus="yes">
        <source>%n vertex(es)</source>
        <translation>
            <numerusform>%n vértice</numerusform>
            <numerusform>%n vértices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s)</source>
        <translation>
            <numerusform>%n arista</numerusform>
            <numerusform>%n aristas</numerusform>
        </translation>
    </message>
    <message>
        <source>Every edge has been looked at, and the trees have %1, fewer than N − 1 = %2: the graph is not connected</source>
        <translation>Se han examinado todas las aristas, y los árboles tienen %1, menos que N − 1 = %2: el grafo no es conexo</translation>
    </message>
    <message>
        <source>The tree has %1, N − 1 for %2 vertices, so the run stops</source>
        <translation>El árbol tiene %1, N − 1 para %2 vértices, así que la ejecución se detiene</translation>
    </message>
    <message>
        <source>; %1 not looked at</source>
        <translation>; %1</translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) after the last one taken is/are</source>
        <translation>
            <numerusform>%n arista tras la última tomada no se examina</numerusform>
            <numerusform>%n aristas tras la última tomada no se examinan</numerusform>
        </translation>
    </message>
    <message>
        <source> Swap %1 for %2 to get another.</source>
        <translation> Cambie %1 por %2 para obtener otro.</translation>
    </message>
    <message>
        <source>Counting the minimal spanning trees…</source>
        <translation>Contando los árboles de expansión mínima…</translation>
    </message>
    <message>
        <source>This is the only minimal spanning tree.</source>
        <translation>Este es el único árbol de expansión mínima.</translation>
    </message>
    <message>
        <source>The graph has only one minimal spanning forest.</source>
        <translation>El grafo tiene un solo bosque de expansión mínima.</translation>
    </message>
    <message>
        <source>One of %1 minimal spanning trees, all of weight %2.</source>
        <translation>Uno de %1 árboles de expansión mínima, todos de peso %2.</translation>
    </message>
    <message>
        <source>The graph has %1 minimal spanning forests, all of weight %2.</source>
        <translation>El grafo tiene %1 bosques de expansión mínima, todos de peso %2.</translation>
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
        <translation>borrado inverso</translation>
    </message>
    <message>
        <source>Prim&apos;s tree spans only the part of its first vertex, so the two runs are not compared.</source>
        <translation>El árbol de Prim solo abarca la parte de su primer vértice, así que las dos ejecuciones no se comparan.</translation>
    </message>
    <message>
        <source>%1 and %2 runs found the same forest.</source>
        <translation>Las ejecuciones de %1 y de %2 encontraron el mismo bosque.</translation>
    </message>
    <message>
        <source>%1 and %2 runs found the same tree.</source>
        <translation>Las ejecuciones de %1 y de %2 encontraron el mismo árbol.</translation>
    </message>
    <message>
        <source>%1 and %2 forests differ in %3 of their %4 entries, yet both weigh %5: edges of equal weight leave a choice.</source>
        <translation>Los bosques de %1 y de %2 difieren en %3 de sus %4 entradas, pero ambos pesan %5: las aristas de igual peso dejan una elección.</translation>
    </message>
    <message>
        <source>%1 and %2 trees differ in %3 of their %4 entries, yet both weigh %5: edges of equal weight leave a choice.</source>
        <translation>Los árboles de %1 y de %2 difieren en %3 de sus %4 entradas, pero ambos pesan %5: las aristas de igual peso dejan una elección.</translation>
    </message>
    <message>
        <source>%1, weight %2: the only edge crossing between the tree and the rest; %3 joins the tree</source>
        <translation>%1, peso %2: la única arista que cruza entre el árbol y el resto; %3 se une al árbol</translation>
    </message>
    <message>
        <source>%1, weight %2: the lightest of the %3 edges crossing between the tree and the rest; runner-up %4, weight %5 (as light, but later in the scan); %6 joins the tree</source>
        <translation>%1, peso %2: la más ligera de las %3 aristas que cruzan entre el árbol y el resto; segunda %4, peso %5 (igual de ligera, pero más tarde en el recorrido); %6 se une al árbol</translation>
    </message>
    <message>
        <source>%1, weight %2: the lightest of the %3 edges crossing between the tree and the rest; runner-up %4, weight %5; %6 joins the tree</source>
        <translation>%1, peso %2: la más ligera de las %3 aristas que cruzan entre el árbol y el resto; segunda %4, peso %5; %6 se une al árbol</translation>
    </message>
    <message>
        <source>The graph has no vertex: there is no tree to grow</source>
        <translation>El grafo no tiene ningún vértice: no hay árbol que hacer crecer</translation>
    </message>
    <message>
        <source>No edge crosses between the tree of %1 (%2) and the %3 outside it: the graph is not connected, and the run stops</source>
        <translation>Ninguna arista cruza entre el árbol de %1 (%2) y los %3 de fuera: el grafo no es conexo, y la ejecución se detiene</translation>
    </message>
    <message>
        <source>The tree holds the only vertex, %1: there is nothing to add</source>
        <translation>El árbol contiene el único vértice, %1: no hay nada que añadir</translation>
    </message>
    <message>
        <source>Every vertex is in a tree: %1 in %2 parts, N − %2 for %3 vertices; the graph is not connected, and the run ends with a forest</source>
        <translation>Cada vértice está en un árbol: %1 en %2 partes, N − %2 para %3 vértices; el grafo no es conexo, y la ejecución termina con un bosque</translation>
    </message>
    <message>
        <source>Every vertex is in the tree: %1, N − 1 for %2 vertices, and the run ends</source>
        <translation>Cada vértice está en el árbol: %1, N − 1 para %2 vértices, y la ejecución termina</translation>
    </message>
    <message>
        <source>No edge crosses between the trees grown so far and the rest: the run starts again at %1, the first vertex it has not reached</source>
        <translation>Ninguna arista cruza entre los árboles crecidos hasta ahora y el resto: la ejecución empieza de nuevo en %1, el primer vértice que no ha alcanzado</translation>
    </message>
    <message>
        <source>Taking the lightest edge whatever it closes is a common mistake.</source>
        <translation>Tomar la arista más ligera sin mirar lo que cierra es un error frecuente.</translation>
    </message>
    <message>
        <source>Taking the lightest edge at the vertex that joined last, instead of the lightest edge leaving the whole tree, is a common mistake.</source>
        <translation>Tomar la arista más ligera del último vértice añadido, en lugar de la arista más ligera que sale de todo el árbol, es un error frecuente.</translation>
    </message>
    <message>
        <source>Taking the lightest edge at one vertex, instead of the lightest of all the valid choices, is a common mistake.</source>
        <translation>Tomar la arista más ligera de un solo vértice, en lugar de la más ligera de todas las opciones válidas, es un error frecuente.</translation>
    </message>
    <message>
        <source>Taking the vertex nearest the start along the tree, as a shortest-path run would, is a common mistake: Prim&apos;s looks at the weight of the one edge only.</source>
        <translation>Tomar el vértice más cercano al inicio a lo largo del árbol, como haría un cálculo de camino más corto, es un error frecuente: Prim solo mira el peso de la arista misma.</translation>
    </message>
    <message>
        <source>No such edge.</source>
        <translation>No existe esa arista.</translation>
    </message>
    <message>
        <source>No edge crosses between the tree and the rest.</source>
        <translation>Ninguna arista cruza entre el árbol y el resto.</translation>
    </message>
    <message>
        <source>No edge joins two trees.</source>
        <translation>Ninguna arista une dos árboles.</translation>
    </message>
    <message>
        <source>the component of %1 (%2)</source>
        <translation>la componente de %1 (%2)</translation>
    </message>
    <message>
        <source>the only edge leaving it</source>
        <translation>la única arista saliente</translation>
    </message>
    <message>
        <source>the lightest of the %1 edges leaving it</source>
        <translation>la más ligera de las %1 aristas salientes</translation>
    </message>
    <message numerus="yes">
        <source> (as light as %n other(s), but first in Kruskal&apos;s order)</source>
        <translation>
            <numerusform> (tan ligera como %n otra, pero primera en el orden de Kruskal)</numerusform>
            <numerusform> (tan ligera como %n otras, pero primera en el orden de Kruskal)</numerusform>
        </translation>
    </message>
    <message>
        <source>; a new tree edge</source>
        <translation>; una nueva arista de árbol</translation>
    </message>
    <message>
        <source>; %1 chose it already in this round</source>
        <translation>; %1 ya la eligió en esta ronda</translation>
    </message>
    <message>
        <source>Round %1: %2 takes %3, weight %4, %5%6%7</source>
        <translation>Ronda %1: %2 toma %3, peso %4, %5%6%7</translation>
    </message>
    <message>
        <source>A graph of %1 needs no tree edge: there is no round</source>
        <translation>Un grafo de %1 no necesita ninguna arista de árbol: no hay ninguna ronda</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s)</source>
        <translation>
            <numerusform>%n ronda</numerusform>
            <numerusform>%n rondas</numerusform>
        </translation>
    </message>
    <message>
        <source>After %1 no component has an edge leaving it: one component holds all %2 vertices, and the tree has N − 1 = %3 edges</source>
        <translation>Tras %1 ninguna componente tiene aristas salientes: una sola componente contiene los %2 vértices, y el árbol tiene N − 1 = %3 aristas</translation>
    </message>
    <message>
        <source>After %1 no component has an edge leaving it, and %2 components remain: the graph is not connected</source>
        <translation>Tras %1 ninguna componente tiene aristas salientes, y quedan %2 componentes: el grafo no es conexo</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 toma %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Round %1 with ties broken by weight alone: %2, each a lightest edge leaving its component (weight %3), and %4 close a cycle, which no tree holds. Broken as Kruskal&apos;s order breaks them (weight, then the lower vertex, then the higher), the edges stand in one strict order: each choice along a cycle would be lighter than the one before it, so the choices can never come round to where they began</source>
        <translation>Ronda %1 con empates decididos solo por el peso: %2, cada una de ellas una de las aristas más ligeras que salen de su componente (peso %3), y %4 cierran un ciclo, que ningún árbol contiene. Si los empates se deciden según el orden de Kruskal (el peso, luego el vértice menor, luego el mayor), las aristas quedan en un orden estricto: cada elección a lo largo de un ciclo sería más ligera que la anterior, así que las elecciones nunca pueden volver a donde empezaron</translation>
    </message>
    <message>
        <source>No round of this graph has lightest edges of equal weight that could close a cycle: here ties broken by weight alone choose a forest too</source>
        <translation>Ninguna ronda de este grafo tiene aristas más ligeras del mismo peso que pudieran cerrar un ciclo: aquí, los empates decididos solo por el peso también eligen un bosque</translation>
    </message>
    <message>
        <source>%1, weight %2</source>
        <translation>%1, peso %2</translation>
    </message>
    <message>
        <source>%1: nothing is left to take; the tree is complete.</source>
        <translation>%1: no queda nada por tomar; el árbol está completo.</translation>
    </message>
    <message>
        <source>%1: nothing is left to take; the forest is complete.</source>
        <translation>%1: no queda nada por tomar; el bosque está completo.</translation>
    </message>
    <message>
        <source>%1: right; one of the lightest edges crossing between the tree and the rest.</source>
        <translation>%1: correcto; una de las aristas más ligeras que cruzan entre el árbol y el resto.</translation>
    </message>
    <message>
        <source>%1: right; the lightest edge crossing between the tree and the rest.</source>
        <translation>%1: correcto; la arista más ligera que cruza entre el árbol y el resto.</translation>
    </message>
    <message>
        <source>%1: right; one of the lightest edges joining two trees.</source>
        <translation>%1: correcto; una de las aristas más ligeras que unen dos árboles.</translation>
    </message>
    <message>
        <source>%1: right; the lightest edge joining two trees.</source>
        <translation>%1: correcto; la arista más ligera que une dos árboles.</translation>
    </message>
    <message>
        <source>%1 is a loop; no tree takes it.</source>
        <translation>%1 es un lazo; ningún árbol lo toma.</translation>
    </message>
    <message>
        <source>%1, joins two vertices already in the tree and closes the cycle %2; Prim&apos;s never takes it.</source>
        <translation>%1, une dos vértices que ya están en el árbol y cierra el ciclo %2; Prim nunca la toma.</translation>
    </message>
    <message>
        <source>%1, closes the cycle %2; Kruskal&apos;s skips it.</source>
        <translation>%1, cierra el ciclo %2; Kruskal la salta.</translation>
    </message>
    <message>
        <source>%1, does not touch the tree; Prim&apos;s takes only an edge crossing between the tree and the rest.</source>
        <translation>%1, no toca el árbol; Prim solo toma una arista que cruce entre el árbol y el resto.</translation>
    </message>
    <message>
        <source>%1, crosses, but %2, crosses too and is lighter; Prim&apos;s takes the lightest crossing edge.</source>
        <translation>%1, cruza, pero %2, también cruza y es más ligera; Prim toma la arista más ligera que cruza.</translation>
    </message>
    <message>
        <source>%1, joins two trees, but %2, joins two trees too and is lighter; Kruskal&apos;s takes the lightest first.</source>
        <translation>%1, une dos árboles, pero %2, también une dos árboles y es más ligera; Kruskal toma primero la más ligera.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Correcto: %1.</translation>
    </message>
    <message>
        <source>%1 was as good: both weigh %2.</source>
        <translation>%1 era igual de buena: ambas pesan %2.</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) cross(es) between the tree and the rest</source>
        <translation>
            <numerusform>%n arista cruza entre el árbol y el resto</numerusform>
            <numerusform>%n aristas cruzan entre el árbol y el resto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the lightest weigh(s) %1</source>
        <translation>
            <numerusform>la más ligera pesa %1</numerusform>
            <numerusform>las más ligeras pesan %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) of weight %1 join(s) two trees, none lighter.</source>
        <translation>
            <numerusform>%n arista de peso %1 une dos árboles, ninguna es más ligera.</numerusform>
            <numerusform>%n aristas de peso %1 unen dos árboles, ninguna es más ligera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n step(s)</source>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 steps so far</source>
        <translation>%1 de %2 pasos hasta ahora</translation>
    </message>
    <message>
        <source>A minimal spanning tree of weight %1 in %2</source>
        <translation>Un árbol de expansión mínima de peso %1 en %2</translation>
    </message>
    <message>
        <source>A minimal spanning tree of %1&apos;s part, of weight %2, in %3</source>
        <translation>Un árbol de expansión mínima de la parte de %1, de peso %2, en %3</translation>
    </message>
    <message>
        <source>A minimal spanning forest of weight %1 in %2</source>
        <translation>Un bosque de expansión mínima de peso %1 en %2</translation>
    </message>
    <message>
        <source>; no mistakes</source>
        <translation>; ningún error</translation>
    </message>
    <message numerus="yes">
        <source>%n cycle(s)</source>
        <translation>
            <numerusform>%n ciclo</numerusform>
            <numerusform>%n ciclos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lighter edge(s)</source>
        <translation>
            <numerusform>%n arista más ligera pasada por alto</numerusform>
            <numerusform>%n aristas más ligeras pasadas por alto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n detached edge(s)</source>
        <translation>
            <numerusform>%n arista separada del árbol</numerusform>
            <numerusform>%n aristas separadas del árbol</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) after the end</source>
        <translation>
            <numerusform>%n arista tras el final</numerusform>
            <numerusform>%n aristas tras el final</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown edge(s)</source>
        <translation>
            <numerusform>%n arista desconocida</numerusform>
            <numerusform>%n aristas desconocidas</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1: %2</source>
        <translation>; %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n mistake(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message>
        <source>%1–%2, weight %3: without it nothing joins the side of %1 (%4) to the side of %2 (%5) among the edges left: it crosses that cut alone, a bridge; kept</source>
        <translation>%1–%2, peso %3: sin ella, ninguna de las aristas restantes une el lado de %1 (%4) con el lado de %2 (%5); cruza sola ese corte, es un puente; conservada</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: a loop at %1 is a cycle on its own; deleted</source>
        <translation>%1–%2, peso %3: un lazo en %1 es por sí solo un ciclo; borrada</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 stay joined without it by %4 (%5), so it lies on the cycle %4–%1, on which it is one of the heaviest; deleted</source>
        <translation>%1–%2, peso %3: %1 y %2 siguen unidos sin ella por %4 (%5), así que está en el ciclo %4–%1, en el que es una de las más pesadas; borrada</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 stay joined without it by %4 (%5), so it lies on the cycle %4–%1, on which it is the heaviest; deleted</source>
        <translation>%1–%2, peso %3: %1 y %2 siguen unidos sin ella por %4 (%5), así que está en el ciclo %4–%1, en el que es la más pesada; borrada</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <translation>
            <numerusform>%n borrada</numerusform>
            <numerusform>%n borradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept</source>
        <translation>
            <numerusform>%n conservada</numerusform>
            <numerusform>%n conservadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Every edge has been looked at: %1, %2; a graph of %3 needs no tree edge</source>
        <translation>Se han examinado todas las aristas: %1, %2; un grafo de %3 no necesita ninguna arista de árbol</translation>
    </message>
    <message>
        <source>Every edge has been looked at: %1, %2, N − 1 for %3 vertices: the kept edges form the tree</source>
        <translation>Se han examinado todas las aristas: %1, %2, N − 1 para %3 vértices: las aristas conservadas forman el árbol</translation>
    </message>
    <message>
        <source>Every edge has been looked at: %1, %2, fewer than N − 1 = %3: the graph is not connected, and the kept edges form a forest</source>
        <translation>Se han examinado todas las aristas: %1, %2, menos que N − 1 = %3: el grafo no es conexo, y las aristas conservadas forman un bosque</translation>
    </message>
</context>
<context>
    <name>Slides</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>The graph was imported with these changes:
</source>
        <translation>El grafo se importó con estos cambios:
</translation>
    </message>
    <message>
        <source>The graph was exported; the format could not keep all of it:
</source>
        <translation>El grafo se exportó; el formato no pudo conservarlo todo:
</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>&amp;Projector</source>
        <translation>&amp;Proyector</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>Show reasoning</source>
        <translation>Mostrar el razonamiento</translation>
    </message>
    <message>
        <source>Minimal spanning trees, step by step[*]</source>
        <translation>Árboles de expansión mínima, paso a paso[*]</translation>
    </message>
    <message>
        <source>Quillet: about this program, and how Kruskal&apos;s and Prim&apos;s algorithms work</source>
        <translation>Quillet: acerca de este programa y de cómo funcionan los algoritmos de Kruskal y de Prim</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Export &amp;picture…</source>
        <translation>Exportar i&amp;magen…</translation>
    </message>
    <message>
        <source>Export &amp;graph…</source>
        <translation>Exportar g&amp;rafo…</translation>
    </message>
    <message>
        <source>Export &amp;run as PDF…</source>
        <translation>Exportar la &amp;ejecución como PDF…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>The about page could not be opened in a web browser.
Its address is %1</source>
        <translation>No se pudo abrir la página «Acerca de» en un navegador web.
Su dirección es %1</translation>
    </message>
    <message>
        <source>Current graph file: None</source>
        <translation>Archivo del grafo: ninguno</translation>
    </message>
    <message>
        <source>No graph file open</source>
        <translation>Ningún archivo de grafo abierto</translation>
    </message>
    <message>
        <source>Current graph file: %1</source>
        <translation>Archivo del grafo: %1</translation>
    </message>
    <message>
        <source>Delete graph</source>
        <translation>Borrar el grafo</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Save current graph first?</source>
        <translation>¿Guardar primero el grafo actual?</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Guardando %1</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importando %1</translation>
    </message>
    <message>
        <source>Choose one of the formats offered to export the graph</source>
        <translation>Elija uno de los formatos ofrecidos para exportar el grafo</translation>
    </message>
    <message>
        <source>Cannot export to %1: its extension names another format than the one chosen</source>
        <translation>No se puede exportar a %1: su extensión indica otro formato distinto del elegido</translation>
    </message>
    <message>
        <source>Writing the slides to %1</source>
        <translation>Escribiendo las diapositivas en %1</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in .png, .svg, .pdf or .tex</source>
        <translation>No se puede exportar a %1: el nombre debe terminar en .png, .svg, .pdf o .tex</translation>
    </message>
    <message>
        <source>Not added - every one-character vertex name is already in use</source>
        <translation>No se añadió: todos los nombres de vértice de un carácter ya están en uso</translation>
    </message>
    <message>
        <source>Move vertex %1</source>
        <translation>Mover el vértice %1</translation>
    </message>
    <message>
        <source>Add vertex %1</source>
        <translation>Añadir el vértice %1</translation>
    </message>
    <message>
        <source>Make edge %1 to %2</source>
        <translation>Trazar la arista %1–%2</translation>
    </message>
    <message>
        <source>Delete vertex %1</source>
        <translation>Borrar el vértice %1</translation>
    </message>
    <message>
        <source>Delete edge %1 to %2</source>
        <translation>Borrar la arista %1–%2</translation>
    </message>
    <message>
        <source>enter new weight for edge from %1 to %2</source>
        <translation>introduzca el nuevo peso de la arista de %1 a %2</translation>
    </message>
    <message>
        <source>Edge weight</source>
        <translation>Peso de la arista</translation>
    </message>
    <message>
        <source>Change weight of %1 to %2</source>
        <translation>Cambiar el peso de %1–%2</translation>
    </message>
    <message>
        <source>Click the edge that Prim&apos;s run takes next.</source>
        <translation>Haga clic en la arista que el algoritmo de Prim toma a continuación.</translation>
    </message>
    <message>
        <source>Click the edge that Kruskal&apos;s run takes next.</source>
        <translation>Haga clic en la arista que el algoritmo de Kruskal toma a continuación.</translation>
    </message>
    <message>
        <source>Click the vertex where Prim&apos;s tree starts, then its edges in the order the run takes them.</source>
        <translation>Haga clic en el vértice donde empieza el árbol de Prim y luego en sus aristas en el orden en que el algoritmo las toma.</translation>
    </message>
    <message>
        <source>Click the edges in the order that Prim&apos;s run takes them.</source>
        <translation>Haga clic en las aristas en el orden en que el algoritmo de Prim las toma.</translation>
    </message>
    <message>
        <source>Click the edges in the order that Kruskal&apos;s run takes them.</source>
        <translation>Haga clic en las aristas en el orden en que el algoritmo de Kruskal las toma.</translation>
    </message>
    <message>
        <source>Click a vertex first: the tree starts there.</source>
        <translation>Haga clic primero en un vértice: el árbol empieza allí.</translation>
    </message>
    <message>
        <source>The tree starts at %1. Click the edges in the order that Prim&apos;s run takes them.</source>
        <translation>El árbol empieza en %1. Haga clic en las aristas en el orden en que el algoritmo de Prim las toma.</translation>
    </message>
    <message>
        <source>%1 of %2 edges chosen; they are graded when the tree has all of them.</source>
        <translation>%1 de %2 aristas elegidas; se evalúan cuando el árbol las tenga todas.</translation>
    </message>
    <message>
        <source>The rest as Prim&apos;s run takes it.</source>
        <translation>El resto tal como lo toma el algoritmo de Prim.</translation>
    </message>
    <message>
        <source>The rest as Kruskal&apos;s run takes it.</source>
        <translation>El resto tal como lo toma el algoritmo de Kruskal.</translation>
    </message>
    <message>
        <source>Taken back: %1 of %2 steps now.</source>
        <translation>Deshecho: ahora %1 de %2 pasos.</translation>
    </message>
    <message>
        <source>Predicted %1 of %2</source>
        <translation>%1 de %2 predichos</translation>
    </message>
    <message numerus="yes">
        <source>Step %1 of %2, %n mistake(s)</source>
        <translation>
            <numerusform>Paso %1 de %2, %n error</numerusform>
            <numerusform>Paso %1 de %2, %n errores</numerusform>
        </translation>
    </message>
    <message>
        <source>a graph that was never saved</source>
        <translation>un grafo que nunca se guardó</translation>
    </message>
    <message>
        <source>The program ended before these changes were saved. Recover the unsaved changes to %1, as they were at %2?</source>
        <translation>El programa terminó antes de guardar estos cambios. ¿Recuperar los cambios sin guardar de %1 tal como estaban a las %2?</translation>
    </message>
    <message>
        <source>A recovery copy could not be read:
%1
It was kept as %2</source>
        <translation>No se pudo leer una copia de recuperación:
%1
Se guardó como %2</translation>
    </message>
    <message>
        <source>Recover unsaved changes</source>
        <translation>Recuperar los cambios sin guardar</translation>
    </message>
    <message>
        <source>Clear spanning treee</source>
        <translation>Borrar el árbol</translation>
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
        <translation>Archivo del grafo: xxx.xxx</translation>
    </message>
    <message>
        <source>Make edge from here</source>
        <translation>Trazar una arista desde aquí</translation>
    </message>
    <message>
        <source>Move vertex</source>
        <translation>Mover el vértice</translation>
    </message>
    <message>
        <source>Delete vertex</source>
        <translation>Borrar el vértice</translation>
    </message>
    <message>
        <source>Change weight</source>
        <translation>Cambiar el peso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>E&amp;jecución</translation>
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
        <translation>Borrado in&amp;verso</translation>
    </message>
    <message>
        <source>&amp;Span every part</source>
        <translation>&amp;Abarcar cada parte</translation>
    </message>
    <message>
        <source>&amp;Naive ties (Borůvka&apos;s)</source>
        <translation>Empates &amp;ingenuos (Borůvka)</translation>
    </message>
    <message>
        <source>&amp;Exercise</source>
        <translation>E&amp;jercicio</translation>
    </message>
    <message>
        <source>Predict &amp;Kruskal&apos;s next step</source>
        <translation>Predecir el siguiente paso de &amp;Kruskal</translation>
    </message>
    <message>
        <source>Predict &amp;Prim&apos;s next step</source>
        <translation>Predecir el siguiente paso de &amp;Prim</translation>
    </message>
    <message>
        <source>Do Kruskal&apos;s &amp;yourself</source>
        <translation>Hacer Kruskal &amp;usted mismo</translation>
    </message>
    <message>
        <source>Do Prim&apos;s y&amp;ourself</source>
        <translation>Hacer Prim u&amp;sted mismo</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>P&amp;ista</translation>
    </message>
    <message>
        <source>Show &amp;answer</source>
        <translation>&amp;Mostrar la respuesta</translation>
    </message>
    <message>
        <source>Step &amp;back</source>
        <translation>Paso &amp;atrás</translation>
    </message>
    <message>
        <source>&amp;Feedback</source>
        <translation>&amp;Respuesta</translation>
    </message>
    <message>
        <source>At once, trying again</source>
        <translation>Al momento, volviendo a intentar</translation>
    </message>
    <message>
        <source>At once, with the right edge taken</source>
        <translation>Al momento, tomando la arista correcta</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>Al final</translation>
    </message>
    <message>
        <source>&amp;Save attempt…</source>
        <translation>&amp;Guardar el intento…</translation>
    </message>
    <message>
        <source>&amp;End exercise</source>
        <translation>&amp;Terminar el ejercicio</translation>
    </message>
    <message>
        <source>Cannot save %1: .%2 is the extension of another format. Save As writes graph files (.gra); use File &gt; Export graph to write that format.</source>
        <translation>No se puede guardar %1: .%2 es la extensión de otro formato. «Guardar como» escribe archivos de grafo (.gra); use Archivo &gt; Exportar grafo para escribir ese formato.</translation>
    </message>
    <message>
        <source>&amp;New exercise…</source>
        <translation>&amp;Nuevo ejercicio…</translation>
    </message>
    <message>
        <source>Ex&amp;amples</source>
        <translation>E&amp;jemplos</translation>
    </message>
    <message>
        <source>Export &amp;worksheet…</source>
        <translation>Exportar la &amp;hoja de ejercicios…</translation>
    </message>
    <message>
        <source>%1 is chosen already; click another edge.</source>
        <translation>%1 ya está elegida; haga clic en otra arista.</translation>
    </message>
    <message>
        <source> The run takes %1.</source>
        <translation> La ejecución toma %1.</translation>
    </message>
    <message>
        <source>; the rest shown</source>
        <translation>; se mostró el resto</translation>
    </message>
    <message>
        <source>. Another minimal tree than the run&apos;s: both weigh %1</source>
        <translation>. Otro árbol mínimo distinto del de la ejecución: ambos pesan %1</translation>
    </message>
    <message>
        <source>Exporting the picture to %1</source>
        <translation>Exportando la imagen a %1</translation>
    </message>
    <message>
        <source>Finding the minimal spanning trees…</source>
        <translation>Buscando los árboles de expansión mínima…</translation>
    </message>
    <message>
        <source>Kruskal&apos;s worksheet (*.pdf)</source>
        <translation>Hoja de ejercicios de Kruskal (*.pdf)</translation>
    </message>
    <message>
        <source>Prim&apos;s worksheet (*.pdf)</source>
        <translation>Hoja de ejercicios de Prim (*.pdf)</translation>
    </message>
    <message>
        <source>Borůvka&apos;s worksheet (*.pdf)</source>
        <translation>Hoja de ejercicios de Borůvka (*.pdf)</translation>
    </message>
    <message>
        <source>Reverse-delete worksheet (*.pdf)</source>
        <translation>Hoja de ejercicios de borrado inverso (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TKeyboardCursor</name>
    <message>
        <source>%1 vertex</source>
        <translation>%1 vértice</translation>
    </message>
    <message>
        <source>%1 vertices</source>
        <translation>%1 vértices</translation>
    </message>
    <message>
        <source>%1 edge</source>
        <translation>%1 arista</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <translation>%1 aristas</translation>
    </message>
    <message>
        <source>Vertex %1, %2</source>
        <translation>Vértice %1, %2</translation>
    </message>
    <message>
        <source>%1 weight %2</source>
        <translation>%1 peso %2</translation>
    </message>
    <message>
        <source>Edge %1–%2, weight %3</source>
        <translation>Arista %1–%2, peso %3</translation>
    </message>
</context>
<context>
    <name>TNewExerciseDialog</name>
    <message>
        <source>New exercise</source>
        <translation>Nuevo ejercicio</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Exactly one</source>
        <translation>Exactamente uno</translation>
    </message>
    <message>
        <source>At least two (ties)</source>
        <translation>Al menos dos (empates)</translation>
    </message>
    <message>
        <source>Any number</source>
        <translation>Cualquier número</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Nueva semilla</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Plantilla:</translation>
    </message>
    <message>
        <source>&amp;Vertices:</source>
        <translation>&amp;Vértices:</translation>
    </message>
    <message>
        <source>&amp;Edges:</source>
        <translation>&amp;Aristas:</translation>
    </message>
    <message>
        <source>Minimal &amp;trees:</source>
        <translation>Árboles &amp;mínimos:</translation>
    </message>
    <message>
        <source>Kruskal&apos;s &amp;skips, at least:</source>
        <translation>Aristas que Kruskal &amp;salta, al menos:</translation>
    </message>
    <message>
        <source>&amp;Weights:</source>
        <translation>P&amp;esos:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Semi&amp;lla:</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 up.</source>
        <translation>La semilla debe ser un número entero desde 0.</translation>
    </message>
</context>
<context>
    <name>TPlayerBar</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>To start</source>
        <translation>Al inicio</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Al final</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Seconds per step:</source>
        <translation>Segundos por paso:</translation>
    </message>
    <message>
        <source>Step by step</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>A run starts paused after its header</source>
        <translation>Una ejecución se detiene tras su encabezado</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>End of run</source>
        <translation>Terminado</translation>
    </message>
</context>
<context>
    <name>TPracticeBar</name>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Show answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminar</translation>
    </message>
</context>
<context>
    <name>TReasoningPanel</name>
    <message>
        <source>Press Kruskal&apos;s or Prim&apos;s, or choose a run from the Run menu, to see why each step is right.</source>
        <translation>Pulse «Kruskal» o «Prim», o elija un algoritmo en el menú «Ejecución», para ver por qué cada paso es correcto.</translation>
    </message>
</context>
<context>
    <name>TScreenReader</name>
    <message>
        <source>Graph picture</source>
        <translation>Imagen del grafo</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Reasoning</source>
        <translation>Razonamiento</translation>
    </message>
    <message>
        <source>Reasoning table</source>
        <translation>Tabla del razonamiento</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Seconds per step</source>
        <translation>Segundos por paso</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Estado de la ejecución</translation>
    </message>
</context>
<context>
    <name>TTiesPanel</name>
    <message>
        <source>Show another minimal tree</source>
        <translation>Mostrar otro árbol mínimo</translation>
    </message>
    <message>
        <source>Show the differing entries</source>
        <translation>Mostrar las diferencias</translation>
    </message>
    <message>
        <source>The minimal spanning trees could not be counted.</source>
        <translation>No se pudieron contar los árboles de expansión mínima.</translation>
    </message>
    <message>
        <source> Tree %1 of %2.</source>
        <translation> Árbol %1 de %2.</translation>
    </message>
    <message>
        <source> Tree %1 of the first %2.</source>
        <translation> Árbol %1 de los %2 primeros.</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>A brief course in Graph processing in visual terms:</source>
        <translation>Breve curso visual sobre grafos:</translation>
    </message>
    <message>
        <source>A graph is a collection of vertices (also called
nodes) and edges. Vertices are points; edges are
lines that connect pairs of vertices; weights are
values given to the edges. A tree is a set of
vertices joined, directly or through others, by
edges that never loop back to where they started.</source>
        <translation>Un grafo es un conjunto de vértices (también
llamados nodos) y aristas. Los vértices son puntos;
las aristas son líneas que unen pares de vértices;
los pesos son valores dados a las aristas. Un árbol
es un conjunto de vértices unidos, directamente o a
través de otros, por aristas que nunca forman un
ciclo que vuelva a su punto de partida.</translation>
    </message>
    <message>
        <source>A spanning tree is a tree that contains every node
of the graph. A minimal spanning tree is a spanning
tree whose edge weights add up to a sum as small as
that of any other spanning tree of the graph.</source>
        <translation>Un árbol de expansión es un árbol que contiene todos
los vértices del grafo. Un árbol de expansión mínima
es un árbol de expansión cuyos pesos de arista suman
un total tan pequeño como el de cualquier otro árbol
de expansión del grafo.</translation>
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
        <translation>Uso del programa: haga clic en el recuadro de la
imagen para crear vértices y aristas. Al hacer clic
en un vértice se ofrece borrarlo, moverlo o empezar
una arista desde él; el siguiente clic en otro
vértice termina esa arista. Al hacer clic en una
arista se ofrece borrarla o cambiar su peso. Un clic
en un espacio vacío crea un vértice nuevo. Los
grafos se guardan y se vuelven a abrir desde el menú
«Archivo». El botón «Borrar el árbol» borra las
líneas resaltadas del árbol, y «Borrar el grafo»
borra toda el área del grafo.</translation>
    </message>
    <message>
        <source>Prim&apos;s algorithm, as the &quot;Prim&apos;s&quot; button runs it,
starts at one node and grows a tree from it: again
and again it adds the node outside the tree whose
edge to the tree has the smallest weight, until
every node is in. Its running time grows with the
square of the number of nodes.</source>
        <translation>El algoritmo de Prim, tal como lo ejecuta el botón
«Prim», empieza en un vértice y hace crecer un árbol
desde él: una y otra vez añade el vértice de fuera
del árbol cuya arista hacia el árbol tiene el menor
peso, hasta que todos los vértices están dentro. Su
tiempo de ejecución crece con el cuadrado del número
de vértices.</translation>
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
        <translation>El algoritmo de Kruskal, tal como lo ejecuta el
botón «Kruskal», es el más eficiente de los dos.
Toma las aristas en orden de peso creciente. Cuando
los dos extremos de una arista pertenecen a árboles
distintos, la arista une esos dos árboles en uno.
Cada unión conecta un vértice más, así que un grafo
de N vértices queda abarcado tras N-1 aristas, y
cada paso ha añadido la conexión más barata posible.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Minimal spanning trees: %1</source>
        <translation>Árboles de expansión mínima: %1</translation>
    </message>
    <message>
        <source>Minimal spanning forests: %1</source>
        <translation>Bosques de expansión mínima: %1</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Edges skipped before it</source>
        <translation>Aristas saltadas antes</translation>
    </message>
    <message>
        <source>Vertex added</source>
        <translation>Vértice añadido</translation>
    </message>
    <message>
        <source>Round and component</source>
        <translation>Ronda y componente</translation>
    </message>
    <message>
        <source>Kept, or the cycle that lets it go</source>
        <translation>Conservada, o el ciclo que la libera</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Arista</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Kruskal&apos;s algorithm</source>
        <translation>Algoritmo de Kruskal</translation>
    </message>
    <message>
        <source>Prim&apos;s algorithm</source>
        <translation>Algoritmo de Prim</translation>
    </message>
    <message>
        <source>Borůvka&apos;s algorithm</source>
        <translation>Algoritmo de Borůvka</translation>
    </message>
    <message>
        <source>The reverse-delete algorithm</source>
        <translation>Algoritmo de borrado inverso</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with Kruskal&apos;s algorithm: take the edges from the lightest up, keep each edge that joins two trees and skip each one that would close a cycle. Write every edge you keep in the table, in order, with the edges you skipped before it.</source>
        <translation>Encuentre un árbol de expansión mínima con el algoritmo de Kruskal: tome las aristas de la más ligera en adelante, conserve cada arista que une dos árboles y salte cada una que cerraría un ciclo. Escriba en la tabla cada arista que conserve, en orden, con las aristas que saltó antes de ella.</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with Prim&apos;s algorithm, starting at vertex %1: each time take the lightest edge between the tree and the other vertices. Write every edge you take in the table, in order, with the vertex it adds.</source>
        <translation>Encuentre un árbol de expansión mínima con el algoritmo de Prim, empezando en el vértice %1: tome cada vez la arista más ligera entre el árbol y los demás vértices. Escriba en la tabla cada arista que tome, en orden, con el vértice que añade.</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with Borůvka&apos;s algorithm: in each round every tree takes the lightest edge leaving it (equal weights in Kruskal&apos;s order), until one tree is left. Write every edge taken in the table, in order, with its round and the tree that chose it.</source>
        <translation>Encuentre un árbol de expansión mínima con el algoritmo de Borůvka: en cada ronda, cada árbol toma la arista más ligera que sale de él (a igual peso, en el orden de Kruskal), hasta que queda un solo árbol. Escriba en la tabla cada arista tomada, en orden, con su ronda y el árbol que la eligió.</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with the reverse-delete algorithm: look at the edges from the heaviest down and delete each one whose ends stay joined without it. Write every edge in the table, in that order, with whether it stays or the cycle that lets it go.</source>
        <translation>Encuentre un árbol de expansión mínima con el algoritmo de borrado inverso: examine las aristas de la más pesada hacia abajo y borre cada una cuyos extremos siguen unidos sin ella. Escriba en la tabla cada arista, en ese orden, indicando si se queda o el ciclo que permite borrarla.</translation>
    </message>
    <message>
        <source>Name: ______________________</source>
        <translation>Nombre: ______________________</translation>
    </message>
    <message>
        <source>Total weight of the tree: ______________</source>
        <translation>Peso total del árbol: ______________</translation>
    </message>
    <message>
        <source>Is the tree the only minimal one? ______________</source>
        <translation>¿Es el árbol el único mínimo? ______________</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <translation>Solución: %1</translation>
    </message>
</context>
<context>
    <name>quillet-mst</name>
    <message>
        <source>%1 was saved for another graph than %2</source>
        <translation>%1 se guardó para otro grafo distinto de %2</translation>
    </message>
    <message>
        <source>no graph format has the extension of %1</source>
        <translation>ningún formato de grafo tiene la extensión de %1</translation>
    </message>
    <message>
        <source>N and M must be whole numbers and SEED one from 0 to 18446744073709551615</source>
        <translation>N y M deben ser números enteros y SEED uno de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>--unique and --ties go alone, once</source>
        <translation>--unique y --ties van solos, una vez</translation>
    </message>
    <message>
        <source>--skips takes a whole number</source>
        <translation>--skips espera un número entero</translation>
    </message>
    <message>
        <source>--weights takes LO..HI, two whole numbers</source>
        <translation>--weights espera LO..HI, dos números enteros</translation>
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
        <translation>Uso: quillet-mst --kruskal ARCHIVO
       quillet-mst --prim [--forest] ARCHIVO
       quillet-mst --boruvka ARCHIVO
       quillet-mst --reverse-delete ARCHIVO
       quillet-mst --count ARCHIVO
       quillet-mst --picture ARCHIVO SALIDA
       quillet-mst --explain kruskal|prim|boruvka|reverse-delete ARCHIVO
       quillet-mst --explain prim --forest ARCHIVO
       quillet-mst --grade kruskal|prim ARCHIVO RESPUESTA
       quillet-mst --convert ENTRADA SALIDA
       quillet-mst --generate N M SEED SALIDA [--unique|--ties] [--weights LO..HI]
                   [--skips K]
       quillet-mst --worksheet kruskal|prim|boruvka|reverse-delete ARCHIVO SALIDA.pdf
Muestra el informe del árbol de expansión del grafo de ARCHIVO o el
número de sus árboles de expansión mínima, o escribe su imagen en
SALIDA (.png, .svg, .pdf o .tex), o escribe el grafo de ENTRADA en
SALIDA en el formato de la extensión de SALIDA. --explain muestra los
pasos de la ejecución: &quot;take U V W&quot; y &quot;skip U V W via X1 ... Xk&quot; para
Kruskal, &quot;take U V W cut N&quot; y un último &quot;none&quot; para Prim, &quot;round K&quot; y
&quot;take U V W&quot; o &quot;same U V W&quot; para Borůvka, &quot;delete U V W via X1 ... Xk&quot;
o &quot;keep U V W&quot; para el borrado inverso. --forest hace que Prim abarque
cada parte del grafo, volviendo a empezar en el primer vértice de cada
parte aún no alcanzada. --grade evalúa los pasos de RESPUESTA (&quot;U V&quot; o
&quot;U V W&quot; por línea, para Prim primero &quot;start X&quot;), un veredicto por
línea, y luego si el árbol está completo.
--generate escribe en SALIDA un ejercicio de N vértices y M aristas
hecho a partir de SEED: con un solo árbol de expansión mínima
(--unique) o varios (--ties), pesos de LO a HI (1..20 si no se indica)
y una ejecución de Kruskal que salta al menos K aristas. --worksheet
escribe el ejercicio sobre el grafo de ARCHIVO y su solución en
SALIDA.pdf.
</translation>
    </message>
</context>
</TS>
