// The runs that anchor the notes of one script text, in position order: the text reports every
// insertion and deletion, and each run moves or stretches with the text it covers.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/notify/QSObserver.h"
#include "script/notes/QSScriptNoteRun.h"

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <memory>
#include <vector>

class QSPositionSpec;
class QSSPText;

class QSScriptNoteRunsMgr : public QSObserver {
public:
    using RunPtr = std::shared_ptr<QSScriptNoteRun>;
    // Ordered by start; equal starts keep the order in which they came.
    struct StartLess {
        bool operator()(const RunPtr& a, const RunPtr& b) const {
            return a->GetRange().start < b->GetRange().start;
        }
    };
    using Runs = std::multiset<RunPtr, StartLess>;
    // What the script text's undo keeps of the runs: each identifier's range (its flag in the
    // range) and whether the run stands for a note inside a dual dialogue.
    struct SnapshotEntry {
        QSGenericRange<int> mRange;
        bool mInDualDialogue = false;
    };
    using Snapshot = std::map<std::int32_t, SnapshotEntry>;

    // Observes "ScriptNote Deleted" and "Did Show ScriptNote Dialog" from any subject.
    explicit QSScriptNoteRunsMgr(QSSPText* script);
    ~QSScriptNoteRunsMgr() override;
    QSScriptNoteRunsMgr(const QSScriptNoteRunsMgr&) = delete;
    QSScriptNoteRunsMgr& operator=(const QSScriptNoteRunsMgr&) = delete;

    void AddRun(const QSGenericRange<int>& range, std::int32_t noteId);
    // The first run of the identifier, if any.
    void RemoveRun(std::int32_t noteId);
    // The first run of the identifier in position order, or null.
    RunPtr GetRun(std::int32_t noteId) const;
    Runs GetAllRuns() const { return mRuns; }
    bool IsEmpty() const { return mRuns.empty(); }
    // The runs that belong to the range (see RunMatchesRange).
    std::vector<RunPtr> GetRunsInRange(const QSGenericRange<int>& range,
                                       bool paragraphMode = true) const;
    // The runs of the visible range, extended past the end of its last paragraph.
    std::vector<RunPtr> GetVisibleRuns() const;
    // The identifier of the run after, or before, the note's run, wrapping round; -1 when the
    // note has no run.
    std::int32_t GetNextNoteId(std::int32_t noteId) const;
    std::int32_t GetPreviousNoteId(std::int32_t noteId) const;

    // Every run that starts in no protected range follows the edit; the runs are ordered again
    // afterwards, ties in their previous order.
    void ShiftRuns(int position, int count);
    void ShiftRuns(const QSPositionSpec& position, int count);
    void ProtectRange(const QSGenericRange<int>& range) { mProtectedRanges.push_front(range); }
    void ClearProtectedRanges() { mProtectedRanges.clear(); }

    Snapshot SnapshotRuns() const;
    // Adds a run for each identifier without one, moves the others.
    void RestoreRuns(const Snapshot& snapshot);
    // Drops every run flagged as standing in a dual dialogue inside the range.
    void RemoveDualDialogueRuns(const QSGenericRange<int>& range);

    // Whether the run belongs to the range: an empty range takes the runs starting at it; a
    // range the runs starting inside it; the run at the very end of the text belongs to a range
    // that ends there (in paragraph mode only to the last paragraph).
    bool RunMatchesRange(const QSScriptNoteRun& run, const QSGenericRange<int>& range,
                         bool paragraphMode) const;

    void Notify(const QSNotification& notification) override;

private:
    void RegisterNotifications();
    void Reorder();

    Runs mRuns;
    QSSPText* mScript; // not owned
    std::list<QSGenericRange<int>> mProtectedRanges;
};
