// The paragraph data manager over a vector of runs of one kind, held by value in the order of
// their paragraphs. After every edit of its text, UpdateArray moves the runs that follow the
// edit, re-attaches each touched run to the paragraph that now holds its data, drops the runs
// whose paragraphs went and merges runs that end up on one paragraph.
#pragma once

#include "enginetext/text/QSAbstractParagraphDataMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/text/QSRozavTextDelegate.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "xmltree/QSAbstractParagraphRun.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

template <typename T> class QSParagraphDataMgr : public QSAbstractParagraphDataMgr {
    static_assert(std::is_base_of_v<QSAbstractParagraphRun, T>);

public:
    // The vector grows by this many runs at a time, and gives memory back only when more than
    // this many slots are spare.
    static constexpr std::size_t kCapacityStep = 256;

    using RunVisitor = std::function<QSVisitorStatus(T& run)>;

    void UpdateArray(int change, const QSPositionSpec& position) override {
        if (change > 0) {
            MoveDeferredRuns();
            // The deletions after an insertion are measured from it.
            mLowestDeletion = INT_MIN;
            UpdateForInsertion(Resolve(position), change);
        } else if (change < 0) {
            const int at = Resolve(position);
            if (mDeferring && at - change <= mLowestDeletion) {
                UpdateNearDeletion(at, -change);
            } else {
                MoveDeferredRuns();
                UpdateForDeletion(at, -change);
            }
            mLowestDeletion = at;
        }
    }

    // Runs of no length follow every deletion by their paragraph wherever they are, so a manager
    // with one moves every run at each deletion.
    void BeginDeletionsFromLast() override {
        mDeferring = std::none_of(mRuns.begin(), mRuns.end(), [](const T& run) {
            return run.GetRange().IsValid() && run.GetRange().end <= run.GetRange().start;
        });
        mLowestDeletion = INT_MIN;
    }
    void EndDeletionsFromLast() override {
        MoveDeferredRuns();
        mDeferring = false;
    }

    int GetRunIndexAt(const QSPositionSpec& position, bool after) override {
        if (mRuns.empty())
            return -1;
        const int offset = Resolve(position);
        MoveDeferredRunsReaching(offset);
        if (after)
            return static_cast<int>(FirstEndingAfter(offset));
        const auto startsAfter =
            std::partition_point(mRuns.begin(), mRuns.end(),
                                 [offset](const T& run) { return run.GetRange().start <= offset; });
        return static_cast<int>(startsAfter - mRuns.begin()) - 1;
    }

    void InsertRunCopy(const QSAbstractParagraphRun& source, int offset) override {
        T* run = InsertRunAt(QSPositionSpec(offset));
        static_cast<QSAbstractParagraphRun&>(*run) = source;
        if (QSRozavText* text = GetText()) {
            const QSGenericRange<int> paragraph = text->GetParagraphRange(offset);
            run->SetRange(QSGenericRange<int>(paragraph.start, paragraph.end));
        }
    }

    T* InsertRunAt(const QSPositionSpec& position) override {
        MoveDeferredRuns();
        const std::size_t index = FirstEndingAfter(Resolve(position));
        if (mRuns.size() == mRuns.capacity()) {
            RunsChanged();
            mRuns.reserve(mRuns.capacity() + kCapacityStep);
        }
        return &*mRuns.emplace(mRuns.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // A new run for each offset, where InsertRunAt would put it, with each run moved once
    // however many go in; answers the new runs' indexes. The offsets go up, each in a later
    // paragraph than the one before, and the caller places each new run on its offset's
    // paragraph, as it would one InsertRunAt gave it before asking for the next.
    std::vector<std::size_t> InsertRunsAt(const std::vector<int>& offsets) {
        MoveDeferredRuns();
        std::vector<std::size_t> indexes(offsets.size());
        if (PlacedCount() != mRuns.size()) {
            // A caller is placing a run: one at a time, as it expects.
            for (std::size_t n = 0; n < offsets.size(); ++n) {
                T* run = InsertRunAt(QSPositionSpec(offsets[n]));
                indexes[n] = static_cast<std::size_t>(run - mRuns.data());
                // Placed on its offset until the caller places it on the paragraph.
                run->SetRange(QSGenericRange<int>(offsets[n], offsets[n] + 1));
            }
            return indexes;
        }
        // Where each would go among the old runs: the new ones before it end before it.
        for (std::size_t n = 0; n < offsets.size(); ++n)
            indexes[n] = FirstEndingAfter(Resolve(QSPositionSpec(offsets[n])));
        const std::size_t old = mRuns.size();
        while (mRuns.capacity() < old + offsets.size()) {
            RunsChanged();
            mRuns.reserve(mRuns.capacity() + kCapacityStep);
        }
        mRuns.resize(old + offsets.size());
        std::size_t from = old;
        std::size_t to = mRuns.size();
        for (std::size_t n = offsets.size(); n-- > 0;) {
            while (from > indexes[n])
                mRuns[--to] = std::move(mRuns[--from]);
            mRuns[--to] = T();
            indexes[n] = to;
        }
        return indexes;
    }

    T* FindRunAt(const QSPositionSpec& position) override {
        if (mRuns.empty())
            return nullptr;
        const int offset = Resolve(position);
        MoveDeferredRunsReaching(offset);
        T& last = mRuns.back();
        if (IsEmptyRun(last) && last.GetRange().start == offset)
            return &last;
        // Among placed runs in paragraph order, the first that ends after the offset or is empty
        // at or after it is the only one that can hold the offset.
        const auto placedEnd = mRuns.begin() + static_cast<std::ptrdiff_t>(PlacedCount());
        const auto candidate =
            std::partition_point(mRuns.begin(), placedEnd, [offset](const T& run) {
                const QSGenericRange<int>& range = run.GetRange();
                return range.end <= offset && !(IsEmptyRun(run) && range.start >= offset);
            });
        if (candidate == placedEnd)
            return nullptr;
        const QSGenericRange<int>& range = candidate->GetRange();
        const bool holds = range.start <= offset && offset < range.end;
        return holds || (IsEmptyRun(*candidate) && range.start == offset) ? &*candidate : nullptr;
    }

    std::vector<QSAbstractParagraphRun*> GetRunsInRange(const QSGenericRange<int>& range) override {
        std::vector<QSAbstractParagraphRun*> found;
        const int last = range.start < range.end ? range.end - 1 : range.end;
        MoveDeferredRunsReaching(last);
        const auto holds = [&](const T& run) {
            const QSGenericRange<int>& own = run.GetRange();
            const bool emptyAtEnd = IsEmptyRun(run) && own.start == range.end;
            return (own.end >= range.start && own.start <= last) || emptyAtEnd;
        };
        // Placed runs keep the order of their paragraphs: those that hold the range follow one
        // another from the first that ends at or after its start, and the empty ones at its end
        // come right after them, before any run that starts later.
        const auto placedEnd = mRuns.begin() + static_cast<std::ptrdiff_t>(PlacedCount());
        auto run = std::partition_point(mRuns.begin(), placedEnd, [&range](const T& placed) {
            return placed.GetRange().end < range.start;
        });
        for (; run != placedEnd && run->GetRange().start <= range.end; ++run)
            if (holds(*run))
                found.push_back(&*run);
        for (run = placedEnd; run != mRuns.end(); ++run)
            if (holds(*run))
                found.push_back(&*run);
        return found;
    }

    T* GetRunAt(int index) override {
        if (index < 0 || static_cast<std::size_t>(index) >= mRuns.size())
            return nullptr;
        return &mRuns[static_cast<std::size_t>(index)];
    }

    // Every run for the document range, else the runs of the resolved range, in order, until
    // the visitor answers kVisitStop.
    void VisitParagraphRuns(const QSRangeSpec& range, const RunVisitor& visitor) {
        if (dynamic_cast<const QSDocumentRangeSpec*>(&range) != nullptr || !GetText()) {
            for (T& run : mRuns)
                if (visitor(run) == kVisitStop)
                    return;
            return;
        }
        for (QSAbstractParagraphRun* run : GetRunsInRange(GetText()->ResolveRange(range)))
            if (visitor(static_cast<T&>(*run)) == kVisitStop)
                return;
    }

    const std::vector<T>& GetRuns() const { return mRuns; }
    // Replaces every run, as reading a stored vector does. A read of no runs keeps no room for
    // any: the many scraps and columns without runs would each hold a step of them.
    void SetRuns(std::vector<T> runs) {
        mDeferred.clear();
        mRuns = std::move(runs);
        if (!mRuns.empty() && mRuns.capacity() < kCapacityStep)
            mRuns.reserve(kCapacityStep);
    }
    // Exchanges every run with those of the vector, without copying any: an undo puts the runs
    // it saved back and keeps the ones it replaced.
    void SwapRuns(std::vector<T>& runs) {
        MoveDeferredRuns();
        mRuns.swap(runs);
        if (mRuns.capacity() < kCapacityStep)
            mRuns.reserve(kCapacityStep);
    }
    // Drops the runs the predicate names; answers whether any went.
    template <typename Predicate> bool RemoveRunsIf(Predicate predicate) {
        const auto end = std::remove_if(mRuns.begin(), mRuns.end(), predicate);
        if (end == mRuns.end())
            return false;
        mRuns.erase(end, mRuns.end());
        RunsChanged();
        return true;
    }

protected:
    std::vector<T>& MutableRuns() { return mRuns; }

private:
    static bool IsEmptyRun(const T& run) { return run.GetRange().IsEmpty(); }

    // The runs before any at the end that are not placed on a paragraph. Placed runs keep the
    // order of their paragraphs, so their starts and ends never go down, and the searches below
    // halve them; every caller places a run it inserts before it looks for another.
    std::size_t PlacedCount() const {
        std::size_t count = mRuns.size();
        while (count > 0 && !mRuns[count - 1].GetRange().IsValid())
            --count;
        return count;
    }

    // The index of the first run whose end lies after the offset; the count when none does.
    std::size_t FirstEndingAfter(int offset) const {
        const auto placedEnd = mRuns.begin() + static_cast<std::ptrdiff_t>(PlacedCount());
        auto found = std::partition_point(mRuns.begin(), placedEnd, [offset](const T& run) {
            return run.GetRange().end <= offset;
        });
        if (found == placedEnd)
            found = std::find_if(placedEnd, mRuns.end(),
                                 [offset](const T& run) { return run.GetRange().end > offset; });
        return static_cast<std::size_t>(found - mRuns.begin());
    }

    // The index of the first run that takes text inserted at the position; the count when none
    // does. Among placed runs those that refuse it come first, since their ends and starts never
    // go down, so reading a script, which inserts after every run, walks none of them; a run not
    // placed yet names no offset and takes no insertion.
    std::size_t FirstAccepting(int position) const {
        const auto placedEnd = mRuns.begin() + static_cast<std::ptrdiff_t>(PlacedCount());
        const auto found = std::partition_point(mRuns.begin(), placedEnd, [position](const T& run) {
            return !run.AcceptsInsertionAt(position);
        });
        return found == placedEnd ? mRuns.size() : static_cast<std::size_t>(found - mRuns.begin());
    }

    void UpdateForInsertion(int position, int length) {
        if (mRuns.empty())
            return;
        const std::size_t first = FirstAccepting(position);
        if (first < mRuns.size()) {
            T& run = mRuns[first];
            RefreshRunRange(run, true, length, run.GetRange().start);
            run.TextChanged(length, position);
        } else {
            // Every run ends at or before the insertion: only the last paragraph can have grown.
            auto placed = std::find_if(mRuns.rbegin(), mRuns.rend(),
                                       [](const T& run) { return run.GetRange().IsValid(); });
            if (placed == mRuns.rend())
                return;
            T& run = *placed;
            const int textLength = GetText() ? GetText()->GetTextLength() : 0;
            if (position + length == textLength)
                RefreshRunRange(run, true, length, position);
            else
                RefreshRunRange(run, true, 0, run.GetRange().start);
            run.TextChanged(length, position);
        }
        for (std::size_t n = first + 1; n < mRuns.size(); ++n) {
            const QSGenericRange<int> range = mRuns[n].GetRange();
            if (!range.IsValid())
                continue;
            mRuns[n].SetRange(
                QSGenericRange<int>(range.start + length, range.end + length, range.flag));
        }
    }

    // Whether the deletion takes the run: only a run it covers can go, by the text's rule when
    // it has one, else by the run's own. A run taken is told.
    bool TakenByDeletion(T& run, const QSGenericRange<int>& deleted) {
        const QSGenericRange<int>& range = run.GetRange();
        if (!range.IsValid() || range.start < deleted.start || range.end > deleted.end)
            return false;
        const std::shared_ptr<QSRozavTextDelegate> delegate =
            GetText() ? GetText()->Observers().GetRozavTextDelegate() : nullptr;
        const int oldLength = (GetText() ? GetText()->GetTextLength() : 0) + deleted.GetLength();
        const bool removes = delegate && delegate->mRemovesRun
                                 ? delegate->mRemovesRun(run, deleted)
                                 : run.IsRemovedByDeletion(oldLength, deleted);
        if (!removes)
            return false;
        run.TextDeleted(deleted);
        return true;
    }

    // A run that holds the deletion's position takes the paragraph its start now lies in, and
    // its data follows the change.
    void FollowDeletion(T& run, const QSGenericRange<int>& deleted) {
        const int mapped =
            QSAbstractParagraphRun::AdjustPositionForDeletion(run.GetRange().start, deleted);
        RefreshRunRange(run, false, 0, mapped);
        run.TextChanged(-deleted.GetLength(), deleted.start);
    }

    void UpdateForDeletion(int position, int length) {
        const QSGenericRange<int> deleted(position, position + length);
        RemoveRunsIf([&](T& run) { return TakenByDeletion(run, deleted); });
        for (T& run : mRuns) {
            const QSGenericRange<int> range = run.GetRange();
            // A run its caller has not placed yet stays where it is.
            if (!range.IsValid())
                continue;
            // The text change reaches only a run that holds the position: not one wholly after
            // the deletion, nor one wholly before it.
            if (range.start > deleted.end && range.end > range.start) {
                // A paragraph wholly after the deletion keeps its bounds, moved back.
                run.SetRange(QSGenericRange<int>(range.start - length, range.end - length));
                run.SetKeepOnDelete(false);
            } else if (range.end >= deleted.start || range.end <= range.start) {
                FollowDeletion(run, deleted);
            } else {
                // A paragraph wholly before the deletion is untouched.
                run.SetKeepOnDelete(false);
            }
        }
        MergeRunsOfOneParagraph();
        if (mRuns.capacity() - mRuns.size() > kCapacityStep)
            mRuns.shrink_to_fit();
    }

    // A deletion before every deletion of the batch so far: what UpdateForDeletion does to the
    // runs that meet it, while the runs wholly after it wait to move with the batch's other
    // deletions. The runs wholly before it lost their keep flags to the batch's first deletion,
    // and none has been kept since.
    void UpdateNearDeletion(int position, int length) {
        const QSGenericRange<int> deleted(position, position + length);
        const auto placedEnd = mRuns.begin() + static_cast<std::ptrdiff_t>(PlacedCount());
        // The runs that meet the deletion: from the first that ends at or after its start to the
        // first that starts after its end. Those that wait lie after it, whatever they hold.
        const auto first = std::partition_point(mRuns.begin(), placedEnd, [&](const T& run) {
            return run.GetRange().end < deleted.start;
        });
        auto last = std::partition_point(
            first, placedEnd, [&](const T& run) { return run.GetRange().start <= deleted.end; });
        const auto kept =
            std::remove_if(first, last, [&](T& run) { return TakenByDeletion(run, deleted); });
        bool emptied = false;
        for (auto run = first; run != kept; ++run) {
            FollowDeletion(*run, deleted);
            emptied = emptied || run->GetRange().end <= run->GetRange().start;
        }
        // Equal ranges can come only of runs that met the deletion, and the run before them.
        const auto from = first == mRuns.begin() ? first : first - 1;
        const auto merged = std::unique(from, kept, [](const T& earlier, const T& later) {
            return earlier.HasSameRange(later);
        });
        const auto waiting = static_cast<std::size_t>(merged - mRuns.begin());
        if (merged != last) {
            mRuns.erase(merged, last);
            RunsChanged();
        }
        const int moved = mDeferred.empty() ? 0 : mDeferred.back().moved;
        mDeferred.push_back({deleted.end, -length, moved - length});
        mFirstWaiting = waiting < PlacedCount() ? WhereWaitingRunStarts(mRuns[waiting]) : INT_MAX;
        if (emptied) {
            MoveDeferredRuns();
            mDeferring = false;
        }
    }

    // Moves the runs that wait by every deletion that ends before them: the runs and the
    // deletions' ends both go up, so one walk of each does.
    void MoveDeferredRuns() {
        if (mDeferred.empty())
            return;
        auto step = mDeferred.rbegin();
        int moved = 0;
        for (T& run : mRuns) {
            const QSGenericRange<int> range = run.GetRange();
            if (!range.IsValid())
                continue;
            for (; step != mDeferred.rend() && range.start > step->end; ++step)
                moved += step->delta;
            if (moved != 0)
                run.SetRange(QSGenericRange<int>(range.start + moved, range.end + moved));
        }
        mDeferred.clear();
        mFirstWaiting = INT_MAX;
    }
    // A waiting run moves by the deletions that end before it: the last ones of the list.
    int WhereWaitingRunStarts(const T& run) const {
        const int start = run.GetRange().start;
        const auto before =
            std::partition_point(mDeferred.begin(), mDeferred.end(),
                                 [start](const DeferredMove& step) { return step.end >= start; });
        const int earlier = before == mDeferred.begin() ? 0 : std::prev(before)->moved;
        return start + mDeferred.back().moved - earlier;
    }
    // A look-up that reaches the first run that waits needs the runs where they now are.
    void MoveDeferredRunsReaching(int offset) {
        if (offset >= mFirstWaiting)
            MoveDeferredRuns();
    }

    // Runs left with equal ranges are reduced to the first of them.
    void MergeRunsOfOneParagraph() {
        if (mRuns.size() < 2)
            return;
        const auto end = std::unique(mRuns.begin(), mRuns.end(), [](const T& kept, const T& later) {
            return kept.HasSameRange(later);
        });
        if (end == mRuns.end())
            return;
        mRuns.erase(end, mRuns.end());
        RunsChanged();
    }

    std::vector<T> mRuns;
    // While the text deletes from the last to the first: whether runs may wait, the lowest
    // deletion so far, and each deletion whose later runs wait, the last the lowest.
    struct DeferredMove {
        int end;
        int delta;
        // The deltas of this deletion and those before it in the list.
        int moved;
    };
    bool mDeferring = false;
    int mLowestDeletion = INT_MIN;
    std::vector<DeferredMove> mDeferred;
    // Where the first run that waits now starts; INT_MAX when none waits.
    int mFirstWaiting = INT_MAX;
};
