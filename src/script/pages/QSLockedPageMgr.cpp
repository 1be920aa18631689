/*
 * Keeps a list of locked page starts, ordered by offset, and derives page labels from it. A run
 * carries a level (0 for a plain page, higher for A-pages) and an ordinal within its group;
 * GetRunLabel builds a label from these, and FreezeLabels stores it in the run, where it takes
 * precedence over later renumbering. Locking and unlocking edit the list, pagination reads the
 * breaks back through GetNextLockedBreak, and TextChanged shifts the starts with the text. The
 * searches stop at the first start past an offset, so a change to the list has to keep that order.
 * Positions are resolved through the text, so SetText comes first.
 */
#include "script/pages/QSLockedPageMgr.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/events/QSKey.h"
#include "core/events/QSKeyMap.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectVector.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSUserLiason.h"
#include "script/pages/QSLockedPageText.h"
#include "script/pages/QSRelockPageDialog.h"
#include "script/strings/QSQuillstoneStrings.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpecAccessor.h"

#include <algorithm>
#include <memory>

namespace {

namespace range = qs::textinterface::range;

// Ends the stored vector of a manager that has runs.
const QSPageRun kTerminatingRun(-555, -1, QSPageRun::kUnnumbered, std::string());

// The letters of an A-page by its place in its group: A to Z, then Z followed by the place past
// Z in decimal, so that a group of any size keeps short, distinct labels.
std::string GetPageLetters(int64_t ordinal) {
    if (ordinal < 0)
        ordinal = 0;
    // Ordinal 0 gives "A" and 25 gives "Z"; 26 goes on with "Z1" and 27 with "Z2".
    if (ordinal < 26)
        return std::string(1, static_cast<char>('A' + ordinal));
    return std::string("Z").append(std::to_string(ordinal - 25));
}

// "12" and "13" give "12-13"; "12-13" and "14" give "12-14".
std::string MergeLabels(const std::string& first, const std::string& second) {
    // Only the outer ends survive: "12-13" and "14-15" give "12-15". Without a dash in the first
    // label, substr takes the whole of it, because npos means up to the end.
    const size_t firstDash = first.find('-');
    const size_t secondDash = second.find('-');
    return first.substr(0, firstDash) + "-" +
           (secondDash == std::string::npos ? second : second.substr(secondDash + 1));
}

// The plain page number a label shows last: 3 for "2A-3", 12 for "12A"; -1 for none.
int LastNumberIn(const std::string& label) {
    const size_t dash = label.rfind('-');
    return QSStringUtils::ToInt(dash == std::string::npos ? label : label.substr(dash + 1));
}

// A removed run is only marked through its start and stays in the vector until Compact drops it,
// so loops over the runs have to skip it.
bool IsRemoved(const QSPageRun& run) {
    return run.mStart == QSPageRun::kRemoved;
}

// The sort is stable, so runs that share a start keep the order they were given in.
void SortByStart(std::vector<QSPageRun>& runs) {
    std::stable_sort(runs.begin(), runs.end(),
                     [](const QSPageRun& a, const QSPageRun& b) { return a.mStart < b.mStart; });
}

} // namespace

bool QSLockedPageMgr::HasAPages() const {
    return std::any_of(mPageRuns.begin(), mPageRuns.end(),
                       [](const QSPageRun& run) { return run.mLevel > 0; });
}

// Sorting comes before freezing because the label lookup searches the runs in order of their
// starts. Labels that the runs already carry are kept; only empty ones are worked out.
void QSLockedPageMgr::SetPageRuns(std::vector<QSPageRun> runs) {
    SortByStart(runs);
    mPageRuns = std::move(runs);
    FreezeLabels();
}

QSPageRun QSLockedPageMgr::GetPageRun(int index) const {
    if (index < 0 || index >= GetPageRunCount())
        return QSPageRun();
    return mPageRuns[static_cast<size_t>(index)];
}

// Runs that exist already are left as they are, so locking again only adds the pages that begin at
// no run yet. NumberNewRuns has to finish before FreezeLabels, because a label is built from the
// level and the ordinal.
void QSLockedPageMgr::LockPages() {
    if (mText == nullptr)
        return;
    mText->CloseDualDialoguesInEdit();
    const int pageCount = mText->GetPageCount();
    if (mPageRuns.empty()) {
        for (int page = 0; page < pageCount; ++page)
            mPageRuns.emplace_back(GetPageStart(page), page, 0, std::string());
    } else {
        for (int page = 0; page < pageCount; ++page)
            LockPageStart(GetPageStart(page));
        NumberNewRuns();
    }
    FreezeLabels();
}

// Adds a run for a page start unless one begins there. A start in front of a later locked page is
// inserted unnumbered, for NumberNewRuns to complete; a start past them all is numbered here, so
// the next call already counts it.
void QSLockedPageMgr::LockPageStart(int start) {
    if (FindPageRun(start) != nullptr)
        return;
    QSPageRun run(start, -1, QSPageRun::kUnnumbered, std::string());
    // Taken before the run is inserted: GetPageRevision looks back to the last locked page at or
    // before this start, and would stop at this very run if it were already in the list. The index
    // it returns is turned into an ID for storing.
    run.mRevisionID = mText->GetRevisionIDAt(GetPageRevision(mText->GetPageAt(start, false)));
    const auto after = std::find_if(mPageRuns.begin(), mPageRuns.end(), [start](const auto& r) {
        return !IsRemoved(r) && r.mStart > start;
    });
    if (after != mPageRuns.end()) {
        mPageRuns.insert(after, run);
        return;
    }
    // Past the last locked page: the next plain page.
    run.mOrdinal = GetNextPlainOrdinal();
    run.mLevel = 0;
    mPageRuns.push_back(run);
}

// A new run takes the level one deeper than the run before it and the next place in the group
// that begins there.
void QSLockedPageMgr::NumberNewRuns() {
    // With 12 and 13 locked and two new pages between them, the new runs get level 1 with ordinals
    // 0 and 1, which read 12A and 12B. A new page between 12A and 13 gets level 2 and ordinal 0,
    // which reads 12AA.
    int32_t level = 0;
    int32_t place = 0;
    for (QSPageRun& run : mPageRuns) {
        if (run.mLevel == QSPageRun::kUnnumbered) {
            run.mOrdinal = place++;
            run.mLevel = level;
        } else {
            level = run.mLevel + 1;
            place = 0;
        }
    }
}

// Without `all`, each call peels off one level: first 12AA, then 12A, and once no A-pages are left
// the whole list is cleared, which unlocks the script.
void QSLockedPageMgr::UnlockPages(bool all) {
    if (mText != nullptr)
        mText->CloseDualDialoguesInEdit();
    if (all || !HasAPages()) {
        mPageRuns.clear();
        return;
    }
    int32_t deepest = 0;
    for (const QSPageRun& run : mPageRuns)
        deepest = std::max(deepest, run.mLevel);
    std::erase_if(mPageRuns, [deepest](const QSPageRun& run) { return run.mLevel == deepest; });
}

void QSLockedPageMgr::LockPageAt(const QSPositionSpec& position) {
    if (mText == nullptr || mPageRuns.empty())
        return;
    mText->CloseDualDialoguesInEdit();
    const int start = Resolve(position);
    // Finds `next`, the first run that begins at or after the position, and `last`, the one before
    // it. The three branches below are: no run follows, one follows further on, or one begins
    // exactly here and nothing is left to do.
    size_t next = 0;
    int last = -1;
    for (; next < mPageRuns.size(); ++next) {
        const QSPageRun& run = mPageRuns[next];
        if (!IsRemoved(run) && run.mStart >= start)
            break;
        if (!IsRemoved(run))
            last = static_cast<int>(next);
    }
    if (next == mPageRuns.size()) {
        mPageRuns.emplace_back(start, GetNextPlainOrdinal(), 0, std::string());
    } else if (mPageRuns[next].mStart != start) {
        // The new run takes the level of the run before it and the ordinal of the run it is put in
        // front of. Followers of the same level then move up by one until a shallower run ends the
        // group: inserting at ordinal 1 among plain runs 0, 1, 2 leaves 0, 1, 2, 3.
        const int32_t level = last >= 0 ? mPageRuns[static_cast<size_t>(last)].mLevel : 0;
        const int32_t ordinal = mPageRuns[next].mOrdinal;
        mPageRuns.insert(mPageRuns.begin() + static_cast<std::ptrdiff_t>(next),
                         QSPageRun(start, ordinal, level, std::string()));
        for (size_t i = next + 1; i < mPageRuns.size() && mPageRuns[i].mLevel >= level; ++i) {
            if (mPageRuns[i].mLevel == level)
                ++mPageRuns[i].mOrdinal;
        }
    } else {
        return;
    }
    // The new page's label is the one of the page it begins once the text breaks there:
    // frozen before, a page locked inside the first page would keep the label "1-2".
    mText->RecomputeRange(range::SELECTION);
    FreezeLabels();
}

void QSLockedPageMgr::UnlockPageAt(const QSPositionSpec& position) {
    if (mText == nullptr || mPageRuns.empty())
        return;
    // Index 0 is the first locked page and -1 a position in front of it; both lead to the alert.
    const int found = FindLastRunAtOrBefore(Resolve(position));
    if (found <= 0) {
        const QSDialogType oneButton(std::make_unique<QSDialogTypeImp>(0));
        QSAbstractSingleton<QSDialogFactory>::The().Alert(
            QSStringResourceMgr::GetString(QSQuillstoneStrings::kFirstPageCannotBeUnlocked),
            std::string(), 0, oneButton, nullptr, std::string(), std::string());
        return;
    }
    const auto index = static_cast<size_t>(found);
    const int32_t level = mPageRuns[index].mLevel;
    // Closes the gap in the ordinals of the same group, stopping at the first shallower run.
    // Labels already frozen are not touched by this.
    for (size_t i = index + 1; i < mPageRuns.size() && mPageRuns[i].mLevel >= level; ++i) {
        if (mPageRuns[i].mLevel == level)
            --mPageRuns[i].mOrdinal;
    }
    mPageRuns.erase(mPageRuns.begin() + static_cast<std::ptrdiff_t>(index));
    mText->RecomputeRange(range::SELECTION);
}

// Runs that begin after the position are dropped, and the pages that follow become plain ones.
// Each pass asks GetNextPlainOrdinal again, which counts the run added just before: with pages 1
// to 3 kept, the new ones get ordinals 3 and 4, shown as 4 and 5. Their labels stay empty here and
// are computed from the ordinal when asked for.
void QSLockedPageMgr::RelockPagesFrom(const QSPositionSpec& position) {
    if (mText == nullptr || mPageRuns.empty())
        return;
    mText->CloseDualDialoguesInEdit();
    const int offset = Resolve(position);
    std::erase_if(mPageRuns, [offset](const QSPageRun& run) { return run.mStart > offset; });
    mText->RecomputeRange(range::DOCUMENT);
    // Counted once the text is laid out without the breaks of the runs just removed.
    const int pageCount = mText->GetPageCount();
    for (int page = mText->GetPageAt(offset, true) + 1; page < pageCount; ++page)
        mPageRuns.emplace_back(GetPageStart(page), GetNextPlainOrdinal(), 0, std::string());
}

void QSLockedPageMgr::AdjustLockedPage(const QSPositionSpec& position) {
    if (mText == nullptr || mPageRuns.empty())
        return;
    mText->CloseDualDialoguesInEdit();
    const int offset = Resolve(position);
    const int first = std::max(FindLastRunAtOrBefore(offset), 0);
    // On the last locked page the search returns the run count, which is clamped to the last
    // index, so the dialog then offers one label instead of two.
    const int last = std::min(FindFirstRunAfter(offset, first + 1), GetPageRunCount() - 1);
    const int firstPageNumber = GetFirstPageNumber();
    std::vector<std::string> labels;
    for (int i = first; i <= last; ++i)
        labels.push_back(GetRunLabel(i, firstPageNumber));
    QSRelockPageDialog* dialog = QSAbstractSingleton<QSRelockPageDialog>::Instance();
    if (dialog == nullptr)
        return;
    const QSRelockPageDialog::Choice choice = dialog->ChoosePage(labels);
    if (choice.mStatus != QSRelockPageDialog::kConfirmed)
        return;
    // The dialog's index counts from the first label offered, so `first` is added to reach the
    // run.
    if (choice.mIndex >= 0 && choice.mIndex < static_cast<int>(labels.size())) {
        const auto chosen = static_cast<size_t>(first + choice.mIndex);
        QSRangeSpecAccessor& accessor = mText->GetRangeAccessor();
        // The new start comes from the paragraph that holds the selection, not from the position
        // passed in, which only picks the pages to choose from.
        const int start = accessor.GetParagraphRange(accessor.GetSelection().start).start;
        // A page keeps its place among the others: it may not begin where its neighbours do.
        const bool keepsOrder =
            (chosen == 0 || mPageRuns[chosen - 1].mStart < start) &&
            (chosen + 1 == mPageRuns.size() || mPageRuns[chosen + 1].mStart > start);
        const QSPageRun& run = mPageRuns[chosen];
        if ((run.mLevel == 0 && run.mOrdinal == 0) || !keepsOrder)
            QSBeep();
        else
            mPageRuns[chosen].mStart = start;
    }
    mText->RecomputeRange(range::DOCUMENT);
}

void QSLockedPageMgr::SetPageLabel(const QSPositionSpec& position, const std::string& label) {
    if (mText == nullptr || mPageRuns.empty())
        return;
    mText->CloseDualDialoguesInEdit();
    const int found = FindLastRunAtOrBefore(Resolve(position));
    // The label is stored as given, and GetRunLabel returns a stored label before it computes
    // anything. A position in front of the first run changes nothing.
    if (found >= 0)
        mPageRuns[static_cast<size_t>(found)].mLabel = label;
}

// Compares the page of the position with the page on which its locked run begins. If they are the
// same, the run's own label is used. If not, the page appeared after locking and is numbered by
// its distance from the run: two pages past a last locked page 10, with a first page number of 1,
// gives 1 + 10 + 1 = 12.
std::string QSLockedPageMgr::GetPageLabel(const QSPositionSpec& position, bool layOut) const {
    if (mText == nullptr || mPageRuns.empty())
        return std::string();
    const int offset = Resolve(position);
    // A position in front of the first run is treated as belonging to it.
    const int found = std::max(FindLastRunAtOrBefore(offset), 0);
    const int next = FindFirstRunAfter(offset, found + 1);
    const QSPageRun& run = mPageRuns[static_cast<size_t>(found)];
    const int runPage = mText->GetPageAt(run.mStart, layOut);
    const int page = mText->GetPageAt(offset, layOut);
    const int first = GetFirstPageNumber();
    if (page == runPage) {
        // A locked page; several locked pages that now share one page show as a range.
        if (runPage != 0 || found == 0) {
            std::string label = GetRunLabel(found, first);
            if (next - found > 1)
                label.append("-").append(GetRunLabel(next - 1, first));
            return label;
        }
        // Reached when a later run begins on the text's first page. With a first page number of 1
        // and `next` equal to 2, the label is "1-2".
        return QSStringUtils::FromInt(first) + "-" + QSStringUtils::FromInt(first - 1 + next);
    }
    // A page that appeared since locking: after the last locked page it goes on counting.
    if (next == GetPageRunCount())
        return std::to_string(int64_t{first} + GetNextPlainOrdinal() + (page - runPage - 1));
    // A page between two locked ones takes the label of the run before it plus letters. With 12
    // and 12A locked, a new page between them finds a run one level deeper with ordinal 0, so it
    // reads "12aA" and not a second "12A".
    const int before = next - 1;
    const int32_t level = mPageRuns[static_cast<size_t>(before)].mLevel;
    std::string label = GetRunLabel(before, first);
    for (size_t i = static_cast<size_t>(next); i < mPageRuns.size(); ++i) {
        const QSPageRun& later = mPageRuns[i];
        if (later.mLevel <= level)
            break;
        if (later.mLevel == level + 1 && later.mOrdinal == 0)
            label += 'a';
    }
    return label + GetPageLetters(page - runPage - 1);
}

std::string QSLockedPageMgr::GetRunLabel(int index, int firstPageNumber) const {
    const QSPageRun& run = mPageRuns[static_cast<size_t>(index)];
    // A frozen or hand-set label wins, so renumbering the ordinals later does not alter what the
    // page shows.
    if (!run.mLabel.empty())
        return run.mLabel;
    // From the run towards the front, each level of A-pages adds its letters in front of those
    // of the deeper levels, until the plain page that they all follow.
    std::string letters;
    // For a level 2 run with ordinal 0 behind 12A, the walk collects "A" at level 2, then puts the
    // "A" of the level 1 run in front, and ends at the plain page 12: "12AA". Runs of other levels
    // on the way are passed over.
    int32_t wanted = run.mLevel;
    for (int i = index; i >= 0; --i) {
        const QSPageRun& candidate = mPageRuns[static_cast<size_t>(i)];
        if (candidate.mLevel != wanted)
            continue;
        if (wanted <= 0) {
            // The plain page's stored label serves as the base when it has one, so an A-page
            // behind a merged "12-13" reads "12-13A".
            const std::string base =
                candidate.mLabel.empty()
                    ? std::to_string(int64_t{firstPageNumber} + candidate.mOrdinal)
                    : candidate.mLabel;
            return base + letters;
        }
        // A page put in front of an A-page of the same place is told apart by an "a".
        size_t before = 0;
        // Looks at the later runs of the same group, up to the first shallower one. If a new run
        // with ordinal 0 stands in front of an older 12A, also ordinal 0, the count is 1 and the
        // label becomes "12aA".
        for (size_t j = static_cast<size_t>(i) + 1;
             j < mPageRuns.size() && mPageRuns[j].mLevel >= wanted; ++j) {
            if (mPageRuns[j].mLevel == wanted && mPageRuns[j].mOrdinal <= candidate.mOrdinal)
                ++before;
        }
        letters = std::string(before, 'a') + GetPageLetters(candidate.mOrdinal) + letters;
        wanted = candidate.mLevel - 1;
    }
    // A list that begins with an A-page (after the first page merged into it) counts its
    // letters from the first page number.
    return QSStringUtils::FromInt(firstPageNumber) + letters;
}

int32_t QSLockedPageMgr::GetNextPlainOrdinal() const {
    // The sums use 64 bits so that adding 1 to the largest ordinal cannot overflow; the result is
    // clamped to the 32-bit range on return. For labels "1", "2" and "2A-3" with a first page
    // number of 1, the shown 3 gives 3 + 1 - 1 = 3, an ordinal that prints as 4.
    const int64_t first = GetFirstPageNumber();
    int64_t next = 0;
    for (const QSPageRun& run : mPageRuns) {
        if (IsRemoved(run))
            continue;
        if (run.mLevel == 0)
            next = std::max(next, int64_t{run.mOrdinal} + 1);
        // A frozen label keeps its numbers also where the run that gave them vanished or was
        // renumbered.
        if (const int shown = LastNumberIn(run.mLabel); shown >= 0)
            next = std::max(next, int64_t{shown} + 1 - first);
    }
    return static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX));
}

// Walks the pages in order, comparing the leading number first and the whole label second.
// Searching for "12B" among 12, 12A and 13 passes the first two, meets 13 as a higher number and
// returns the start of 12A.
int QSLockedPageMgr::FindPageByLabel(const std::string& label) const {
    if (mText == nullptr)
        return 0;
    const int wanted = QSStringUtils::ToInt(label);
    const int pageCount = mText->GetPageCount();
    int previousStart = 0;
    // Bounded by the page count, whatever the text answers for pages past its last.
    for (int page = 0; page < pageCount; ++page) {
        const int start = GetPageStart(page);
        // The same start twice in a row means that the text has no further page to offer, so the
        // walk ends there.
        if (start != 0 && start == previousStart)
            return previousStart;
        const std::string pageLabel = GetPageLabel(QSPositionSpec(start), false);
        if (QSStringUtils::ToInt(pageLabel) > wanted)
            return page == 0 ? 0 : previousStart;
        if (QSStringUtils::EqualsNoCase(pageLabel, label))
            return start;
        previousStart = start;
    }
    return previousStart;
}

// Looks only at labels stored in the runs and compares them exactly, including case, whereas
// FindPageByLabel works on computed labels and ignores case.
bool QSLockedPageMgr::HasPageLabel(const std::string& label) const {
    return std::any_of(mPageRuns.begin(), mPageRuns.end(),
                       [&label](const QSPageRun& run) { return run.mLabel == label; });
}

int QSLockedPageMgr::GetLockedPageAt(const QSPositionSpec& position, bool layOut) const {
    if (mText == nullptr || mPageRuns.empty())
        return -1;
    // A position in front of the first locked page is counted as part of it.
    const int found = std::max(FindLastRunAtOrBefore(Resolve(position)), 0);
    return mText->GetPageAt(mPageRuns[static_cast<size_t>(found)].mStart, layOut);
}

bool QSLockedPageMgr::IsLockedPageStart(const QSPositionSpec& position) const {
    return mText != nullptr && FindPageRun(Resolve(position)) != nullptr;
}

const QSPageRun* QSLockedPageMgr::FindPageRun(int offset) const {
    const auto found =
        std::find_if(mPageRuns.begin(), mPageRuns.end(),
                     [offset](const QSPageRun& run) { return run.mStart == offset; });
    // The pointer leads into mPageRuns, so it is valid only until the list is next changed.
    return found != mPageRuns.end() ? &*found : nullptr;
}

int QSLockedPageMgr::GetFirstPageNumber() const {
    // Without a text, numbering starts at 1.
    return mText != nullptr ? mText->GetFirstPageNumber() : 1;
}

// The starts are in ascending order, so the first one at or past the range end settles the answer.
// With runs at 0, 100 and 250 and the range 100 to 300, asking from 99 gives 100, then 250, then
// -1.
int QSLockedPageMgr::GetNextLockedBreak(int after, const QSGenericRange<int>& range) const {
    // The first locked page needs no break: it begins the text.
    for (size_t i = 1; i < mPageRuns.size(); ++i) {
        const int32_t start = mPageRuns[i].mStart;
        if (start == QSPageRun::kRemoved || start <= after)
            continue;
        if (start >= range.end)
            return -1;
        if (start >= range.start)
            return start;
    }
    return -1;
}

bool QSLockedPageMgr::IsDeleteAcrossLockedBreak(const QSKey& key) const {
    const bool backward = key.GetKeyCode() == QSKeyMap::kDelete;
    const bool forward = key.GetKeyCode() == QSKeyMap::kFwdDelete;
    if (mText == nullptr || mPageRuns.empty() || !(backward || forward))
        return false;
    const QSGenericRange<int> selection = mText->GetRangeAccessor().GetSelection();
    if (selection.start != selection.end)
        return false;
    // Forward delete takes the character at the caret, so with the caret at 99 it would join the
    // page that begins at 100; backward delete matters when the caret is at 100 itself.
    const int joined = selection.start + (forward ? 1 : 0);
    // The first run is left out because no page comes before it. Stepping past begin() is valid
    // because an empty list has already returned.
    return std::any_of(mPageRuns.begin() + 1, mPageRuns.end(),
                       [joined](const QSPageRun& run) { return run.mStart == joined; });
}

void QSLockedPageMgr::TextChanged(int delta, int offset) {
    if (mText == nullptr || mPageRuns.empty())
        return;
    // A deletion has a negative delta, so this is the end of the deleted stretch in old offsets.
    // For delta -10 at offset 50 it is 60: a run at 55 falls back to 50 and one at 80 moves to 70.
    // A run that begins exactly at the offset stays, so text inserted there belongs to its page.
    const int64_t deletedEnd = int64_t{offset} - delta;
    for (QSPageRun& run : mPageRuns) {
        if (IsRemoved(run) || run.mStart <= offset)
            continue;
        if (delta < 0 && run.mStart < deletedEnd)
            run.mStart = offset;
        else
            run.mStart += delta;
    }
    // A page that begins where the next one does, or at or past the end of the text, has no
    // text left: its label joins its neighbour's.
    const int length = mText->GetRangeAccessor().GetDocumentRange().end;
    bool frozen = false;
    size_t i = 0;
    // At least one run is left standing, so deleting all the text does not unlock the script.
    while (mPageRuns.size() >= 2 && i < mPageRuns.size()) {
        const bool sharesStart =
            i + 1 < mPageRuns.size() && mPageRuns[i].mStart == mPageRuns[i + 1].mStart;
        if (!sharesStart && mPageRuns[i].mStart < length) {
            ++i;
            continue;
        }
        // Labels are fixed before the first merge, because merging joins their text and dropping a
        // run would alter what the remaining ones compute. Once is enough for the whole loop.
        if (!frozen) {
            FreezeLabels();
            frozen = true;
        }
        // The first page has nothing before it and hands its label to the next run. Any other
        // emptied page joins the one before: if 12 and 13 come to share a start after 11, page 11
        // becomes "11-12" and 13 keeps its own label.
        if (i == 0) {
            mPageRuns[1].mLabel = MergeLabels(mPageRuns[0].mLabel, mPageRuns[1].mLabel);
            mPageRuns[0].mStart = QSPageRun::kRemoved;
        } else {
            mPageRuns[i - 1].mLabel = MergeLabels(mPageRuns[i - 1].mLabel, mPageRuns[i].mLabel);
            mPageRuns[i].mStart = QSPageRun::kRemoved;
            // Steps back to the run that took the label, so that it is checked again after Compact
            // has closed the gap.
            --i;
        }
        Compact();
    }
}

int QSLockedPageMgr::GetPageRevision(int page) const {
    if (mText == nullptr)
        return -1;
    const int pageStart = GetPageStart(page);
    const int found = FindLastRunAtOrBefore(pageStart);
    // The span begins at the page that holds the locked start, so revisions on unlocked pages in
    // between count as well. If no run lies at or before the page, the span is the page alone.
    const int lockedPage =
        found >= 0 ? mText->GetPageAt(mPageRuns[static_cast<size_t>(found)].mStart, false) : page;
    const QSGenericRange<int> span(GetPageStart(lockedPage),
                                   mText->GetRangeAccessor().GetPageRange(page).end);
    return mText->GetHighestRevisionInRange(span);
}

int QSLockedPageMgr::GetPageRunRevisionIndex(int offset) const {
    // The run stores the revision's ID, not its place in the list, so the index is looked up on
    // each request. An ID of -1 means that the run has no revision.
    const QSPageRun* run = FindPageRun(offset);
    if (mText == nullptr || run == nullptr || run->mRevisionID == -1)
        return -1;
    return mText->GetRevisionIndex(run->mRevisionID);
}

int64_t QSLockedPageMgr::CountRemovedPages(const QSGenericRange<int>& range) const {
    int64_t removed = 0;
    int last = -1;
    for (size_t i = 0; i < mPageRuns.size(); ++i) {
        const QSPageRun& run = mPageRuns[i];
        if (IsRemoved(run) || run.mStart < range.start || run.mStart >= range.end)
            continue;
        removed += run.mRemovedAfter;
        last = static_cast<int>(i);
    }
    if (last < 0)
        return removed;
    // The pages that vanished after the last run in the range lie at the end of its page, so they
    // count only if the range reaches the next locked start. With one page vanished after a run at
    // 300 and the next run at 500, the range 300 to 400 gives 0 and 300 to 500 gives 1.
    const int next = FindFirstRunAfter(mPageRuns[static_cast<size_t>(last)].mStart, last + 1);
    const int pageEnd = next < GetPageRunCount() ? mPageRuns[static_cast<size_t>(next)].mStart
                        : mText != nullptr       ? mText->GetRangeAccessor().GetDocumentRange().end
                                                 : range.end;
    if (range.end < pageEnd)
        removed -= mPageRuns[static_cast<size_t>(last)].mRemovedAfter;
    return removed;
}

void QSLockedPageMgr::Read(QSIStream& stream) {
    std::vector<QSPageRun> runs;
    QSStreamObjectVector<QSPageRun> stored(&runs);
    stream.ReadObject(stored);
    // The terminator has to go before SetPageRuns sorts the runs, since its negative start would
    // put it in front of the pages. A vector without one is taken as it stands.
    if (!runs.empty() && runs.back().HasSameStoredForm(kTerminatingRun))
        runs.pop_back();
    SetPageRuns(std::move(runs));
}

void QSLockedPageMgr::Write(QSOStream& stream) const {
    // The terminator is added to a copy, so the manager's own runs never contain it.
    std::vector<QSPageRun> runs = mPageRuns;
    if (!runs.empty())
        runs.push_back(kTerminatingRun);
    stream.WriteObject(QSStreamObjectVector<QSPageRun>(&runs));
}

// Uses mText without checking it, as GetPageStart does, so callers have to test for a missing text
// first.
int QSLockedPageMgr::Resolve(const QSPositionSpec& position) const {
    return mText->GetRangeAccessor().GetPosition(position);
}

int QSLockedPageMgr::GetPageStart(int page) const {
    return mText->GetRangeAccessor().GetPageRange(page).start;
}

// Depends on the runs being in order of start, as it stops at the first one past the offset. If
// several share a start, the last of them is returned.
int QSLockedPageMgr::FindLastRunAtOrBefore(int offset) const {
    int found = -1;
    for (size_t i = 0; i < mPageRuns.size(); ++i) {
        const QSPageRun& run = mPageRuns[i];
        if (IsRemoved(run))
            continue;
        if (run.mStart > offset)
            break;
        found = static_cast<int>(i);
    }
    return found;
}

int QSLockedPageMgr::FindFirstRunAfter(int offset, int from) const {
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < mPageRuns.size(); ++i) {
        if (!IsRemoved(mPageRuns[i]) && mPageRuns[i].mStart > offset)
            return static_cast<int>(i);
    }
    return GetPageRunCount();
}

// Fills in only the empty labels, working from front to back, so an A-page already finds the
// frozen label of the plain page before it. Without a text no label is computed, but removed runs
// are still dropped.
void QSLockedPageMgr::FreezeLabels() {
    if (mText != nullptr) {
        for (QSPageRun& run : mPageRuns) {
            if (run.mLabel.empty() && !IsRemoved(run))
                run.mLabel = GetPageLabel(QSPositionSpec(run.mStart), true);
        }
    }
    Compact();
}

// Drops the removed runs. The plain pages among them, and the pages that had vanished after
// them, are counted as vanished after the kept run before them (or the first kept run).
void QSLockedPageMgr::Compact() {
    std::vector<QSPageRun> kept;
    kept.reserve(mPageRuns.size());
    int64_t vanished = 0;
    for (QSPageRun& run : mPageRuns) {
        if (IsRemoved(run)) {
            // A removed plain page counts as one, and a removed A-page adds only what had already
            // vanished after it. If a plain page with 2 vanished pages after it is dropped, the
            // kept run before it gains 3.
            vanished += run.mRemovedAfter + (run.mLevel == 0 ? 1 : 0);
            continue;
        }
        (kept.empty() ? run : kept.back()).mRemovedAfter += vanished;
        vanished = 0;
        kept.push_back(std::move(run));
    }
    if (!kept.empty())
        kept.back().mRemovedAfter += vanished;
    mPageRuns = std::move(kept);
}
