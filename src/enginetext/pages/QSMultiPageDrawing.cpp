// The drawing side of the paged text: the frame around each page and the area between pages,
// the bands above and below a page's text, and each page's header and footer.
#include "enginetext/pages/QSMultiPageText.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/strings/QSCharsetDetector.h"
#include "core/strings/QSDefaultFontNames.h"
#include "core/strings/QSStringUtils.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/graphics/QSGraphicsSwapper.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/graphics/QSRozavGraphics.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/pages/QSWatermarkDrawing.h"
#include "text/formats/QSCharsetAttributedString.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/graphics/QSOffscreenGraphics.h"
#include "text/graphics/QSPen.h"
#include "text/regions/QSRectArray.h"

#include <cmath>

namespace {

using Rect = QSGenericRect<int>;

// A label stands in the text as one character of two units.
constexpr int kFieldUnits = 2;

// Each edge multiplied and rounded to the nearest integer, halves upwards.
Rect ScaleRect(const Rect& rect, double factor) {
    const auto scale = [factor](int value) {
        return static_cast<int>(std::floor(value * factor + 0.5));
    };
    const int left = scale(rect.x), top = scale(rect.y);
    const int right = scale(rect.x + rect.width), bottom = scale(rect.y + rect.height);
    return {std::min(left, right), std::min(top, bottom), std::abs(right - left),
            std::abs(bottom - top)};
}

Rect Grow(const Rect& rect, int by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

// Fills the area around the hole, so that what is drawn inside the hole (a page's text) stays.
void FillAround(QSGraphics& graphics, const Rect& area, const Rect& hole, const QSColor& color) {
    using Exact = QSGenericRect<double>;
    const auto exact = [](const Rect& rect) {
        return Exact(rect.x, rect.y, rect.width, rect.height);
    };
    // The parts have the integer edges of the two rectangles.
    for (const Exact& part : QSRectDifference(exact(area), exact(hole)))
        graphics.FillRect({static_cast<int>(part.x), static_cast<int>(part.y),
                           static_cast<int>(part.width), static_cast<int>(part.height)},
                          color);
}

void Frame(QSGraphics& graphics, const Rect& rect, const QSColor& color) {
    graphics.DrawRect(rect, QSPen(color, QSPen::kSolid), QSBrush(true, 0));
}

// Draws at 100 % for the length of a scope, the graphics' own scale kept for the geometry.
class UnscaledDrawing {
public:
    explicit UnscaledDrawing(QSGraphics& graphics)
        : mGraphics(graphics), mScale(graphics.GetScale()) {
        mGraphics.SetScale(1000);
    }
    ~UnscaledDrawing() { mGraphics.SetScale(mScale); }
    UnscaledDrawing(const UnscaledDrawing&) = delete;
    UnscaledDrawing& operator=(const UnscaledDrawing&) = delete;
    double Factor() const { return mScale / 1000.0; }

private:
    QSGraphics& mGraphics;
    int mScale;
};

// The script font has no glyphs for some writing systems: each run of the label's text that
// belongs to one of them gets the font that shows it.
void ApplyCharsetFonts(QSRozavText& copy, const std::string& text, int at) {
    const QSCharsetDetector detector(text, QSCharsetDetector::kAllButLatinInterface);
    const QSAttributedString fonts = QSMakeAttributedString(detector.GetResult());
    for (const QSAttributeRun& run : fonts.GetRuns())
        copy.ApplyFontSpec(run.mFormat, QSRangeSpec(at + run.mRange.start, at + run.mRange.end),
                           false);
}

} // namespace

void QSMultiPageText::DrawInGraphics(QSGraphics& graphics) {
    mem_reference record = GetRozavRef();
    // The engine draws a record frozen while it prints it.
    const bool printing = (PgEngineGetAttributes(record) & kPgAttrDrawFrozen) != 0;
    if (!PgEngineIsActive(record) || printing || IsPDFOutput() || IsPrintOutput())
        return;
    const QSDrawPrepGuard scope(GetDrawPrepMgr(), !IsDrawingSuspended());
    const Rect bounds = GetPaintSurface().GetBounds();
    if (bounds.IsEmpty())
        return;
    const QSGraphicsSwapper swapper(record, graphics);
    const QSOffscreenGraphics buffer(graphics);
    QSGraphics& target = *buffer.GetGraphics();
    if (IsPaginated())
        target.FillRect(bounds, GetBackgroundColor());
    QSRozavText::DrawInGraphics(target);
}

bool QSMultiPageText::DrawPage(QSGraphics& graphics, int page, const QSGenericRect<int>& rect,
                               bool lastPage) {
    if (!IsPaginated())
        return false;
    if (!IsPrintOutput()) {
        DrawPageFrame(graphics, page, rect, lastPage);
        PaintMarginBands(graphics, rect, GetBackgroundColor());
    }
    // Paper gets its watermark before the text; on screen the page's text is drawn already,
    // and the watermark goes over it without lightening it.
    if (IsPageView() && !IsPDFOutput() && !IsPrintOutput() && !Drawing().IsPrinting()) {
        const std::string watermark = GetWatermarkText();
        if (!watermark.empty()) {
            graphics.SetDarkenOnly(true);
            QSDrawWatermarkText(graphics, watermark, rect);
            graphics.SetDarkenOnly(false);
        }
    }
    DrawPageDecorations(graphics, page, rect);
    DrawHeaderFooterAreas(graphics, page, rect);
    return true;
}

void QSMultiPageText::DrawPageFrame(QSGraphics& graphics, int page, const QSGenericRect<int>& rect,
                                    bool lastPage) {
    const UnscaledDrawing unscaled(graphics);
    const double factor = unscaled.Factor();
    const Rect pageRect = ScaleRect(rect, factor);
    const Rect view = GetPaintSurface().GetBounds();
    page_settings settings{};
    PgEngineGetPageSettings(GetRozavRef(), &settings);
    const int gap = static_cast<int>(factor * static_cast<double>(settings.page_gap_v));
    if (!IsPageView()) {
        const Rect below =
            ScaleRect({0, rect.y + rect.height, 0, static_cast<int>(settings.page_gap_v)}, factor);
        graphics.FillRect({view.x, pageRect.y + pageRect.height, view.width, below.height},
                          GetBackgroundColor());
        if (!IsSpeedView())
            graphics.DrawLine({pageRect.x, pageRect.y + pageRect.height},
                              {pageRect.x + pageRect.width - 1, pageRect.y + pageRect.height},
                              QSPen(GetForegroundColor(), QSPen::kSolid));
        return;
    }
    QSColor pageColor = GetPageColor(page);
    if (pageColor == GetBackgroundColor())
        pageColor = GetAlternatePageColor(page);
    Rect band{view.x, pageRect.y - gap + 1, view.width, pageRect.height + 2 * gap - 2};
    if (lastPage)
        band.height = view.y + view.height - band.y;
    if (page == 0) {
        band.height += band.y - view.y;
        band.y = view.y;
    }
    Rect shadow{pageRect.x - 2 * gap - 1, pageRect.y, pageRect.width + 4 * gap, pageRect.height};
    shadow = Grow(Rect::Intersection(shadow, view), 1);
    const Rect edge = Grow(pageRect, 1);
    const QSColor surround = GetPageSurroundColor();
    // A page written to a file has its frame drawn first and its text over it.
    if (IsPDFOutput()) {
        const bool pageColors = UsesPageColorsInOutput();
        graphics.FillRect(band, surround);
        graphics.FillRect(shadow, pageColors ? pageColor : surround);
        Frame(graphics, edge, pageColors ? GetPageEdgeColor() : surround);
        return;
    }
    // On screen the frame comes after the page's text, which lies inside the edge.
    FillAround(graphics, band, shadow, surround);
    FillAround(graphics, shadow, edge, pageColor);
    Frame(graphics, edge, GetPageEdgeColor());
    if (pageColor != surround)
        Frame(graphics, shadow, GetPageEdgeColor());
}

void QSMultiPageText::PaintMarginBands(QSGraphics& graphics, const QSGenericRect<int>& rect,
                                       const QSColor& color) {
    const UnscaledDrawing unscaled(graphics);
    const double factor = unscaled.Factor();
    const Rect pageRect = ScaleRect(rect, factor);
    const int top = static_cast<int>(GetTextTop() * factor);
    graphics.FillRect({pageRect.x, pageRect.y - 1, pageRect.width, top + 2}, color);
    const int y = static_cast<int>(pageRect.y + pageRect.height - GetTextBottom() * factor);
    graphics.FillRect({pageRect.x, y, pageRect.width, pageRect.y + pageRect.height - y}, color);
}

QSGenericRect<int> QSMultiPageText::GetHeaderRect(const QSGenericRect<int>& page, int height) {
    return {page.x, page.y + GetHeaderMargin(), page.width, height};
}

QSGenericRect<int> QSMultiPageText::GetFooterRect(const QSGenericRect<int>& page, int height) {
    return {page.x, page.y + page.height - height - GetFooterMargin(), page.width, height};
}

bool QSMultiPageText::IsHeaderShown() {
    return !IsSpeedView() && GetHeaderMgr().GetDrawHeader();
}

bool QSMultiPageText::IsFooterShown() {
    return !IsSpeedView() && GetHeaderMgr().GetDrawFooter();
}

void QSMultiPageText::DrawHeaderFooterAreas(QSGraphics& graphics, int page,
                                            const QSGenericRect<int>& rect) {
    if (IsSpeedView())
        return;
    int header = 0, footer = 0;
    GetHeaderFooterHeights(header, footer);
    const Rect clip = graphics.GetClipBounds();
    const Rect headerRect = GetHeaderRect(rect, header);
    const Rect footerRect = GetFooterRect(rect, footer);
    if (header > 0 && Rect::Intersects(clip, headerRect))
        DrawHeader(graphics, headerRect, page);
    if (footer > 0 && Rect::Intersects(clip, footerRect))
        DrawFooter(graphics, footerRect, page);
}

void QSMultiPageText::DrawHeader(QSGraphics& graphics, const QSGenericRect<int>& rect, int page) {
    const QSHeaderMgr& manager = GetHeaderMgr();
    if (!manager.GetDrawHeader() || (page == 0 && !manager.GetHeaderOnFirstPage()))
        return;
    DrawHeaderText(graphics, rect, page, manager.GetHeaderText(), manager.NewHeaderText(rect));
}

void QSMultiPageText::DrawFooter(QSGraphics& graphics, const QSGenericRect<int>& rect, int page) {
    const QSHeaderMgr& manager = GetHeaderMgr();
    if (!manager.GetDrawFooter() || (page == 0 && !manager.GetDrawFooterOnFirstPage()))
        return;
    DrawHeaderText(graphics, rect, page, manager.GetFooterText(), manager.NewFooterText(rect));
}

void QSMultiPageText::DrawHeaderText(QSGraphics& graphics, const QSGenericRect<int>& rect, int page,
                                     QSRozavText* source, std::unique_ptr<QSRozavText> copy) {
    if (!PgEngineIsActive(GetRozavRef()) || IsSpeedView() || !Pages().IsPageLaidOut(page))
        return;
    copy->SetScaling(graphics.GetScale());
    copy->Pages().SetVisibleArea({-2000, -2000, 4000, 4000});
    PrepareHeaderText(*copy, source, page);
    // The copy draws on the device this text draws on.
    PgEngineRecordLock(copy->GetRozavRef())->port.context =
        PgEngineRecordLock(GetRozavRef())->port.context;
    QSRozavGraphics bridge(graphics);
    const std::unique_ptr<QSRozavDrawingGuard> pass =
        QSRozavDrawingGuard::Make(copy->GetRozavRef());
    // The rectangle is at 100 %; the copy's lines are drawn at its scaling, and so is the area
    // they are drawn in.
    bridge.DrawRozavText(*copy, ScaleRect(rect, graphics.GetScale() / 1000.0));
}

// The copy holds the source's characters with each embedded object as its two plain units, so
// the labels are found in the source and their values put in place of those units.
void QSMultiPageText::PrepareHeaderText(QSRozavText& copy, QSRozavText* source, int page) {
    const QSNotificationFilterScope quiet;
    copy.SuspendDrawing();
    int offset = 0;
    int shift = 0;
    while (source && offset >= 0 && offset < source->GetTextLength()) {
        const QSRozavEmbeddedRef field = source->Embedded().FindEmbeddedRef(
            QSDirection::kForward, offset, QSEmbeddedHeaderObject::kHeaderFieldKind);
        if (offset < 0 || field.IsEmpty())
            break;
        const std::unique_ptr<QSHeaderDisplayObject> label =
            NewHeaderDisplayObject(QSEmbeddedHeaderObject::ReadFieldType(field.GetEmbedRecord()));
        const std::string text = label->GetLabelText(page);
        const int at = offset + shift;
        copy.InsertText(text, QSRangeSpec(at, at + kFieldUnits), true, false);
        if (copy.GetFontSpec(QSRangeSpec(at, at + kFieldUnits)).GetName() ==
            QSDefaultFontNames::kScriptFont)
            ApplyCharsetFonts(copy, text, at);
        shift += static_cast<int>(QSStringUtils::ToU16String(text).size()) - kFieldUnits;
        offset += kFieldUnits;
    }
    copy.ResumeDrawing(false);
    const bool output = IsPDFOutput() || IsPrintOutput();
    copy.SetBackgroundColor(output ? GetPageColor(0) : GetBackgroundColor());
    copy.SetForegroundColor(GetForegroundColor());
}
