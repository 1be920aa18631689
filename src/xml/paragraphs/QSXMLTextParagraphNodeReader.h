// The reader of a "Paragraph" of a plain text (a text document's content, a title page, a note):
// the paragraph is appended to the end of the text, its break first, then its format, and then
// the runs its children bring.
#pragma once

#include "text/formats/QSParagraphDesc.h"
#include "text/formats/QSStyleSheetID.h"
#include "xml/base/QSXMLNodeReader.h"

class QSElementList;
class QSXMLRozavRunText;

// A paragraph's script data has nowhere to go in a plain text and is passed over; its user data
// goes to the text's paragraph runs when it keeps them.
class QSXMLTextParagraphNodeReader : public QSXMLNodeReader {
public:
    // All must outlive the reader; the element list may be null.
    QSXMLTextParagraphNodeReader(QSXMLNodeReaderFactory& factory, QSXML& xml,
                                 const QSElementList* elementList, QSXMLRozavRunText& text)
        : QSXMLNodeReader(factory, xml), mElementList(elementList), mText(text) {}

    // The runs of the children take the format of the paragraph before them, so the
    // paragraph's own format is applied over the whole paragraph once they are read.
    void ReadNode() override;

protected:
    void ReadElement() override {}
    // The format attributes, and with an element list the style sheet of the element "Type"
    // names.
    void ReadAttributes() override;
    // The break, then the style sheet of the paragraph's element.
    void Apply() override;
    // The break that ends the previous paragraph, unless this is the first paragraph of an
    // empty text.
    virtual void BeginParagraph();
    // Only the fields the file gave change; then the typing format is readied for the break.
    virtual void ApplyParagraphFormat();

    QSXMLRozavRunText& GetText() const { return mText; }
    const QSElementList* GetElementList() const { return mElementList; }
    QSParagraphDesc& GetParagraphDesc() { return mParagraphDesc; }

private:
    // A paragraph without "Tabstops" has none of the stops its break took from the paragraph
    // before; the reader of that element replaces them itself.
    void ClearInheritedTabStops();
    // Every "UserParagraphData" child goes to the run at the paragraph's start, made when there
    // is none; a text that keeps no runs keeps none of them.
    void ReadUserData();

    const QSElementList* mElementList;
    QSXMLRozavRunText& mText;
    QSParagraphDesc mParagraphDesc;
    QSStyleSheetID mStyleSheetID;
    // Where the paragraph begins, after its break.
    int mStart = 0;
};
