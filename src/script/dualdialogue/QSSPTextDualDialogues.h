// The dual dialogues of a script text: the one open for editing in place, whose paragraphs
// follow the writer's edits until it closes, whether closing is held off for a bulk edit, and
// the dual dialogues read from the text's records. The script text owns one.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "script/embedded/QSDualDialogueCache.h"

#include <optional>
#include <vector>

class QSChangeTracker;

class QSSPTextDualDialogues {
public:
    static constexpr QSGenericRange<int> kNoRange{QSGenericRange<int>::kInvalidStart, 0};
    // A dual dialogue is one object of two units; its paragraph's return follows it, so the
    // caret after the object's paragraph stands three units after its offset.
    static constexpr int kObjectUnits = 2;
    static constexpr int kAfterObjectParagraph = 3;

    // The paragraphs open for editing as they were last set, kNoRange for none.
    const QSGenericRange<int>& GetOpenRange() const { return mOpen; }
    void SetOpenRange(const QSGenericRange<int>& range) { mOpen = range; }
    // The open paragraphs; kNoRange while none are, and always while editing in place is
    // switched off.
    QSGenericRange<int> GetOpenDualDialogueRange() const;
    // With an offset, only when it lies in the open range; it then becomes the range's start.
    bool IsDualDialogueOpen(int* offset) const;
    // The range becomes the open one, unless editing in place is switched off.
    void OpenForEdit(const QSGenericRange<int>& range);
    // Follows an insertion (length > 0) or deletion at the offset. An edit that reaches into the
    // open paragraphs answers the offset from which their dual dialogue must be looked for
    // again; the caller sets what it finds, or kNoRange.
    std::optional<int> AdjustOpenRange(int offset, int length);
    // Set when an edit moved the open range's start: its line is to be laid out again.
    bool IsRefreshPending() const { return mRefreshPending; }
    void SetRefreshPending(bool pending) { mRefreshPending = pending; }

    // Where the selection goes once the open range [start, end] has become the object at the
    // offset, the text having become shortened units shorter.
    static QSGenericRange<int> SelectionAfterClosing(const QSGenericRange<int>& selection,
                                                     int start, int end, int offset, int shortened);

    // While the top is false closing does nothing: bulk edits push false for their length.
    void PushAutoClose(bool close) { mAutoClose.push_back(close); }
    // The first entry always stays.
    void PopAutoClose() {
        if (mAutoClose.size() > 1)
            mAutoClose.pop_back();
    }
    bool IsAutoClose() const { return mAutoClose.back(); }

    QSDualDialogueCache& GetCache() { return mCache; }
    // The tracker whose tracking expanding every dual dialogue suspended, until the collapse
    // that follows resumes it; null otherwise.
    QSChangeTracker* GetTrackingHeldForExpansion() const { return mTrackingHeld; }
    void SetTrackingHeldForExpansion(QSChangeTracker* tracker) { mTrackingHeld = tracker; }

private:
    QSGenericRange<int> mOpen = kNoRange;
    std::vector<bool> mAutoClose{true};
    bool mRefreshPending = false;
    QSChangeTracker* mTrackingHeld = nullptr; // not owned
    QSDualDialogueCache mCache;
};
