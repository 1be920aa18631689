/*
 * Holds a list item's typed attributes, its subordinate relation and the board items that show it.
 * Construction adds the attributes of the item's kind and registers the item with the notification
 * centre for each value; a change then comes back through Notify, which sends one message per
 * board. Lookups by key first walk to the end of the principal chain, so a reference item reads
 * and writes its principal's values, while InitializeAttributes and ForEachAttribute touch the
 * item's own.
 */
#include "core/lists/QSListItem.h"

#include "core/lists/QSDisplayBoardBase.h"
#include "core/lists/QSDisplayDataBase.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

const std::string kQSOutlineGoalName = "Outline Goal";

namespace QSListItemKeys {
// AttributeMap hashes a key by its name but compares keys by address, so lookups must use these
// very objects.
const QSAttributeKey<std::string> kTitle("Title");
const QSAttributeKey<std::shared_ptr<QSSPScrapText>> kContent("Content");
const QSAttributeKey<double> kPageGoal("PageGoal");
const QSAttributeKey<double> kGoalLength("GoalLength");
const QSAttributeKey<QSColor> kColor("Color");
const QSAttributeKey<int> kStyleID("StyleID");
const QSAttributeKey<std::list<QSUUID>> kPeerLinks("PeerLinks");
const QSAttributeKey<bool> kIsSelected("IsSelected");
const QSAttributeKey<double> kPage("Page");
const QSAttributeKey<double> kPageEnd("PageEnd");
const QSAttributeKey<std::string> kPageString("PageString");
const QSAttributeKey<int> kLevel("Level");
const QSAttributeKey<int> kSceneIndex("SceneIndex");
const QSAttributeKey<std::shared_ptr<QSRozavText>> kSummary("Summary");
const QSAttributeKey<std::weak_ptr<QSSPText>> kLinkedContent("LinkedContent");
const QSAttributeKey<std::list<QSUUID>> kParagraphs("Paragraphs");
const QSAttributeKey<std::string> kFrontCap("FrontCap");
const QSAttributeKey<std::string> kEndCap("EndCap");
const QSAttributeKey<std::shared_ptr<QSListItem>> kPrincipal("Principal");
} // namespace QSListItemKeys

using namespace QSListItemKeys;

namespace {

struct ItemTypeName {
    QSItemType kind;
    const char* name;
};
// In the order QSItemTypeFromString tries them.
constexpr ItemTypeName kItemTypeNames[] = {
    {2, "Beat"}, {4, "Scene"}, {5, "Structure"}, {8, "PeerLink"}};

int64_t NowInNanoseconds() {
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch());
    return static_cast<int64_t>(micros.count()) * 1000;
}

// Goals beyond this many pages are held there: a goal from a file or a collaborator may be any
// number, and a count of eighths must stay well inside 64 bits.
constexpr double kMaxGoalPages = 1.0e12;

// Nearest eighth, halves upward, as a count of whole and eighth pages.
double SnapToEighths(double pages) {
    // The clamp precedes the cast because converting a double beyond the range of int64_t is
    // undefined. NaN passes through std::clamp, so SetPageGoal sorts it out beforehand.
    const double held = std::clamp(pages, -kMaxGoalPages, kMaxGoalPages);
    // Adding half an eighth and cutting off the fraction rounds a non-negative count: 2.3 gives
    // 18.9, so 18 eighths or 2.25, and the tie 2.3125 gives exactly 19, or 2.375.
    const auto eighths = static_cast<int64_t>((held + 0.0625) * kEighthsPerPage);
    return static_cast<double>(eighths / kEighthsPerPage) +
           static_cast<double>(eighths % kEighthsPerPage) * 0.125;
}

} // namespace

std::string QSItemTypeToString(QSItemType kind) {
    for (const ItemTypeName& entry : kItemTypeNames)
        if (entry.kind == kind)
            return entry.name;
    return {};
}

QSItemType QSItemTypeFromString(const std::string& text) {
    for (const ItemTypeName& entry : kItemTypeNames)
        if (text == entry.name)
            return entry.kind;
    return 1;
}

QSListItem::QSListItem() : QSListItem(0, QSUUIDTools::Generate()) {}

QSListItem::QSListItem(QSListItemType kind) : QSListItem(kind, QSUUIDTools::Generate()) {}

QSListItem::QSListItem(QSListItemType kind, const QSUUID& id)
    : mUUID(id), mCreationTime(NowInNanoseconds()) {
    mAttributes.max_load_factor(1.0f);
    InitializeAttributes(kind);
}

// After an assignment two items can hold the same board item, which points back to just one of
// them; the comparison with this keeps the dying item from clearing the other's pointer.
QSListItem::~QSListItem() {
    // The centre was given a bare pointer to this item, so the registration must go before the
    // memory does.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
    // Boards may hold their board items longer than this item lives.
    for (const auto& [board, item] : mDisplayItems)
        if (item && item->mListItem == this)
            item->mListItem = nullptr;
}

QSListItem& QSListItem::operator=(const QSListItem& other) {
    if (this == &other)
        return *this;
    mAttributes = other.mAttributes;
    mType = other.mType;
    mUUID = other.mUUID;
    mSubordinateTo = other.mSubordinateTo;
    mDisplayItems = other.mDisplayItems;
    mCreationTime = other.mCreationTime;
    return *this;
}

void QSListItem::SetUUID(const std::string& text) {
    mUUID = QSUUIDTools::FromString(text);
}

// Attributes are added, never removed: an item initialised again with another kind keeps the
// earlier ones. Kinds not listed in the switch get none.
void QSListItem::InitializeAttributes(QSListItemType kind) {
    mType = kind;
    switch (kind) {
    case 1:
    case 4:
        AddAttributes(kTitle, kContent, kPageGoal, kColor, kStyleID, kParagraphs, kPage, kPageEnd,
                      kIsSelected, kPageString, kLinkedContent, kGoalLength, kLevel);
        // OwnValue dereferences its lookup unchecked, so AddAttributes must have added the key
        // first. It also bypasses the principal, so defaults stay on this item.
        OwnValue(kColor).Assign(QSColor::White());
        OwnValue(kStyleID).SetValue(0);
        OwnValue(kLevel).SetValue(1);
        break;
    case 2:
        AddAttributes(kPrincipal);
        break;
    case 3:
        AddAttributes(kColor, kSceneIndex, kTitle, kSummary, kContent, kPage);
        OwnValue(kColor).Assign(QSColor::White());
        break;
    case 5:
        AddAttributes(kPageGoal);
        break;
    case 6:
        AddAttributes(kPeerLinks, kColor, kFrontCap, kEndCap);
        OwnValue(kColor).Assign(QSColor::kNone);
        OwnValue(kFrontCap).FromString("None");
        OwnValue(kEndCap).FromString("None");
        break;
    default:
        break;
    }
    // Also when a reader learns the kind after construction: otherwise the boards would
    // never hear of changes to the attributes added now.
    QSNotificationCenter& center = QSNotificationCenter::The();
    const std::string name = kQSAttributeValueChangeNotification;
    for (const auto& [key, value] : mAttributes)
        center.AddObserver(this, name, value.get());
}

const QSListItem& QSListItem::Resolve(const QSKeyBase& key) const {
    // The principal is looked up on the item itself; at the end of the chain there would normally
    // be none to report.
    if (key.GetName() == kPrincipal.GetName())
        return *this;
    // Follows the chain with a second walker at half speed: when the two meet, the chain
    // has looped and the walk stops there.
    const QSListItem* item = this;
    const QSListItem* slow = this;
    // The leading walker moves every turn, the slow one every second turn. With A and B naming
    // each other, it goes to B, then to A while the slow one reaches B, then to B again, where
    // they meet and B answers.
    for (bool advanceSlow = false;; advanceSlow = !advanceSlow) {
        const QSListItem* principal = item->PrincipalOf();
        if (principal == nullptr)
            return *item;
        item = principal;
        // The slow walker follows links the leading one has already passed, so it does not become
        // null.
        if (advanceSlow)
            slow = slow->PrincipalOf();
        if (item == slow)
            return *item;
    }
}

// The static_cast relies on AddAttribute, which builds each value with the type of its key.
const QSListItem* QSListItem::PrincipalOf() const {
    QSValueBase* value = FindOwnValue(kPrincipal);
    return value != nullptr ? static_cast<QSAttributeValue<std::shared_ptr<QSListItem>>*>(value)
                                  ->GetValue()
                                  .get()
                            : nullptr;
}

bool QSListItem::HasAttribute(const QSKeyBase& key) const {
    for (const auto& entry : Resolve(key).mAttributes)
        if (entry.first->GetName() == key.GetName())
            return true;
    return false;
}

QSValueBase* QSListItem::FindValue(const QSKeyBase& key) const {
    return Resolve(key).FindOwnValue(key);
}

QSValueBase* QSListItem::FindOwnValue(const QSKeyBase& key) const {
    const auto found = mAttributes.find(&key);
    return found != mAttributes.end() ? found->second.get() : nullptr;
}

std::shared_ptr<QSValueBase> QSListItem::GetSharedValue(const QSKeyBase& key) const {
    const AttributeMap& attributes = Resolve(key).mAttributes;
    const auto found = attributes.find(&key);
    return found != attributes.end() ? found->second : nullptr;
}

std::shared_ptr<QSListItem> QSListItem::GetPrincipal() const {
    QSValueBase* value = FindOwnValue(kPrincipal);
    return value != nullptr
               ? static_cast<QSAttributeValue<std::shared_ptr<QSListItem>>*>(value)->GetValue()
               : nullptr;
}

void QSListItem::SetColor(const QSColor& color) {
    SetIfHeld(kColor, color);
}

// Walks the item's own attributes, not the principal's. The function must not add any, since an
// insertion may rehash the map under the loop.
void QSListItem::ForEachAttribute(
    const std::function<void(const QSKeyBase&, QSValueBase&)>& function) {
    for (const auto& [key, value] : mAttributes)
        function(*key, *value);
}

void QSListItem::SetSubordinateTo(int32_t kind, int32_t order, double number) {
    mSubordinateTo = QSSubordinateTo(kind, order, number);
}

void QSListItem::SetSubordinateTo(const QSSubordinateTo& relation) {
    mSubordinateTo = relation;
}

template <typename T> void QSListItem::SetIfHeld(const QSAttributeKey<T>& key, const T& value) {
    // Kinds without the attribute (a kind-5 item has no goal length) are left alone.
    if (QSAttributeValue<T>* held = GetAttributeValue(key))
        held->SetValue(value);
}

double QSListItem::SetPageGoal(double pages, const double* length) {
    // Written as a negated comparison so that NaN also clears the goal; pages < 0 would let it
    // through to the integer cast.
    if (!(pages >= 0)) {
        ClearPageGoal();
        return -1.0;
    }
    const double snapped = SnapToEighths(pages);
    // Two scales are in use: a goal of 2.3 is kept as 2.25 in the relation and as 0.28125, an
    // eighth of that, in PageGoal. On a reference item the relation is its own, but the attribute
    // is the principal's.
    SetSubordinateTo(QSSubordinateTo::kPageGoal, 0, snapped);
    SetIfHeld(kPageGoal, snapped * 0.125);
    if (length != nullptr && !std::isnan(*length)) {
        SetIfHeld(kGoalLength, SnapToEighths(*length) * 0.125);
    } else if (QSAttributeValue<double>* goalLength = GetAttributeValue(kGoalLength)) {
        goalLength->SetValue(goalLength->GetValue());
    }
    return snapped;
}

// A relation of another kind, such as to a beat or a scene, survives. The attributes are reset in
// any case; the stored length 0.5 stands for 4 pages.
void QSListItem::ClearPageGoal() {
    if (mSubordinateTo.GetKind() == QSSubordinateTo::kPageGoal)
        mSubordinateTo = QSSubordinateTo(QSSubordinateTo::kNone, 0, -1.0);
    SetIfHeld(kPageGoal, -1.0);
    SetIfHeld(kGoalLength, 0.5);
    SetIfHeld(kPage, -1.0);
    SetIfHeld(kPageString, std::string());
    SetIfHeld(kParagraphs, std::list<QSUUID>());
}

std::shared_ptr<QSDisplayDataBase>
QSListItem::CreateDisplayItem(const QSUUID& board, QSItemType itemKind, QSDisplayBoardBase* owner) {
    QSDisplayItemFactory* factory = owner != nullptr ? owner->GetItemFactory() : nullptr;
    std::shared_ptr<QSDisplayDataBase> item =
        factory != nullptr ? factory->CreateItem(itemKind) : nullptr;
    // Throws before the map is touched, so a failed creation leaves no entry. Past this point
    // neither owner nor factory is null.
    if (!item)
        throw std::domain_error("DEPRECATED");
    mDisplayItems[board] = item;
    // The back pointer and the board are set before ItemCreated, so the factory receives an item
    // already attached.
    item->mListItem = this;
    item->SetBoard(owner);
    factory->ItemCreated(*item, *owner);
    return item;
}

// An existing item is returned whatever kind is asked for, and a null owner leaves its board as it
// was; without one, a null owner makes CreateDisplayItem throw.
std::shared_ptr<QSDisplayDataBase> QSListItem::GetOrCreateDisplayItem(const QSUUID& board,
                                                                      QSItemType itemKind,
                                                                      QSDisplayBoardBase* owner) {
    if (std::shared_ptr<QSDisplayDataBase> item = FindDisplayItem(board)) {
        if (owner != nullptr)
            item->SetBoard(owner);
        return item;
    }
    return CreateDisplayItem(board, itemKind, owner);
}

std::shared_ptr<QSDisplayDataBase> QSListItem::FindDisplayItem(const QSUUID& board) const {
    const auto found = mDisplayItems.find(board);
    return found != mDisplayItems.end() ? found->second : nullptr;
}

void QSListItem::RemoveDisplayItem(const QSUUID& board) {
    mDisplayItems.erase(board);
}

std::list<QSUUID> QSListItem::GetDisplayBoardIDs() const {
    std::list<QSUUID> boards;
    for (const auto& entry : mDisplayItems)
        boards.push_back(entry.first);
    return boards;
}

// The loop runs over a copy of the identifiers, so a receiver may add or remove display items
// without upsetting it. Each message lives for one turn, so nobody may keep its address.
void QSListItem::Notify(const QSNotification&) {
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const QSUUID& board : GetDisplayBoardIDs()) {
        const QSDidUpdateItem message(mUUID, board);
        center.DispatchNotification(QSNotification(&message, nullptr));
    }
}

std::string FormatPagePosition(const std::weak_ptr<QSValueBase>& value) {
    const std::shared_ptr<QSValueBase> held = value.lock();
    const auto* number = dynamic_cast<const QSAttributeValue<double>*>(held.get());
    return number != nullptr ? FormatPagePosition(number->GetValue()) : std::string();
}

std::string FormatPagePosition(double position) {
    // The negated test also refuses NaN, and the upper bound keeps the cast to int in range.
    if (!(position >= 0.0) || position >= 9999.0)
        return {};
    double whole = 0.0;
    const double fraction = std::modf(position, &whole);
    std::string text = std::to_string(static_cast<int>(whole) + 1);
    struct Glyph {
        double from;
        const char* utf8;
    };
    static constexpr Glyph kGlyphs[] = {
        {0.875, "\u215E"}, {0.75, "\u00BE"}, {0.625, "\u215D"}, {0.5, "\u00BD"},
        {0.375, "\u215C"}, {0.25, "\u00BC"}, {0.125, "\u215B"},
    };
    // The table runs from large to small and the first match wins, so fractions are cut down, not
    // rounded: 2.3 becomes 3 with the quarter glyph, and 2.1 a plain 3.
    for (const Glyph& glyph : kGlyphs) {
        if (fraction >= glyph.from) {
            text += glyph.utf8;
            break;
        }
    }
    return text;
}
