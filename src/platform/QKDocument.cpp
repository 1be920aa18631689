/*
 * Ties a document's file, stamp, lock and modified flag together around saving. Save and SaveTo
 * both write through WriteViaTemporaryFile first and update that state only afterwards, so an
 * exception from the write leaves it as it was. A QSNullWindow takes the place of a missing
 * window, which lets the title and window calls go through mWindow without a null test.
 */
#include "platform/QKDocument.h"

#include "core/files/QSAtomicFileWriter.h"
#include "core/ui/QSWindow.h"
#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintSpec.h"

QKDocument::QKDocument()
    : mWindow(std::make_unique<QSNullWindow>()), mPrintSpec(std::make_shared<LPrintSpec>()) {
    mPrintSpec->mPaper = QKPrintFactory::CreateDocumentPaper();
}

QKDocument::~QKDocument() = default;

std::string QKDocument::GetTitle() const {
    return mWindow->GetTitle();
}

void QKDocument::SetTitle(const std::string& title) {
    mWindow->SetTitle(title);
}

bool QKDocument::Save() {
    if (!HasFile())
        return false;
    WriteViaTemporaryFile(mFileSpec);
    // Taken after the write; an earlier stamp would make IsFileAsKnown report the document's own
    // save as a foreign change.
    mKnownStamp = QSFileStamp::Of(mFileSpec);
    SetModified(false);
    return true;
}

void QKDocument::SetFileSpec(QSFileSpec& spec) {
    mFileSpec = spec;
    mKnownStamp = QSFileStamp::Of(mFileSpec);
    if (mMarksFileInUse)
        mLock.Take(mFileSpec);
}

void QKDocument::MarkFileInUse() {
    mMarksFileInUse = true;
    if (HasFile())
        mLock.Take(mFileSpec);
}

void QKDocument::SetWindow(std::unique_ptr<QSWindow> window) {
    mWindow = window ? std::move(window) : std::make_unique<QSNullWindow>();
}

QSWindowState QKDocument::GetWindowState() const {
    if (dynamic_cast<const QSNullWindow*>(mWindow.get()) != nullptr)
        return QSWindowState(kQSWindowNormal, {}, false);
    return mWindow->GetState();
}

void QKDocument::RestoreWindowState(QSWindowState& state) {
    mWindow->RestoreState(state);
}

void QKDocument::SaveTo(QSFileSpec& spec) {
    WriteViaTemporaryFile(spec);
    SetFileSpec(spec);
    SetModified(false);
}

QSPrintSpec QKDocument::GetPrintSpec() const {
    return QSPrintSpec(std::make_shared<QKPrintSpec>(mPrintSpec));
}

void QKDocument::WriteViaTemporaryFile(const QSFileSpec& target) {
    // Serialised before the writer exists, so a failure here does not reach the target.
    const std::string data = GetNativeData();
    QSAtomicFileWriter writer(target);
    writer.Write(data.data(), data.size());
    writer.Commit();
}
