/*
 * Fills the outline's rows and turns keys, menu choices and resizes into work on the grid. New and
 * refreshed rows both pass through setCellValues, which copies the core pane's display settings
 * and the script's scene into the cell. Tab and Backtab arrive as cell notifications and end in
 * focusField with a row and a field. The field toggles go to the core pane as command numbers,
 * while a chosen menu command goes to the application.
 */
#include "outline/qt/QKOutlinePaneViewController.h"

#include "core/app/QSApp.h"
#include "core/commands/QSCommandUIObject.h"
#include "outline/QSOutlinePane.h"
#include "outline/qt/QKOutlineCellView.h"
#include "outline/qt/QKScenePane.h"
#include "outline/qt/VZCollectionView.h"
#include "script/document/QSScript.h"

#include <QAbstractScrollArea>
#include <QEvent>

namespace {

// The three toggle slots send these to the core pane's DoCommand, so the numbers have to agree
// with the ones it handles.
constexpr int32_t kToggleSummary = 1707;
constexpr int32_t kToggleAction = 1708;
constexpr int32_t kToggleTitle = 1709;
// Commands the outline never offers.
constexpr int32_t kOutlineDisabled[] = {1401, 17041, 50001};

} // namespace

QKOutlinePaneViewController::QKOutlinePaneViewController(VZCollectionView* view, QSScript* script,
                                                         QSOutlinePane* corePane,
                                                         QKScenePaneBase* platformPane)
    : QKScenePaneViewController(view, script, corePane, platformPane), mOutlinePane(corePane) {
    // The viewport is watched rather than the grid, because its width is the one the rows take. A
    // view that has no scroll area at this moment gets no filter.
    if (view && view->enclosingScrollArea())
        view->enclosingScrollArea()->viewport()->installEventFilter(this);
}

bool QKOutlinePaneViewController::eventFilter(QObject* watched, QEvent* event) {
    VZCollectionView* view = collectionView();
    if (view && view->enclosingScrollArea() &&
        watched == view->enclosingScrollArea()->viewport() && event->type() == QEvent::Resize)
        adjustCellsForView(*view);
    // The resize is passed on after the rows are adjusted, so the base class still sees it.
    return QKScenePaneViewController::eventFilter(watched, event);
}

// The rows take the width the scroll area shows.
void QKOutlinePaneViewController::adjustCellsForView(VZCollectionView& view) {
    const QAbstractScrollArea* area = view.enclosingScrollArea();
    const double width = area ? area->viewport()->width() : view.width();
    // Only a changed width sets the size: a viewport going from 600 to 480 wide makes the rows 480
    // at their old height, while a change of height alone does nothing here.
    if (width != view.cellSize().width())
        view.setCellSize(QSizeF(width, view.cellSize().height()));
}

VZCollectionViewCell* QKOutlinePaneViewController::cellForIndex(VZCollectionView& view,
                                                                uint64_t index) {
    auto* cell =
        qobject_cast<QKOutlineCellView*>(view.dequeueReusableCellWithIdentifier(cellIdentifier()));
    // Null when there is no cell to reuse, or one of another kind. connectCell runs for a new cell
    // only; a reused one skips it and just gets new values.
    if (cell == nullptr) {
        cell = new QKOutlineCellView(cellIdentifier(), mOutlinePane ? mOutlinePane->GetFont()
                                                                    : QSFontSpec());
        connectCell(*cell);
    }
    setCellValues(*cell, index);
    return cell;
}

// Asking followEditedScene does more than test: it also moves the stored offset of the edit to
// where the scene now stands. An index below zero is turned away first, since the cast to uint64_t
// would make a huge number of it.
void QKOutlinePaneViewController::refreshCell(VZCollectionView&, VZCollectionViewCell& cell) {
    auto* row = qobject_cast<QKOutlineCellView*>(&cell);
    if (row == nullptr || row->index() < 0)
        return;
    // A row being edited stays with the scene the edit began on, wherever that scene went; it
    // ends without a commit when the scene is gone.
    if (row->isEditing() && row->followEditedScene() < 0)
        row->abandonEdit();
    setCellValues(*row, uint64_t(row->index()));
}

void QKOutlinePaneViewController::setCellValues(QKOutlineCellView& cell, uint64_t index) {
    VZCollectionView* view = collectionView();
    if (mOutlinePane == nullptr || view == nullptr)
        return;
    cell.setDisplayMode(mOutlinePane->GetDisplayMode());
    cell.setSelected(view->isCellSelectedAtIndex(index));
    // A reused cell may still carry the mark of the row it showed before.
    cell.setDrawDropIndicatorOnSide(QKSceneCellView::kNoSide);
    cell.setTitleVisible(mOutlinePane->IsTitleVisible());
    cell.setActionVisible(mOutlinePane->IsActionVisible());
    cell.setSummaryVisible(mOutlinePane->IsSummaryVisible());
    cell.resize(int(view->cellSize().width()), cell.height());
    QSScript* script = mOutlinePane->GetScript();
    cell.setScene(script ? script->GetScene(int(index)) : QSScene());
    // The height is read last, after the visible fields, the width and the scene are set, because
    // the row's height depends on which fields it shows.
    view->initCellSize(QSizeF(view->cellSize().width(), cell.height()));
}

void QKOutlinePaneViewController::handleContextMenu(const QPoint& point) {
    VZCollectionView* view = collectionView();
    if (mOutlinePane == nullptr || view == nullptr)
        return;
    auto* cell = qobject_cast<QKOutlineCellView*>(view->cellAtIndex(view->indexOfCellAtMouse()));
    // Noted before the fields are locked for the menu, so that a field that was read-only already
    // stays so afterwards. While locked, a QKSceneCellTextField hands any focus it gets to the
    // grid instead of beginning an edit.
    const bool headingEditable = cell && !cell->sceneHeading()->isReadOnly();
    const bool titleEditable = cell && !cell->titleText()->isReadOnly();
    if (cell) {
        cell->sceneHeading()->setReadOnly(true);
        cell->titleText()->setReadOnly(true);
    }
    const QPoint global = view->window()->mapToGlobal(point);
    const QSContextMenuItem chosen = mOutlinePane->ShowContextMenu({global.x(), global.y()});
    // The menu's command may have rebuilt the cells.
    if (cell && view->cellAtIndex(uint64_t(cell->index())) == cell) {
        cell->sceneHeading()->setReadOnly(!headingEditable);
        cell->titleText()->setReadOnly(!titleEditable);
    }
    // The command runs after the fields have their state back, so it can begin an edit in them. An
    // id of 0 runs nothing.
    if (chosen.mCommandId != 0)
        if (QSApp* app = QSApp::Instance())
            app->PerformCommandWithID(chosen.mCommandId, true);
}

bool QKOutlinePaneViewController::updateCommand(QSCommandUIObject& command) {
    for (int32_t id : kOutlineDisabled) {
        if (command.GetTag() == id) {
            command.SetEnabled(false);
            // Returning true here keeps the base class from being asked, which might enable the
            // command again.
            return true;
        }
    }
    return QKScenePaneViewController::updateCommand(command);
}

void QKOutlinePaneViewController::focusField(int64_t index, bool title) {
    VZCollectionView* view = collectionView();
    if (view == nullptr || index < 0 || uint64_t(index) >= view->numberOfCells())
        return;
    view->scrollToCellAtIndex(index);
    // Selection has to come before the focus: a QKSceneCellTextField on an unselected cell gives
    // the focus away to the grid.
    view->selectCellAtIndex(uint64_t(index), true);
    if (auto* cell = qobject_cast<QKOutlineCellView*>(view->cellAtIndex(uint64_t(index)))) {
        QLineEdit* field = title ? cell->titleText() : cell->sceneHeading();
        // With its field hidden, as a title can be, the row is still scrolled to and selected, but
        // no edit begins.
        if (field->isVisible())
            field->setFocus(Qt::TabFocusReason);
    }
}

// Goes by the grid's current row and the pane's editing state, not by the index passed in. With
// three rows, Tab in the heading of row 1 leads to the title of row 1, and from there to the
// heading of row 2. In the title of row 2 the test 3 < 3 fails and the focus stays.
void QKOutlinePaneViewController::sceneViewEditNextField(int64_t, const QString& identifier) {
    VZCollectionView* view = collectionView();
    if (!shouldRespondToSceneViewNotification(QKSceneCellView::kTab, identifier) || !view ||
        !platformPane() || view->currentIndex() == VZCollectionView::kNotFound)
        return;
    const auto current = int64_t(view->currentIndex());
    const int state = platformPane()->GetEditingState();
    if (state == QSScenePane::kTitleField) {
        if (uint64_t(current + 1) < view->numberOfCells())
            focusField(current + 1, false);
    } else if (state == QSScenePane::kHeadingField) {
        focusField(current, true);
    }
}

// The same path backwards: from the title of row 2 to its heading, then to the title of row 1. The
// heading of row 0 has nothing before it and keeps the focus.
void QKOutlinePaneViewController::sceneViewEditPreviousField(int64_t, const QString& identifier) {
    VZCollectionView* view = collectionView();
    if (!shouldRespondToSceneViewNotification(QKSceneCellView::kBacktab, identifier) || !view ||
        !platformPane() || view->currentIndex() == VZCollectionView::kNotFound)
        return;
    const auto current = int64_t(view->currentIndex());
    const int state = platformPane()->GetEditingState();
    if (state == QSScenePane::kTitleField)
        focusField(current, false);
    else if (state == QSScenePane::kHeadingField && current > 0)
        focusField(current - 1, true);
}

void QKOutlinePaneViewController::toggleActionField() {
    if (mOutlinePane)
        mOutlinePane->DoCommand(kToggleAction);
}

void QKOutlinePaneViewController::toggleTitleField() {
    if (mOutlinePane)
        mOutlinePane->DoCommand(kToggleTitle);
}

void QKOutlinePaneViewController::toggleSummaryField() {
    if (mOutlinePane)
        mOutlinePane->DoCommand(kToggleSummary);
}
