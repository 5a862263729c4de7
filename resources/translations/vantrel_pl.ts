<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="pl">
<context>
    <name>vantrel::cli</name>
    <message numerus="yes">
        <source>poddaję się po %n ponownych wysłaniach polecenia %1</source>
        <translation>
            <numerusform>poddaję się po %n ponownym wysłaniu polecenia %1</numerusform>
            <numerusform>poddaję się po %n ponownych wysłaniach polecenia %1</numerusform>
            <numerusform>poddaję się po %n ponownych wysłaniach polecenia %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantrel::flash</name>
    <message numerus="yes">
        <source>strona %1: brak potwierdzenia mimo %n ponownych wysłań, poddaję się</source>
        <translation>
            <numerusform>strona %1: brak potwierdzenia mimo %n ponownego wysłania, poddaję się</numerusform>
            <numerusform>strona %1: brak potwierdzenia mimo %n ponownych wysłań, poddaję się</numerusform>
            <numerusform>strona %1: brak potwierdzenia mimo %n ponownych wysłań, poddaję się</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>poddaję się po %n ponownych wysłaniach polecenia %1</source>
        <translation>
            <numerusform>poddaję się po %n ponownym wysłaniu polecenia %1</numerusform>
            <numerusform>poddaję się po %n ponownych wysłaniach polecenia %1</numerusform>
            <numerusform>poddaję się po %n ponownych wysłaniach polecenia %1</numerusform>
        </translation>
    </message>
</context>
</TS>
