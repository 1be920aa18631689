/*
 * Collects a run's characters and format in members, then appends both to the text in one call.
 */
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
    // Goes into the same description as the font attributes, so that AppendRun applies both
    // together.
    attributes.ReadTrackedChanges(mFontDesc, mText.GetChangeTracking());
}

void QSXMLTextNodeReader::Apply() {
    mText.AppendRun(mCharacters, mFontDesc);
}
