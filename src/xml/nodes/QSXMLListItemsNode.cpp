/*
 * Saves board items as flat "ListItem" elements and rebuilds them in the script's lists. Writing
 * walks the script's lists and lets a list's kind choose between the beat and the connector
 * writer; reading lets the item's "Type" text choose instead. The helpers at the top translate
 * kinds, relations and caps between items and file text, so a change to one direction usually
 * needs the same change in the other. Reading and writing share one tree cursor, and the element
 * objects move it while they live, so their scopes decide which element an attribute or child
 * belongs to.
 */
#include "xml/nodes/QSXMLListItemsNode.h"

#include "core/base/QSScopedAction.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/scrap/QSSPScrapText.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xml/paragraphs/QSXMLText.h"
#include "xmltree/QSXML.h"

#include <list>
#include <string_view>

namespace {

namespace range = qs::textinterface::range;
using namespace QSListItemKeys;

constexpr const char* kElement = "ListItems";
constexpr const char* kItem = "ListItem";
constexpr const char* kSubordinateTo = "SubordinateTo";
constexpr const char* kContentElement = "Content";
constexpr const char* kNoCap = "None";
constexpr const char* kNoneColorText = "#RRRRGGGGBBBB";
// A page goal shorter than this counts as half a page.
constexpr double kShortestGoal = 0.125;

constexpr QSListItemType kBeatKind = 1;
constexpr QSListItemType kSceneKind = 3;
constexpr QSListItemType kConnectorKind = 6;

// Type 4 is written under the same name as type 1, so such an item comes back as type 1. The empty
// result for other types is a name that KindOfName answers with -1, and ReadItem passes such an
// item over.
std::string KindName(QSListItemType kind) {
    if (kind == kBeatKind || kind == 4)
        return "Beat";
    if (kind == kSceneKind)
        return "Scene";
    if (kind == kConnectorKind)
        return "PeerLink";
    return std::string();
}

// -1 for a type that names no kind.
int KindOfName(std::string_view name) {
    // Two names lead to one kind, so the kind alone no longer tells "Structure" from "Beat".
    // ReadItem therefore hands the type text on to ReadBeat as well.
    if (name == "Beat" || name == "Structure")
        return kBeatKind;
    if (name == "Scene")
        return kSceneKind;
    if (name == "PeerLink")
        return kConnectorKind;
    return -1;
}

std::string SubordinateName(int32_t kind) {
    switch (kind) {
    case QSSubordinateTo::kNavigator:
        return "Navigator";
    case QSSubordinateTo::kPageGoal:
        return "PageGoal";
    case QSSubordinateTo::kBeat:
    case QSSubordinateTo::kStructurePoint:
        return "Beat";
    case QSSubordinateTo::kScene:
        return "Scene";
    default:
        return std::string();
    }
}

// Both beat relations come back as kBeat, since SubordinateName writes them under one name. A name
// not listed here gives kNone.
int32_t SubordinateOfName(std::string_view name) {
    if (name == "Navigator")
        return QSSubordinateTo::kNavigator;
    if (name == "PageGoal")
        return QSSubordinateTo::kPageGoal;
    if (name == "Beat" || name == "StructurePoint")
        return QSSubordinateTo::kBeat;
    if (name == "Scene")
        return QSSubordinateTo::kScene;
    return QSSubordinateTo::kNone;
}

// An item without the attribute gives a default-built value, such as a null scrap pointer, an
// empty string or 0.0, so callers need not ask first whether it is there.
template <typename T> T ValueOf(const QSListItem& item, const QSAttributeKey<T>& key) {
    const QSAttributeValue<T>* value = item.GetAttributeValue(key);
    return value != nullptr ? value->GetValue() : T();
}

// Changes only an attribute the item already holds; for a key it lacks, the value is dropped
// silently.
template <typename T>
void SetValue(QSListItem& item, const QSAttributeKey<T>& key, const T& value) {
    if (QSAttributeValue<T>* held = item.GetAttributeValue(key))
        held->SetValue(value);
}

// The file spells an empty cap as "None". CapText does the same on reading, so the item then holds
// the word itself and not an empty text.
std::string CapOf(const QSListItem& item, const QSAttributeKey<std::string>& key) {
    const std::string cap = ValueOf(item, key);
    return cap.empty() ? kNoCap : cap;
}

std::string CapText(const std::string& text) {
    return text.empty() ? kNoCap : text;
}

// With a single identifier the front and the back are the same, so both ends of the connector name
// it; without any, both ends are empty texts.
std::string UUIDText(const std::list<QSUUID>& ends, bool first) {
    if (ends.empty())
        return std::string();
    return QSUUIDTools::ToString(first ? ends.front() : ends.back());
}

} // namespace

const char* QSXMLListItemsNode::GetNodeName() const {
    return kElement;
}

void QSXMLListItemsNode::WriteContent() {
    const QSScript& script = *GetScript();
    for (const QSListItemType kind : script.GetListKinds()) {
        if (kind != kBeatKind && kind != kConnectorKind)
            continue;
        const std::shared_ptr<QSItemList> list = script.GetList(kind);
        if (!list)
            continue;
        for (const QSUUID& id : list->GetOrder()) {
            // The order may name an identifier for which the list returns no item; that entry is
            // skipped and the rest are still written.
            const std::shared_ptr<QSListItem> item = list->Get(id, nullptr);
            if (!item)
                continue;
            if (kind == kBeatKind)
                WriteBeat(*item);
            else
                WriteConnector(*item);
        }
    }
}

void QSXMLListItemsNode::WriteBeat(const QSListItem& beat) {
    QSXMLNewNode element(GetXML(), kItem);
    element.SetAttribute("Id", QSUUIDTools::ToString(beat.GetUUID()));
    element.SetAttribute("Title", ValueOf(beat, kTitle));
    element.SetAttribute("Type", KindName(beat.GetType()));
    const QSColor color = ValueOf(beat, kColor);
    // An invalid colour leaves the attribute out; ReadItem uses white when it has no valid colour
    // text.
    if (color != QSColor::kInvalid)
        element.SetAttribute("Color", QSXMLUtils::ColorToText(color));
    const QSSubordinateTo& relation = beat.GetSubordinateTo();
    if (relation.GetKind() != QSSubordinateTo::kNone) {
        // The element lives only in this block, so it is closed before the card text is written.
        // "Content" thus becomes its sibling below "ListItem", where ReadBeat looks for it.
        QSXMLNewNode subordinate(GetXML(), kSubordinateTo);
        subordinate.SetAttribute("Type", SubordinateName(relation.GetKind()));
        subordinate.SetAttribute("Number", QSXMLUtils::DoubleToText(3, ValueOf(beat, kPageGoal)));
        subordinate.SetIntAttribute("Order", relation.GetOrder());
        subordinate.SetAttribute("Length", QSXMLUtils::DoubleToText(3, ValueOf(beat, kGoalLength)));
        // The item keeps its level as a style identifier, but the file holds an element name, by
        // which reading looks it up. A style that matches no element leaves "Level" out, and
        // reading then chooses a level from the item's type.
        const QSElement* level = GetScript()->GetElementList().FindElementByStyleSheetID(
            QSStyleSheetID(ValueOf(beat, kStyleID)));
        if (level != nullptr)
            subordinate.SetAttribute("Level", level->GetName());
    }
    // A card without its scrap has no text to write.
    const std::shared_ptr<QSSPScrapText> content = ValueOf(beat, kContent);
    if (content && content->GetText() != nullptr)
        QSXMLText(GetXML(), *content->GetText(), nullptr).Save(kContentElement, {});
}

void QSXMLListItemsNode::WriteConnector(const QSListItem& connector) {
    QSXMLNewNode element(GetXML(), kItem);
    element.SetAttribute("Id", QSUUIDTools::ToString(connector.GetUUID()));
    element.SetAttribute("Type", KindName(connector.GetType()));
    element.SetAttribute("Color", QSXMLUtils::ColorToText(ValueOf(connector, kColor)));
    const std::list<QSUUID> ends = ValueOf(connector, kPeerLinks);
    element.SetAttribute("StartPoint", UUIDText(ends, true));
    element.SetAttribute("EndPoint", UUIDText(ends, false));
    element.SetAttribute("FrontCap", CapOf(connector, kFrontCap));
    element.SetAttribute("EndCap", CapOf(connector, kEndCap));
}

void QSXMLListItemsNode::Read() {
    // Allows no name through: the boards are not there yet to hear of the items.
    const QSNotificationFilterScope quiet;
    const QSXMLReadNode element(GetXML(), kElement);
    // The step down happens only when the element was found, and the step back up is set up only
    // after the step down succeeded, so the two stay paired.
    if (!element.IsValid() || !GetXML().MoveToChild(kItem))
        return;
    // Back on "ListItems" when reading ends, also on an exception.
    const QSScopedAction backToList([this] { GetXML().MoveToParent(); });
    // The cursor already stands on the first item, so the body has to run before the first move.
    do {
        ReadItem();
    } while (GetXML().MoveToNextSibling(kItem));
}

void QSXMLListItemsNode::ReadItem() {
    const QSUUID id = QSUUIDTools::FromString(GetXML().GetAttribute("Id"));
    const std::string colorText = GetXML().GetAttribute("Color");
    const std::string type = GetXML().GetAttribute("Type");
    const int kind = KindOfName(type);
    // Leaving before CreateListItem means an unknown type adds nothing to the script.
    if (kind < 0)
        return;
    QSColor color = QSColor::White();
    if (QSXMLUtils::IsColorText(colorText))
        color = QSColor::FromDocumentColor(QSXMLUtils::ColorFromText(colorText));
    const auto listKind = static_cast<QSListItemType>(kind);
    QSScript& script = *GetScript();
    const std::shared_ptr<QSListItem> item = script.CreateListItem(listKind, id);
    // The list keeps the first item of a repeated identifier as it was: the page goal of a
    // later one would reach it through the identifier.
    const std::shared_ptr<QSItemList> list = script.GetList(listKind);
    // Comparing the pointers shows whether the item just created is the one the list holds under
    // this identifier.
    if (!list || list->Get(id, nullptr) != item)
        return;
    if (kind != kConnectorKind) {
        ReadBeat(*item, type, color);
        return;
    }
    SetValue(*item, kColor, colorText == kNoneColorText ? QSColor::kNone : color);
    std::list<QSUUID> ends = ValueOf(*item, kPeerLinks);
    // The start goes to the front and the end to the back, the places UUIDText takes them from.
    // Swapping the two would turn the connector round at the next save.
    ends.push_front(QSUUIDTools::FromString(GetXML().GetAttribute("StartPoint")));
    ends.push_back(QSUUIDTools::FromString(GetXML().GetAttribute("EndPoint")));
    SetValue(*item, kPeerLinks, ends);
    SetValue(*item, kFrontCap, CapText(GetXML().GetAttribute("FrontCap")));
    SetValue(*item, kEndCap, CapText(GetXML().GetAttribute("EndCap")));
}

void QSXMLListItemsNode::ReadBeat(QSListItem& beat, const std::string& type,
                                  const QSColor& color) {
    // The reset comes before the relation is read, because that step may give the beat a page
    // goal, which a later -1 could wipe out.
    SetValue(beat, kPageGoal, -1.0);
    SetValue(beat, kTitle, GetXML().GetAttribute("Title"));
    SetValue(beat, kColor, color);
    // The relation's element is left again on return, so the cursor is back on the item when
    // "Content" is looked up below.
    ReadBeatRelationNode(beat.GetUUID(), type);
    auto text = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    QSFontDesc font;
    font.SetName("Arial");
    // The font goes on before the content is read; the other way round it would be laid over the
    // text just read.
    text->ApplyFontSpec(font, range::DOCUMENT, false);
    QSXMLText(GetXML(), *text, nullptr).Read(kContentElement);
    auto scrap = std::make_shared<QSSPScrapText>();
    // The pointer is moved into the scrap, so the text must be filled before this step.
    scrap->SetText(std::move(text));
    SetValue(beat, kContent, scrap);
    // WriteBeat saves none of these three values, so a beat that was read starts unselected, on
    // page -1 and without a page text.
    SetValue(beat, kIsSelected, false);
    SetValue(beat, kPage, -1.0);
    SetValue(beat, kPageString, std::string());
}

void QSXMLListItemsNode::ReadBeatRelationNode(const QSUUID& id, const std::string& type) {
    const QSXMLReadNode relation(GetXML(), kSubordinateTo);
    if (!relation.IsValid())
        return;
    const int32_t kind = SubordinateOfName(relation.GetAttribute("Type"));
    const double number = QSStringUtils::ToRoundedFloat(relation.GetAttribute("Number"), 3);
    const double length = QSStringUtils::ToRoundedFloat(relation.GetAttribute("Length"), 3);
    // A length of 0.1 is below the limit and counts as 0.5 page, and so do zero and negative
    // lengths, while 0.125 itself is kept. The multiplication then turns pages into eighths.
    const double lengthEighths = kEighthsPerPage * (length < kShortestGoal ? 0.5 : length);
    std::string level = relation.GetAttribute("Level");
    // Only the two beat names have a level to fall back on; a "Scene" without one goes into the
    // lookup below with an empty name.
    if (level.empty() && type == "Structure")
        level = "Outline 1";
    else if (level.empty() && type == "Beat")
        level = "Outline 2";
    if (kind != QSSubordinateTo::kPageGoal)
        return;
    QSScript& script = *GetScript();
    // The item is named by its identifier and not passed itself, so it must be in the script's
    // list before this call.
    script.SetListItemPageGoal(id, lengthEighths, script.GetElementList().FindElementByName(level),
                               number * kEighthsPerPage);
}
