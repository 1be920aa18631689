// A paragraph linked to a selected board card marks the screen only: the PDF of its script is
// the same, word for word and dot for dot, as the PDF of the script without the link.
#include "printing/QSSPToPDFExportObject.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/lists/QSListItem.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/text/QSSPText.h"
#include "support/PDFReader.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"
#include "text/ranges/QSPositionSpec.h"

#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Twenty lines of action on US Letter, owned by a platform side with a title.
class LinedScript : public QSFlagPlatformDocument {
public:
    LinedScript() : QSFlagPlatformDocument(new QSSPDocument(this)) {
        // The elements have to exist before the loop applies Action to the paragraphs.
        QSScriptUtils::MakeDefaultElements(Get().GetScript().GetElementList());
        Get().GetScript().RedefineElementStyles(true);
        QSSPText& text = *Get().GetSPText();
        text.SetPaperSize(8.5, 11);
        for (int line = 1; line <= 20; ++line) {
            // Each pass appends at the end of the text. The separator is left off the twentieth
            // line, so no empty paragraph follows it.
            const int at = text.GetTextLength();
            text.InsertText("Line" + std::to_string(line) + (line < 20 ? "\r" : ""),
                            QSRangeSpec(at, at), false, false);
            // An empty range at the new paragraph's start is enough to name the paragraph.
            Get().GetScript().ApplyElementOfType(QSElement::kAction, QSRangeSpec(at, at));
        }
    }
    std::string GetTitle() const override { return "Linked.qsx"; }
    // The cast holds because the constructor hands the base a QSSPDocument.
    QSSPDocument& Get() const { return static_cast<QSSPDocument&>(*GetDocument()); }
};

// The first page's dots at 72 per inch.
std::string RenderFirstPage(const std::string& path) {
    // A file that cannot be loaded gives an empty string. Two such strings would compare equal, so
    // the caller first asserts that the plain page's dots are not empty.
    const std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path));
    if (!document)
        return {};
    const std::unique_ptr<poppler::page> page(document->create_page(0));
    poppler::page_renderer renderer;
    // With no hints set, poppler draws without antialiasing.
    renderer.set_render_hints(0);
    const poppler::image image = renderer.render_page(page.get(), 72, 72);
    // The length is given explicitly because the pixel data may hold zero bytes. Bytes per row
    // times height takes in whole rows, with any padding they have.
    return std::string(image.const_data(), size_t(image.bytes_per_row()) * size_t(image.height()));
}

// Joins each word with its place cut to whole points, so text and position are compared together:
// "Line2" at left 108.4 and top 84.9 becomes "Line2@108,84".
std::vector<std::string> Words(const PDFContents& pdf) {
    std::vector<std::string> words;
    for (const PDFWord& word : pdf.mWords)
        words.push_back(word.mText + "@" + std::to_string(int(word.mLeft)) + "," +
                        std::to_string(int(word.mTop)));
    return words;
}

} // namespace

TEST(QSLinkedParagraphPDF, ALinkedParagraphPrintsNothingOfItsCard) {
    ScopedFake<QSPrintingPrefs, QSPrintingPrefs> printingPrefs;
    QSTemporaryFolder folder;
    const QSFileSpec plainFile(folder.Path() / "plain.pdf");
    const QSFileSpec linkedFile(folder.Path() / "linked.pdf");
    LinedScript script;
    // Both files come from the same script object, and this one is saved before the link exists.
    // What differs between the two saves is therefore the card and its link.
    QSSPToPDFExportObject(false).Save(script.Get(), plainFile, false);

    // The second line's paragraph links to a selected red card, whose scope is set to show.
    QSSPText& text = *script.Get().GetSPText();
    QSScript& owner = script.Get().GetScript();
    // "Line1" and its separator fill offsets 0 to 5, so offset 6 is the start of the second line.
    const int start = text.GetParagraphRange(6).start;
    // The manager stores a copy, so the run is looked up again before it is linked; changing the
    // temporary would not reach the text.
    text.GetTextData().GetParagraphDataMgr().InsertRunCopy(QSSPParagraphRun(), start);
    QSSPParagraphRun& run =
        *text.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(start));
    const std::shared_ptr<QSListItem> card = owner.CreateListItem(1, QSUUIDTools::Generate());
    card->SetColor(QSColor(65535, 0, 0));
    // The card is selected and coloured before the scope is worked out from it below.
    card->GetAttributeValue(QSListItemKeys::kIsSelected)->SetValue(true);
    run.KeepLink(owner.GetSPText(), card->GetUUID());
    run.UpdateLinkScopeDrawing(text);
    // If the overlay were not set, the two PDFs would match without proving anything, so the test
    // stops here.
    ASSERT_TRUE(text.HookState().HasLinkScopeOverlay());

    QSSPToPDFExportObject(false).Save(script.Get(), linkedFile, false);
    // Checked again after the save, to show that the scope was not left cleared by the export.
    EXPECT_TRUE(text.HookState().HasLinkScopeOverlay())
        << "the export drew with the scope still set";

    const PDFContents plain = ReadPDF(plainFile.GetPath());
    const PDFContents linked = ReadPDF(linkedFile.GetPath());
    // Two unreadable files would both give empty word lists and pass as equal.
    ASSERT_TRUE(plain.mLoaded && linked.mLoaded);
    EXPECT_EQ(Words(linked), Words(plain));
    const std::string plainDots = RenderFirstPage(plainFile.GetPath());
    ASSERT_FALSE(plainDots.empty());
    // Compared inside EXPECT_TRUE so that a mismatch prints the message and not two whole images
    // of raw bytes.
    EXPECT_TRUE(RenderFirstPage(linkedFile.GetPath()) == plainDots)
        << "the linked script's page has ink the plain one lacks";
}
