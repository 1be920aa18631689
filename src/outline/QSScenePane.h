// The pane that shows the scenes of one script as a sequence of items, one per scene in script
// order: the index cards and the outline rows are both built on it. It keeps no copy of the
// scenes but addresses each by its index in the script's scene list. It owns the in-place editing
// state, the items' font, its display mode and the routing of commands, and turns the writer's
// actions into script edits; what only a window system can do (keep the selection, scroll,
// measure, reload cells) it asks of its platform half.
#pragma once

#include "core/commands/QSContextMenuItem.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"
#include "core/notify/QSMessageHandler.h"
#include "core/notify/QSObserver.h"
#include "core/prefs/QSColor.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSGraphics.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSScriptPaneInterface.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

class QSCommandUIObject;
class QSKeyEvent;
class QSEdit;
class QSRangeSpec;
class QSSceneCopyScrap;
class QSSceneItemImp;
class QSScenePane;
class QSScenePaneArea;
class QSScenePaneCommandFactory;
class QSSPText;

// Hands the in-place editor's messages to its pane.
class QSScenePaneEditorMessageHandler : public QSMessageHandler {
public:
    explicit QSScenePaneEditorMessageHandler(QSScenePane* pane);
    void HandleMessage(const QSMessage& message) override;

private:
    QSScenePane* mPane;
};

class QSScenePane : public QSDisplayPane, public QSScriptPaneInterface, public QSObserver {
public:
    // Display modes.
    static constexpr int kSummaryCards = 3;
    static constexpr int kScriptCards = 4;
    static constexpr int kSceneView = 5;
    // Field kinds of in-place editing.
    static constexpr int kHeadingField = 0;
    static constexpr int kSummaryField = 1;
    static constexpr int kNoField = 2;
    static constexpr int kTitleField = 3;

    // The script may be null.
    QSScenePane(int displayMode, QSScript* script);
    ~QSScenePane() override;
    QSScenePane(const QSScenePane&) = delete;
    QSScenePane& operator=(const QSScenePane&) = delete;

    // --- The display pane.
    // Ends editing, stores the mode and reloads the data.
    void SetDisplayMode(int mode) override;
    int GetDisplayMode() override { return mDisplayMode; }
    // One caret at the start of each selected scene, in selection order.
    std::list<QSResolvedRange> GetSelections() override;
    // The scenes the ranges touch, in order, duplicates kept; the scene at the start of the last
    // range scrolled into view.
    void SetSelections(const std::list<QSResolvedRange>& ranges) override;
    virtual int GetDefaultDisplayMode() { return 0; }
    // A scene pane's navigator.
    [[nodiscard]] std::unique_ptr<QSPaneNavigator> CreateNavigator() override;

    // --- The script.
    QSScript* GetScript() override { return mScript; }
    void SetScript(QSScript* script) { mScript = script; }
    // Observes the script's notifications and the editor's messages.
    virtual void AttachToScript(QSScript* script);
    QSSPText* GetSPText() const;
    QSScene GetScene(int index) const;
    int GetSceneCount() const;
    QSFontSpec GetFont() const { return mFont; }
    // Replaces the font and reloads the data; SetFontAndStore also stores it with the script.
    void SetFont(const QSFontSpec& font);
    void SetFontAndStore(const QSFontSpec& font);

    // --- The platform half.
    virtual int GetColumnCount() = 0;
    // The height of scene 0's cell.
    virtual int GetCellHeight();
    virtual void RefreshCells() = 0;
    virtual void SelectSceneRange(int first, int last) = 0;
    virtual void DeselectAllScenes() = 0;
    virtual int GetCurrentSelectedScene() = 0;
    virtual std::vector<int> GetSelectedSceneIndices() = 0;
    virtual QSGenericRect<int> GetVisibleRect() = 0;
    virtual QSGenericRect<int> GetCellRect(int index) = 0;
    virtual void ScrollTo(int y) = 0;
    virtual void AlignScrollTo(int) {}
    virtual void ScrollBy(int delta) = 0;
    // The edit of the field being edited: an engine text edit opened over the field, or the
    // platform pane's adapter over its cards' own fields. The editing areas work only with an
    // engine text edit.
    virtual QSEdit* GetEditor() = 0;
    virtual QSGenericPoint<int> GetEmptySpacePoint() = 0;
    virtual void AddSceneToSelection(int index) = 0;
    virtual void RemoveSceneFromSelection(int index) = 0;
    virtual void SelectScene(int index) = 0;
    virtual void ExtendSelectionTo(int index) = 0;
    // The cell before which a drop lands; SetDropIndex with a negative index hides the mark.
    virtual int GetDropIndex() = 0;
    virtual void SetDropIndex(int index) = 0;
    virtual QSGraphics CreateGraphics() = 0;
    virtual void ReloadData() = 0;
    virtual int GetScrollMargin() = 0;
    virtual bool HasFocus() { return false; }
    // The first row in view; -1 where the platform does not say.
    virtual int GetFirstVisibleSceneIndex() { return -1; }

    // --- The concrete pane.
    virtual bool IsTitleVisible() = 0;
    virtual bool IsSummaryVisible() = 0;
    virtual bool IsActionVisible() = 0;
    virtual QSContextMenuItems GetContextMenuItems() = 0;
    virtual std::shared_ptr<QSSceneItemImp> GetItem(int index) = 0;
    [[nodiscard]] virtual std::unique_ptr<QSSceneItemImp>
    CreateItem(QSGraphics graphics, int index, const QSGenericPoint<int>& size,
               bool highlighted) = 0;
    // The inactive area; the concrete panes make the field under the point.
    [[nodiscard]] virtual std::shared_ptr<QSScenePaneArea>
    CreateEditingArea(int index, const QSGenericPoint<int>& point);
    virtual bool IsLastEditingArea() = 0;
    virtual void EditNextArea(int kind, int index) = 0;
    virtual void EditPreviousArea(int kind, int index) = 0;
    // The current scene is scene 0 and its heading is edited.
    virtual bool IsFirstEditingArea();

    // --- Selection.
    // -1 when nothing is selected.
    int GetCurrentSceneIndex();
    int GetFirstSelectedSceneIndex();
    bool IsSceneSelected(int index);
    // Rows of the grid; a column count below 1 counts as 1.
    int GetRowCount();
    void SelectSceneAt(int index) { SelectScene(index); }
    void ExtendSelectionAt(int index) { ExtendSelectionTo(index); }
    void AddSceneToSelectionAt(int index, bool scroll);
    void RemoveSceneFromSelectionAt(int index);
    void SelectScenesInRange(const QSRangeSpec& range);
    void SelectAllScenes();
    void SelectScenesOfTextSelection();
    void CopySelectionFrom(QSScenePane& other);
    // Indices past the last scene become the last scene.
    void RestoreSelection(const std::vector<int>& indices);
    std::vector<QSScene> GetSelectedScenes() override;
    QSScene GetCurrentScene() override;

    // --- Scrolling.
    int GetScrollPosition() { return GetVisibleRect().y; }
    virtual void ScrollCellIntoView(int index);
    virtual void ScrollCellToTop(int index);
    virtual void AlignCellToTop(int index);

    // --- Commands.
    bool UpdateCommandUI(QSCommandUIObject& element);
    // Records the command's usage event, then runs it; the command's answer.
    bool DoCommand(int32_t commandId);
    QSContextMenuItem ShowContextMenu(const QSGenericPoint<int>& location);
    // The colour entries, the single selected scene's colour checked.
    void AddSceneColorMenu(QSContextMenuItems& items);
    void SetCommandFactory(std::shared_ptr<QSScenePaneCommandFactory> factory) {
        mCommandFactory = std::move(factory);
    }

    // --- Script edits of the writer's actions.
    // A new empty scene after the current one, or at the end; one undo step.
    void InsertNewScene();
    // The selected scenes that have another colour take this one, in one step.
    void SetSelectedScenesColor(const QSColor& color);
    // The dragged scenes go before the drop cell: moved within their own script, copied from
    // any other; selected afterwards. A drop the scrap refuses changes nothing.
    void DropScenes(const QSSceneCopyScrap& scrap);
    // The navigation keys, Delete and forward delete (clear), Enter (edit the heading).
    bool HandleKey(const QSKeyEvent& event);

    // --- In-place editing.
    virtual bool IsEditing();
    virtual int GetEditingFieldKind();
    // Ends the current field, committing it, and tells the panes of the change.
    virtual void EndEditing();
    void StartEditingArea(int index, const QSGenericPoint<int>& point);
    virtual void BeginEditSceneHeading(int index, const QSGenericPoint<int>& point);
    // Makes the area current without ending the one before, and starts it now.
    void BeginEditingArea(std::shared_ptr<QSScenePaneArea> area);
    bool CanEditScene(int index);
    bool IsCurrentSceneLast();
    void UpdateEditorFrame();
    // Sets the modified flag and posts "Doc Modified".
    virtual void SetModified();
    const std::shared_ptr<QSScenePaneArea>& GetCurrentArea() const { return mCurrentArea; }
    virtual void ConvertEditFrame(QSGenericRect<int>&) {}
    virtual QSGenericPoint<int> MapClickPoint(const QSGenericPoint<int>& point) { return point; }
    virtual void AdjustHeadingRect(QSGenericRect<int>&) {}
    // Adjusts the frame of a summary edited in place to the pane's own; by default it stays.
    virtual void AdjustSummaryFrame(QSGenericRect<int>&) {}

    // --- Items and their rectangles.
    virtual QSGenericRect<int> GetHeadingTextRect(int index);
    QSGenericRect<int> GetSummaryRect(int index);
    virtual QSGenericRect<int> GetTitleRect(int index);
    QSGenericRect<int> GetSummaryTextRect(int index);
    std::string GetSceneHeadingText(int index);
    void RedrawScene(const QSScene& scene) override;
    void DrawItem(QSGraphics graphics, int index, const QSGenericPoint<int>& size,
                  bool highlighted);
    // Posts "scene double click", then ends editing.
    virtual void SceneDoubleClicked();
    void PostSceneDoubleClick();

    // --- Notifications: a changed script refreshes the cells and keeps the selection.
    void Notify(const QSNotification& notification) override;
    virtual void HandleScriptChanged(const std::string& name);

    // The editor's messages.
    void HandleEditorMessage(const QSMessage& message);

private:
    // The usage event of a command, before it runs.
    void TrackCommand(int32_t commandId);

    QSFontSpec mFont;
    std::shared_ptr<QSScenePaneArea> mCurrentArea;
    std::shared_ptr<QSScenePaneCommandFactory> mCommandFactory;
    int mDisplayMode;
    QSScript* mScript;
    bool mModified = false;
    QSScenePaneEditorMessageHandler mEditorHandler;
};
