#include "printing/QSDrawPrintedPage.h"

#include "core/prefs/QSThemes.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "printing/QSDrawWatermark.h"
#include "printing/QSRozavPrinterImp.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPrintContext.h"
#include "text/ranges/QSPositionSpec.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr double kFillScale = 1.5;
constexpr QSColor kPaperWhite(65535, 65535, 65535);

// Each edge scaled about the origin and rounded, halves upwards, then made positive.
QSGenericRect<int> ScaledAboutOrigin(const QSGenericRect<int>& rect, double factor) {
    const auto scale = [factor](int value) {
        return static_cast<int>(std::floor(value * factor + 0.5));
    };
    const int left = scale(rect.x), top = scale(rect.y);
    const int right = scale(rect.x + rect.width), bottom = scale(rect.y + rect.height);
    return {std::min(left, right), std::min(top, bottom), std::abs(right - left),
            std::abs(bottom - top)};
}

// Makes the printing theme current for the text for a scope, and the one before it after.
class PrintingTheme {
public:
    explicit PrintingTheme(QSMultiPageText& text)
        : mText(text), mPrevious(text.ApplyTheme(QSThemes::kPrintingMode)) {}
    ~PrintingTheme() { mText.ApplyTheme(mPrevious); }
    PrintingTheme(const PrintingTheme&) = delete;
    PrintingTheme& operator=(const PrintingTheme&) = delete;

private:
    QSMultiPageText& mText;
    std::string mPrevious;
};
} // namespace

void FillPrintedPage(QSMultiPageText& text, QSPrintContext& context, int offset) {
    QSGraphics graphics = context.GetGraphics();
    const QSGenericRect<int> fill = ScaledAboutOrigin(context.GetPrintableRect(), kFillScale);
    QSColor color = kPaperWhite;
    // A script printed to a file shows its page colours: the revision's colour where the page
    // belongs to a coloured revision.
    if (dynamic_cast<QSSPText*>(&text) && context.IsPrintingToFile())
        color = text.GetPageColor(text.GetPageAt(QSPositionSpec(offset), true));
    graphics.FillRect(fill, color);
}

bool DrawPrintedPage(QSRozavPrinterImp& printer, QSMultiPageText& text, QSPrintContext& context,
                     int offset) {
    FillPrintedPage(text, context, offset);
    QSDrawWatermark(text, context);
    const PrintingTheme theme(text);
    return printer.PrintPage(text, context, offset) != 0;
}
