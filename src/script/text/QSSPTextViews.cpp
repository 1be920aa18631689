// How a script text looks: its colours come from the theme shown (the document's own are kept in
// "File-Mode"), pages take the colour of the revision that marks them, and switching between
// page, normal and speed view keeps the reader's place.
#include "script/text/QSSPText.h"

#include "core/prefs/QSThemes.h"
#include "core/strings/QSMeasurement.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "script/revisions/QSRevisionMgr.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/StSuspendTextDrawing.h"

namespace {

constexpr double kPageGapInches = 0.2;
const QSColor kWhite(65535, 65535, 65535);

QSColor Shown(const char* key) {
    return QSThemes::The().GetColor(nullptr, key);
}

QSColor Documents(const char* key) {
    return QSThemes::The().GetFileModeColor(nullptr, key);
}

// Switching into or out of speed view scrolls back to what was visible.
void SwitchView(QSSPText& text, const std::function<void()>& switchView, bool speed) {
    const StSuspendTextDrawing suspend(text, false);
    const QSGenericRange<int> visible = text.ResolveRange(qs::textinterface::range::VISIBLE);
    const bool wasSpeed = text.IsSpeedView();
    if (speed)
        text.Drawing().SetPageAreaBounds(text.Pages().GetPageAreaBounds());
    else
        text.ApplyPageGap();
    switchView();
    if (text.IsSpeedView() != wasSpeed)
        text.GetScroller().ScrollToRange(0, QSRangeSpec(visible));
}

} // namespace

QSColor QSSPText::GetBackgroundColor() {
    return Shown(QSThemes::kPageColor);
}

QSColor QSSPText::GetDocumentBackgroundColor() {
    return Documents(QSThemes::kPageColor);
}

QSColor QSSPText::GetForegroundColor() {
    return Shown(QSThemes::kTextColor);
}

QSColor QSSPText::GetDocumentForegroundColor() {
    return Documents(QSThemes::kTextColor);
}

QSColor QSSPText::GetPageSurroundColor() {
    return Shown(QSThemes::kBackgroundColor);
}

QSColor QSSPText::GetPageEdgeColor() {
    return Shown(QSThemes::kBorderStrokeColor);
}

QSColor QSSPText::GetPageColor(int page) {
    if (mRevisionMarks.GetColorPages()) {
        const int id = mRevisionMarks.FindRevisionOnPage(page);
        const int index = id > 0 ? mRevisionMarks.GetRevisionIndex(id) : -1;
        if (index >= 0)
            return (*mTextData.GetRevisionMgr().GetRevisions())[static_cast<size_t>(index)]
                .GetPageColor();
    }
    return GetBackgroundColor();
}

// A page whose colour is the background's is filled with this one.
QSColor QSSPText::GetAlternatePageColor(int) {
    return mRevisionMarks.GetColorPages() ? kWhite : Shown(QSThemes::kBackgroundColor);
}

void QSSPText::SetPageView() {
    SwitchView(
        *this, [this] { QSMultiPageText::SetPageView(); }, false);
}

void QSSPText::SetNormalView() {
    SwitchView(
        *this, [this] { QSMultiPageText::SetNormalView(); }, false);
}

void QSSPText::SetSpeedView() {
    SwitchView(
        *this, [this] { QSMultiPageText::SetSpeedView(); }, true);
}

void QSSPText::ApplyPageGap() {
    page_settings settings{};
    PgEngineGetPageSettings(GetRozavRef(), &settings);
    const int gap = QSInchesToPoints(kPageGapInches);
    if (settings.page_gap_v == gap)
        return;
    settings.page_gap_v = gap;
    PgEngineSetPageSettings(GetRozavRef(), &settings, true, Drawing().EffectiveDrawMode(1));
}
