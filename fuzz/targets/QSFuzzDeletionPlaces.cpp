// The places of tracked deletions as a script text's data stores them: one framed vector of
// framed runs. What is read is written in order and without repeats, and must then write itself
// again unchanged.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "script/deletions/QSDeletionMgr.h"

#include <memory>
#include <vector>

namespace {

constexpr const char* kTarget = "DeletionPlaces";

} // namespace

int QSFuzzDeletionPlaces(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzFramedObject(kTarget, data, size,
                              [] { return std::make_unique<QSDeletionMgr>(); });
}

std::vector<QSFuzzSeed> QSFuzzDeletionPlacesSeeds() {
    QSDeletionMgr several;
    several.SetRuns({{40, 2}, {3, 1}, {40, 1}, {40, 2}, {900, 7}});
    return {
        {"no-places", QSFuzzWriteFramed(QSDeletionMgr())},
        {"several-sets", QSFuzzWriteFramed(several)},
    };
}
