/*
 * Chooses the writer for an embedded object in a header-like paragraph: a label of a known type
 * gets an element with its type and font, and other objects go to the base class.
 * CreateEmbedWriter takes the field type from the embed record at the run's start, turns it into
 * text through the label reader's table, and returns a writer that holds its own copies of type
 * and font.
 */
#include "xml/paragraphs/QSXMLDynamicContentNodeWriter.h"

#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSFontDesc.h"
#include "text/textinterface/QSStyleRun.h"
#include "xml/paragraphs/QSXMLDynamicLabelNodeReader.h"
#include "xml/paragraphs/QSXMLFontAttributes.h"
#include "xml/paragraphs/QSXMLRozavRunText.h"
#include "xml/paragraphs/QSXMLRozavTextNodeWriter.h"
#include "xmltree/QSXML.h"

#include <string>
#include <utility>

namespace {

// Opens "DynamicLabel" when made, as every node writer opens its element.
class QSXMLEmbeddedHeaderObjectNodeWriter : public QSXMLNodeWriter {
public:
    QSXMLEmbeddedHeaderObjectNodeWriter(QSXML& xml, std::string type, const QSFontDesc& font)
        : QSXMLNodeWriter(xml, "DynamicLabel"), mType(std::move(type)), mFont(font) {}

    void Write() override {
        GetXML().SetAttribute("Type", mType);
        QSXMLFontAttributes(GetXML()).WriteAttributes(mFont);
    }

private:
    std::string mType;
    QSFontDesc mFont;
};

} // namespace

bool QSXMLDynamicContentNodeWriter::HoldsDynamicContent(const std::string& elementName) {
    // The names are compared exactly; "DynamicContent" is the child in which a watermark keeps its
    // text.
    return elementName == "Header" || elementName == "Footer" || elementName == "DynamicContent";
}

std::unique_ptr<QSXMLNodeWriter>
QSXMLDynamicContentNodeWriter::CreateEmbedWriter(const QSStyleRun& run) {
    const int kind = QSEmbeddedHeaderObject::ReadFieldType(
        GetText().GetRozavText().Embedded().GetEmbedRecordAt(run.GetRange().start));
    // The reader looks types up in the same table, so a type written here is one it recognises.
    const std::string type = QSXMLDynamicLabelNodeReader::TypeOfKind(kind);
    if (type.empty())
        return QSXMLTextParagraphNodeWriter::CreateEmbedWriter(run);
    return std::make_unique<QSXMLEmbeddedHeaderObjectNodeWriter>(
        GetXML(), type,
        QSXMLRozavTextNodeWriter::GetStoredFormat(GetText(), run.GetRange()));
}
