/*
 * Translates between label texts and label kinds through one table, and appends a label object to
 * the end of a text. ReadAttributes has to run before Apply, because it fills in the type and font
 * that Apply uses.
 */
#include "xml/paragraphs/QSXMLDynamicLabelNodeReader.h"

#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSPositionSpec.h"
#include "xml/paragraphs/QSXMLFontAttributes.h"
#include "xmltree/QSXML.h"

#include <array>

namespace {

struct LabelType {
    const char* type;
    int kind;
};

// Both lookups search these rows only and take the first match, so a kind without a row has no
// type text to be written with and cannot be read.
constexpr std::array<LabelType, 8> kLabelTypes = {{
    {"Page #", QSHeaderDisplayObject::kPageNumberLabel},
    {"Date", QSHeaderDisplayObject::kDateLabel},
    {"Scene #", QSHeaderDisplayObject::kSceneNumberLabel},
    {"Label", QSHeaderDisplayObject::kParagraphLabel},
    {"Active Revision", QSHeaderDisplayObject::kActiveRevisionLabel},
    {"Collated Revisions", QSHeaderDisplayObject::kCollatedRevisionsLabel},
    {"File Name", QSHeaderDisplayObject::kFileNameLabel},
    {"Watermark Image", QSHeaderDisplayObject::kWatermarkImageLabel},
}};

} // namespace

int QSXMLDynamicLabelNodeReader::KindOfType(const std::string& type) {
    for (const LabelType& label : kLabelTypes)
        if (type == label.type)
            return label.kind;
    // Apply takes 0 as "no label", so no row may have a kind of 0.
    return 0;
}

std::string QSXMLDynamicLabelNodeReader::TypeOfKind(int kind) {
    for (const LabelType& label : kLabelTypes)
        if (kind == label.kind)
            return label.type;
    return {};
}

void QSXMLDynamicLabelNodeReader::ReadAttributes() {
    mType = GetXML().GetAttribute("Type");
    // The table has no row for the older name, so it is replaced before the lookup.
    if (mType == "Last Revised")
        mType = "Collated Revisions";
    QSXMLFontAttributes(GetXML()).ReadAttributes(mFontDesc);
}

void QSXMLDynamicLabelNodeReader::Apply() {
    const int kind = KindOfType(mType);
    if (kind == 0)
        return;
    // Taken before the insertion, this is both the place of the object and the start of its font
    // range: in a text of 10 characters, an object of length 1 goes in at 10 and the font covers
    // 10 to 11.
    const int end = mText.GetTextLength();
    mText.Embedded().InsertEmbeddedRef(QSEmbeddedHeaderObject(kind), QSPositionSpec(end));
    // An object takes no typing style when it is inserted, so the font goes onto it after.
    if (mFontDesc.IsAnyValid())
        mText.ApplyFontSpec(mFontDesc, QSRangeSpec(end, mText.GetTextLength()), false);
}
