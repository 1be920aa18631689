// The Rozov Edo's items and their order, and the board inside its script.
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "board/items/QSRozovEdoBeatItem.h"
#include "board/items/QSRozovEdoOutlineItem.h"
#include "board/items/QSRozovEdoSceneItem.h"
#include "board/rozovedo/QSRozovEdoScriptLocationItem.h"
#include "board/rozovedo/QSRozovEdoStructurePointItem.h"
#include "core/base/QSScopedAction.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSExperimentalSettings.h"
#include "core/prefs/QSThemes.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <cmath>

namespace {

// List kinds run one below display kinds: a beat has list kind 1 here and display kind 2 in the
// item map.
constexpr QSListItemType kBeatList = 1;

// The layers, front-most first: the script location, beats, structure points, outline markers
// and scenes.
const std::vector<QSItemType> kLayerOrder{6, 2, 5, 3, 4};

// The notices of the script's rebuild that buffers its changes.
constexpr const char* kBufferedScriptChanged = "Buffered Script Changed Message";
constexpr const char* kBufferedPaginated = "Buffered Document was Paginated";
// Notify compares these names as std::string, so they match by their characters and not by their
// address.
constexpr const char* kBufferedSelectionChange = "Buffered Selection Change Message";
constexpr const char* kDidShowScriptNoteDialog = "Did Show ScriptNote Dialog";

// Scales each channel by the same factor and rounds to the nearest integer: a component of 200
// gives 190 at 0.95.
QSColor Scaled(const QSColor& color, float factor) {
    const auto scale = [factor](int32_t component) {
        return static_cast<int32_t>(std::lround(static_cast<float>(component) * factor));
    };
    return QSColor(scale(color.GetRed()), scale(color.GetGreen()), scale(color.GetBlue()));
}

} // namespace

// Kinds 1 and 4 both give a scene card, so the fallback kind 1 from GetItemType still yields an
// item. An unknown kind returns null before the frame is touched.
std::shared_ptr<QSDisplayDataBase> QSRozovEdoDisplayBoard::ItemFactory::CreateItem(int8_t kind) {
    std::shared_ptr<QSItem> item;
    switch (kind) {
    case 1:
    case QSRozovEdoSceneItem::kItemType:
        item = std::make_shared<QSRozovEdoSceneItem>();
        break;
    case QSRozovEdoBeatItem::kItemType:
        item = std::make_shared<QSRozovEdoBeatItem>();
        break;
    case QSRozovEdoOutlineItem::kItemType:
        item = std::make_shared<QSRozovEdoOutlineItem>();
        break;
    case QSRozovEdoStructurePointItem::kItemType:
        item = std::make_shared<QSRozovEdoStructurePointItem>();
        break;
    case QSRozovEdoScriptLocationItem::kItemType:
        item = std::make_shared<QSRozovEdoScriptLocationItem>();
        break;
    default:
        return nullptr;
    }
    // The board lays the item out once it shows it.
    item->SetRect({0, 0, 0, 0});
    return item;
}

// List kind 1 becomes display kind 2 and 5 becomes 6; 0, 6 or a negative kind falls back to 1.
// CreateListItem applies the inverse, so the two must change together.
int8_t QSRozovEdoDisplayBoard::ItemFactory::GetItemType(int8_t listItemKind) const {
    return listItemKind >= 1 && listItemKind <= 5 ? static_cast<int8_t>(listItemKind + 1) : 1;
}

QSRozovEdoDisplayBoard::QSRozovEdoDisplayBoard() : QSDisplayBoard(kLayerOrder) {
    std::unique_ptr<QSDisplayItemFactory> factory = std::make_unique<ItemFactory>();
    SetItemFactory(factory);
    RefreshColors();
    // The height of 50 lies in the range that SetDisplayArea raises to 75, which is the height
    // IsKeptInFile takes for an untouched board.
    SetDisplayArea({0, 0, 2000, 50});
}

// In file mode the factors are below 1, so lanes and ruler come out darker than the background; in
// other themes they are above 1 and come out lighter.
void QSRozovEdoDisplayBoard::RefreshColors() {
    QSThemes& themes = QSThemes::The();
    const bool fileMode = themes.GetCurrentThemeName() == QSThemes::kFileMode;
    mLaneFactor = fileMode ? 0.95f : 1.15f;
    mRulerFactor = fileMode ? 0.95f : 1.25f;
    mBackgroundColor = themes.GetColor(nullptr, QSThemes::kBoardBkgColor);
    // Lane and ruler colours derive from the background, so it has to be read from the theme
    // before these two lines.
    mLaneColor = Scaled(mBackgroundColor, mLaneFactor);
    mRulerColor = Scaled(mBackgroundColor, mRulerFactor);
    mTextColor = themes.GetColor(nullptr, QSThemes::kControlTextColor);
}

QSRozovEdoDisplayBoard::ThemeColors QSRozovEdoDisplayBoard::GetThemeColors() {
    RefreshColors();
    return {mBackgroundColor, mLaneColor, mRulerColor, mTextColor};
}

// One difference is enough to keep the strip. The walk over the items comes last, so it runs only
// when the settings are all at their defaults.
bool QSRozovEdoDisplayBoard::IsKeptInFile() {
    // A new board's zoom, scroll position and height.
    return mReadFromFile || GetZoomLevel() != 100.0 ||
           GetStoredScrollPosition() != QSGenericPoint<int>(0, 0) ||
           GetContentArea().height != 75 || !GetBeatIDs().empty();
}

std::list<QSUUID> QSRozovEdoDisplayBoard::GetBeatIDs() const {
    std::list<QSUUID> beats;
    for (const auto& [kind, id] : GetItemMap()) {
        if (kind != QSRozovEdoBeatItem::kItemType)
            continue;
        // The display kind alone does not settle it: the list item must still be found and be of
        // the beat list, so an entry whose item is gone is left out.
        if (const std::shared_ptr<QSListItem> item = FindListItem(id);
            item && item->GetType() == kBeatList)
            beats.push_back(id);
    }
    return beats;
}

// Null is ignored here and does not detach the board. Any other script is passed to the inherited
// overload with its default subscriber for this list.
void QSRozovEdoDisplayBoard::AttachScript(QSScript* script) {
    if (script != nullptr)
        AttachScript(script, script->GetDefaultSubscriberID(kListType));
}

// Returns before any delegate is told when the script is absent or not loaded yet; Notify calls
// this again on the loaded notice. The subscriber must be set before the items are refreshed, and
// observers are registered only once the items stand.
void QSRozovEdoDisplayBoard::InitFromScript() {
    QSScript* const script = GetScript();
    if (script == nullptr || !script->IsLoaded())
        return;
    ForEachBoardDelegate(
        [this, script](QSDisplayBoardDelegate& d) { d.WillInitFromScript(*this, script); });
    {
        // Declared first in this block, so it runs last on leaving it: the delegates hear of the
        // end after the refresh, with mMeasuresPages already true again.
        const QSScopedAction didInit([this, script] {
            ForEachBoardDelegate(
                [this, script](QSDisplayBoardDelegate& d) { d.DidInitFromScript(*this, script); });
        });
        const QSUUID subscriber = script->GetDefaultSubscriberID(kListType);
        SetSubscriber(subscriber, script->GetSubscriberList(subscriber));
        // RefreshItems does its work only while a refresh is due, so the flag has to be raised
        // before the call below.
        SetNeedsRefresh();
        // The script has only been read: its window lays it out next, and the strip follows
        // once the script has paginated.
        mMeasuresPages = false;
        // Restores the flag however the block is left; if it stayed false, later layouts would go
        // on without measuring pages.
        const QSScopedAction measureAgain([this] { mMeasuresPages = true; });
        RefreshItems();
    }
    SetInitialized();
    // Initialised again under another list identifier, the board keeps one registration each.
    QSNotificationCenter& centre = QSNotificationCenter::The();
    // Text changes and pagination are observed on the script's text object, the other notices on
    // the script itself. Notify therefore accepts either one as the subject of the buffered
    // pagination notice.
    QSSubject* const text = script->GetSPText().get();
    const char* const scriptNames[] = {QSBeatStatusChangedMessage::kName,
                                       QSNotificationNames::kSceneColorChanged,
                                       QSNotificationNames::kTargetScriptLengthChanged,
                                       QSNotificationNames::kBuildSceneListAtIdle};
    const char* const anyNames[] = {kBufferedScriptChanged, kBufferedPaginated,
                                    kBufferedSelectionChange};
    for (const char* name :
         {QSNotificationNames::kTextChanged, QSNotificationNames::kDocumentPaginated}) {
        centre.RemoveObserver(this, name);
        centre.AddObserver(this, name, text);
    }
    for (const char* name : scriptNames) {
        centre.RemoveObserver(this, name);
        centre.AddObserver(this, name, script);
    }
    // With a null subject these are not tied to one sender, so Notify compares the subject itself
    // before it refreshes for a buffered change or pagination.
    for (const char* name : anyNames) {
        centre.RemoveObserver(this, name);
        centre.AddObserver(this, name, nullptr);
    }
    // The dialog notice is observed only under the on-click setting, which is read here once per
    // initialisation; a later change of the setting takes effect at the next one.
    if (QSGetExperimentalSetting(QSExperimentalKeys::kOutlineEditorPresentation,
                                 QSExperimentalBuiltIns::kOutlineEditorPresentation) ==
        QSExperimentalValues::kOnClick) {
        centre.RemoveObserver(this, kDidShowScriptNoteDialog);
        centre.AddObserver(this, kDidShowScriptNoteDialog, nullptr);
    }
}

int QSRozovEdoDisplayBoard::CountItems() {
    int count = 0;
    for (const auto& [kind, id] : GetItemMap()) {
        if (kind != 1 && kind != 2)
            continue;
        if (const std::shared_ptr<QSListItem> item = FindListItem(id)) {
            const double number = item->GetSubordinateNumber();
            // A beat moved off the strip carries the number 9999 (kOffStrip) and drops out here.
            // IsEmpty relies on this count, so a strip whose beats are all moved off counts as
            // empty.
            if (number > -1 && number < kOffStrip)
                ++count;
        }
    }
    return count;
}

// Counts the entries of the same display kind whose number is exactly equal. With three beats at
// number 4, headOnly gives 3 for the first of them in the item map and 0 for the other two.
int QSRozovEdoDisplayBoard::CountStackedItems(const QSListItem& item, bool headOnly) {
    const double number = item.GetSubordinateNumber();
    if (GetItemCount() == 0 || number < 1)
        return 0;
    const QSDisplayItemFactory* const factory = GetItemFactory();
    const QSItemType kind = factory != nullptr ? factory->GetItemType(item.GetType()) : 1;
    int count = 0;
    for (const auto& [entryKind, id] : GetItemMap()) {
        if (entryKind != kind)
            continue;
        const std::shared_ptr<QSListItem> other = FindListItem(id);
        if (!other || other->GetSubordinateNumber() != number)
            continue;
        // Only the first match decides who heads the stack, so the test applies while count is
        // still 0. Entries without a list item were skipped before and cannot be the head.
        if (headOnly && count == 0 && other->GetUUID() != item.GetUUID())
            return 0;
        ++count;
    }
    return count;
}

// Makes the list item first, then its display item, and adds it to the script's list last. The
// second member can be null while the first is set, so callers check them separately.
std::pair<std::shared_ptr<QSListItem>, std::shared_ptr<QSItem>>
QSRozovEdoDisplayBoard::CreateListItem(QSItemType kind, int index) {
    QSScript* const script = GetScript();
    if (script == nullptr || kind < 1 || kind > 6)
        return {};
    const bool scene = kind == 1 || kind == QSRozovEdoSceneItem::kItemType;
    const QSItemType shownKind = scene ? QSRozovEdoSceneItem::kItemType : kind;
    // The inverse of GetItemType: kinds 1 and 4 both give list kind 3, a beat (2) gives 1 and the
    // script location (6) gives 5.
    const QSListItemType listKind = static_cast<QSListItemType>(shownKind - 1);
    const QSUUID id = QSUUIDTools::Generate();
    std::shared_ptr<QSListItem> item = script->CreateListItem(listKind, id);
    if (!item)
        return {};
    auto shown = std::dynamic_pointer_cast<QSItem>(
        item->GetOrCreateDisplayItem(GetSubscriberID(), shownKind, this));
    // Without a usable display item the list item is handed back but not added to the script's
    // list.
    if (!shown)
        return {item, nullptr};
    if (scene || kind == QSRozovEdoOutlineItem::kItemType)
        shown->SetIndex(index);
    // Added only after the display item and its index are set, so the list receives a finished
    // item.
    script->AddListItem(GetSubscriberID(), item);
    return {item, shown};
}

// A nil or unknown identifier changes nothing. The item is placed before the base class reorders
// it, so the move works with its current frame.
void QSRozovEdoDisplayBoard::PushListItemToBack(const QSUUID& id) {
    const std::shared_ptr<QSListItem> item = id.is_nil() ? nullptr : FindListItem(id);
    if (!item)
        return;
    LayoutItem(*item);
    QSDisplayBoard::PushListItemToBack(id);
}

void QSRozovEdoDisplayBoard::PushListItemToFront(const QSUUID& id) {
    const std::shared_ptr<QSListItem> item = id.is_nil() ? nullptr : FindListItem(id);
    if (!item)
        return;
    LayoutItem(*item);
    QSDisplayBoard::PushListItemToFront(id);
}

// Rebuilds the entries from the identifiers, taking each one's kind from its list item. Nil
// identifiers and those without a list item get no entry here, and the full order then goes to the
// base class.
void QSRozovEdoDisplayBoard::SetZOrder(const std::list<QSUUID>& order) {
    if (order.empty())
        return;
    ClearEntries();
    const QSDisplayItemFactory* const factory = GetItemFactory();
    for (const QSUUID& id : order) {
        if (id.is_nil())
            continue;
        if (const std::shared_ptr<QSListItem> item = FindListItem(id))
            AddEntry(factory != nullptr ? factory->GetItemType(item->GetType()) : 1, id);
    }
    QSDisplayBoard::SetZOrder(order);
}

// Dispatches on the notice's name; each handled branch returns, and what is left goes to the base
// class. Without a script nothing is handled, not even by the base class.
void QSRozovEdoDisplayBoard::Notify(const QSNotification& notification) {
    QSScript* const script = GetScript();
    if (script == nullptr)
        return;
    const std::string name = notification.GetName();
    QSNotificationCenter& centre = QSNotificationCenter::The();
    if (name == QSNotificationNames::kScriptLoaded) {
        if (notification.GetSubject() != script)
            return;
        InitFromScript();
        // An entry alone is not enough: the marker counts as present only when its display item is
        // found too.
        const bool hasLocation =
            std::any_of(GetItemMap().begin(), GetItemMap().end(), [this](const auto& entry) {
                return entry.first == QSRozovEdoScriptLocationItem::kItemType &&
                       FindItem(entry.second) != nullptr;
            });
        if (!hasLocation) {
            // The index -1 is not used for this kind, since CreateListItem hands the index only to
            // scene cards and outline markers.
            const auto made = CreateListItem(QSRozovEdoScriptLocationItem::kItemType, -1);
            if (made.first)
                PushListItemToBack(made.first->GetUUID());
        }
        // Loading is handled once: after this, further changes arrive through the observers that
        // InitFromScript registered.
        centre.RemoveObserver(this, QSNotificationNames::kScriptLoaded, script);
        return;
    }
    if (name == kBufferedScriptChanged && notification.GetSubject() == script) {
        RefreshItemsInSlices(true);
        return;
    }
    if (name == kBufferedPaginated) {
        const QSSubject* const subject = notification.GetSubject();
        if (subject == script || subject == script->GetSPText().get()) {
            // A refresh measuring already hears of each layout and measures again what moved.
            if (!IsMeasuringInSlices() || !mSlicesRefresh)
                RefreshItemsInSlices(true);
            SetDisplayArea(GetDisplayArea());
        }
        return;
    }
    // What was measured from the offset the notice names may have moved; the strip's own
    // measuring lays out lines that were not laid out yet, which moves nothing measured before
    // them.
    if (name == QSNotificationNames::kDocumentPaginated) {
        if (IsMeasuringInSlices() && !mInSlice) {
            const std::string from = notification.GetParam();
            const int moved = from.empty() ? 0 : std::max(QSStringUtils::ToInt(from), 0);
            // Keeps the lowest offset since the last slice, with -1 meaning none. Notices from
            // 500, 200 and 800 leave 200; a missing offset counts as 0, and negative ones are
            // raised to 0 so they are not mistaken for none.
            mMovedFrom = mMovedFrom < 0 ? moved : std::min(mMovedFrom, moved);
        }
        return;
    }
    if (name == QSNotificationNames::kTargetScriptLengthChanged) {
        RefreshItems();
        PostBoardMessage(std::make_shared<QSUpdateBoardMessage>(
            QSBoardMessageTexts::kInvalidateDisplay, std::list<QSUUID>(), this));
        return;
    }
    if (name == QSBeatStatusChangedMessage::kName) {
        const auto* message =
            dynamic_cast<const QSBeatStatusChangedMessage*>(notification.GetMessage());
        if (message == nullptr)
            return;
        const std::string status = message->GetStatus();
        if (status == QSBoardMessageTexts::kBeatAdded) {
            // The selection is copied before the cards are added, so that PostSelectionChanged can
            // compare against the state before them. The added items are announced first, so
            // listeners know them when the selection notice arrives.
            const std::deque<QSUUID> previous = GetSelectedItemIDs();
            const std::list<QSUUID> added = AddBeatItems(*message);
            if (!added.empty())
                PostItemsAdded(added);
            PostSelectionChanged(previous);
        } else if (status == QSBoardMessageTexts::kBeatRemoved) {
            RemoveBeatItems(*message);
        } else if (status == QSBoardMessageTexts::kBeatSubTo) {
            // Brings the cards in step in one pass, then posts additions, removals and display
            // changes separately; an empty list posts nothing.
            const BeatChanges changes = UpdateBeatItems();
            if (!changes.added.empty())
                PostItemsAdded(changes.added);
            if (!changes.removed.empty())
                PostItemsRemoved(changes.removed);
            if (!changes.changed.empty())
                PostItemsDisplayChanged(changes.changed);
        }
        return;
    }
    if (name == QSNotificationNames::kTextChanged || name == kDidShowScriptNoteDialog) {
        // Changed text makes the scene ranges and page positions found so far stale, so a running
        // measuring starts over. The dialog notice leaves it running and only tells the delegates.
        if (name == QSNotificationNames::kTextChanged && IsMeasuringInSlices())
            StartMeasuring();
        ForEachBoardDelegate([this](QSDisplayBoardDelegate& d) { d.WillScroll(*this); });
        return;
    }
    if (name == QSNotificationNames::kBuildSceneListAtIdle) {
        // False asks only for placing the scene cards after measuring, not for the full refresh
        // that the buffered notices above request.
        RefreshItemsInSlices(false);
        return;
    }
    if (name == kBufferedSelectionChange) {
        UpdateScriptLocation();
        return;
    }
    if (name == QSNotificationNames::kSceneColorChanged) {
        if (notification.GetSubject() != script)
            return;
        // The notice carries a text offset as a string, which is turned into a scene index. Only
        // selected cards holding that index are reported to the delegates; items without a scene
        // index, such as those no longer found, are passed over.
        const int offset = QSStringUtils::ToInt(notification.GetParam());
        const int scene = script->FindSceneIndex(offset);
        for (const QSUUID& id : GetSelectedItemIDs()) {
            const std::shared_ptr<QSListItem> item = FindListItem(id);
            const QSAttributeValue<int>* index =
                item ? item->GetAttributeValue(QSListItemKeys::kSceneIndex) : nullptr;
            if (index != nullptr && index->GetValue() == scene)
                ForEachBoardDelegate(
                    [this, &id](QSDisplayBoardDelegate& d) { d.DidUpdateItem(*this, id, false); });
        }
        return;
    }
    QSDisplayBoard::Notify(notification);
}
