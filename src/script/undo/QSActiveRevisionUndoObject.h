// The undo step of a change of the script's active revision set: the script as the engine text
// keeps it, and the index of the set that was active, which undo makes active again.
#pragma once

#include "script/undo/QSQuillstoneRozavUndo.h"

#include <cstdint>
#include <memory>

class QSSPText;

class QSActiveRevisionUndoObject : public QSQuillstoneRozavUndo {
public:
    static constexpr std::int32_t kActiveRevisionKind = 26;
    // The value key that carries the index of the set to make active.
    static constexpr std::int32_t kRevisionIndexKey = 26;

    explicit QSActiveRevisionUndoObject(QSSPText* text);

    // The index comes under its key; the edits the change brings about (dual dialogues taking
    // their columns' marks) are recorded as every step of the script is.
    void SetValue(std::int32_t key, std::intptr_t value) override;
    // Always kept: the change of the set is the step.
    bool IsEmpty() const override { return false; }
    // Puts the script back, makes the recorded set active and answers the step that makes the
    // set of now active again.
    std::unique_ptr<QSUndoObject> Undo() override;

    std::int32_t GetRevisionIndex() const { return mRevisionIndex; }

private:
    std::int32_t mRevisionIndex = 0;
};
