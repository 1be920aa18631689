// How a text view shows the cards a paragraph is linked to: the board views install the card
// popover of a window in QSAbstractSingleton<QKLinksPopover> at start-up; while none is
// installed a view shows no cards.
#pragma once

#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericRect.h"

#include <functional>
#include <memory>
#include <set>

class QSDisplayBoardBase;
class QWidget;

class QKLinksPopover {
public:
    // The edge of the anchor that callers in a text prefer: its left.
    static constexpr int kMinXEdge = 0;

    virtual ~QKLinksPopover() = default;
    // Shows the board's cards of the identifiers beside the anchor, in the view's coordinates,
    // once the pointer has rested there; nothing for a view without a window or a board that
    // shows no cards.
    virtual void ShowLinks(QWidget& view, int preferredEdge,
                           const std::shared_ptr<QSDisplayBoardBase>& board,
                           std::function<std::set<QSUUID>()> items,
                           std::function<QSGenericRect<int>()> anchor) = 0;
};
