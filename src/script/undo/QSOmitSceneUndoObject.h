// The undo object of omitting a scene: the script text's undo object, under its own name.
#pragma once

#include "script/undo/QSQuillstoneRozavUndo.h"

#include <string>

class QSOmitSceneUndoObject : public QSQuillstoneRozavUndo {
public:
    static constexpr std::int32_t kOmitSceneKind = 1020;

    explicit QSOmitSceneUndoObject(QSRozavText* text)
        : QSQuillstoneRozavUndo(kOmitSceneKind, text) {}

    std::string GetName() const override;
};
