#include "enginetext/procs/QSMultiPageProcs.h"

#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/procs/QSTextProcessorNotifier.h"

namespace {

QSMultiPageText* PagedOwner(const rozav_rec* rec) {
    return dynamic_cast<QSMultiPageText*>(QSRozavWrapper::GetOwner(rec));
}

constexpr int64_t kWholeLayoutVerb = 4;

// The operation in progress; one engine operation reports progress at a time, on the main
// thread.
struct Progress {
    int64_t mTotal = 0;
    bool mRunning = false;
};

Progress& CurrentProgress() {
    static Progress sProgress;
    return sProgress;
}

} // namespace

void QSMultiPageMarginsProc(rozav_rec* rec, int64_t, rectangle* insets, co_ordinate*) {
    QSMultiPageText* text = PagedOwner(rec);
    if (!text || !insets)
        return;
    insets->top = text->GetTextTop();
    insets->bottom = text->GetTextBottom();
}

int64_t QSMultiPageProgressProc(rozav_rec* rec, int64_t verb, int64_t done, int64_t total, int64_t,
                                int64_t) {
    Progress& progress = CurrentProgress();
    if (!progress.mRunning && done == 0) {
        progress.mRunning = verb == 1 || verb == 2;
        progress.mTotal = progress.mRunning ? total : 0;
    }
    if (done == total && progress.mRunning && total == progress.mTotal)
        progress = {};
    if (done != total || verb != kWholeLayoutVerb)
        return 0;
    auto* text = dynamic_cast<QSRozavText*>(QSRozavWrapper::GetOwner(rec));
    QSTextProcessorNotifier* notifier = QSAbstractSingleton<QSTextProcessorNotifier>::Instance();
    if (text && notifier)
        notifier->NotifyWholeTextChanged(text);
    return 0;
}

void QSInstallMultiPageProcs(pg_record_hooks& hooks) {
    hooks.page_inset_hook = QSMultiPageMarginsProc;
    hooks.wait_hook = QSMultiPageProgressProc;
}
