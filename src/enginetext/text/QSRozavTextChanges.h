// What records the changes of one engine text, as the text's Changes(): the undo manager and
// the document's change tracker it reports to, and the notices its edits hand to the open
// recording.
#pragma once

#include <cstdint>
#include <memory>

class QSChangeTracker;
class QSRozavText;
class QSUndoMgr;

class QSRozavTextChanges {
public:
    // Neither the manager nor the tracker is owned; either may be null.
    QSRozavTextChanges(QSRozavText& text, QSUndoMgr* undoMgr, QSChangeTracker* changeTracker)
        : mText(text), mUndoMgr(undoMgr), mChangeTracker(changeTracker) {}
    QSRozavTextChanges(const QSRozavTextChanges&) = delete;
    QSRozavTextChanges& operator=(const QSRozavTextChanges&) = delete;

    QSUndoMgr* GetUndoMgr() const { return mUndoMgr; }
    // The manager that records the text's edits from now on; not owned, may be null.
    void SetUndoMgr(QSUndoMgr* undoMgr) { mUndoMgr = undoMgr; }
    QSChangeTracker* GetChangeTracker() const { return mChangeTracker; }
    // Not owned; a text read into a column or a scrap gets its document's when it is edited.
    void SetChangeTracker(QSChangeTracker* tracker) { mChangeTracker = tracker; }

    // Reports a change to the undo manager's recording.
    void NotifyDocModified(int code, int64_t value = 0);
    // Reports a living object to the undo manager's recording.
    void SetAssociatedObject(std::weak_ptr<void> object);

    // While an undo object that puts the paragraph runs back itself replays, edits leave the
    // runs where they are; while one only records, the runs follow every edit.
    class RunsRestoredByUndo {
    public:
        RunsRestoredByUndo(QSRozavTextChanges& changes, bool restored)
            : mChanges(changes), mWas(changes.mRunsRestoredByUndo) {
            mChanges.mRunsRestoredByUndo = mWas || restored;
        }
        ~RunsRestoredByUndo() { mChanges.mRunsRestoredByUndo = mWas; }
        RunsRestoredByUndo(const RunsRestoredByUndo&) = delete;
        RunsRestoredByUndo& operator=(const RunsRestoredByUndo&) = delete;

    private:
        QSRozavTextChanges& mChanges;
        bool mWas;
    };
    bool AreRunsRestoredByUndo() const { return mRunsRestoredByUndo; }

private:
    QSRozavText& mText;
    QSUndoMgr* mUndoMgr;
    QSChangeTracker* mChangeTracker;
    bool mRunsRestoredByUndo = false;
    std::weak_ptr<void> mAssociatedObject;
};
