<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Export picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1× (385 × 385 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2× (770 × 770 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A whole LaTeX document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export run as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export graph</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The graph was imported with these changes:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The graph was exported; the format could not keep all of it:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show reasoning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal spanning trees, step by step[*]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillet: about this program, and how Kruskal&apos;s and Prim&apos;s algorithms work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;graph…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;run as PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The about page could not be opened in a web browser.
Its address is %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
