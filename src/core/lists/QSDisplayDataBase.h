// What the lower layers ask of a board item, which shows one list item on one board; the board
// area derives its display items from it.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/prefs/QSColor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QSDisplayBoardBase;
class QSListItem;

// How a card shows one editable attribute in a text control.
struct QSItemControlSpec {
    bool editable = true;
    // Which of the card's controls it is; the item says which one is being edited.
    int32_t editControlID = 0;
    bool wantsFirstFocus = false;
    // Copied into the control's text when the control first shows it.
    std::string text;
};

// The base answers the questions of the card controls as an item that shows no controls would:
// no control spec, no focus, not selected, no stored selection.
class QSDisplayDataBase {
public:
    // The state flag set while the item's card is being edited.
    static constexpr uint32_t kEditingStateFlag = 4;
    // The location of a stored selection that stores none.
    static constexpr int kNoSelection = 0x7FFFFFFF;

    virtual ~QSDisplayDataBase() = default;

    // Attaches the item to the board, keeping a weak reference to it.
    virtual void SetBoard(QSDisplayBoardBase* board);
    std::shared_ptr<QSDisplayBoardBase> GetBoard() const { return mBoard.lock(); }

    // The control the card shows for the attribute key; none when it shows none.
    virtual std::optional<QSItemControlSpec> GetControlSpec(const std::string&) const {
        return std::nullopt;
    }
    // Whether the item's controls may take the focus at all, and whether they may now.
    virtual bool CanTakeFocus() const { return false; }
    virtual bool AcceptsFocus() const { return false; }
    virtual uint32_t GetStateFlags() const { return 0; }
    virtual bool IsSelected() const { return false; }
    // Makes the item the selection of its board.
    virtual void SelectOnBoard() {}
    // The control of the card being edited; 0 for none.
    virtual int32_t GetEditControlID() const { return 0; }
    // The selection the edited control had when last drawn.
    virtual QSGenericRange<int> GetEditSelection() const { return {kNoSelection, kNoSelection}; }
    virtual void SetEditSelection(const QSGenericRange<int>&) {}
    virtual void ClearEditingState() {}
    // The colour the card's controls are drawn on.
    virtual QSColor GetColor() const { return QSColor::White(); }
    virtual bool IsHidden() const { return false; }

    // The list item that made this board item; not owned. Cleared when that list item goes
    // while it still shows this board item.
    QSListItem* mListItem = nullptr;

private:
    std::weak_ptr<QSDisplayBoardBase> mBoard;
};
