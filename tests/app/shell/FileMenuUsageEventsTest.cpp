// The usage events of a script window's File menu: each item reports its event when chosen, and
// an export also reports the format it wrote; a cancelled export reports only the item.
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/core/EventRecorder.h"
#include "support/platform/dialogs/AnswerNextDialog.h"

#include <QFileDialog>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FileMenuUsageEventsTest : public DocumentWindowFixture {
protected:
    QKSPDocument* OpenSample() {
        const fs::path sample = mFolder.Path() / "sample.qsx";
        // Overwriting lets this be called again in the same folder, where a plain copy_file would
        // throw.
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", sample,
                      fs::copy_options::overwrite_existing);
        return Open<QKSPDocument>(sample);
    }
    // Answers the next save panel with the filter, or cancels it for an empty filter.
    void ChooseNext(const std::string& filter, const std::string& name) {
        // The handler runs once the panel is up, after this method has returned, so it holds its
        // own copies of filter and name.
        AnswerNextDialog<QFileDialog>([this, filter, name](QFileDialog& panel) {
            if (filter.empty()) {
                panel.reject();
                return;
            }
            panel.setDirectory(QString::fromStdString(mFolder.Path().string()));
            panel.selectNameFilter(QString::fromStdString(filter));
            panel.selectFile(QString::fromStdString(name));
            QMetaObject::invokeMethod(&panel, "accept");
        });
    }

    // Declared before mTracker, which is built on it: members are destroyed in reverse order, so
    // the recorder goes first and the list outlives it.
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
};

} // namespace

TEST_F(FileMenuUsageEventsTest, AnExportReportsTheItemThenTheFormatItWrote) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    // Rows hold the complete list of events expected from one choice of the item. The PDF row and
    // the cancelled one both expect the item's event alone, with no event for a format.
    const struct Case {
        const char* filter;
        std::vector<std::string> events;
    } cases[] = {
        {"Template (*.qsxt)", {"Export", "ExportQSXT"}},
        {"RTF (*.rtf)", {"Export", "ExportRTF"}},
        {"Text (*.txt)", {"Export", "ExportTXT"}},
        {"Text with Layout (*.txt)", {"Export", "ExportTXTLayout"}},
        {"HTML (*.html)", {"Export", "ExportHTML"}},
        {"Scheduling (*.sex)", {"Export", "ExportSchedExp"}},
        {"File Converter (*.fcf)", {"Export", "ExportFCF"}},
        {"Script-Based Editing (*.txt)", {"Export", "ExportAvid"}},
        {"Tab-Delimited (*.txt)", {"Export", "ExportTabDial"}},
        {"PDF Document (*.pdf)", {"Export"}},
        {"", {"Export"}},
    };
    int exported = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // Drops what opening the script or the previous row recorded, so that the comparison below
        // covers this export only.
        mEvents.clear();
        // Names run export1, export2 and so on, so the several .txt formats don't land on one file
        // and make the panel ask about replacing it.
        ChooseNext(c.filter, "export" + std::to_string(++exported));
        EXPECT_TRUE(Choose(*document, WindowOf(*document).itemWithTag(kQSExportCommand)));
        // Compares whole lists, so an extra event or the format before the item fails as well as a
        // missing one.
        EXPECT_EQ(mEvents, c.events);
    }
    EXPECT_TRUE(AlertsOf(mLog).empty());
}

TEST_F(FileMenuUsageEventsTest, SaveRevertAndCloseReportTheirEvents) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    Type(*document, "x");
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "saveDocument")));
    EXPECT_FALSE(document->IsModified());
    // The list isn't cleared beforehand, so this also requires that opening the script and typing
    // in it report nothing.
    EXPECT_EQ(mEvents, std::vector<std::string>{"Save"});

    mEvents.clear();
    // A fresh change gives Revert something to discard, and the button that answers its question
    // has to be set before the item is chosen.
    Type(*document, "y");
    mDialogs->mPress = "Revert";
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "revertDocumentToSaved")));
    // Queued calls wait for an event loop, which this test doesn't run, so they are delivered by
    // hand before the events are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(mEvents, std::vector<std::string>{"Revert"});

    // Closing the last window quits, which a test cannot: a second script keeps the program up.
    fs::copy_file(mFolder.Path() / "sample.qsx", mFolder.Path() / "other.qsx");
    QKSPDocument* other = Open<QKSPDocument>(mFolder.Path() / "other.qsx");
    ASSERT_NE(other, nullptr);
    // Opening the second script may not count towards the events of closing it.
    mEvents.clear();
    ASSERT_TRUE(Choose(*other, ItemWithAction(*other, "performClose")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(mEvents, std::vector<std::string>{"Close"});
    // Only the second script was closed; the first is still open.
    EXPECT_EQ(mController->GetDocuments().size(), 1u);
}
