/*
 * Translates between a scene pane's int indices, where -1 means none, and the grid's unsigned
 * ones, where kNotFound does, and turns the grid's callbacks into calls on the two halves of the
 * pane. A drag keeps two indices: the gap the scenes would land in and the cell that draws the
 * mark; the gap has to stay set until the core pane has taken the scenes. Field edits arrive as
 * signals from the cells and end up as the platform pane's editing state. Menu slots and the
 * Delete key meet in runCommand, which readies the platform pane before the core pane acts;
 * printing goes round it.
 */
#include "outline/qt/QKScenePaneViewController.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/events/QSPlatformInput.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "outline/QSScenePane.h"
#include "outline/qt/QKSceneCellView.h"
#include "outline/qt/QKScenePane.h"
#include "outline/qt/VZCollectionView.h"
#include "script/document/QSScript.h"
#include "script/scrap/QSSceneCopyScrap.h"
#include "script/text/QSSPText.h"
#include "views/qt/validation/QKCommandValidation.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// The ids go to the core pane's DoCommand through runCommand, except kPrint, which is only
// compared in updateCommand.
constexpr int32_t kCut = 12;
constexpr int32_t kCopy = 13;
constexpr int32_t kPaste = 14;
constexpr int32_t kClear = 15;
constexpr int32_t kSelectAll = 16;
constexpr int32_t kPrint = 9;
constexpr int32_t kInsertNewScene = 1701;
constexpr int32_t kInsertNonSpeakingCharacter = 1211;
// A mask to test against: a double click with even one of these flags set does not reach the core
// pane.
constexpr uint32_t kAnyModifier = QSPlatformInput::kShiftFlag | QSPlatformInput::kControlFlag |
                                  QSPlatformInput::kOptionFlag | QSPlatformInput::kCommandFlag;
// Offered by outgoing drags for other programs; receiveDrag does not take it back in.
constexpr const char* kPlainTextType = "text/plain";

// The commands a scene pane's menus offer that make no sense while the scenes have the focus.
bool IsDisabledInScenePanes(int32_t id) {
    // Both ends of a pair belong to the range, so a single id is written twice: 1204 lies in
    // {1203, 1206}, 1207 in none. The array's size is fixed in its type, so a new pair needs a
    // higher count, and a count set too high would add {0, 0} pairs that match id 0.
    constexpr std::array<std::pair<int32_t, int32_t>, 18> kRanges = {{
        {1005, 1005}, {1103, 1103}, {1201, 1201}, {1203, 1206}, {1301, 1302}, {1304, 1304},
        {1306, 1306}, {1308, 1308}, {1313, 1313}, {1410, 1410}, {1412, 1412}, {1414, 1415},
        {1421, 1421}, {1423, 1423}, {1800, 1800}, {2200, 2204}, {2207, 2208}, {2301, 2301},
    }};
    constexpr std::array<std::pair<int32_t, int32_t>, 7> kMoreRanges = {{
        {2400, 2400}, {2402, 2402}, {2500, 2507}, {2600, 2605}, {2607, 2608}, {2700, 2701},
        {7500, 7502},
    }};
    const auto inside = [id](const auto& range) { return id >= range.first && id <= range.second; };
    return std::any_of(kRanges.begin(), kRanges.end(), inside) ||
           std::any_of(kMoreRanges.begin(), kMoreRanges.end(), inside);
}

// Without the test, kNotFound would be narrowed to an int like a real index instead of giving the
// pane's -1.
int Signed(uint64_t index) {
    return index == VZCollectionView::kNotFound ? -1 : int(index);
}

} // namespace

// The identifier is the controller's own address as text, which no other living controller can
// share; cells carry it back in their notifications. A null grid is allowed: nothing is registered
// then, and the methods that need the grid do nothing or answer with an empty value.
QKScenePaneViewController::QKScenePaneViewController(VZCollectionView* view, QSScript* script,
                                                     QSScenePane* corePane,
                                                     QKScenePaneBase* platformPane)
    : mCollectionView(view), mScript(script), mCorePane(corePane), mPlatformPane(platformPane),
      mCellIdentifier(QString::asprintf("%p", static_cast<void*>(this))),
      mDropCellIndex(VZCollectionView::kNotFound),
      mDropIndicatorCellIndex(VZCollectionView::kNotFound) {
    if (!view)
        return;
    view->setViewController(this);
    view->setDataSource(this);
    view->setDelegate(this);
    view->setAllowsMultipleSelection(true);
}

// The grid is not owned and can outlive the controller, so it must drop it from all three roles or
// it would call a destroyed object. When the grid went first, the QPointer is already null and
// there is nothing to undo.
QKScenePaneViewController::~QKScenePaneViewController() {
    if (VZCollectionView* view = mCollectionView.data()) {
        view->setDataSource(nullptr);
        view->setDelegate(nullptr);
        view->setViewController(nullptr);
    }
}

// --- The pane's questions.

int QKScenePaneViewController::cardsAcross() const {
    const VZCollectionView* view = collectionView();
    // A grid whose column count is not fixed counts as one card across, the same answer as no
    // grid.
    if (!view || view->desiredNumberOfColumns() == VZCollectionView::kNotFixed)
        return 1;
    return int(view->desiredNumberOfColumns());
}

void QKScenePaneViewController::setCardsAcross(int count) {
    if (VZCollectionView* view = collectionView()) {
        // The lower bound of 1 also keeps a negative count from turning into a huge unsigned one.
        view->setDesiredNumberOfColumns(uint64_t(std::max(count, 1)));
        // Comes after the new count is set, so that an override can size its cells from it.
        adjustCellsForView(*view);
    }
}

int QKScenePaneViewController::rowCount() const {
    return collectionView() ? int(collectionView()->numberOfRows()) : 0;
}

void QKScenePaneViewController::selectSceneRange(int first, int last) {
    // The grid takes a start and a length, not two ends: scenes 2 to 4 become {2, 3}. A negative
    // or reversed range leaves the selection as it was.
    if (VZCollectionView* view = collectionView(); view && first >= 0 && last >= first)
        view->selectCellsInRange({uint64_t(first), uint64_t(last - first + 1)}, true);
}

void QKScenePaneViewController::unselectAllScenes() {
    if (VZCollectionView* view = collectionView())
        view->deselectAllCells();
}

int QKScenePaneViewController::currentSelectedScene() const {
    return collectionView() ? Signed(collectionView()->currentIndex()) : -1;
}

std::vector<int> QKScenePaneViewController::selectedSceneList() const {
    if (!collectionView())
        return {};
    const std::vector<int32_t> list = collectionView()->selectionList();
    return std::vector<int>(list.begin(), list.end());
}

void QKScenePaneViewController::addSceneToSelection(int index) {
    // A -1, the pane's "no scene", would otherwise be converted to an enormous cell index. The
    // false is the one difference from selectScene.
    if (VZCollectionView* view = collectionView(); view && index >= 0)
        view->selectCellAtIndex(uint64_t(index), false);
}

void QKScenePaneViewController::removeSceneFromSelection(int index) {
    if (VZCollectionView* view = collectionView(); view && index >= 0)
        view->deselectCellAtIndex(uint64_t(index));
}

void QKScenePaneViewController::selectScene(int index) {
    if (VZCollectionView* view = collectionView(); view && index >= 0)
        view->selectCellAtIndex(uint64_t(index), true);
}

void QKScenePaneViewController::extendSelectionWithIndex(int index) {
    if (VZCollectionView* view = collectionView(); view && index >= 0)
        view->extendSelectionWithCellAtIndex(uint64_t(index));
}

bool QKScenePaneViewController::isCellSelectedAtIndex(int index) const {
    return collectionView() && index >= 0 &&
           collectionView()->isCellSelectedAtIndex(uint64_t(index));
}

int QKScenePaneViewController::dropCell() const {
    // The value names a gap between cells rather than a cell, so it can equal the number of cells,
    // meaning after the last one.
    return Signed(mDropCellIndex);
}

// Moves the gap alone; a drop mark already drawn stays where it is.
void QKScenePaneViewController::setDropCellIndex(uint64_t index) {
    mDropCellIndex = index;
}

double QKScenePaneViewController::scrollValue() const {
    const VZCollectionView* view = collectionView();
    const QAbstractScrollArea* area = view ? view->enclosingScrollArea() : nullptr;
    return area ? area->verticalScrollBar()->value() : 0;
}

int QKScenePaneViewController::firstVisibleSceneIndex() const {
    const VZCollectionView* view = collectionView();
    // An empty grid has no first visible scene, so it is answered before the visible range is
    // asked for.
    if (!view || view->numberOfCells() == 0)
        return -1;
    return Signed(view->visibleRange().location);
}

void QKScenePaneViewController::rebuildCells() {
    if (VZCollectionView* view = collectionView())
        view->reloadData();
}

void QKScenePaneViewController::refreshCells() {
    if (VZCollectionView* view = collectionView())
        view->refreshData();
}

void QKScenePaneViewController::endEditing() {
    // Leaving early when nothing is edited keeps the grid from pulling the focus away from
    // wherever it is.
    if (!mPlatformPane || !mPlatformPane->IsEditingState())
        return;
    // Cleared before the focus moves: an "ended" notification set off by the focus change then
    // matches no field and changes nothing.
    mPlatformPane->SetEditingState(QSScenePane::kNoField);
    if (VZCollectionView* view = collectionView())
        view->setFocus(Qt::OtherFocusReason);
}

// --- Drops.

uint64_t QKScenePaneViewController::dropCellIndexAtPoint(const QPoint& point) const {
    const VZCollectionView* view = collectionView();
    if (!view)
        return VZCollectionView::kNotFound;
    uint64_t index = view->indexOfCellAtPoint(point);
    const uint64_t count = view->numberOfCells();
    // A point that hits no valid cell means a drop after the last one; in an empty grid that is 0.
    if (index >= count)
        return count;
    const QRect rect = view->rectForCellAtIndex(index);
    // With several columns the left and right halves of a cell decide, with one column the upper
    // and lower halves. For cell 3 at x 200 and 100 wide, a point at x 249 gives 3 and one at x
    // 250 gives 4.
    const bool across = view->numberOfColumns() > 1;
    const double origin = across ? rect.x() : rect.y();
    const double extent = across ? rect.width() : rect.height();
    if ((across ? point.x() : point.y()) >= origin + extent * 0.5)
        ++index;
    return std::min(index, count);
}

void QKScenePaneViewController::updateDropCellForDragAt(const QPoint& point) {
    VZCollectionView* view = collectionView();
    if (!view)
        return;
    const uint64_t columns = view->numberOfColumns();
    // The cell under the pointer and the gap differ by one past a cell's middle: over the right
    // half of cell 2 they are 2 and 3. Both are needed to choose which cell draws the mark.
    const uint64_t underMouse = view->indexOfCellAtPoint(point);
    const uint64_t drop = dropCellIndexAtPoint(point);
    // Drag moves that stay in the same gap redraw nothing.
    if (drop == mDropCellIndex)
        return;
    mDropCellIndex = drop;
    clearDropCellIndicator();
    // In an empty grid the gap is already stored as 0, so a drop still has a place, but no cell
    // can show the mark.
    const uint64_t count = view->numberOfCells();
    if (count == 0)
        return;
    uint64_t cellIndex = drop;
    int side = QKSceneCellView::kBefore;
    if (drop < count) {
        if (columns > 1) {
            // The gap before a row's first cell is also the gap after the previous row's last
            // cell. With three columns and gap 3, a pointer over cell 2 puts the mark on the right
            // of cell 2, beside the pointer, instead of on the left of cell 3 a row below.
            const bool startsRow = view->positionOfCellAtIndex(drop).x() == 0;
            if (!startsRow || underMouse == drop) {
                side = QKSceneCellView::kLeft;
            } else {
                cellIndex = underMouse;
                side = QKSceneCellView::kRight;
            }
        }
    } else {
        // No cell follows this gap, so the last one draws the mark on its far side: with five
        // cells, gap 5 is drawn by cell 4.
        cellIndex = count - 1;
        side = columns > 1 ? QKSceneCellView::kRight : QKSceneCellView::kAfter;
    }
    // The cast gives null when there is no cell at the index or it is of another class; the index
    // is remembered all the same, and clearing it later is harmless.
    if (auto* cell = qobject_cast<QKSceneCellView*>(view->cellAtIndex(cellIndex)))
        cell->setDrawDropIndicatorOnSide(side);
    mDropIndicatorCellIndex = cellIndex;
}

void QKScenePaneViewController::clearDropCellIndicator() {
    // Can be called repeatedly. It leaves mDropCellIndex alone, because updateDropCellForDragAt
    // calls it right after storing a new gap; code that finishes a drag has to reset that index
    // itself.
    if (mDropIndicatorCellIndex == VZCollectionView::kNotFound)
        return;
    if (VZCollectionView* view = collectionView())
        if (auto* cell = qobject_cast<QKSceneCellView*>(view->cellAtIndex(mDropIndicatorCellIndex)))
            cell->setDrawDropIndicatorOnSide(QKSceneCellView::kNoSide);
    mDropIndicatorCellIndex = VZCollectionView::kNotFound;
}

// --- Data source.

uint64_t QKScenePaneViewController::numberOfCellsInCollectionView(VZCollectionView&) {
    // A negative count would wrap to a huge unsigned number of cells, hence the lower bound of 0.
    return mCorePane ? uint64_t(std::max(mCorePane->GetSceneCount(), 0)) : 0;
}

QStringList QKScenePaneViewController::pasteboardTypesInCollectionView(VZCollectionView&) {
    // An empty list means that no drag may start. startDrag relies on these tests and then uses
    // the core pane and its script without checking them again, so a test removed here must be
    // added there.
    if (!mCorePane || !mCorePane->GetScript())
        return {};
    const QSSPText* text = mCorePane->GetSPText();
    if (text == nullptr || const_cast<QSSPText*>(text)->IsReadOnly())
        return {};
    return {VZCollectionView::kSceneDragType, kPlainTextType};
}

std::unique_ptr<QMimeData> QKScenePaneViewController::startDrag(VZCollectionView& view) {
    // The edit ends first, so the drag does not begin with the pane still in its editing state.
    endEditing();
    if (pasteboardTypesInCollectionView(view).isEmpty())
        return nullptr;
    QSScript* script = mCorePane->GetScript();
    const std::vector<QSScene> scenes = mCorePane->GetSelectedScenes();
    if (scenes.empty())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    std::string text;
    // Every scene's text is followed by a line break, the last one's too.
    for (const QSScene& scene : scenes)
        text += scene.GetText() + "\n";
    data->setData(kPlainTextType, QByteArray(text.data(), qsizetype(text.size())));
    const QSSceneCopyScrap scrap(*script, scenes);
    QSMemObject memory(0, 256);
    {
        // The inner block destroys the stream before the buffer's data and length are read below.
        QSOStream stream(&memory);
        stream.WriteObject(scrap);
    }
    data->setData(VZCollectionView::kSceneDragType,
                  QByteArray(memory.GetData(), qsizetype(memory.GetLength())));
    return data;
}

void QKScenePaneViewController::receiveDrag(VZCollectionView&, const QMimeData& data,
                                            const QString& type) {
    // Plain text, though offered by startDrag, is ignored here.
    if (type != VZCollectionView::kSceneDragType || !mCorePane)
        return;
    const QByteArray bytes = data.data(type);
    QSSceneCopyScrap scrap;
    try {
        QSMemObject memory(0, 256);
        memory.Write(bytes.constData(), int32_t(bytes.size()));
        // Writing moved the position past the bytes, and the stream reads from the current
        // position, so it goes back to the start.
        memory.SetPosition(0);
        QSIStream stream(&memory);
        stream.ReadObject(scrap);
    } catch (const QSException& error) {
        // Scenes from another program that cannot be read change nothing.
        std::fprintf(stderr, "quillstone: a dropped scene could not be read: %s\n", error.what());
        // A failed read resets the drag just as a successful drop does, but skips DropScenes and
        // DropCompleted.
        clearDropCellIndicator();
        mDropCellIndex = VZCollectionView::kNotFound;
        return;
    }
    // The gap is still set while the scenes are dropped, so the pane can ask where they belong;
    // resetting it any earlier would make dropCell answer -1.
    mCorePane->DropScenes(scrap);
    clearDropCellIndicator();
    mDropCellIndex = VZCollectionView::kNotFound;
    if (mPlatformPane)
        mPlatformPane->DropCompleted();
}

// --- Delegate.

void QKScenePaneViewController::selectionChanged(VZCollectionView&) {
    if (mPlatformPane)
        mPlatformPane->PostSelectedSceneChanged();
}

void QKScenePaneViewController::didSelectCellAtIndex(VZCollectionView&, uint64_t) {
    if (mPlatformPane)
        mPlatformPane->PostSelectedSceneChanged();
}

void QKScenePaneViewController::didDeselectCellAtIndex(VZCollectionView&, uint64_t) {
    if (mPlatformPane)
        mPlatformPane->PostSelectedSceneChanged();
}

void QKScenePaneViewController::didDoubleClickCellAtIndex(VZCollectionView&, uint64_t,
                                                          uint32_t modifiers) {
    if (mCorePane && (modifiers & kAnyModifier) == 0)
        mCorePane->SceneDoubleClicked();
}

VZKeyResult QKScenePaneViewController::keyEventForCellAtIndex(VZCollectionView&, QKeyEvent& event,
                                                              uint64_t) {
    const bool deletes = event.key() == Qt::Key_Delete || event.key() == Qt::Key_Backspace;
    // The keypad modifier is left out of the mask, so the number pad's Delete key counts as
    // unmodified.
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                             Qt::MetaModifier);
    // Key releases are passed on as well, so one stroke runs the command once per press event.
    if (event.type() != QEvent::KeyPress || !deletes || held != Qt::NoModifier)
        return VZKeyResult::kNotHandled;
    runCommand(kClear);
    return VZKeyResult::kHandledStop;
}

void QKScenePaneViewController::draggingUpdatedAt(VZCollectionView&, const QPoint& point) {
    updateDropCellForDragAt(point);
}

void QKScenePaneViewController::draggingEndedAt(VZCollectionView&, const QPoint&) {
    // Both parts have to go. If the old gap were kept, a later drag entering that same gap would
    // look unchanged to updateDropCellForDragAt and get no mark.
    clearDropCellIndicator();
    mDropCellIndex = VZCollectionView::kNotFound;
}

void QKScenePaneViewController::draggingExitedAt(VZCollectionView&, const QPoint&) {
    clearDropCellIndicator();
    mDropCellIndex = VZCollectionView::kNotFound;
}

// --- Validation.

bool QKScenePaneViewController::updateCommand(QSCommandUIObject& command) {
    // The outline prints its rows, the cards open the print cards dialog.
    if (command.GetTag() == kPrint) {
        // Answered before the core pane is asked, because printDocument goes to the platform pane
        // and needs nothing else.
        command.SetEnabled(mPlatformPane != nullptr);
        return true;
    }
    if (mCorePane && mCorePane->UpdateCommandUI(command))
        return true;
    // Reached when the core pane leaves the command open: ids in the table are disabled, all
    // others enabled. The result is true on every path, so a command's validation ends here.
    command.SetEnabled(!IsDisabledInScenePanes(command.GetTag()));
    return true;
}

bool QKScenePaneViewController::validateUserInterfaceItem(QAction& item) {
    return ValidateUserInterfaceItemThroughCommands(item, *this);
}

// --- Field edits.

bool QKScenePaneViewController::shouldRespondToSceneViewNotification(
    const QString& name, const QString& identifier) const {
    static const std::array<const char*, 8> kNames = {
        QKSceneCellView::kHeadingEditBegan, QKSceneCellView::kHeadingEditEnded,
        QKSceneCellView::kSummaryEditBegan, QKSceneCellView::kSummaryEditEnded,
        QKSceneCellView::kTitleEditBegan,   QKSceneCellView::kTitleEditEnded,
        QKSceneCellView::kTab,              QKSceneCellView::kBacktab};
    const bool sceneView = std::any_of(kNames.begin(), kNames.end(),
                                       [&name](const char* known) { return name == known; });
    // The identifier is compared for the eight listed names alone; a heading edit in another
    // controller's cell gives false, while a name not in the list gives true whatever its
    // identifier.
    return !sceneView || identifier == mCellIdentifier;
}

void QKScenePaneViewController::sceneViewEditBegan(const QString& name, int64_t index,
                                                   const QString& identifier) {
    if (!shouldRespondToSceneViewNotification(name, identifier) || !mPlatformPane || index < 0)
        return;
    // The state is set before the selection changes, so whatever the new selection sets off
    // already finds the pane editing. A name that matches none of the three keeps the old state
    // but still selects the cell.
    if (name == QKSceneCellView::kHeadingEditBegan)
        mPlatformPane->SetEditingState(QSScenePane::kHeadingField);
    else if (name == QKSceneCellView::kSummaryEditBegan)
        mPlatformPane->SetEditingState(QSScenePane::kSummaryField);
    else if (name == QKSceneCellView::kTitleEditBegan)
        mPlatformPane->SetEditingState(QSScenePane::kTitleField);
    if (VZCollectionView* view = collectionView()) {
        view->selectCellAtIndex(uint64_t(index), true);
        view->scrollToCellAtIndex(index);
    }
}

void QKScenePaneViewController::sceneViewEditEnded(const QString& name, int64_t,
                                                   const QString& identifier) {
    if (!shouldRespondToSceneViewNotification(name, identifier) || !mPlatformPane)
        return;
    // An end counts only for the field now being edited. If the summary's "began" arrives before
    // the title's "ended", the state is already kSummaryField and the late end must not clear it.
    const int state = mPlatformPane->GetEditingState();
    if ((name == QKSceneCellView::kHeadingEditEnded && state == QSScenePane::kHeadingField) ||
        (name == QKSceneCellView::kSummaryEditEnded && state == QSScenePane::kSummaryField) ||
        (name == QKSceneCellView::kTitleEditEnded && state == QSScenePane::kTitleField))
        mPlatformPane->SetEditingState(QSScenePane::kNoField);
}

// To be called once per cell: a second connection would handle each notification twice, and one
// Tab would ask for the next field two times. With this controller as the context object, Qt drops
// the connection when either side is destroyed. Names other than the tabs and those ending in
// "Began" go to sceneViewEditEnded, where an unknown one matches no field.
void QKScenePaneViewController::connectCell(QKSceneCellView& cell) {
    connect(&cell, &QKSceneCellView::sceneViewNotification, this,
            [this](const QString& name, qint64 index, const QString& identifier) {
                if (name == QKSceneCellView::kTab)
                    sceneViewEditNextField(index, identifier);
                else if (name == QKSceneCellView::kBacktab)
                    sceneViewEditPreviousField(index, identifier);
                else if (name.endsWith("Began"))
                    sceneViewEditBegan(name, index, identifier);
                else
                    sceneViewEditEnded(name, index, identifier);
            });
}

// --- Menu actions.

void QKScenePaneViewController::runCommand(int32_t commandId) {
    // Has to precede the command, so that it runs with the pane's window in front and the focus on
    // the grid, not in a cell's field.
    if (mPlatformPane)
        mPlatformPane->PrepareForMenuCommand();
    if (mCorePane)
        mCorePane->DoCommand(commandId);
}

void QKScenePaneViewController::cut() {
    runCommand(kCut);
}

void QKScenePaneViewController::copy() {
    runCommand(kCopy);
}

void QKScenePaneViewController::paste() {
    runCommand(kPaste);
}

void QKScenePaneViewController::deleteSelection() {
    // The same command as the Delete key in keyEventForCellAtIndex, so both ways of deleting
    // behave alike.
    runCommand(kClear);
}

void QKScenePaneViewController::selectAll() {
    runCommand(kSelectAll);
}

void QKScenePaneViewController::insertNewScene() {
    runCommand(kInsertNewScene);
}

void QKScenePaneViewController::insertNonSpeakingCharacter() {
    runCommand(kInsertNonSpeakingCharacter);
}

void QKScenePaneViewController::printDocument() {
    // Bypasses runCommand: the focus is not moved and the core pane is not involved. A platform
    // pane that does not override Print does nothing.
    if (mPlatformPane)
        mPlatformPane->Print();
}
