#include "xml/paragraphs/QSXMLTextNodeReader.h"

#include "xml/paragraphs/QSXMLFontAttributes.h"
#include "xml/paragraphs/QSXMLRunText.h"
#include "xmltree/QSXML.h"

void QSXMLTextNodeReader::ReadElement() {
    mCharacters = GetXML().GetText();
}

void QSXMLTextNodeReader::ReadAttributes() {
    const QSXMLFontAttributes attributes(GetXML());
    attributes.ReadAttributes(mFontDesc);
    attributes.ReadTrackedChanges(mFontDesc, mText.GetChangeTracking());
}

void QSXMLTextNodeReader::Apply() {
    const int start = mText.GetTextLength();
    mText.ApplyElementFont(QSGenericRange<int>(start, start), mFontDesc);
    mText.InsertText(mCharacters, start);
    // An empty run still sets the format that the text's next characters take.
    mText.ApplyFontSpec(mFontDesc, QSGenericRange<int>(start, mText.GetTextLength()));
}
