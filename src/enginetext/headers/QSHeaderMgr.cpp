#include "enginetext/headers/QSHeaderMgr.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/headers/QSHeaderLabelCopy.h"
#include "enginetext/styles/QSParagraphFormatVisitor.h"
#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>

namespace {

// Headers are measured in a page area this tall, so that no line of them is ever cut off.
constexpr int kMeasuringHeight = 1 << 20;

// A text keeps a paragraph's right indent as its distance from the area's right edge. The
// manager's own texts are never drawn and lie in an area wider than any page, so that each right
// indent keeps its place from the left edge, where the page's copies take it from.
constexpr QSGenericRect<int> kKeepingArea{0, 0, 1 << 20, 1 << 20};

} // namespace

QSHeaderMgr::QSHeaderMgr() = default;

QSHeaderMgr::~QSHeaderMgr() = default;

void QSHeaderMgr::CopyFrom(const QSHeaderMgr* other) {
    if (other == this)
        return;
    mHeaderHeight = {};
    mFooterHeight = {};
    if (!other) {
        mDrawHeader = mDrawFooter = true;
        mHeaderOnFirstPage = false;
        mFooterOnFirstPage = true;
        mFirstPage = 0;
        mHeaderText.reset();
        mFooterText.reset();
        return;
    }
    mDrawHeader = other->mDrawHeader;
    mDrawFooter = other->mDrawFooter;
    mHeaderOnFirstPage = other->mHeaderOnFirstPage;
    mFooterOnFirstPage = other->mFooterOnFirstPage;
    mFirstPage = other->mFirstPage;
    mHeaderText = other->mHeaderText ? CopyText(other->mHeaderText.get(), {}) : nullptr;
    mFooterText = other->mFooterText ? CopyText(other->mFooterText.get(), {}) : nullptr;
}

void QSHeaderMgr::SetFirstPage(int page) {
    mFirstPage = std::max(page, 0);
}

QSRozavText& QSHeaderMgr::GetOrMakeHeaderText() {
    if (!mHeaderText)
        mHeaderText = MakeText();
    return *mHeaderText;
}

QSRozavText& QSHeaderMgr::GetOrMakeFooterText() {
    if (!mFooterText)
        mFooterText = MakeText();
    return *mFooterText;
}

std::unique_ptr<QSRozavText> QSHeaderMgr::NewHeaderText(const QSGenericRect<int>& rect) const {
    return CopyText(mHeaderText.get(), rect);
}

std::unique_ptr<QSRozavText> QSHeaderMgr::NewFooterText(const QSGenericRect<int>& rect) const {
    return CopyText(mFooterText.get(), rect);
}

// The stored copy keeps the labels as labels, so that each page shows their values.
void QSHeaderMgr::SetHeaderText(QSRozavText& text) {
    mHeaderText = CopyText(&text, {});
    QSCopyHeaderLabels(text, *mHeaderText);
}

void QSHeaderMgr::SetFooterText(QSRozavText& text) {
    mFooterText = CopyText(&text, {});
    QSCopyHeaderLabels(text, *mFooterText);
}

int QSHeaderMgr::GetHeaderHeight(const QSGenericRect<int>& pageArea) {
    return MeasureHeight(mHeaderText.get(), mHeaderHeight, pageArea);
}

int QSHeaderMgr::GetFooterHeight(const QSGenericRect<int>& pageArea) {
    return MeasureHeight(mFooterText.get(), mFooterHeight, pageArea);
}

void QSHeaderMgr::SetBackgroundColor(const QSColor& color) {
    mBackgroundColor = color;
    for (QSRozavText* text : {mHeaderText.get(), mFooterText.get()})
        if (text)
            text->SetBackgroundColor(color);
}

void QSHeaderMgr::SetForegroundColor(const QSColor& color) {
    mForegroundColor = color;
    for (QSRozavText* text : {mHeaderText.get(), mFooterText.get()})
        if (text)
            text->SetForegroundColor(color);
}

std::unique_ptr<QSRozavText> QSHeaderMgr::MakeText() const {
    auto text = std::make_unique<QSRozavText>(nullptr, nullptr, nullptr, false);
    text->Drawing().SetPageAreaBounds(kKeepingArea);
    ApplyColors(*text);
    return text;
}

std::unique_ptr<QSRozavText> QSHeaderMgr::CopyText(QSRozavText* text,
                                                   const QSGenericRect<int>& rect) const {
    std::unique_ptr<QSRozavText> copy = MakeText();
    // The copy takes its area first: a paragraph's right indent, measured from the left edge,
    // is kept as the distance from the area's right edge.
    if (!rect.IsEmpty())
        copy->Drawing().SetPageAreaBounds(rect);
    // The characters go over with their formats, run by run, then each paragraph's format, and
    // quietly: nobody shows the copy.
    if (text && text->GetTextLength() > 0) {
        const QSNotificationFilterScope quiet;
        copy->Editing().SetAttributedString(
            text->Editing().GetAttributedString(qs::textinterface::range::DOCUMENT, false, false));
        CopyParagraphFormats(*text, *copy);
    }
    ApplyColors(*copy);
    return copy;
}

void QSHeaderMgr::CopyParagraphFormats(QSRozavText& source, QSRozavText& copy) {
    const int minimumWidth =
        static_cast<int>(PgEngineGetRecordGlobals(copy.GetRozavRef())->min_line_width);
    VisitParagraphFormats(
        QSDirection::kForward, {0, source.GetTextLength()}, source.GetRozavRef(),
        [&](const QSGenericRange<int>& paragraph, const par_info&, const QSGenericRange<int>&) {
            QSParagraphDesc format = source.GetParagraphSpec(QSRangeSpec(paragraph.start));
            // Indents that cross leave the paragraph the narrowest line there is, from its left
            // indent.
            if (format.GetRightIndent() < format.GetLeftIndent() + minimumWidth)
                format.SetRightIndent(format.GetLeftIndent() + minimumWidth);
            copy.SetParagraphSpec(format, QSRangeSpec(paragraph.start));
            return kVisitContinue;
        });
}

void QSHeaderMgr::ApplyColors(QSRozavText& text) const {
    if (mBackgroundColor)
        text.SetBackgroundColor(*mBackgroundColor);
    if (mForegroundColor)
        text.SetForegroundColor(*mForegroundColor);
}

int QSHeaderMgr::MeasureHeight(QSRozavText* text, HeightCache& cache,
                               const QSGenericRect<int>& pageArea) {
    if (!text || text->GetTextLength() == 0)
        return 0;
    const int64_t changes = PgEngineGetChangeCount(text->GetRozavRef());
    if (cache.mText == text && cache.mChangeCount == changes && cache.mArea == pageArea)
        return cache.mHeight;
    // A copy is measured, laid out as it is drawn: the text's own area stays, and with it
    // what its paragraphs' right indents mean.
    const std::unique_ptr<QSRozavText> copy =
        CopyText(text, {pageArea.x, 0, std::max(pageArea.width, 1), kMeasuringHeight});
    rectangle bounds{};
    PgEngineDocumentBounds(copy->GetRozavRef(), &bounds, true);
    const int64_t height = std::max<int64_t>(0, bounds.bottom - bounds.top);
    cache = {pageArea, changes, text, static_cast<int>(height)};
    return cache.mHeight;
}

// Flags first, then the first page, then each text as a framed object behind a presence flag.
void QSHeaderMgr::Read(QSIStream& stream) {
    bool drawHeader = true, drawFooter = true, headerFirst = false, footerFirst = true;
    int32_t firstPage = 0;
    stream.ReadBool(drawHeader).ReadBool(drawFooter).ReadBool(headerFirst).ReadBool(footerFirst);
    stream.ReadInt32(firstPage);
    const auto readText = [&] {
        bool present = false;
        stream.ReadBool(present);
        if (!present)
            return std::unique_ptr<QSRozavText>();
        std::unique_ptr<QSRozavText> text = MakeText();
        stream.ReadObject(*text);
        return text;
    };
    std::unique_ptr<QSRozavText> header = readText();
    std::unique_ptr<QSRozavText> footer = readText();
    // Only a whole stream replaces what the manager had.
    mDrawHeader = drawHeader;
    mDrawFooter = drawFooter;
    mHeaderOnFirstPage = headerFirst;
    mFooterOnFirstPage = footerFirst;
    SetFirstPage(firstPage);
    mHeaderText = std::move(header);
    mFooterText = std::move(footer);
    mHeaderHeight = {};
    mFooterHeight = {};
}

void QSHeaderMgr::Write(QSOStream& stream) const {
    stream.WriteBool(mDrawHeader).WriteBool(mDrawFooter);
    stream.WriteBool(mHeaderOnFirstPage).WriteBool(mFooterOnFirstPage);
    stream.WriteInt32(mFirstPage);
    for (const QSRozavText* text : {mHeaderText.get(), mFooterText.get()}) {
        stream.WriteBool(text != nullptr);
        if (text)
            stream.WriteObject(*text);
    }
}
