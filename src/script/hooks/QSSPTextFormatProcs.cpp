/*
 * Engine callbacks that first look up the script text owning the record and add nothing when there
 * is none. The insertion procedure lets the engine's default run, then overrides its result from
 * the paragraph's element. The other two pass a style id to the text's hook state and rescale a
 * derived format in place.
 */
#include "script/hooks/QSSPTextFormatProcs.h"

#include "engine/hooks/PgEngineDefaultHooks.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineStyles.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "engine/styles/PgEngineRuns.h"
#include "enginetext/styles/QSSpaceBeforeUnits.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextHooks.h"

#include <cmath>
#include <cstdlib>

namespace {

// The paragraph format of the paragraph that holds the offset.
int64_t ParagraphStyleAt(rozav_rec* rec, int64_t offset) {
    const uint16_t index = PgEngineFindRun(rec->par_runs, offset, nullptr)->index;
    // The index is copied out first, because the run pointer must not be used once its memory is
    // unlocked.
    PgEngineUnlockMemory(rec->par_runs);
    par_info format;
    PgEngineGetRecord(rec->par_table, index, &format);
    return format.style_sheet_id;
}

} // namespace

int64_t QSStyleFollowsElementProc(rozav_rec* rec, style_info* style, int64_t offset) {
    int64_t changed = PgEngineDefaultInsertProc(rec, style, offset);
    QSSPText* text = QSScriptTextOf(rec);
    // An offset equal to the text size passes, so typing at the very end is covered.
    if (!text || !style || offset < 0 || offset > rec->text_size)
        return changed;
    const QSElement* element =
        text->Elements().FindElementOfParagraphStyle(ParagraphStyleAt(rec, offset));
    if (!element)
        return changed;
    const int64_t styleId = element->GetParagraphSpec().GetStyleSheetID().GetStyleID();
    style_info defined;
    // Ids are compared by magnitude, since the style stores its sheet id negated.
    if (styleId <= 0 || std::llabs(style->style_sheet_id) == styleId ||
        !PgEngineGetNamedStyle(text->GetRozavRef(), styleId, &defined))
        return changed;
    style->style_sheet_id = -styleId;
    style->font_index = defined.font_index;
    return 1;
}

void QSParagraphStyleNoticeProc(rozav_rec* rec, par_info*, par_info* newFormat, int64_t, int64_t) {
    if (QSSPText* text = QSScriptTextOf(rec); text && newFormat)
        text->HookState().NoteParagraphStyle(std::llabs(newFormat->style_sheet_id));
}

void QSSpaceBeforeScaleProc(rozav_rec* rec, par_info* definition, par_info* derived,
                            par_info* mask) {
    if (!QSScriptTextOf(rec) || !definition || !derived || !mask || mask->space_before != 0)
        return;
    const QSSpaceBeforeUnits units = QSSpaceBeforeUnits::Of(*definition);
    if (units.mFrom <= 0 || units.mTo <= 0 || units.mFrom == units.mTo)
        return;
    // With units 12 to 14, a space of 24 becomes 28, 0 stays 0, and 18 takes the definition's
    // space.
    if (derived->space_before % units.mFrom == 0)
        derived->space_before = units.mTo * (derived->space_before / units.mFrom);
    else
        derived->space_before = definition->space_before;
}
