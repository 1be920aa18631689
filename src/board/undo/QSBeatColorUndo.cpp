/*
 * Remembers the colours that cards had before a recolouring and sets them back on undo. SetValue
 * takes the board and then the cards, and Keep reads each colour from the list item at that
 * moment, so a report has to arrive before its colour changes. Undo fills its redo through the
 * same path before it touches any card.
 */
#include "board/undo/QSBeatColorUndo.h"

#include "core/lists/QSListItem.h"
#include "core/strings/QSStringResourceMgr.h"
#include "script/strings/QSScriptUndoStrings.h"

#include <deque>

namespace {

constexpr std::int32_t kConnectionColor = 1052;
constexpr std::int32_t kColorChange = 1059;
// The list-item kind of connectors.
constexpr QSListItemType kConnectorKind = 6;

} // namespace

std::string QSBeatColorUndo::GetName() const {
    switch (GetActionCode()) {
    case kConnectionColor:
        return QSStringResourceMgr::GetString(QSScriptUndoStrings::kConnectionColor);
    case kColorChange:
        return QSStringResourceMgr::GetString(QSScriptUndoStrings::kColorChange);
    default:
        return std::string();
    }
}

void QSBeatColorUndo::Keep(const QSUUID& id) {
    const std::shared_ptr<QSDisplayBoard> board = FindBoard(mBoardID);
    const std::shared_ptr<QSListItem> item = board ? board->FindListItem(id) : nullptr;
    if (!item)
        return;
    // An item without a colour attribute is not kept, so the undo leaves it alone.
    if (const QSAttributeValue<QSColor>* color = item->GetAttributeValue(QSListItemKeys::kColor))
        mColors[id] = color->GetValue();
}

void QSBeatColorUndo::SetValue(std::int32_t code, std::intptr_t value) {
    if (value == 0)
        return;
    // The code alone tells what type the value points to. The data is copied within this call, so
    // the caller's object need not outlive it.
    switch (code) {
    case QSBoardChangeCodes::kBoardChanging:
        mBoardID = *reinterpret_cast<const QSUUID*>(value);
        return;
    case kRecoloredCard:
        Keep(*reinterpret_cast<const QSUUID*>(value));
        return;
    case kRecoloredConnectors:
        for (const QSUUID& id : *reinterpret_cast<const std::deque<QSUUID>*>(value))
            Keep(id);
        return;
    default:
        return;
    }
}

std::unique_ptr<QSUndoObject> QSBeatColorUndo::Undo() {
    auto redo = std::make_unique<QSBeatColorUndo>(GetActionCode(), GetScript());
    redo->mBoardID = mBoardID;
    std::deque<QSUUID> ids;
    for (const auto& [id, color] : mColors)
        ids.push_back(id);
    // Must run before the loop below: for a card kept as red and now blue, the redo has to read
    // blue before red is set. The code serves here for cards of either kind, since Keep does not
    // look at the type.
    redo->SetValue(kRecoloredConnectors, reinterpret_cast<std::intptr_t>(&ids));
    const std::shared_ptr<QSDisplayBoard> board = FindBoard(mBoardID);
    if (!board)
        return redo;
    board->UnSelectAllItems();
    for (const auto& [id, color] : mColors) {
        const std::shared_ptr<QSListItem> item = board->FindListItem(id);
        if (!item)
            continue;
        // An item that the board does not show still gets its colour back; only selecting and
        // refreshing depend on this.
        const bool shown = board->FindItem(id) != nullptr;
        const bool connector = item->GetType() == kConnectorKind;
        if (shown && !connector)
            board->SelectItem(item);
        board->SetItemColor(id, color, false);
        // Comes after the colour is set, so that the connector is refreshed with the restored one.
        if (shown && connector)
            board->DidUpdateItem(*item, nullptr, true);
    }
    return redo;
}
