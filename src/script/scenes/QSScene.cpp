/*
 * Reads a scene's heading, number, text, pages and length from the script text, starting from one
 * stored offset. Nothing is cached: each call resolves the scene's range anew, so the answers
 * follow edits, and a scene without a usable text or offset gives empty or zero answers. Two
 * ranges matter: the whole scene, used for its text and page labels, and the part up to an act
 * break, used for its length and end page. ResolveLengthRange also turns an omitted scene into an
 * invalid range, which its callers report as zero.
 */
#include "script/scenes/QSScene.h"

#include "core/documents/QSPrintAreaInfo.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/scenes/QSSceneRangeSpec.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSEmbeddedRef.h"

namespace {

// Idle-time readers never wait long behind an edit: six tries of 10 ms.
constexpr int kLockAttempts = 6;
constexpr int kLockAttemptMilliseconds = 10;

} // namespace

// The cast gives null for a text that is not a QSSPText, and the scene then acts as one without a
// heading.
QSScene::QSScene(int offset, QSTextInterface* text)
    : mOffset(offset), mText(dynamic_cast<QSSPText*>(text)) {}

QSScript* QSScene::GetScript() const {
    return mText != nullptr ? mText->GetScript() : nullptr;
}

// Checks only that there is a text and that the offset lies within it, the text's end included; it
// does not look at the paragraph's element. Methods that use mText directly rely on this check, or
// on a valid range, which cannot come about without it.
bool QSScene::HasHeading() const {
    return mText != nullptr && mOffset >= 0 && mOffset <= mText->GetTextLength();
}

QSGenericRange<int> QSScene::ResolveRange(bool stopAtActBreak) const {
    if (!HasHeading())
        return QSGenericRange<int>();
    return mText->ResolveRange(QSSceneRangeSpec(QSRangeSpec(mOffset, mOffset), stopAtActBreak));
}

QSGenericRange<int> QSScene::GetRange() const {
    return ResolveRange(false);
}

QSGenericRange<int> QSScene::GetHeadingRange() const {
    if (!HasHeading())
        return QSGenericRange<int>();
    return mText->ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(mOffset, mOffset)));
}

std::string QSScene::GetSceneHeading() const {
    if (!HasHeading())
        return {};
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        // A failed try has already waited its 10 ms, so the loop gives up after about 60 ms and
        // returns an empty heading. Callers cannot tell that from a heading that is really empty.
        if (!mText->GetLock().TryLockFor(kLockAttemptMilliseconds))
            continue;
        // The range is resolved under the lock as well, so that it still fits the text when the
        // characters are read.
        const QSGenericRange<int> heading = GetHeadingRange();
        std::string text =
            mText->GetText(QSRangeSpec(heading.start, heading.end),
                           QSTextInterface::kApplyCase | QSTextInterface::kRemovePlaceholders);
        mText->GetLock().Unlock();
        return text;
    }
    return {};
}

std::string QSScene::GetNumberedSceneHeading() const {
    const std::string number = GetSceneNumber();
    if (number.empty())
        return GetSceneHeading();
    return number + "  " + GetSceneHeading();
}

std::string QSScene::GetSceneNumber() const {
    if (!HasHeading())
        return {};
    return mText->GetTextData().GetSceneNumberMgr().GetSceneNumberAtParagraph(
        QSSceneNumberMgr::kNumber, QSPositionSpec(mOffset));
}

bool QSScene::IsOmitted() const {
    return HoldsOmittedScene(GetRange());
}

bool QSScene::HoldsOmittedScene(const QSGenericRange<int>& range) const {
    if (!range.IsValid())
        return false;
    // The objects of the scene's range alone: a search on to the end of the text would pass
    // every picture after the scene, for each scene.
    return mText->Embedded().VisitEmbeddedRefsWhile(
        QSDirection::kForward, range, [](const QSRozavEmbeddedRef& object, int) {
            return object.GetKind() == QSEmbeddedRef::kOmittedScene;
        });
}

QSGenericRange<int> QSScene::ResolveLengthRange() const {
    if (!HasHeading())
        return QSGenericRange<int>();
    // An invalid result stands for no length at all: no heading, no range, or an omitted scene.
    const QSGenericRange<int> toActBreak = ResolveRange(true);
    if (!toActBreak.IsValid())
        return toActBreak;
    // The whole scene reaches past its range only when an act break ends the range, so the
    // paragraphs are walked a second time only then.
    const bool endsAtActBreak =
        toActBreak.end < mText->GetTextLength() &&
        mText->Elements().GetElementTypeInRange(QSRangeSpec(toActBreak.end, toActBreak.end)) ==
            QSElement::kEndOfAct;
    // The object that marks an omitted scene may stand after the act break. For a scene at 100-300
    // with an end of act at 220, the search covers 100-300 while the range returned is still
    // 100-220.
    if (HoldsOmittedScene(endsAtActBreak ? GetRange() : toActBreak))
        return QSGenericRange<int>();
    return toActBreak;
}

std::string QSScene::GetLengthText() const {
    const QSGenericRange<int> range = ResolveLengthRange();
    if (!range.IsValid())
        return "0";
    return QSScriptUtils::GetRangeLengthText(*mText, range);
}

// The label is looked up at the start of the page, so all offsets on one page give the same one;
// an empty label falls back to the formatted page number. Callers must have made sure that mText
// is set.
std::string QSScene::GetPageLabelAt(int offset) const {
    const int page = mText->Pages().GetPageAt(QSPositionSpec(offset), true);
    const int pageStart = mText->GetPageRange(page).start;
    std::string label =
        mText->PageNumbers().GetLockedPageMgr().GetPageLabel(QSPositionSpec(pageStart), true);
    return label.empty() ? mText->FormatPageNumber(page) : label;
}

std::string QSScene::GetPageNumberText() const {
    if (!HasHeading())
        return {};
    return GetPageLabelAt(mOffset);
}

// Goes from page end to page end rather than through each paragraph. For a scene at 500-1700 with
// pages ending at 800, 1600 and 2400, it reads labels at 500, 800 and 1600 and stops because 2400
// is past the scene. The set merges equal labels and sorts them as strings, so "10" comes before
// "9".
std::set<std::string> QSScene::GetPageNumberTexts() const {
    std::set<std::string> labels;
    const QSGenericRange<int> range = GetRange();
    if (!range.IsValid())
        return labels;
    for (int at = range.start;;) {
        labels.insert(GetPageLabelAt(at));
        const int page = mText->Pages().GetPageAt(QSPositionSpec(at), true);
        const int pageEnd = mText->GetPageRange(page).end;
        // The last page of the text ends where the walk stands, or still on the same page.
        if (pageEnd <= at || pageEnd >= range.end ||
            mText->Pages().GetPageAt(QSPositionSpec(pageEnd), true) == page)
            break;
        at = pageEnd;
    }
    return labels;
}

std::string QSScene::GetText() const {
    const QSGenericRange<int> range = GetRange();
    if (!range.IsValid())
        return {};
    return mText->GetText(QSRangeSpec(range.start, range.end), 0);
}

QSSPParagraphIterator QSScene::begin() const {
    const QSGenericRange<int> range = GetRange();
    // An invalid range gives an empty walk, so a loop over the scene needs no check of its own.
    if (!range.IsValid())
        return end();
    return QSSPParagraphIterator(std::make_shared<QSSPParagraph>(range.start, mText), GetScript());
}

void QSScene::GetHeadingAttributedString(QSAttributedString& out) const {
    // The caller's string is left as it was when there is no heading.
    if (!HasHeading())
        return;
    const QSGenericRange<int> heading = GetHeadingRange();
    out =
        mText->Editing().GetAttributedString(QSRangeSpec(heading.start, heading.end), true, false);
}

std::string QSScene::GetEndPageNumberText() const {
    if (!HasHeading())
        return {};
    const QSGenericRange<int> range = ResolveRange(true);
    if (!range.IsValid())
        return {};
    return mText->FormatPageNumberAt(*mText, QSPositionSpec(range.end));
}

float QSScene::GetPageSpan() const {
    if (!HasHeading() || IsOmitted())
        return 0;
    const QSGenericRange<int> range = GetRange();
    const int usable = QSScriptUtils::GetUsablePageHeight(*mText);
    if (!range.IsValid() || usable <= 0)
        return 0;
    // Each end's place down its page: the height of the page's lines before it.
    const auto placeOnPage = [this](int offset, int& page) {
        page = mText->Pages().GetPageAt(QSPositionSpec(offset), true);
        const int pageStart = mText->GetPageRange(page).start;
        return QSScriptUtils::GetRangeHeight(*mText, QSGenericRange<int>(pageStart, offset));
    };
    int startPage = 0;
    int endPage = 0;
    const int startDown = placeOnPage(range.start, startPage);
    const int endDown = placeOnPage(range.end, endPage);
    // The second term may be negative. With 600 usable, from 500 down page 3 to 200 down page 4 is
    // 1 - 300/600 = 0.5 pages. Since whole pages are counted by number, space left blank at the
    // foot of a page is part of the span, unlike in GetLengthInPages.
    return static_cast<float>(endPage - startPage) +
           static_cast<float>(endDown - startDown) / static_cast<float>(usable);
}

float QSScene::GetLengthInPages(int& usablePageHeight) const {
    // Set before any return, so the caller never reads an old height; it stays 0 when the scene
    // has no length range.
    usablePageHeight = 0;
    const QSGenericRange<int> range = ResolveLengthRange();
    if (!range.IsValid())
        return 0;
    usablePageHeight = QSScriptUtils::GetUsablePageHeight(*mText);
    if (usablePageHeight <= 0)
        return 0;
    return static_cast<float>(QSScriptUtils::GetRangeHeight(*mText, range)) /
           static_cast<float>(usablePageHeight);
}

std::string FormatHeightAsEighths(int height) {
    // The height is measured against the page rectangle of a default-constructed print area, not
    // against the usable height of any script's own text.
    return QSScriptUtils::FormatEighths(height, QSPrintAreaInfo().GetPageRect().height);
}
