// Each example exported as RTF and opened in the office suite, where one is installed, is laid
// out as a script: converted to PDF there in headless mode, on the paper of the program's own
// PDF of the example, in a fixed-pitch face, every paragraph begins where the program's PDF
// begins it and keeps within its element's right indent.
#include "app/QSHeadlessApp.h"
#include "app/QSPDFConversion.h"
#include "app/shell/QKQuillstoneDocumentFactory.h"
#include "app/shell/QKSPDocument.h"
#include "core/app/QSApp.h"
#include "core/files/QSFileSpec.h"
#include "document/QSSPDocument.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "formats/saveas/QSExportSaveAsFormat.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/PDFReader.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/QSTextInterface.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// How far apart two layouts of one paragraph may begin, in points.
constexpr double kTolerance = 1.0;

struct Paragraph {
    std::vector<std::string> mWords;
    int mAlignment = QSParagraphSpec::kAlignLeft;
    // From the left edge of the paper, in points.
    double mRightIndent = 0;
};

// Where a paragraph's words were found in a PDF.
struct Placed {
    int mFound = 0;
    double mFirstLeft = 0;
    double mLeft = 1e9;
    double mRight = 0;
};

// Letters and digits only: the two PDFs may differ in quotes and in what ends a word.
std::string Normalised(const std::string& word) {
    std::string letters;
    for (const char c : word)
        if (std::isalnum(static_cast<unsigned char>(c)))
            letters += c;
    return letters;
}

// The paragraphs of the script text that hold no embedded object, with the words they print.
std::vector<Paragraph> ParagraphsOf(QSSPText& text) {
    std::vector<Paragraph> paragraphs;
    text.Elements().VisitElements(
        QSDirection::kForward, text.ResolveRange(qs::textinterface::range::DOCUMENT),
        [&](const QSGenericRange<int>& range, int32_t, const QSElement&) {
            bool embeds = false;
            text.Embedded().VisitEmbeddedRefs(
                QSDirection::kForward, range,
                [&](const QSRozavEmbeddedRef&, int) { embeds = true; });
            if (embeds)
                return kVisitContinue;
            Paragraph paragraph;
            std::istringstream words(text.GetText(QSRangeSpec(range), QSTextInterface::kApplyCase));
            for (std::string word; words >> word;)
                if (!Normalised(word).empty())
                    paragraph.mWords.push_back(Normalised(word));
            const QSParagraphDesc format = text.GetParagraphSpec(QSRangeSpec(range));
            paragraph.mAlignment = format.GetAlignment();
            paragraph.mRightIndent = format.GetRightIndent();
            if (!paragraph.mWords.empty())
                paragraphs.push_back(std::move(paragraph));
            return kVisitContinue;
        });
    return paragraphs;
}

// The paragraph's words found in the PDF's words in order from `from`, which moves past those
// found; a word not found within a page's worth of words is passed over.
Placed Find(const std::vector<PDFWord>& words, size_t& from, const Paragraph& paragraph) {
    constexpr size_t kWindow = 400;
    Placed placed;
    for (const std::string& wanted : paragraph.mWords) {
        for (size_t at = from; at < words.size() && at < from + kWindow; ++at) {
            if (Normalised(words[at].mText) != wanted)
                continue;
            if (placed.mFound++ == 0)
                placed.mFirstLeft = words[at].mLeft;
            placed.mLeft = std::min(placed.mLeft, words[at].mLeft);
            placed.mRight = std::max(placed.mRight, words[at].mRight);
            from = at + 1;
            break;
        }
    }
    return placed;
}

// The office suite's program on the search path; empty where none is installed.
std::string OfficeSuite() {
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found.toStdString();
    }
    return {};
}

} // namespace

TEST(RTFExportInOfficeSuiteTest, EveryExampleLaysOutInTheOfficeSuiteAsInTheProgramsPDF) {
    const std::string suite = OfficeSuite();
    if (suite.empty())
        GTEST_SKIP() << "no office suite installed";
    const QSTemporaryFolder folder;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(QS_SOURCE_DIR) / "examples")) {
        if (entry.path().extension() != ".qsx")
            continue;
        const std::string name = entry.path().stem().string();
        names.push_back(name);
        fs::copy_file(entry.path(), folder.Path() / (name + ".qsx"));
        {
            const ScopedFake<QSApp, QSHeadlessApp> installed;
            QSConvertScriptToPDF({folder.Spec(name + ".qsx").GetPath(),
                                  folder.Spec(name + ".pdf").GetPath(), false});
        }
        const std::unique_ptr<QKRozavDocument> document =
            QKQuillstoneDocumentFactory::OpenDocument(folder.Spec(name + ".qsx"));
        auto* script = dynamic_cast<QKSPDocument*>(document.get());
        ASSERT_NE(script, nullptr) << name;
        QSRichTextFormat().Save(script->GetSPDocument(), folder.Spec(name + ".rtf"), false);
    }
    ASSERT_GE(names.size(), 6u);

    // A profile of its own, so that the run neither reads nor changes the user's.
    const std::string profile =
        "-env:UserInstallation=file://" + (folder.Path() / "profile").string();
    const std::string out = (folder.Path() / "office").string();
    QStringList arguments = {QString::fromStdString(profile), "--headless", "--convert-to",
                             "pdf",  "--outdir", QString::fromStdString(out)};
    for (const std::string& name : names)
        arguments << QString::fromStdString((folder.Path() / (name + ".rtf")).string());
    QProcess office;
    office.start(QString::fromStdString(suite), arguments);
    ASSERT_TRUE(office.waitForFinished(300000)) << "the office suite did not finish";
    ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const PDFContents ours = ReadPDF((folder.Path() / (name + ".pdf")).string());
        const PDFContents theirs = ReadPDF((folder.Path() / "office" / (name + ".pdf")).string());
        ASSERT_TRUE(ours.mLoaded);
        ASSERT_TRUE(theirs.mLoaded);
        ASSERT_FALSE(theirs.mPageSizes.empty());
        EXPECT_NEAR(theirs.mPageSizes[0].first, ours.mPageSizes[0].first, 1);
        EXPECT_NEAR(theirs.mPageSizes[0].second, ours.mPageSizes[0].second, 1);
        std::string fonts;
        for (const PDFFont& font : theirs.mFonts)
            fonts += font.mName + " ";
        EXPECT_TRUE(fonts.find("Mono") != std::string::npos ||
                    fonts.find("Courier") != std::string::npos)
            << "set in a fixed-pitch face, not in " << fonts;

        const std::unique_ptr<QKRozavDocument> document =
            QKQuillstoneDocumentFactory::OpenDocument(folder.Spec(name + ".qsx"));
        auto* script = dynamic_cast<QKSPDocument*>(document.get());
        ASSERT_NE(script, nullptr);
        size_t ourNext = 0;
        size_t theirNext = 0;
        int compared = 0;
        for (const Paragraph& paragraph : ParagraphsOf(*script->GetSPDocument().GetSPText())) {
            SCOPED_TRACE(paragraph.mWords.front());
            const Placed mine = Find(ours.mWords, ourNext, paragraph);
            const Placed office = Find(theirs.mWords, theirNext, paragraph);
            // A paragraph the program does not print (a note) is none to compare.
            if (mine.mFound == 0)
                continue;
            ASSERT_GT(office.mFound, 0);
            ++compared;
            switch (paragraph.mAlignment) {
            case QSParagraphSpec::kAlignRight:
                EXPECT_NEAR(office.mRight, mine.mRight, kTolerance);
                break;
            case QSParagraphSpec::kAlignCenter:
                EXPECT_NEAR(office.mLeft + office.mRight, mine.mLeft + mine.mRight,
                            2 * kTolerance);
                break;
            default:
                EXPECT_NEAR(office.mFirstLeft, mine.mFirstLeft, kTolerance);
                break;
            }
            EXPECT_LE(office.mRight, paragraph.mRightIndent + kTolerance);
        }
        EXPECT_GT(compared, 3);
    }
}
