// Plain texts imported as scripts, in the plain mode and in the PDF importer's layout: the import
// reads any bytes to their end, and the script it makes saves as a document that, once opened,
// saves the same bytes at every further opening.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "QSFuzzScriptDocument.h"
#include "QSFuzzTemporaryFile.h"
#include "support/script/completion/NullRavuzArazMgr.h"
#include "support/xml/HeadlessDocuments.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/files/QSFile.h"
#include "core/textstreams/QSITextStream.h"
#include "document/QSSPDocument.h"
#include "enginetext/text/QSRozavText.h"
#include "formats/import/QSTextImportObject.h"
#include "script/text/QSSPText.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTarget = "TextImport";

void Ensure() {
    static const bool installed = [] {
        QSFuzzEnvironment::Ensure();
        QSInstallHeadlessDocuments();
        // The import learns the script's characters as it goes.
        QSAbstractSingleton<QSRavuzArazMgr>::Install(
            std::make_unique<qs::test::NullRavuzArazMgr>());
        return true;
    }();
    (void)installed;
}

std::string OpenAndSave(const std::string& saved) {
    static const QSFuzzTemporaryFile source("imported.qsx");
    QSFuzzScriptDocument script;
    script.Get().ReadXMLFile(source.Write(saved));
    return QSFuzzSavedScript(script.Get());
}

void ImportAndSave(const std::string& input, bool pdfLayout) {
    QSFuzzScriptDocument script;
    QSMemObject memory(0, 256);
    QSFuzzFill(memory, input);
    QSITextStream stream(&memory);
    QSTextImportObject importer(script.Get().GetSPText(), &stream, std::string(), pdfLayout);
    importer.Import(false);
    QSFuzzRequire(importer.ConsumedInput(), kTarget, "the import stopped before the end");
    // A new document saves defaults that a read one holds as read: the saves of the read ones
    // must agree.
    const std::string read = OpenAndSave(QSFuzzSavedScript(script.Get()));
    QSFuzzRequire(OpenAndSave(read) == read, kTarget, "the imported script saved again differs");
}

} // namespace

int QSFuzzTextImport(const uint8_t* data, size_t size) {
    Ensure();
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        ImportAndSave(input, false);
        ImportAndSave(input, true);
    });
}

std::vector<QSFuzzSeed> QSFuzzTextImportSeeds() {
    const std::string scene = "FADE IN:\n\n12 INT. KITCHEN - DAY 12\n\nBob stirs the soup\n"
                              "slowly.\n\nBOB\n(quietly)\nIt needs salt.\n\nCUT TO:\n";
    std::string crlf;
    for (const char c : scene)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("INT. CAF\xC3\x89 - DAY\n\nZoe waits.\n"))
        utf16 += {c, '\0'};
    return {
        {"screenplay", scene},
        {"screenplay-crlf", crlf},
        {"utf16-with-mark", utf16},
        {"latin1", "INT. CAF\xC9 - DAY\n\nZo\xEB waits.\n"},
        {"pdf-layout-dual-dialogue",
         "                         12\n          INT. HALL - NIGHT\n                         12\n\n"
         "               ANNA                  BEN\n"
         "          Left speech.           Right speech.\n"},
        {"long-line", std::string(1500, 'x') + "\xC3\xA9\n"},
        {"empty", ""},
    };
}
