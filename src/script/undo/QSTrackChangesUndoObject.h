// The undo step of turning change tracking on or off and of accepting or rejecting every
// change: a copy of the whole script as it was, the tracking state of the script's tracker, and
// the alternates whose texts took a step of their own meanwhile.
#pragma once

#include "script/undo/QSRozavUndoAttrStrs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QSSPText;

class QSTrackChangesUndoObject : public QSRozavUndoAttrStrs {
public:
    static constexpr std::int32_t kStopTrackingAction = 1096;
    static constexpr std::int32_t kStartTrackingAction = 1097;
    static constexpr std::int32_t kAcceptAllAction = 1102;
    static constexpr std::int32_t kRejectAllAction = 1103;
    // The value key that carries the tracking state.
    static constexpr std::int32_t kTrackingStateKey = 1098;

    static bool IsTrackChangesKind(std::int32_t kind) {
        return kind == kStopTrackingAction || kind == kStartTrackingAction ||
               kind == kAcceptAllAction || kind == kRejectAllAction;
    }

    // Keeps the tracker's state and a copy of the whole text as they are now.
    QSTrackChangesUndoObject(std::int32_t kind, QSSPText* text);

    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    void SetValue(std::int32_t key, std::intptr_t value) override;
    // Empty only for a text without a tracker.
    bool IsEmpty() const override { return mNoTrackingState; }

    // The alternate's text recorded a step of this action, which undo then undoes.
    void NoteAltStep(int id) { mAltSteps.push_back(id); }
    const std::vector<int>& GetAltSteps() const { return mAltSteps; }
    std::uint8_t GetTrackingState() const { return mTrackingState; }

protected:
    std::unique_ptr<QSRozavUndoAttrStrs> MakeInverse() override;

private:
    struct Inverse {};
    QSTrackChangesUndoObject(std::int32_t kind, QSSPText* text, Inverse);

    std::uint8_t mTrackingState = 0;
    bool mNoTrackingState = true;
    std::vector<int> mAltSteps;
    // Set on the object an undo makes: replaying it redoes the alternates' steps.
    bool mRedoes = false;
};
