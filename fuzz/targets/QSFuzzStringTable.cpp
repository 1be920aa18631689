// A string table file as the program loads it from its resources folder: "##" names a table,
// "//" lines are comments, every other line is the next entry, whose escapes are decoded on
// look-up. The program never writes these files, so there is no round trip; every entry of every
// table the file names is looked up.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/textstreams/QSOTextStream.h"

#include <set>

namespace {

// The table's name and the number of lines, read apart from the loader: the look-ups ask at every
// index the table may hold. A file holds one table, named by its last "##" line.
void LookUpEverything(const QSStringResourceMgr& manager, const std::string& text) {
    std::set<std::string> names = {"Core"};
    std::string lastName;
    size_t lines = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n')
            continue;
        std::string line = text.substr(lineStart, i - lineStart);
        if (line.starts_with("\xEF\xBB\xBF"))
            line.erase(0, 3);
        if (line.starts_with("##"))
            lastName = line.substr(2);
        ++lines;
        lineStart = i + 1;
    }
    names.insert(lastName);
    for (const std::string& name : names) {
        for (size_t index = 0; index <= lines; ++index)
            manager.FindString({name, static_cast<int>(index)});
    }
}

std::string WriteTable(const std::vector<std::string>& lines, bool lineFeeds) {
    QSMemObject memory(0, 256);
    QSOTextStream output(&memory);
    for (const std::string& line : lines)
        output.WriteLine(line, lineFeeds);
    return QSFuzzBytesOf(memory);
}

} // namespace

int QSFuzzStringTable(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    static const QSFuzzTemporaryFile file("Table.txt");
    return QSFuzzRun("StringTable", data, size, [](const std::string& input) {
        QSStringResourceMgr manager;
        manager.LoadTable(file.Write(input));
        LookUpEverything(manager, input);
    });
}

std::vector<QSFuzzSeed> QSFuzzStringTableSeeds() {
    const std::vector<std::string> core = {"// String table \"Core\": one entry a line.",
                                           "##Core",
                                           "Bold",
                                           "Undo Typing",
                                           "",
                                           "Saving \\\"%s\\\"\\n",
                                           "Tab\\there, back\\\\slash, dropped\\q",
                                           "ends in \\"};
    return {
        {"core-table", WriteTable(core, true)},
        {"two-tables-cr-only", WriteTable({"##Core", "Undo", "##Script", "Scene"}, false)},
        {"byte-order-mark", WriteTable({"\xEF\xBB\xBF##Core", "Caf\xC3\xA9"}, true)},
    };
}
