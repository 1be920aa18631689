/*
 * Turns a navigation key into a selection change, a scroll or both on a scene pane.
 * CreateScenePaneKeyHandler picks a handler by key code, and its HandleKey() reads the current
 * scene, the grid's size and the modifier keys when it is called. The base class supplies the grid
 * arithmetic, the classes between hold the rules for rows, scenes, pages and Home/End, and the
 * last ones give a direction's target and limits. QSScenePaneNavigator starts from a scene index
 * or a note id instead of a key.
 */
#include "outline/QSScenePaneKeyHandlers.h"

#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/prefs/QSAppPrefs.h"
#include "editing/keys/QSKeyHandler.h"
#include "outline/QSScenePane.h"
#include "script/document/QSScript.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <memory>

namespace {

// What every handler reads from the pane at the moment of the key.
class QSScenePaneKeyNavigator : public QSKeyHandler {
public:
    QSScenePaneKeyNavigator(QSScenePane& pane, const QSKeyEvent& event)
        : mPane(pane), mEvent(event) {}

protected:
    virtual int GetTargetIndex() = 0;

    int Current() { return mPane.GetCurrentSceneIndex(); }
    // Cards per row; a grid narrower than a card still has one.
    int Across() { return std::max(mPane.GetColumnCount(), 1); }
    int Count() { return mPane.GetSceneCount(); }
    // Rounds up, then subtracts one: with 4 across, index 5 gives (5 + 1 + 3) / 4 - 1 = 1. An
    // index of -1 gives row -1, where a plain division would give row 0.
    int RowOfCurrent() { return (Current() + 1 + Across() - 1) / Across() - 1; }
    int FirstOfRow() { return RowOfCurrent() * Across(); }
    // The last row may be short: 10 scenes, 4 across and index 9 give min(8 + 4, 10) - 1 = 9.
    int LastOfRow() { return std::min(FirstOfRow() + Across(), Count()) - 1; }
    // Whole rows in view: a height of 250 with cells of 100 gives 2. The result is at least 1, so
    // a view lower than one cell still pages by a row.
    int RowsPerPage() {
        const int height = mPane.GetCellHeight();
        const int rows = height > 0 ? mPane.GetVisibleRect().height / height : 0;
        return std::max(rows, 1);
    }
    bool MimicsWord() { return QSAppPrefs::The().GetNavigationKeysMimicWord(); }
    bool Command() const { return mEvent.IsCommandDown(); }
    bool Shift() const { return mEvent.IsShiftDown(); }
    void SelectOrExtend(int index) {
        if (Shift())
            mPane.ExtendSelectionTo(index);
        else
            mPane.SelectScene(index);
    }

    QSScenePane& mPane;

private:
    // A copy, so the handler does not depend on the caller's event; the pane is held by reference
    // and must outlive the handler.
    QSKeyEvent mEvent;
};

class QSScenePaneRowNavigator : public QSScenePaneKeyNavigator {
public:
    using QSScenePaneKeyNavigator::QSScenePaneKeyNavigator;

    bool HandleKey() override {
        // Command jumps to the first or last scene and ignores Shift; with Word's keys on, Command
        // makes no difference here.
        if (!MimicsWord() && Command()) {
            mPane.SelectScene(GetLimitIndex());
            mPane.ScrollCellIntoView(GetLimitIndex());
        } else if (CanMove()) {
            // Taken once, because the selection change below may move Current() and with it the
            // target.
            const int target = GetTargetIndex();
            mPane.ScrollCellIntoView(target);
            SelectOrExtend(target);
        } else if (Shift()) {
            // No scene lies a full row away, but Shift still takes in the rest: with 10 scenes, 4
            // across and index 7, Shift+Down extends to 9. Without Shift nothing moves.
            mPane.ExtendSelectionTo(GetLimitIndex());
        }
        return true;
    }

protected:
    virtual bool CanMove() = 0;
    virtual int GetLimitIndex() = 0;
};

class QSScenePaneRowUpNavigator : public QSScenePaneRowNavigator {
public:
    using QSScenePaneRowNavigator::QSScenePaneRowNavigator;

protected:
    int GetTargetIndex() override { return Current() - Across(); }
    bool CanMove() override { return Current() >= Across(); }
    int GetLimitIndex() override { return 0; }
};

class QSScenePaneRowDownNavigator : public QSScenePaneRowNavigator {
public:
    using QSScenePaneRowNavigator::QSScenePaneRowNavigator;

protected:
    int GetTargetIndex() override { return Current() + Across(); }
    // The scene one row below must exist: with 10 scenes and 4 across, index 5 moves to 9 but
    // index 6 stays.
    bool CanMove() override { return Current() < Count() - Across(); }
    int GetLimitIndex() override { return Count() - 1; }
};

class QSScenePaneSceneNavigator : public QSScenePaneKeyNavigator {
public:
    using QSScenePaneKeyNavigator::QSScenePaneKeyNavigator;

    bool HandleKey() override {
        if (!MimicsWord() && Command())
            mPane.SelectScene(GetRowBoundaryIndex());
        else if (CanMove())
            SelectOrExtend(GetTargetIndex());
        // Current() is read again after the move, so the newly current scene is shown; a key that
        // could not move still brings the current one into view.
        mPane.ScrollCellIntoView(Current());
        return true;
    }

protected:
    virtual int GetRowBoundaryIndex() = 0;
    virtual bool CanMove() = 0;
};

class QSScenePaneSceneLeftNavigator : public QSScenePaneSceneNavigator {
public:
    using QSScenePaneSceneNavigator::QSScenePaneSceneNavigator;

protected:
    int GetTargetIndex() override { return Current() - 1; }
    int GetRowBoundaryIndex() override { return FirstOfRow(); }
    bool CanMove() override { return Current() > 0; }
};

class QSScenePaneSceneRightNavigator : public QSScenePaneSceneNavigator {
public:
    using QSScenePaneSceneNavigator::QSScenePaneSceneNavigator;

protected:
    int GetTargetIndex() override { return Current() + 1; }
    int GetRowBoundaryIndex() override { return LastOfRow(); }
    bool CanMove() override { return Current() < Count() - 1; }
};

class QSScenePanePageNavigator : public QSScenePaneKeyNavigator {
public:
    using QSScenePaneKeyNavigator::QSScenePaneKeyNavigator;

    bool HandleKey() override {
        // Without a cell height there is no distance to scroll, so the result is false.
        if (mPane.GetCellHeight() <= 0)
            return false;
        // The selection moves only with Word's keys; the view scrolls by the same number of rows
        // either way.
        if (MimicsWord())
            SelectOrExtend(GetTargetIndex());
        mPane.ScrollBy(GetScrollDelta());
        return true;
    }

protected:
    virtual int GetScrollDelta() = 0;
};

class QSScenePanePageUpNavigator : public QSScenePanePageNavigator {
public:
    using QSScenePanePageNavigator::QSScenePanePageNavigator;

protected:
    int GetTargetIndex() override { return std::max(Current() - Across() * RowsPerPage(), 0); }
    int GetScrollDelta() override { return -(mPane.GetCellHeight() * RowsPerPage()); }
};

class QSScenePanePageDownNavigator : public QSScenePanePageNavigator {
public:
    using QSScenePanePageNavigator::QSScenePanePageNavigator;

protected:
    int GetTargetIndex() override {
        return std::min(Current() + Across() * RowsPerPage(), Count() - 1);
    }
    int GetScrollDelta() override { return mPane.GetCellHeight() * RowsPerPage(); }
};

class QSScenePaneHomeEndNavigator : public QSScenePaneKeyNavigator {
public:
    using QSScenePaneKeyNavigator::QSScenePaneKeyNavigator;

    bool HandleKey() override {
        // Scrolls to the first or last scene and leaves the selection alone.
        if (!MimicsWord()) {
            mPane.ScrollCellToTop(GetDocumentLimitIndex());
            return true;
        }
        // Shift extends only together with Command; Home or End without Command selects the first
        // or last card of the current row.
        if (Command())
            SelectOrExtend(GetDocumentLimitIndex());
        else
            mPane.SelectScene(GetTargetIndex());
        mPane.ScrollCellIntoView(Current());
        return true;
    }

protected:
    virtual int GetDocumentLimitIndex() = 0;
};

class QSScenePaneHomeNavigator : public QSScenePaneHomeEndNavigator {
public:
    using QSScenePaneHomeEndNavigator::QSScenePaneHomeEndNavigator;

protected:
    int GetTargetIndex() override { return FirstOfRow(); }
    int GetDocumentLimitIndex() override { return 0; }
};

class QSScenePaneEndNavigator : public QSScenePaneHomeEndNavigator {
public:
    using QSScenePaneHomeEndNavigator::QSScenePaneHomeEndNavigator;

protected:
    int GetTargetIndex() override { return LastOfRow(); }
    int GetDocumentLimitIndex() override { return Count() - 1; }
};

} // namespace

std::unique_ptr<QSKeyHandler> CreateScenePaneKeyHandler(QSScenePane& pane,
                                                        const QSKeyEvent& event) {
    switch (event.GetKey().GetKeyCode()) {
    case QSKeyMap::kUpArrow:
        return std::make_unique<QSScenePaneRowUpNavigator>(pane, event);
    case QSKeyMap::kDownArrow:
        return std::make_unique<QSScenePaneRowDownNavigator>(pane, event);
    case QSKeyMap::kLeftArrow:
        return std::make_unique<QSScenePaneSceneLeftNavigator>(pane, event);
    case QSKeyMap::kRightArrow:
        return std::make_unique<QSScenePaneSceneRightNavigator>(pane, event);
    case QSKeyMap::kPageUp:
        return std::make_unique<QSScenePanePageUpNavigator>(pane, event);
    case QSKeyMap::kPageDown:
        return std::make_unique<QSScenePanePageDownNavigator>(pane, event);
    case QSKeyMap::kHome:
        return std::make_unique<QSScenePaneHomeNavigator>(pane, event);
    case QSKeyMap::kEnd:
        return std::make_unique<QSScenePaneEndNavigator>(pane, event);
    default:
        // Other keys get an object too, so the caller need not test for null.
        return std::make_unique<QSNullKeyHandler>();
    }
}

void QSScenePaneNavigator::NavigateToScene(int sceneIndex) {
    mPane.SelectScene(sceneIndex);
    mPane.ScrollCellToTop(sceneIndex);
}

void QSScenePaneNavigator::NavigateToScriptNote(int noteId, bool scroll) {
    QSScript* script = mPane.GetScript();
    QSSPText* text = script ? script->GetSPText().get() : nullptr;
    const QSScriptNoteRunsMgr* runs = text ? text->ScriptNotes().GetScriptNoteRunsMgr() : nullptr;
    // A missing script, text or run manager also leaves run null, so the one test below covers
    // them all.
    const auto run = runs ? runs->GetRun(noteId) : nullptr;
    if (!run)
        return;
    // The start of the note's run decides, so a note that spans two scenes leads to the first.
    const int scene = script->FindSceneIndex(run->GetRange().start);
    if (scene < 0)
        return;
    mPane.SelectScene(scene);
    if (scroll)
        mPane.ScrollCellToTop(scene);
}
