// The title page of a script in a window of its own. The dialog is the window's wrapper and the
// undo manager of the title page text while it is open, so the title page has an undo history
// apart from the script's; editing it marks the script's document changed.
#pragma once

#include "core/commands/QSUndoCmdHandler.h"
#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSObserver.h"
#include "windows/qt/wrappers/QKSinglePanelWindow.h"

#include <memory>

class QKTitlePageWindowController;
class QSMultiPageText;
class QSSPDocument;

class QKTitlePageDlg : public QKSinglePanelWindow,
                       public QSUndoMgr,
                       public QSUndoCmdHandler,
                       public QSObserver {
public:
    // The window title reads "Title Page - " and the document's name, marked while the document
    // has unsaved changes. The document is not owned and outlives the dialog; the controller is.
    QKTitlePageDlg(std::unique_ptr<QKTitlePageWindowController> controller, QSSPDocument& document);
    // The text records into the manager it had before again.
    ~QKTitlePageDlg() override;

    QKTitlePageWindowController& GetController() const { return *mController; }
    QSMultiPageText* GetTitlePageText() const { return mText.get(); }
    QSRozavText* GetText() const override;
    std::shared_ptr<QSRozavText> GetSharedText() const override;
    QSRozavDocument* GetDocument() const override;

    // Binds the text to this undo manager, shows the window with the focus in the text and
    // posts "document window activated".
    void Open();
    // Brings the open window to the front again.
    void Show();

    QSEditableText* GetTextInterface() override;
    std::shared_ptr<QSEditableText> GetSharedTextInterface() override;
    QSUndoMgr* GetUndoMgr() override { return this; }

    // "Text Changed" about the title page marks the document changed.
    void Notify(const QSNotification& notification) override;

private:
    std::unique_ptr<QKTitlePageWindowController> mController;
    QSSPDocument& mDocument;
    std::shared_ptr<QSMultiPageText> mText;
    QSUndoMgr* mPreviousUndoMgr = nullptr;
};
