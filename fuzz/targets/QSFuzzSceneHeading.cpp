// A scene heading split into intro, location and time by separators and lists from outside: the
// first line is the intro separator, the second the time separator, the third the heading, and
// each further line a Times of Day entry and then a Locations entry in turn. Every part is a
// piece of the heading, and a heading of well-formed UTF-8 gives parts of well-formed UTF-8.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "script/elements/QSRavuzArazLists.h"
#include "script/scenes/QSSceneDynamicSceneHeading.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTarget = "SceneHeading";

std::vector<std::string> Lines(const std::string& input) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type end = input.find('\n', start);
        lines.push_back(input.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

bool IsWellFormed(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        size_t length = 1;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        else if (lead >= 0x80)
            return false;
        if (at + length > text.size())
            return false;
        for (size_t n = 1; n < length; ++n)
            if ((static_cast<unsigned char>(text[at + n]) & 0xC0) != 0x80)
                return false;
        at += length;
    }
    return true;
}

} // namespace

int QSFuzzSceneHeading(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        const std::vector<std::string> lines = Lines(input);
        QSRavuzArazLists lists;
        lists.mSceneIntroSeparator = lines[0];
        lists.mTimeOfDaySeparator = lines.size() > 1 ? lines[1] : std::string();
        const std::string heading = lines.size() > 2 ? lines[2] : std::string();
        for (size_t n = 3; n < lines.size(); ++n)
            (n % 2 == 1 ? lists.mTimesOfDay : lists.mLocations).emplace_back(lines[n]);
        const QSSceneDynamicSceneHeading parts(heading, lists);
        const bool wellFormed = IsWellFormed(heading);
        for (const std::string& part : {parts.GetIntro(), parts.GetLocation(), parts.GetTime()}) {
            QSFuzzRequire(part.size() <= heading.size(), kTarget,
                          "a part is longer than the heading: " + part);
            QSFuzzRequire(heading.find(part) != std::string::npos, kTarget,
                          "a part is no piece of the heading: " + part);
            QSFuzzRequire(!wellFormed || IsWellFormed(part), kTarget,
                          "a part cuts a character of the heading: " + part);
        }
    });
}

std::vector<QSFuzzSeed> QSFuzzSceneHeadingSeeds() {
    return {
        {"intro-location-time", ". \n - \nINT. HOUSE - DAY"},
        {"no-space-after-intro", ". \n - \nINT.HOUSE"},
        {"two-intros", ". \n - \nINT./EXT. HOUSE - NIGHT"},
        {"location-holding-the-separator", ". \n - \nINT. HOUSE - KITCHEN\nDAY\nHOUSE - KITCHEN"},
        {"bare-separator", ". \n - \nINT. HOUSE - "},
        {"accented-with-multi-byte-separators", "\xC2\xB7 \n \xE2\x80\x94 \n\xC2\xA1HOLA\xC2\xB7 "
                                                "CAF\xC3\x89 \xE2\x80\x94 \xC3\x89T\xC3\x89"
                                                "\n\xC3\xA9t\xC3\xA9"},
    };
}
