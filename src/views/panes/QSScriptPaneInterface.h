// The second base of every pane that shows a script: the script-level questions the navigator,
// boards and palettes ask of it, and the selection state their panes keep for it.
#pragma once

#include "script/scenes/QSScene.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QSScript;
class QSScriptNote;
class QSScriptNoteMgr;
class QSSubject;

class QSScriptPaneInterface {
public:
    // The script note that the navigator's script-note pane selected for this pane, with the
    // manager that holds it.
    using NotePair = std::pair<std::shared_ptr<QSScriptNote>, std::shared_ptr<QSScriptNoteMgr>>;

    struct TagSelection {
        int first = 0;
        int second = -1;
        int third = -1;
        bool operator==(const TagSelection&) const = default;
    };

    virtual ~QSScriptPaneInterface() = default;

    // The scenes the pane's selection covers.
    virtual std::vector<QSScene> GetSelectedScenes() = 0;
    // The scene of the selection's anchor; an invalid scene when there is none.
    virtual QSScene GetCurrentScene() = 0;
    // Null while the pane shows no script.
    virtual QSScript* GetScript() = 0;
    // Draws the scene's item again; panes that show no items have nothing to redraw.
    virtual void RedrawScene(const QSScene&) {}

    NotePair GetSelectedNote() const { return mSelectedNote; }
    void SetSelectedNote(NotePair note) { mSelectedNote = std::move(note); }
    // -1 for none.
    int GetSelectedSceneIndex() const { return mSelectedSceneIndex; }
    void SetSelectedSceneIndex(int index) { mSelectedSceneIndex = index; }
    TagSelection GetTagSelection() const { return mTagSelection; }
    void SetTagSelection(const TagSelection& selection) { mTagSelection = selection; }
    // The cast member the navigator's Cast List pane showed: the scene index in the low half,
    // the member's place in that scene's cast list in the high half, -1 in a half for none.
    std::int64_t GetCastSelection() const { return mCastSelection; }
    void SetCastSelection(std::int64_t selection) { mCastSelection = selection; }

    // Brings the scene list of the pane's script up to date, when there is a script.
    void UpdateSceneList();
    // Posts "selected scene changed" about the pane, or about nothing without a pane.
    static void PostSelectedSceneChanged(QSSubject* pane);

private:
    NotePair mSelectedNote;
    int mSelectedSceneIndex = -1;
    TagSelection mTagSelection;
    std::int64_t mCastSelection = -1;
};
