/*
 * Carries the script's tags to and from XML in three groups that build on each other: categories,
 * definitions that name their category by identifier, and tag numbers that name definitions by
 * identifier. Read takes them in that order, because a definition is passed over when the manager
 * lacks its category, and a number is attached only to definitions the manager has. A group that
 * is missing or has no entries ends the chain. Write keeps the same order, leaves out empty groups
 * and asks the text which tag numbers are in use.
 */
#include "xml/nodes/QSXMLTagDataNode.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "script/document/QSScript.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontDesc.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/paragraphs/QSXMLFontAttributes.h"
#include "xmltree/QSXML.h"

#include <iostream>

namespace {

constexpr const char* kElement = "TagData";
constexpr const char* kCategories = "TagCategories";
constexpr const char* kCategory = "TagCategory";
constexpr const char* kDefinitions = "TagDefinitions";
constexpr const char* kDefinition = "TagDefinition";
constexpr const char* kTags = "Tags";
constexpr const char* kTag = "Tag";
constexpr const char* kLinkedTo = "LinkedTo";
constexpr const char* kDefID = "DefId";
constexpr const char* kId = "Id";
constexpr const char* kCatId = "CatId";
constexpr const char* kName = "Name";
constexpr const char* kLabel = "Label";
constexpr const char* kNumber = "Number";
constexpr const char* kStyle = "Style";

void Warn(const std::string& what) {
    std::cerr << "TagData: " << what << std::endl;
}

// Runs the reader on every child of the name, with the cursor on it; false when there is none.
// The cursor ends on the element it began on.
template <typename Read> bool ForEachChild(QSXML& xml, const char* name, Read read) {
    // A failed move leaves the cursor where it was, so only a successful one is undone by
    // MoveToParent. The reader has to leave the cursor on the child it was given, since the step
    // to the next sibling starts from there; a nested call does so by returning to its own
    // starting element.
    if (!xml.MoveToChild(name))
        return false;
    do
        read();
    while (xml.MoveToNextSibling(name));
    xml.MoveToParent();
    return true;
}

} // namespace

QSUUID QSXMLTagDataNode::ReadUUIDAttribute(QSXML& xml, const std::string& name) {
    return QSUUIDTools::FromString(xml.GetAttribute(name));
}

bool QSXMLTagDataNode::Read() {
    bool read = false;
    {
        // The block ends this node, and with it the stay on "TagData", before the manager finishes
        // loading.
        const QSXMLReadNode element(mXML, kElement);
        // The first part that returns false ends the chain, and what was loaded before it stays in
        // the manager. False need not mean a damaged file: Write leaves out "Tags" when no tagged
        // text is in use, so such a script gives false with its categories and definitions loaded.
        if (element.IsValid())
            read = ReadCategories() && ReadDefinitions() && ReadTags();
    }
    mScript.GetTagManager().FinishLoading();
    return read;
}

bool QSXMLTagDataNode::ReadCategories() {
    const QSXMLReadNode categories(mXML, kCategories);
    if (!categories.IsValid())
        return false;
    QSTagManager& tags = mScript.GetTagManager();
    return ForEachChild(mXML, kCategory, [&] {
        const QSUUID id = ReadUUIDAttribute(mXML, kId);
        const std::string name = mXML.GetAttribute(kName);
        const auto number =
            static_cast<std::int32_t>(QSStringUtils::ToLong(mXML.GetAttribute(kNumber)));
        // All font attributes are read into a scratch description first, and only the wanted ones
        // are copied to the look, so a stored font name or size does not reach the category.
        QSFontDesc stored;
        QSXMLFontAttributes(mXML).ReadAttributes(stored);
        // Only the colours and the style bits belong to a category's look.
        QSFontDesc look;
        if (stored.IsTextColorValid())
            look.SetTextColor(stored.GetTextColor());
        if (stored.IsBackgroundColorValid())
            look.SetBackgroundColor(stored.GetBackgroundColor());
        // A style of 0 or an absent attribute leaves the look without a style of its own.
        if (!mXML.GetAttribute(kStyle).empty() && stored.GetStyle() != 0)
            look.SetStyle(stored.GetStyle());
        // A refusal does not stop the categories after it, but definitions that name the refused
        // identifier are passed over later unless the manager already has a category with it.
        if (!tags.AddCategory(name, id, look, number))
            Warn("category \"" + name + "\" refused");
    });
}

bool QSXMLTagDataNode::ReadDefinitions() {
    const QSXMLReadNode definitions(mXML, kDefinitions);
    if (!definitions.IsValid())
        return false;
    QSTagManager& tags = mScript.GetTagManager();
    return ForEachChild(mXML, kDefinition, [&] {
        const QSUUID id = ReadUUIDAttribute(mXML, kId);
        const QSUUID category = ReadUUIDAttribute(mXML, kCatId);
        const std::string label = mXML.GetAttribute(kLabel);
        const auto number =
            static_cast<std::int32_t>(QSStringUtils::ToLong(mXML.GetAttribute(kNumber)));
        // A missing or unreadable "CatId" has become a fresh UUID, which matches no category, so
        // such a definition ends here too.
        if (!tags.FindCategory(category))
            return;
        // One refused definition must not cost every later one at the next save.
        if (!tags.AddDefinition(label, id, category, number)) {
            Warn("definition \"" + label + "\" refused");
            return;
        }
        // Links are read only once their definition has been accepted. The cursor goes down to the
        // links and comes back to the definition, from which the outer loop finds the next one.
        ForEachChild(mXML, kLinkedTo,
                     [&] { tags.AddLink(id, QSUUIDTools::FromString(mXML.GetText())); });
    });
}

bool QSXMLTagDataNode::ReadTags() {
    const QSXMLReadNode element(mXML, kTags);
    if (!element.IsValid())
        return false;
    QSTagManager& tags = mScript.GetTagManager();
    return ForEachChild(mXML, kTag, [&] {
        const std::string text = mXML.GetAttribute(kNumber);
        // 0 stands for "no usable number", so a stored "0" is skipped like a text that does not
        // read. The text itself is kept for the warning.
        const std::uint16_t number = QSStringUtils::ToUShort(text, 0);
        bool any = false;
        if (number != 0)
            ForEachChild(mXML, kDefID, [&] {
                // Set before the lookup: a tag counts as read when it has a "DefId" child, even if
                // the manager knows none of the definitions named and nothing is added.
                any = true;
                const QSUUID id = QSUUIDTools::FromString(mXML.GetText());
                if (tags.FindDefinition(id))
                    tags.AddTag(number, id, false);
            });
        // A bad tag is skipped, not the tags after it.
        if (number == 0 || !any)
            Warn("tag \"" + text + "\" skipped");
    });
}

void QSXMLTagDataNode::Write() {
    const QSXMLNewNode element(mXML, kElement);
    WriteCategories();
    WriteDefinitions();
    WriteTags();
}

void QSXMLTagDataNode::WriteCategories() {
    const QSTagManager& tags = mScript.GetTagManager();
    if (tags.GetCategories().empty())
        return;
    const QSXMLNewNode categories(mXML, kCategories);
    for (const auto& [id, category] : tags.GetCategories()) {
        QSXMLNewNode element(mXML, kCategory);
        element.SetAttribute(kId, QSUUIDTools::ToString(id));
        element.SetAttribute(kName, category.GetName());
        element.SetIntAttribute(kNumber, category.GetSortOrder());
        // A category may have no look. The attributes go to the element the cursor is on, which is
        // the new "TagCategory" for as long as its node lives.
        if (const QSFontDesc* look = category.GetFontDesc())
            QSXMLFontAttributes(mXML).WriteAttributes(*look);
    }
}

void QSXMLTagDataNode::WriteDefinitions() {
    const QSTagManager& tags = mScript.GetTagManager();
    if (tags.GetDefinitions().empty())
        return;
    const QSXMLNewNode definitions(mXML, kDefinitions);
    for (const auto& [id, definition] : tags.GetDefinitions()) {
        QSXMLNewNode element(mXML, kDefinition);
        element.SetAttribute(kId, QSUUIDTools::ToString(id));
        element.SetAttribute(kCatId, QSUUIDTools::ToString(definition.GetCategoryID()));
        element.SetIntAttribute(kNumber, definition.GetNumber());
        element.SetAttribute(kLabel, definition.GetName());
        for (const QSUUID& link : definition.GetLinks()) {
            QSXMLNewNode linked(mXML, kLinkedTo);
            linked.AddText(QSUUIDTools::ToString(link));
        }
    }
}

void QSXMLTagDataNode::WriteTags() {
    QSTagManager& tags = mScript.GetTagManager();
    // A script without a text counts as using no numbers, so no tags are written for it.
    const QSSPText* text = mScript.GetSPText().get();
    // Only the numbers the text carries; the others stay in the table, where an undo that
    // brings their text back finds them.
    const QSTagManager::TagNumberSet used =
        text ? tags.GetTagNumsInRange(QSGenericRange<int>(0, mScript.GetSPText()->GetTextLength()))
             : QSTagManager::TagNumberSet();
    // A first pass finds out whether there is anything to write, so that no empty "Tags" element
    // is made. Its test must stay the same as the one in the loop below.
    bool any = false;
    for (const auto& [number, ids] : tags.GetTagNumbers())
        any = any || (used.count(number) && !ids.empty());
    if (!any)
        return;
    const QSXMLNewNode element(mXML, kTags);
    for (const auto& [number, ids] : tags.GetTagNumbers()) {
        // If the text carries 3 and 5, and the table has one definition for 3, none for 5 and two
        // for 8, only 3 is written. A number without definitions would be skipped with a warning
        // when read back.
        if (!used.count(number) || ids.empty())
            continue;
        QSXMLNewNode tag(mXML, kTag);
        tag.SetIntAttribute(kNumber, number);
        for (const QSUUID& id : ids) {
            QSXMLNewNode definition(mXML, kDefID);
            definition.AddText(QSUUIDTools::ToString(id));
        }
    }
}
