// The revision sets of a script as its text data and linked texts store them: the framed list of
// sets, the active index, the display flags and the mark location. What is read must write
// itself again unchanged.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "script/revisions/QSRevisionMgr.h"

#include <memory>
#include <vector>

namespace {

constexpr const char* kTarget = "RevisionSets";

} // namespace

int QSFuzzRevisionSets(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzFramedObject(kTarget, data, size,
                              [] { return std::make_unique<QSRevisionMgr>(); });
}

std::vector<QSFuzzSeed> QSFuzzRevisionSetsSeeds() {
    QSRevisionMgr several;
    several.GetActiveRevision();
    QSRevisionObject blue;
    blue.SetName("Blue Pages");
    blue.SetTextColor(QSColor(0, 0, 65535));
    blue.SetStyle(0x201);
    blue.SetMark("**");
    several.AddRevision(blue);
    several.SetActiveRevisionIndex(1);
    several.SetRevisionMode(true);
    several.SetMarkLocation(540);
    return {
        {"no-sets", QSFuzzWriteFramed(QSRevisionMgr())},
        {"two-sets-in-revision-mode", QSFuzzWriteFramed(several)},
    };
}
