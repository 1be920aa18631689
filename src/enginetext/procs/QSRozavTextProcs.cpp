#include "enginetext/procs/QSRozavTextProcs.h"

#include "engine/layout/PgEngineLineState.h"
#include "engine/layout/PgEngineMeasureLine.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/procs/QSTextProcessorNotifier.h"

namespace {

QSRozavText* TextOwner(const rozav_rec* rec) {
    return dynamic_cast<QSRozavText*>(QSRozavWrapper::GetOwner(rec));
}

// The points the document leading adds to each line.
int LeadingAdjustment(int code) {
    switch (code) {
    case 2: // Loose
        return 1;
    case 0: // Tight
        return -1;
    case -1: // Very tight
        return -2;
    default: // Normal, and codes no leading has
        return 0;
    }
}

void AdjustLineHeight(rozav_rec* rec, line_build_state* state, point_start* first, int64_t count,
                      rectangle* line, par_info* format, bool withDualDialogue) {
    PgEngineFinishLine(rec, state, first, count, line, format);
    QSRozavText* text = TextOwner(rec);
    if (!text)
        return;
    int64_t change = 0;
    // Line measuring never lets the leading fall below 0; a negative extra leading is taken here.
    if (format && format->spacing_values[kPgParExtraLeading] < 0)
        change = QSClampToInt(format->spacing_values[kPgParExtraLeading]);
    auto* paged = dynamic_cast<QSMultiPageText*>(text);
    if (paged && first) {
        for (int64_t i = 0; i < count; ++i) {
            const int offset = QSClampToInt(state->block_begin + first[i].offset);
            change += paged->GetPageBreakHeightAt(offset);
            if (withDualDialogue)
                change += paged->GetDualDialogueEditSpace(offset);
        }
    }
    change += LeadingAdjustment(text->GetLineHeightAdjustment());
    if (change == 0)
        return;
    for (int64_t i = 0; first && i < count; ++i)
        first[i].bounds.bottom += change;
    if (line)
        line->bottom += change;
}

} // namespace

void QSLineHeightProc(rozav_rec* rec, line_build_state* state, point_start* first, int64_t count,
                      rectangle* line, par_info* format) {
    AdjustLineHeight(rec, state, first, count, line, format, false);
}

void QSLineHeightWithDualDialogueProc(rozav_rec* rec, line_build_state* state, point_start* first,
                                      int64_t count, rectangle* line, par_info* format) {
    AdjustLineHeight(rec, state, first, count, line, format, true);
}

void QSTextChangedProc(rozav_rec* rec, int64_t offset, int64_t delta, int64_t) {
    QSRozavText* text = TextOwner(rec);
    if (!text)
        return;
    const int position = QSClampToInt(offset);
    const int change = QSClampToInt(delta);
    text->InsertDelete(position, change, text->GetRozavRef());
    if (QSTextProcessorNotifier* notifier =
            QSAbstractSingleton<QSTextProcessorNotifier>::Instance())
        notifier->NotifyTextChanged(text, position, change);
}

void QSInstallRozavTextProcs(pg_record_hooks& hooks) {
    hooks.line_adjust_hook = QSLineHeightProc;
    hooks.text_change_hook = QSTextChangedProc;
}
