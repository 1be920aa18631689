/*
 * PrintDocument brackets the job: it opens the context's document, runs the virtual Print and ends
 * the document on success and on failure. Print goes through RunPrinting, which sets up the
 * progress that Advance moves and runs the steps between BeginPrint and EndPrint. A failure in the
 * steps passes through both layers, each cleaning up before raising it again.
 */
#include "printing/QSPrintObject.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/strings/QSStringResource.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSProgressUpdater.h"

#include <exception>
#include <memory>

namespace {
constexpr unsigned kPrintingCaption = 65028;
constexpr int kStandardAlert = 0;
constexpr const char* kUnknownPrintingError = "An unknown printing error has occurred.";

void ShowPrintingError() {
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (!dialogs)
        return;
    const QSDialogType standard(std::make_unique<QSDialogTypeImp>(kStandardAlert));
    dialogs->Alert(kUnknownPrintingError, std::string(), 0, standard, nullptr, std::string(),
                   std::string());
}
} // namespace

void QSPrintObject::Print() {
    RunPrinting([this] { PrintPagesUntilLast(); });
}

void QSPrintObject::RunPrinting(const std::function<void()>& printSteps) {
    QSProgressUpdater progress;
    const std::string caption = QSStringResource(kPrintingCaption).GetString() + " " + GetName();
    progress.Begin(caption, false, GetPageCount(), false);
    mProgress = &progress;
    mPosition = 0;
    BeginPrint();
    std::exception_ptr failure;
    try {
        printSteps();
    } catch (...) {
        // Held until the progress has ended and EndPrint has run, so a derived class can undo what
        // BeginPrint set up.
        failure = std::current_exception();
        ShowPrintingError();
    }
    progress.End();
    // The progress object is local to this call, so the pointer must not outlive it.
    mProgress = nullptr;
    EndPrint();
    if (failure)
        std::rethrow_exception(failure);
}

void QSPrintObject::PrintPagesUntilLast() {
    for (int index = 0;; ++index) {
        mContext.BeginPage();
        const bool last = PrintPage(index);
        mContext.EndPage();
        Advance();
        if (last)
            break;
    }
}

void QSPrintObject::Advance() {
    ++mPosition;
    if (mProgress)
        mProgress->Update(mPosition);
}

bool QSPrintObject::PrintDocument() {
    if (!mContext.BeginDocument(mName))
        return false;
    // Stays true when the printing fails later, since the destination may already hold pages.
    mOpenedJob = true;
    try {
        Print();
    } catch (...) {
        mContext.EndDocument();
        throw;
    }
    return mContext.EndDocument();
}
