/*
 * Carries requests from the core scene pane to the view controller and its grid, and brings back
 * selections, rectangles and scroll positions. Both the controller and the grid can be absent;
 * queries then fall back to values such as -1, 0 or an empty list. Whether a field is being edited
 * decides how a change reaches the cells: they are refreshed in place during an edit, and
 * otherwise mostly rebuilt.
 */
#include "outline/qt/QKScenePane.h"

#include "core/notify/QSNotificationNames.h"
#include "outline/QSScenePane.h"
#include "outline/qt/QKSceneCellView.h"
#include "outline/qt/QKScenePaneViewController.h"
#include "outline/qt/VZCollectionView.h"
#include "outline/qt/VZCollectionViewCell.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "text/qt/QKGraphicsImp.h"
#include "views/qt/widgets/QKResponderChain.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

#include <cmath>

QKScenePaneBase::QKScenePaneBase() : mEditingState(QSScenePane::kNoField) {}

QKScenePaneBase::~QKScenePaneBase() = default;

// The pane owns its controller, so setting another destroys the previous one.
void QKScenePaneBase::SetViewController(std::unique_ptr<QKScenePaneViewController> controller) {
    mViewController = std::move(controller);
}

VZCollectionView* QKScenePaneBase::GetCollectionView() const {
    return mViewController ? mViewController->collectionView() : nullptr;
}

bool QKScenePaneBase::MakeFirstResponder() {
    VZCollectionView* view = GetCollectionView();
    if (view == nullptr)
        return false;
    view->setFocus(Qt::OtherFocusReason);
    // A hidden grid cannot hold the focus yet, so asking for it there counts as success.
    return view->hasFocus() || !view->isVisible();
}

void QKScenePaneBase::FinishEditing() {
    if (mCorePane)
        mCorePane->EndEditing();
}

void QKScenePaneBase::PrepareForSplit() {
    FinishEditing();
}

bool QKScenePaneBase::HasFocusQuery() const {
    VZCollectionView* view = GetCollectionView();
    if (view == nullptr)
        return false;
    const QWidget* focus = QApplication::focusWidget();
    // A field inside a cell counts too, since the cells are children of the grid.
    return focus != nullptr && (focus == view || view->isAncestorOf(focus));
}

void QKScenePaneBase::PostSelectedSceneChanged() {
    if (mCorePane)
        QSScriptPaneInterface::PostSelectedSceneChanged(mCorePane);
}

// Ends whichever field edit is going on, and the card edit only if its own cell was the one being
// edited.
void QKScenePaneBase::EndFieldEditing() {
    QKScenePaneEdit& edit = GetCardEdit();
    // An edit that belongs to another pane is passed over, as its index would point into that
    // pane's grid.
    const auto* cell =
        edit.GetPane() == this ? dynamic_cast<QKSceneCellView*>(cellAtIndex(edit.GetIndex()))
                               : nullptr;
    // Asked before endEditing, which can clear the cell's edit and with it the answer.
    const bool editedThroughEdit = cell != nullptr && cell->isEditing();
    if (mViewController)
        mViewController->endEditing();
    // Reset before EndEdit, so that code reached from there no longer finds the pane editing.
    SetEditingState(QSScenePane::kNoField);
    if (editedThroughEdit)
        edit.EndEdit();
}

bool QKScenePaneBase::IsEditingState() const {
    return mEditingState != QSScenePane::kNoField;
}

// A card that is selected already is left alone, which keeps a selection of several cards intact.
void QKScenePaneBase::selectCard(int32_t index) {
    VZCollectionView* view = GetCollectionView();
    if (view != nullptr && index >= 0 && uint64_t(index) < view->numberOfCells() &&
        !view->isCellSelectedAtIndex(uint64_t(index)))
        view->selectCellAtIndex(uint64_t(index), true);
}

QKSceneCardCell* QKScenePaneBase::cellAtIndex(int32_t index) const {
    VZCollectionView* view = GetCollectionView();
    if (view == nullptr || index < 0)
        return nullptr;
    return qobject_cast<QKSceneCellView*>(view->cellAtIndex(uint64_t(index)));
}

void QKScenePaneBase::PrepareForMenuCommand() {
    VZCollectionView* view = GetCollectionView();
    if (view == nullptr)
        return;
    if (QWidget* window = view->window()) {
        window->activateWindow();
        if (QKResponderChain::FirstResponder(window) != view)
            view->setFocus(Qt::OtherFocusReason);
    }
}

void QKScenePaneBase::Initialize() {
    QSScript* script = mCorePane ? mCorePane->GetScript() : nullptr;
    mReadOnlyCopy = script && script->GetSPText() && script->GetSPText()->IsReadOnly();
    if (script) {
        // The scene list has to be current before scenes are picked by the text selection.
        // mCorePane needs no test here, because a script is only found through it.
        script->RebuildSceneList();
        mCorePane->SelectScenesOfTextSelection();
    }
}

// --- What the core asks.

int QKScenePaneBase::ColumnCount() const {
    return mViewController ? mViewController->cardsAcross() : 1;
}

void QKScenePaneBase::RefreshCellsKeepingFocus() {
    VZCollectionView* view = GetCollectionView();
    if (view == nullptr)
        return;
    // Climbs from the focused widget to the cell that is a direct child of the grid: from a
    // heading field in cell 3 it reaches that cell and keeps 3. The index is kept rather than the
    // pointer, since a rebuild may replace the cell.
    int64_t focused = -1;
    for (QWidget* at = QApplication::focusWidget(); at != nullptr; at = at->parentWidget()) {
        if (auto* cell = qobject_cast<VZCollectionViewCell*>(at);
            cell && cell->parentWidget() == view) {
            focused = cell->index();
            break;
        }
    }
    // The controller needs no null test in either branch, as the grid was reached through it.
    if (IsEditingState())
        mViewController->refreshCells();
    else
        mViewController->rebuildCells();
    if (focused >= 0)
        if (VZCollectionViewCell* cell = view->cellAtIndex(uint64_t(focused)))
            cell->setFocus(Qt::OtherFocusReason);
}

void QKScenePaneBase::SelectSceneRangeOf(int first, int last) {
    if (mViewController)
        mViewController->selectSceneRange(first, last);
}

void QKScenePaneBase::DeselectAll() {
    // The edit ends first, while its cell is still selected.
    if (mCorePane)
        mCorePane->EndEditing();
    if (mViewController)
        mViewController->unselectAllScenes();
}

int QKScenePaneBase::CurrentSelectedScene() const {
    return mViewController ? mViewController->currentSelectedScene() : -1;
}

std::vector<int> QKScenePaneBase::SelectedSceneIndices() const {
    return mViewController ? mViewController->selectedSceneList() : std::vector<int>();
}

QSGenericRect<int> QKScenePaneBase::VisibleRect() const {
    VZCollectionView* view = GetCollectionView();
    if (view == nullptr)
        return {};
    const QRect visible = view->visibleRect();
    return {visible.x(), visible.y(), visible.width(), visible.height()};
}

QSGenericRect<int> QKScenePaneBase::CellRect(int index) const {
    VZCollectionView* view = GetCollectionView();
    if (view == nullptr || index < 0)
        return {};
    if (VZCollectionViewCell* cell = view->cellAtIndex(uint64_t(index))) {
        const QRect frame = cell->geometry();
        return {frame.x(), frame.y(), frame.width(), frame.height()};
    }
    // A cell off screen has its place all the same; no columns count as one.
    const uint64_t columns = std::max<uint64_t>(view->numberOfColumns(), 1);
    const QSizeF size = view->cellSize();
    return {int((uint64_t(index) % columns) * size.width()),
            int((uint64_t(index) / columns) * size.height()), int(size.width()),
            int(size.height())};
}

void QKScenePaneBase::ScrollToY(int y) {
    VZCollectionView* view = GetCollectionView();
    // The scroll bar keeps the value within its range. ScrollByDelta can therefore overshoot: from
    // 30, a delta of -50 asks for -20 and ends at the bar's minimum.
    if (QAbstractScrollArea* area = view ? view->enclosingScrollArea() : nullptr)
        area->verticalScrollBar()->setValue(y);
}

float QKScenePaneBase::GetScrollValue() const {
    return mViewController ? float(mViewController->scrollValue()) : 0;
}

void QKScenePaneBase::ScrollByDelta(int delta) {
    ScrollToY(int(GetScrollValue() + float(delta)));
}

void QKScenePaneBase::SetColumnCountOf(int count) {
    if (mViewController)
        mViewController->setCardsAcross(count);
    // Another column count moves cards to other rows, so the selected one is brought back into
    // view.
    ScrollIntoView(CurrentSelectedScene());
}

int QKScenePaneBase::RowCount() const {
    return mViewController ? mViewController->rowCount() : 0;
}

void QKScenePaneBase::AddToSelection(int index) {
    if (mViewController)
        mViewController->addSceneToSelection(index);
}

void QKScenePaneBase::RemoveFromSelection(int index) {
    if (mViewController)
        mViewController->removeSceneFromSelection(index);
}

void QKScenePaneBase::SelectOnly(int index) {
    if (mViewController)
        mViewController->selectScene(index);
}

void QKScenePaneBase::ExtendTo(int index) {
    if (mViewController)
        mViewController->extendSelectionWithIndex(index);
}

int QKScenePaneBase::DropIndex() const {
    return mViewController ? mViewController->dropCell() : -1;
}

void QKScenePaneBase::SetDropIndexOf(int index) {
    // A negative index means no drop cell; cast directly, -1 would become a huge index instead.
    if (mViewController)
        mViewController->setDropCellIndex(index < 0 ? VZCollectionView::kNotFound
                                                    : uint64_t(index));
}

QSGraphics QKScenePaneBase::MakeGraphics() const {
    return QSGraphics(std::make_shared<QKGraphicsImp>());
}

void QKScenePaneBase::ScrollIntoView(int index) {
    if (VZCollectionView* view = GetCollectionView())
        view->scrollToCellAtIndex(index);
}

void QKScenePaneBase::ScrollToTop(int index) {
    if (VZCollectionView* view = GetCollectionView())
        view->scrollCellToTop(index);
}

int QKScenePaneBase::CellHeight() const {
    VZCollectionView* view = GetCollectionView();
    return view ? int(view->cellSize().height()) : 0;
}

void QKScenePaneBase::Reload() {
    if (VZCollectionView* view = GetCollectionView())
        view->refreshData();
}

// During an edit, or when only scene properties changed, the cells are refreshed and the selection
// is not touched. Otherwise they are rebuilt, and the selection is restored only for
// kScriptChanged; any other name rebuilds without restoring it.
void QKScenePaneBase::HandleScriptChangedWith(const std::string& name) {
    if (!mViewController || !mCorePane)
        return;
    // Taken before the cells are rebuilt, as the selection may not survive that.
    const std::vector<int> selection = SelectedSceneIndices();
    const bool editing = IsEditingState();
    if (editing || name == QSNotificationNames::kScenePropertiesChanged)
        mViewController->refreshCells();
    else
        mViewController->rebuildCells();
    // Restoring the selection would end the writer's edit, which stays with its scene.
    if (name == QSNotificationNames::kScriptChanged && !editing)
        mCorePane->RestoreSelection(selection);
}
