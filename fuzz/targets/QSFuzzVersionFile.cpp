// The version files that earlier installations leave in their data folders, and the comparison
// of the versions they record. Any bytes give a version or none; two texts are never each less
// than the other.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "analytics/QSProductVersion.h"

#include <string>
#include <string_view>

namespace {

constexpr const char* kTarget = "VersionFile";

std::string VersionFileText(const std::string& version) {
    return std::string(QSProductVersion::kVersionKey) + "=" + version;
}

void CheckPair(std::string_view a, std::string_view b) {
    QSFuzzRequire(!(IsVersionLess(a, b) && IsVersionLess(b, a)), kTarget,
                  "two versions are each less than the other");
    QSFuzzRequire(!IsVersionLess(a, a), kTarget, "a version is less than itself");
}

} // namespace

int QSFuzzVersionFile(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string version = ReadRecordedVersion(input);
    QSFuzzRequire(version.find('\n') == std::string::npos, kTarget,
                  "a recorded version spans lines");
    CheckPair(version, QSProductVersion::kCurrent);
    const size_t half = input.size() / 2;
    CheckPair(std::string_view(input).substr(0, half), std::string_view(input).substr(half));
    return 0;
}

std::vector<QSFuzzSeed> QSFuzzVersionFileSeeds() {
    return {
        {"current", VersionFileText(QSProductVersion::kCurrent)},
        {"earlier", "NAME=Quillstone\n" + VersionFileText("11.0.2") + "\n"},
        {"short", VersionFileText("12.0")},
        {"huge-part", VersionFileText("99999999999999999999.1")},
    };
}
