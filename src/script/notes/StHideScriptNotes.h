// Scope guards that hide a script text's notes, or its omitted scenes, and give the switch back
// as it was when the scope ends, however it ends.
#pragma once

#include "script/notes/QSScriptNoteMgr.h"

#include <memory>

class StHideScriptNotes {
public:
    explicit StHideScriptNotes(std::shared_ptr<QSScriptNoteMgr> notes) : mNotes(std::move(notes)) {
        if (!mNotes)
            return;
        mWasHidden = mNotes->AreNotesHidden();
        mNotes->SetNotesHidden(true);
    }
    ~StHideScriptNotes() {
        if (mNotes)
            mNotes->SetNotesHidden(mWasHidden);
    }
    StHideScriptNotes(const StHideScriptNotes&) = delete;
    StHideScriptNotes& operator=(const StHideScriptNotes&) = delete;

private:
    std::shared_ptr<QSScriptNoteMgr> mNotes;
    bool mWasHidden = false;
};

class StHideOmittedScenes {
public:
    explicit StHideOmittedScenes(std::shared_ptr<QSScriptNoteMgr> notes)
        : mNotes(std::move(notes)) {
        if (!mNotes)
            return;
        mWasHidden = mNotes->AreOmittedScenesHidden();
        mNotes->SetOmittedScenesHidden(true);
    }
    ~StHideOmittedScenes() {
        if (mNotes)
            mNotes->SetOmittedScenesHidden(mWasHidden);
    }
    StHideOmittedScenes(const StHideOmittedScenes&) = delete;
    StHideOmittedScenes& operator=(const StHideOmittedScenes&) = delete;

private:
    std::shared_ptr<QSScriptNoteMgr> mNotes;
    bool mWasHidden = false;
};
