// The document's save panels over open documents: the template panel writes the template
// format, a file open in another window is refused and the panel shown again, and a format the
// document does not offer fails with its reason.
#include "app/shell/QKSaveAsDialog.h"

#include "app/QKQuillstoneCommonDialogFactory.h"

#include "app/shell/QKDocumentController.h"
#include "app/shell/QKRozavDocument.h"
#include "core/documents/QSDocument.h"
#include "core/prefs/QKRecentOpenedMgr.h"
#include "core/ui/QSCommonDialogFactory.h"
#include "core/ui/QSSaveAsDialog.h"
#include "document/QSRozavDocument.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/app/shell/FilePanelAnswers.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Gives the tests two scripts of the same content under different names, so that one can be open
// while the other is saved. The panels are answered by mAnswers, which also notes each panel
// shown, and the alerts are read from the fixture's log.
class SavePanelsTest : public DocumentWindowFixture {
protected:
    SavePanelsTest() {
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Path("sample.qsx"));
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Path("copy.qsx"));
    }
    fs::path Path(const std::string& name) const { return mFolder.Path() / name; }
    // Takes one name for each panel expected, in order; an empty name cancels that panel. It must
    // be called before the dialog runs.
    void AnswerPanels(std::vector<std::string> names) { mAnswers.Answer(mFolder.Path(), names); }
    // The list grows over the whole test: a second AnswerPanels does not empty it, so the counts
    // include the earlier panels.
    const std::vector<std::string>& Panels() const { return mAnswers.Panels(); }
    // The alerts the recording dialog factory logged.
    std::vector<std::string> Alerts() const {
        // rfind with position 0 can match only at the start, so this keeps the entries that begin
        // with "alert" and not those that merely contain it.
        std::vector<std::string> alerts;
        for (const std::string& entry : mLog)
            if (entry.rfind("alert", 0) == 0)
                alerts.push_back(entry);
        return alerts;
    }

    FilePanelAnswers mAnswers;
};
} // namespace

TEST_F(SavePanelsTest, TheTemplatePanelWritesTheTemplateFormat) {
    QKRozavDocument* script = Open<QKRozavDocument>(Path("sample.qsx"));
    ASSERT_NE(script, nullptr);
    QKSaveScriptAsTemplateDialog dialog(*script->GetDocument(), "Save as Template", "Mine");
    // The name has no extension; the file is expected as Mine.qsxt.
    AnswerPanels({"Mine"});
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ(Panels(), std::vector<std::string>{"panel 'Save as Template' *.qsxt (*.qsxt)"});
    std::ifstream in(Path("Mine.qsxt"));
    const std::string written(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(written.find("<?xml"), std::string::npos);
    EXPECT_EQ(dialog.GetChosenFormat(), "*.qsxt");
    // Asserted because the next line goes through the pointer.
    ASSERT_NE(dialog.GetChosenFile(), nullptr);
    EXPECT_EQ(dialog.GetChosenFile()->GetPath(), Path("Mine.qsxt").string());

    // A copy shows the same panel; cancelling it keeps what the last panel chose.
    const std::shared_ptr<QKSaveScriptAsTemplateDialog> copy = dialog.Clone();
    AnswerPanels({""});
    EXPECT_FALSE(copy->Run());
    EXPECT_EQ(Panels().size(), 2u);
    // The copy was never answered with a file, so its format can only have come from the dialog it
    // was cloned from.
    EXPECT_EQ(copy->GetChosenFormat(), "*.qsxt");
}

TEST_F(SavePanelsTest, AFileOpenInAnotherWindowIsRefusedAndThePanelShownAgain) {
    ASSERT_NE(Open<QKRozavDocument>(Path("sample.qsx")), nullptr);
    QKRozavDocument* copy = Open<QKRozavDocument>(Path("copy.qsx"));
    ASSERT_NE(copy, nullptr);
    QKSaveAsDialog dialog(*copy->GetDocument(), {"Quillstone Script"}, {"qsx"}, "Save As", "");
    // The first answer is refused, which brings the panel up again, and the empty second one
    // cancels it. That makes two panels and one alert for a single Run.
    AnswerPanels({"sample.qsx", ""});
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ(Panels().size(), 2u);
    const std::vector<std::string> alerts = Alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("alert “sample.qsx” is open in Quillstone."), std::string::npos)
        << alerts[0];
    // A refused file must not be left behind as the chosen one.
    EXPECT_EQ(dialog.GetChosenFile(), nullptr);
}

TEST_F(SavePanelsTest, AFormatTheDocumentDoesNotOfferFailsWithItsReason) {
    QKRozavDocument* script = Open<QKRozavDocument>(Path("sample.qsx"));
    ASSERT_NE(script, nullptr);
    // The dialog is made by the application's factory directly, which takes the unknown format
    // without complaint: the panel is still shown, and the failure comes only when the document is
    // to be written.
    const std::unique_ptr<QSSaveAsDialog> dialog =
        QKQuillstoneCommonDialogFactory().CreateSaveAsDialog(*script->GetDocument(), {"Bogus"},
                                                             {"bog"}, "Save As", "");
    AnswerPanels({"other"});
    EXPECT_FALSE(dialog->Run());
    EXPECT_EQ(Panels(), std::vector<std::string>{"panel 'Save As' Bogus (*.bog)"});
    const std::vector<std::string> alerts = Alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("could not be saved as Bogus. [The document cannot be saved as "
                             "Bogus.]"),
              std::string::npos)
        << alerts[0];
    // The name is checked with the extension the panel would have given it, "other" becoming
    // "other.bog".
    EXPECT_FALSE(fs::exists(Path("other.bog")));
}

TEST_F(SavePanelsTest, SaveAsOffersTheDocumentsOwnFormatAndTheDocumentTakesTheFile) {
    // The controller gets its panel from the current dialog factory, so the application's own is
    // put in place for this test.
    ScopedFake<QSCommonDialogFactory, QKQuillstoneCommonDialogFactory> panels;
    QKRozavDocument* script = Open<QKRozavDocument>(Path("copy.qsx"));
    ASSERT_NE(script, nullptr);
    // Marked as modified beforehand, so that the check after saving shows that the save cleared
    // the mark.
    script->SetModified(true);
    AnswerPanels({"renamed"});
    EXPECT_TRUE(mController->SaveDocumentAs(*script));
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_NE(Panels()[0].find("Quillstone Script (*.qsx)"), std::string::npos) << Panels()[0];
    EXPECT_TRUE(fs::exists(Path("renamed.qsx")));
    EXPECT_EQ(script->GetFileSpec().GetPath(), Path("renamed.qsx").string());
    EXPECT_FALSE(script->IsModified());
    EXPECT_TRUE(Alerts().empty());
    // The new file heads File ▸ Open Recent, before the one the document was opened from.
    const std::vector<std::string> recent = QKRecentOpenedMgr().GetFiles();
    // Asserted before the first two entries are read by index.
    ASSERT_GE(recent.size(), 2u);
    EXPECT_EQ(recent[0], Path("renamed.qsx").lexically_normal().string());
    EXPECT_EQ(recent[1], Path("copy.qsx").lexically_normal().string());

    // Cancel saves nothing and keeps the file.
    AnswerPanels({""});
    EXPECT_FALSE(mController->SaveDocumentAs(*script));
    EXPECT_EQ(script->GetFileSpec().GetPath(), Path("renamed.qsx").string());
    // The whole list is compared, so a cancelled panel may neither add an entry nor change the
    // order.
    EXPECT_EQ(QKRecentOpenedMgr().GetFiles(), recent);
}
