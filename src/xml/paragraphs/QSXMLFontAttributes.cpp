/*
 * Converts font descriptions to attributes and back, field by field, so that a description with
 * only some fields set stays partial in the file. Tracked changes have their own methods because
 * the two sides differ: a description holds a writer's number in the document's list, while the
 * file holds the ID of a markup entry that leads to the writer. The FontSpec functions put the
 * same attributes on a child element, and ApplyFontDesc lays a partial description over a font.
 */
#include "xml/paragraphs/QSXMLFontAttributes.h"

#include "core/base/QSUUID.h"
#include "core/documents/QSWriterManager.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "script/document/QSWriterMarkups.h"
#include "text/formats/QSFontDesc.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xml/paragraphs/QSXMLChangeTracking.h"
#include "xmltree/QSXML.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// The text keeps a point size in 16 bits: a larger one would come back as another number.
constexpr int kLargestSize = std::numeric_limits<int16_t>::max();

// The number at the start of a non-empty attribute; none for an absent or empty one.
bool ReadNumber(const QSXML& xml, const char* name, int& number) {
    const std::string text = xml.GetAttribute(name);
    // The number stays as it was, so a caller that uses one variable for several attributes must
    // look at the answer first.
    if (text.empty())
        return false;
    // A text that is no number still counts as read and gives -1, so callers that need a real
    // count test the range themselves.
    number = QSStringUtils::ToInt(text);
    return true;
}

// A valid writer number, or 0.
int TrackedAdditionNumber(const QSFontDesc& desc) {
    return desc.HasTrackedAdditionNumber() ? desc.GetTrackedAdditionNumber() : 0;
}

int TrackedDeletionNumber(const QSFontDesc& desc) {
    return desc.HasTrackedDeletionNumber() ? desc.GetTrackedDeletionNumber() : 0;
}

// The 1-based number of the writer of the markup entry that the attribute names, with the entry;
// 0 when the attribute names no entry or the entry's writer is not in the document's list.
int MarkedWriter(const QSXML& xml, const char* attribute, const QSXMLChangeTracking& tracking,
                 const QSWriterMarkups::Entry*& entry) {
    const std::string text = xml.GetAttribute(attribute);
    QSUUID id;
    // An ID that cannot be parsed is treated like a missing one: no mark.
    if (text.empty() || !QSUUIDTools::FromString(text, id))
        return 0;
    // The entry may be set although the answer is 0 in the end, so callers go by the number and
    // not by the pointer.
    entry = tracking.mMarkups.Find(id);
    if (entry == nullptr)
        return 0;
    // A negative index is raised to 0, so any answer above 0 is a writer.
    return std::max<int>(0, tracking.mWriters.FindWriterIndex(entry->mWriterID));
}

// The timestamp is optional: without one the writer is set alone and the description's timestamp
// is not touched.
void SetAddition(const QSXML& xml, int writer, QSFontDesc& desc) {
    desc.SetTrackedAdditionNumber(writer);
    int time = 0;
    if (ReadNumber(xml, "AdditionMarkupTimestamp", time))
        desc.SetTrackedAdditionTimestamp(time);
}

void SetDeletion(const QSXML& xml, int writer, QSFontDesc& desc) {
    desc.SetTrackedDeletionNumber(writer);
    int time = 0;
    if (ReadNumber(xml, "DeletionMarkupTimestamp", time))
        desc.SetTrackedDeletionTimestamp(time);
}

} // namespace

// Fields without a usable attribute keep what the description held before, except the tag. The tag
// is read last because its fallback asks whether anything in the description is valid by then: a
// Size of "12" without a TagNumber gives tag 0, and so does a TagNumber of "70000", while an empty
// description that got nothing from the element stays empty.
void QSXMLFontAttributes::ReadAttributes(QSFontDesc& desc) const {
    const std::string font = mXML.GetAttribute("Font");
    if (!font.empty())
        desc.SetName(font);
    int number = 0;
    // A size of "0", "-1" or "40000" is passed over and leaves the earlier size.
    if (ReadNumber(mXML, "Size", number) && number > 0 && number <= kLargestSize)
        desc.SetSize(number);
    if (mXML.HasAttribute("Style")) {
        const std::string style = mXML.GetAttribute("Style");
        const uint32_t bits = QSXMLUtils::StyleFromText(style);
        // An empty Style has a meaning, that no style is on, and is applied; a text that is not
        // empty but yields no bits is ignored.
        if (style.empty() || bits != 0) {
            desc.SetStyle(bits);
            // The mask covers all styles, so those the text does not name are set as off rather
            // than left open.
            desc.SetValidStyleMask(QSFontSpec::kAllStyles);
        }
    }
    const std::string color = mXML.GetAttribute("Color");
    // The text is tested before it is converted, so one that is no colour leaves the field alone.
    if (QSXMLUtils::IsColorText(color))
        desc.SetTextColor(QSXMLUtils::ColorFromText(color));
    const std::string background = mXML.GetAttribute("Background");
    if (QSXMLUtils::IsColorText(background))
        desc.SetBackgroundColor(QSXMLUtils::ColorFromText(background));
    // Unlike a size or a tag, 0 is accepted here; only negative numbers are passed over.
    if (ReadNumber(mXML, "RevisionID", number) && number >= 0)
        desc.SetCustomStyle(number);
    // Any text counts here, so one that is no number sets -1.
    if (ReadNumber(mXML, "AdornmentStyle", number))
        desc.SetAdornmentStyle(number);
    // Tag numbers are 16-bit unsigned: 1 to 65535.
    if (ReadNumber(mXML, "TagNumber", number) && number > 0 && number <= 65535)
        desc.SetTagNumber(number);
    // A tag of 0 is never written: a format without a tag has none, rather than the tag of the
    // text it is read after.
    else if (desc.IsAnyValid())
        desc.SetTagNumber(0);
}

void QSXMLFontAttributes::WriteAttributes(const QSFontDesc& desc) const {
    if (desc.IsFontValid())
        mXML.SetAttribute("Font", desc.GetName());
    if (desc.IsSizeValid())
        mXML.SetAttribute("Size", static_cast<int>(desc.GetSize()));
    // The mask decides, not the style bits, so a style with every bit off is still written when it
    // is valid.
    if (desc.GetValidStyleMask() != 0)
        mXML.SetAttribute("Style", QSXMLUtils::StyleToText(desc.GetStyle()));
    if (desc.IsTextColorValid())
        mXML.SetAttribute("Color", QSXMLUtils::ColorToText(desc.GetTextColor()));
    if (desc.IsBackgroundColorValid())
        mXML.SetAttribute("Background", QSXMLUtils::ColorToText(desc.GetBackgroundColor()));
    if (desc.IsCustomStyleValid())
        mXML.SetAttribute("RevisionID", static_cast<int>(desc.GetCustomStyle()));
    if (desc.IsAdornmentStyleValid())
        mXML.SetAttribute("AdornmentStyle", static_cast<int>(desc.GetAdornmentStyle()));
    // A tag of 40000 held as -25536 goes out as 40000, which is in the range that reading accepts.
    if (desc.HasTagNumber())
        // The text keeps the number in 16 bits, which read as signed above 32767.
        mXML.SetAttribute("TagNumber",
                          static_cast<int>(static_cast<std::uint16_t>(desc.GetTagNumber())));
}

// The type of the markup entry decides which mark is set, not the name of the attribute that held
// the ID: an AdditionMarkupID that leads to an entry for deleted text sets the deletion number and
// looks for the deletion timestamp.
void QSXMLFontAttributes::ReadTrackedChanges(QSFontDesc& desc,
                                             const QSXMLChangeTracking* tracking) const {
    if (tracking == nullptr)
        return;
    for (const char* attribute : {"AdditionMarkupID", "DeletionMarkupID"}) {
        const QSWriterMarkups::Entry* entry = nullptr;
        const int writer = MarkedWriter(mXML, attribute, *tracking, entry);
        // Past this test the entry is not null, since a writer above 0 comes only from an entry
        // that was found.
        if (writer <= 0)
            continue;
        if (entry->mType == QSWriterMarkups::kTextAdded)
            SetAddition(mXML, writer, desc);
        else if (entry->mType == QSWriterMarkups::kTextDeleted)
            SetDeletion(mXML, writer, desc);
    }
}

// Here the attribute's name decides and the entry's type is not looked at, unlike in
// ReadTrackedChanges. Both marks can be set on one break.
void QSXMLFontAttributes::ReadBreakTrackedChanges(QSFontDesc& desc,
                                                  const QSXMLChangeTracking* tracking) const {
    if (tracking == nullptr)
        return;
    const QSWriterMarkups::Entry* entry = nullptr;
    if (const int writer = MarkedWriter(mXML, "AdditionMarkupID", *tracking, entry); writer > 0)
        SetAddition(mXML, writer, desc);
    if (const int writer = MarkedWriter(mXML, "DeletionMarkupID", *tracking, entry); writer > 0)
        SetDeletion(mXML, writer, desc);
}

// The ID in the file is the answer of AddMarkup, which is called on the script's markups during
// the writing, so the tracking data is used here and not only the description.
void QSXMLFontAttributes::WriteTrackedChanges(const QSFontDesc& desc,
                                              QSXMLChangeTracking* tracking) const {
    if (tracking == nullptr)
        return;
    // A number outside the list names no writer: its mark would name nobody, and is left out
    // alone, without the other kind's mark of the run.
    const auto inList = [&](int number) {
        // With 3 writers the numbers 1 to 3 pass, and 0 and 4 do not; 0 is also what the two
        // number helpers give for a run without that mark.
        return number > 0 && static_cast<uint32_t>(number) <= tracking->mWriters.GetWriterCount();
    };
    const int added = TrackedAdditionNumber(desc);
    const int deleted = TrackedDeletionNumber(desc);
    if (inList(added)) {
        mXML.SetAttribute(
            "AdditionMarkupID",
            tracking->mMarkups.AddMarkup(QSWriterMarkups::kTextAdded, added, tracking->mWriters));
        // Written only inside this branch, so that a timestamp does not stand in the file without
        // its markup ID.
        if (desc.HasTrackedAdditionTimestamp())
            mXML.SetAttribute("AdditionMarkupTimestamp",
                              static_cast<int>(desc.GetTrackedAdditionTimestamp()));
    }
    if (inList(deleted)) {
        mXML.SetAttribute("DeletionMarkupID",
                          tracking->mMarkups.AddMarkup(QSWriterMarkups::kTextDeleted, deleted,
                                                       tracking->mWriters));
        if (desc.HasTrackedDeletionTimestamp())
            mXML.SetAttribute("DeletionMarkupTimestamp",
                              static_cast<int>(desc.GetTrackedDeletionTimestamp()));
    }
}

// Without the child the description is not touched at all, its tag included, because
// ReadAttributes does not run.
void QSXMLFontAttributes::ReadFontSpec(QSXML& xml, QSFontDesc& desc) {
    const QSXMLReadNode fontSpec(xml, "FontSpec");
    if (fontSpec.IsValid())
        QSXMLFontAttributes(xml).ReadAttributes(desc);
}

// The element is added even when nothing in the description is valid; it then has no attributes.
void QSXMLFontAttributes::WriteFontSpec(QSXML& xml, const QSFontDesc& desc) {
    const QSXMLNewNode fontSpec(xml, "FontSpec");
    QSXMLFontAttributes(xml).WriteAttributes(desc);
}

// Fields that are not valid in the description keep the font's own value.
void QSXMLFontAttributes::ApplyFontDesc(QSFontSpec& font, const QSFontDesc& desc) {
    if (desc.IsFontValid())
        font.SetName(desc.GetName());
    if (desc.IsSizeValid())
        font.SetSize(desc.GetSize());
    // The style is set as a whole from the bits under the mask: if the description has bold on and
    // leaves italic open, an italic font comes out bold and not italic.
    if (desc.GetValidStyleMask() != 0)
        font.SetStyle(desc.GetStyle() & desc.GetValidStyleMask());
    if (desc.IsTextColorValid())
        font.SetTextColor(desc.GetTextColor());
    if (desc.IsBackgroundColorValid())
        font.SetBackgroundColor(desc.GetBackgroundColor());
    if (desc.IsCustomStyleValid())
        font.SetCustomStyle(desc.GetCustomStyle());
    if (desc.IsAdornmentStyleValid())
        font.SetAdornmentStyle(desc.GetAdornmentStyle());
    // This asks for validity and not HasTagNumber, as writing does, so that a valid tag of 0 also
    // reaches the font.
    if (desc.IsTagNumberValid())
        font.SetTagNumber(desc.GetTagNumber());
}
