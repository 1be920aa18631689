// The look of an engine text: its theme and colours, its switches (smart quotes, invisibles,
// line breaks, the sample mode), its scaling, and the graphics it is drawn through.
#include "enginetext/text/QSRozavTextAppearance.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSThemes.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/graphics/QSRozavGraphics.h"
#include "enginetext/text/QSRozavText.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/graphics/QSGraphicsImp.h"

namespace {

// Attribute bits of the engine record, each tested and changed alone through the two helpers
// below, so they must not overlap.
constexpr uint64_t kSampleTextAttribute = 0x8;
constexpr uint64_t kInvisiblesAttribute = 0x80;
constexpr uint64_t kSmartQuotesAttribute = 0x800;
constexpr uint64_t kLineBreaksHiddenAttribute = 0x4000000;
constexpr int kPerMilleDenominator = 1000;

bool HasAttribute(mem_reference record, uint64_t bit) {
    return (PgEngineGetAttributes(record) & bit) != 0;
}

// Reads the whole attribute word and writes it back with one bit changed, so the other switches
// survive. Clearing 0x80 in 0x880 leaves 0x800.
void SetAttribute(mem_reference record, uint64_t bit, bool on) {
    const uint64_t attributes = PgEngineGetAttributes(record);
    PgEngineSetAttributes(record, on ? attributes | bit : attributes & ~bit);
}

} // namespace

QSColor QSRozavText::GetBackgroundColor() {
    return FromRozavColor(PgEngineRecordLock(GetRozavRef())->bk_color);
}

void QSRozavText::SetBackgroundColor(const QSColor& color) {
    PgEngineRecordLock(GetRozavRef())->bk_color = ToRozavColor(color);
}

void QSRozavTextAppearance::ApplyThemeColors() {
    const QSColor background = mText.GetBackgroundColor();
    PgEngineRecordLock(mText.GetRozavRef())->bk_color = ToRozavColor(background);
    // The text colour is stored in the text's own data first and converted from there, so the
    // engine's default colour and the stored one agree.
    mText.mTextData.mTextColor = mText.GetForegroundColor();
    const color_value text = ToRozavColor(mText.mTextData.mTextColor);
    PgEngineSetDefaultTextColor(mText.GetRozavRef(), &text);
}

std::string QSRozavTextAppearance::ApplyTheme(const std::string& themeName) {
    QSThemes& themes = QSThemes::The();
    // The old name must be read before the switch, or the answer would be the new theme. A caller
    // can pass it back to ApplyTheme to restore the look.
    const std::string previous = themes.GetCurrentThemeName();
    themes.SetCurrentTheme(themeName);
    ApplyThemeColors();
    return previous;
}

bool QSRozavText::AreSmartQuotesOn() {
    return HasAttribute(GetRozavRef(), kSmartQuotesAttribute);
}

void QSRozavText::SetSmartQuotes(bool on) {
    SetAttribute(GetRozavRef(), kSmartQuotesAttribute, on);
}

// The engine's bit means hidden, hence the negation: true clears 0x4000000 and false sets it.
void QSRozavText::SetLineBreakVisible(bool visible) {
    SetAttribute(GetRozavRef(), kLineBreaksHiddenAttribute, !visible);
}

void QSRozavTextAppearance::SetSampleTextMode(bool on) {
    SetAttribute(mText.GetRozavRef(), kSampleTextAttribute, on);
}

QSColor QSRozavTextAppearance::GetInvisiblesColor() const {
    return mText.mTextData.mInvisiblesColor;
}

int QSRozavTextAppearance::GetLineHeightAdjustment() const {
    return mText.mTextData.mLineHeightAdjustment;
}

// Stores the code and nothing more; no engine call or invalidation follows here.
void QSRozavTextAppearance::SetLineHeightAdjustment(int code) {
    mText.mTextData.mLineHeightAdjustment = code;
}

bool QSRozavText::AreInvisiblesShown() {
    return HasAttribute(GetRozavRef(), kInvisiblesAttribute);
}

// Unlike the other switches here, this one also invalidates the text, for the appearance reason.
void QSRozavText::SetShowInvisibles(bool show) {
    SetAttribute(GetRozavRef(), kInvisiblesAttribute, show);
    Invalidate(QSRozavTextInvalidation::kAppearanceReason, false);
}

int QSRozavText::GetScaling() {
    scale_factor scale;
    PgEngineGetScaling(GetRozavRef(), &scale);
    return RozavScaleToPerMille(scale.scale);
}

void QSRozavText::SetScaling(int perMille) {
    {
        // The inner block ends the guard before observers are notified and the text is
        // invalidated.
        const QSDrawPrepGuard scope(mDrawPrepMgr, !IsDrawingSuspended());
        // The scale is a fraction in one number, the numerator above bit 16 and the denominator
        // below: 1500 gives 1500 over 1000, or 0x05DC03E8. Widening before the shift keeps a
        // numerator of 32768 or more from overflowing an int.
        const scale_factor scale{{0, 0}, (int64_t(perMille) << 16) | kPerMilleDenominator};
        // The engine is told not to draw, so showing the new scale is left to the Invalidate call
        // below.
        PgEngineSetScaling(GetRozavRef(), &scale, QSRozavTextDrawing::kNoDraw);
    }
    PostNotification(QSNotificationNames::kAppearanceChanged);
    Invalidate(QSRozavTextInvalidation::kAppearanceReason, false);
}

QSGraphics QSRozavText::MakeGraphics() {
    return QSRozavGraphics(std::shared_ptr<QSGraphicsImp>(
        QSAbstractSingleton<QSRozavFactory>::The().NewRozavGraphics(GetRozavRef())));
}
