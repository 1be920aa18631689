#include "xml/nodes/QSXMLElementNodeWriter.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "script/elements/QSElementList.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xml/paragraphs/QSXMLFontAttributes.h"
#include "xml/paragraphs/QSXMLParagraphAttributes.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Held wide, so that a large space before in a large font cannot overflow.
int32_t SpaceBeforeTimesSize(const QSElement& element) {
    const int64_t product =
        int64_t{element.GetParagraphSpec().GetSpaceBefore()} * element.GetFontSpec().GetSize();
    return static_cast<int32_t>(std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

void QSXMLElementNodeWriter::Write() {
    for (const QSElement& element : mElements.GetElements()) {
        QSXMLNewNode settings(mXML, "ElementSettings");
        settings.SetAttribute("Type", element.GetLocalizedName());
        WriteFontSpec(element);
        WriteParagraphSpec(element);
        WriteBehavior(element);
        WriteOutline(element);
    }
}

void QSXMLElementNodeWriter::WriteFontSpec(const QSElement& element) {
    QSXMLFontAttributes::WriteFontSpec(mXML, QSFontDesc(element.GetFontSpec()));
}

void QSXMLElementNodeWriter::WriteParagraphSpec(const QSElement& element) {
    QSParagraphSpec spec = element.GetParagraphSpec();
    spec.SetSpaceBefore(SpaceBeforeTimesSize(element));
    const QSXMLNewNode paragraphSpec(mXML, "ParagraphSpec");
    QSXMLParagraphAttributes(mXML).Write(QSParagraphDesc(spec));
}

void QSXMLElementNodeWriter::WriteBehavior(const QSElement& element) {
    const QSElement* paginateAs = mElements.FindElementByType(element.GetPaginateAsType());
    QSXMLNewNode behavior(mXML, "Behavior");
    behavior.SetAttribute("PaginateAs",
                          paginateAs != nullptr ? paginateAs->GetLocalizedName() : std::string());
    behavior.SetAttribute("Shortcut", element.GetShortcut());
    behavior.SetAttribute("WinShortcut", element.GetWinShortcut());
    behavior.SetAttribute("ReturnKey", element.GetReturnKey());
}

void QSXMLElementNodeWriter::WriteOutline(const QSElement& element) {
    const QSParagraphSpec& spec = element.GetParagraphSpec();
    QSXMLNewNode outline(mXML, "Outline");
    outline.SetAttribute("Level", QSStringUtils::FromInt(spec.GetOutlineLevel()));
    outline.SetAttribute("CanHide", QSXMLUtils::BoolToText(spec.GetCanHide()));
}
