// The save panel of a document in one of several formats: one filter per format, the chosen
// filter naming the format, the extension appended, the notice run before the save, a failed
// save alerted and a saved document's folder shown first.
#include "app/shell/QKSaveAsDialogBase.h"
#include "core/base/QSException.h"
#include "core/documents/QSDocument.h"
#include "core/files/QSFileSpec.h"
#include "platform/QKDocument.h"
#include "support/core/FakePreferences.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/platform/dialogs/AnswerNextDialog.h"

#include <gtest/gtest.h>

#include <QFileDialog>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the real save panel logic of QKSaveAsDialogBase while writing no file: Save only notes
// the format and destination in the test's log, or throws on request. The tests queue an answer
// for the next file panel, call Run, and then compare its result with the log, which panel, save
// and alert share in the order they happen. The fixture's fake preferences and recording dialog
// factory keep settings and alerts within the test.
class LoggedSaveAsDialog : public QKSaveAsDialogBase {
public:
    LoggedSaveAsDialog(QSDocument& document, std::vector<std::string>& log)
        : QKSaveAsDialogBase(document, {"Text", "Text with Layout", "HTML"}, {"txt", "txt", "html"},
                             "Export", "Pilot/Draft"),
          mLog(log) {}
    bool mFail = false;

protected:
    void Save(const QSFileSpec& destination, const std::string& formatName, bool) override {
        mLog.push_back("save " + formatName + " " + destination.GetPath());
        if (mFail)
            throw QSException("The disk is full", 0);
    }

private:
    std::vector<std::string>& mLog;
};

// A document with a file and nothing to write.
class FiledDocument : public QKDocument {
public:
    // Passing itself to the QSDocument links the two, which lets the dialog find the file from the
    // plain document it is given.
    explicit FiledDocument(QSFileSpec file) {
        SetDocument(std::make_shared<QSDocument>(this));
        SetFileSpec(file);
    }
    void WriteToFile(QSFile&) override {}
    std::string GetNativeData() override { return {}; }
    int GetNativeFileKind() const override { return 6; }
};

class SaveAsDialogBaseTest : public ::testing::Test {
protected:
    // Chooses the filter and types the name into the next panel, then confirms it.
    void ChooseNext(const std::string& filter, const std::string& name) {
        AnswerNextDialog<QFileDialog>([this, filter, name](QFileDialog& panel) {
            // Logged before anything is changed, so the entry shows the title and filters as the
            // dialog set them up.
            mLog.push_back("panel '" + panel.windowTitle().toStdString() + "' " +
                           panel.nameFilters().join("; ").toStdString());
            panel.setDirectory(QString::fromStdString(mFolder.Path().string()));
            panel.selectNameFilter(QString::fromStdString(filter));
            panel.selectFile(QString::fromStdString(name));
            // QFileDialog's accept is protected, so it is invoked by name as a slot.
            QMetaObject::invokeMethod(&panel, "accept");
        });
    }

    // Declared before mDialogs, which is constructed with it and writes the alerts into it.
    std::vector<std::string> mLog;
    FakePreferences mPreferences;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
    QSTemporaryFolder mFolder;
    // Has no platform document behind it, unlike FiledDocument, so it offers no folder to start
    // in.
    QSDocument mDocument{nullptr};
};

} // namespace

TEST_F(SaveAsDialogBaseTest, TheChosenFilterNamesTheFormatAndItsExtensionIsAppended) {
    LoggedSaveAsDialog dialog(mDocument, mLog);
    // "Text" and "Text with Layout" share the extension txt. The format in the log can therefore
    // come only from the chosen filter, while "pilot" becomes "pilot.txt" for either.
    ChooseNext("Text with Layout (*.txt)", "pilot");
    EXPECT_TRUE(dialog.Run());
    const std::string saved = (mFolder.Path() / "pilot.txt").string();
    EXPECT_EQ(mLog, (std::vector<std::string>{
                        "panel 'Export' Text (*.txt); Text with Layout (*.txt); HTML (*.html)",
                        "save Text with Layout " + saved}));
    // The key ends in the format's name, so each format has its own setting. A missing key or a
    // value that is not a bool throws here and fails the test.
    EXPECT_FALSE(std::get<bool>(mPreferences.mValues.at("Show Export To Text with Layout")));

    // A name that already ends with the extension keeps it once.
    mLog.clear();
    // The extension is matched without regard to case, and the typed spelling is kept: neither
    // "pilot.HTML.html" nor "pilot.html" comes out.
    ChooseNext("HTML (*.html)", "pilot.HTML");
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ(mLog.back(), "save HTML " + (mFolder.Path() / "pilot.HTML").string());
}

TEST_F(SaveAsDialogBaseTest, CancelSavesNothing) {
    LoggedSaveAsDialog dialog(mDocument, mLog);
    // This answer logs nothing itself, so an empty log means that neither a save nor an alert took
    // place.
    AnswerNextDialog<QFileDialog>([](QFileDialog& panel) { panel.reject(); });
    EXPECT_FALSE(dialog.Run());
    EXPECT_TRUE(mLog.empty());
    EXPECT_TRUE(mPreferences.mValues.empty());
}

TEST_F(SaveAsDialogBaseTest, AFailedSaveAlertsWithItsReasonAndAnswersFalse) {
    LoggedSaveAsDialog dialog(mDocument, mLog);
    dialog.mFail = true;
    ChooseNext("HTML (*.html)", "pilot");
    EXPECT_FALSE(dialog.Run());
    // Panel, attempted save and alert make three entries. The assertion ends the test on any other
    // count, before the third is read.
    ASSERT_EQ(mLog.size(), 3U);
    EXPECT_NE(mLog[2].find("could not be saved as HTML. [The disk is full]"), std::string::npos)
        << mLog[2];
}

TEST_F(SaveAsDialogBaseTest, TheProposedNameHoldsNoSlash) {
    LoggedSaveAsDialog dialog(mDocument, mLog);
    AnswerNextDialog<QFileDialog>([this](QFileDialog& panel) {
        // Takes what follows the last slash. Had the slash of "Pilot/Draft" survived, this would
        // give "Draft", so the full "Pilot-Draft" shows that it was replaced.
        mLog.push_back(panel.selectedFiles().value(0).section('/', -1).toStdString());
        panel.reject();
    });
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ(mLog, (std::vector<std::string>{"Pilot-Draft"}));
}

TEST_F(SaveAsDialogBaseTest, ASavedDocumentsPanelOpensInTheDocumentsFolder) {
    const std::filesystem::path drafts = mFolder.Path() / "drafts";
    // Must exist before the panel opens, so that the panel can start in it.
    std::filesystem::create_directory(drafts);
    FiledDocument document(QSFileSpec((drafts / "pilot.qsx").string()));
    LoggedSaveAsDialog dialog(*document.GetDocument(), mLog);
    AnswerNextDialog<QFileDialog>([this](QFileDialog& panel) {
        mLog.push_back(panel.directory().absolutePath().toStdString());
        mLog.push_back(panel.selectedFiles().value(0).toStdString());
        panel.reject();
    });
    EXPECT_FALSE(dialog.Run());
    // The folder comes from the document's file, but the proposed name is still the dialog's own
    // "Pilot-Draft" and not the file's "pilot".
    EXPECT_EQ(mLog, (std::vector<std::string>{drafts.string(), (drafts / "Pilot-Draft").string()}));
}
