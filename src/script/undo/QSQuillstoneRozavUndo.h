// The undo object of the script text: the engine text's undo of one action, plus what the
// engine does not keep. It snapshots the paragraph runs, the locked pages, the tracked
// deletions, the script notes and their runs, the last paragraph's element and the dual dialogue
// open for editing when it is made, and puts them back after the engine has undone its steps;
// script-level steps (dual dialogue, board arrangement) go into undo objects of their own inside
// its step list.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "script/deletions/QSDeletionRun.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/pages/QSPageRun.h"
#include "script/runs/QSSPParagraphRunsSnapshot.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QSRozavText;
class QSSPText;

class QSQuillstoneRozavUndo : public QSRozavUndo {
public:
    // Script-level steps the recording may carry.
    static constexpr std::int32_t kDualDialogueStep = 1006;
    static constexpr std::int32_t kDualDialogueFlagStep = 1007;
    static constexpr std::int32_t kDualDialogueDoneStep = 1008;
    static constexpr std::int32_t kBoardArrangeStep = 1047;
    static constexpr std::int32_t kBoardOrderStep = 1048;

    // Takes the snapshot of the script at once; a text that is no script text has nothing to
    // snapshot, and its object undoes as the engine text's does.
    QSQuillstoneRozavUndo(std::int32_t kind, QSRozavText* text);
    ~QSQuillstoneRozavUndo() override;

    // The text as a script text; null for any other text.
    QSSPText* GetSPText() const;

    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    // One recorded step: script-level steps are routed to nested undo objects, the rest are
    // the engine's.
    void SetValue(std::int32_t kind, std::intptr_t value) override;
    bool WantsUndoHooks() const override { return GetSPText() != nullptr; }
    // A step that ended with a dual dialogue open for editing, closed since without a step of
    // its own (the writer clicked away), is undone on the speeches it edited: they open again
    // first.
    void WillUndo() override;
    void DidUndo() override;

    // Keeps the dual dialogue open for editing as the edit ended, once in the object's life:
    // closing an open dual dialogue calls it just before it closes.
    void RecordOpenDualDialogueOnce();
    QSGenericRange<int> GetDualDialogueBefore() const { return mDualDialogueBefore; }
    QSGenericRange<int> GetDualDialogueAfter() const { return mDualDialogueAfter; }
    std::int32_t GetLastElementType() const { return mLastElementType; }

private:
    // The undo object of the text's script for the kind, appended to the step list; null
    // without a script.
    QSUndoObject* AppendScriptUndo(std::int32_t kind);
    // The tags that pasted or dropped text brings go to a nested tags step; answers whether the
    // kind was a tag step's.
    bool RecordTagChange(std::int32_t kind, std::intptr_t value);
    void RestoreNotes(QSSPText& text) const;

    std::shared_ptr<const QSSPParagraphRunsSnapshot> mParagraphRuns;
    std::vector<QSPageRun> mPageRuns;
    std::vector<QSDeletionRun> mDeletions;
    // The script notes and the runs that anchor them.
    QSScriptNoteMgr::Notes mNotes;
    QSScriptNoteRunsMgr::Snapshot mNoteRuns;
    std::int32_t mLastElementType = 0;
    QSGenericRange<int> mDualDialogueBefore{QSGenericRange<int>::kInvalidStart, 0};
    QSGenericRange<int> mDualDialogueAfter{QSGenericRange<int>::kInvalidStart, 0};
    std::once_flag mDualDialogueAfterRecorded;
    // Set once the step itself closed the dual dialogue it ended in.
    bool mClosedDualDialogue = false;
    // An object inside another's step list records every step as the engine's: it would
    // otherwise route a dual-dialogue step into yet another object of its own.
    bool mNested = false;
    // The nested step of the pasted or dropped tags, in the step list; null before any.
    QSUndoObject* mTagsStep = nullptr;
};
