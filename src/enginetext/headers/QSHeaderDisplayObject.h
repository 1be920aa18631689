// The text a dynamic label of a header or footer shows on one page: the page number, the date
// or the name of the document the text belongs to.
// Defined with the pages (enginetext/pages/QSHeaderDisplayObject.cpp).
#pragma once

#include <string>

class QSDocument;
class QSMultiPageText;

class QSHeaderDisplayObject {
public:
    enum LabelKind : int {
        kPageNumberLabel = 1,
        kDateLabel = 2,
        kSceneNumberLabel = 3,
        kParagraphLabel = 4,
        kActiveRevisionLabel = 5,
        kCollatedRevisionsLabel = 6,
        kFileNameLabel = 7,
        kWatermarkImageLabel = 8,
    };

    // The text must outlive the object.
    QSHeaderDisplayObject(int kind, QSMultiPageText& text) : mKind(kind), mText(&text) {}
    virtual ~QSHeaderDisplayObject() = default;

    // The label's text on the zero-based page; empty for a kind this object does not know.
    virtual std::string GetLabelText(int page);
    // Whether the document shows this text, as its main text or otherwise (a script's title
    // page); false for none.
    virtual bool IsTextOfDocument(QSDocument* document);

    int GetKind() const { return mKind; }

protected:
    QSMultiPageText& GetText() const { return *mText; }

private:
    // The display name of the open document whose text this is; empty when none is.
    std::string GetFileName();

    int mKind;
    QSMultiPageText* mText;
};
