// The undo step of a deletion inside a dual dialogue, such as a script note in one of its
// columns: it keeps a copy of the dual dialogue at the recorded position and puts that copy's
// contents back into the dual dialogue found there again when it is undone.
#pragma once

#include "script/undo/QSScenePropertyUndoObject.h"

#include <cstdint>
#include <memory>
#include <string>

class QSEmbeddedDualDialogue;
class QSSPText;

class QSDualDialogueScriptNoteUndoObject : public QSScenePropertyUndoObject {
public:
    static constexpr std::int32_t kAction = 1031;

    // Takes the script's text as it is now.
    QSDualDialogueScriptNoteUndoObject(std::int32_t actionCode, QSScript* script);
    ~QSDualDialogueScriptNoteUndoObject() override;

    // kAction with a text position: keeps a copy of the dual dialogue found from there, in place
    // of the one kept before, or nothing when none is found. Other codes are ignored.
    void SetValue(std::int32_t code, std::intptr_t value) override;
    bool IsEmpty() const override { return false; }
    // Leaves the text as it is when no dual dialogue is kept or none is found at the position.
    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override { return "Delete"; }

    int GetPosition() const { return mPosition; }
    bool HasCopy() const { return mCopy != nullptr; }

protected:
    void Record(const std::vector<QSScene>& /*given*/) override {}
    void RestoreInto(const std::vector<QSScene>& /*resolved*/, QSUndoObject& /*redo*/) override {}
    std::unique_ptr<QSUndoObject> MakeRedo() const override;

private:
    std::weak_ptr<QSSPText> mText;
    int mPosition = -1;
    std::unique_ptr<QSEmbeddedDualDialogue> mCopy;
};
