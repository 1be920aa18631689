/*
 * Answers page geometry from two sources. The page, printable and paper rectangles of the current
 * settings come from a process-wide cache that is filled on first use, while questions about a
 * given document, print specification or context go straight to the platform's print area. Handles
 * share the cache, so what one sets or refreshes, the others see until a print area is destroyed.
 */
#include "core/documents/QSPrintAreaInfo.h"

#include "core/documents/QSPrintFactory.h"

#include <cmath>

namespace {

constexpr int kPrintableInset = 8;
constexpr int kNarrowestPlausiblePage = 287;

struct PageCache {
    QSGenericRect<int> mPage;
    QSGenericRect<int> mPrintable;
    QSGenericRect<int> mPaper;
    bool mFilled = false;
};

PageCache& GetPageCache() {
    // A plain static: a cache of the print area, emptied whenever a print area goes.
    static PageCache sCache;
    return sCache;
}

// The inset applies to both sides, so each dimension shrinks by twice its amount: a 612 by 792
// page at 0,0 inset by 8 gives 8,8 with 596 by 776.
QSGenericRect<int> Inset(const QSGenericRect<int>& rect, int by) {
    return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
}

// Edges in inches are rounded to points one by one, so that width and height are differences
// of rounded edges.
QSGenericRect<int> InchesToPoints(double left, double top, double right, double bottom) {
    const auto toPoints = [](double inches) { return static_cast<int>(std::lround(inches * 72)); };
    // With a left edge of 0.12 and a right edge of 8.38 inches, 8.64 rounds to 9 and 603.36 to
    // 603, giving a width of 594.
    const int x = toPoints(left);
    const int y = toPoints(top);
    return {x, y, toPoints(right) - x, toPoints(bottom) - y};
}

} // namespace

QSPrintAreaImp::~QSPrintAreaImp() {
    // Only the flag is cleared, so a rectangle given to SetPageRect also lasts no longer than
    // this.
    GetPageCache().mFilled = false;
}

QSPrintAreaInfo::QSPrintAreaInfo()
    : mImp(QSAbstractSingleton<QSPrintFactory>::The().CreatePrintAreaImp()) {
    // The other methods use mImp unchecked, so a null answer from the factory must stop
    // construction.
    if (!mImp)
        throw QSException("The print factory made no print area", 0);
}

void QSPrintAreaInfo::FillPageCacheIfStale() {
    PageCache& cache = GetPageCache();
    if (cache.mFilled)
        return;
    mImp->RefreshPageCache(cache.mPage, cache.mPaper);
    cache.mPrintable = Inset(cache.mPage, kPrintableInset);
    if (cache.mPage.width <= kNarrowestPlausiblePage) {
        constexpr double kWidth = 8.5, kHeight = 11, kMargin = 0.12;
        cache.mPage = InchesToPoints(0, 0, kWidth, kHeight);
        cache.mPrintable = InchesToPoints(kMargin, kMargin, kWidth - kMargin, kHeight - kMargin);
        cache.mPaper = cache.mPrintable;
    }
    // Set last, so that a refresh that throws leaves the cache unfilled and the next call tries
    // again.
    cache.mFilled = true;
}

QSGenericRect<int> QSPrintAreaInfo::GetPageRect() {
    FillPageCacheIfStale();
    return GetPageCache().mPage;
}

QSGenericRect<int> QSPrintAreaInfo::GetPrintableRect() {
    FillPageCacheIfStale();
    return GetPageCache().mPrintable;
}

QSGenericRect<int> QSPrintAreaInfo::GetPaperRect() {
    FillPageCacheIfStale();
    return GetPageCache().mPaper;
}

void QSPrintAreaInfo::SetPageRect(const QSGenericRect<int>& page) {
    PageCache& cache = GetPageCache();
    cache.mPage = page;
    cache.mPrintable = Inset(page, kPrintableInset);
    // Marking the cache filled keeps the next getter from overwriting the given page with the
    // platform's.
    cache.mFilled = true;
}

QSGenericRect<int> QSPrintAreaInfo::GetDocumentPageRect(const QSPlatformDocument& document) {
    return mImp->GetDocumentPageRect(document);
}

int QSPrintAreaInfo::GetTopMargin(const QSPrintSpec& printSpec) {
    return mImp->GetTopMargin(printSpec);
}

int QSPrintAreaInfo::GetBottomMargin(const QSPrintSpec& printSpec) {
    return mImp->GetBottomMargin(printSpec);
}

QSGenericRect<int> QSPrintAreaInfo::GetContextPageRect(const QSPrintContext& context) {
    return mImp->GetContextPageRect(context);
}

QSGenericRect<int> QSPrintAreaInfo::GetContextPrintableRect(const QSPrintContext& context) {
    return mImp->GetContextPrintableRect(context);
}

QSGenericRect<int> QSPrintAreaInfo::GetContextPaperRect(const QSPrintContext& context) {
    return mImp->GetContextPaperRect(context);
}
