// The scene-number manager's work on the paragraphs of its text: finding, setting and clearing
// paragraph data, and numbering scene headings.
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/elements/QSElement.h"
#include "script/scenes/QSSceneNumberText.h"
#include "script/scenes/QSSceneRangeSpec.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/ranges/QSPositionSpec.h"

#include <algorithm>
#include <deque>

namespace {

// A kind that is not listed reads as empty text, which the searches below treat like a run without
// data.
std::string TextOfKind(const QSSPParagraphRun& run, int kind) {
    switch (kind) {
    case QSSceneNumberMgr::kNumber:
        return run.GetNumber();
    case QSSceneNumberMgr::kLabel:
        return run.GetLabel();
    case QSSceneNumberMgr::kBookmark:
        return run.GetBookmark();
    case QSSceneNumberMgr::kSummary:
        return run.GetSummaryText();
    default:
        return {};
    }
}

void SetTextOfKind(QSSPParagraphRun& run, int kind, const std::string& text) {
    switch (kind) {
    case QSSceneNumberMgr::kNumber:
        run.SetNumber(text);
        break;
    case QSSceneNumberMgr::kLabel:
        run.SetLabel(text);
        break;
    case QSSceneNumberMgr::kBookmark:
        run.SetBookmark(text);
        break;
    case QSSceneNumberMgr::kSummary:
        run.SetSummaryText(text);
        break;
    default:
        break;
    }
}

// The text before its last full stop, unless that stop is its first character.
std::string CutAtLastStop(const std::string& text) {
    // "12.3" gives "12" and "1.2.3" gives "1.2", while ".5" and "12" stay as they are.
    const std::size_t stop = text.rfind('.');
    return stop != std::string::npos && stop != 0 ? text.substr(0, stop) : text;
}

} // namespace

// Both pointers are set together, so they are null together and the other methods need to test
// only one of them. The runs belong to the text's data, so the manager must be given another text,
// or null, before the text goes away.
void QSSceneNumberMgr::SetText(QSSPText* text) {
    mText = text;
    mParagraphRuns = text != nullptr ? &text->GetTextData().GetParagraphDataMgr() : nullptr;
}

// Without a filter each run passes. With one, the element at the run's first character must equal
// it as a whole, and a run that stands in no element fails. mText is used unchecked, so callers
// test for a text first.
bool QSSceneNumberMgr::PassesFilter(const QSSPParagraphRun& run, const QSElement* filter) const {
    if (filter == nullptr)
        return true;
    const int start = run.GetRange().start;
    const QSElement* element = mText->Elements().FindElementInRange(QSRangeSpec(start, start));
    return element != nullptr && *element == *filter;
}

// Walks the paragraph runs from the position in the asked direction and answers the first that has
// text of the kind and passes the filter. When none does, the answer is a default QSParDataInfo
// with no text.
QSParDataInfo QSSceneNumberMgr::GetParData(int kind, const QSPositionSpec& position, bool forward,
                                           const QSElement* filter) const {
    QSParDataInfo found;
    if (mParagraphRuns == nullptr)
        return found;
    const int step = forward ? 1 : -1;
    // The loop ends when GetRunAt answers null, and a backward walk counts on that for index -1 as
    // well.
    for (int index = mParagraphRuns->GetRunIndexAt(position, forward);
         const QSSPParagraphRun* run = mParagraphRuns->GetRunAt(index); index += step) {
        std::string text = TextOfKind(*run, kind);
        if (text.empty() || !PassesFilter(*run, filter))
            continue;
        found.mStart = run->GetRange().start;
        found.mText = std::move(text);
        break;
    }
    return found;
}

// Reads any kind, not just numbers, from the run at the position itself; it neither searches on
// nor makes a run.
std::string QSSceneNumberMgr::GetSceneNumberAtParagraph(int kind,
                                                        const QSPositionSpec& position) const {
    if (mParagraphRuns == nullptr)
        return {};
    const QSSPParagraphRun* run = mParagraphRuns->FindRunAt(position);
    return run != nullptr ? TextOfKind(*run, kind) : std::string();
}

// The range test relies on kNumber being the lowest kind and kSummary the highest. It stops an
// unknown kind before a run is made for it. No notification is posted from here.
void QSSceneNumberMgr::SetParData(int kind, const std::string& text,
                                  const QSPositionSpec& position) {
    if (mParagraphRuns == nullptr || kind < kNumber || kind > kSummary)
        return;
    QSSPParagraphRun* run = mParagraphRuns->FindRunAt(position);
    if (run == nullptr) {
        // Clearing what is not there must not leave an empty run behind. On an existing run, empty
        // text clears the kind but keeps the run and its other data.
        if (text.empty())
            return;
        run = mParagraphRuns->InsertRunAt(position);
        const QSGenericRange<int> paragraph =
            mText->GetParagraphRange(mText->ResolvePosition(position));
        // A new run covers its whole paragraph, wherever in it the position lies.
        run->SetRange(QSGenericRange<int>(paragraph.start, paragraph.end));
    }
    SetTextOfKind(*run, kind, text);
}

// NumberScenes passes the run it has already looked up, or null to have one made at the
// paragraph's start. The range is set again on an existing run too, so it matches the paragraph as
// it now stands.
void QSSceneNumberMgr::SetSceneNumberOnRun(QSSPParagraphRun* run,
                                           const QSGenericRange<int>& paragraph,
                                           const std::string& number) {
    if (mParagraphRuns == nullptr)
        return;
    if (run == nullptr)
        run = mParagraphRuns->InsertRunAt(QSPositionSpec(paragraph.start));
    run->SetRange(QSGenericRange<int>(paragraph.start, paragraph.end));
    run->SetNumber(number);
}

void QSSceneNumberMgr::ClearParData(int kind, const QSElement* filter) {
    if (mParagraphRuns == nullptr || kind < kNumber || kind > kSummary)
        return;
    // Runs are emptied, never removed, so the indices stay valid during the walk and the other
    // kinds of data survive.
    for (int index = 0; QSSPParagraphRun* run = mParagraphRuns->GetRunAt(index); ++index)
        if (PassesFilter(*run, filter))
            SetTextOfKind(*run, kind, std::string());
}

// ClearParData posts nothing itself, so the change is announced here, once for all runs.
void QSSceneNumberMgr::ClearSceneNumbers(const QSElement* filter) {
    ClearParData(kNumber, filter);
    PostNumbersChanged();
}

bool QSSceneNumberMgr::HasParData(int kind) const {
    if (mParagraphRuns == nullptr)
        return false;
    for (int index = 0; const QSSPParagraphRun* run = mParagraphRuns->GetRunAt(index); ++index)
        if (!TextOfKind(*run, kind).empty())
            return true;
    return false;
}

// Both sides are cut at their last full stop before they are compared, so a search for "12.3"
// finds the first run numbered "12" or "12.7". Empty text finds the first run without data of the
// kind. The answer is -1 when nothing matches.
int QSSceneNumberMgr::FindParDataPosition(int kind, const std::string& text) const {
    if (mParagraphRuns == nullptr)
        return -1;
    const std::string wanted = CutAtLastStop(text);
    for (int index = 0; const QSSPParagraphRun* run = mParagraphRuns->GetRunAt(index); ++index)
        if (CutAtLastStop(TextOfKind(*run, kind)) == wanted)
            return run->GetRange().start;
    return -1;
}

// Answers -1 without a text; the callers take any negative value to mean that there is no heading.
int QSSceneNumberMgr::GetSceneHeadingStart(const QSPositionSpec& position) const {
    if (mText == nullptr)
        return -1;
    return QSFindSceneHeadingStart(*mText, mText->ResolvePosition(position));
}

std::string QSSceneNumberMgr::GetSceneNumberOfScene(const QSPositionSpec& position) const {
    const int heading = GetSceneHeadingStart(position);
    return heading < 0 ? std::string()
                       : GetSceneNumberAtParagraph(kNumber, QSPositionSpec(heading));
}

// The position may be anywhere in the scene, since the number is stored with the heading's
// paragraph. Nothing happens when no heading is found.
void QSSceneNumberMgr::SetSceneNumberOfScene(const std::string& number,
                                             const QSPositionSpec& position) {
    const int heading = GetSceneHeadingStart(position);
    if (heading >= 0)
        SetParData(kNumber, number, QSPositionSpec(heading));
}

void QSSceneNumberMgr::CollectParagraphsOfElement(const QSElement& element, int start,
                                                  std::vector<int>& starts) const {
    starts.clear();
    if (mText == nullptr)
        return;
    const QSStyleSheetID style = element.GetParagraphSpec().GetStyleSheetID();
    // The search starts with the paragraph that holds `start`, whatever its style, and then goes
    // forward from one paragraph of the element's style to the next.
    for (int at = mText->GetParagraphRange(start).start; at >= 0;
         at = mText->Formats().FindParagraphOfStyle(style, true, QSStyleSheetID(), nullptr,
                                                    QSPositionSpec(at))) {
        // The style alone does not decide: the first paragraph was not chosen by it, so the
        // element type is checked for each one.
        if (mText->Elements().GetElementTypeInRange(QSRangeSpec(at, at)) == element.GetType())
            starts.push_back(at);
    }
}

// Continues from the nearest number before the position. The search starts one character earlier,
// so a number already at the position is not taken for its own predecessor. At offset 0 nothing
// can come before, and the answer is empty.
std::string QSSceneNumberMgr::GetNextNumber(const QSPositionSpec& position,
                                            const QSElement& element) const {
    if (mText == nullptr)
        return {};
    const int offset = mText->ResolvePosition(position);
    if (offset <= 0)
        return {};
    return QSSceneNumberText::GetNextNumber(
        GetParData(kNumber, QSPositionSpec(offset - 1), false, &element).mText);
}

// Finds the numbers on both sides of the position and leaves it to the rule to make one that fits
// between them. Between 1 and 2 the suffix scheme has the form "1A" and the prefix scheme "A2".
std::string QSSceneNumberMgr::GetInsertNumberBetween(const QSPositionSpec& lastNumbered,
                                                     const QSPositionSpec& position,
                                                     const QSElement& element,
                                                     InsertRule rule) const {
    if (mText == nullptr)
        return {};
    const int offset = mText->ResolvePosition(position);
    if (offset <= 0)
        return {};
    // No numbered scene follows the position, so the count simply goes on.
    if (mText->ResolvePosition(lastNumbered) <= offset)
        return GetNextNumber(position, element);
    return rule(GetParData(kNumber, QSPositionSpec(offset - 1), false, &element).mText,
                GetParData(kNumber, QSPositionSpec(offset), true, &element).mText);
}

// The scheme is read through the virtual getter, so a derived class can decide it.
std::string QSSceneNumberMgr::GetInsertNumber(const QSPositionSpec& lastNumbered,
                                              const QSPositionSpec& position,
                                              const QSElement& element) const {
    if (GetNumberScheme() == kPrefixScheme)
        return GetInsertNumberPrefixed(lastNumbered, position, element);
    return GetInsertNumberSuffixed(lastNumbered, position, element);
}

std::string QSSceneNumberMgr::GetInsertNumberSuffixed(const QSPositionSpec& lastNumbered,
                                                      const QSPositionSpec& position,
                                                      const QSElement& element) const {
    return GetInsertNumberBetween(lastNumbered, position, element,
                                  QSSceneNumberText::GetInsertNumberSuffixed);
}

std::string QSSceneNumberMgr::GetInsertNumberPrefixed(const QSPositionSpec& lastNumbered,
                                                      const QSPositionSpec& position,
                                                      const QSElement& element) const {
    return GetInsertNumberBetween(lastNumbered, position, element,
                                  QSSceneNumberText::GetInsertNumberPrefixed);
}

// Numbers the headings of the element's type from the start position to the end of the text. The
// walk has to go forwards, because GetNextNumber reads the number that was just written to the
// heading before. With keepExisting, only headings without a number get one, fitted between their
// neighbours; otherwise each number is replaced.
void QSSceneNumberMgr::NumberScenes(const QSElement& element, bool keepExisting,
                                    const std::string& startNumber,
                                    const QSPositionSpec& startPosition, bool restart,
                                    const QSElement* restartElement) {
    if (mText == nullptr)
        return;
    // Taken once, before the loop writes any number, so it marks the last scene that was numbered
    // beforehand. Headings after it are counted on instead of being given an inserted number.
    const QSPositionSpec lastNumbered(
        GetParData(kNumber, QSPositionSpec(mText->GetTextLength()), false, &element).mStart);
    int offset = mText->ResolvePosition(startPosition);
    // A start at the selection moves back to the heading of the scene around it, or to the start
    // of the text when there is none. Any other start is used as given.
    if (offset == mText->GetSelection().start)
        offset = std::max(GetSceneHeadingStart(QSPositionSpec(offset)), 0);
    std::vector<int> restarts;
    // Collected in ascending order from the adjusted offset, so the loop only has to look at the
    // front of the queue.
    if (restart && restartElement != nullptr)
        CollectParagraphsOfElement(*restartElement, offset, restarts);
    std::deque<int> pendingRestarts(restarts.begin(), restarts.end());

    const QSStyleSheetID style = element.GetParagraphSpec().GetStyleSheetID();
    bool useStartNumber = true;
    while (offset >= 0) {
        const QSGenericRange<int> paragraph = mText->GetParagraphRange(offset);
        if (mText->Elements().GetElementTypeInRange(QSRangeSpec(offset, offset)) ==
            element.GetType()) {
            QSSPParagraphRun* run = mParagraphRuns->FindRunAt(QSPositionSpec(offset));
            if (!keepExisting) {
                SetSceneNumberOnRun(run, paragraph,
                                    useStartNumber
                                        ? startNumber
                                        : GetNextNumber(QSPositionSpec(offset), element));
            } else if (run == nullptr || run->GetNumber().empty()) {
                SetSceneNumberOnRun(run, paragraph,
                                    useStartNumber ? startNumber
                                                   : GetInsertNumber(lastNumbered,
                                                                     QSPositionSpec(offset),
                                                                     element));
            }
            // Cleared even when the heading kept its own number, so with keepExisting the start
            // number is not handed on to a later heading.
            useStartNumber = false;
        }
        const int next = mText->Formats().FindParagraphOfStyle(style, true, QSStyleSheetID(),
                                                               nullptr, QSPositionSpec(offset));
        // The paragraph after a restart paragraph begins the count again.
        while (!pendingRestarts.empty() && next >= 0 && pendingRestarts.front() <= next) {
            pendingRestarts.pop_front();
            useStartNumber = true;
        }
        // Ends the walk when no paragraph is left, and also if the search fails to move forward,
        // which would otherwise repeat the same paragraph for ever.
        if (next <= offset)
            break;
        offset = next;
    }
    // Posted once after the whole walk, even when each number was kept.
    PostNumbersChanged();
}

// The text goes along with the notification, and it is null for a manager that has none.
void QSSceneNumberMgr::PostNumbersChanged() {
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kSceneNumbersChanged,
                                                      mText);
}
