// The reader of a "Paragraph" of a script text: the paragraph takes the element its "Type"
// names, its format where it differs from the element's, its number, bookmark and label, and
// its user data, which the paragraph run at its start keeps.
#pragma once

#include "text/formats/QSFontDesc.h"
#include "xml/paragraphs/QSXMLTextParagraphNodeReader.h"

#include <string>

class QSElement;
class QSSPParagraphRun;
class QSXMLSPRunText;

class QSXMLSPParagraphNodeReader : public QSXMLTextParagraphNodeReader {
public:
    // All must outlive the reader. A "Type" that names no element gives Action.
    QSXMLSPParagraphNodeReader(QSXMLNodeReaderFactory& factory, QSXML& xml, QSXMLSPRunText& text);

    // The element a paragraph takes when its "Type" names none of the list; null keeps the
    // text's default.
    void SetDefaultElement(const QSElement* element) { mDefaultElement = element; }

    // The base walk, then the paragraph's run data once its characters are in place.
    void ReadNode() override;

protected:
    void ReadAttributes() override;
    // The break, which styles the paragraph before; the runs that follow start from the
    // element's font. The element's style and the format attributes wait for the next
    // paragraph's break, which may come from a paragraph nested in this one.
    void Apply() override;
    void ApplyParagraphFormat() override;

private:
    // Number, bookmark, label and every "UserParagraphData" child go to the paragraph run at the
    // paragraph's start, made when there is none and there is something to keep.
    void ReadParagraphData();
    QSSPParagraphRun* GetOrCreateParagraphRun();

    QSXMLNodeReaderFactory& mFactory;
    QSXMLSPRunText& mSPText;
    const QSElement* mDefaultElement;
    const QSElement* mElement = nullptr;
    std::string mNumber;
    std::string mBookmark;
    std::string mLabel;
    // The tracked changes of the break before the paragraph.
    QSFontDesc mBreakChanges;
    int mStart = 0;
};
