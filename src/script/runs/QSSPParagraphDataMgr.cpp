/*
 * Stores, copies and restores the runs as whole vectors. Reading fills a separate vector first,
 * and restoring swaps in a set built from the snapshot.
 */
#include "script/runs/QSSPParagraphDataMgr.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectVector.h"

#include <vector>

void QSSPParagraphDataMgr::Read(QSIStream& stream) {
    std::vector<QSSPParagraphRun> runs;
    QSStreamObjectVector<QSSPParagraphRun> vector(&runs);
    stream.ReadObject(vector);
    SetRuns(std::move(runs));
}

std::shared_ptr<const QSSPParagraphRunsSnapshot> QSSPParagraphDataMgr::SnapshotRuns() {
    // The previous snapshot is still held while the new one is built from it; only then is it
    // replaced.
    mLastSnapshot =
        std::make_shared<const QSSPParagraphRunsSnapshot>(GetRuns(), mLastSnapshot.get());
    return mLastSnapshot;
}

void QSSPParagraphDataMgr::RestoreRuns(const QSSPParagraphRunsSnapshot& snapshot) {
    std::vector<QSSPParagraphRun> runs = snapshot.MakeRuns();
    SwapRuns(runs);
    // Comes after the swap, so that it works on the restored runs.
    RunsChanged();
}

void QSSPParagraphDataMgr::Write(QSOStream& stream) const {
    // The manager is never a const object; only the stream interface makes Write const.
    auto& self = const_cast<QSSPParagraphDataMgr&>(*this);
    self.RemoveRunsIf([](const QSSPParagraphRun& run) { return run.IsEmpty(); });
    std::vector<QSSPParagraphRun>& runs = self.MutableRuns();
    const QSStreamObjectVector<QSSPParagraphRun> vector(&runs);
    stream.WriteObject(vector);
}
