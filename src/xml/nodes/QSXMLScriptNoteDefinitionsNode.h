// Reads the "ScriptNoteDefinitions" element of older files: the note-type definitions of a
// script and the number of the active one. The program does not write it.
#pragma once

#include "xml/base/QSXMLCollectionReader.h"

class QSScriptNoteMgr;

class QSXMLScriptNoteDefinitionsNode : public QSXMLCollectionReader {
public:
    // Both must outlive the node.
    QSXMLScriptNoteDefinitionsNode(QSXML& xml, QSScriptNoteMgr& notes)
        : QSXMLCollectionReader(xml), mNotes(notes) {}

    // Replaces the manager's definitions by those of the cursor's child; a definition repeated
    // by its "ID" replaces the first, one with a negative or missing "ID" is skipped, and one
    // default definition stands in when none could be read.
    void Read();

protected:
    void ReadItem() override;

private:
    void AddDefaultDefinition();

    QSScriptNoteMgr& mNotes;
};
