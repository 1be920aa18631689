// The platform document of a script.
#pragma once

#include "app/documents/QKRozavDocument.h"

class QSSPDocument;

class QKSPDocument : public QKRozavDocument {
public:
    // A new script with the elements of a new script.
    QKSPDocument();

    QSSPDocument& GetSPDocument() const;
    // The script's own undo manager, which its text records into.
    QSUndoMgr* GetUndoMgr() const override;

    // The script window: its split view shows one script pane in the script's view mode, and
    // closing it asks the document controller first.
    void MakeWindowControllers() override;
};
