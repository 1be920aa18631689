// The platform document of a script.
#pragma once

#include "app/shell/QKRozavDocument.h"

#include <memory>

class QKTitlePageDlg;
class QSSPDocument;

class QKSPDocument : public QKRozavDocument {
public:
    // A new script with the elements of a new script.
    QKSPDocument();
    // The title page window goes before the script it shows.
    ~QKSPDocument() override;

    QSSPDocument& GetSPDocument() const;
    // The script's own undo manager, which its text records into.
    QSUndoMgr* GetUndoMgr() const override;
    // The title page window's title marks the script changed while it is.
    void SetModified(bool modified) override;

    // The script window: its split view shows one script pane in the script's view mode, and
    // closing it asks the document controller first.
    void MakeWindowControllers() override;

    // Ends the display modes of the script's window, then shows the title page in its window:
    // the one already open, else a new one, which the document lets go once it closes.
    void OpenTitlePage();
    // Null while no title page window is open.
    QKTitlePageDlg* GetTitlePageEditor() const { return mTitlePage.get(); }

private:
    std::shared_ptr<QKTitlePageDlg> mTitlePage;
};
