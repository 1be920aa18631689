#include "xml/paragraphs/QSXMLRozavTextNodeWriter.h"

#include "xml/paragraphs/QSXMLRunText.h"

QSFontDesc QSXMLRozavTextNodeWriter::GetFontSpec() {
    return mText.GetFontSpec(GetRange());
}

std::string QSXMLRozavTextNodeWriter::GetText() {
    return mText.GetText(GetRange());
}

QSXMLChangeTracking* QSXMLRozavTextNodeWriter::GetChangeTracking() {
    return mText.GetChangeTracking();
}
