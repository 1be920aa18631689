/*
 * Ties a script's title page text to a window, an undo history and the document's change mark. The
 * constructor puts a text view into the controller's window and subscribes to notifications about
 * the text; Open then makes the dialog the text's undo manager and shows the window. Edits come
 * back through Notify, which marks the document modified. The destructor takes these ties apart
 * step by step, because the view's panel sits in a window that the controller holds.
 */
#include "windows/qt/titlepage/QKTitlePageDlg.h"

#include "core/documents/QSPlatformDocument.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSMeasurement.h"
#include "document/QSSPDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/pages/QSScriptPageMargins.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "views/panes/QSTextDisplay.h"
#include "views/qt/controller/QKControlledView.h"
#include "views/qt/controller/QKRTView.h"
#include "views/qt/controller/QKRozavTextViewController.h"
#include "views/wrappers/QSView.h"
#include "windows/qt/titlepage/QKTitlePageWindow.h"
#include "windows/qt/titlepage/QKTitlePageWindowController.h"

#include <QLayout>
#include <QString>

namespace {

// The constructor and the destructor both walk this list, so a name added here is also
// unsubscribed.
constexpr const char* kObserved[] = {
    QSNotificationNames::kTextChanged,
    QSNotificationNames::kSelectionChanged,
    QSNotificationNames::kUndoRedoChanged,
};

} // namespace

// The base is initialised before the members, so it can still reach the window through the
// parameter; from the body on, the parameter is empty and only mController may be used.
QKTitlePageDlg::QKTitlePageDlg(std::unique_ptr<QKTitlePageWindowController> controller,
                               QSSPDocument& document)
    : QKSinglePanelWindow(&controller->window(), document.GetPlatformDocument()),
      mController(std::move(controller)), mDocument(document),
      mText(document.GetSharedTitlePageText()) {
    mController->setMacTitlePage(this);
    // What the writer types on a title page never written sits within the page's margins.
    QSPlaceBlankTextAtScriptPageMargins(*mText, QSInchesToPoints(mText->GetPaperWidth()));
    auto viewController = std::make_unique<QKRozavTextViewController>(mText);
    // The panel has to be placed before the view controller is moved into the QKRTView below,
    // which leaves this pointer empty.
    mController->titlePageWindow().textView().layout()->addWidget(viewController->view());
    mController->setToDefaultFrame();
    SetView(std::make_unique<QKRTView>(std::move(viewController)));
    // The mark stands where Qt shows that the document has changes.
    mController->window().setWindowTitle(
        QString::fromUtf8("Title Page - " + mDocument.GetDisplayName() + "[*]"));
    for (const char* name : kObserved)
        QSNotificationCenter::The().AddObserver(this, name, mText.get());
}

QKTitlePageDlg::~QKTitlePageDlg() {
    // Unsubscribing comes first, with the same names and text as in the constructor, so that no
    // notification reaches a dialog that is half torn down.
    for (const char* name : kObserved)
        QSNotificationCenter::The().RemoveObserver(this, name, mText.get());
    // The earlier manager returns only if the text still records into this dialog. If Open never
    // ran, or another manager has taken over since, the text is left alone.
    if (mText->GetUndoMgr() == this)
        mText->Changes().SetUndoMgr(mPreviousUndoMgr);
    // The view goes before the window that holds its panel.
    SetView(nullptr);
    mController->setMacTitlePage(nullptr);
    // Cleared before close(), because closing the window runs this callback, which would let go of
    // a dialog already being destroyed.
    mController->setCloseAction(nullptr);
    mController->window().close();
    // Members are destroyed in reverse order of declaration, so without this reset mText would be
    // released before the controller and its window.
    mController.reset();
}

QSRozavText* QKTitlePageDlg::GetText() const {
    return mText.get();
}

std::shared_ptr<QSRozavText> QKTitlePageDlg::GetSharedText() const {
    return mText;
}

QSRozavDocument* QKTitlePageDlg::GetDocument() const {
    return &mDocument;
}

QSEditableText* QKTitlePageDlg::GetTextInterface() {
    return mText.get();
}

std::shared_ptr<QSEditableText> QKTitlePageDlg::GetSharedTextInterface() {
    return mText;
}

void QKTitlePageDlg::Open() {
    // A second Open must not save this dialog as its own predecessor: the destructor would then
    // hand the text a pointer to the dialog being destroyed.
    if (mText->GetUndoMgr() != this) {
        mPreviousUndoMgr = mText->GetUndoMgr();
        mText->Changes().SetUndoMgr(this);
    }
    if (QSTextDisplay* display = GetActiveTextDisplay()) {
        display->SetSelection(QSRangeSpec(mText->GetRange(QSSelectionRangeSpec())), false);
        GetView()->Focus();
    }
    Show();
    // The cast picks the QSSubject base, the same pointer the controller's macDocumentWindow
    // gives. With several base classes, a plain pointer to the dialog could be a different
    // address.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kDocumentWindowActivated,
                                                 static_cast<QSSubject*>(this));
}

// Showing a window that is already visible changes nothing, so raising and activating are what
// bring an open title page forward.
void QKTitlePageDlg::Show() {
    QWidget& window = mController->window();
    window.show();
    window.raise();
    window.activateWindow();
}

// Moving the selection or a change in the undo state must not mark the document, so everything but
// a text change stops at the first test.
void QKTitlePageDlg::Notify(const QSNotification& notification) {
    if (notification.GetName() != QSNotificationNames::kTextChanged)
        return;
    // The platform document marks the window as it records the change.
    if (QSPlatformDocument* platform = mDocument.GetPlatformDocument())
        platform->SetModified(true);
}
