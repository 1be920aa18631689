// The page layout sheet of the page layout commands: the sheet of a document's paged text, on
// the window of its platform document.
#pragma once

#include "editing/commands/QSPageLayoutSheet.h"

class QKPageLayoutSheet : public QSPageLayoutSheet {
public:
    // A document of the desktop with a window and a paged text, not read-only.
    bool CanOpen(QSDocument& document) override;
    void Open(QSDocument& document) override;
};
