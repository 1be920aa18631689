// The undo step of joining speeches into a dual dialogue or splitting one: undoing it toggles
// the dual dialogue at the recorded paragraph again, into a step that toggles it back. Under
// change tracking the text's recorded changes are undone instead.
#pragma once

#include "script/undo/QSQuillstoneRozavUndo.h"

#include <cstdint>
#include <memory>

class QSRozavText;

class QSDualDialogueUndoObject : public QSQuillstoneRozavUndo {
public:
    // The step starts at the paragraph that holds the start of the text's selection.
    explicit QSDualDialogueUndoObject(QSRozavText* text);

    // kDualDialogueStep with a position: a non-zero one replaces the recorded paragraph;
    // kDualDialogueFlagStep: the toggle's flag. Other values are the text's changes, kept only
    // under change tracking.
    void SetValue(std::int32_t kind, std::intptr_t value) override;
    bool IsEmpty() const override { return false; }
    std::unique_ptr<QSUndoObject> Undo() override;

    int GetPosition() const { return mPosition; }
    bool GetFlag() const { return mFlag; }

private:
    bool IsTracking() const;

    int mPosition = -1;
    bool mFlag = false;
};
