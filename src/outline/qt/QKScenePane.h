// The Qt half of a scene pane: it answers every platform question of the core pane through the
// pane's view controller and the grid it shows, where the selection, the scroll position and
// the cells live. QKScenePaneBase holds what does not depend on the kind of pane; QKScenePane
// joins it with a concrete core pane (the outline's, the index cards').
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"
#include "text/graphics/QSGraphics.h"
#include "windows/qt/display/QKScenePaneEdit.h"

#include <memory>
#include <string>
#include <vector>

class QKScenePaneViewController;
class QSScenePane;
class QSScript;
class VZCollectionView;

class QKScenePaneBase : public QKSceneCardPane {
public:
    QKScenePaneBase();
    ~QKScenePaneBase() override;
    QKScenePaneBase(const QKScenePaneBase&) = delete;
    QKScenePaneBase& operator=(const QKScenePaneBase&) = delete;

    QSScenePane* GetCorePane() const { return mCorePane; }
    QKScenePaneViewController* GetViewController() const { return mViewController.get(); }
    // Null without a view controller.
    VZCollectionView* GetCollectionView() const;

    // Gives the grid the keyboard focus; false when it could not take it.
    bool MakeFirstResponder();
    virtual void Print() {}
    virtual void CommitEditing() {}
    // Both end the core pane's in-place editing.
    void FinishEditing();
    void PrepareForSplit();
    // True while the focus is on the grid or inside it.
    bool HasFocusQuery() const;
    void PostSelectedSceneChanged();
    void ClearReadOnlyCopy() { mReadOnlyCopy = false; }
    bool GetReadOnlyCopy() const { return mReadOnlyCopy; }

    // --- The editing state: the field being edited, or QSScenePane::kNoField.
    bool IsEditingState() const;
    void SetEditingState(int state) { mEditingState = state; }
    int GetEditingState() const { return mEditingState; }

    // Ends the edit of any cell's field (the cells commit their own), and the editing state. The
    // card edit gives its card the focus, but only while that card's field was being edited: a
    // pane that edits nothing leaves the focus where it is, in another pane perhaps.
    void EndFieldEditing();
    // The edit that stands for the field being edited; the concrete pane owns it.
    virtual QKScenePaneEdit& GetCardEdit() = 0;

    // Before a menu's action runs: the pane's window in front, its focus on the grid.
    void PrepareForMenuCommand();
    void DropCompleted() {}

    // --- What the pane's card edit asks of it.
    void scrollToCard(int32_t index) override { ScrollIntoView(index); }
    // Selects the card alone unless it is selected already.
    void selectCard(int32_t index) override;
    int32_t editedArea() const override { return mEditingState; }
    // The card placed at the index, or null.
    QKSceneCardCell* cellAtIndex(int32_t index) const override;

protected:
    // The concrete pane's constructor, once its core half exists.
    void SetCorePane(QSScenePane* pane) { mCorePane = pane; }
    void SetViewController(std::unique_ptr<QKScenePaneViewController> controller);
    // Copies the script's read-only flag, rebuilds its scene list and selects the scenes of its
    // text selection.
    void Initialize();

    // --- What the core pane asks of its platform half.
    int ColumnCount() const;
    // Rebuilds the cells, or refreshes them while a field is edited; the focused cell keeps
    // the focus.
    void RefreshCellsKeepingFocus();
    void SelectSceneRangeOf(int first, int last);
    void DeselectAll();
    int CurrentSelectedScene() const;
    std::vector<int> SelectedSceneIndices() const;
    QSGenericRect<int> VisibleRect() const;
    // The placed cell's frame, else the one the column count and cell size give.
    QSGenericRect<int> CellRect(int index) const;
    void ScrollToY(int y);
    void ScrollByDelta(int delta);
    float GetScrollValue() const;
    // The grid shows the count across; the current scene stays in view.
    void SetColumnCountOf(int count);
    int RowCount() const;
    void AddToSelection(int index);
    void RemoveFromSelection(int index);
    void SelectOnly(int index);
    void ExtendTo(int index);
    int DropIndex() const;
    void SetDropIndexOf(int index);
    QSGraphics MakeGraphics() const;
    void ScrollIntoView(int index);
    void ScrollToTop(int index);
    int CellHeight() const;
    void Reload();
    // Refreshes the cells in place while editing or for changed scene properties, rebuilds
    // them otherwise; a changed script gets its selection back.
    void HandleScriptChangedWith(const std::string& name);

private:
    int mEditingState;
    QSScenePane* mCorePane = nullptr;
    std::unique_ptr<QKScenePaneViewController> mViewController;
    bool mReadOnlyCopy = false;
};

template <typename CorePane> class QKScenePane : public CorePane, public QKScenePaneBase {
public:
    explicit QKScenePane(QSScript* script) : CorePane(script) { SetCorePane(this); }

    int GetColumnCount() override { return ColumnCount(); }
    void RefreshCells() override { RefreshCellsKeepingFocus(); }
    void SelectSceneRange(int first, int last) override { SelectSceneRangeOf(first, last); }
    void DeselectAllScenes() override { DeselectAll(); }
    int GetCurrentSelectedScene() override { return CurrentSelectedScene(); }
    std::vector<int> GetSelectedSceneIndices() override { return SelectedSceneIndices(); }
    QSGenericRect<int> GetVisibleRect() override { return VisibleRect(); }
    QSGenericRect<int> GetCellRect(int index) override { return CellRect(index); }
    void ScrollTo(int y) override { ScrollToY(y); }
    void ScrollBy(int delta) override { ScrollByDelta(delta); }
    void AddSceneToSelection(int index) override { AddToSelection(index); }
    void RemoveSceneFromSelection(int index) override { RemoveFromSelection(index); }
    void SelectScene(int index) override { SelectOnly(index); }
    void ExtendSelectionTo(int index) override { ExtendTo(index); }
    int GetDropIndex() override { return DropIndex(); }
    void SetDropIndex(int index) override { SetDropIndexOf(index); }
    QSGraphics CreateGraphics() override { return MakeGraphics(); }
    void ReloadData() override { Reload(); }
    int GetScrollMargin() override { return kScrollMargin; }
    void ScrollCellIntoView(int index) override { ScrollIntoView(index); }
    void ScrollCellToTop(int index) override { ScrollToTop(index); }
    int GetCellHeight() override { return CellHeight(); }
    bool HasFocus() override { return HasFocusQuery(); }
    void HandleScriptChanged(const std::string& name) override { HandleScriptChangedWith(name); }
    // The cells' fields edit in place.
    void EndEditing() override { EndFieldEditing(); }
    int GetEditingFieldKind() override { return GetEditingState(); }
    bool IsEditing() override { return IsEditingState(); }

private:
    static constexpr int kScrollMargin = 2;
};
