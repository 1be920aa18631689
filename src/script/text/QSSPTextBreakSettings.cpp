// The script text's settings for breaking speeches and action across pages.
#include "script/text/QSSPTextBreakSettings.h"

#include "script/continueds/QSMoreContinued.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

// Answers a reference and not a copy. With a script it refers to that script's own settings, so a
// later change to them shows through it.
const QSMoreContinued& QSSPTextBreakSettings::GetMoreContinued() const {
    // Built once, on the first call, and shared by all texts without a script. It is const, so no
    // caller can alter these defaults for the others.
    static const QSMoreContinued sNewScriptSettings;
    const QSScript* script = mText.GetScript();
    return script ? script->GetMoreContinued() : sNewScriptSettings;
}

void QSSPTextBreakSettings::SetMoreContinued(const QSMoreContinued& settings) {
    QSScript* script = mText.GetScript();
    if (!script)
        return;
    // A reference into the script, so each setter below takes effect at once and there is no final
    // step that commits the copy.
    QSMoreContinued& own = script->GetMoreContinued();
    for (int index = 0; index < QSMoreContinued::kBreakCount; ++index)
        own.SetBreakEnabled(index, settings.GetBreakEnabled(index));
    own.mAutomaticCharacterContinueds = settings.mAutomaticCharacterContinueds;
    own.SetContinuedNumber(settings.GetContinuedNumber());
    for (int index = 0; index < QSMoreContinued::kBreakCount; ++index)
        own.SetBreakText(index, settings.GetBreakText(index));
    const QSFontSpec& font = settings.GetFontSpec();
    // The font is copied attribute by attribute, so whatever else the script's font spec holds
    // stays as it was.
    QSFontSpec& ownFont = own.GetFontSpec();
    ownFont.SetBackgroundColor(font.GetBackgroundColor());
    ownFont.SetTextColor(font.GetTextColor());
    ownFont.SetName(font.GetName());
    ownFont.SetSize(font.GetSize());
    ownFont.SetStyle(font.GetStyle());
    // Reset only after the new font name, size and style are in place, since a height taken
    // earlier would belong to the old font.
    mText.PageBands().ResetMoreContinuedLineHeight();
}

bool QSSPTextBreakSettings::GetBreakDialogueAndActionAtSentences() const {
    return mText.GetTextData().GetBreakDialogueAndActionAtSentences();
}

void QSSPTextBreakSettings::SetBreakDialogueAndActionAtSentences(bool breaks) {
    // Setting the value already held returns here and spares the layout of the whole document.
    if (breaks == GetBreakDialogueAndActionAtSentences())
        return;
    mText.GetTextData().SetBreakDialogueAndActionAtSentences(breaks);
    mText.RecomputeRange(qs::textinterface::range::DOCUMENT);
}
