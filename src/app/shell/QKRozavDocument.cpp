/*
 * Joins an engine document to its window, its undo history and its saving. The base is built
 * before a derived constructor sets the engine document, so what depends on that document is made
 * on first use or checks for it. Whether the document is modified is worked out from two sources,
 * the base's own flag and the undo manager's position. Closing, reverting and the automatic save
 * are handed to the document controller, while the content itself is written by the engine
 * document or its XML form.
 */
#include "app/shell/QKRozavDocument.h"

#include "app/shell/QKDocumentController.h"
#include "app/shell/QKDocumentResponder.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/commands/QSUndoMgr.h"
#include "core/files/QSFile.h"
#include "core/files/QSFileKind.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "document/QSRozavDocument.h"
#include "revisions/QSTrackedChangeCommandFactory.h"
#include "views/qt/validation/QKDocumentCommandUpdater.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "views/qt/widgets/QKWindow.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSSplitView.h"
#include "windows/qt/controllers/QKDocumentWindowController.h"
#include "windows/qt/undo/QKUndoManager.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"
#include "windows/wrappers/QSSPWindow.h"
#include "xml/documents/QSXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"

#include <QMainWindow>
#include <QStatusBar>

namespace {
// The split state of the active window's split view (0 one pane), -1 without one.
int ActiveSplitState() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    const QSSplitView* splitView = displays != nullptr ? displays->GetActiveSplitView() : nullptr;
    return splitView != nullptr ? splitView->GetSplitState() : -1;
}
} // namespace

QKRozavDocument::QKRozavDocument() : mResponder(std::make_unique<QKDocumentResponder>(*this)) {}

QKRozavDocument::~QKRozavDocument() {
    // The base holds the wrapper, and a base is destroyed after the members of the derived class.
    // Without this call mWindowController would go first and the wrapper would be left with a
    // window already gone.
    SetWindow(nullptr);
}

void QKRozavDocument::SetWindowController(std::unique_ptr<QKDocumentWindowController> controller,
                                          std::unique_ptr<QSWindow> wrapper) {
    mWindowController = std::move(controller);
    SetWindow(std::move(wrapper));
    // After the window's controller: the document answers what its views, its window and the
    // window's controller leave, wherever the focus is in the window.
    QKResponderChain::SetController(mWindowController.get(), &GetResponder());
    // The document controller is looked up when the window asks to close, not when the guard is
    // set.
    mWindowController->window().setCloseGuard(
        [this] { return QKDocumentController::The().ShouldCloseDocument(*this); });
    // Comes last, when both the controller and the wrapper are in place for the state to be
    // restored to.
    if (QSDocument* document = GetDocument())
        document->RestoreKeptWindowState();
}

// GetUndoMgr goes through the engine document without a check, so the modified state, which may be
// asked for earlier, comes through here.
QSUndoMgr* QKRozavDocument::UndoMgrIfAny() const {
    return GetDocument() != nullptr ? GetUndoMgr() : nullptr;
}

void QKRozavDocument::SetModified(bool modified) {
    QKDocument::SetModified(modified);
    // Only false moves the saved mark. After three edits, SetModified(false) marks the third: one
    // undo makes the document modified again, and one redo makes it unmodified. True leaves the
    // mark alone and relies on the base's flag, which undoing does not clear.
    if (QSUndoMgr* undoMgr = UndoMgrIfAny(); undoMgr != nullptr && !modified)
        undoMgr->MarkSavedState();
}

bool QKRozavDocument::IsModified() const {
    const QSUndoMgr* undoMgr = UndoMgrIfAny();
    return QKDocument::IsModified() || (undoMgr != nullptr && !undoMgr->IsAtSavedState());
}

// The cast gives null both for no window and for a wrapper that is not a QKWindow.
QWidget* QKRozavDocument::GetQtWindow() {
    const auto* window = dynamic_cast<QKWindow*>(GetWindow());
    return window != nullptr ? window->GetWindow() : nullptr;
}

// The undo manager that GetUndoMgr answers on the first call is kept for good; only the window is
// renewed on each call. The engine document must be set by then.
QKUndoManager& QKRozavDocument::GetUndoManager() {
    if (!mUndoManager)
        mUndoManager = std::make_unique<QKUndoManager>(GetUndoMgr());
    // The window comes later than the document, and may go before it.
    mUndoManager->SetWindow(GetQtWindow());
    return *mUndoManager;
}

// Needs the engine document, which it dereferences on the first call. The split state is passed as
// a function, not as a value, so that it can follow whichever window is active.
QKDocumentCommandUpdater& QKRozavDocument::GetCommandUpdater() {
    if (!mCommandUpdater)
        mCommandUpdater = std::make_unique<QKDocumentCommandUpdater>(
            *GetRozavDocument(), &ActiveSplitState, &QSTrackedChangeCommandFactory::CreateCommand);
    return *mCommandUpdater;
}

// Unchecked: a derived class must set an engine document that is a QSRozavDocument. Null stays
// null.
QSRozavDocument* QKRozavDocument::GetRozavDocument() const {
    return static_cast<QSRozavDocument*>(GetDocument());
}

QSUndoMgr* QKRozavDocument::GetUndoMgr() const {
    return GetRozavDocument()->GetUndoMgr();
}

bool QKRozavDocument::Save() {
    if (GetRozavDocument()->IsReadOnly())
        return false;
    return QKDocument::Save();
}

void QKRozavDocument::SaveThroughCommand() {
    // Instance may answer null, as in a program run without a document controller; the base then
    // does the save.
    QKDocumentController* documents = QSAbstractSingleton<QKDocumentController>::Instance();
    if (documents == nullptr) {
        QKDocument::SaveThroughCommand();
        return;
    }
    documents->AutoSaveDocument(*this);
}

namespace {
// QMainWindow makes a status bar when it has none, so null here means that there is no window or
// that it is not a main window.
QStatusBar* StatusBarOf(QWidget* window) {
    auto* main = qobject_cast<QMainWindow*>(window);
    return main != nullptr ? main->statusBar() : nullptr;
}
} // namespace

void QKRozavDocument::ShowStatusText(const std::string& text) {
    if (QStatusBar* status = StatusBarOf(GetQtWindow())) {
        status->showMessage(QString::fromStdString(text));
        status->repaint();
    }
}

void QKRozavDocument::ClearStatusText() {
    if (QStatusBar* status = StatusBarOf(GetQtWindow()))
        status->clearMessage();
}

void QKRozavDocument::Close() {
    QSNotificationCenter::The().PostNotification(
        QSNotificationNames::kDocumentWindowDeactivated, nullptr);
    QKDocumentController::The().CloseDocument(*this);
}

void QKRozavDocument::Revert() {
    QKDocumentController::The().RevertDocument(*this);
}

void QKRozavDocument::WriteToFile(QSFile& file) {
    GetRozavDocument()->SaveToFile(file);
}

void QKRozavDocument::WriteViaTemporaryFile(const QSFileSpec& target) {
    // A card's heading or summary typed in place is part of the script once its edit ends: a
    // save ends it first, so that the file holds what the window shows.
    if (const auto* window = dynamic_cast<QSSPWindow*>(GetWindow()))
        if (QSSplitView* splitView = window->GetSplitView())
            splitView->CommitEditing();
    // The target goes straight to the engine document; no temporary file is made at this level.
    GetRozavDocument()->SaveToFile(QSFile(target));
}

// Built from the document in memory, so it also serves one that has no file yet. A document
// without an XML form raises; when recovery copies are written, that is caught and logged for this
// document and the next one is tried.
std::string QKRozavDocument::GetNativeData() {
    const auto xml = QSXMLDocumentFactory::The().CreateForDocument(GetRozavDocument());
    if (xml == nullptr)
        throw QSException("the document has no XML form", 0);
    return xml->SaveToString();
}

// Worked out on each call, so the kind follows the document's present read-only state.
int QKRozavDocument::GetNativeFileKind() const {
    return GetRozavDocument()->IsReadOnly() ? QSFileKind::kReadOnlyScript : QSFileKind::kXMLScript;
}
