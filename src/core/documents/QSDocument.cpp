/*
 * Forwards most of a document's work to its platform document and its delegate, either of which
 * may be null. Queries then fall back to defaults, and changes skip the side that is absent.
 * Window state is kept here while there is no window to take it. Each document also stands in a
 * shared list from construction to destruction.
 */
#include "core/documents/QSDocument.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSDocumentDelegate.h"
#include "core/documents/QSDocumentExporter.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/documents/QSSaveDocumentCommand.h"
#include "core/files/QSFileSpec.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/ui/QSWindow.h"

#include <algorithm>
#include <utility>

namespace {
// A plain static: the live documents, each registered for its own lifetime. Documents are made
// and destroyed on the main thread only.
std::list<QSDocument*>& Documents() {
    // Made on first use, so the list exists before the first document registers, however early
    // that is.
    static std::list<QSDocument*> documents;
    return documents;
}
} // namespace

QSDocument::QSDocument(QSPlatformDocument* platformDocument) : mPlatformDocument(platformDocument) {
    Documents().push_back(this);
}

QSDocument::~QSDocument() {
    Documents().remove(this);
}

const std::list<QSDocument*>& QSDocument::GetDocuments() {
    return Documents();
}

QSCommand QSDocument::CreateCommand(int32_t commandId) {
    if (commandId == kQSSaveCommand)
        return QSCommand(std::make_unique<QSSaveDocumentCommand>(this));
    return QSCommand();
}

bool QSDocument::IsModified() const {
    // A document that the delegate does not let be edited reads as unmodified, whatever the
    // platform side counts.
    if (mDelegate != nullptr && !mDelegate->CanEditDocument())
        return false;
    return mPlatformDocument != nullptr && mPlatformDocument->IsModified();
}

std::shared_ptr<QSFileSpec> QSDocument::GetFileSpec() const {
    // Each call answers a new object, so comparing two returned pointers says nothing about the
    // file.
    return std::make_shared<QSFileSpec>(
        mPlatformDocument != nullptr ? mPlatformDocument->GetFileSpec() : QSFileSpec());
}

void QSDocument::Export() {
    if (QSDocumentExporter* exporter = QSAbstractSingleton<QSDocumentExporter>::Instance())
        exporter->Export(*this);
}

std::string QSDocument::GetFileName() const {
    const std::shared_ptr<QSFileSpec> spec = GetFileSpec();
    if (spec && spec->Exists())
        return spec->GetName();
    return GetTitle();
}

std::string QSDocument::GetTitle() const {
    return mPlatformDocument != nullptr ? mPlatformDocument->GetTitle() : std::string();
}

QSPrintSpec QSDocument::GetPrintSpec() const {
    return mPlatformDocument != nullptr ? mPlatformDocument->GetPrintSpec() : QSPrintSpec();
}

QSWindow* QSDocument::GetShownWindow() const {
    QSWindow* window = mPlatformDocument != nullptr ? mPlatformDocument->GetWindow() : nullptr;
    // Casting a null pointer gives null, so an absent window passes through as null without a
    // check of its own.
    return dynamic_cast<QSNullWindow*>(window) == nullptr ? window : nullptr;
}

QSWindowState QSDocument::GetWindowState() const {
    const QSWindow* window = GetShownWindow();
    return window != nullptr ? window->GetState() : mKeptWindowState;
}

void QSDocument::SetWindowState(const QSWindowState& state) {
    if (QSWindow* window = GetShownWindow())
        window->RestoreState(state);
    else
        mKeptWindowState = state;
}

void QSDocument::RestoreKeptWindowState() {
    QSWindow* window = GetShownWindow();
    if (window == nullptr || !mKeptWindowState.IsValid())
        return;
    // The kept state is swapped for a default one as it is handed over, so it is not applied again
    // to a later window.
    window->RestoreState(std::exchange(mKeptWindowState, QSWindowState()));
}

bool QSDocument::CanClose() const {
    return mDelegate == nullptr || mDelegate->CanCloseDocument();
}

void QSDocument::SetTitle(const std::string& title) {
    if (mPlatformDocument != nullptr)
        mPlatformDocument->SetTitle(title);
    if (mDelegate != nullptr)
        mDelegate->DocumentTitleChanged(this, title);
}

// CanClose is not consulted here; a caller that wants the delegate's answer has to ask before.
void QSDocument::Close() {
    if (mClosed)
        return;
    // Set before the platform side closes, so that a Close call coming back from there returns at
    // once.
    mClosed = true;
    if (mPlatformDocument != nullptr)
        mPlatformDocument->Close();
}

void QSDocument::SetModified(bool modified) {
    // Posted before the delegate is asked, and for false as well as true, so observers may hear of
    // a call that leaves the platform side's mark unchanged.
    QSNotificationCenter::The().PostNotification(
        QSNotificationNames::kActiveDocumentMarkedDirty, nullptr);
    if (mDelegate != nullptr && !mDelegate->MarksEdited())
        return;
    if (mPlatformDocument != nullptr)
        mPlatformDocument->SetModified(modified);
}

void QSDocument::UpdateAfterPrint() {
    if (mPlatformDocument != nullptr)
        mPlatformDocument->Redraw();
    RepaintText();
}
