// The model object behind every board card and outline item: a property bag of typed
// attributes with a kind, an identifier, a principal and the board items that show it.
#pragma once

#include "core/base/QSUUID.h"
#include "core/lists/QSAttributeKey.h"
#include "core/lists/QSAttributeValue.h"
#include "core/notify/QSObserver.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

class QSDisplayBoardBase;
class QSDisplayDataBase;

// The kind of a list item; the list manager keeps one list for each of 0 to 7.
using QSListItemType = int8_t;
// The kind of a board item as a board's item factory is asked for it.
using QSItemType = int8_t;

// The user-visible name of a page goal; boards build "Set ", "Edit " and "Remove " titles
// from it.
extern const std::string kQSOutlineGoalName; // "Outline Goal"

// The page count of a goal is stored divided by this.
inline constexpr int kEighthsPerPage = 8;

// The global keys of list-item attributes.
namespace QSListItemKeys {
extern const QSAttributeKey<std::string> kTitle;
extern const QSAttributeKey<std::shared_ptr<QSSPScrapText>> kContent;
extern const QSAttributeKey<double> kPageGoal;
extern const QSAttributeKey<double> kGoalLength;
extern const QSAttributeKey<QSColor> kColor;
extern const QSAttributeKey<int> kStyleID;
extern const QSAttributeKey<std::list<QSUUID>> kPeerLinks;
extern const QSAttributeKey<bool> kIsSelected;
extern const QSAttributeKey<double> kPage;
extern const QSAttributeKey<double> kPageEnd;
extern const QSAttributeKey<std::string> kPageString;
extern const QSAttributeKey<int> kLevel;
extern const QSAttributeKey<int> kSceneIndex;
extern const QSAttributeKey<std::shared_ptr<QSRozavText>> kSummary;
extern const QSAttributeKey<std::weak_ptr<QSSPText>> kLinkedContent;
extern const QSAttributeKey<std::list<QSUUID>> kParagraphs;
extern const QSAttributeKey<std::string> kFrontCap;
extern const QSAttributeKey<std::string> kEndCap;
extern const QSAttributeKey<std::shared_ptr<QSListItem>> kPrincipal;
} // namespace QSListItemKeys

// The names of the board-item kinds 2, 4, 5 and 8; the empty text for any other kind.
std::string QSItemTypeToString(QSItemType kind);
// The kind whose name equals the text exactly; 1 for any other text.
QSItemType QSItemTypeFromString(const std::string& text);

// The relation of an item to what it is subordinate to.
class QSSubordinateTo {
public:
    enum : int32_t {
        kNone = -1,
        kNavigator = 0,
        kPageGoal = 1,
        kBeat = 2,
        kScene = 3,
        kStructurePoint = 4
    };

    QSSubordinateTo() = default;
    QSSubordinateTo(int32_t kind, int32_t order, double number)
        : mKind(kind), mNumber(number), mOrder(order) {}
    virtual ~QSSubordinateTo() = default;
    QSSubordinateTo(const QSSubordinateTo&) = default;
    QSSubordinateTo& operator=(const QSSubordinateTo&) = default;

    int32_t GetKind() const { return mKind; }
    void SetKind(int32_t kind) { mKind = kind; }
    double GetNumber() const { return mNumber; }
    void SetNumber(double number) { mNumber = number; }
    int32_t GetOrder() const { return mOrder; }
    void SetOrder(int32_t order) { mOrder = order; }

private:
    int32_t mKind = kNone;
    double mNumber = -1.0;
    int32_t mOrder = 0;
};

class QSListItem : public QSObserver {
public:
    QSListItem();
    explicit QSListItem(QSListItemType kind);
    QSListItem(QSListItemType kind, const QSUUID& id);
    ~QSListItem() override;

    QSListItem(const QSListItem&) = delete;
    // Member by member: both items then share the same value objects. Registrations with the
    // notification centre stay as they were.
    QSListItem& operator=(const QSListItem& other);

    QSListItemType GetType() const { return mType; }
    const QSUUID& GetUUID() const { return mUUID; }
    void SetUUID(const QSUUID& id) { mUUID = id; }
    // Text that is no identifier gives a fresh one.
    void SetUUID(const std::string& text);
    int64_t GetCreationTime() const { return mCreationTime; }

    // Stores the kind and adds its default attributes; values already held keep their objects
    // and take the defaults again.
    void InitializeAttributes(QSListItemType kind);

    template <typename T> void AddAttribute(const QSAttributeKey<T>& key) {
        mAttributes.try_emplace(&key, std::make_shared<QSAttributeValue<T>>());
    }
    template <typename... Keys> void AddAttributes(const Keys&... keys) {
        (AddAttribute(keys), ...);
    }

    // A reference item answers for its principal, except for "Principal" itself.
    bool HasAttribute(const QSKeyBase& key) const;
    // The value under the key, through the principal as HasAttribute; null when the item does
    // not hold the key.
    template <typename T>
    QSAttributeValue<T>* GetAttributeValue(const QSAttributeKey<T>& key) const {
        return static_cast<QSAttributeValue<T>*>(FindValue(key));
    }
    // The same value as a shared object, for those who keep a weak reference to it.
    std::shared_ptr<QSValueBase> GetSharedValue(const QSKeyBase& key) const;
    std::shared_ptr<QSListItem> GetPrincipal() const;
    void SetColor(const QSColor& color);
    // In the map's order; an empty function throws std::bad_function_call at the first entry.
    void ForEachAttribute(const std::function<void(const QSKeyBase&, QSValueBase&)>& function);

    QSSubordinateTo& GetSubordinateTo() { return mSubordinateTo; }
    const QSSubordinateTo& GetSubordinateTo() const { return mSubordinateTo; }
    void SetSubordinateTo(int32_t kind, int32_t order, double number);
    void SetSubordinateTo(const QSSubordinateTo& relation);
    double GetSubordinateNumber() const { return mSubordinateTo.GetNumber(); }

    // Snaps the page count (and the length, when given) to the nearest eighth, halves upward,
    // and answers the snapped count; a negative count clears the goal and answers -1.
    double SetPageGoal(double pages, const double* length);
    void ClearPageGoal();

    // Throws std::domain_error ("DEPRECATED") when the board's factory makes no item.
    std::shared_ptr<QSDisplayDataBase> CreateDisplayItem(const QSUUID& board, QSItemType itemKind,
                                                         QSDisplayBoardBase* owner);
    std::shared_ptr<QSDisplayDataBase>
    GetOrCreateDisplayItem(const QSUUID& board, QSItemType itemKind, QSDisplayBoardBase* owner);
    std::shared_ptr<QSDisplayDataBase> FindDisplayItem(const QSUUID& board) const;
    void RemoveDisplayItem(const QSUUID& board);
    std::list<QSUUID> GetDisplayBoardIDs() const;

    // A value of the item changed: each board that shows it hears of it.
    void Notify(const QSNotification& notification) override;

private:
    struct KeyNameHash {
        std::size_t operator()(const QSKeyBase* key) const {
            return std::hash<std::string>()(key->GetName());
        }
    };
    using AttributeMap =
        std::unordered_map<const QSKeyBase*, std::shared_ptr<QSValueBase>, KeyNameHash>;

    // The item that answers for this one: the end of its principal chain. A chain that leads
    // back on itself stops inside the loop instead of looping forever.
    const QSListItem& Resolve(const QSKeyBase& key) const;
    // The principal, without taking a share of it.
    const QSListItem* PrincipalOf() const;
    QSValueBase* FindValue(const QSKeyBase& key) const;
    QSValueBase* FindOwnValue(const QSKeyBase& key) const;
    template <typename T> void SetIfHeld(const QSAttributeKey<T>& key, const T& value);
    // The item's own value under a key it was just given.
    template <typename T> QSAttributeValue<T>& OwnValue(const QSAttributeKey<T>& key) {
        return *static_cast<QSAttributeValue<T>*>(FindOwnValue(key));
    }

    AttributeMap mAttributes;
    QSListItemType mType = 0;
    QSUUID mUUID = QSUUIDTools::Nil();
    QSSubordinateTo mSubordinateTo;
    std::map<QSUUID, std::shared_ptr<QSDisplayDataBase>> mDisplayItems;
    int64_t mCreationTime;
};

// The page position a card shows: the page number from 1 with a glyph for the eighths;
// empty for a gone value, a negative position or one from 9999 up.
std::string FormatPagePosition(const std::weak_ptr<QSValueBase>& value);
std::string FormatPagePosition(double position);
