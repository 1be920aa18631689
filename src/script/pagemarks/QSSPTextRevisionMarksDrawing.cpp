// How revised text is drawn: the display mode picks the sets that show, a shown set's runs take
// its colour and style as they are drawn (never as they are measured, so a change of mode needs
// no layout), and each line that holds a shown run or place gets the mark of its newest shown
// set in the margin.
#include "script/text/QSSPTextRevisionMarks.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "engine/blocks/PgEnginePages.h"
#include "engine/blocks/PgEnginePointStart.h"
#include "engine/device/PgEngineDevice.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/record/PgEngineStyles.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/graphics/QSRozavGraphics.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontSpec.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The style bits a set may carry, with the style entry that draws each. The engine draws no
// underline of words alone, so a word underline is drawn as an underline.
constexpr struct {
    uint64_t bit;
    int entry;
} kSetStyles[] = {{QSFontSpec::kBold, kPgStyleBold},
                  {QSFontSpec::kUnderline, kPgStyleUnderline},
                  {QSFontSpec::kWordUnderline, kPgStyleUnderline},
                  {QSFontSpec::kDottedUnderline, kPgStyleDottedUnderline},
                  {QSFontSpec::kStrikeout, kPgStyleStrikeout}};

bool IsBlack(const QSColor& color) {
    return color.GetRed() == 0 && color.GetGreen() == 0 && color.GetBlue() == 0;
}

bool IsOutput(QSSPText& text) {
    return text.IsPrintOutput() || text.IsPDFOutput() || text.Drawing().IsPrinting();
}

// The index in the list the drawing takes for the active set: the repair's first set while the
// stored index is out of range, without repairing it while drawing.
int DrawnActiveIndex(const QSRevisionMgr& revisions) {
    const int index = revisions.GetStoredActiveRevisionIndex();
    const int count = static_cast<int>(revisions.GetRevisions()->size());
    return index >= 0 && index < count ? index : 0;
}

} // namespace

bool QSSPTextRevisionMarks::IsRevisionIndexShown(int index, int offset) {
    if (!mRevisionMgr || index < 0)
        return false;
    switch (mRevisionMgr->GetRevisionsShown()) {
    case QSRevisionMgr::kActive:
        return index == DrawnActiveIndex(*mRevisionMgr);
    case QSRevisionMgr::kLast:
        return index == LineCollatedIndex(offset);
    case QSRevisionMgr::kAll:
        return true;
    case QSRevisionMgr::kLastFull:
        return index >= std::max(0, mRevisionMgr->GetLatestFullRevisionIndex());
    default:
        return false;
    }
}

int QSSPTextRevisionMarks::LineCollatedIndex(int offset) {
    if (mCollatedLine != mDrawnLines) {
        mCollatedLine = mDrawnLines;
        const int page = mText.Pages().GetPageAt(QSPositionSpec(offset), false);
        mCollatedIndex = GetCollatedRevisionIndex(page);
    }
    return mCollatedIndex;
}

QSColor QSSPTextRevisionMarks::ShownColor(const QSRevisionObject& revision,
                                          const QSColor& own) const {
    if (IsOutput(mText) && !QSPrintingPrefs::The().mPrintColoredRevisions)
        return mText.GetForegroundColor();
    return IsBlack(revision.GetTextColor()) ? own : revision.GetTextColor();
}

void QSSPTextRevisionMarks::AdjustDrawnRun(style_info& style, int64_t offset) {
    const int id = style.styles[QSStyleEntries::kCustomStyle];
    const int index = GetRevisionIndex(id);
    if (index < 0 || !IsRevisionIndexShown(index, QSClampToInt(offset)))
        return;
    const QSRevisionObject& revision = (*mRevisionMgr->GetRevisions())[static_cast<size_t>(index)];
    style.fg_color = ToRozavColor(ShownColor(revision, FromRozavColor(style.fg_color)));
    for (const auto& added : kSetStyles)
        if (static_cast<uint32_t>(revision.GetStyle()) & added.bit)
            style.styles[added.entry] = 1;
    SetRevisionDrawKey(mDrawnLines);
    AddRevisionToDraw(id);
}

void QSSPTextRevisionMarks::DrawLineMark(rozav_rec* rec, const point_start* firstRun, int start,
                                         int end) {
    // The runs noted the newest set of this line under its number; the next line has its own.
    SetRevisionDrawKey(mDrawnLines);
    ++mDrawnLines;
    if (!mRevisionMgr)
        return;
    if (const QSDeletionMgr* places = mText.GetTextData().GetDeletionMgr()) {
        const std::vector<QSDeletionRun>& runs = places->GetRuns();
        auto place = std::lower_bound(
            runs.begin(), runs.end(), start,
            [](const QSDeletionRun& run, int location) { return run.GetLocation() < location; });
        for (; place != runs.end() && place->GetLocation() < end; ++place) {
            const int index = GetRevisionIndex(place->GetRevisionID());
            if (index >= 0 && IsRevisionIndexShown(index, start))
                AddRevisionToDraw(place->GetRevisionID());
        }
    }
    if (firstRun)
        DrawMarkBeside(rec, firstRun->page_rect_index, firstRun->bounds.bottom - firstRun->baseline,
                       GetRevisionToDraw());
}

int QSSPTextRevisionMarks::EndColumnLine() {
    SetRevisionDrawKey(mDrawnLines);
    ++mDrawnLines;
    return GetRevisionIndex(GetRevisionToDraw()) >= 0 ? GetRevisionToDraw() : -1;
}

void QSSPTextRevisionMarks::DrawMarkBeside(rozav_rec* rec, int64_t pageRectIndex, int64_t baseline,
                                           int revisionID) {
    const int index = GetRevisionIndex(revisionID);
    if (index < 0 || !rec)
        return;
    const QSElementList* elements = mText.GetElementList();
    const QSElement* action = elements ? elements->GetAction() : nullptr;
    QSRozavFactory* factory = QSAbstractSingleton<QSRozavFactory>::Instance();
    if (!action || !factory)
        return;
    QSRevisionObject& revision = (*mRevisionMgr->GetRevisions())[static_cast<size_t>(index)];
    if (revision.GetMark().empty())
        return;
    QSRozavGraphics graphics(
        std::shared_ptr<QSGraphicsImp>(factory->NewRozavGraphics(mText.GetRozavRef())));
    QSFontSpec font = action->GetFontSpec();
    font.SetTextColor(ShownColor(revision, mText.GetForegroundColor()));
    if (revision.NeedsMarkMeasuring()) {
        revision.SetMarkExtent(graphics.GetTextExtent(revision.GetMark(), font));
        revision.SetMarkMetrics(graphics.GetFontMetrics(font));
    }
    // The graphics scale what they draw as the record does, so the place is given unscaled.
    rectangle page;
    PgEngineGetPageRect(rec, rec->page_area, pageRectIndex, &page);
    const co_ordinate point = PgEngineDocumentPointToPort(
        rec, {baseline, page.left + mRevisionMgr->GetMarkLocation()});
    const double scale = PgEngineScaleRatio(rec->scale);
    const int left = static_cast<int>(std::lround(double(point.h) / scale));
    const int top = static_cast<int>(std::lround(double(point.v) / scale)) -
                    revision.GetMarkMetrics().GetAscent();
    graphics.DrawTextAt(revision.GetMark(), {left, top}, font, false);
}

void QSSPTextRevisionMarks::InvalidateMarkMeasurements() {
    if (!mRevisionMgr)
        return;
    for (QSRevisionObject& revision : *mRevisionMgr->GetRevisions())
        revision.InvalidateMarkMeasurements();
}
