/*
 * Connects a sequence of scene cells to its script in both directions: keys, commands, drops and
 * editor messages become script edits, and the script's notifications come back through Notify to
 * refresh the cells. The selection is read from the platform half as scene indices whenever it is
 * needed, so an index taken before the scene list changes has to be adjusted or clamped
 * afterwards. In-place editing runs through mCurrentArea, which is used without a null check:
 * EndEditing commits it and puts an inactive area in its place. Notifications and editor messages
 * arrive only once AttachToScript has registered for them.
 */
#include "outline/QSScenePane.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommand.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSContextMenu.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/ui/QSColorMenuMgr.h"
#include "editing/keys/QSKeyHandler.h"
#include "outline/QSScenePaneArea.h"
#include "outline/QSScenePaneCommandFactory.h"
#include "outline/QSScenePaneCommands.h"
#include "outline/QSScenePaneKeyHandlers.h"
#include "script/document/QSScript.h"
#include "script/items/QSSceneItem.h"
#include "script/scrap/QSSceneCopyScrap.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextData.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/edit/QSEdit.h"
#include "views/edit/QSRozavTextEdit.h"

#include <algorithm>

namespace {

// The undo actions of the pane's own edits.
constexpr int32_t kNewSceneAction = 1002;
constexpr int32_t kDropScenesAction = 1003;
// Both ends belong to the range, so 1424 and 1442 count as colour commands themselves, 19 ids in
// all.
constexpr int32_t kFirstColorCommand = 1424;
constexpr int32_t kLastColorCommand = 1442;
const std::string& kCardsCategory = QSUsageEvents::kCategoryCards;
// Asks the panes to bring their script's scene list up to date.
constexpr const char* kBuildSceneList = "Build Scene List";

QSFontSpec MakeItemFont() {
    QSFontSpec font;
    font.SetName("Arial");
    font.SetSize(11);
    return font;
}

} // namespace

QSScenePaneEditorMessageHandler::QSScenePaneEditorMessageHandler(QSScenePane* pane) : mPane(pane) {
    // These are the names HandleEditorMessage branches on. A new branch there needs its name added
    // here as well.
    mMessageNames = {QSEdit::kEditLoseFocus, QSEdit::kEditEscapeKeyPressed, QSTabKeyMessage::kName,
                     QSEdit::kEditModified};
}

void QSScenePaneEditorMessageHandler::HandleMessage(const QSMessage& message) {
    mPane->HandleEditorMessage(message);
}

// Stores the script but registers for nothing. GetEditor is pure virtual here and cannot be called
// until the derived pane is built, so AttachToScript has to follow as a separate step. The current
// area starts as an inactive one because IsEditing dereferences it straight away.
QSScenePane::QSScenePane(int displayMode, QSScript* script)
    : mFont(MakeItemFont()), mCurrentArea(std::make_shared<QSInactiveEditableArea>()),
      mDisplayMode(displayMode), mScript(script), mEditorHandler(this) {}

QSScenePane::~QSScenePane() {
    // AddObserver was given this pane's address, so the registrations must not outlive it. The
    // centre is fetched through Instance() and tested, so a missing centre is simply passed over.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

void QSScenePane::AttachToScript(QSScript* script) {
    mScript = script;
    if (mScript == nullptr)
        return;
    // Edits of the text are told by the text; the scenes' colours and properties, whoever
    // changed them (these cards, another pane, the navigator, the Rozov Edo) and whatever undid
    // them, by the script.
    QSSubject* text = mScript->GetSPText()->AsSubject();
    // The text and the script are separate subjects, and kScriptChanged and kScriptDestroyed are
    // observed on both. Notify therefore has to look at the subject where the difference matters.
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name : {QSNotificationNames::kScriptChanged,
                             QSNotificationNames::kScriptDestroyed, kBuildSceneList,
                             QSNotificationNames::kUndoOccurred})
        center.AddObserver(this, name, text);
    for (const char* name :
         {QSNotificationNames::kScriptChanged, QSNotificationNames::kScriptDestroyed,
          QSNotificationNames::kSceneColorChanged, QSNotificationNames::kScenePropertiesChanged})
        center.AddObserver(this, name, mScript);
    // Without an editor at this moment the pane still observes the script, but the handler gets no
    // dispatcher.
    if (QSEdit* editor = GetEditor())
        mEditorHandler.SetDispatcher(editor);
}

QSSPText* QSScenePane::GetSPText() const {
    return mScript ? mScript->GetSPText().get() : nullptr;
}

QSScene QSScenePane::GetScene(int index) const {
    return mScript ? mScript->GetScene(index) : QSScene();
}

int QSScenePane::GetSceneCount() const {
    return mScript ? mScript->GetSceneCount() : 0;
}

void QSScenePane::SetFont(const QSFontSpec& font) {
    mFont = font;
    ReloadData();
}

void QSScenePane::SetFontAndStore(const QSFontSpec& font) {
    SetFont(font);
    if (QSSPText* text = GetSPText())
        text->GetTextData().SetCardFont(font);
}

void QSScenePane::SetDisplayMode(int mode) {
    // The open field is committed first, before the mode changes and the cells it lies over are
    // reloaded.
    EndEditing();
    mDisplayMode = mode;
    ReloadData();
}

std::list<QSResolvedRange> QSScenePane::GetSelections() {
    std::list<QSResolvedRange> ranges;
    // The ranges follow the order of the selected indices, so the last one belongs to the current
    // scene. SetSelections relies on the same convention when it scrolls to the scene of its last
    // range.
    for (const QSScene& scene : GetSelectedScenes())
        ranges.emplace_back(scene.GetParagraphIndex(), scene.GetParagraphIndex());
    return ranges;
}

void QSScenePane::SetSelections(const std::list<QSResolvedRange>& ranges) {
    // Runs before the checks, so an empty list of ranges clears the selection rather than leaving
    // it alone.
    DeselectAllScenes();
    if (ranges.empty() || mScript == nullptr)
        return;
    // All indices are worked out before the first cell is selected. A scene touched by two ranges
    // appears here twice and is added twice.
    std::vector<int> indices;
    for (const QSResolvedRange& range : ranges)
        for (const QSScene& scene :
             mScript->GetScenesFromRange(QSRangeSpec(range.start, range.end)))
            indices.push_back(mScript->GetSceneIndex(scene));
    for (int index : indices)
        AddSceneToSelection(index);
    ScrollCellIntoView(mScript->FindSceneIndex(ranges.back().start));
}

std::unique_ptr<QSPaneNavigator> QSScenePane::CreateNavigator() {
    return std::make_unique<QSScenePaneNavigator>(*this);
}

int QSScenePane::GetCellHeight() {
    return GetCellRect(0).height;
}

std::shared_ptr<QSScenePaneArea> QSScenePane::CreateEditingArea(int, const QSGenericPoint<int>&) {
    return std::make_shared<QSInactiveEditableArea>();
}

bool QSScenePane::IsFirstEditingArea() {
    return GetCurrentSceneIndex() == 0 && GetEditingFieldKind() == kHeadingField;
}

// --- Selection.

int QSScenePane::GetCurrentSceneIndex() {
    // Current means last in the order the platform half reports, not highest in the script. If it
    // reports 2, 5, 3, the current scene is 3 and GetFirstSelectedSceneIndex gives 2.
    const std::vector<int> selected = GetSelectedSceneIndices();
    return selected.empty() ? -1 : selected.back();
}

int QSScenePane::GetFirstSelectedSceneIndex() {
    const std::vector<int> selected = GetSelectedSceneIndices();
    return selected.empty() ? -1 : selected.front();
}

bool QSScenePane::IsSceneSelected(int index) {
    const std::vector<int> selected = GetSelectedSceneIndices();
    return std::find(selected.begin(), selected.end(), index) != selected.end();
}

int QSScenePane::GetRowCount() {
    const int columns = std::max(GetColumnCount(), 1);
    const int count = GetSceneCount();
    // Rounds up so that a partly filled row counts. With 3 columns, 7 scenes give 2 + 1 = 3 rows,
    // 6 scenes give 2, and no scenes give 0.
    return count / columns + (count % columns != 0 ? 1 : 0);
}

void QSScenePane::AddSceneToSelectionAt(int index, bool scroll) {
    if (scroll)
        ScrollCellIntoView(index);
    AddSceneToSelection(index);
}

void QSScenePane::RemoveSceneFromSelectionAt(int index) {
    ScrollCellIntoView(index);
    RemoveSceneFromSelection(index);
}

void QSScenePane::SelectScenesInRange(const QSRangeSpec& range) {
    if (mScript == nullptr)
        return;
    // A range that touches no scene leaves nothing selected, because the old selection goes before
    // the lookup.
    DeselectAllScenes();
    const std::vector<QSScene> scenes = mScript->GetScenesFromRange(range);
    if (scenes.empty())
        return;
    // Only the first and last scene are looked up, and everything between them is selected. This
    // needs GetScenesFromRange to return a contiguous run in script order.
    SelectSceneRange(mScript->FindSceneIndex(scenes.front().GetParagraphIndex()),
                     mScript->FindSceneIndex(scenes.back().GetParagraphIndex()));
}

void QSScenePane::SelectAllScenes() {
    SelectScenesInRange(qs::textinterface::range::DOCUMENT);
    ReloadData();
}

void QSScenePane::SelectScenesOfTextSelection() {
    SelectScenesInRange(qs::textinterface::range::SELECTION);
}

void QSScenePane::CopySelectionFrom(QSScenePane& other) {
    // This pane is cleared before the other is read, so the other must be a different pane:
    // copying from itself would leave nothing selected.
    DeselectAllScenes();
    for (int index : other.GetSelectedSceneIndices())
        AddSceneToSelection(index);
}

void QSScenePane::RestoreSelection(const std::vector<int>& indices) {
    const int count = GetSceneCount();
    DeselectAllScenes();
    if (count <= 0)
        return;
    // With 5 scenes left, a saved selection of 2 and 7 becomes 2 and 4. Several indices past the
    // end all land on the last scene. The early return above keeps count - 1 from becoming -1.
    for (int index : indices)
        AddSceneToSelection(std::min(index, count - 1));
}

std::vector<QSScene> QSScenePane::GetSelectedScenes() {
    std::vector<QSScene> scenes;
    for (int index : GetSelectedSceneIndices())
        scenes.push_back(GetScene(index));
    return scenes;
}

QSScene QSScenePane::GetCurrentScene() {
    const std::vector<QSScene> scenes = GetSelectedScenes();
    return scenes.empty() ? QSScene() : scenes.back();
}

// --- Scrolling.

void QSScenePane::ScrollCellIntoView(int index) {
    // Accepts the -1 that GetCurrentSceneIndex gives for an empty selection.
    if (index == -1)
        return;
    const QSGenericRect<int> cell = GetCellRect(index);
    const QSGenericRect<int> visible = GetVisibleRect();
    if (visible.x <= cell.x && visible.x + visible.width >= cell.x + cell.width &&
        visible.y <= cell.y && visible.y + visible.height >= cell.y + cell.height)
        return;
    // A cell that reaches below the view is brought up to its bottom edge, any other to its top.
    // With a view at y 100 of height 300 and a cell at y 380 of height 50, the target is 380 + 50
    // - 300 = 130 plus the margin.
    if (cell.y + cell.height > visible.y + visible.height)
        ScrollTo(cell.y + cell.height - visible.height + GetScrollMargin());
    else
        ScrollTo(cell.y);
}

void QSScenePane::ScrollCellToTop(int index) {
    ScrollTo(GetCellRect(index).y);
}

void QSScenePane::AlignCellToTop(int index) {
    AlignScrollTo(GetCellRect(index).y);
}

// --- Commands.

bool QSScenePane::UpdateCommandUI(QSCommandUIObject& element) {
    if (!mCommandFactory)
        return false;
    return mCommandFactory->CreateCommand(element.GetTag(), *this).Update(element);
}

void QSScenePane::TrackCommand(int32_t commandId) {
    switch (commandId) {
    case 1708:
        TrackAnalyticsEvent(QSUsageEvents::kEventHideShowSceneViewAction, kCardsCategory, "");
        return;
    case 1709:
        TrackAnalyticsEvent(QSUsageEvents::kEventHideShowSceneViewTitle, kCardsCategory, "");
        return;
    case 1707:
        TrackAnalyticsEvent(QSUsageEvents::kEventHideShowSceneViewSummary, kCardsCategory, "");
        return;
    case 1701:
        TrackAnalyticsEvent(QSUsageEvents::kEventNewScene, kCardsCategory, "");
        return;
    case 1702:
        TrackAnalyticsEvent(QSUsageEvents::kEventSendToScript, kCardsCategory, "");
        return;
    default:
        break;
    }
    // The same colour command is recorded under a different event for each display mode; every
    // mode other than the two card modes counts as the scene view.
    if (commandId >= kFirstColorCommand && commandId <= kLastColorCommand)
        TrackAnalyticsEvent(mDisplayMode == kSummaryCards ? QSUsageEvents::kEventChangeSummaryColor
                            : mDisplayMode == kScriptCards
                                ? QSUsageEvents::kEventChangeScriptColor
                                : QSUsageEvents::kEventChangeSceneViewColor,
                            kCardsCategory, "");
}

bool QSScenePane::DoCommand(int32_t commandId) {
    // Recorded ahead of the factory check and of Execute, so a command that then does nothing is
    // counted too.
    TrackCommand(commandId);
    if (!mCommandFactory)
        return false;
    return mCommandFactory->CreateCommand(commandId, *this).Execute();
}

QSContextMenuItem QSScenePane::ShowContextMenu(const QSGenericPoint<int>& location) {
    QSContextMenu menu;
    const QSContextMenuItem chosen = menu.PopupItems(GetContextMenuItems(), location, true);
    // An empty item tells the caller that the pane has dealt with the choice. Otherwise the chosen
    // item goes back for the caller to handle.
    if (DoCommand(chosen.mCommandId))
        return QSContextMenuItem();
    return chosen;
}

void QSScenePane::AddSceneColorMenu(QSContextMenuItems& items) {
    const std::vector<QSScene> selected = GetSelectedScenes();
    QSColor current;
    const bool one = selected.size() == 1;
    // A colour is passed on only when exactly one scene is selected. With several selected the
    // entries are enabled but none is given as current; with none selected they are disabled.
    if (one)
        current = selected.front().GetColor().GetColor();
    for (const std::shared_ptr<QSContextMenuItem>& item :
         QSColorMenuMgr::BuildColorMenuItems(0, one ? &current : nullptr)) {
        item->mEnabled = !selected.empty();
        items.push_back(item);
    }
}

// --- Script edits.

void QSScenePane::InsertNewScene() {
    QSSPText* text = GetSPText();
    if (text == nullptr)
        return;
    // Opened before EndEditing, so that whatever the open field commits to the text falls in the
    // same undo step as the new scene.
    const QSUndoRecordingScope step(*text, kNewSceneAction);
    if (IsEditing())
        EndEditing();
    // Read after the commit, since ending the edit posts notifications that can refresh the cells.
    const int current = GetCurrentSceneIndex();
    const int count = GetSceneCount();
    // With 5 scenes and scene 1 current, the new scene goes before scene 2 and becomes scene 2.
    // With scene 4 current, or nothing selected (-1), it is appended.
    if (current >= 0 && current < count - 1) {
        mScript->InsertSceneBefore(current + 1);
        SelectScene(current + 1);
        ScrollCellIntoView(current + 1);
    } else {
        mScript->AppendScene();
        // The count is taken again because the value above predates the append.
        const int last = GetSceneCount() - 1;
        SelectScene(last);
        ScrollCellIntoView(last);
    }
    RefreshCells();
}

void QSScenePane::SetSelectedScenesColor(const QSColor& color) {
    std::vector<QSScene> selected = GetSelectedScenes();
    QSSPText* text = GetSPText();
    if (selected.empty() || text == nullptr)
        return;
    // The step is opened at the first scene whose colour really differs, so choosing the colour
    // the scenes already have leaves no empty undo step.
    std::unique_ptr<QSUndoRecordingScope> step;
    for (QSScene& scene : selected) {
        if (scene.GetColor().GetColor() == color)
            continue;
        if (!step) {
            TrackAnalyticsEvent(QSUsageEvents::kEventSceneColor, "", "");
            step = std::make_unique<QSUndoRecordingScope>(*text,
                                                          QSScenePropertyUndoObject::kColorAction);
            // The undo recording gets the address of the vector itself. The vector is declared
            // before step and so outlives it, and it must not be replaced while the step is open.
            text->SetUndoValue(QSScenePropertyUndoObject::kColorAction,
                               reinterpret_cast<std::intptr_t>(&selected));
        }
        scene.SetColor(color);
    }
    // Closes the undo step before observers hear of the change, so nothing they do is recorded in
    // it. The notification goes out even when no scene needed a new colour.
    step.reset();
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScenePropertiesChanged,
                                                 mScript);
}

void QSScenePane::DropScenes(const QSSceneCopyScrap& scrap) {
    QSSPText* text = GetSPText();
    if (text == nullptr)
        return;
    if (mDisplayMode == kSummaryCards)
        TrackAnalyticsEvent(QSUsageEvents::kEventRearrangeSummary, kCardsCategory, "");
    else if (mDisplayMode == kScriptCards)
        TrackAnalyticsEvent(QSUsageEvents::kEventRearrangeScript, kCardsCategory, "");
    else if (mDisplayMode == kSceneView)
        TrackAnalyticsEvent(QSUsageEvents::kEventRearrangeSceneView, kCardsCategory, "");
    int drop = GetDropIndex();
    // Tested before the undo step opens, so a refused drop leaves no step behind.
    if (!scrap.CanDrop(mScript, GetSceneCount(), drop))
        return;
    // Only scenes that still stand as they were copied move; any other scrap is a copy.
    const bool move = scrap.StillMatches(*mScript);
    {
        const QSUndoRecordingScope step(*text, kDropScenesAction);
        if (move) {
            const std::set<int> indices = scrap.GetSceneIndices();
            // Deleting from the highest index down keeps the lower indices valid. Each deleted
            // scene that stood before the drop cell pulls it back by one: moving scenes 1 and 3 to
            // cell 4 deletes 3 (drop becomes 3), then 1 (drop becomes 2).
            for (auto index = indices.rbegin(); index != indices.rend(); ++index) {
                mScript->DeleteScene(*index);
                if (drop > *index)
                    --drop;
            }
        }
        // From here on drop is the index at which the inserted scenes begin, as the script reports
        // it, and the selection below counts from it.
        drop = mScript->InsertScrapScenes(scrap, drop);
        // The scene list has to include the inserted scenes before their indices are selected
        // below.
        mScript->UpdateSceneList();
        text->Invalidate(16, true);
    }
    DeselectAllScenes();
    for (int index = drop; index < drop + scrap.GetSceneCount(); ++index)
        AddSceneToSelection(index);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kDragAndDropScene, this);
}

bool QSScenePane::HandleKey(const QSKeyEvent& event) {
    // Every key needs a current scene, so the code below can count on an index of at least 0.
    if (GetCurrentSceneIndex() < 0)
        return false;
    // The handler has the first say; Delete and Enter are looked at only when it declines the key.
    const std::unique_ptr<QSKeyHandler> handler = CreateScenePaneKeyHandler(*this, event);
    if (handler->HandleKey())
        return true;
    switch (event.GetKey().GetKeyCode()) {
    case QSKeyMap::kDelete:
    case QSKeyMap::kFwdDelete:
        QSScenePaneClearCommand(this).Execute();
        return true;
    case QSKeyMap::kEnter:
        BeginEditSceneHeading(GetCurrentSceneIndex(), {0, 0});
        return true;
    default:
        return false;
    }
}

// --- In-place editing.

bool QSScenePane::IsEditing() {
    return GetEditingFieldKind() != kNoField;
}

int QSScenePane::GetEditingFieldKind() {
    return mCurrentArea->GetEditingFieldKind();
}

void QSScenePane::EndEditing() {
    // This copy keeps the area alive until its own EndEditing returns, even if something that call
    // sets off replaces mCurrentArea.
    const std::shared_ptr<QSScenePaneArea> ended = mCurrentArea;
    ended->EndEditing();
    // Replaced before anything is posted. This pane observes kScenePropertiesChanged itself, and
    // HandleScriptChanged would treat the ended field as still open and skip the refresh.
    mCurrentArea = std::make_shared<QSInactiveEditableArea>();
    if (!mModified)
        return;
    // Cleared before posting, so that an EndEditing call set off by an observer does not announce
    // the same change again.
    mModified = false;
    const std::vector<QSScene> selected = GetSelectedScenes();
    QSSPText* text = GetSPText();
    if (selected.empty() || text == nullptr)
        return;
    QSNotificationCenter& center = QSNotificationCenter::The();
    center.PostNotification(QSNotificationNames::kControlLostFocus, nullptr);
    // Carries the paragraph index of the first selected scene as text, and is posted between the
    // loss and the return of focus.
    center.PostNotification(QSNotificationNames::kScenePropertiesChanged,
                            std::to_string(selected.front().GetParagraphIndex()), mScript);
    center.PostNotification(QSNotificationNames::kControlGainedFocus, nullptr);
}

void QSScenePane::StartEditingArea(int index, const QSGenericPoint<int>& point) {
    // Only an engine text edit is closed here; an adapter over the platform's own fields fails the
    // cast and is left as it is.
    if (IsEditing())
        if (auto* editor = dynamic_cast<QSRozavTextEdit*>(GetEditor()))
            editor->Close();
    mCurrentArea = CreateEditingArea(index, point);
    // Scheduled rather than started at once, unlike in BeginEditingArea.
    mCurrentArea->ScheduleStartEditing();
}

void QSScenePane::BeginEditSceneHeading(int index, const QSGenericPoint<int>& point) {
    BeginEditingArea(std::make_shared<QSSceneHeadingEditableArea>(this, index, point));
}

void QSScenePane::BeginEditingArea(std::shared_ptr<QSScenePaneArea> area) {
    mCurrentArea = std::move(area);
    mCurrentArea->StartEditing();
}

bool QSScenePane::CanEditScene(int index) {
    const QSScene scene = GetScene(index);
    return scene.IsValid() && !scene.IsOmitted();
}

bool QSScenePane::IsCurrentSceneLast() {
    // With no scenes and nothing selected both sides are -1, so an empty pane answers true.
    return GetCurrentSceneIndex() == GetSceneCount() - 1;
}

void QSScenePane::UpdateEditorFrame() {
    mCurrentArea->UpdateEditorFrame();
}

void QSScenePane::SetModified() {
    // EndEditing checks this flag and announces a property change only when it is set, so a field
    // left untouched closes without one.
    mModified = true;
    if (QSSPText* text = GetSPText())
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kDocModified,
                                                     text->AsSubject());
}

void QSScenePane::HandleEditorMessage(const QSMessage& message) {
    const std::string name = message.GetName();
    if (name == QSEdit::kEditLoseFocus || name == QSEdit::kEditEscapeKeyPressed) {
        // Losing focus and pressing Escape end the edit in the same way, so Escape commits the
        // text too.
        EndEditing();
    } else if (name == QSTabKeyMessage::kName) {
        const auto* tab = dynamic_cast<const QSTabKeyMessage*>(&message);
        // A message that has the Tab name but not the Tab type counts as a forward Tab.
        const bool backward = tab != nullptr && tab->GetShiftDown();
        // At the first area going backward, or the last going forward, Tab leaves the field open
        // and only scrolls.
        if (backward ? !IsFirstEditingArea() : !IsLastEditingArea()) {
            // Field kind and scene index are saved first, because EndEditing swaps in an inactive
            // area and its notifications can disturb the selection. The next field is worked out
            // from these saved values.
            const int kind = GetEditingFieldKind();
            const int index = GetCurrentSceneIndex();
            EndEditing();
            if (backward)
                EditPreviousArea(kind, index);
            else
                EditNextArea(kind, index);
        }
        ScrollCellIntoView(GetCurrentSelectedScene());
    } else if (name == QSEdit::kEditModified) {
        SetModified();
    }
}

// --- Items.

QSGenericRect<int> QSScenePane::GetHeadingTextRect(int index) {
    QSGenericRect<int> rect = GetItem(index)->GetHeadingTextRect();
    // Lets the concrete pane shift the heading's rectangle; the other rectangles are returned as
    // the item gives them.
    AdjustHeadingRect(rect);
    return rect;
}

QSGenericRect<int> QSScenePane::GetSummaryRect(int index) {
    return GetItem(index)->GetSummaryRect();
}

QSGenericRect<int> QSScenePane::GetTitleRect(int index) {
    return GetItem(index)->GetTitleRect();
}

QSGenericRect<int> QSScenePane::GetSummaryTextRect(int index) {
    return GetItem(index)->GetSummaryTextRect();
}

std::string QSScenePane::GetSceneHeadingText(int index) {
    return GetScene(index).GetSceneHeading();
}

void QSScenePane::RedrawScene(const QSScene& scene) {
    if (mScript == nullptr)
        return;
    const int index = mScript->GetSceneIndex(scene);
    const QSGenericRect<int> cell = GetCellRect(index);
    DrawItem(CreateGraphics(), index, {cell.width, cell.height}, false);
}

void QSScenePane::DrawItem(QSGraphics graphics, int index, const QSGenericPoint<int>& size,
                           bool highlighted) {
    // The item is made for this one drawing around the given graphics and dropped afterwards,
    // separately from what GetItem returns.
    const std::shared_ptr<QSSceneItemImp> item =
        CreateItem(std::move(graphics), index, size, highlighted);
    item->Draw();
}

void QSScenePane::SceneDoubleClicked() {
    PostSceneDoubleClick();
    EndEditing();
}

void QSScenePane::PostSceneDoubleClick() {
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kSceneDoubleClick, this);
}

// --- Notifications.

void QSScenePane::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    if (name == QSNotificationNames::kScriptChanged ||
        name == QSNotificationNames::kScenePropertiesChanged) {
        HandleScriptChanged(name);
    } else if (name == QSNotificationNames::kScriptDestroyed) {
        EndEditing();
        // The text announces its destruction under the same name. Editing ends in both cases, but
        // only the script's own announcement clears the pointer.
        if (notification.GetSubject() == mScript)
            mScript = nullptr;
    } else if (name == kBuildSceneList) {
        if (mScript)
            mScript->UpdateSceneList();
    } else if (name == QSNotificationNames::kUndoOccurred && mScript) {
        // An undo or redo of the script's text can change any scene.
        mScript->RebuildSceneList();
        // Passes the script-changed name instead of the undo's own, because HandleScriptChanged
        // restores the selection for that name alone. The rebuild comes first so that the
        // selection is clamped to the new scene count.
        HandleScriptChanged(QSNotificationNames::kScriptChanged);
    }
}

void QSScenePane::HandleScriptChanged(const std::string& name) {
    if (IsEditing()) {
        // The edit stays with its scene wherever the change moved it, and ends unsaved when the
        // scene is gone, so that no commit lands in another scene.
        if (!mCurrentArea->FollowScene()) {
            mCurrentArea->Abandon();
            mCurrentArea = std::make_shared<QSInactiveEditableArea>();
        }
        // Neither the cells nor the selection are touched by a change that arrives during an edit.
        return;
    }
    // Taken before RefreshCells, which may lose the selection. If scenes were removed,
    // RestoreSelection moves indices past the end to the last scene.
    const std::vector<int> selection = GetSelectedSceneIndices();
    RefreshCells();
    if (name == QSNotificationNames::kScriptChanged)
        RestoreSelection(selection);
}
