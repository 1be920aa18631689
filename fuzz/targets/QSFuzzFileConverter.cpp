// File-converter files read into scripts: any bytes are read to their end or refused without a
// crash, and a script that was read, written and read again writes the same bytes.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "QSFuzzScriptDocument.h"
#include "support/xml/HeadlessDocuments.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "document/QSSPDocument.h"
#include "enginetext/text/QSRozavText.h"
#include "formats/fcf/QSFileConverterExportObject.h"
#include "formats/fcf/QSFileConverterImportObject.h"
#include "script/text/QSSPText.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kTarget = "FileConverter";

// The static initialiser runs its lambda on the first call only, so later inputs skip the setup.
// The environment comes first, then the headless documents, and both are in place before the
// target builds its first script document.
void Ensure() {
    static const bool installed = [] {
        QSFuzzEnvironment::Ensure();
        QSInstallHeadlessDocuments();
        return true;
    }();
    (void)installed;
}

// The script read from the bytes; false when the read stopped short.
bool Read(QSFuzzScriptDocument& script, const std::string& bytes) {
    QSMemObject memory(0, 256);
    QSFuzzFill(memory, bytes);
    QSIStream stream(&memory);
    QSFileConverterImportObject importer(script.Get().GetSPText(), &stream, "fuzz.fcf");
    importer.Import(false);
    return importer.ConsumedInput();
}

// The exporter hands back a pointer and a count, and the bytes are copied into the returned string
// while the exporter and its memory object, both local, still exist.
std::string Written(QSFuzzScriptDocument& script) {
    QSMemObject memory(0, 256);
    QSFileConverterExportObject exporter(script.Get().GetSPText(),
                                         std::make_unique<QSOStream>(&memory), &memory, "fuzz");
    const char* bytes = nullptr;
    const int count = exporter.ExportToData(&bytes);
    return std::string(bytes, static_cast<size_t>(count));
}

} // namespace

int QSFuzzFileConverter(const uint8_t* data, size_t size) {
    Ensure();
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        QSFuzzScriptDocument first;
        // Input that is not read to its end finishes the run here without a failure. Past this
        // point a short read is a failure, since the bytes come from the exporter itself.
        if (!Read(first, input))
            return;
        const std::string written = Written(first);
        QSFuzzScriptDocument second;
        QSFuzzRequire(Read(second, written), kTarget, "the written file did not read back");
        const std::string again = Written(second);
        QSFuzzScriptDocument third;
        QSFuzzRequire(Read(third, again), kTarget, "the file written again did not read back");
        // The comparison is between the second and third writings. The first may differ from the
        // second, so a change made by the first pass is accepted as long as the next one repeats
        // it.
        QSFuzzRequire(Written(third) == again, kTarget, "the script read back writes other bytes");
    });
}

std::vector<QSFuzzSeed> QSFuzzFileConverterSeeds() {
    // Most significant byte first: 8 becomes 00 00 00 08.
    const auto int32 = [](uint32_t value) {
        return std::string{char(value >> 24), char((value >> 16) & 0xFF),
                           char((value >> 8) & 0xFF), char(value & 0xFF)};
    };
    // The length counts the four bytes of the code as well as the text, so "BOB\r" with code 3 is
    // stored with length 8.
    const auto record = [&](uint32_t code, const std::string& text) {
        return "FTXT" + int32(static_cast<uint32_t>(text.size()) + 4) + int32(code) + text;
    };
    const std::string header = "FCF2" + int32(1) + int32(0) + int32(0) + int32(0);
    // The last seed declares a length of 0x7FFFFFFF with only the four code bytes behind it.
    return {
        {"written", header + record(1, "INT. HALL - DAY\r") + record(3, "BOB\r") +
                        record(4, "(wet)\r") + record(5, "It's late.")},
        {"empty", header + record(0, "")},
        {"without-header", "INT. HALL - DAY\n\nRain falls.\r\n\t\t\tBOB\n\t\t(wet)\n\tHello.\n"
                           "            CUT TO:\n"},
        {"bad-length", header + "FTXT" + int32(0x7FFFFFFF) + int32(2)},
    };
}
