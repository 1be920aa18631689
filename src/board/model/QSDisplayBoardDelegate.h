// How a board tells its views what changed and asks them what only a view knows. Every
// operation does nothing or answers the neutral value, so a view overrides only what it needs.
#pragma once

#include "core/base/QSUUID.h"
#include "core/commands/QSUndoObject.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRange.h"
#include "core/geometry/QSGenericRect.h"

#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class QSDisplayBoard;
class QSFileSpec;
class QSItem;
class QSListItem;
class QSScript;

class QSDisplayBoardDelegate {
public:
    // What a view reports of a position or an area it may not know.
    template <typename T> struct Answer {
        bool found = false;
        T value{};
    };

    virtual ~QSDisplayBoardDelegate() = default;

    virtual bool IsActive() { return false; }
    virtual void ExportToPDF(QSDisplayBoard&, const QSFileSpec&) {}
    // The front-most shown list item whose display item holds the point.
    virtual std::shared_ptr<QSListItem> FindItemAtPoint(QSDisplayBoard& board,
                                                        const QSGenericPoint<int>& point);
    // Every such list item, front-most first.
    virtual std::list<std::shared_ptr<QSListItem>>
    FindItemsAtPoint(QSDisplayBoard& board, const QSGenericPoint<int>& point);
    virtual void DidPushItemToBack(QSDisplayBoard&, const QSUUID&) {}
    virtual void DidPushItemToFront(QSDisplayBoard&, const QSUUID&) {}
    virtual void DidSelectItem(QSDisplayBoard&, const QSUUID&) {}
    virtual void DidSelectItemText(QSDisplayBoard&) {}
    virtual void DidUnselectItem(QSDisplayBoard&, const QSUUID&) {}
    virtual void DoResetOfRects(std::list<QSUUID>&) {}
    virtual void InvalidateItem(QSDisplayBoard&, const QSUUID&) {}
    // Grows the board's display area to hold the item.
    virtual void DidUpdateItem(QSDisplayBoard& board, const QSUUID& id, bool flag);
    virtual void DidUpdateItems(QSDisplayBoard&, const std::vector<std::shared_ptr<QSItem>>&) {}
    virtual void DidAddItem(QSDisplayBoard&, const QSUUID&) {}
    virtual void DidRemoveItem(QSDisplayBoard&, const QSUUID&, const QSGenericRect<int>&) {}
    // What runs an undo of the board before the undone step itself: the base only performs it.
    virtual std::function<void(QSUndoObject&, QSUndoObject&)> PrepareUndo(QSDisplayBoard&) {
        return [](QSUndoObject& undo, QSUndoObject& redo) { undo.PerformUndo(redo); };
    }
    virtual void WillUndoItemAttribute(QSDisplayBoard&, const QSUUID&, const std::string&) {}
    virtual void DidUndoItemAttribute(QSDisplayBoard&, const QSUUID&, const std::string&) {}
    virtual void EditItemAtPoint(QSDisplayBoard&, const QSGenericPoint<int>&, QSUUID) {}
    virtual void ScrollWindow(QSDisplayBoard&, const QSGenericPoint<int>&, void*, bool) {}
    virtual void DidChangeDisplayArea(QSDisplayBoard&, const QSGenericRect<int>&) {}
    // A false answer stops the drag.
    virtual bool DidDragSelection(QSDisplayBoard&, const QSGenericPoint<int>&,
                                  const QSGenericPoint<int>&) {
        return true;
    }
    virtual void InvalidateRect(QSDisplayBoard&, const QSGenericRect<int>&) {}
    virtual void WillInitFromScript(QSDisplayBoard&, QSScript*) {}
    virtual void DidInitFromScript(QSDisplayBoard&, QSScript*) {}
    virtual void DidChangeZoomLevel(QSDisplayBoard&, double /*previous*/) {}
    // Before a zoom of the Rozov Edo the view readies its scrolling.
    virtual void WillChangeZoomLevel(QSDisplayBoard& board, double level);
    virtual void DidChangeZOrder(QSDisplayBoard&) {}
    virtual void WillScroll(QSDisplayBoard&) {}
    virtual void WillChangeFocusedItem(QSDisplayBoard&, const QSUUID& /*current*/,
                                       const QSUUID& /*next*/) {}
    virtual void DidChangeFocusedItem(QSDisplayBoard&, const QSUUID& /*current*/,
                                      const QSUUID& /*previous*/) {}
    virtual void DidChangeEnabled(QSDisplayBoard&, bool) {}
    virtual void SetItemSelection(QSDisplayBoard&, const QSUUID&, const QSGenericRange<int>&) {}
    virtual void DidChangeTheme(QSDisplayBoard&) {}
    virtual Answer<QSGenericPoint<int>> GetActiveScrollPosition(QSDisplayBoard&) { return {}; }
    virtual void SetActiveScrollPosition(QSDisplayBoard&, const QSGenericPoint<int>&) {}
    virtual void ScrollToActivePosition() {}
    virtual Answer<QSGenericRect<int>> GetActiveVisibleArea(QSDisplayBoard&) { return {}; }
    virtual void ReportCommandException(QSDisplayBoard&, std::exception_ptr) {}
};
