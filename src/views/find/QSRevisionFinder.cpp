/*
 * Looks for marked style runs and for tracked deletions separately, takes the nearer of the two,
 * and widens it over the marked runs that touch it. Next turns the selection and a set's name into
 * a position and a number, runs that search one way and selects the result. A range's end is the
 * offset after its last character, a deletion is a range whose start and end are equal, and a
 * search without a match passes on an invalid range.
 */
#include "views/find/QSRevisionFinder.h"

#include "enginetext/styles/QSRozavStyleRun.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "views/panes/QSTextDisplay.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int kNext = 0;
constexpr int kPrevious = 1;

// Style 0 is text of no set, so -1 accepts every style but 0.
bool IsMarkedWith(int style, int32_t number) {
    return number == -1 ? style != 0 : style == number;
}

// Visits the runs of [start, end) in text order, each clipped to the range, until the visitor
// answers true.
void VisitRuns(QSSPText& text, int start, int end,
               const std::function<bool(const QSGenericRange<int>&, int)>& visit) {
    if (start < 0)
        start = 0;
    if (end <= start)
        return;
    QSRozavStyleWalker walker(text, QSRangeSpec(start, end), false);
    for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
        const QSGenericRange<int> own = run.GetRunRange();
        // A run from 5 to 20 visited from 8 on is handed over as 8 to 20.
        const QSGenericRange<int> clipped(std::max(own.start, start), std::min(own.end, end));
        if (!clipped.IsEmpty() && visit(clipped, run.GetCustomStyle()))
            return;
        if (own.end >= end)
            return;
    }
}

} // namespace

QSGenericRange<int> QSRevisionFinder::NextMarkedRun(QSSPText& text, int position, int32_t number) {
    QSGenericRange<int> found;
    VisitRuns(text, position, text.GetTextLength(), [&](const QSGenericRange<int>& run, int style) {
        if (!IsMarkedWith(style, number))
            return false;
        found = run;
        return true;
    });
    return found;
}

QSGenericRange<int> QSRevisionFinder::PreviousMarkedRun(QSSPText& text, int position,
                                                        int32_t number) {
    QSGenericRange<int> found;
    // The walk only goes forward, so each match overwrites the one before and the last stands; a
    // run from 5 to 20 seen from position 12 gives 5 to 12.
    VisitRuns(text, 0, std::min(position, text.GetTextLength()),
              [&](const QSGenericRange<int>& run, int style) {
                  if (IsMarkedWith(style, number))
                      found = run;
                  return false;
              });
    return found;
}

QSGenericRange<int> QSRevisionFinder::NextTrackedDeletion(QSSPText& text, int position,
                                                          int32_t number) {
    const QSDeletionMgr* deletions = text.GetTextData().GetDeletionMgr();
    const int length = text.GetTextLength();
    if (deletions == nullptr || position > length)
        return {};
    const auto run =
        deletions->FindDeletion(number, QSGenericRange<int>(std::max(position, 0), length));
    if (!run)
        return {};
    return QSGenericRange<int>(run->GetLocation(), run->GetLocation());
}

QSGenericRange<int> QSRevisionFinder::PreviousTrackedDeletion(QSSPText& text, int position,
                                                              int32_t number) {
    const QSDeletionMgr* deletions = text.GetTextData().GetDeletionMgr();
    if (deletions == nullptr)
        return {};
    // FindDeletion is asked for the first place in a range, so the last is reached by stepping:
    // with places at 3, 8 and 15 and position 12, last goes from -1 to 3 to 8, and the search from
    // 9 finds none.
    int last = -1;
    while (last + 1 < position) {
        const auto run = deletions->FindDeletion(number, QSGenericRange<int>(last + 1, position));
        if (!run)
            break;
        last = run->GetLocation();
    }
    if (last <= 0)
        return {};
    return QSGenericRange<int>(last, last);
}

QSGenericRange<int> QSRevisionFinder::NearerRange(const QSGenericRange<int>& run,
                                                  const QSGenericRange<int>& deletion,
                                                  int direction) {
    if (!run.IsValid())
        return deletion;
    if (!deletion.IsValid())
        return run;
    // Ends are compared going back, as the nearer range is the one reaching closest to the
    // position: a run from 5 to 9 loses to a deletion at 12.
    if (direction == kPrevious)
        return run.end > deletion.end ? run : deletion;
    return run.start < deletion.start ? run : deletion;
}

QSGenericRange<int> QSRevisionFinder::FindNextRevisionRange(QSSPText& text, int position,
                                                            int32_t number) {
    QSGenericRange<int> range = NearerRange(NextMarkedRun(text, position, number),
                                            NextTrackedDeletion(text, position, number), kNext);
    if (!range.IsValid())
        return range;
    // Runs of the set that touch the range join it, whatever else their styles differ in.
    while (true) {
        // A run from 5 to 9 followed by one from 9 to 14 becomes 5 to 14. A deletion at 5 that won
        // a tie takes in the run starting there too, so the marked text is still selected. Each
        // round must raise the end, so the loop stops.
        const QSGenericRange<int> next = NextMarkedRun(text, range.end, number);
        if (!next.IsValid() || next.start > range.end || next.start == 0 || next.end <= range.end)
            break;
        range.end = next.end;
    }
    return range;
}

QSGenericRange<int> QSRevisionFinder::FindPreviousRevisionRange(QSSPText& text, int position,
                                                                int32_t number) {
    const auto previous = [&](int from) {
        return NearerRange(PreviousMarkedRun(text, from, number),
                           PreviousTrackedDeletion(text, from, number), kPrevious);
    };
    QSGenericRange<int> range = previous(position);
    if (!range.IsValid())
        return range;
    while (range.start != 0) {
        const QSGenericRange<int> before = previous(range.start);
        // Only a range that reaches the present start and begins before it joins, so the start
        // falls with each round and the loop ends.
        if (!before.IsValid() || before.end < range.start || before.start >= range.start)
            break;
        range.start = before.start;
    }
    return range;
}

void QSRevisionFinder::FindNext(bool backward, QSTextDisplay& display) {
    Next(backward ? kPrevious : kNext, display, "");
}

void QSRevisionFinder::Next(int direction, QSTextDisplay& display,
                            const std::string& revisionName) {
    auto* text = dynamic_cast<QSSPText*>(display.GetRozavText());
    if (text == nullptr)
        return;
    QSRevisionMgr& revisions = text->GetTextData().GetRevisionMgr();
    const QSRevisionObject* revision = revisionName.empty()
                                           ? &revisions.GetActiveRevision()
                                           : revisions.FindRevisionByName(revisionName);
    if (revision == nullptr)
        return;
    const int32_t number = revision->GetID();
    const QSGenericRange<int> selection = display.GetSelectionRange();
    // One offset beyond the selection on either side, so that a deletion just selected, say at 20,
    // is not found again: forward starts at 21, backward at 19. A selection at 0 searches back
    // from -1, which finds nothing.
    const QSGenericRange<int> range =
        direction == kPrevious ? FindPreviousRevisionRange(*text, selection.start - 1, number)
                               : FindNextRevisionRange(*text, selection.end + 1, number);
    if (!range.IsValid())
        return;
    display.Activate();
    display.SetSelection(QSRangeSpec(range), true);
    display.ShowRange(2, QSSelectionRangeSpec());
    display.RefreshAll();
}
