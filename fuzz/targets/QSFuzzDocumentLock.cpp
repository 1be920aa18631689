// The lock file beside a script, which another running program (or anyone) may have written:
// whatever it holds, asking who holds it and taking the lock over a stale or damaged one never
// fails, and a lock taken is this process's own.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "QSFuzzTemporaryFile.h"

#include "core/documents/QSDocumentLock.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTarget = "DocumentLock";

} // namespace

int QSFuzzDocumentLock(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    static const QSFuzzTemporaryFile lockFile(".Pilot.qsx.lock");
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        const QSFileSpec lock = lockFile.Write(input).GetSpec();
        const QSFileSpec script(lock.GetFilesystemPath().parent_path() / "Pilot.qsx");
        const std::string holder = QSDocumentLock::OtherHolder(script);
        QSDocumentLock mine;
        mine.Take(script);
        QSFuzzRequire(mine.IsHeld() == holder.empty(), kTarget,
                      "the lock was taken over a live holder, or not over none: " + holder);
        if (mine.IsHeld())
            QSFuzzRequire(QSDocumentLock::OtherHolder(script).empty(), kTarget,
                          "the lock taken names another holder");
    });
}

std::vector<QSFuzzSeed> QSFuzzDocumentLockSeeds() {
    return {
        {"stale", "999999999\nsomewhere-else-gone\n"},
        {"no-host-line", "1\n"},
        {"not-a-number", "pid\nhost\n"},
        {"too-long-a-number", "12345678901234567890\nhost\n"},
        {"empty", ""},
    };
}
