// The Ruru Rired's context menu, and what its entries do.
#include "board/ruru/QSBeatDisplayBoard.h"

#include "board/items/QSPeerLinkItem.h"
#include "board/model/QSBoardCommandNumbers.h"
#include "board/model/QSItem.h"
#include "board/ruru/QSInsertConnectorCommand.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSException.h"
#include "core/base/QSUsageEvents.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/prefs/QSNamedColor.h"
#include "core/streams/QSOStream.h"
#include "core/ui/QSClipboardImp.h"
#include "core/ui/QSColorMenuMgr.h"
#include "core/ui/QSColorPicker.h"
#include "editing/commands/QSInsertImageCommand.h"
#include "enginetext/text/QSRozavText.h"

#include <algorithm>
#include <exception>
#include <list>
#include <memory>
#include <string>

namespace QSBC = QSBoardCommands;

namespace {

constexpr const char* kCommandKind = "command";
// HandleCommand compares an entry's mKind with this to tell a colour choice from an ordinary
// command, and then works the colour out from the entry's number.
constexpr const char* kColorKind = "color";
constexpr const char* kSeparatorKind = "seperator";
constexpr QSListItemType kLinkListType = 6;
// The same number that CardKind gives a beat; CreateItemAt receives it for "New Beat".
constexpr int kBeatKind = 2;
// Equal to kLeavingGoals but used differently: this one names the action when the undo recording
// is opened, the other is the key under which the list is handed to that recording.
constexpr std::int32_t kRemoveGoalAction = 1053;
// A std::list<std::shared_ptr<QSListItem>> of the beats about to leave their outline goals.
constexpr std::int32_t kLeavingGoals = 1053;
constexpr QSVisitorStatus kGoOn = static_cast<QSVisitorStatus>(0);
constexpr QSVisitorStatus kStop = static_cast<QSVisitorStatus>(1);
// A new beat from an image is laid out at a card's size.
constexpr QSGenericRect<int> kImageBeatArea{0, 0, 240, 100};

// Sub-items and the check mark are left as the item's constructor sets them, so callers add those
// afterwards through the returned pointer. A menu holds the same pointer, which lets an entry
// still be changed after it has been pushed.
std::shared_ptr<QSContextMenuItem> Entry(const std::string& title, int command, bool enabled,
                                         const std::string& kind = kCommandKind) {
    auto entry = std::make_shared<QSContextMenuItem>();
    entry->mTitle = title;
    entry->mCommandId = command;
    entry->mEnabled = enabled;
    entry->mKind = kind;
    return entry;
}

std::shared_ptr<QSContextMenuItem> Separator() {
    return Entry("-", 0, false, kSeparatorKind);
}

bool IsUnderOutlineGoal(const QSListItem& item) {
    return item.GetSubordinateTo().GetKind() == QSSubordinateTo::kPageGoal;
}

} // namespace

// Builds the menu from top to bottom, with two inputs deciding what appears: the item under the
// click, which may be null, and the number n of selected items. Creation entries need a click on
// no item, and alignment and goal entries need a selection. The connector section at the end needs
// a clicked connector, a selected card that has one, or at least two selected items. The two early
// returns leave that section out.
QSContextMenuItems
QSBeatDisplayBoard::GetAdditionalContextMenuItems(const std::shared_ptr<QSListItem>& clicked) {
    QSContextMenuItems menu;
    const bool isLink = clicked && clicked->GetType() == kLinkListType;
    const std::deque<QSUUID> selected = GetSelectedItemIDs();
    const std::size_t n = selected.size();
    // Keeps a separator from opening the menu. With an item clicked and nothing selected, neither
    // block below adds an entry, so the menu is still empty at the first call and begins directly
    // with "Cut".
    const auto separate = [&menu] {
        if (!menu.empty())
            menu.push_back(Separator());
    };
    if (!clicked) {
        menu.push_back(Entry("New Beat", QSBC::kNewBeat, true));
        menu.push_back(Entry("New Beat from Image...", QSBC::kNewBeatFromImage, true));
    }
    if (n > 0) {
        auto align = Entry("Align Selected", QSBC::kAlignSelected, true);
        // A column, a row or a cascade arranges items relative to each other, so these need two or
        // more; with n equal to 1 just "To Grid" can be chosen.
        align->mSubItems = {Entry("To Grid", QSBC::kAlignToGrid, true), Separator(),
                            Entry("Make Column", QSBC::kMakeColumn, n > 1),
                            Entry("Make Row", QSBC::kMakeRow, n > 1),
                            Entry("Cascade", QSBC::kCascade, n > 1)};
        menu.push_back(align);
        menu.push_back(Entry("Send to Script", QSBC::kSendToScript, true));
        // Uses the same test as RemoveOutlineGoal, so the entry is enabled when at least one
        // selected item would really be changed. An id without a list item counts as not under a
        // goal.
        const bool underGoal =
            std::any_of(selected.begin(), selected.end(), [this](const QSUUID& id) {
                const std::shared_ptr<QSListItem> item = FindListItem(id);
                return item && IsUnderOutlineGoal(*item);
            });
        menu.push_back(Entry("Remove Outline Goal", QSBC::kRemoveOutlineGoal, underGoal));
    }
    separate();
    // Cut and Copy stay listed without a selection and are merely disabled, while Paste depends on
    // the clipboard alone.
    menu.push_back(Entry("Cut", kQSCutCommand, n > 0));
    menu.push_back(Entry("Copy", kQSCopyCommand, n > 0));
    menu.push_back(Entry("Paste", QSBC::kPasteAtClick, ClipboardHasPasteableData()));
    if (n > 0) {
        separate();
        AddColorMenuItems(menu, clicked, QSBC::kItemColorBase);
    }
    // Without a selection the connector section makes sense for a clicked connector only. A
    // clicked card that is not selected ends here.
    if (!isLink && n == 0)
        return menu;
    std::list<QSUUID> group(selected.begin(), selected.end());
    // With one card any connector of it counts, with several only one between two of them.
    bool linked = isLink;
    // The visitor stops at the first connector it meets, because the menu needs to know whether
    // there is one, not how many.
    if (!linked)
        VisitPeerLinks(
            group,
            [&linked](QSListItem*, const std::shared_ptr<QSItem>&) {
                linked = true;
                return kStop;
            },
            n != 1);
    // One selected card without connectors has nothing to connect to and nothing to disconnect.
    // Two selected cards without a connector go on: they get the connect entries, with the colours
    // and "Disconnect" disabled.
    if (n < 2 && !linked)
        return menu;
    separate();
    auto connect = Entry("Connect", QSBC::kSubmenu, true, "");
    connect->mSubItems = {Entry("Connect", QSBC::kConnect, true),
                          Entry("Connect with Arrow", QSBC::kConnectArrow, true),
                          Entry("Connect with Reverse Arrow", QSBC::kConnectReverseArrow, true),
                          Entry("Connect with Double Arrow", QSBC::kConnectBothArrows, true)};
    menu.push_back(connect);
    QSContextMenuItems colors;
    // Numbered from a base of its own, so that HandleCommand can tell a connector's colour from a
    // card's colour although both lists offer the same colours.
    AddColorMenuItems(colors, nullptr, QSBC::kConnectionColorBase);
    for (const std::shared_ptr<QSContextMenuItem>& color : colors)
        color->mEnabled = linked;
    // Once: a clicked card counted twice would ask for the connectors between it and itself.
    if (clicked && std::find(group.begin(), group.end(), clicked->GetUUID()) == group.end())
        group.push_back(clicked->GetUUID());
    const QSColor common = GetConnectionColorForPeerLinksInGroup(group);
    // kInvalid means the group yields no colour to show, and then no entry is checked.
    if (common != QSColor::kInvalid) {
        // A colour that is none of the named ones checks "Custom...", which follows them.
        const int named = QSColorMenuMgr::GetIndexOfColor(common);
        // The index doubles as the position in the submenu. If the list had eight named colours,
        // the third would check colors[2], and an unnamed colour, whose index is negative, would
        // check colors[8].
        const std::size_t at =
            named >= 0 ? static_cast<std::size_t>(named) : QSNamedColor::GetColorList().size();
        if (at < colors.size())
            colors[at]->mChecked = true;
    }
    auto connection = Entry("Connection Color", QSBC::kSubmenu, true, "");
    // Moving empties colors, so the enabling and the check mark have to be settled before this
    // point.
    connection->mSubItems = std::move(colors);
    menu.push_back(connection);
    menu.push_back(Entry("Disconnect", QSBC::kDisconnect, linked));
    return menu;
}

// Takes the entries that depend on the clicked item or on the entry's kind, and passes the rest to
// the overload that works from a number and a point. The order of the tests matters, since colour
// entries are told apart by number range as well as by kind.
bool QSBeatDisplayBoard::HandleCommand(const QSContextMenuItem& item,
                                       const std::shared_ptr<QSListItem>& clicked) {
    const int command = item.mCommandId;
    const int customConnection = QSBC::kConnectionColorBase + QSNamedColor::kCustomColorCommandId;
    // Colours for the cards themselves belong to the base class: its own custom colour, and colour
    // entries numbered up to kConnectionColorBase. What passes this test with the colour kind is
    // meant for connectors.
    if (command == QSNamedColor::kCustomColorCommandId ||
        (item.mKind == kColorKind && command <= QSBC::kConnectionColorBase))
        return QSDisplayBoard::HandleCommand(item, clicked);
    const std::deque<QSUUID>& selection = GetSelectedItemIDs();
    if (command == customConnection) {
        std::deque<QSUUID> cards = selection;
        // The clicked item stands in only when nothing is selected; otherwise the custom colour
        // goes to the selection.
        if (cards.empty() && clicked)
            cards.push_back(clicked->GetUUID());
        QSColor start = GetConnectionColorForPeerLinksInGroup({selection.begin(), selection.end()});
        // The picker needs some colour to start from, and kInvalid is a marker rather than a
        // colour, so it opens on kNone instead.
        if (start == QSColor::kInvalid)
            start = QSColor::kNone;
        QSColorPickerFactory* pickers = QSAbstractSingleton<QSColorPickerFactory>::Instance();
        const std::unique_ptr<QSColorPicker> picker =
            pickers != nullptr ? pickers->CreateColorPicker() : nullptr;
        // Without a factory or a picker the command still counts as handled, and no connector
        // changes.
        if (picker) {
            QSColor chosen = picker->ChooseColor(start);
            // An invalid result leaves the connectors as they are.
            if (chosen.IsValid())
                SetConnectionColor(chosen, cards);
        }
        return true;
    }
    if (item.mKind == kColorKind) {
        // Taking off the base gives back the colour's own command id: an entry numbered
        // kConnectionColorBase + 3 asks for the colour with id 3.
        QSColor color = QSNamedColor::GetColorForCommandId(command - QSBC::kConnectionColorBase);
        // The clicked connector leads, so that it is coloured even when it is not selected.
        std::deque<QSUUID> cards;
        if (clicked)
            cards.push_back(clicked->GetUUID());
        // The clicked id may be selected too, and it must not be listed twice. With B clicked and
        // A, B, C selected, cards becomes B, A, C.
        for (const QSUUID& id : selection)
            if (std::find(cards.begin(), cards.end(), id) == cards.end())
                cards.push_back(id);
        SetConnectionColor(color, cards);
        return true;
    }
    if (command == QSBC::kDisconnect) {
        QSInsertConnectorCommand(this, command, clicked).Execute();
        return true;
    }
    // Has to be dealt with here, because the overload below has no case for it and would do
    // nothing while still reporting the command as handled.
    if (command == QSBC::kSendToScript) {
        ExecuteCommand(command);
        return true;
    }
    // The range test relies on the four connect commands being numbered consecutively from
    // kConnect to kConnectBothArrows.
    if (command >= QSBC::kConnect && command <= QSBC::kConnectBothArrows && clicked) {
        const auto shown =
            std::dynamic_pointer_cast<QSItem>(clicked->FindDisplayItem(GetSubscriberID()));
        const QSAttributeValue<std::list<QSUUID>>* ends =
            clicked->GetAttributeValue(QSListItemKeys::kPeerLinks);
        // A clicked card, or a connector with an empty list of ends, falls through to the call
        // below, which connects without a clicked item. The check for an empty list must come
        // before front() and back(), which are undefined on one.
        if (shown && shown->GetItemType() == QSPeerLinkItem::kItemType && ends != nullptr &&
            !ends->GetValue().empty()) {
            // The clicked connector's two cards, whatever the selection.
            QSInsertConnectorCommand connector(this, command, nullptr);
            connector.AddItem(ends->GetValue().front());
            connector.AddItem(ends->GetValue().back());
            connector.Execute();
            return true;
        }
    }
    return HandleCommand(static_cast<unsigned>(command), GetLastDragPoint());
}

// Returns true for every number, including ones it has no case for and commands that failed and
// were reported; only a QSAssert leaves it. The links of the selection are refreshed in all those
// other cases, since a command may have moved cards before it failed.
bool QSBeatDisplayBoard::HandleCommand(unsigned command, const QSGenericPoint<int>& point) {
    try {
        switch (static_cast<int>(command)) {
        case QSBC::kNewBeat:
            TrackAnalyticsEvent(QSUsageEvents::kEventRtClickAddBeat,
                                QSUsageEvents::kCategoryRuruRired, "");
            CreateItemAt(point, kBeatKind);
            break;
        case kQSCutCommand:
            Cut();
            break;
        case kQSCopyCommand:
            Copy();
            break;
        // Pastes at the remembered place of the context menu, not at the point passed in, which
        // the overload above fills with the last drag point.
        case QSBC::kPasteAtClick:
            Paste(mContextMenuPoint);
            break;
        case QSBC::kNewBeatFromImage:
            AddBeatFromImage(point);
            break;
        case QSBC::kRemoveOutlineGoal:
            RemoveOutlineGoal();
            break;
        case QSBC::kAlignToGrid:
            AlignSelectedItemsToGrid();
            break;
        case QSBC::kMakeColumn:
            AlignSelectedItemsAsColumn(point);
            break;
        case QSBC::kMakeRow:
            AlignSelectedItemsAsRow(point);
            break;
        case QSBC::kCascade:
            CascadeSelectedItems(point);
            break;
        case QSBC::kConnect:
        case QSBC::kConnectArrow:
        case QSBC::kConnectReverseArrow:
        case QSBC::kConnectBothArrows:
            QSInsertConnectorCommand(this, static_cast<int>(command), nullptr).Execute();
            break;
        default:
            break;
        }
    } catch (const QSAssert&) {
        // This handler must stay ahead of the catch-all, which would otherwise swallow assertions
        // and report them as ordinary command failures.
        throw;
    } catch (...) {
        // The menu runs inside the view's event handling, which no exception may leave.
        const std::exception_ptr failure = std::current_exception();
        ForEachBoardDelegate([this, &failure](QSDisplayBoardDelegate& d) {
            d.ReportCommandException(*this, failure);
        });
    }
    RefreshSelectionLinks();
    return true;
}

// Empties the rectangle of every connector that touches a selected card and has the delegates
// repaint the area it covered. The final false includes connectors with just one end in the
// selection, which matter as much when a card moves.
void QSBeatDisplayBoard::RefreshSelectionLinks() {
    const std::deque<QSUUID>& selected = GetSelectedItemIDs();
    VisitPeerLinks(
        {selected.begin(), selected.end()},
        [this](QSListItem*, const std::shared_ptr<QSItem>& link) {
            // Copied before SetItemRect replaces it; afterwards the link no longer tells which
            // area has to be repainted.
            const QSGenericRect<int> old = link->GetRect();
            SetItemRect(*link, {0, 0, 0, 0}, false);
            ForEachBoardDelegate(
                [this, &old](QSDisplayBoardDelegate& d) { d.InvalidateRect(*this, old); });
            return kGoOn;
        },
        false);
}

// Makes the beat by imitating a file drop: the chosen path is written to memory as a file list and
// given to DropData, so that picking an image and dropping one share a single route. The text
// object exists just to let the insert command ask for the file.
void QSBeatDisplayBoard::AddBeatFromImage(const QSGenericPoint<int>& point) {
    const auto text = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    text->Drawing().SetPageAreaBounds(kImageBeatArea);
    const std::string path = QSInsertImageCommand(text).GetImageFile();
    if (path.empty())
        return;
    auto files = std::make_unique<QSMemObject>(0, 256);
    {
        // The inner scope ends the stream before its target is rewound and given away, so it
        // cannot touch the memory object later.
        QSOStream stream(files.get());
        stream.WriteString(path);
    }
    // Writing leaves the position behind the path, and a reader starting there would find nothing.
    files->SetPosition(0);
    QSDragDataMap data;
    data[kQSFileListClipboardType.ToString()] = std::move(files);
    DropData(data, point, point, false);
}

// Detaches the selected items that sit under an outline goal and passes over the others. With
// three selected and two of them under a goal, two are changed and one notice names both.
void QSBeatDisplayBoard::RemoveOutlineGoal() {
    const QSUndoRecordingScope recording(*this, kRemoveGoalAction, false);
    std::list<std::shared_ptr<QSListItem>> leaving;
    for (const QSUUID& id : GetSelectedItemIDs())
        if (const std::shared_ptr<QSListItem> item = FindListItem(id);
            item && IsUnderOutlineGoal(*item))
            leaving.push_back(item);
    if (leaving.empty())
        return;
    // Handed over before the loop below, while the items still have their goals.
    SetUndoValue(kLeavingGoals, reinterpret_cast<std::intptr_t>(&leaving));
    std::list<QSUUID> changed;
    for (const std::shared_ptr<QSListItem>& item : leaving) {
        // A default-made QSSubordinateTo replaces the goal, so the item is subordinate to no page
        // goal afterwards.
        item->SetSubordinateTo(QSSubordinateTo());
        changed.push_back(item->GetUUID());
    }
    // Sent once, after the last item has changed, so that listeners do not meet a half-finished
    // group.
    PostSubToChanged(changed);
}
