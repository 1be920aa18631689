// Older binary script files as the program opens them: the input is read into a script
// document by the reader of the older layout, and what was read is saved as XML, which must
// open. Its first opening completes what the older file does not carry (the elements it does not
// list, the texts it leaves empty) from the defaults, so from there on the file opened and saved
// again must give the same bytes. Input the reader refuses ends the run quietly.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "QSFuzzScriptDocument.h"
#include "QSFuzzTemporaryFile.h"
#include "support/formats/OlderScriptWriter.h"
#include "support/xml/HeadlessDocuments.h"
#include "support/xml/StableMarkupIds.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/datastreams/QSIDataStream.h"
#include "document/QSSPDocument.h"
#include "engine/embed/PgEngineEmbed.h"
#include "enginetext/text/QSRozavText.h"
#include "formats/legacy/QSFourFileReader.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTarget = "OlderScript";

void Ensure() {
    static const bool installed = [] {
        QSFuzzEnvironment::Ensure();
        QSInstallHeadlessDocuments();
        if (!QSAbstractSingleton<QSOlderScriptReader>::Instance())
            QSInstallFourFileReader();
        return true;
    }();
    (void)installed;
}

std::string OpenedAndSaved(const std::string& xml) {
    try {
        static const QSFuzzTemporaryFile source("source.qsx");
        QSFuzzScriptDocument reopened;
        reopened.Get().ReadXMLFile(source.Write(xml));
        return QSFuzzSavedScript(reopened.Get());
    } catch (const QSException& error) {
        throw QSFuzzMismatch(
            kTarget, std::string("what was read saves a file that does not open: ") + error.what());
    }
}

void ReadSaveAndReadAgain(const std::string& input) {
    std::string first;
    {
        QSFuzzScriptDocument script;
        QSMemObject memory(0, 256);
        QSFuzzFill(memory, input);
        QSIDataStream stream(&memory);
        script.Get().Read(stream);
        first = QSFuzzSavedScript(script.Get());
    }
    const std::string completed = OpenedAndSaved(first);
    const std::string again = OpenedAndSaved(completed);
    if (WithStableMarkupIds(again) != WithStableMarkupIds(completed))
        throw QSFuzzMismatch(kTarget, "what was read back saves other bytes", completed, again);
}

} // namespace

int QSFuzzOlderScript(const uint8_t* data, size_t size) {
    Ensure();
    return QSFuzzRun(kTarget, data, size, ReadSaveAndReadAgain);
}

std::vector<QSFuzzSeed> QSFuzzOlderScriptSeeds() {
    Ensure();
    using namespace qs::test;
    std::vector<QSFuzzSeed> seeds;
    seeds.push_back({"signature-only", Q4File("")});
    {
        QSFuzzScriptDocument source;
        source.Get().GetSPText()->InsertText("INT. LIGHTHOUSE - NIGHT\rThe lamp turns.\rMARA",
                                             qs::textinterface::range::DOCUMENT, false, false);
        Q4Items names;
        names.Short(2).Object(Q4Items().PString("MARA")).Object(Q4Items().PString("JOS\xC3\x89"));
        Q4Items run;
        run.Long(0).Long(23).PString("1").PString("A").PString("mark").Long(2);
        Q4Items page;
        page.Long(0).Short(0).Short(1);
        Q4Items type;
        type.PString("Props").Short(0x012A).Long(7).Short(0);
        seeds.push_back(
            {"text-with-lists",
             Q4FileHeader() + Q4EngineRecords(source.Get().GetSPText()->GetRozavRef()) +
                 Q4Record(1797, Q4List({run}).Bytes()) + Q4Record(1799, names.Bytes()) +
                 Q4Record(1801, Q4List({type}).Bytes()) + Q4Record(1807, Q4List({page}).Bytes()) +
                 Q4End()});
        // A file cut short inside its first script record: the text before it is kept.
        seeds.push_back(
            {"cut-short", Q4FileHeader() +
                              Q4EngineRecords(source.Get().GetSPText()->GetRozavRef()) +
                              Q4Record(1797, Q4List({run}).Bytes()).substr(0, 30)});
    }
    {
        Q4Items font;
        font.PString("Courier").PString("").Short(12).Long(0).Long(0).Long(0).Long(0).Long(0);
        font.Short(0).Short(0);
        Q4Items element;
        element.Object(font).PString("Slug line").PString("Action").Short(1).Short(1).Short(0);
        element.Short(0).Short(12).Short(0x4609).Short(1).Short(3).Short(0).Short(0);
        Q4Items layout;
        layout.Object(font);
        for (const int value : {1, 1, 1, 1, 0, 40, 560, 72, 60, 500, 0, 1, 0, 0})
            layout.Short(value);
        seeds.push_back({"elements-and-layout", Q4File(Q4Record(1798, Q4List({element}).Bytes()) +
                                                       Q4Record(1804, layout.Bytes()))});
    }
    {
        // A header of a page-number field and a date field.
        QSRozavText header(nullptr, nullptr, nullptr, true);
        header.InsertText("Page  of ", qs::textinterface::range::DOCUMENT, false, false);
        mem_globals* memory = QKRozavDependancyMgr::Globals().mem_globals;
        for (const auto& [kind, offset] : {std::pair<int64_t, int64_t>{2, 9}, {1, 5}})
            PgEngineInsertEmbed(header.GetRozavRef(),
                                PgEngineNewEmbedRef(memory, kind, nullptr, 0, 0, 0, 0, false),
                                offset, 0, nullptr, 0, 0);
        const std::string document = Q4EngineRecords(header.GetRozavRef()) +
                                     Q4EngineObjects(header.GetRozavRef()) + Q4End();
        seeds.push_back(
            {"header-fields", Q4File(Q4Record(1808, Q4Items().Raw(document).Bytes()))});
    }
    return seeds;
}
