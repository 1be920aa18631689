// The navigator's search text over a row's text, both from outside: the first line is the
// search text, the rest the text searched. A pattern that does not compile is searched for
// literally and a runaway match gives up: every input gets an answer, the same one twice.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "navigator/tables/QSRangeFilter.h"

#include <string>

namespace {

constexpr const char* kTarget = "SceneFilter";

} // namespace

int QSFuzzSceneFilter(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        const std::string::size_type end = input.find('\n');
        const std::string filter = input.substr(0, end);
        const std::string text = end == std::string::npos ? std::string() : input.substr(end + 1);
        QSRangeFilter range;
        const bool first = range.Matches(filter, text);
        QSFuzzRequire(range.Matches(filter, text) == first, kTarget,
                      "the same search answered twice differently: " + filter);
        QSFuzzRequire(!filter.empty() || first, kTarget, "an empty search hid a row");
    });
}

std::vector<QSFuzzSeed> QSFuzzSceneFilterSeeds() {
    return {
        {"plain-word", "garden\nEXT. GARDEN - NIGHT"},
        {"pattern", "^int.*day$\nINT. KITCHEN - DAY"},
        {"unbalanced-bracket", "[z\nA [Z] marks the spot"},
        {"unclosed-group", "(turn\nThe (turn of events"},
        {"runaway", "(a+)+$\naaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab"},
        {"accented", "caf\xC3\xA9\nCAF\xC3\x89 AU LAIT"},
        {"broken-utf8", "\xC3(\n\xFF\xFE text"},
    };
}
