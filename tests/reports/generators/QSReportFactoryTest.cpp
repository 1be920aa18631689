// Each report command makes its report into the document kind that holds it.
#include "reports/generators/QSReportFactory.h"

#include "core/commands/QSCommandNumbers.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/generators/QSCastReport.h"
#include "reports/generators/QSReportImp.h"
#include "reports/generators/QSSceneReport.h"
#include "reports/generators/QSScriptReport.h"
#include "reports/generators/QSStatisticsReport.h"
#include "reports/prefs/QSScriptReportPrefs.h"
#include "reports/prefs/QSTagsReportPrefs.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/reports/RecordingReportFactory.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qs::test::RecordingReportFactory;

// The script text comes from the base fixture and is used where real generators are made; the
// choice of document kind is tested with a recording factory and preferences alone.
class QSReportFactoryTest : public qs::test::ScriptTextTest {
protected:
    FakePrefsDataStore mStore;
};

TEST_F(QSReportFactoryTest, OnlyTheScriptFormatAndTheTagsReportMakeAScript) {
    struct Case {
        int command;
        int format;
        const char* kind;
    };
    // The format counts for the script report alone, where 1 gives a text and 0, 2 and -7 give a
    // script. The tags report makes a script whatever the format, and the other commands, among
    // them the unknown 9999, make a text.
    for (const Case& c : {Case{kQSScriptReportCommand, 0, "script"},
                          Case{kQSScriptReportCommand, 1, "text"},
                          // A damaged or foreign format is read as the script format.
                          Case{kQSScriptReportCommand, 2, "script"},
                          Case{kQSScriptReportCommand, -7, "script"},
                          Case{kQSTagsReportCommand, 0, "script"},
                          Case{kQSSceneReportCommand, 0, "text"},
                          Case{kQSCastReportCommand, 0, "text"},
                          Case{2606, 0, "text"}, Case{9999, 0, "text"}}) {
        SCOPED_TRACE(std::to_string(c.command) + "/" + std::to_string(c.format));
        // A new factory for each case starts with an empty record, so the comparison below sees
        // the documents of this case alone.
        RecordingReportFactory factory;
        QSScriptReportPrefs script;
        script.SetReportFormat(c.format);
        QSTagsReportPrefs tags;
        // The two preference types are cast to their base because a conditional expression needs
        // one common type.
        QSReportPrefs* prefs = c.command == kQSTagsReportCommand
                                   ? static_cast<QSReportPrefs*>(&tags)
                                   : static_cast<QSReportPrefs*>(&script);
        factory.NewReportDocument(c.command, prefs);
        // Comparing the whole list also proves that a single document was made, not just one of
        // the right kind.
        EXPECT_EQ(factory.mDocuments, std::vector<std::string>{c.kind});
    }
}

TEST_F(QSReportFactoryTest, EachCommandMakesItsGeneratorAndOthersTheStatistics) {
    QSMultiPageText output(nullptr, nullptr);
    QSScriptReportPrefs prefs;
    const auto make = [&](int command) {
        return QSReportImp::Create(command, *mText, &output, &prefs, "Pilot.qsx");
    };
    // The pointer that make returns lives until the whole comparison is done. Keeping the raw
    // pointer in a variable instead would leave it dangling.
    EXPECT_NE(dynamic_cast<QSSceneReport*>(make(kQSSceneReportCommand).get()), nullptr);
    EXPECT_NE(dynamic_cast<QSCastReport*>(make(kQSCastReportCommand).get()), nullptr);
    EXPECT_NE(dynamic_cast<QSScriptReport*>(make(kQSScriptReportCommand).get()), nullptr);
    // Commands without a generator of their own end in the statistics report, and so does 0.
    for (int command : {2606, 9999, 0}) {
        SCOPED_TRACE(command);
        EXPECT_NE(dynamic_cast<QSStatisticsReport*>(make(command).get()), nullptr);
    }
}

} // namespace
