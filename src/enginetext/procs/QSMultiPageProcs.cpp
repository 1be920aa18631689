#include "enginetext/procs/QSMultiPageProcs.h"

#include "enginetext/pages/QSMultiPageText.h"

namespace {

QSMultiPageText* PagedOwner(const rozav_rec* rec) {
    return dynamic_cast<QSMultiPageText*>(QSRozavWrapper::GetOwner(rec));
}

} // namespace

void QSMultiPageMarginsProc(rozav_rec* rec, int64_t, rectangle* insets, co_ordinate*) {
    QSMultiPageText* text = PagedOwner(rec);
    if (!text || !insets)
        return;
    insets->top = text->GetTextTop();
    insets->bottom = text->GetTextBottom();
}

void QSInstallMultiPageProcs(pg_record_hooks& hooks) {
    hooks.page_inset_hook = QSMultiPageMarginsProc;
}
