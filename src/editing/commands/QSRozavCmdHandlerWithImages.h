// The command handler of a pane whose text may hold images: the engine text's commands, which
// inserting images joins.
#pragma once

#include "editing/commands/QSRozavCmdHandler.h"

class QSRozavCmdHandlerWithImages : public QSRozavCmdHandler {
public:
    using QSRozavCmdHandler::QSRozavCmdHandler;

    // Edit ▸ Insert Image…: the writer's chosen image file at the selection, as one undo step.
    void InsertImage();
    // Enabled for a writable text.
    void UpdateInsertImage(QSCommandUIObject& element);
};
