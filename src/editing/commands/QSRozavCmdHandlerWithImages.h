// The command handler of a pane whose text may hold images: the engine text's commands, which
// inserting images joins.
#pragma once

#include "editing/commands/QSRozavCmdHandler.h"

class QSRozavCmdHandlerWithImages : public QSRozavCmdHandler {
public:
    using QSRozavCmdHandler::QSRozavCmdHandler;
};
