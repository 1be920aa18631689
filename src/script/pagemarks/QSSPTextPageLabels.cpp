// The marks a script page shows at its breaks: "(MORE)" under a speech that goes on over the
// page and its cue with "(CONT'D)" above the rest of it, and the marks of a scene that runs on.
// They are not text: they stand in the lines that the page insets keep free above and below the
// page's text.
#include "script/text/QSSPText.h"

#include "script/continueds/QSMoreContinued.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/scenes/QSSceneNumberPlaces.h"
#include "script/text/QSSceneNumberMgr.h"
#include "script/text/QSScriptParagraphLookups.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/graphics/QSGraphics.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace {

using Rect = QSGenericRect<int>;

// Where the locked-pages image stands: the platform image set's ninth image, an eighth of an
// inch in from the page's top right corner.
constexpr int kLockedPagesImage = 9;
constexpr int kLockedImageInset = 9;

// The four label bands of one page.
struct LabelBands {
    Rect mSceneTop;
    Rect mDialogueTop;
    Rect mDialogueBottom;
    Rect mSceneBottom;
};

bool IsSpeech(int32_t type) {
    return type == QSElement::kParenthetical || type == QSElement::kDialogue;
}

// The band narrowed to the element's indents, which count from the paper's left edge.
Rect Narrowed(const Rect& band, const QSElement* element) {
    if (!element)
        return band;
    const QSParagraphSpec& spec = element->GetParagraphSpec();
    return {band.x + spec.GetLeftIndent(), band.y,
            std::max(0, spec.GetRightIndent() - spec.GetLeftIndent()), band.height};
}

// Centre, right and full alignment are kept; every other alignment draws from the left.
int LabelAlignment(const QSElement* element) {
    const int32_t alignment = element ? element->GetParagraphSpec().GetAlignment() : 0;
    return alignment >= QSParagraphSpec::kAlignCenter && alignment <= QSParagraphSpec::kAlignFull
               ? alignment
               : QSParagraphSpec::kAlignLeft;
}

int32_t TypeAt(QSSPText& text, int offset) {
    return text.Elements().GetElementTypeInRange(QSRangeSpec(offset, offset));
}

// Whether the paragraph there starts a page of its own: its element's format says so, or a page
// break put before it. Its own format holds both.
bool StartsNewPage(QSSPText& text, int offset) {
    const QSParagraphDesc format = text.GetParagraphSpec(QSRangeSpec(offset, offset));
    return format.IsPageBreakValid() && format.GetNewPage();
}

// The label font: the marks' own, its black text taking the text's colour on screen, all black
// on paper.
QSFontSpec LabelFont(QSSPText& text, QSFontSpec font, bool colored) {
    if (!colored)
        font.SetTextColor(QSColor::Black());
    else if (font.GetTextColor() == QSColor::Black())
        font.SetTextColor(text.GetForegroundColor());
    return font;
}

class PageLabelPainter {
public:
    PageLabelPainter(QSSPText& text, QSGraphics& graphics, int page, const Rect& pageRect)
        : mText(text), mGraphics(graphics), mPage(page),
          mPrinting(text.Drawing().IsPrinting() || graphics.IsOutputOnly()),
          mColored(!graphics.IsOutputOnly()),
          mFont(LabelFont(text, text.BreakSettings().GetMoreContinued().GetFontSpec(), mColored)),
          mMarks(text.BreakSettings().GetMoreContinued()), mElements(text.GetElementList()),
          mLineHeight(text.PageBands().GetMoreContinuedLineHeight()) {
        const QSPageInsets insets = text.PageBands().GetPageInsets();
        const int headerMargin = text.GetHeaderMargin();
        const int footerMargin = text.GetFooterMargin();
        const int pageBottom = pageRect.y + pageRect.height;
        mBands.mSceneTop = {pageRect.x, pageRect.y + headerMargin + insets.mHeaderHeight,
                            pageRect.width, insets.mSceneTopHeight};
        mBands.mDialogueTop = {pageRect.x, pageRect.y + insets.mTextTop - insets.mDialogueTopHeight,
                               pageRect.width, insets.mDialogueTopHeight};
        // "(MORE)" stands right under the page's last line.
        const int lastLine = text.PageBands().GetPageTextBottom(page);
        const int textBottom = lastLine >= 0 ? pageRect.y + lastLine : pageBottom - footerMargin;
        mBands.mDialogueBottom = {pageRect.x, textBottom, pageRect.width,
                                  std::max(0, pageBottom - footerMargin - textBottom)};
        mBands.mSceneBottom = {
            pageRect.x, pageBottom - footerMargin - insets.mFooterHeight - insets.mBottomHeight,
            pageRect.width, insets.mBottomHeight};
    }

    void Draw() {
        const Rect clip = mGraphics.GetClipBounds();
        const auto meets = [&clip](const Rect& band) { return Rect::Intersects(band, clip); };
        if (meets(mBands.mSceneTop))
            DrawSceneTop();
        if (meets(mBands.mDialogueTop))
            DrawDialogueTop();
        if (meets(mBands.mDialogueBottom))
            DrawDialogueBottom();
        if (meets(mBands.mSceneBottom))
            DrawSceneBottom();
    }

private:
    bool HasPage(int page) { return page >= 0 && page < mText.Pages().GetPageCount(false); }
    // The marks ask the start of this page and of the next several times over; the text stands
    // still while its page is drawn, so each is looked up once.
    int PageStart(int page) {
        const int slot = page - mPage;
        if (slot < 0 || slot >= int(std::size(mPageStarts)))
            return mText.GetPageRange(page).start;
        if (!mPageStarts[slot])
            mPageStarts[slot] = mText.GetPageRange(page).start;
        return *mPageStarts[slot];
    }
    // The start of the scene heading at or before the offset; -1 before the first.
    int HeadingStart(int offset) {
        return mText.GetTextData().GetSceneNumberMgr().GetSceneHeadingStart(QSPositionSpec(offset));
    }
    const QSElement* Element(int32_t type) const {
        return mElements ? mElements->GetElementOfType(type) : nullptr;
    }

    // Erases what stood in the label's place on screen; printed and exported pages start blank,
    // in the colour of their revision where they have one.
    void Erase(const Rect& rect) {
        if (!mPrinting)
            mGraphics.FillRect(rect, mText.GetBackgroundColor());
    }

    // A mark keeps to its one line: a text too long for it is cut short at the line's end, and
    // the line is taken as it is, not lifted as short rectangles of text are, which would
    // raise a mark under the page's last line into that line.
    void DrawMark(const std::string& mark, const Rect& rect, int alignment,
                  const QSFontSpec& font) {
        QSFontSpec exact = font;
        exact.SetStyle(font.GetStyle() | QSFontSpec::kInterfaceFont);
        mGraphics.DrawTextInRect(mark, rect, alignment, exact, true);
    }

    void DrawLabel(const std::string& label, const Rect& rect, int alignment) {
        Erase(rect);
        DrawMark(label, rect, alignment, mFont);
    }

    void DrawSceneTop() {
        if (mPage == 0 || !HasPage(mPage) || !mMarks.GetSceneTopEnabled())
            return;
        const int start = PageStart(mPage);
        const int heading = HeadingStart(start);
        if (heading < 0 || heading == start || StartsNewPage(mText, start))
            return;
        std::string label = mMarks.GetSceneTopText();
        const int continued = mPage - mText.Pages().GetPageAt(QSPositionSpec(heading), false);
        if (mMarks.GetContinuedNumber() && continued >= 2)
            label += " (" + std::to_string(continued) + ")";
        const SceneNumbers numbers = PlaceSceneNumbers(heading);
        // However long, the mark ends before the number on its right.
        Rect rect = Narrowed(mBands.mSceneTop, Element(QSElement::kSceneHeading));
        if (numbers.mRight)
            rect.width = std::clamp(numbers.mRight->x - rect.x, 0, rect.width);
        DrawLabel(label, rect, QSParagraphSpec::kAlignLeft);
        for (const std::optional<Rect>& place : {numbers.mLeft, numbers.mRight})
            if (place)
                DrawMark(numbers.mText, *place, QSParagraphSpec::kAlignLeft, mFont);
    }

    // The continued scene's number beside its mark, where the scene numbers stand.
    struct SceneNumbers {
        std::string mText;
        std::optional<Rect> mLeft;
        std::optional<Rect> mRight;
    };

    SceneNumbers PlaceSceneNumbers(int heading) {
        const QSSceneNumberMgr& numbers = mText.GetTextData().GetSceneNumberMgr();
        SceneNumbers places{
            numbers.GetSceneNumberAtParagraph(QSSceneNumberMgr::kNumber, QSPositionSpec(heading)),
            std::nullopt, std::nullopt};
        if (places.mText.empty())
            return places;
        const Rect& band = mBands.mSceneTop;
        const QSSceneNumberPlaces placed(numbers, band.x, band.y, band.height,
                                         mGraphics.GetTextExtent(places.mText, mFont).width);
        places.mLeft = placed.mLeft;
        places.mRight = placed.mRight;
        return places;
    }

    // The page's first character and the one before it both lie inside a speech.
    bool SpeechRunsOnto(int page) {
        if (!HasPage(page) || page == 0)
            return false;
        const int start = PageStart(page);
        return start > 0 && IsSpeech(TypeAt(mText, start)) && IsSpeech(TypeAt(mText, start - 1));
    }

    struct Cue {
        std::string mText;
        std::optional<int> mStart;
    };

    Cue CueBefore(int offset) {
        const std::optional<int> cue = QSFindCueOfSpeech(mText, offset);
        if (!cue)
            return {};
        return {QSParagraphTextOf(mText, mText.GetParagraphRange(*cue)), cue};
    }

    // The dialogue marks take the colours and style of the speaker's cue.
    QSFontSpec DialogueFont(const Cue& cue) {
        QSFontSpec font = mMarks.GetFontSpec();
        if (!cue.mText.empty() && cue.mStart) {
            const QSGenericRange<int> paragraph = mText.GetParagraphRange(*cue.mStart);
            const QSFontDesc own = mText.GetFontSpec(QSRangeSpec(paragraph.start, paragraph.end));
            if (own.IsTextColorValid())
                font.SetTextColor(own.GetTextColor());
            if (own.IsBackgroundColorValid())
                font.SetBackgroundColor(own.GetBackgroundColor());
            if (own.GetValidStyleMask() != 0)
                font.SetStyle(own.GetStyle());
        }
        return LabelFont(mText, font, mColored);
    }

    // The lines under the speech's cue and under its text take the cue's indents.
    Rect DialogueRect(const Rect& band) {
        Rect rect = Narrowed(band, Element(QSElement::kCharacter));
        Erase({band.x, rect.y, band.width, band.y + band.height - rect.y});
        return rect;
    }

    void DrawDialogueTop() {
        if (!mMarks.GetDialogueContinuedEnabled() || !SpeechRunsOnto(mPage))
            return;
        const std::string label = mMarks.GetBreakTextWithQuotes(QSMoreContinued::kDialogueContinued,
                                                                mText.AreSmartQuotesOn());
        if (label.empty())
            return;
        const Cue cue = CueBefore(PageStart(mPage) - 1);
        const std::string shown = QSCueEndsInMark(cue.mText, label)
                                      ? cue.mText
                                      : (cue.mText.empty() ? label : cue.mText + " " + label);
        const QSElement* character = Element(QSElement::kCharacter);
        DrawMark(shown, DialogueRect(mBands.mDialogueTop), LabelAlignment(character),
                 DialogueFont(cue));
    }

    // A line spacing above single moves the mark down by the extra leading of the spacing, as
    // the line above it is spaced, but never out of its band.
    int SpacingShift(int offset, const Rect& band, const Rect& rect) {
        const QSElement* paragraph =
            mText.Elements().FindElementInRange(QSRangeSpec(offset, offset));
        const int32_t spacing = paragraph ? paragraph->GetParagraphSpec().GetSpacing() : 0;
        if (spacing == 0)
            return 0;
        const QSElement* element = Element(paragraph->GetType());
        if (!element)
            element = Element(QSElement::kAction);
        if (!element)
            return 0;
        const int64_t height = mGraphics.GetFontMetrics(element->GetFontSpec()).GetHeight();
        const int64_t scaled = (height * 65536 * spacing + 32768) >> 16;
        const int extra = static_cast<int>((scaled >> 16) - height);
        return std::clamp(extra, 0, std::max(0, band.y + band.height - rect.y - rect.height));
    }

    void DrawDialogueBottom() {
        const std::string label = mMarks.GetDialogueMoreText();
        if (mPage < 0 || !mMarks.GetDialogueMoreEnabled() || label.empty() ||
            !SpeechRunsOnto(mPage + 1))
            return;
        const int before = PageStart(mPage + 1) - 1;
        Rect rect = DialogueRect(mBands.mDialogueBottom);
        rect.height = mLineHeight;
        rect.y += SpacingShift(before, mBands.mDialogueBottom, rect);
        DrawMark(label, rect, LabelAlignment(Element(QSElement::kCharacter)),
                 DialogueFont(CueBefore(before)));
    }

    void DrawSceneBottom() {
        const Rect& band = mBands.mSceneBottom;
        Rect rect = Narrowed({band.x, band.y + band.height - mLineHeight, band.width, mLineHeight},
                             Element(QSElement::kSceneHeading));
        rect.width = std::max(0, std::min(rect.x + rect.width, band.x + band.width) - rect.x);
        if (!HasPage(mPage + 1) || !mMarks.GetSceneBottomEnabled())
            return;
        const int start = PageStart(mPage + 1);
        if (StartsNewPage(mText, start) || HeadingStart(start) == start)
            return;
        DrawLabel(mMarks.GetSceneBottomText(), rect, QSParagraphSpec::kAlignRight);
    }

    QSSPText& mText;
    QSGraphics& mGraphics;
    int mPage;
    // The engine prints the page, or draws it for output.
    bool mPrinting;
    bool mColored;
    QSFontSpec mFont;
    const QSMoreContinued& mMarks;
    const QSElementList* mElements;
    int mLineHeight;
    LabelBands mBands;
    // The starts of this page and of the next, once looked up.
    std::optional<int> mPageStarts[2];
};

} // namespace

void QSSPText::DrawPageDecorations(QSGraphics& graphics, int page, const QSGenericRect<int>& rect) {
    if (!IsSpeedView() && mScript)
        PageLabelPainter(*this, graphics, page, rect).Draw();
    // On screen only: a page where a locked-page run begins shows the locked-pages image in the
    // margin beside its top right corner.
    if (!IsPDFOutput() && !IsPrintOutput() && !Drawing().IsPrinting() && !graphics.IsOutputOnly() &&
        page >= 0 && page < Pages().GetPageCount(false) &&
        PageNumbers().GetLockedPageMgr().HasPageRunAt(GetPageRange(page).start))
        graphics.DrawImage(kLockedPagesImage,
                           {rect.x + rect.width + kLockedImageInset, rect.y + kLockedImageInset});
    // The linked card's scope marks the screen only, as the adornment that installed it does.
    if (mHookState.HasLinkScopeOverlay() && !IsPDFOutput() && !IsPrintOutput() &&
        !Drawing().IsPrinting() && !graphics.IsOutputOnly())
        mHookState.GetLinkScopeOverlay()(graphics, rect);
}
