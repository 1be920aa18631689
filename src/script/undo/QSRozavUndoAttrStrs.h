// The undo object whose atoms keep copies of ranges (QSRozavUndoAttrStrsAtom): each edit
// arrives as its start and end followed by the event that captures the range.
#pragma once

#include "script/undo/QSQuillstoneRozavUndo.h"

class QSRozavUndoAttrStrs : public QSQuillstoneRozavUndo {
public:
    using QSQuillstoneRozavUndo::QSQuillstoneRozavUndo;

    std::unique_ptr<QSUndoObject> Undo() override;
    void SetValue(std::int32_t kind, std::intptr_t value) override;

protected:
    std::shared_ptr<QSRozavUndoAtom> MakeAtom(std::int32_t kind) override;
    // The empty object that undoing fills with the steps that redo.
    virtual std::unique_ptr<QSRozavUndoAttrStrs> MakeInverse();
};
