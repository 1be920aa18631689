/*
 * Ties the outline pane to its Qt grid. The constructor makes the view controller, attaches the
 * pane to the script and sets a single column; later calls turn scene indices into cells to find
 * field positions, start edits or print. The pane can exist without a grid, so the methods that
 * use the grid or its controller test for null first.
 */
#include "outline/qt/QKOutlinePane.h"

#include "outline/qt/QKOutlineCellView.h"
#include "outline/qt/QKOutlinePaneViewController.h"
#include "outline/qt/VZCollectionView.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSPrintFactory.h"
#include "printing/scenes/QSOutlinePrinter.h"

// Generates the template's member code for QSOutlinePane in this one place.
template class QKScenePane<QSOutlinePane>;

namespace {

// The result is in window coordinates. isHidden() is true only for a field hidden explicitly, so
// one in a window not yet shown still has a frame.
QSGenericRect<int> FrameIn(const QWidget& field, const QWidget& view) {
    if (field.isHidden())
        return {};
    const QRect frame(field.mapTo(view.window(), QPoint(0, 0)), field.size());
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

} // namespace

QKOutlinePane::QKOutlinePane(VZCollectionView* collectionView, QSScript* script)
    : QKScenePane<QSOutlinePane>(script) {
    // The controller exists before the pane attaches and initializes, and it keeps a pointer to
    // this pane.
    if (collectionView)
        SetViewController(
            std::make_unique<QKOutlinePaneViewController>(collectionView, script, this, this));
    AttachToScript(script);
    Initialize();
    if (GetViewController()) {
        GetViewController()->rebuildCells();
        SetColumnCountOf(1);
    }
}

QKOutlinePane::~QKOutlinePane() {
    // Editing ends while this is still a whole QKOutlinePane; in the base destructor, virtual
    // calls would no longer reach its overrides.
    if (GetViewController())
        GetViewController()->endEditing();
    SetEditingState(kNoField);
}

void QKOutlinePane::Print() {
    QSScript* script = GetScript();
    auto* factory = QSAbstractSingleton<QSPrintFactory>::Instance();
    if (script == nullptr || factory == nullptr)
        return;
    // Takes over the selection, the shown fields and the cell height as they are at the moment of
    // printing.
    QSOutlinePrinter printer(QSPrintSpec(factory->NewPrintSpec()),
                             QSScenePrinter::GetScriptTitle(*script), *script,
                             GetSelectedSceneIndices(), IsTitleVisible(), IsActionVisible(),
                             IsSummaryVisible(), GetCellHeight());
    printer.RunPrintCommand();
}

QKOutlinePaneViewController* QKOutlinePane::GetOutlineController() const {
    // The cast relies on the type the constructor installs; a null controller stays null.
    return static_cast<QKOutlinePaneViewController*>(GetViewController());
}

void QKOutlinePane::SetScriptOf(QSScript* script) {
    SetScript(script);
    if (VZCollectionView* view = GetCollectionView())
        view->restart();
    Initialize();
    AttachToScript(script);
}

QSGenericRect<int> QKOutlinePane::GetHeadingTextRect(int index) {
    VZCollectionView* view = GetCollectionView();
    // The index is tested before the cast, because -1 as uint64_t would become a huge index.
    auto* cell = view && index >= 0
                     ? qobject_cast<QKOutlineCellView*>(view->cellAtIndex(uint64_t(index)))
                     : nullptr;
    return cell ? FrameIn(*cell->sceneHeading(), *view) : QSGenericRect<int>();
}

QSGenericRect<int> QKOutlinePane::GetTitleRect(int index) {
    VZCollectionView* view = GetCollectionView();
    auto* cell = view && index >= 0
                     ? qobject_cast<QKOutlineCellView*>(view->cellAtIndex(uint64_t(index)))
                     : nullptr;
    return cell ? FrameIn(*cell->titleText(), *view) : QSGenericRect<int>();
}

QSGenericPoint<int> QKOutlinePane::GetEmptySpacePoint() {
    VZCollectionView* view = GetCollectionView();
    // Handled first, so that the count minus one below names a real cell.
    if (view == nullptr || view->numberOfCells() == 0)
        return {0, 5};
    VZCollectionViewCell* last = view->cellAtIndex(view->numberOfCells() - 1);
    if (last == nullptr)
        return {0, 5};
    const QRect frame = last->geometry();
    // Half-way across and 5 below the last row: a cell at (0, 300) of 400 by 80 gives (200, 385).
    // The point is relative to the cell's parent, not to the window as in FrameIn().
    return {int(frame.x() + frame.width() * 0.5), frame.y() + frame.height() + 5};
}

int QKOutlinePane::GetFirstVisibleSceneIndex() {
    return GetViewController() ? GetViewController()->firstVisibleSceneIndex() : -1;
}

void QKOutlinePane::BeginEditSceneHeading(int index, const QSGenericPoint<int>&) {
    // The state names the field before BeginEdit() runs, which is given only the pane and the
    // index.
    SetEditingState(kHeadingField);
    mEdit.BeginEdit(this, index);
}

void QKOutlinePane::BeginEditTitle(int index, const QSGenericRect<int>&) {
    SetEditingState(kTitleField);
    mEdit.BeginEdit(this, index);
}

void QKOutlinePane::OutlineFieldsChanged() {
    // A row's height depends on its shown fields, so the whole grid starts over.
    if (VZCollectionView* view = GetCollectionView())
        view->restart();
}
