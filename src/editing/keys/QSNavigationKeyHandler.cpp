/*
 * Carries out one caret movement: words go through the text's own MoveSelection, pages are worked
 * out here from the geometry, and both end by scrolling the selection into view.
 */
#include "editing/keys/QSNavigationKeyHandler.h"

#include "editing/QSEditingPane.h"
#include "enginetext/text/QSRozavText.h"

#include <algorithm>

namespace {
// The unit of MoveSelection that goes by words.
constexpr int kWordUnit = 2;
} // namespace

QSNavigationKeyHandler::QSNavigationKeyHandler(QSEditingPane& pane, Move move)
    : mPane(pane), mMove(move) {}

bool QSNavigationKeyHandler::HandleKey() {
    QSRozavText* text = mPane.GetRozavText();
    if (!text)
        return false;
    if (mMove.unit == kByWord)
        text->MoveSelection(kWordUnit, mMove.forward ? 1 : 0, mMove.extend);
    else
        MoveByPage(*text);
    mPane.ScrollSelectionIntoView();
    return true;
}

void QSNavigationKeyHandler::MoveByPage(QSRozavText& text) {
    const QSGenericRange<int> selection = text.GetSelection();
    // The moving end follows the direction alone: the selection's end going forward, its start
    // going back.
    const int from = mMove.forward ? selection.end : selection.start;
    const QSGenericRect<int> caret = text.GetCharRect(true, true, QSPositionSpec(from));
    // A view too small to show a line still moves by one line.
    const int page = std::max(text.GetVisibleBounds().height, caret.height);
    // Aims from the caret's middle: with y 100, height 20 and a view of 400, forward gives 510 and
    // back -290.
    const int y = caret.y + caret.height / 2 + (mMove.forward ? page : -page);
    int to = text.Geometry().PositionFromPoint({caret.x, y});
    // No progress in the wanted direction means that the edge of the text is reached.
    if (mMove.forward && to <= from)
        to = text.GetTextLength();
    else if (!mMove.forward && to >= from)
        to = 0;
    QSGenericRange<int> moved{to, to};
    if (mMove.extend)
        moved =
            mMove.forward
                ? QSGenericRange<int>{std::min(selection.start, to), std::max(selection.start, to)}
                : QSGenericRange<int>{std::min(to, selection.end), std::max(to, selection.end)};
    text.Selection().SetSelection(QSRangeSpec(moved), true);
}
