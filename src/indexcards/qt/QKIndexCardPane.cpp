/*
 * Ties the core cards pane to a grid of card cells. The constructor installs the view controller,
 * attaches to the script, applies the stored font and column count and then has the cards made.
 * Positions are worked out from the cells and given in window coordinates. Starting an edit
 * records the field in the editing state and hands over to mEdit; committing reads that state back
 * to choose the method of the edited card. Without a grid there is no controller, and the methods
 * fall back to empty or default results.
 */
#include "indexcards/qt/QKIndexCardPane.h"

#include "core/base/QSAbstractSingleton.h"
#include "indexcards/QSPrintCardsDialog.h"
#include "indexcards/qt/QKIndexCardCellView.h"
#include "indexcards/qt/QKIndexCardPaneViewController.h"
#include "outline/qt/VZCollectionView.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextData.h"

#include <QAbstractScrollArea>

#include <algorithm>
#include <stdexcept>

// The explicit instantiation compiles the template base's members for this pane in this unit.
template class QKScenePane<QSIndexCardPane>;

QKIndexCardPane::QKIndexCardPane(VZCollectionView* collectionView, QSScript* script)
    : QKScenePane<QSIndexCardPane>(script) {
    if (collectionView)
        SetViewController(
            std::make_unique<QKIndexCardPaneViewController>(collectionView, script, this, this));
    AttachToScript(script);
    Initialize();
    // The stored font and count come before the cards are made, so that only the cards in
    // view are made, once.
    int across = kDefaultCardsAcross;
    // Without a text the default count stands, and a font without a name leaves the pane's own
    // font in place.
    if (QSSPText* text = GetSPText()) {
        const QSSPTextData& data = text->GetTextData();
        if (!data.GetCardFont().GetName().empty())
            SetFont(data.GetCardFont());
        // A count a file gave outside the offered ones is the default.
        across = data.GetCardsAcross();
        if (across < kFewestCardsAcross || across > kMostCardsAcross)
            across = kDefaultCardsAcross;
    }
    SetColumnCount(across);
    if (GetViewController())
        GetViewController()->rebuildCells();
}

// The edit is ended in the destructor's body because the base class, which holds the controller,
// is still whole at this point.
QKIndexCardPane::~QKIndexCardPane() {
    if (GetViewController())
        GetViewController()->endEditing();
    SetEditingState(kNoField);
}

void QKIndexCardPane::Print() {
    QSScript* script = GetScript();
    auto* dialogs = QSAbstractSingleton<QSPrintCardsDialogFactory>::Instance();
    // The last argument tells the dialog whether the cards show script text or summaries. Without
    // a script or a dialog factory nothing happens.
    if (script != nullptr && dialogs != nullptr)
        dialogs->Open(*script, GetSelectedSceneIndices(), GetDisplayMode() == kScriptCards);
}

QKIndexCardPaneViewController* QKIndexCardPane::GetCardController() const {
    // The cast is unchecked and relies on the constructor having installed this type of
    // controller. Null stays null.
    return static_cast<QKIndexCardPaneViewController*>(GetViewController());
}

QSGenericRect<int> QKIndexCardPane::GetHeadingTextRect(int index) {
    VZCollectionView* view = GetCollectionView();
    auto* card = view && index >= 0
                     ? qobject_cast<QKIndexCardCellView*>(view->cellAtIndex(uint64_t(index)))
                     : nullptr;
    // The rectangle is empty for an index without a card and for a card too low to show its top
    // line. isHidden asks about the field itself, so a hidden parent does not count.
    if (card == nullptr || card->sceneHeading()->isHidden())
        return {};
    const QWidget& field = *card->sceneHeading();
    const QRect frame(field.mapTo(view->window(), QPoint(0, 0)), field.size());
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

// Take cards 90 high, two across. Five cards fill three rows, 270 in all: with 400 shown the point
// lies 5 below the last card. With 270 shown, 5 % 2 = 1 means the last row has room, and the point
// lies 5 to the right. Six cards give 6 % 2 = 0 and the exception. An empty grid has an empty last
// rectangle, so with some height shown the point is (0, 5) in the grid.
QSGenericPoint<int> QKIndexCardPane::GetEmptySpacePoint() {
    VZCollectionView* view = GetCollectionView();
    if (view == nullptr)
        return {};
    const uint64_t count = view->numberOfCells();
    QRect last;
    if (count > 0)
        if (VZCollectionViewCell* cell = view->cellAtIndex(count - 1))
            last = cell->geometry();
    // The grid is only as tall as its rows: the room under them is the scroll area's.
    const QAbstractScrollArea* area = view->enclosingScrollArea();
    const int shownHeight =
        std::max(GetVisibleRect().height, area ? area->viewport()->height() : 0);
    QPoint point;
    if (shownHeight > RowCount() * last.height()) {
        point = QPoint(last.x() + last.width() / 2, last.y() + last.height() + 5);
    } else if (count % uint64_t(std::max(1, GetCardsAcross())) == 0) {
        throw std::invalid_argument("There is no visible empty space to click");
    } else {
        point = QPoint(last.x() + last.width() + 5, last.y() + last.height() / 2);
    }
    const QPoint inWindow = view->mapTo(view->window(), point);
    return {inWindow.x(), inWindow.y()};
}

void QKIndexCardPane::BeginEditSceneHeading(int index, const QSGenericPoint<int>&) {
    // The editing state is set first, so it already names the field when the edit begins. The
    // point is not used.
    SetEditingState(kHeadingField);
    mEdit.BeginEdit(this, index);
}

void QKIndexCardPane::BeginEditingSummary(int index, const QSGenericPoint<int>&) {
    SetEditingState(kSummaryField);
    mEdit.BeginEdit(this, index);
}

// A rectangle at (0, 0), 200 by 20, becomes one at (5, 4), 188 by 21.
void QKIndexCardPane::AdjustHeadingRect(QSGenericRect<int>& rect) {
    rect.x += kHeadingInsetX;
    rect.y += kHeadingInsetY;
    rect.width -= 12;
    rect.height += 1;
}

// The inset is taken from both sides: 200 by 120 at (0, 0) becomes 190 by 110 at (5, 5).
void QKIndexCardPane::AdjustSummaryFrame(QSGenericRect<int>& frame) {
    frame.x += kSummaryInset;
    frame.y += kSummaryInset;
    frame.width -= 2 * kSummaryInset;
    frame.height -= 2 * kSummaryInset;
}

void QKIndexCardPane::CommitEditing() {
    QKIndexCardPaneViewController* controller = GetCardController();
    QKIndexCardCellView* card = controller ? controller->editedCard() : nullptr;
    if (card == nullptr)
        return;
    // The summary goes through endSummaryEdit because commitSummary alone writes the text but
    // leaves the edit open. commitHeading does both.
    if (GetEditingState() == kHeadingField)
        card->commitHeading();
    else if (GetEditingState() == kSummaryField)
        card->endSummaryEdit();
}

QSGenericPoint<int> QKIndexCardPane::GetCellSize() {
    VZCollectionView* view = GetCollectionView();
    if (view == nullptr)
        return {};
    // Fractions are cut off: a cell 201 wide and 120.6 high is reported as 201 by 120.
    return {int(view->cellSize().width()), int(view->cellSize().height())};
}

int QKIndexCardPane::GetCardsAcross() {
    return GetViewController() ? GetViewController()->cardsAcross() : kDefaultCardsAcross;
}
