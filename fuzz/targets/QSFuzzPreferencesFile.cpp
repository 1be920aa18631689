// The user's preferences file, which a damaged disk, another version of the program or the user's
// own editor may have left in any state: whatever it holds, reading it never fails; a file that
// is not whole is set aside unchanged, so that nothing in it is lost; and a file that is read
// writes back in a form that reads and writes itself again unchanged.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "QSFuzzTemporaryFile.h"

#include "core/prefs/QSPreferencesFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kTarget = "PreferencesFile";
// A key the program never uses, changed to make the file write itself.
constexpr const char* kProbeKey = "Fuzz Probe";

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Sets the probe to a value it does not hold, so that the whole file is written.
void ChangeProbe(QSPreferencesFile& preferences) {
    const QSPreferenceValue* held = preferences.Find(kProbeKey);
    const bool holdsOne = held && *held == QSPreferenceValue(std::string("one"));
    preferences.Set(kProbeKey, std::string(holdsOne ? "two" : "one"));
}

} // namespace

int QSFuzzPreferencesFile(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    static const QSFuzzTemporaryFile preferencesFile("Preferences");
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        const QSFileSpec spec = preferencesFile.Write(input).GetSpec();
        QSPreferencesFile preferences(spec);
        if (!preferences.GetSetAsidePath().empty()) {
            const std::string setAside = Contents(preferences.GetSetAsidePath());
            std::filesystem::remove(preferences.GetSetAsidePath());
            QSFuzzRequire(setAside == input, kTarget, "the damaged file was not set aside whole");
            QSFuzzRequire(!spec.Exists(), kTarget, "the damaged file was left in its place");
            return;
        }
        ChangeProbe(preferences);
        const std::string written = Contents(spec.GetPath());
        const QSPreferenceValue probe = *preferences.Find(kProbeKey);

        QSPreferencesFile again(spec);
        QSFuzzRequire(again.GetSetAsidePath().empty(), kTarget,
                      "the file the program wrote was set aside when read again");
        const QSPreferenceValue* reread = again.Find(kProbeKey);
        QSFuzzRequire(reread && *reread == probe, kTarget, "the value written was not read back");
        ChangeProbe(again);
        again.Set(kProbeKey, probe);
        QSFuzzRequire(Contents(spec.GetPath()) == written, kTarget,
                      "the file read back wrote other bytes");
    });
}

std::vector<QSFuzzSeed> QSFuzzPreferencesFileSeeds() {
    return {
        {"every-kind", "Quillstone preferences\t1\t4\n"
                       "AutoSave\tbool\ttrue\n"
                       "Last Folder\tstring\t/home/writer/Scripts\\tDrafts\n"
                       "Replacements\tdict\tteh\tthe\tint\\\\ext.\tINT./EXT.\n"
                       "Window\tdata\t000102fe\n"},
        {"no-entries", "Quillstone preferences\t1\t0\n"},
        {"cut-short", "Quillstone preferences\t1\t3\nAutoSave\tbool\ttrue\n"},
        {"bad-escape", "Quillstone preferences\t1\t1\nName\tstring\ta\\qb\n"},
        {"newer-format", "Quillstone preferences\t2\t0\n"},
        {"odd-hex", "Quillstone preferences\t1\t1\nWindow\tdata\t0a1\n"},
        {"empty", ""},
    };
}
