// What opens a document's page layout sheet for the page layout commands: the dialogs install
// it at start-up; without it the commands are disabled.
#pragma once

class QSDocument;

class QSPageLayoutSheet {
public:
    virtual ~QSPageLayoutSheet() = default;

    // The document has pages to lay out and a window to show the sheet on.
    virtual bool CanOpen(QSDocument& document) = 0;
    // Opens the sheet on the document's window and returns at once.
    virtual void Open(QSDocument& document) = 0;
};
