#include "script/tags/QSTagDrawHook.h"

#include "engine/record/PgEngineStyles.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "script/document/QSScript.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontDesc.h"

#include <cstdint>

void TagDrawnRun(QSSPText& script, style_info& style) {
    if (!QSTagManager::IsTagModeOn() || script.IsPrintOutput() || script.IsPDFOutput() ||
        script.Drawing().IsPrinting() || script.GetScript() == nullptr)
        return;
    // The entry holds the number's 16 bits as a signed value.
    const auto number = static_cast<uint16_t>(style.styles[QSStyleEntries::kTag]);
    if (!QSTagManager::IsValidTagNumber(number))
        return;
    const QSFontDesc* look = script.GetScript()->GetTagManager().GetTagFontDesc(number);
    if (look == nullptr)
        return;
    // Style bit i is style entry i, as the engine keeps them; only the look's valid bits count.
    const uint64_t valid = look->GetValidStyleMask();
    const uint64_t bits = look->GetStyle();
    for (int entry = 0; entry < QSStyleEntries::kCustomStyle && entry < 64; ++entry) {
        if ((valid >> entry) & 1)
            style.styles[entry] = (bits >> entry) & 1 ? int16_t(-1) : int16_t(0);
    }
    if (look->IsTextColorValid())
        style.fg_color = ToRozavColor(look->GetTextColor());
    if (look->IsBackgroundColorValid())
        style.bk_color = ToRozavColor(look->GetBackgroundColor());
}
