/*
 * Lays engine text out on paper-sized pages and switches it between page, normal and speed view. A
 * paper change runs from a list entry through ApplyPaperEntry to ApplyPaper, which sets the
 * pagination flags, then the engine's page area, then calls PageSetupChanged. Speed view turns
 * pagination off here and links a hidden paginated copy, which from then on answers for paper,
 * margins and page area; leaving that view takes the paper back and drops the copy. Paper sizes
 * are kept in inches and handed to the engine in whole points. Page indexes count from zero and
 * are shifted by the header manager's first page when shown or parsed.
 */
#include "enginetext/pages/QSMultiPageText.h"

#include "core/documents/QSPrintAreaInfo.h"
#include "core/documents/QSPrintFactory.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFactory.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/pages/QSRozavTextPaginated.h"
#include "enginetext/pages/QSWatermark.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <cmath>

namespace range = qs::textinterface::range;

namespace {

constexpr double kPointsPerInch = 72;
// The pagination bits of the engine's page settings: pages repeat down, laid out exactly.
constexpr uint64_t kPaginationBits = 0x5;
constexpr uint64_t kDefaultPagesBit = 0x40;

// Rounds to the nearest point instead of cutting off: A4's 8.26 inches are 594.72 points and give
// 595, US Letter's 8.5 inches give exactly 612.
int InchesToPoints(double inches) {
    return static_cast<int>(std::lround(inches * kPointsPerInch));
}

// Answers false when no preferences factory is installed; QSPreference is not even built then.
bool ReadDrawEndOfPageLine() {
    bool draw = false;
    if (QSAbstractSingleton<QSPreferencesFactory>::Instance())
        QSPreference().GetBool("DrawEndOfPageLine", draw);
    return draw;
}

std::string FormatDecimal(int page) {
    return std::to_string(page);
}

} // namespace

QSMultiPageText::QSMultiPageText(QSUndoMgr* undoMgr, QSTextEventTarget* eventTarget,
                                 const QSPaperEntry* paper, bool observeScrolling)
    : QSRozavText(undoMgr, eventTarget, nullptr, observeScrolling), mFormatter(FormatDecimal),
      mParser(&QSStringUtils::ToInt) {
    // The first list entry fills the paper fields so that they hold a real size from the first
    // layout on; ApplyPaperEntry below replaces them. Virtual calls made from here run this
    // class's versions, even while a derived text is being built. mWatermark is null until the
    // paper has been applied, so nothing reached from the layout may ask for the watermark.
    const QSPaperEntry& first = QSGetPaperList().front();
    mPaperName = first.mName;
    mPaperWidth = first.mWidth;
    mPaperHeight = first.mHeight;
    UpdatePageLayout(true);
    InstallPageProcedures();
    ApplyPaperEntry(paper ? *paper : QSDefaultPaper());
    mWatermark = std::make_unique<QSWatermark>();
    mDrawEndOfPageLine = ReadDrawEndOfPageLine();
}

QSMultiPageText::~QSMultiPageText() = default;

void QSMultiPageText::ReadTextData(QSIStream& stream) {
    QSRozavText::ReadTextData(stream);
    // Has to come second, as in WriteTextData: the page data follows the base text in the stream.
    stream.ReadObject(mPageData);
}

void QSMultiPageText::WriteTextData(QSOStream& stream) const {
    QSRozavText::WriteTextData(stream);
    stream.WriteObject(mPageData);
}

// Null both without a linked text and when the linked text is of another kind, since dynamic_cast
// passes null through.
QSMultiPageText* QSMultiPageText::GetLinkedPagedText() const {
    return dynamic_cast<QSMultiPageText*>(GetLinkedText().get());
}

QSMultiPageText* QSMultiPageText::GetLinkedPaginatedText() const {
    return dynamic_cast<QSRozavTextPaginated*>(GetLinkedText().get());
}

void QSMultiPageText::CreateLinkedText() {
    // The deleter names the real type, so the copy is destroyed as a QSRozavTextPaginated though
    // it is held through a base pointer. It is given this text's undo manager and no event target.
    auto linked = std::shared_ptr<QSRozavText>(new QSRozavTextPaginated(GetUndoMgr(), nullptr),
                                               std::default_delete<QSRozavTextPaginated>());
    SetLinkedText(std::move(linked));
    GetLinkedText()->Drawing().SetPageAreaBounds(PaperRect());
}

// The copy takes the whole text over its whole range, so it holds nothing of what it held.
void QSMultiPageText::UpdateLinkedText() {
    QSRozavText* linked = GetLinkedText().get();
    if (!linked)
        return;
    const std::unique_ptr<QSRozavScrapText> scrap = GetScrapper().MakeScrap(range::DOCUMENT, false);
    linked->ScrapPaste(*scrap, range::DOCUMENT, false, false);
}

void QSMultiPageText::SetBackgroundColor(const QSColor& color) {
    GetHeaderMgr().SetBackgroundColor(color);
    QSRozavText::SetBackgroundColor(color);
}

void QSMultiPageText::SetForegroundColor(const QSColor& color) {
    QSRozavText::SetForegroundColor(color);
    GetHeaderMgr().SetForegroundColor(color);
}

QSColor QSMultiPageText::GetPageSurroundColor() {
    return QSColor(0xECEC, 0xECEC, 0xECEC);
}

QSColor QSMultiPageText::GetPageEdgeColor() {
    return QSColor(0xC6C6, 0xC6C6, 0xC6C6);
}

QSColor QSMultiPageText::GetPageColor(int) {
    return GetBackgroundColor();
}

QSColor QSMultiPageText::GetAlternatePageColor(int) {
    return QSColor(0xECEC, 0xECEC, 0xECEC);
}

// The inverse of FormatPageNumber. With a first page of 4, index 2 is shown as 2 + 4 + 1 = 7, and
// "7" parses back to 7 - 4 - 1 = 2. The sum is taken in 64 bits and then clamped, so extreme
// numbers do not overflow. The result can be negative: with a first page of 0, "0" gives -1.
int QSMultiPageText::ParsePageNumber(const std::string& text) {
    return QSClampToInt(int64_t{mParser(text)} - GetHeaderMgr().GetFirstPage() - 1);
}

std::string QSMultiPageText::FormatPageNumberAt(QSRozavText& text, const QSPositionSpec& position) {
    return FormatPageNumber(text.Pages().GetPageAt(position, true));
}

std::string QSMultiPageText::FormatPageNumber(int page) {
    return mFormatter(QSClampToInt(int64_t{page} + GetHeaderMgr().GetFirstPage() + 1));
}

void QSMultiPageText::SetPageNumberFormatter(PageNumberFormatter formatter,
                                             PageNumberParser parser) {
    // An empty std::function would throw when called, so each one left empty falls back to plain
    // decimals on its own. A format that is not decimal needs its matching parser passed along, or
    // ParsePageNumber cannot read what FormatPageNumber wrote.
    mFormatter = formatter ? std::move(formatter) : FormatDecimal;
    mParser = parser ? std::move(parser) : &QSStringUtils::ToInt;
}

std::string QSMultiPageText::GetWatermarkText() {
    return mWatermark->GetText().GetText(range::DOCUMENT, 0);
}

void QSMultiPageText::SetWatermarkText(const std::string& text, bool notify) {
    mWatermark->GetText().ReplaceRangeWithText(text, range::DOCUMENT);
    if (!notify)
        return;
    // Sent after the text is replaced, so an observer that reads the watermark finds the new one.
    // The message lives on this stack frame and must not be kept beyond the dispatch.
    const QSWatermarkChangedMessage message(text);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, AsSubject()));
}

QSGenericRect<int> QSMultiPageText::CachePageAreaOrigin() {
    const QSGenericRect<int> bounds = Pages().GetPageAreaBounds();
    // SetView and PaperRect place the paper at this origin, so a later paper change alters the
    // size and not the corner.
    mPageAreaOrigin = {bounds.x, bounds.y};
    return bounds;
}

void QSMultiPageText::SetView(int32_t mode) {
    // A paper chosen in speed view went to the paginated copy alone; it stays when the copy goes.
    if (QSMultiPageText* linked = GetLinkedPaginatedText()) {
        mPaperName = linked->mPaperName;
        mPaperWidth = linked->mPaperWidth;
        mPaperHeight = linked->mPaperHeight;
    }
    // The copy has to go before ApplyPaper: while it is linked, UpdatePageLayout hands the request
    // to it and leaves this text without pages. The mode is also set first, because the
    // page-bounds flag depends on it.
    ClearLinkedText();
    mPageData.mViewMode = mode;
    ApplyPaper({mPageAreaOrigin.x, mPageAreaOrigin.y, InchesToPoints(mPaperWidth),
                InchesToPoints(mPaperHeight)});
    UpdatePageLayout(true);
}

void QSMultiPageText::SetPageView() {
    SetView(QSMultiPageData::kPageView);
}

void QSMultiPageText::SetNormalView() {
    SetView(QSMultiPageData::kNormalView);
}

void QSMultiPageText::SetSpeedView() {
    // The copy is made before the mode changes, because CreateLinkedText sizes it with PaperRect,
    // which answers with the paper only outside speed view. A text that is already linked keeps
    // its copy without refilling it.
    if (!GetLinkedText()) {
        CreateLinkedText();
        UpdateLinkedText();
    }
    mPageData.mViewMode = QSMultiPageData::kSpeedView;
    UpdatePageLayout(false);
}

void QSMultiPageText::UpdatePageLayout(bool paginate) {
    if (QSMultiPageText* linked = GetLinkedPaginatedText()) {
        linked->UpdatePageLayout(paginate);
        linked->Drawing().SetPageAreaBounds(PaperRect());
        // With a paginated copy, this text gives up its own pages whatever was asked, and the copy
        // alone is laid out in pages.
        paginate = false;
    }
    page_settings settings{};
    PgEngineGetPageSettings(GetRozavRef(), &settings);
    const uint64_t flags = settings.page_flags;
    // Clearing these bits first lets the same path turn pages on and off; the engine's other flags
    // are kept as they were just read.
    settings.page_flags &= ~(kPaginationBits | kDefaultPagesBit | kPgPageBoundsAreDocument);
    if (paginate)
        settings.page_flags |= kPaginationBits;
    // In page view the document scrolls through its pages, the last one whole however little
    // text it holds.
    if (paginate && IsPageView())
        settings.page_flags |= kPgPageBoundsAreDocument;
    // The engine marks flags that are not exact as its default pages; lines laid out under the
    // same flags stay as they are.
    const uint64_t stored = (settings.page_flags & kPgPageFlagsExact)
                                ? settings.page_flags
                                : settings.page_flags | kPgPageFlagsDefault;
    PgEngineSetPageSettings(GetRozavRef(), &settings, stored != flags, RedrawMode());
    PostNotification(QSNotificationNames::kCheckMaxScrollChanged);
}

bool QSMultiPageText::IsPaginated() {
    if (QSMultiPageText* linked = GetLinkedPaginatedText())
        return linked->IsPaginated();
    page_settings settings{};
    PgEngineGetPageSettings(GetRozavRef(), &settings);
    // Both bits have to be set; one alone does not count as paginated.
    return (settings.page_flags & kPaginationBits) == kPaginationBits;
}

std::unique_ptr<QSHeaderDisplayObject> QSMultiPageText::NewHeaderDisplayObject(int kind) {
    return std::make_unique<QSHeaderDisplayObject>(kind, *this);
}

void QSMultiPageText::GetHeaderFooterHeights(int& header, int& footer) {
    header = footer = 0;
    if (IsSpeedView())
        return;
    QSHeaderMgr& manager = GetHeaderMgr();
    const QSGenericRect<int> area = GetLayoutPageAreaBounds();
    if (manager.GetDrawHeader())
        header = manager.GetHeaderHeight(area);
    if (manager.GetDrawFooter())
        footer = manager.GetFooterHeight(area);
}

int QSMultiPageText::GetTextTop() {
    int header = 0, footer = 0;
    GetHeaderFooterHeights(header, footer);
    // The larger distance wins, so a tall header pushes the text down. With a top margin of 72 and
    // a header margin of 36, a header 20 high leaves the text at 72, while one 50 high moves it to
    // 86.
    return std::max(GetTopMargin(), GetHeaderMargin() + header);
}

int QSMultiPageText::GetTextBottom() {
    int header = 0, footer = 0;
    GetHeaderFooterHeights(header, footer);
    return std::max(GetBottomMargin(), GetFooterMargin() + footer);
}

// The getter is the public method for the same field. It is called on the linked text, so that
// text applies its own rules instead of having its field read directly.
int QSMultiPageText::GetMargin(MarginField field, int (QSMultiPageText::*getter)()) {
    if (QSMultiPageText* linked = GetLinkedPagedText())
        return (linked->*getter)();
    return IsSpeedView() ? 0 : mPageData.*field;
}

// Writes to the linked paged text and to this one, so the value is still here once the copy is
// dropped. Paper changes differ: they go to the copy alone. No layout is started here.
void QSMultiPageText::SetMargin(MarginField field, void (QSMultiPageText::*setter)(int),
                                int points) {
    if (QSMultiPageText* linked = GetLinkedPagedText())
        (linked->*setter)(points);
    mPageData.*field = points;
}

int QSMultiPageText::GetTopMargin() {
    return GetMargin(&QSMultiPageData::mTopMargin, &QSMultiPageText::GetTopMargin);
}

int QSMultiPageText::GetBottomMargin() {
    return GetMargin(&QSMultiPageData::mBottomMargin, &QSMultiPageText::GetBottomMargin);
}

int QSMultiPageText::GetHeaderMargin() {
    return GetMargin(&QSMultiPageData::mHeaderMargin, &QSMultiPageText::GetHeaderMargin);
}

int QSMultiPageText::GetFooterMargin() {
    return GetMargin(&QSMultiPageData::mFooterMargin, &QSMultiPageText::GetFooterMargin);
}

void QSMultiPageText::SetTopMargin(int points) {
    SetMargin(&QSMultiPageData::mTopMargin, &QSMultiPageText::SetTopMargin, points);
}

void QSMultiPageText::SetBottomMargin(int points) {
    SetMargin(&QSMultiPageData::mBottomMargin, &QSMultiPageText::SetBottomMargin, points);
}

void QSMultiPageText::SetHeaderMargin(int points) {
    SetMargin(&QSMultiPageData::mHeaderMargin, &QSMultiPageText::SetHeaderMargin, points);
}

void QSMultiPageText::SetFooterMargin(int points) {
    SetMargin(&QSMultiPageData::mFooterMargin, &QSMultiPageText::SetFooterMargin, points);
}

const std::string& QSMultiPageText::GetPaperName() const {
    if (const QSMultiPageText* linked = GetLinkedPaginatedText())
        return linked->GetPaperName();
    return mPaperName;
}

double QSMultiPageText::GetPaperWidth() const {
    if (const QSMultiPageText* linked = GetLinkedPaginatedText())
        return linked->GetPaperWidth();
    return mPaperWidth;
}

double QSMultiPageText::GetPaperHeight() const {
    if (const QSMultiPageText* linked = GetLinkedPaginatedText())
        return linked->GetPaperHeight();
    return mPaperHeight;
}

void QSMultiPageText::SetPaperSize(double width, double height) {
    if (QSMultiPageText* linked = GetLinkedPaginatedText()) {
        linked->SetPaperSize(width, height);
        return;
    }
    ApplyPaperEntry(QSFindPaperBySize(width, height));
}

void QSMultiPageText::SetPaperName(const std::string& name) {
    if (QSMultiPageText* linked = GetLinkedPaginatedText()) {
        linked->SetPaperName(name);
        return;
    }
    ApplyPaperEntry(QSFindPaperByName(name));
}

void QSMultiPageText::ApplyPaperEntry(const QSPaperEntry& paper) {
    // The fields are set before the call because PaperRect computes its size from them.
    mPaperName = paper.mName;
    mPaperWidth = paper.mWidth;
    mPaperHeight = paper.mHeight;
    ApplyPaper(PaperRect());
}

QSGenericRect<int> QSMultiPageText::GetLayoutPageAreaBounds() {
    if (QSMultiPageText* linked = GetLinkedPaginatedText())
        return linked->Pages().GetPageAreaBounds();
    return Pages().GetPageAreaBounds();
}

QSGenericRect<int> QSMultiPageText::PaperRect() {
    if (IsSpeedView())
        return Pages().GetPageAreaBounds();
    return {mPageAreaOrigin.x, mPageAreaOrigin.y, InchesToPoints(mPaperWidth),
            InchesToPoints(mPaperHeight)};
}

// The callers here arrive without a paginated copy, so the layout request acts on this text
// itself. Print settings are touched only when a print factory is installed. PageSetupChanged
// comes last, so an override finds the flags and the page area already in place.
void QSMultiPageText::ApplyPaper(const QSGenericRect<int>& rect) {
    if (QSAbstractSingleton<QSPrintFactory>::Instance())
        QSPrintAreaInfo().SetPageRect(rect);
    UpdatePageLayout(true);
    Drawing().SetPageAreaBounds(rect);
    Drawing().FitPageArea();
    PageSetupChanged();
}

void QSMultiPageText::ScrollTowardsPoint(const QSGenericPoint<int>& earlier) {
    // Held until the method returns, so the scroll at the end also happens under the suspension.
    const StSuspendTextDrawing suspension(*this, false);
    const int now = GetScroller().GetScrollPosition().y;
    const int64_t direction = now > earlier.y ? -1000 : now < earlier.y ? 1000 : 0;
    // Keeps the division below from meeting zero or a negative scaling.
    const int scaling = std::max(GetEffectiveScaling(), 1);
    // Half the view's height, divided by the scaling in thousandths: a height of 600 gives 300 at
    // a scaling of 1000 and 150 at 2000. Multiplying first, in 64 bits, keeps the precision. An
    // unchanged position gives a step of 0.
    const auto step =
        static_cast<int>(direction * GetPaintSurface().GetBounds().height / scaling / 2);
    GetScroller().ScrollBy(0, step);
}
