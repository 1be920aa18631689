// File ▸ Save as PDF… of a script's window: the script printed into the PDF file the save panel
// chooses, with its title page when the panel's box says so, the script itself left as it was;
// a cancelled panel writes nothing. A rich text's panel has no box.
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "support/PDFReader.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/core/FakePreferences.h"
#include "support/platform/dialogs/AnswerNextDialog.h"

#include <QCheckBox>
#include <QFileDialog>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SaveAsPDFTest : public DocumentWindowFixture {
protected:
    QKRozavDocument* OpenCopy(const fs::path& source, const char* name) {
        const fs::path file = mFolder.Path() / name;
        fs::copy_file(source, file);
        return Open<QKRozavDocument>(file);
    }
    // Answers the next panel: notes its proposed name and box, sets the box when told, then
    // saves under the name, or cancels without one.
    void AnswerPanel(std::optional<bool> box, const std::string& name) {
        AnswerNextDialog<QFileDialog>([this, box, name](QFileDialog& panel) {
            auto* include = panel.findChild<QCheckBox*>("includeTitlePage");
            mShownBox = include ? std::optional<bool>(include->isChecked()) : std::nullopt;
            const QStringList chosen = panel.selectedFiles();
            mProposed = chosen.isEmpty() ? "" : fs::path(chosen.first().toStdString()).filename();
            if (include != nullptr && box)
                include->setChecked(*box);
            if (name.empty()) {
                QMetaObject::invokeMethod(&panel, "reject");
                return;
            }
            panel.setDirectory(QString::fromStdString(mFolder.Path().string()));
            panel.selectFile(QString::fromStdString(name));
            QMetaObject::invokeMethod(&panel, "accept");
        });
    }
    bool SaveAsPDF(QKRozavDocument& document) {
        return Choose(document, WindowOf(document).itemWithTag(kQSSaveAsPDFCommand));
    }
    size_t PagesOf(const char* name) const {
        return ReadPDF((mFolder.Path() / name).string()).mPageSizes.size();
    }
    std::optional<bool> StoredBox() const {
        const auto found = mPreferences.mValues.find("Include title page in PDF");
        if (found == mPreferences.mValues.end())
            return std::nullopt;
        return std::get<bool>(found->second);
    }

    FakePreferences mPreferences;
    ScopedFake<QSPrintingPrefs, QSPrintingPrefs> mPrintingPrefs;
    std::optional<bool> mShownBox;
    std::string mProposed;
};

} // namespace

TEST_F(SaveAsPDFTest, TheBoxPutsTheTitlePageInAndIsRememberedOnlyWhenSaving) {
    QKRozavDocument* document =
        OpenCopy(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", "sample.qsx");
    ASSERT_NE(document, nullptr);
    // The paper choices are not the PDF's, and stay as they were.
    QSPrintingPrefs::The().mPrintTitlePage = true;
    QSPrintingPrefs::The().mWhichPages = 2;

    AnswerPanel(true, "with.pdf");
    EXPECT_TRUE(SaveAsPDF(*document));
    EXPECT_EQ(mShownBox, std::optional<bool>(true)) << "on while the preference is absent";
    EXPECT_EQ(mProposed, "sample");
    EXPECT_EQ(PagesOf("with.pdf"), 2u);
    EXPECT_EQ(StoredBox(), std::optional<bool>(true));

    AnswerPanel(false, "without.pdf");
    EXPECT_TRUE(SaveAsPDF(*document));
    EXPECT_EQ(PagesOf("without.pdf"), 1u);
    EXPECT_EQ(StoredBox(), std::optional<bool>(false));

    // Cancelled after turning the box on: the preference stays off, nothing is written.
    AnswerPanel(true, "");
    EXPECT_TRUE(SaveAsPDF(*document));
    EXPECT_EQ(mShownBox, std::optional<bool>(false));
    EXPECT_EQ(StoredBox(), std::optional<bool>(false));
    // The script, its lock while it is open, and the two PDFs.
    EXPECT_EQ(QSEntryCount(mFolder.Path()), 4);

    EXPECT_TRUE(QSPrintingPrefs::The().mPrintTitlePage);
    EXPECT_EQ(QSPrintingPrefs::The().mWhichPages, 2);
    EXPECT_TRUE(AlertsOf(mLog).empty());
    EXPECT_FALSE(document->IsModified());
}

TEST_F(SaveAsPDFTest, ARichTextsPanelHasNoBoxAndProposesItsNameWithoutItsLastExtension) {
    QKRozavDocument* document =
        OpenCopy(fs::path(QS_TEST_DATA_DIR) / "text-document.qsx", "Notes.rtf.qsx");
    ASSERT_NE(document, nullptr);
    AnswerPanel(true, "notes.pdf");
    EXPECT_TRUE(SaveAsPDF(*document));
    EXPECT_EQ(mShownBox, std::nullopt);
    EXPECT_EQ(mProposed, "Notes");
    EXPECT_GE(PagesOf("notes.pdf"), 1u);
    EXPECT_EQ(StoredBox(), std::nullopt);
}
