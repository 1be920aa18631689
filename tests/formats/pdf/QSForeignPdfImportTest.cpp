// Screenplays that other programs printed to PDF, read back as scripts the way the program opens
// a PDF: the pages laid out as text, then that text recognised in the PDF layout. Each fixture
// holds a title page, wrapped action, a speech continued over a page break under "(MORE)" and
// "(CONT'D)", and a running page number; its source sits beside it in data/:
//   office-suite-tall-word-boxes.pdf  soffice --headless --convert-to pdf of the .fodt, whose
//                                     word boxes (15.6 pt) are taller than its line step (12 pt)
//   text-to-pdf-courier.pdf           enscript -B -f Courier12 -s 0 --margins=108:36:36:36 -L 60
//                                     of the .txt, then ps2pdf
// and two that hold no text the import can read, made by ghostscript from the .ps beside them:
//   password-protected.pdf            gs -sDEVICE=pdfwrite -sUserPassword=secret
//                                     -sOwnerPassword=owner -dEncryptionR=3 -dKeyLength=128
//   scanned-page-no-text.pdf          ps2pdf: a page holding a picture alone
#include "formats/pdf/QSPDFImporterHelper.h"

#include "core/base/QSException.h"
#include "formats/pdf/QSPdf.h"
#include "script/elements/QSElement.h"

#include "support/core/TestData.h"
#include "support/formats/TextImportFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qs::test::ImportedParagraph;
using qs::test::ReadTestData;
using E = QSElement;

const std::vector<ImportedParagraph>& LighthouseScript() {
    static const std::vector<ImportedParagraph> paragraphs = {
        {E::kSceneHeading, "INT. LIGHTHOUSE - NIGHT", ""},
        {E::kAction,
         "Rain hammers the windows of the lamp room. PETER (60s), weathered and stubborn, winds "
         "the old clockwork by hand while the beam sweeps across the black water.",
         ""},
        {E::kAction, "A radio crackles on the shelf.", ""},
        {E::kCharacter, "PETER", ""},
        {E::kParenthetical, "(to himself)", ""},
        {E::kDialogue, "One more night. Just one more night and then the boat comes.", ""},
        {E::kSceneHeading, "EXT. HARBOUR - CONTINUOUS", ""},
        {E::kAction, "ANNA (30s) runs along the pier, a lantern swinging in her hand.", ""},
        {E::kCharacter, "ANNA", ""},
        {E::kDialogue, "Peter! The ferry is not coming, the storm has closed the strait!", ""},
        {E::kCharacter, "PETER", ""},
        {E::kDialogue,
         "Then we wait. We have waited before, and we will wait again, as long as the light "
         "keeps turning and the keepers keep their posts.",
         ""},
        {E::kAction, "Anna climbs the iron stairs two at a time, her coat streaming with water.",
         ""},
        {E::kTransition, "CUT TO:", ""},
        {E::kSceneHeading, "INT. LAMP ROOM - LATER", ""},
        {E::kAction,
         "The storm has passed. Grey light fills the room and the great lens stands still at "
         "last.",
         ""},
        {E::kCharacter, "ANNA", ""},
        {E::kParenthetical, "(quietly)", ""},
        {E::kDialogue, "You knew the ferry would not come.", ""},
        {E::kCharacter, "PETER", ""},
        {E::kDialogue, "I always know. The sea tells me.", ""},
        {E::kAction, "He opens the window. Gulls wheel over the harbour.", ""},
        {E::kTransition, "FADE OUT.", ""},
    };
    return paragraphs;
}

// The title page's lines, each with its alignment.
std::vector<std::pair<int, std::string>> TitleLines(const std::vector<QSTitlePageItem>& items) {
    std::vector<std::pair<int, std::string>> lines;
    for (const QSTitlePageItem& item : items)
        lines.emplace_back(item.mAlignment, item.mText);
    return lines;
}

class QSForeignPdfImportTest : public qs::test::TextImportTest {
protected:
    void TearDown() override { QSPdfShutdown(); }
};

} // namespace

TEST_F(QSForeignPdfImportTest, ScriptsOtherProgramsPrintedReadBackWhole) {
    const std::vector<std::pair<int, std::string>> titlePage = {
        {1, "THE LAST LIGHTHOUSE"}, {1, "Written by"},      {1, "Mara Quell"},
        {0, "Mara Quell"},          {0, "12 Harbour Road"}, {0, "mara@example.com"}};
    for (const char* fixture : {"office-suite-tall-word-boxes.pdf", "text-to-pdf-courier.pdf"}) {
        SCOPED_TRACE(fixture);
        const std::string pdf = ReadTestData(fixture);
        ASSERT_FALSE(pdf.empty());
        std::string header;
        std::string footer;
        std::vector<QSTitlePageItem> items;
        const std::string text =
            QSPDFImporterHelper::ImportFromMemory(pdf.data(), pdf.size(), header, footer, items);
        ASSERT_TRUE(Import(text, true));
        EXPECT_EQ(Paragraphs(), LighthouseScript()) << text;
        EXPECT_EQ(TitleLines(items), titlePage);
        EXPECT_EQ(footer, "");
    }
}

TEST_F(QSForeignPdfImportTest, APdfWhoseTextCannotBeReadIsRefusedSayingWhy) {
    const struct {
        const char* fixture;
        const char* reason;
    } cases[] = {
        {"password-protected.pdf", "The PDF is protected by a password."},
        {"scanned-page-no-text.pdf", "The PDF holds no text: its pages may be scanned pictures."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string pdf = ReadTestData(c.fixture);
        ASSERT_FALSE(pdf.empty());
        std::string header;
        std::string footer;
        std::vector<QSTitlePageItem> items;
        std::string refusal;
        try {
            QSPDFImporterHelper::ImportFromMemory(pdf.data(), pdf.size(), header, footer, items);
        } catch (const QSException& refused) {
            refusal = refused.GetMessage();
        }
        EXPECT_EQ(refusal, c.reason);
    }
}
