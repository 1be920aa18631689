// A script text as the locked-page manager sees it: a text of some length cut into pages at
// given starts, with a selection, a first page number and the revisions of its pages.
#pragma once

#include "script/pages/QSLockedPageText.h"
#include "support/text/MemoryText.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class FakeLockedPageText : public QSLockedPageText {
public:
    // Pages of `pageLength` characters each.
    FakeLockedPageText(int pageCount, int pageLength) {
        std::vector<int> starts;
        for (int page = 0; page < pageCount; ++page)
            starts.push_back(page * pageLength);
        Layout(pageCount * pageLength, starts);
    }

    // Gives the text a new length and lays it out on pages beginning at the starts, as the
    // engine would after an edit.
    void Layout(int length, std::vector<int> pageStarts) {
        const QSGenericRange<int> selection = mText.GetSelection();
        mText = qs::test::MemoryText(std::string(static_cast<size_t>(length), 'x'));
        mText.Select(selection.start, selection.end);
        mPageStarts = pageStarts;
        mText.SetPageStarts(std::move(pageStarts));
    }
    const std::vector<int>& PageStarts() const { return mPageStarts; }
    void Select(int start, int end) { mText.Select(start, end); }
    void SetFirstPageNumber(int number) { mFirstPageNumber = number; }
    // The revision index that the text of a range carries.
    void SetRevisions(std::function<int(const QSGenericRange<int>&)> revisions) {
        mRevisions = std::move(revisions);
    }

    int mClosedDualDialogues = 0;
    std::vector<std::string> mRecomputed;

    QSRangeSpecAccessor& GetRangeAccessor() override { return mText; }
    int GetPageCount() override { return static_cast<int>(mPageStarts.size()); }
    int GetPageAt(int offset, bool) override {
        const auto after = std::upper_bound(mPageStarts.begin(), mPageStarts.end(), offset);
        return std::max(0, static_cast<int>(after - mPageStarts.begin()) - 1);
    }
    int GetFirstPageNumber() override { return mFirstPageNumber; }
    void CloseDualDialoguesInEdit() override { ++mClosedDualDialogues; }
    void RecomputeRange(const QSRangeSpec& range) override {
        const QSGenericRange<int> r = mText.GetRange(range);
        mRecomputed.push_back(std::to_string(r.start) + "-" + std::to_string(r.end));
        if (mOnRecompute)
            mOnRecompute();
    }
    // What laying the text out again changes, as the engine would break it at locked pages.
    std::function<void()> mOnRecompute;
    int GetHighestRevisionInRange(const QSGenericRange<int>& range) override {
        return mRevisions ? mRevisions(range) : -1;
    }
    // Revision index i has the ID 100 + i.
    int GetRevisionIDAt(int index) override { return index < 0 ? -1 : 100 + index; }
    int GetRevisionIndex(int revisionID) override {
        return revisionID < 100 ? -1 : revisionID - 100;
    }

private:
    qs::test::MemoryText mText;
    std::vector<int> mPageStarts;
    int mFirstPageNumber = 1;
    std::function<int(const QSGenericRange<int>&)> mRevisions;
};
