// The places where tracked text was deleted in one script text, each with the revision set that
// was active then, kept in order of their offsets. The places follow every edit of the text, so
// that revision marks are drawn where the text went.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/streams/QSStreamObject.h"
#include "script/deletions/QSDeletionRun.h"

#include <cstdint>
#include <optional>
#include <vector>

class QSRevisionMgr;

class QSDeletionMgr : public QSStreamObject {
public:
    // The revision ID that stands for every set in the look-ups and removals.
    static constexpr int32_t kAnyRevision = -1;

    // What a new place is checked against: the script text whose places the manager keeps.
    struct OwningText {
        int32_t length;
        bool caretSelection;
    };

    QSDeletionMgr() = default;
    QSDeletionMgr(const QSDeletionMgr&) = default;
    QSDeletionMgr& operator=(const QSDeletionMgr&) = default;

    // Records a place, unless the same place of the same set is already recorded there. Given
    // the owning text, a place past its end is skipped, and one at its end while its selection
    // is a caret goes onto its last character.
    void AddDeletion(int32_t revisionID, int32_t location,
                     const std::optional<OwningText>& owner = std::nullopt);
    // Moves the places after an insertion (change > 0) or a deletion (change < 0) at the
    // position. Places at or before the position stay; places inside a deleted stretch move to
    // the position.
    void AdjustForEdit(int change, int position);
    // Removes the places of the set (of any set for kAnyRevision) in [start, end); answers
    // whether any went.
    bool RemoveDeletions(int32_t revisionID, const QSGenericRange<int>& range);
    // The first place of the set (any set for kAnyRevision) in [start, end), or at start when
    // the range is empty.
    std::optional<QSDeletionRun> FindDeletion(int32_t revisionID,
                                              const QSGenericRange<int>& range) const;
    // The highest revision ID among the places in [start, end], both ends counted; -1 for none.
    int32_t GetHighestRevisionIDInRange(const QSGenericRange<int>& range) const;
    // The highest list index of the sets of the places in [start, end); -1 when there is none
    // or no set of them is in the list.
    int GetHighestRevisionIndexInRange(const QSRevisionMgr& revisions,
                                       const QSGenericRange<int>& range) const;
    // Whether a place in [start, end) belongs to the set at the list index.
    bool HasDeletionOfRevisionIndex(const QSRevisionMgr& revisions,
                                    const QSGenericRange<int>& range, int index) const;
    // Drops every place that repeats an earlier one of the same set at the same offset.
    void Normalize();

    const std::vector<QSDeletionRun>& GetRuns() const { return mRuns; }
    // Replaces the places by a copy of the given ones, put in order.
    void SetRuns(const std::vector<QSDeletionRun>& runs);
    bool IsEmpty() const { return mRuns.empty(); }

    // One framed vector of runs ("VectorSize", then "Object_1" ...); the places are put in order on
    // reading and written normalised. A damaged stream leaves the places as they were.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    // Places at one offset keep the order they were recorded in.
    void Sort();
    // The first place at the location or after it.
    std::vector<QSDeletionRun>::const_iterator FirstAtOrAfter(int32_t location) const;

    std::vector<QSDeletionRun> mRuns;
};
