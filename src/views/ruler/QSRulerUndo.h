// One undo step of a ruler edit: the pane's own undo object for the action records what the
// edit changes, and the step answers the ruler's label, since the text's table gives the
// ruler's tab actions the names of tracked-change actions.
#pragma once

#include "core/commands/QSUndoObject.h"

#include <cstdint>
#include <memory>
#include <string>

class QSUndoable;

class QSRulerUndo : public QSUndoObject {
public:
    QSRulerUndo(std::string name, std::unique_ptr<QSUndoObject> recorded);

    // The undoable's object for the action under the action's label.
    [[nodiscard]] static std::unique_ptr<QSUndoObject> Make(QSUndoable& undoable,
                                                            std::int32_t actionId);
    // "Paragraph Format" for the indents, "Tab Stops" for the three tab actions.
    static std::string GetActionName(std::int32_t actionId);

    // The redo is the recorded object's, under the same label.
    std::unique_ptr<QSUndoObject> Undo() override;
    void SetValue(std::int32_t key, std::intptr_t value) override;
    void SetUndoHandler(Handler handler) override;
    bool IsEmpty() const override;

private:
    std::unique_ptr<QSUndoObject> mRecorded;
};
