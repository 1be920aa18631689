// A script of its own, made for one read or one write of the paragraphs an embedded object holds,
// whose text is made like the document's text: its page area, and a copy of its element list,
// so that nested paragraphs lay out, and name their elements, as the document's own paragraphs.
#pragma once

#include "script/document/QSScript.h"

class QSSPText;

class QSXMLScratchScript {
public:
    // The document text must outlive this object.
    explicit QSXMLScratchScript(QSSPText& document);
    QSXMLScratchScript(const QSXMLScratchScript&) = delete;
    QSXMLScratchScript& operator=(const QSXMLScratchScript&) = delete;

    QSSPText& GetText() const { return *mScript.GetSPText(); }

private:
    QSScript mScript;
};
