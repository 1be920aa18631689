/*
 * Ties the paint engine, the fonts and the object writer together into one file. When a page ends,
 * its content goes out as a stream and its page object after it, both naming objects by number.
 * The page tree's number is reserved at construction, because every page names its parent before
 * the list of pages is complete. The finish closes the last page, then writes the fonts, the page
 * tree, the catalog and the information, in an order where each has what it needs.
 */
#include "platform/printing/pdf/QKPDFDocument.h"

#include "core/base/QSException.h"

#include <QString>

#include <climits>
#include <cstdio>

namespace {
// A width of 595 points comes to 209.9 mm, which the metric rounds to 210.
constexpr double kMillimetresPerPoint = 25.4 / 72;

std::string Rectangle(const QSizeF& size) {
    std::string box = "[0 0 ";
    QKAppendPDFNumber(box, size.width());
    box += ' ';
    QKAppendPDFNumber(box, size.height());
    box += ']';
    return box;
}
} // namespace

std::string QKPDFDate(std::time_t time) {
    std::tm utc{};
    // The format has room for four digits of year; a time outside that, or one the C library
    // cannot convert, gives an empty string.
    if (gmtime_r(&time, &utc) == nullptr || utc.tm_year + 1900 > 9999 || utc.tm_year + 1900 < 0)
        return {};
    char date[64];
    std::snprintf(date, sizeof date, "D:%04d%02d%02d%02d%02d%02dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return date;
}

// The resources and fonts hold on to the objects, and the engine to both, so this relies on the
// order in which the header declares the members.
QKPDFDocument::QKPDFDocument(const QSizeF& pageSize)
    : mResources(mObjects), mFonts(mObjects),
      mEngine(std::make_unique<QKPDFPaintEngine>(mResources, mFonts)),
      mPagesObject(mObjects.Reserve()), mNextPageSize(pageSize) {
    BeginPage();
}

QKPDFDocument::~QKPDFDocument() = default;

QPaintEngine* QKPDFDocument::paintEngine() const {
    return mEngine.get();
}

void QKPDFDocument::BeginPage() {
    // The size is taken over only here, so a size set in the middle of a page leaves that page's
    // box alone.
    mPageSize = mNextPageSize;
    mEngine->BeginPage(mPageSize.height());
}

void QKPDFDocument::EndPage() {
    const int contents = mObjects.Reserve();
    mObjects.WriteStream(contents, {}, mEngine->TakeContent());
    const int page = mObjects.Reserve();
    mObjects.Write(page, "<< /Type /Page /Parent " + QKPDFObjects::Reference(mPagesObject) +
                             " /MediaBox " + Rectangle(mPageSize) + " /Resources " +
                             mEngine->GetPageResources().Write() +
                             " /Contents " + QKPDFObjects::Reference(contents) + " >>");
    mPages.push_back(page);
}

void QKPDFDocument::NewPage() {
    EndPage();
    BeginPage();
}

std::string QKPDFDocument::Finish(const std::string& title, std::time_t created) {
    // Checked before the finished flag is set, so a call refused here can be repeated once the
    // painter has ended.
    if (mEngine->isActive())
        throw QSException("A PDF document was finished while a painter still drew on it", 0);
    if (mFinished)
        throw QSException("A PDF document was finished twice", 0);
    mFinished = true;
    // The page in progress is written even when nothing was drawn on it, so the file has at least
    // one page.
    EndPage();
    // The marks of the glyphs drawn are complete only after the last page. The fonts must still
    // come before the objects are finished, which raises an exception for a font number reserved
    // but never written.
    mFonts.Write();
    std::string kids;
    for (const int page : mPages) {
        if (!kids.empty())
            kids += ' ';
        kids += QKPDFObjects::Reference(page);
    }
    mObjects.Write(mPagesObject, "<< /Type /Pages /Kids [" + kids + "] /Count " +
                                     std::to_string(mPages.size()) + " >>");
    const int catalog = mObjects.Reserve();
    mObjects.Write(catalog,
                   "<< /Type /Catalog /Pages " + QKPDFObjects::Reference(mPagesObject) + " >>");
    std::string info = "<< /Title ";
    QKAppendPDFTextString(info, QString::fromStdString(title));
    info += " /Creator (Quillstone) /Producer (Quillstone)";
    const std::string date = QKPDFDate(created);
    if (!date.empty())
        info += " /CreationDate (" + date + ")";
    info += " >>";
    const int infoObject = mObjects.Reserve();
    mObjects.Write(infoObject, info);
    return mObjects.Finish(catalog, infoObject);
}

// One unit is a point, hence 72 dots per inch: a painter's font of 12 points is 12 units high.
int QKPDFDocument::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth: return qRound(mPageSize.width());
    case PdmHeight: return qRound(mPageSize.height());
    case PdmWidthMM: return qRound(mPageSize.width() * kMillimetresPerPoint);
    case PdmHeightMM: return qRound(mPageSize.height() * kMillimetresPerPoint);
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 72;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return 0;
    }
}
