<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>LessonGraphs</name>
    <message>
        <source>A complete graph</source>
        <translation>Um grafo completo</translation>
    </message>
    <message>
        <source>Every pair of the 5 vertices is joined: 10 edges.</source>
        <translation>Cada par dos 5 vértices está ligado: 10 arestas.</translation>
    </message>
    <message>
        <source>The sample</source>
        <translation>O exemplo</translation>
    </message>
    <message>
        <source>Kruskal&apos;s and Prim&apos;s algorithms build the same tree here, taking its edges in different orders.</source>
        <translation>Os algoritmos de Kruskal e de Prim constroem aqui a mesma árvore, escolhendo as arestas em ordens diferentes.</translation>
    </message>
    <message>
        <source>Kruskal&apos;s and Prim&apos;s trees differ</source>
        <translation>As árvores de Kruskal e de Prim diferem</translation>
    </message>
    <message>
        <source>Equal weights let the two algorithms end with different minimal trees of the same weight.</source>
        <translation>Pesos iguais fazem os dois algoritmos terminarem com árvores mínimas diferentes de mesmo peso.</translation>
    </message>
    <message>
        <source>Many minimal trees</source>
        <translation>Muitas árvores mínimas</translation>
    </message>
    <message>
        <source>Every edge weighs the same, so each of the graph&apos;s 40 spanning trees is minimal.</source>
        <translation>Todas as arestas pesam o mesmo, então cada uma das 40 árvores geradoras do grafo é mínima.</translation>
    </message>
    <message>
        <source>A unique tree despite equal weights</source>
        <translation>Uma árvore única apesar de pesos iguais</translation>
    </message>
    <message>
        <source>Several edges share a weight, yet only one spanning tree is minimal.</source>
        <translation>Várias arestas têm o mesmo peso, mas só uma árvore geradora é mínima.</translation>
    </message>
    <message>
        <source>A graph that is not connected</source>
        <translation>Um grafo não conexo</translation>
    </message>
    <message>
        <source>No edge joins the two parts: there is no spanning tree, only a spanning forest.</source>
        <translation>Nenhuma aresta liga as duas partes: não há árvore geradora, só uma floresta geradora.</translation>
    </message>
    <message>
        <source>The nearest-neighbour mistake</source>
        <translation>O erro do vizinho mais próximo</translation>
    </message>
    <message>
        <source>Walking from A always to the nearest new vertex makes a path heavier than the minimal tree.</source>
        <translation>Ir de A sempre ao vértice novo mais próximo dá um caminho mais pesado que a árvore mínima.</translation>
    </message>
    <message>
        <source>A grid</source>
        <translation>Uma grade</translation>
    </message>
    <message>
        <source>A 4 by 4 grid: each vertex is joined to its neighbours across and down.</source>
        <translation>Uma grade de 4 por 4: cada vértice está ligado aos vizinhos na horizontal e na vertical.</translation>
    </message>
    <message>
        <source>A tree already</source>
        <translation>Já é uma árvore</translation>
    </message>
    <message>
        <source>The graph is its own minimal spanning tree: every edge is taken, none skipped.</source>
        <translation>O grafo é a sua própria árvore geradora mínima: toda aresta é escolhida, nenhuma é pulada.</translation>
    </message>
    <message>
        <source>Negative weights</source>
        <translation>Pesos negativos</translation>
    </message>
    <message>
        <source>Weights below zero work like any others: every negative edge is in the tree.</source>
        <translation>Pesos abaixo de zero funcionam como os outros: toda aresta negativa está na árvore.</translation>
    </message>
    <message>
        <source>The heaviest edge is a bridge</source>
        <translation>A aresta mais pesada é uma ponte</translation>
    </message>
    <message>
        <source>The heaviest edge is the only link between two parts, so every minimal tree has it.</source>
        <translation>A aresta mais pesada é a única ligação entre duas partes, então toda árvore mínima a contém.</translation>
    </message>
    <message>
        <source>The lightest edge</source>
        <translation>A aresta mais leve</translation>
    </message>
    <message>
        <source>The lightest edge is in every minimal tree: no cycle can make it the heaviest.</source>
        <translation>A aresta mais leve está em toda árvore mínima: nenhum ciclo pode torná-la a mais pesada.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fora dos limites (%1)</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não é possível criar o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erro de leitura</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erro de gravação</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Não é possível gravar o arquivo %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Valor fora do intervalo</translation>
    </message>
    <message>
        <source>Invalid name length (%1) in vertex %2</source>
        <translation>Comprimento de nome inválido (%1) no vértice %2</translation>
    </message>
    <message>
        <source>Edge %1 of vertex %2 leads to vertex %3, which is not in the file</source>
        <translation>A aresta %1 do vértice %2 leva ao vértice %3, que não está no arquivo</translation>
    </message>
    <message>
        <source>Vertex %1 holds two edges to vertex %2</source>
        <translation>O vértice %1 tem duas arestas para o vértice %2</translation>
    </message>
    <message>
        <source>This is not a graph file: its vertex count (%1) is negative</source>
        <translation>Este não é um arquivo de grafo: seu número de vértices (%1) é negativo</translation>
    </message>
    <message>
        <source>The file holds a NUL byte, so it is not DOT text</source>
        <translation>O arquivo contém um byte NUL, então não é texto DOT</translation>
    </message>
    <message>
        <source>The file holds no graph</source>
        <translation>O arquivo não contém nenhum grafo</translation>
    </message>
    <message>
        <source>The file goes on after its graph</source>
        <translation>O arquivo continua depois do seu grafo</translation>
    </message>
    <message>
        <source>The file ends inside a quoted string, a comment or an HTML string</source>
        <translation>O arquivo termina dentro de uma cadeia entre aspas, um comentário ou uma cadeia HTML</translation>
    </message>
    <message>
        <source>The file holds more than one graph; import one graph per file</source>
        <translation>O arquivo contém mais de um grafo; importe um grafo por arquivo</translation>
    </message>
    <message>
        <source>A vertex name is empty</source>
        <translation>Um nome de vértice está vazio</translation>
    </message>
    <message>
        <source>A node ID begins with &apos;%&apos;, which Graphviz&apos;s parser does not keep; rename the node to import the file</source>
        <translation>Um identificador de nó começa com &apos;%&apos;, que o analisador do Graphviz não mantém; renomeie o nó para importar o arquivo</translation>
    </message>
    <message>
        <source>The position &quot;%1&quot; of node &quot;%2&quot; is not of the form x,y</source>
        <translation>A posição &quot;%1&quot; do nó &quot;%2&quot; não tem a forma x,y</translation>
    </message>
    <message>
        <source>the file gives neither a weight nor a label that is a number</source>
        <translation>o arquivo não dá nem um peso nem um rótulo que seja um número</translation>
    </message>
    <message>
        <source>the file gives neither a weight nor a label that is a number (such as the label &quot;%1&quot;)</source>
        <translation>o arquivo não dá nem um peso nem um rótulo que seja um número (como o rótulo &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>A vertex has an empty name, which no DOT ID spells</source>
        <translation>Um vértice tem um nome vazio, que nenhum identificador DOT consegue escrever</translation>
    </message>
    <message>
        <source>The name of vertex &quot;%1&quot; has a backslash at the end of a line or before a double quote, which a DOT ID cannot spell</source>
        <translation>O nome do vértice &quot;%1&quot; tem uma barra invertida no fim de uma linha ou antes de aspas duplas, o que um identificador DOT não consegue escrever</translation>
    </message>
    <message>
        <source>The name of vertex &quot;%1&quot; begins with &apos;%&apos;, which Graphviz&apos;s parser does not keep</source>
        <translation>O nome do vértice &quot;%1&quot; começa com &apos;%&apos;, que o analisador do Graphviz não mantém</translation>
    </message>
    <message>
        <source>Two vertices are named &quot;%1&quot;; DOT would make them one node</source>
        <translation>Dois vértices se chamam &quot;%1&quot;; o DOT faria deles um só nó</translation>
    </message>
    <message>
        <source>A quoted field has no closing quote</source>
        <translation>Um campo entre aspas não tem a aspa de fechamento</translation>
    </message>
    <message>
        <source>Text follows the closing quote of a field</source>
        <translation>Há texto depois da aspa de fechamento de um campo</translation>
    </message>
    <message>
        <source>The file holds a NUL byte, so it is not an edge list</source>
        <translation>O arquivo contém um byte NUL, então não é uma lista de arestas</translation>
    </message>
    <message>
        <source>the lines give no third field</source>
        <translation>as linhas não dão um terceiro campo</translation>
    </message>
    <message numerus="yes">
        <source>Expected a source, a target and perhaps a weight, but the line has %n field(s)</source>
        <translation>
            <numerusform>Esperava-se uma origem, um destino e talvez um peso, mas a linha tem %n campo</numerusform>
            <numerusform>Esperava-se uma origem, um destino e talvez um peso, mas a linha tem %n campos</numerusform>
        </translation>
    </message>
    <message>
        <source>A vertex has an empty name, which cannot be written in an edge list</source>
        <translation>Um vértice tem um nome vazio, que não pode ser escrito numa lista de arestas</translation>
    </message>
    <message>
        <source>The name of vertex &quot;%1&quot; cannot be written in this edge list: it holds a blank, a comma or a line break, or starts with &apos;#&apos;</source>
        <translation>O nome do vértice &quot;%1&quot; não pode ser escrito nesta lista de arestas: contém um espaço, uma vírgula ou uma quebra de linha, ou começa com &apos;#&apos;</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>An edge list holds only edges; these vertices without edges are not in the file: %1.</source>
        <translation>Uma lista de arestas só contém arestas; estes vértices sem arestas não estão no arquivo: %1.</translation>
    </message>
    <message>
        <source>is outside the 32-bit range</source>
        <translation>está fora do intervalo de 32 bits</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>não é um número</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>não é um número inteiro</translation>
    </message>
    <message>
        <source>Cannot tell the format of %1 from its extension: use .gra, .graphml, .dot, .gv, .csv, .txt or .edgelist</source>
        <translation>Não é possível saber o formato de %1 pela extensão: use .gra, .graphml, .dot, .gv, .csv, .txt ou .edgelist</translation>
    </message>
    <message>
        <source>Cannot import %1 (line %2): %3</source>
        <translation>Não é possível importar %1 (linha %2): %3</translation>
    </message>
    <message>
        <source>Cannot import %1: %2</source>
        <translation>Não é possível importar %1: %2</translation>
    </message>
    <message>
        <source>Cannot export to %1: %2</source>
        <translation>Não é possível exportar para %1: %2</translation>
    </message>
    <message>
        <source>This is XML but not GraphML: its root element is &lt;%1&gt;</source>
        <translation>Isto é XML, mas não GraphML: o elemento raiz é &lt;%1&gt;</translation>
    </message>
    <message>
        <source>The XML is not well formed: %1</source>
        <translation>O XML não está bem formado: %1</translation>
    </message>
    <message>
        <source>The file holds no GraphML document</source>
        <translation>O arquivo não contém nenhum documento GraphML</translation>
    </message>
    <message>
        <source>A node has no ID</source>
        <translation>Um nó não tem identificador</translation>
    </message>
    <message>
        <source>The node ID &quot;%1&quot; is given twice</source>
        <translation>O identificador de nó &quot;%1&quot; aparece duas vezes</translation>
    </message>
    <message>
        <source>An edge lacks its source or its target</source>
        <translation>Falta a uma aresta a origem ou o destino</translation>
    </message>
    <message>
        <source>Hyperedges (edges of more than two ends) cannot be imported</source>
        <translation>Hiperarestas (arestas com mais de duas pontas) não podem ser importadas</translation>
    </message>
    <message>
        <source>The position &quot;%1&quot; of node &quot;%2&quot; is not a number</source>
        <translation>A posição &quot;%1&quot; do nó &quot;%2&quot; não é um número</translation>
    </message>
    <message>
        <source>An edge leads to the node &quot;%1&quot;, which is not in the file</source>
        <translation>Uma aresta leva ao nó &quot;%1&quot;, que não está no arquivo</translation>
    </message>
    <message>
        <source>The default position &quot;%1&quot; is not a number</source>
        <translation>A posição padrão &quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>no &lt;data&gt; for the weight key, which has no default</source>
        <translation>nenhum &lt;data&gt; para a chave do peso, que não tem valor padrão</translation>
    </message>
    <message>
        <source>the file has no edge key whose attr.name is &quot;weight&quot; (it declares no edge keys)</source>
        <translation>o arquivo não tem chave de aresta cujo attr.name seja &quot;weight&quot; (não declara chaves de aresta)</translation>
    </message>
    <message>
        <source>the file has no edge key whose attr.name is &quot;weight&quot; (its edge keys: %1)</source>
        <translation>o arquivo não tem chave de aresta cujo attr.name seja &quot;weight&quot; (suas chaves de aresta: %1)</translation>
    </message>
    <message>
        <source>A vertex has an empty name, which a GraphML node ID of this program cannot be</source>
        <translation>Um vértice tem um nome vazio, que não pode ser um identificador de nó GraphML deste programa</translation>
    </message>
    <message>
        <source>The name of vertex %1 holds a control character, which GraphML cannot carry</source>
        <translation>O nome do vértice %1 contém um caractere de controle, que o GraphML não consegue levar</translation>
    </message>
    <message>
        <source>Two vertices are named &quot;%1&quot;; GraphML needs a different ID for each</source>
        <translation>Dois vértices se chamam &quot;%1&quot;; o GraphML precisa de um identificador diferente para cada um</translation>
    </message>
    <message>
        <source>The name of vertex %1 is not UTF-8 text</source>
        <translation>O nome do vértice %1 não é texto UTF-8</translation>
    </message>
    <message>
        <source>The name of vertex %1 has a character (%2) that Latin-1, in which the graph keeps names, cannot hold</source>
        <translation>O nome do vértice %1 tem um caractere (%2) que o Latin-1, no qual o grafo guarda os nomes, não comporta</translation>
    </message>
    <message>
        <source>Vertices %1 and %2 have names that the graph cannot tell apart (case is ignored)</source>
        <translation>Os vértices %1 e %2 têm nomes que o grafo não consegue distinguir (maiúsculas e minúsculas não contam)</translation>
    </message>
    <message>
        <source>The position of vertex %1 is not a whole pixel</source>
        <translation>A posição do vértice %1 não é um pixel inteiro</translation>
    </message>
    <message>
        <source>The positions were scaled and moved to fit the picture.</source>
        <translation>As posições foram escaladas e deslocadas para caber na imagem.</translation>
    </message>
    <message>
        <source>The file gives no positions: the graph was laid out.</source>
        <translation>O arquivo não dá posições: o grafo foi disposto.</translation>
    </message>
    <message>
        <source>Only some vertices have positions in the file: the graph was laid out afresh.</source>
        <translation>Só alguns vértices têm posição no arquivo: o grafo foi disposto de novo.</translation>
    </message>
    <message>
        <source>loop at %1</source>
        <translation>laço em %1</translation>
    </message>
    <message>
        <source>The weight %1 of the edge %2 %3</source>
        <translation>O peso %1 da aresta %2 %3</translation>
    </message>
    <message>
        <source>The distance %1 of the edge %2 %3</source>
        <translation>A distância %1 da aresta %2 %3</translation>
    </message>
    <message>
        <source>The graph holds at most one edge each way between two vertices and one loop at a vertex; these edges were merged into another between the same vertices, which keeps the lighter weight: %1.</source>
        <translation>O grafo tem no máximo uma aresta em cada sentido entre dois vértices e um laço por vértice; estas arestas foram fundidas com outra entre os mesmos vértices, que mantém o peso mais leve: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) has/have the weight 1: %1.</source>
        <translation>
            <numerusform>%n aresta tem o peso 1: %1.</numerusform>
            <numerusform>%n arestas têm o peso 1: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edge directions were ignored: the graph is undirected here.</source>
        <translation>A direção das arestas foi ignorada: aqui o grafo é não direcionado.</translation>
    </message>
    <message>
        <source>Edge list, comma-separated (*.csv)</source>
        <translation>Lista de arestas, separada por vírgulas (*.csv)</translation>
    </message>
    <message>
        <source>Edge list, blank-separated (*.txt *.edgelist)</source>
        <translation>Lista de arestas, separada por espaços (*.txt *.edgelist)</translation>
    </message>
    <message>
        <source>Graphs from other programs (%1)</source>
        <translation>Grafos de outros programas (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export picture</source>
        <translation>Exportar imagem</translation>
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
        <translation>Um documento LaTeX completo</translation>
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
        <translation>Exportar a execução como PDF</translation>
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
        <translation>Salvar a tentativa</translation>
    </message>
    <message>
        <source>Attempts (*.txt);;All files (*)</source>
        <translation>Tentativas (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export worksheet</source>
        <translation>Exportar a folha de exercícios</translation>
    </message>
    <message>
        <source>Making the exercise…</source>
        <translation>Criando o exercício…</translation>
    </message>
    <message>
        <source>In Classic, not in the theme on show</source>
        <translation>No tema Clássico, não no tema exibido</translation>
    </message>
    <message>
        <source>Writing the worksheet to %1</source>
        <translation>Gravando a folha de exercícios em %1</translation>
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
        <translation>%1 arestas</translation>
    </message>
    <message>
        <source>Total weight: %1</source>
        <translation>Peso total: %1</translation>
    </message>
    <message>
        <source>(Connect %1 to %2, Weight %3)</source>
        <translation>(Ligar %1 a %2, peso %3)</translation>
    </message>
    <message>
        <source>Connect %1 to %2, Weight %3</source>
        <translation>Ligar %1 a %2, peso %3</translation>
    </message>
    <message>
        <source>Restart at %1</source>
        <translation>Recomeço em %1</translation>
    </message>
    <message>
        <source>      Edges: %1</source>
        <translation>      Arestas: %1</translation>
    </message>
    <message>
        <source>      Weight: %1</source>
        <translation>      Peso: %1</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Kruskal&apos;s Algorithm):</source>
        <translation>Árvore geradora mínima (algoritmo de Kruskal):</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Prim&apos;s Algorithm):</source>
        <translation>Árvore geradora mínima (algoritmo de Prim):</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Borůvka&apos;s Algorithm):</source>
        <translation>Árvore geradora mínima (algoritmo de Borůvka):</translation>
    </message>
    <message>
        <source>Minimal Spanning tree (Reverse-delete Algorithm):</source>
        <translation>Árvore geradora mínima (exclusão reversa):</translation>
    </message>
    <message>
        <source>Graph is not connected, no spanning tree exists</source>
        <translation>O grafo não é conexo, não existe árvore geradora</translation>
    </message>
    <message>
        <source>#</source>
        <translation>n.º</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Aresta</translation>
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
        <translation>Árvore</translation>
    </message>
    <message>
        <source>Best crossing</source>
        <translation>Melhor cruzamento</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Lightest leaving</source>
        <translation>Mais leve saindo</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>looking</source>
        <translation>em exame</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>escolhida</translation>
    </message>
    <message>
        <source>skipped: cycle</source>
        <translation>pulada: ciclo</translation>
    </message>
    <message>
        <source>kept: bridge</source>
        <translation>mantida: ponte</translation>
    </message>
    <message>
        <source>deleted: cycle</source>
        <translation>excluída: ciclo</translation>
    </message>
    <message>
        <source>choosing</source>
        <translation>escolhendo</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nova</translation>
    </message>
    <message>
        <source>same as %1&apos;s</source>
        <translation>igual à de %1</translation>
    </message>
    <message>
        <source>in tree</source>
        <translation>na árvore</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>fora</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>desnecessária</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are in different trees; one of the lightest edges leaving the tree of %1; taken</source>
        <translation>%1–%2, peso %3: %1 e %2 estão em árvores diferentes; uma das arestas mais leves que saem da árvore de %1; escolhida</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are in different trees; the lightest edge leaving the tree of %1; taken</source>
        <translation>%1–%2, peso %3: %1 e %2 estão em árvores diferentes; a aresta mais leve que sai da árvore de %1; escolhida</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: a loop at %1 closes a cycle on its own; skipped</source>
        <translation>%1–%2, peso %3: um laço em %1 fecha sozinho um ciclo; pulada</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are already joined by %4 (%5); it would close the cycle %4–%1, on which it is one of the heaviest; skipped</source>
        <translation>%1–%2, peso %3: %1 e %2 já estão ligados por %4 (%5); a aresta fecharia o ciclo %4–%1, no qual é uma das mais pesadas; pulada</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 are already joined by %4 (%5); it would close the cycle %4–%1, on which it is the heaviest; skipped</source>
        <translation>%1–%2, peso %3: %1 e %2 já estão ligados por %4 (%5); a aresta fecharia o ciclo %4–%1, no qual é a mais pesada; pulada</translation>
    </message>
    <message>
        <source>A graph of %1 needs no tree edge: the run looks at no edge</source>
        <translation>Um grafo de %1 não precisa de aresta de árvore: a execução não examina nenhuma aresta</translation>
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
            <numerusform>%n aresta</numerusform>
            <numerusform>%n arestas</numerusform>
        </translation>
    </message>
    <message>
        <source>Every edge has been looked at, and the trees have %1, fewer than N − 1 = %2: the graph is not connected</source>
        <translation>Todas as arestas foram examinadas, e as árvores têm %1, menos que N − 1 = %2: o grafo não é conexo</translation>
    </message>
    <message>
        <source>The tree has %1, N − 1 for %2 vertices, so the run stops</source>
        <translation>A árvore tem %1, N − 1 para %2 vértices, então a execução para</translation>
    </message>
    <message>
        <source>; %1 not looked at</source>
        <translation>; %1</translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) after the last one taken is/are</source>
        <translation>
            <numerusform>%n aresta após a última escolhida não é examinada</numerusform>
            <numerusform>%n arestas após a última escolhida não são examinadas</numerusform>
        </translation>
    </message>
    <message>
        <source> Swap %1 for %2 to get another.</source>
        <translation> Troque %1 por %2 para obter outra.</translation>
    </message>
    <message>
        <source>Counting the minimal spanning trees…</source>
        <translation>Contando as árvores geradoras mínimas…</translation>
    </message>
    <message>
        <source>This is the only minimal spanning tree.</source>
        <translation>Esta é a única árvore geradora mínima.</translation>
    </message>
    <message>
        <source>The graph has only one minimal spanning forest.</source>
        <translation>O grafo tem uma só floresta geradora mínima.</translation>
    </message>
    <message>
        <source>One of %1 minimal spanning trees, all of weight %2.</source>
        <translation>Uma de %1 árvores geradoras mínimas, todas de peso %2.</translation>
    </message>
    <message>
        <source>The graph has %1 minimal spanning forests, all of weight %2.</source>
        <translation>O grafo tem %1 florestas geradoras mínimas, todas de peso %2.</translation>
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
        <translation>exclusão reversa</translation>
    </message>
    <message>
        <source>Prim&apos;s tree spans only the part of its first vertex, so the two runs are not compared.</source>
        <translation>A árvore de Prim só cobre a parte do seu primeiro vértice, então as duas execuções não são comparadas.</translation>
    </message>
    <message>
        <source>%1 and %2 runs found the same forest.</source>
        <translation>As execuções de %1 e de %2 encontraram a mesma floresta.</translation>
    </message>
    <message>
        <source>%1 and %2 runs found the same tree.</source>
        <translation>As execuções de %1 e de %2 encontraram a mesma árvore.</translation>
    </message>
    <message>
        <source>%1 and %2 forests differ in %3 of their %4 entries, yet both weigh %5: edges of equal weight leave a choice.</source>
        <translation>As florestas de %1 e de %2 diferem em %3 das suas %4 entradas, mas ambas pesam %5: arestas de mesmo peso deixam uma escolha.</translation>
    </message>
    <message>
        <source>%1 and %2 trees differ in %3 of their %4 entries, yet both weigh %5: edges of equal weight leave a choice.</source>
        <translation>As árvores de %1 e de %2 diferem em %3 das suas %4 entradas, mas ambas pesam %5: arestas de mesmo peso deixam uma escolha.</translation>
    </message>
    <message>
        <source>%1, weight %2: the only edge crossing between the tree and the rest; %3 joins the tree</source>
        <translation>%1, peso %2: a única aresta que cruza entre a árvore e o resto; %3 entra na árvore</translation>
    </message>
    <message>
        <source>%1, weight %2: the lightest of the %3 edges crossing between the tree and the rest; runner-up %4, weight %5 (as light, but later in the scan); %6 joins the tree</source>
        <translation>%1, peso %2: a mais leve das %3 arestas que cruzam entre a árvore e o resto; segunda %4, peso %5 (tão leve quanto, mas depois na varredura); %6 entra na árvore</translation>
    </message>
    <message>
        <source>%1, weight %2: the lightest of the %3 edges crossing between the tree and the rest; runner-up %4, weight %5; %6 joins the tree</source>
        <translation>%1, peso %2: a mais leve das %3 arestas que cruzam entre a árvore e o resto; segunda %4, peso %5; %6 entra na árvore</translation>
    </message>
    <message>
        <source>The graph has no vertex: there is no tree to grow</source>
        <translation>O grafo não tem vértice: não há árvore para crescer</translation>
    </message>
    <message>
        <source>No edge crosses between the tree of %1 (%2) and the %3 outside it: the graph is not connected, and the run stops</source>
        <translation>Nenhuma aresta cruza entre a árvore de %1 (%2) e os %3 de fora: o grafo não é conexo, e a execução para</translation>
    </message>
    <message>
        <source>The tree holds the only vertex, %1: there is nothing to add</source>
        <translation>A árvore contém o único vértice, %1: não há nada a adicionar</translation>
    </message>
    <message>
        <source>Every vertex is in a tree: %1 in %2 parts, N − %2 for %3 vertices; the graph is not connected, and the run ends with a forest</source>
        <translation>Todo vértice está em uma árvore: %1 em %2 partes, N − %2 para %3 vértices; o grafo não é conexo, e a execução termina com uma floresta</translation>
    </message>
    <message>
        <source>Every vertex is in the tree: %1, N − 1 for %2 vertices, and the run ends</source>
        <translation>Todo vértice está na árvore: %1, N − 1 para %2 vértices, e a execução termina</translation>
    </message>
    <message>
        <source>No edge crosses between the trees grown so far and the rest: the run starts again at %1, the first vertex it has not reached</source>
        <translation>Nenhuma aresta cruza entre as árvores crescidas até agora e o resto: a execução recomeça em %1, o primeiro vértice que ainda não alcançou</translation>
    </message>
    <message>
        <source>Taking the lightest edge whatever it closes is a common mistake.</source>
        <translation>Escolher a aresta mais leve sem olhar o que ela fecha é um erro comum.</translation>
    </message>
    <message>
        <source>Taking the lightest edge at the vertex that joined last, instead of the lightest edge leaving the whole tree, is a common mistake.</source>
        <translation>Escolher a aresta mais leve do último vértice que entrou, em vez da aresta mais leve que sai de toda a árvore, é um erro comum.</translation>
    </message>
    <message>
        <source>Taking the lightest edge at one vertex, instead of the lightest of all the valid choices, is a common mistake.</source>
        <translation>Escolher a aresta mais leve de um só vértice, em vez da mais leve de todas as escolhas válidas, é um erro comum.</translation>
    </message>
    <message>
        <source>Taking the vertex nearest the start along the tree, as a shortest-path run would, is a common mistake: Prim&apos;s looks at the weight of the one edge only.</source>
        <translation>Escolher o vértice mais próximo do início ao longo da árvore, como faria um cálculo de caminho mínimo, é um erro comum: Prim só olha o peso da própria aresta.</translation>
    </message>
    <message>
        <source>No such edge.</source>
        <translation>Essa aresta não existe.</translation>
    </message>
    <message>
        <source>No edge crosses between the tree and the rest.</source>
        <translation>Nenhuma aresta cruza entre a árvore e o resto.</translation>
    </message>
    <message>
        <source>No edge joins two trees.</source>
        <translation>Nenhuma aresta liga duas árvores.</translation>
    </message>
    <message>
        <source>the component of %1 (%2)</source>
        <translation>a componente de %1 (%2)</translation>
    </message>
    <message>
        <source>the only edge leaving it</source>
        <translation>a única aresta de saída</translation>
    </message>
    <message>
        <source>the lightest of the %1 edges leaving it</source>
        <translation>a mais leve das %1 arestas de saída</translation>
    </message>
    <message numerus="yes">
        <source> (as light as %n other(s), but first in Kruskal&apos;s order)</source>
        <translation>
            <numerusform> (tão leve quanto %n outra, mas primeira na ordem de Kruskal)</numerusform>
            <numerusform> (tão leve quanto %n outras, mas primeira na ordem de Kruskal)</numerusform>
        </translation>
    </message>
    <message>
        <source>; a new tree edge</source>
        <translation>; uma nova aresta de árvore</translation>
    </message>
    <message>
        <source>; %1 chose it already in this round</source>
        <translation>; %1 já a escolheu nesta rodada</translation>
    </message>
    <message>
        <source>Round %1: %2 takes %3, weight %4, %5%6%7</source>
        <translation>Rodada %1: %2 escolhe %3, peso %4, %5%6%7</translation>
    </message>
    <message>
        <source>A graph of %1 needs no tree edge: there is no round</source>
        <translation>Um grafo de %1 não precisa de aresta de árvore: não há nenhuma rodada</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s)</source>
        <translation>
            <numerusform>%n rodada</numerusform>
            <numerusform>%n rodadas</numerusform>
        </translation>
    </message>
    <message>
        <source>After %1 no component has an edge leaving it: one component holds all %2 vertices, and the tree has N − 1 = %3 edges</source>
        <translation>Após %1 nenhuma componente tem aresta de saída: uma só componente contém todos os %2 vértices, e a árvore tem N − 1 = %3 arestas</translation>
    </message>
    <message>
        <source>After %1 no component has an edge leaving it, and %2 components remain: the graph is not connected</source>
        <translation>Após %1 nenhuma componente tem aresta de saída, e restam %2 componentes: o grafo não é conexo</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 escolhe %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Round %1 with ties broken by weight alone: %2, each a lightest edge leaving its component (weight %3), and %4 close a cycle, which no tree holds. Broken as Kruskal&apos;s order breaks them (weight, then the lower vertex, then the higher), the edges stand in one strict order: each choice along a cycle would be lighter than the one before it, so the choices can never come round to where they began</source>
        <translation>Rodada %1 com empates decididos só pelo peso: %2, cada uma delas uma das arestas mais leves que saem de sua componente (peso %3), e %4 fecham um ciclo, que nenhuma árvore contém. Se os empates forem decididos pela ordem de Kruskal (o peso, depois o vértice menor, depois o maior), as arestas ficam numa ordem estrita: cada escolha ao longo de um ciclo seria mais leve que a anterior, então as escolhas nunca podem voltar ao ponto de partida</translation>
    </message>
    <message>
        <source>No round of this graph has lightest edges of equal weight that could close a cycle: here ties broken by weight alone choose a forest too</source>
        <translation>Nenhuma rodada deste grafo tem arestas mais leves de mesmo peso que poderiam fechar um ciclo: aqui, empates decididos só pelo peso também escolhem uma floresta</translation>
    </message>
    <message>
        <source>%1, weight %2</source>
        <translation>%1, peso %2</translation>
    </message>
    <message>
        <source>%1: nothing is left to take; the tree is complete.</source>
        <translation>%1: não resta nada a escolher; a árvore está completa.</translation>
    </message>
    <message>
        <source>%1: nothing is left to take; the forest is complete.</source>
        <translation>%1: não resta nada a escolher; a floresta está completa.</translation>
    </message>
    <message>
        <source>%1: right; one of the lightest edges crossing between the tree and the rest.</source>
        <translation>%1: certo; uma das arestas mais leves que cruzam entre a árvore e o resto.</translation>
    </message>
    <message>
        <source>%1: right; the lightest edge crossing between the tree and the rest.</source>
        <translation>%1: certo; a aresta mais leve que cruza entre a árvore e o resto.</translation>
    </message>
    <message>
        <source>%1: right; one of the lightest edges joining two trees.</source>
        <translation>%1: certo; uma das arestas mais leves que ligam duas árvores.</translation>
    </message>
    <message>
        <source>%1: right; the lightest edge joining two trees.</source>
        <translation>%1: certo; a aresta mais leve que liga duas árvores.</translation>
    </message>
    <message>
        <source>%1 is a loop; no tree takes it.</source>
        <translation>%1 é um laço; nenhuma árvore o escolhe.</translation>
    </message>
    <message>
        <source>%1, joins two vertices already in the tree and closes the cycle %2; Prim&apos;s never takes it.</source>
        <translation>%1, liga dois vértices que já estão na árvore e fecha o ciclo %2; Prim nunca a escolhe.</translation>
    </message>
    <message>
        <source>%1, closes the cycle %2; Kruskal&apos;s skips it.</source>
        <translation>%1, fecha o ciclo %2; Kruskal a pula.</translation>
    </message>
    <message>
        <source>%1, does not touch the tree; Prim&apos;s takes only an edge crossing between the tree and the rest.</source>
        <translation>%1, não toca a árvore; Prim só escolhe uma aresta que cruze entre a árvore e o resto.</translation>
    </message>
    <message>
        <source>%1, crosses, but %2, crosses too and is lighter; Prim&apos;s takes the lightest crossing edge.</source>
        <translation>%1, cruza, mas %2, também cruza e é mais leve; Prim escolhe a aresta mais leve que cruza.</translation>
    </message>
    <message>
        <source>%1, joins two trees, but %2, joins two trees too and is lighter; Kruskal&apos;s takes the lightest first.</source>
        <translation>%1, liga duas árvores, mas %2, também liga duas árvores e é mais leve; Kruskal escolhe primeiro a mais leve.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Certo: %1.</translation>
    </message>
    <message>
        <source>%1 was as good: both weigh %2.</source>
        <translation>%1 era igualmente boa: ambas pesam %2.</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) cross(es) between the tree and the rest</source>
        <translation>
            <numerusform>%n aresta cruza entre a árvore e o resto</numerusform>
            <numerusform>%n arestas cruzam entre a árvore e o resto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the lightest weigh(s) %1</source>
        <translation>
            <numerusform>a mais leve pesa %1</numerusform>
            <numerusform>as mais leves pesam %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) of weight %1 join(s) two trees, none lighter.</source>
        <translation>
            <numerusform>%n aresta de peso %1 liga duas árvores, nenhuma é mais leve.</numerusform>
            <numerusform>%n arestas de peso %1 ligam duas árvores, nenhuma é mais leve.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n step(s)</source>
        <translation>
            <numerusform>%n passo</numerusform>
            <numerusform>%n passos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 steps so far</source>
        <translation>%1 de %2 passos até agora</translation>
    </message>
    <message>
        <source>A minimal spanning tree of weight %1 in %2</source>
        <translation>Uma árvore geradora mínima de peso %1 em %2</translation>
    </message>
    <message>
        <source>A minimal spanning tree of %1&apos;s part, of weight %2, in %3</source>
        <translation>Uma árvore geradora mínima da parte de %1, de peso %2, em %3</translation>
    </message>
    <message>
        <source>A minimal spanning forest of weight %1 in %2</source>
        <translation>Uma floresta geradora mínima de peso %1 em %2</translation>
    </message>
    <message>
        <source>; no mistakes</source>
        <translation>; nenhum erro</translation>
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
            <numerusform>%n aresta mais leve ignorada</numerusform>
            <numerusform>%n arestas mais leves ignoradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n detached edge(s)</source>
        <translation>
            <numerusform>%n aresta solta da árvore</numerusform>
            <numerusform>%n arestas soltas da árvore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edge(s) after the end</source>
        <translation>
            <numerusform>%n aresta após o fim</numerusform>
            <numerusform>%n arestas após o fim</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown edge(s)</source>
        <translation>
            <numerusform>%n aresta desconhecida</numerusform>
            <numerusform>%n arestas desconhecidas</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1: %2</source>
        <translation>; %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n mistake(s)</source>
        <translation>
            <numerusform>%n erro</numerusform>
            <numerusform>%n erros</numerusform>
        </translation>
    </message>
    <message>
        <source>%1–%2, weight %3: without it nothing joins the side of %1 (%4) to the side of %2 (%5) among the edges left: it crosses that cut alone, a bridge; kept</source>
        <translation>%1–%2, peso %3: sem ela, nenhuma das arestas restantes liga o lado de %1 (%4) ao lado de %2 (%5); ela cruza sozinha esse corte, é uma ponte; mantida</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: a loop at %1 is a cycle on its own; deleted</source>
        <translation>%1–%2, peso %3: um laço em %1 é sozinho um ciclo; excluída</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 stay joined without it by %4 (%5), so it lies on the cycle %4–%1, on which it is one of the heaviest; deleted</source>
        <translation>%1–%2, peso %3: %1 e %2 continuam ligados sem ela por %4 (%5), então ela está no ciclo %4–%1, no qual é uma das mais pesadas; excluída</translation>
    </message>
    <message>
        <source>%1–%2, weight %3: %1 and %2 stay joined without it by %4 (%5), so it lies on the cycle %4–%1, on which it is the heaviest; deleted</source>
        <translation>%1–%2, peso %3: %1 e %2 continuam ligados sem ela por %4 (%5), então ela está no ciclo %4–%1, no qual é a mais pesada; excluída</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <translation>
            <numerusform>%n excluída</numerusform>
            <numerusform>%n excluídas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept</source>
        <translation>
            <numerusform>%n mantida</numerusform>
            <numerusform>%n mantidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Every edge has been looked at: %1, %2; a graph of %3 needs no tree edge</source>
        <translation>Todas as arestas foram examinadas: %1, %2; um grafo de %3 não precisa de aresta de árvore</translation>
    </message>
    <message>
        <source>Every edge has been looked at: %1, %2, N − 1 for %3 vertices: the kept edges form the tree</source>
        <translation>Todas as arestas foram examinadas: %1, %2, N − 1 para %3 vértices: as arestas mantidas formam a árvore</translation>
    </message>
    <message>
        <source>Every edge has been looked at: %1, %2, fewer than N − 1 = %3: the graph is not connected, and the kept edges form a forest</source>
        <translation>Todas as arestas foram examinadas: %1, %2, menos que N − 1 = %3: o grafo não é conexo, e as arestas mantidas formam uma floresta</translation>
    </message>
</context>
<context>
    <name>Slides</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 de %2</translation>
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
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>The graph was imported with these changes:
</source>
        <translation>O grafo foi importado com estas alterações:
</translation>
    </message>
    <message>
        <source>The graph was exported; the format could not keep all of it:
</source>
        <translation>O grafo foi exportado; o formato não conseguiu guardar tudo:
</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clássico</translation>
    </message>
    <message>
        <source>&amp;Projector</source>
        <translation>&amp;Projetor</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Escuro</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>Show reasoning</source>
        <translation>Mostrar o raciocínio</translation>
    </message>
    <message>
        <source>Minimal spanning trees, step by step[*]</source>
        <translation>Árvores geradoras mínimas, passo a passo[*]</translation>
    </message>
    <message>
        <source>Quillet: about this program, and how Kruskal&apos;s and Prim&apos;s algorithms work</source>
        <translation>Quillet: sobre este programa e como funcionam os algoritmos de Kruskal e de Prim</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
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
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Export &amp;picture…</source>
        <translation>Exportar i&amp;magem…</translation>
    </message>
    <message>
        <source>Export &amp;graph…</source>
        <translation>Exportar &amp;grafo…</translation>
    </message>
    <message>
        <source>Export &amp;run as PDF…</source>
        <translation>Exportar a execução como &amp;PDF…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>The about page could not be opened in a web browser.
Its address is %1</source>
        <translation>Não foi possível abrir a página &quot;Sobre&quot; em um navegador.
O endereço dela é %1</translation>
    </message>
    <message>
        <source>Current graph file: None</source>
        <translation>Arquivo do grafo: nenhum</translation>
    </message>
    <message>
        <source>No graph file open</source>
        <translation>Nenhum arquivo de grafo aberto</translation>
    </message>
    <message>
        <source>Current graph file: %1</source>
        <translation>Arquivo do grafo: %1</translation>
    </message>
    <message>
        <source>Delete graph</source>
        <translation>Apagar o grafo</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Save current graph first?</source>
        <translation>Salvar primeiro o grafo atual?</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lendo %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Salvando %1</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importando %1</translation>
    </message>
    <message>
        <source>Choose one of the formats offered to export the graph</source>
        <translation>Escolha um dos formatos oferecidos para exportar o grafo</translation>
    </message>
    <message>
        <source>Cannot export to %1: its extension names another format than the one chosen</source>
        <translation>Não é possível exportar para %1: a extensão indica outro formato que não o escolhido</translation>
    </message>
    <message>
        <source>Writing the slides to %1</source>
        <translation>Gravando os slides em %1</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in .png, .svg, .pdf or .tex</source>
        <translation>Não é possível exportar para %1: o nome deve terminar em .png, .svg, .pdf ou .tex</translation>
    </message>
    <message>
        <source>Not added - every one-character vertex name is already in use</source>
        <translation>Não adicionado: todos os nomes de vértice de um caractere já estão em uso</translation>
    </message>
    <message>
        <source>Move vertex %1</source>
        <translation>Mover o vértice %1</translation>
    </message>
    <message>
        <source>Add vertex %1</source>
        <translation>Adicionar o vértice %1</translation>
    </message>
    <message>
        <source>Make edge %1 to %2</source>
        <translation>Traçar a aresta %1–%2</translation>
    </message>
    <message>
        <source>Delete vertex %1</source>
        <translation>Apagar o vértice %1</translation>
    </message>
    <message>
        <source>Delete edge %1 to %2</source>
        <translation>Apagar a aresta %1–%2</translation>
    </message>
    <message>
        <source>enter new weight for edge from %1 to %2</source>
        <translation>digite o novo peso da aresta de %1 a %2</translation>
    </message>
    <message>
        <source>Edge weight</source>
        <translation>Peso da aresta</translation>
    </message>
    <message>
        <source>Change weight of %1 to %2</source>
        <translation>Alterar o peso de %1–%2</translation>
    </message>
    <message>
        <source>Click the edge that Prim&apos;s run takes next.</source>
        <translation>Clique na aresta que o algoritmo de Prim escolhe a seguir.</translation>
    </message>
    <message>
        <source>Click the edge that Kruskal&apos;s run takes next.</source>
        <translation>Clique na aresta que o algoritmo de Kruskal escolhe a seguir.</translation>
    </message>
    <message>
        <source>Click the vertex where Prim&apos;s tree starts, then its edges in the order the run takes them.</source>
        <translation>Clique no vértice onde começa a árvore de Prim e depois nas arestas dela, na ordem em que o algoritmo as escolhe.</translation>
    </message>
    <message>
        <source>Click the edges in the order that Prim&apos;s run takes them.</source>
        <translation>Clique nas arestas na ordem em que o algoritmo de Prim as escolhe.</translation>
    </message>
    <message>
        <source>Click the edges in the order that Kruskal&apos;s run takes them.</source>
        <translation>Clique nas arestas na ordem em que o algoritmo de Kruskal as escolhe.</translation>
    </message>
    <message>
        <source>Click a vertex first: the tree starts there.</source>
        <translation>Clique primeiro em um vértice: a árvore começa ali.</translation>
    </message>
    <message>
        <source>The tree starts at %1. Click the edges in the order that Prim&apos;s run takes them.</source>
        <translation>A árvore começa em %1. Clique nas arestas na ordem em que o algoritmo de Prim as escolhe.</translation>
    </message>
    <message>
        <source>%1 of %2 edges chosen; they are graded when the tree has all of them.</source>
        <translation>%1 de %2 arestas escolhidas; elas são avaliadas quando a árvore tiver todas.</translation>
    </message>
    <message>
        <source>The rest as Prim&apos;s run takes it.</source>
        <translation>O resto como o algoritmo de Prim o escolhe.</translation>
    </message>
    <message>
        <source>The rest as Kruskal&apos;s run takes it.</source>
        <translation>O resto como o algoritmo de Kruskal o escolhe.</translation>
    </message>
    <message>
        <source>Taken back: %1 of %2 steps now.</source>
        <translation>Desfeito: agora %1 de %2 passos.</translation>
    </message>
    <message>
        <source>Predicted %1 of %2</source>
        <translation>%1 de %2 previstos</translation>
    </message>
    <message numerus="yes">
        <source>Step %1 of %2, %n mistake(s)</source>
        <translation>
            <numerusform>Passo %1 de %2, %n erro</numerusform>
            <numerusform>Passo %1 de %2, %n erros</numerusform>
        </translation>
    </message>
    <message>
        <source>a graph that was never saved</source>
        <translation>um grafo que nunca foi salvo</translation>
    </message>
    <message>
        <source>The program ended before these changes were saved. Recover the unsaved changes to %1, as they were at %2?</source>
        <translation>O programa terminou antes de salvar estas alterações. Recuperar as alterações não salvas de %1 como estavam às %2?</translation>
    </message>
    <message>
        <source>A recovery copy could not be read:
%1
It was kept as %2</source>
        <translation>Não foi possível ler uma cópia de recuperação:
%1
Ela foi mantida como %2</translation>
    </message>
    <message>
        <source>Recover unsaved changes</source>
        <translation>Recuperar as alterações não salvas</translation>
    </message>
    <message>
        <source>Clear spanning treee</source>
        <translation>Apagar a árvore</translation>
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
        <translation>Arquivo do grafo: xxx.xxx</translation>
    </message>
    <message>
        <source>Make edge from here</source>
        <translation>Traçar uma aresta daqui</translation>
    </message>
    <message>
        <source>Move vertex</source>
        <translation>Mover o vértice</translation>
    </message>
    <message>
        <source>Delete vertex</source>
        <translation>Apagar o vértice</translation>
    </message>
    <message>
        <source>Change weight</source>
        <translation>Alterar o peso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>Exe&amp;cução</translation>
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
        <translation>&amp;Exclusão reversa</translation>
    </message>
    <message>
        <source>&amp;Span every part</source>
        <translation>&amp;Cobrir cada parte</translation>
    </message>
    <message>
        <source>&amp;Naive ties (Borůvka&apos;s)</source>
        <translation>Empates &amp;ingênuos (Borůvka)</translation>
    </message>
    <message>
        <source>&amp;Exercise</source>
        <translation>E&amp;xercício</translation>
    </message>
    <message>
        <source>Predict &amp;Kruskal&apos;s next step</source>
        <translation>Prever o próximo passo de &amp;Kruskal</translation>
    </message>
    <message>
        <source>Predict &amp;Prim&apos;s next step</source>
        <translation>Prever o próximo passo de &amp;Prim</translation>
    </message>
    <message>
        <source>Do Kruskal&apos;s &amp;yourself</source>
        <translation>Fazer Kruskal &amp;você mesmo</translation>
    </message>
    <message>
        <source>Do Prim&apos;s y&amp;ourself</source>
        <translation>Fazer Prim v&amp;ocê mesmo</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>Show &amp;answer</source>
        <translation>&amp;Mostrar a resposta</translation>
    </message>
    <message>
        <source>Step &amp;back</source>
        <translation>Passo para &amp;trás</translation>
    </message>
    <message>
        <source>&amp;Feedback</source>
        <translation>&amp;Retorno</translation>
    </message>
    <message>
        <source>At once, trying again</source>
        <translation>Na hora, tentando de novo</translation>
    </message>
    <message>
        <source>At once, with the right edge taken</source>
        <translation>Na hora, com a aresta certa escolhida</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>No final</translation>
    </message>
    <message>
        <source>&amp;Save attempt…</source>
        <translation>&amp;Salvar a tentativa…</translation>
    </message>
    <message>
        <source>&amp;End exercise</source>
        <translation>&amp;Encerrar o exercício</translation>
    </message>
    <message>
        <source>Cannot save %1: .%2 is the extension of another format. Save As writes graph files (.gra); use File &gt; Export graph to write that format.</source>
        <translation>Não é possível salvar %1: .%2 é a extensão de outro formato. &quot;Salvar como&quot; grava arquivos de grafo (.gra); use Arquivo &gt; Exportar grafo para gravar esse formato.</translation>
    </message>
    <message>
        <source>&amp;New exercise…</source>
        <translation>&amp;Novo exercício…</translation>
    </message>
    <message>
        <source>Ex&amp;amples</source>
        <translation>E&amp;xemplos</translation>
    </message>
    <message>
        <source>Export &amp;worksheet…</source>
        <translation>Exportar a &amp;folha de exercícios…</translation>
    </message>
    <message>
        <source>%1 is chosen already; click another edge.</source>
        <translation>%1 já foi escolhida; clique em outra aresta.</translation>
    </message>
    <message>
        <source> The run takes %1.</source>
        <translation> A execução escolhe %1.</translation>
    </message>
    <message>
        <source>; the rest shown</source>
        <translation>; o resto foi mostrado</translation>
    </message>
    <message>
        <source>. Another minimal tree than the run&apos;s: both weigh %1</source>
        <translation>. Outra árvore mínima, diferente da que a execução achou: ambas pesam %1</translation>
    </message>
    <message>
        <source>Exporting the picture to %1</source>
        <translation>Exportando a imagem para %1</translation>
    </message>
    <message>
        <source>Finding the minimal spanning trees…</source>
        <translation>Procurando as árvores geradoras mínimas…</translation>
    </message>
    <message>
        <source>Kruskal&apos;s worksheet (*.pdf)</source>
        <translation>Folha de exercícios de Kruskal (*.pdf)</translation>
    </message>
    <message>
        <source>Prim&apos;s worksheet (*.pdf)</source>
        <translation>Folha de exercícios de Prim (*.pdf)</translation>
    </message>
    <message>
        <source>Borůvka&apos;s worksheet (*.pdf)</source>
        <translation>Folha de exercícios de Borůvka (*.pdf)</translation>
    </message>
    <message>
        <source>Reverse-delete worksheet (*.pdf)</source>
        <translation>Folha de exercícios de exclusão reversa (*.pdf)</translation>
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
        <translation>%1 aresta</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <translation>%1 arestas</translation>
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
        <translation>Aresta %1–%2, peso %3</translation>
    </message>
</context>
<context>
    <name>TNewExerciseDialog</name>
    <message>
        <source>New exercise</source>
        <translation>Novo exercício</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Exactly one</source>
        <translation>Exatamente uma</translation>
    </message>
    <message>
        <source>At least two (ties)</source>
        <translation>Pelo menos duas (empates)</translation>
    </message>
    <message>
        <source>Any number</source>
        <translation>Qualquer número</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Nova semente</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Modelo:</translation>
    </message>
    <message>
        <source>&amp;Vertices:</source>
        <translation>&amp;Vértices:</translation>
    </message>
    <message>
        <source>&amp;Edges:</source>
        <translation>&amp;Arestas:</translation>
    </message>
    <message>
        <source>Minimal &amp;trees:</source>
        <translation>Árvores &amp;mínimas:</translation>
    </message>
    <message>
        <source>Kruskal&apos;s &amp;skips, at least:</source>
        <translation>Arestas que Kruskal &amp;pula, no mínimo:</translation>
    </message>
    <message>
        <source>&amp;Weights:</source>
        <translation>P&amp;esos:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Se&amp;mente:</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 up.</source>
        <translation>A semente deve ser um número inteiro a partir de 0.</translation>
    </message>
</context>
<context>
    <name>TPlayerBar</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>To start</source>
        <translation>Ao início</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Ao fim</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Seconds per step:</source>
        <translation>Segundos por passo:</translation>
    </message>
    <message>
        <source>Step by step</source>
        <translation>Passo a passo</translation>
    </message>
    <message>
        <source>A run starts paused after its header</source>
        <translation>Uma execução pausa após o cabeçalho</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 de %2</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Rodando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>End of run</source>
        <translation>Fim</translation>
    </message>
</context>
<context>
    <name>TPracticeBar</name>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Show answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Encerrar</translation>
    </message>
</context>
<context>
    <name>TReasoningPanel</name>
    <message>
        <source>Press Kruskal&apos;s or Prim&apos;s, or choose a run from the Run menu, to see why each step is right.</source>
        <translation>Clique em &quot;Kruskal&quot; ou &quot;Prim&quot;, ou escolha um algoritmo no menu &quot;Execução&quot;, para ver por que cada passo está certo.</translation>
    </message>
</context>
<context>
    <name>TScreenReader</name>
    <message>
        <source>Graph picture</source>
        <translation>Imagem do grafo</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Reasoning</source>
        <translation>Raciocínio</translation>
    </message>
    <message>
        <source>Reasoning table</source>
        <translation>Tabela do raciocínio</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reprodutor</translation>
    </message>
    <message>
        <source>Seconds per step</source>
        <translation>Segundos por passo</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Estado da execução</translation>
    </message>
</context>
<context>
    <name>TTiesPanel</name>
    <message>
        <source>Show another minimal tree</source>
        <translation>Mostrar outra árvore mínima</translation>
    </message>
    <message>
        <source>Show the differing entries</source>
        <translation>Mostrar as diferenças</translation>
    </message>
    <message>
        <source>The minimal spanning trees could not be counted.</source>
        <translation>Não foi possível contar as árvores geradoras mínimas.</translation>
    </message>
    <message>
        <source> Tree %1 of %2.</source>
        <translation> Árvore %1 de %2.</translation>
    </message>
    <message>
        <source> Tree %1 of the first %2.</source>
        <translation> Árvore %1 das %2 primeiras.</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>A brief course in Graph processing in visual terms:</source>
        <translation>Um breve curso visual sobre grafos:</translation>
    </message>
    <message>
        <source>A graph is a collection of vertices (also called
nodes) and edges. Vertices are points; edges are
lines that connect pairs of vertices; weights are
values given to the edges. A tree is a set of
vertices joined, directly or through others, by
edges that never loop back to where they started.</source>
        <translation>Um grafo é um conjunto de vértices (também chamados
de nós) e arestas. Vértices são pontos; arestas são
linhas que ligam pares de vértices; pesos são
valores dados às arestas. Uma árvore é um conjunto
de vértices ligados, diretamente ou através de
outros, por arestas que nunca formam um ciclo de
volta ao ponto de partida.</translation>
    </message>
    <message>
        <source>A spanning tree is a tree that contains every node
of the graph. A minimal spanning tree is a spanning
tree whose edge weights add up to a sum as small as
that of any other spanning tree of the graph.</source>
        <translation>Uma árvore geradora é uma árvore que contém todos os
vértices do grafo. Uma árvore geradora mínima é uma
árvore geradora cujos pesos das arestas somam um
total tão pequeno quanto o de qualquer outra árvore
geradora do grafo.</translation>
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
        <translation>Como usar o programa: clique no quadro da imagem
para criar vértices e arestas. Clicar em um vértice
oferece apagá-lo, movê-lo ou começar uma aresta a
partir dele; o clique seguinte em outro vértice
termina essa aresta. Clicar em uma aresta oferece
apagá-la ou alterar o seu peso. Clicar em um espaço
vazio cria um novo vértice. Os grafos são salvos e
abertos de novo pelo menu &quot;Arquivo&quot;. O botão &quot;Apagar
a árvore&quot; apaga as linhas destacadas da árvore, e
&quot;Apagar o grafo&quot; apaga toda a área do grafo.</translation>
    </message>
    <message>
        <source>Prim&apos;s algorithm, as the &quot;Prim&apos;s&quot; button runs it,
starts at one node and grows a tree from it: again
and again it adds the node outside the tree whose
edge to the tree has the smallest weight, until
every node is in. Its running time grows with the
square of the number of nodes.</source>
        <translation>O algoritmo de Prim, como o botão &quot;Prim&quot; o executa,
começa em um vértice e faz crescer uma árvore a
partir dele: repetidamente, ele adiciona o vértice
fora da árvore cuja aresta até a árvore tem o menor
peso, até que todos os vértices estejam nela. O seu
tempo de execução cresce com o quadrado do número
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
        <translation>O algoritmo de Kruskal, como o botão &quot;Kruskal&quot; o
executa, é o mais eficiente dos dois. Ele toma as
arestas em ordem crescente de peso. Quando as duas
pontas de uma aresta pertencem a árvores diferentes,
a aresta une essas duas árvores em uma só. Cada
união liga mais um vértice, então um grafo de N
vértices fica coberto após N-1 arestas, e cada passo
acrescentou a ligação mais barata possível.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Minimal spanning trees: %1</source>
        <translation>Árvores geradoras mínimas: %1</translation>
    </message>
    <message>
        <source>Minimal spanning forests: %1</source>
        <translation>Florestas geradoras mínimas: %1</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Edges skipped before it</source>
        <translation>Arestas puladas antes</translation>
    </message>
    <message>
        <source>Vertex added</source>
        <translation>Vértice acrescentado</translation>
    </message>
    <message>
        <source>Round and component</source>
        <translation>Rodada e componente</translation>
    </message>
    <message>
        <source>Kept, or the cycle that lets it go</source>
        <translation>Mantida, ou o ciclo que a libera</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Aresta</translation>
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
        <translation>Algoritmo de exclusão reversa</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with Kruskal&apos;s algorithm: take the edges from the lightest up, keep each edge that joins two trees and skip each one that would close a cycle. Write every edge you keep in the table, in order, with the edges you skipped before it.</source>
        <translation>Encontre uma árvore geradora mínima com o algoritmo de Kruskal: tome as arestas da mais leve em diante, mantenha cada aresta que liga duas árvores e pule cada uma que fecharia um ciclo. Escreva na tabela cada aresta que mantiver, em ordem, com as arestas que pulou antes dela.</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with Prim&apos;s algorithm, starting at vertex %1: each time take the lightest edge between the tree and the other vertices. Write every edge you take in the table, in order, with the vertex it adds.</source>
        <translation>Encontre uma árvore geradora mínima com o algoritmo de Prim, começando no vértice %1: a cada vez, escolha a aresta mais leve entre a árvore e os outros vértices. Escreva na tabela cada aresta escolhida, em ordem, com o vértice que ela acrescenta.</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with Borůvka&apos;s algorithm: in each round every tree takes the lightest edge leaving it (equal weights in Kruskal&apos;s order), until one tree is left. Write every edge taken in the table, in order, with its round and the tree that chose it.</source>
        <translation>Encontre uma árvore geradora mínima com o algoritmo de Borůvka: em cada rodada, cada árvore escolhe a aresta mais leve que sai dela (pesos iguais na ordem de Kruskal), até restar uma só árvore. Escreva na tabela cada aresta escolhida, em ordem, com sua rodada e a árvore que a escolheu.</translation>
    </message>
    <message>
        <source>Find a minimal spanning tree with the reverse-delete algorithm: look at the edges from the heaviest down and delete each one whose ends stay joined without it. Write every edge in the table, in that order, with whether it stays or the cycle that lets it go.</source>
        <translation>Encontre uma árvore geradora mínima com o algoritmo de exclusão reversa: examine as arestas da mais pesada para baixo e exclua cada uma cujas pontas continuam ligadas sem ela. Escreva na tabela cada aresta, nessa ordem, indicando se ela fica ou o ciclo que permite excluí-la.</translation>
    </message>
    <message>
        <source>Name: ______________________</source>
        <translation>Nome: ______________________</translation>
    </message>
    <message>
        <source>Total weight of the tree: ______________</source>
        <translation>Peso total da árvore: ______________</translation>
    </message>
    <message>
        <source>Is the tree the only minimal one? ______________</source>
        <translation>A árvore é a única mínima? ______________</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <translation>Gabarito: %1</translation>
    </message>
</context>
<context>
    <name>quillet-mst</name>
    <message>
        <source>%1 was saved for another graph than %2</source>
        <translation>%1 foi salvo para outro grafo que não %2</translation>
    </message>
    <message>
        <source>no graph format has the extension of %1</source>
        <translation>nenhum formato de grafo tem a extensão de %1</translation>
    </message>
    <message>
        <source>N and M must be whole numbers and SEED one from 0 to 18446744073709551615</source>
        <translation>N e M devem ser números inteiros e SEED um de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>--unique and --ties go alone, once</source>
        <translation>--unique e --ties vão sozinhos, uma vez</translation>
    </message>
    <message>
        <source>--skips takes a whole number</source>
        <translation>--skips espera um número inteiro</translation>
    </message>
    <message>
        <source>--weights takes LO..HI, two whole numbers</source>
        <translation>--weights espera LO..HI, dois números inteiros</translation>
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
        <translation>Uso: quillet-mst --kruskal ARQUIVO
       quillet-mst --prim [--forest] ARQUIVO
       quillet-mst --boruvka ARQUIVO
       quillet-mst --reverse-delete ARQUIVO
       quillet-mst --count ARQUIVO
       quillet-mst --picture ARQUIVO SAÍDA
       quillet-mst --explain kruskal|prim|boruvka|reverse-delete ARQUIVO
       quillet-mst --explain prim --forest ARQUIVO
       quillet-mst --grade kruskal|prim ARQUIVO RESPOSTA
       quillet-mst --convert ENTRADA SAÍDA
       quillet-mst --generate N M SEED SAÍDA [--unique|--ties] [--weights LO..HI]
                   [--skips K]
       quillet-mst --worksheet kruskal|prim|boruvka|reverse-delete ARQUIVO SAÍDA.pdf
Mostra o relatório da árvore geradora do grafo em ARQUIVO ou o número
das suas árvores geradoras mínimas, ou grava a imagem dele em SAÍDA
(.png, .svg, .pdf ou .tex), ou grava o grafo de ENTRADA em SAÍDA no
formato da extensão de SAÍDA. --explain mostra os passos da execução:
&quot;take U V W&quot; e &quot;skip U V W via X1 ... Xk&quot; para Kruskal,
&quot;take U V W cut N&quot; e um último &quot;none&quot; para Prim, &quot;round K&quot; e
&quot;take U V W&quot; ou &quot;same U V W&quot; para Borůvka, &quot;delete U V W via
X1 ... Xk&quot; ou &quot;keep U V W&quot; para a exclusão reversa. --forest faz Prim
cobrir cada parte do grafo, recomeçando no primeiro vértice de cada
parte ainda não alcançada. --grade avalia os passos em RESPOSTA
(&quot;U V&quot; ou &quot;U V W&quot; por linha, para Prim primeiro &quot;start X&quot;), um
veredito por linha, e depois se a árvore está completa.
--generate grava em SAÍDA um exercício de N vértices e M arestas feito
a partir de SEED: com uma só árvore geradora mínima (--unique) ou
várias (--ties), pesos de LO a HI (1..20 se não indicado) e uma
execução de Kruskal que pula ao menos K arestas. --worksheet grava o
exercício sobre o grafo de ARQUIVO e o gabarito em SAÍDA.pdf.
</translation>
    </message>
</context>
</TS>
