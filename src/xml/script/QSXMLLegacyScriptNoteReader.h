// Reads one "ScriptNote" element of the older note form, found inside the paragraph it belongs
// to or among the unanchored notes, into a new note of the script text; its "Paragraph"
// children become the note's text.
#pragma once

#include "xml/base/QSXMLNodeReader.h"
#include "xml/paragraphs/QSXMLText.h"

#include <memory>

class QSScriptNote;
class QSSPText;

// Holds the note and the reader factory of its paragraphs, made before the reader's base.
class QSXMLLegacyScriptNoteBody {
protected:
    QSXMLLegacyScriptNoteBody(QSXML& xml, QSSPText& text);

    std::shared_ptr<QSScriptNote> mNote;
    QSXMLText mBodyReader;
};

class QSXMLLegacyScriptNoteReader : private QSXMLLegacyScriptNoteBody, public QSXMLNodeReader {
public:
    // An anchored note stands at the start of the paragraph being read; an unanchored one at
    // the text's start. Both must outlive the reader.
    QSXMLLegacyScriptNoteReader(QSXML& xml, QSSPText& text, bool anchored);

protected:
    void ReadElement() override {}
    void ReadAttributes() override;
    void Apply() override;
    // The root's "Version": -1 when it is no number, 5 without a root.
    virtual int GetDocumentVersion() const;

private:
    bool IsOldest() const { return GetDocumentVersion() <= 1; }

    QSSPText& mText;
    bool mAnchored;
};
