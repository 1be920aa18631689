// Format ▸ Page Layout…: the page layout sheet of a rich text document or, through the script's
// command, of a script, which a collaboration session's script may not change.
#pragma once

#include "editing/commands/QSDocumentCommand.h"

class QSPageLayoutCommand : public QSDocumentCommand {
public:
    using QSDocumentCommand::QSDocumentCommand;

    // Also needs an installed sheet that can open on the document.
    bool IsEnabled() override;
    // Opens the sheet; true (handled) also when nothing could be opened.
    bool Execute() override;
};

class QSScriptPageLayoutCommand : public QSPageLayoutCommand {
public:
    using QSPageLayoutCommand::QSPageLayoutCommand;

    // Disabled while the script is the document of the running collaboration session.
    bool IsEnabled() override;
};
