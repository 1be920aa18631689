/*
 * Carries a picture's identifier and size between its element and the run text; the reader must
 * have its attributes before it builds the embedded object from them.
 */
#include "xml/paragraphs/QSXMLPictureNode.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "xml/paragraphs/QSXMLImagesNode.h"
#include "xml/paragraphs/QSXMLRozavRunText.h"
#include "xmltree/QSXML.h"

void QSXMLPictureReader::ReadAttributes() {
    QSXML& xml = GetXML();
    mSize = {QSStringUtils::ToInt(xml.GetAttribute("Width")),
             QSStringUtils::ToInt(xml.GetAttribute("Height"))};
    const std::string id = xml.GetAttribute("Id");
    // Without this test the conversion would be given empty text; skipping it keeps the member's
    // initial nil identifier.
    if (!id.empty())
        mId = QSUUIDTools::FromString(id);
}

void QSXMLPictureReader::ReadElement() {
    mText.AppendObject(QSEmbeddedImage(mId, mSize));
}

void QSXMLPictureWriter::Write() {
    QSXML& xml = GetXML();
    xml.SetAttribute("Id", QSUUIDTools::ToString(mImage.GetId()));
    const QSGenericDimension<int> size = mImage.GetSize();
    xml.SetAttribute("Width", size.width);
    xml.SetAttribute("Height", size.height);
    // A nil identifier names no image, so nothing is queued, though the element keeps its size.
    if (!mImage.GetId().is_nil())
        QSXMLImagesNode::AddPendingImage(mImage.GetId());
}
