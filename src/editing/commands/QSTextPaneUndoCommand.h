// Undo or Redo through the undo manager of a pane.
#pragma once

#include "core/commands/QSCommand.h"
#include "core/commands/QSUndoCmdHandler.h"

#include <cstdint>

class QSEditingPane;

class QSTextPaneUndoCommand : public QSCommandImp, private QSUndoCmdHandler {
public:
    // The id is kQSUndoCommand or kQSRedoCommand.
    QSTextPaneUndoCommand(QSEditingPane& pane, int32_t id) : mPane(pane), mId(id) {}

    bool IsEnabled() override;
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override { return UpdateCommand(element); }

private:
    QSEditableText* GetTextInterface() override;
    std::shared_ptr<QSEditableText> GetSharedTextInterface() override;
    QSUndoMgr* GetUndoMgr() override;

    QSEditingPane& mPane;
    int32_t mId;
};
