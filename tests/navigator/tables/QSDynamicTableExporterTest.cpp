/*
 * Runs a table's CSV export from the Export call through the save panel to the bytes on disk. The
 * fixture puts fakes in place of the display manager, the dialog factory and the analytics
 * tracker, so a test picks the target by setting the typed path before it exports. Most tests
 * build a LoggingTable with an exporter, give it rows, call Export and compare the returned result
 * with the file left in the temporary folder. Failing and canceled exports are also checked for
 * what they leave behind.
 */
#include "navigator/tables/QSDynamicTableExporter.h"

#include "core/base/QSAnalytics.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"
#include "support/core/TestData.h"
#include "support/navigator/NavigatorFakes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace qs::test {
namespace {

// Joins the three parts of an event with slashes, so an event with an empty text ends in a slash.
// The list belongs to the caller and has to outlive the tracker.
class EventLog : public QSAnalyticsTracker {
public:
    explicit EventLog(std::vector<std::string>& events) : mEvents(events) {}
    void TrackEvent(const std::string& event, const std::string& group,
                    const std::string& text) override {
        mEvents.push_back(event + "/" + group + "/" + text);
    }

private:
    std::vector<std::string>& mEvents;
};

// Builds a row from column and text pairs in the order given. No cell gets a sort value of its
// own.
QSDynamicTableRow Row(std::vector<std::pair<std::string, std::string>> cells) {
    QSDynamicTableRow row;
    for (auto& [column, text] : cells)
        row.emplace_back(column, text, QSDynamicTableCell::kNoSortValue);
    return row;
}

class QSDynamicTableExporterTest : public ::testing::Test {
protected:
    // The fake display manager gets a bare pointer to mDocument. Every export goes to out.csv in
    // the temporary folder unless a test sets another path.
    QSDynamicTableExporterTest() {
        mDisplays->mDocument = &mDocument;
        mPanels->mTyped = (mFolder.Path() / "out.csv").string();
    }

    QSExportResult Export(LoggingTable& table) { return table.Export(); }

    // Both lists stand ahead of the fakes that are built on them: members are destroyed in reverse
    // order, so the lists go last.
    std::vector<std::string> mLog;
    std::vector<std::string> mEvents;
    QSTemporaryFolder mFolder;
    NamedDocument mDocument{"Pilot.qsx"};
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    ScopedFake<QSCommonDialogFactory, TypedSavePanels> mPanels{mLog};
    ScopedFake<QSAnalyticsTracker, EventLog> mTracker{mEvents};
};

TEST_F(QSDynamicTableExporterTest, WritesTheRowsByteForByte) {
    struct Case {
        const char* file;
        QSDynamicTableRows rows;
    };
    const Case cases[] = {
        {"one-row.csv", {Row({{"Intro", "INT"}, {"Location", "HOUSE"}, {"Time", "DAY"}})}},
        {"quotes-commas-and-empty-cells.csv",
         {Row({{"Title", "a\",b"}, {"Summary", ""}}),
          Row({{"Title", ""}, {"Summary", "two\nlines"}})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The rows as shown, in the order they were given.
        LoggingTable table(mLog, QSDynamicTable::kTags, std::make_shared<QSSceneDynamicExporter>());
        // Sets a sort column without sorting. The one-row case has no "Summary" column at all, and
        // its file has to come out the same regardless.
        table.mSortColumn = "Summary";
        table.SetRows(c.rows);
        EXPECT_EQ(Export(table), (QSExportResult{true, "Exported to CSV."}));
        EXPECT_EQ(mFolder.ReadFile("out.csv"), ReadTestData(c.file));
    }
}

TEST_F(QSDynamicTableExporterTest, QuotesEveryFieldAndDoublesItsQuotes) {
    const QSDynamicTableExporter exporter;
    // The quote inside is doubled and a pair goes round the whole: the four characters a",b become
    // seven.
    EXPECT_EQ(exporter.Quote("a\",b"), "\"a\"\",b\"");
    EXPECT_EQ(exporter.Quote(""), "\"\"");
    // Two quotes double to four, and the enclosing pair makes six.
    EXPECT_EQ(exporter.Quote("\"\""), "\"\"\"\"\"\"");
}

TEST_F(QSDynamicTableExporterTest, ProposesTheDocumentNameAndTheExportName) {
    struct Case {
        const char* table;
        std::shared_ptr<QSDynamicTableExporter> exporter;
        const char* panel;
        bool tracked;
    };
    // Scenes and tags share an exporter class and get the same proposal, so the second word of the
    // name comes from the exporter and not from the table. The first is the document's name
    // without its extension: "Pilot.qsx" gives "Pilot".
    const Case cases[] = {
        {QSDynamicTable::kScenes, std::make_shared<QSSceneDynamicExporter>(),
         "save panel 'Pilot Scenes.csv'", false},
        {QSDynamicTable::kTags, std::make_shared<QSSceneDynamicExporter>(),
         "save panel 'Pilot Scenes.csv'", false},
        {QSDynamicTable::kCharacters, std::make_shared<QSCharacterDynamicExporter>(),
         "save panel 'Pilot Characters Traits.csv'", true},
        {QSDynamicTable::kScriptNotes, std::make_shared<QSDynamicTableExporter>(),
         "save panel 'Pilot SN.csv'", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // The fixture's lists are shared by all cases; without clearing, an event of the
        // characters case would still be there for the script notes case.
        mLog.clear();
        mEvents.clear();
        LoggingTable table(mLog, c.table, c.exporter);
        table.SetRows({Row({{"Name", "ANN"}})});
        EXPECT_TRUE(Export(table).mSuccess);
        ASSERT_FALSE(mLog.empty());
        // The panel has to be the last thing logged, so a log line written after it would break
        // this check.
        EXPECT_EQ(mLog.back(), c.panel);
        EXPECT_EQ(mEvents, c.tracked ? std::vector<std::string>{"ExportCSV/CharacterTraits/"}
                                     : std::vector<std::string>{});
    }
}

// The file gets ".csv" unless the writer typed a name that ends with it, in that case.
TEST_F(QSDynamicTableExporterTest, TheTypedNameEndsInCsv) {
    struct Case {
        const char* typed;
        const char* written;
    };
    for (const Case& c : {Case{"x.txt", "x.txt.csv"}, Case{"Pilot", "Pilot.csv"},
                          Case{"Report.csv", "Report.csv"}, Case{"Report.CSV", "Report.CSV.csv"}}) {
        SCOPED_TRACE(c.typed);
        mPanels->mTyped = (mFolder.Path() / c.typed).string();
        LoggingTable table(mLog, QSDynamicTable::kTags, std::make_shared<QSSceneDynamicExporter>());
        table.SetRows({Row({{"Name", "ANN"}})});
        EXPECT_EQ(Export(table), (QSExportResult{true, "Exported to CSV."}));
        // The file starts with the UTF-8 byte order mark, and lines are parted by a line feed with
        // none after the last row. The escaped quote after \xBF also ends that hex escape, which
        // would otherwise swallow any hex digit that follows.
        EXPECT_EQ(mFolder.ReadFile(c.written), "\xEF\xBB\xBF\"Name\"\n\"ANN\"");
        // "Report.csv" is written under the typed name itself, so there is no second name that has
        // to be absent.
        if (std::string(c.typed) != c.written) {
            EXPECT_FALSE(std::filesystem::exists(mFolder.Path() / c.typed));
        }
    }
}

// The same row and the same exporter class give two different files, so the table's name decides
// which form is written. The second export also replaces the out.csv of the first.
TEST_F(QSDynamicTableExporterTest, TheScenesTableExportsItsRowsExportFormsOthersTheirRowsAsShown) {
    LoggingTable scenes(mLog, QSDynamicTable::kScenes, std::make_shared<QSSceneDynamicExporter>());
    scenes.SetRows({Row({{"Name", "ANN"}})});
    Export(scenes);
    EXPECT_EQ(mFolder.ReadFile("out.csv"), "\xEF\xBB\xBF\"Name\"\n\"ANN (export)\"");
    LoggingTable tags(mLog, QSDynamicTable::kTags, std::make_shared<QSSceneDynamicExporter>());
    tags.SetRows({Row({{"Name", "ANN"}})});
    Export(tags);
    EXPECT_EQ(mFolder.ReadFile("out.csv"), "\xEF\xBB\xBF\"Name\"\n\"ANN\"");
}

TEST_F(QSDynamicTableExporterTest, AnswersWhyNothingWasWritten) {
    LoggingTable noExporter(mLog);
    noExporter.SetRows({Row({{"Name", "ANN"}})});
    EXPECT_EQ(Export(noExporter), (QSExportResult{false, "No export handler."}));

    LoggingTable empty(mLog, QSDynamicTable::kScenes, std::make_shared<QSSceneDynamicExporter>());
    EXPECT_EQ(Export(empty), (QSExportResult{false, "No data to export."}));
    // One row without cells counts as no data, just like no rows at all.
    empty.SetRows({QSDynamicTableRow()});
    EXPECT_EQ(Export(empty), (QSExportResult{false, "No data to export."}));

    LoggingTable table(mLog, QSDynamicTable::kScenes, std::make_shared<QSSceneDynamicExporter>());
    table.SetRows({Row({{"Name", "ANN"}})});
    // An empty path stands for a canceled panel. Canceling is reported as success with a message
    // of its own, and it must leave no file of any name in the folder.
    mPanels->mTyped.clear();
    EXPECT_EQ(Export(table), (QSExportResult{true, "Canceled export to CSV"}));
    EXPECT_EQ(QSEntryCount(mFolder.Path()), 0);

    // The typed path is still empty here, so a panel would answer with a cancel. Getting "No
    // document." instead shows that the document is checked first.
    mDisplays->mDocument = nullptr;
    EXPECT_EQ(Export(table), (QSExportResult{false, "No document."}));
}

TEST_F(QSDynamicTableExporterTest, ATargetThatCannotBeReplacedStaysAndTheFailureIsSaid) {
    // A folder with a file in it takes the target's name, and a plain file cannot replace that.
    std::filesystem::create_directory(mFolder.Path() / "taken.csv");
    mFolder.WriteFile("taken.csv/inside", "kept");
    mPanels->mTyped = (mFolder.Path() / "taken.csv").string();
    LoggingTable table(mLog, QSDynamicTable::kScenes, std::make_shared<QSSceneDynamicExporter>());
    table.SetRows({Row({{"Name", "ANN"}})});
    const QSExportResult result = Export(table);
    EXPECT_FALSE(result.mSuccess);
    // rfind with position 0 gives 0 only when the message starts with this text. What follows it
    // is left open.
    EXPECT_EQ(result.mMessage.rfind("Could not write the file: ", 0), 0U) << result.mMessage;
    EXPECT_EQ(mFolder.ReadFile("taken.csv/inside"), "kept");
    // Counts the folder "taken.csv" alone: a partly written file left beside it would make two.
    EXPECT_EQ(QSEntryCount(mFolder.Path()), 1);
}

TEST_F(QSDynamicTableExporterTest, AFolderThatRefusesTheFileKeepsTheOldOneAndSaysSo) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    mFolder.WriteFile("out.csv", "old");
    // Takes write permission from the folder but not from out.csv. Writing straight into the old
    // file would still work, so the failure expected below depends on the export having to create
    // an entry in the folder.
    ASSERT_EQ(::chmod(mFolder.Path().c_str(), 0555), 0);
    LoggingTable table(mLog, QSDynamicTable::kCharacters,
                       std::make_shared<QSCharacterDynamicExporter>());
    table.SetRows({Row({{"Name", "ANN"}})});
    // The result is kept and the permissions are given back before any check, so the folder can be
    // emptied again whatever the checks find.
    const QSExportResult result = Export(table);
    ::chmod(mFolder.Path().c_str(), 0755);
    EXPECT_FALSE(result.mSuccess);
    EXPECT_EQ(result.mMessage.rfind("Could not write the file: ", 0), 0U) << result.mMessage;
    EXPECT_EQ(mFolder.ReadFile("out.csv"), "old");
    // The characters exporter records an event when it succeeds, so a failed write must not be
    // counted as an export.
    EXPECT_TRUE(mEvents.empty());
}

} // namespace
} // namespace qs::test
