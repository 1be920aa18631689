#include "enginetext/procs/QSMultiPageProcs.h"

#include "core/base/QSAbstractSingleton.h"
#include "engine/geometry/PgEngineGeometry.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/graphics/QSRozavGraphics.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/procs/QSTextProcessorNotifier.h"
#include "enginetext/text/QSRozavTextProcs.h"

namespace {

QSMultiPageText* PagedOwner(const rozav_rec* rec) {
    QSRozavText* text = QSRozavText::OwnerOf(rec);
    return text ? text->AsMultiPageText() : nullptr;
}

constexpr int64_t kWholeLayoutVerb = 4;
constexpr int64_t kLastPage = -1;

// The page's rectangle moved to the page, at 100 %: the text's page drawing scales it by the
// graphics' scale, which is the record's, so it is scaled once.
QSGenericRect<int> PageRect(const rectangle* rects, const co_ordinate* offset) {
    rectangle page = rects[0];
    if (offset)
        PgEngineOffsetRect(&page, offset->h, offset->v);
    return FromRozavRect(page);
}

QSRozavGraphics RecordGraphics(const QSMultiPageText& text) {
    return QSRozavGraphics(std::shared_ptr<QSGraphicsImp>(
        QSAbstractSingleton<QSRozavFactory>::The().NewRozavGraphics(text.GetRozavRef())));
}

// The operation in progress; one engine operation reports progress at a time, on the main
// thread.
struct Progress {
    int64_t mTotal = 0;
    bool mRunning = false;
};

Progress& CurrentProgress() {
    // A plain static: the state of the one operation running, idle between operations.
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
    QSRozavText* text = QSRozavText::OwnerOf(rec);
    QSTextProcessorNotifier* notifier = QSAbstractSingleton<QSTextProcessorNotifier>::Instance();
    if (text && notifier)
        notifier->NotifyWholeTextChanged(text);
    return 0;
}

void QSMultiPageDrawPageProc(rozav_rec* rec, const rectangle* rects, int64_t count, int64_t page,
                             const co_ordinate* offset, int64_t drawMode) {
    QSMultiPageText* text = PagedOwner(rec);
    if (!text || !rects)
        return;
    QSRozavGraphics graphics = RecordGraphics(*text);
    const bool last = page == kLastPage;
    // A text that is not paginated leaves its page to the plain background.
    if (!text->DrawPage(graphics, last ? text->Pages().GetPageCount(false) - 1 : QSClampToInt(page),
                        PageRect(rects, offset), last))
        QSDrawPageBackgroundProc(rec, rects, count, page, offset, drawMode);
}

void QSInstallMultiPageProcs(pg_record_hooks& hooks) {
    hooks.page_frame_hook = QSMultiPageDrawPageProc;
    hooks.page_inset_hook = QSMultiPageMarginsProc;
    hooks.wait_hook = QSMultiPageProgressProc;
}

// A paged text puts these procedures into its record's table when it is made.
void QSMultiPageText::InstallPageProcedures() {
    pg_record_hooks hooks{};
    PgEngineGetHooks(GetRozavRef(), &hooks);
    QSInstallMultiPageProcs(hooks);
    PgEngineSetHooks(GetRozavRef(), &hooks, true);
}
