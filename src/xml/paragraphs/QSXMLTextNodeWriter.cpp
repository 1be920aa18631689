#include "xml/paragraphs/QSXMLTextNodeWriter.h"

#include "xml/paragraphs/QSXMLFontAttributes.h"
#include "xmltree/QSXML.h"

void QSXMLTextNodeWriter::Write() {
    WriteAttributes();
    WriteContent();
}

void QSXMLTextNodeWriter::WriteAttributes() {
    WriteFormat(GetFontSpec());
}

void QSXMLTextNodeWriter::WriteFormat(const QSFontDesc& desc) {
    const QSXMLFontAttributes attributes(GetXML());
    attributes.WriteAttributes(desc);
    // The format of an empty run is only where typing would continue: nobody wrote it.
    if (!mRange.IsEmpty())
        attributes.WriteTrackedChanges(desc, GetChangeTracking());
}

void QSXMLTextNodeWriter::WriteContent() {
    GetXML().AddText(GetText());
}
