// Edit ▸ Find… and Edit ▸ Go To…: open the find window on its find page or its go-to page.
#pragma once

#include "core/commands/QSCommand.h"

#include <cstdint>

class QSFindReplaceCommand : public QSCommandImp {
public:
    explicit QSFindReplaceCommand(int32_t commandId) : mCommandID(commandId) {}

    // False, with nothing shown, for a number other than Find's or Go To's, or while the
    // program has no find window.
    bool Execute() override;
    // Always enabled.
    bool Update(QSCommandUIObject& element) override;

private:
    int32_t mCommandID;
};
