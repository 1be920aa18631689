// The platform document of a script.
#pragma once

#include "app/documents/QKRozavDocument.h"

#include <memory>

class QKScriptWindowController;
class QSSPDocument;

class QKSPDocument : public QKRozavDocument {
public:
    // A new script with the elements of a new script.
    QKSPDocument();
    // The window's wrapper goes before the window it drives.
    ~QKSPDocument() override;

    QSSPDocument& GetSPDocument() const;
    // The script's own undo manager, which its text records into.
    QSUndoMgr* GetUndoMgr() const override;

    // The script window: its split view shows one script pane in the script's view mode, and
    // closing it asks the document controller first.
    void MakeWindowControllers() override;
    // Null until the window is made.
    QKScriptWindowController* GetWindowController() const { return mWindowController.get(); }

private:
    std::unique_ptr<QKScriptWindowController> mWindowController;
};
