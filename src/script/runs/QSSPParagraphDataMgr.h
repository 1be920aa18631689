// The manager of a script text's paragraph runs, stored with the document as one framed vector
// of runs in their keyed form.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "enginetext/paragraphdata/QSParagraphDataMgr.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/runs/QSSPParagraphRunsSnapshot.h"

#include <memory>

class QSSPParagraphDataMgr : public QSParagraphDataMgr<QSSPParagraphRun>, public QSStreamObject {
public:
    // A copy of the runs for an undo step, sharing what did not change with the copy taken
    // before it.
    std::shared_ptr<const QSSPParagraphRunsSnapshot> SnapshotRuns();
    // Puts the runs of the copy back in place of every run.
    void RestoreRuns(const QSSPParagraphRunsSnapshot& snapshot);

    // Replaces the runs only once the whole vector was read: a damaged stream throws and leaves
    // the runs as they were.
    void Read(QSIStream& stream) override;
    // Runs that hold nothing are dropped from the manager first, so that what is stored and
    // what is kept agree.
    void Write(QSOStream& stream) const override;

private:
    // The last copy taken, which the next one shares from.
    std::shared_ptr<const QSSPParagraphRunsSnapshot> mLastSnapshot;
};
