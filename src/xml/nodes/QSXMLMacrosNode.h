// Reads and writes the "Macros" element: one "Macro" per macro of the script text, with its
// name, shortcut, element, text and transition, and an "Alias" child carrying the alias, its
// four switches and the elements it is active in.
#pragma once

#include "script/text/QSMacroObject.h"

#include <vector>

class QSElementList;
class QSXML;

class QSXMLMacrosNode {
public:
    // All three must outlive the node. The element list names the elements an alias active
    // everywhere is written with.
    QSXMLMacrosNode(QSXML& xml, std::vector<QSMacroObject>& macros, const QSElementList& elements)
        : mXML(xml), mMacros(macros), mElements(elements) {}

    // Adds the element below the cursor's element, also for an empty list.
    void Write();
    // Without the element the macros stay as they are; with it, the list becomes what it holds.
    // The cursor ends where it began, and a failure of the tree leaves the list as it was.
    void Read();

private:
    void WriteMacro(const QSMacroObject& macro);
    void WriteAlias(const QSMacroObject& macro);
    QSMacroObject ReadMacro();
    void ReadAlias(QSMacroObject& macro);

    QSXML& mXML;
    std::vector<QSMacroObject>& mMacros;
    const QSElementList& mElements;
};
