// A script printed to PDF by the program's own conversion and opened again reads back as the
// script it was: each paragraph's text and element.
#include "app/QSHeadlessApp.h"
#include "app/QSPDFConversion.h"
#include "app/documents/QKQuillstoneDocumentFactory.h"
#include "app/documents/QKSPDocument.h"
#include "core/base/QSApp.h"
#include "core/strings/QSStringUtils.h"
#include "document/QSSPDocument.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The Action paragraphs and Mara's speech are much longer than a printed line, so opening the PDF
// has to join wrapped lines again, while the headings, the names and "Not tonight." are short.
constexpr const char* kScript =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
    "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>"
    "<Paragraph Type=\"Scene Heading\"><Text>INT. LIGHTHOUSE - NIGHT</Text></Paragraph>"
    "<Paragraph Type=\"Action\"><Text>The lamp turns slowly above the rocks, throwing its long white beam across the black water and the wet stones of the harbour wall, again and again.</Text></Paragraph>"
    "<Paragraph Type=\"Character\"><Text>MARA</Text></Paragraph>"
    "<Paragraph Type=\"Dialogue\"><Text>Someone has to keep it burning, whatever the harbour master says, and whatever the ships out there think of us tonight.</Text></Paragraph>"
    "<Paragraph Type=\"Character\"><Text>TOBIAS</Text></Paragraph>"
    "<Paragraph Type=\"Dialogue\"><Text>Not tonight.</Text></Paragraph>"
    "<Paragraph Type=\"Scene Heading\"><Text>EXT. CLIFF PATH - DAWN</Text></Paragraph>"
    "<Paragraph Type=\"Action\"><Text>Gulls circle over the water, crying, while the first light finds the path and the broken fence along the edge of the cliff.</Text></Paragraph>"
    "</Content></Quillstone>\n";

// Splits the whole text at its carriage returns and pairs each piece with the element type found
// at its first character. Empty paragraphs are dropped, so blank ones do not count in the
// comparison.
std::vector<std::pair<int, std::string>> Paragraphs(QSSPText& text) {
    std::vector<std::pair<int, std::string>> paragraphs;
    const std::u16string all = text.GetText16(qs::textinterface::range::DOCUMENT, 0);
    size_t start = 0;
    // Takes in a last paragraph that has no return after it. For "A\rB", of size 3, the pieces
    // start at 0 and 2, and the next start, 4, ends the loop. When the text ends in a return, the
    // last piece is empty and is skipped.
    while (start <= all.size()) {
        // find gives npos, the largest size_t, when no return is left; the minimum turns that into
        // the end of the text.
        const size_t end = std::min(all.find(u'\r', start), all.size());
        const std::string words = QSStringUtils::FromU16String(all.substr(start, end - start));
        // The type is looked up by the offset in the UTF-16 text, so the splitting has to be done
        // before the words are converted.
        if (!words.empty())
            paragraphs.emplace_back(text.GetElementTypeAt(int(start)), words);
        start = end + 1;
    }
    return paragraphs;
}

TEST(QKPdfRoundTripTest, AScriptPrintedToPdfOpensAsTheSameScript) {
    const QSTemporaryFolder folder;
    folder.WriteFile("light.qsx", kScript);
    {
        // The headless application lives only for the conversion: the block destroys it before the
        // PDF is opened below.
        const ScopedFake<QSApp, QSHeadlessApp> installed;
        QSConvertScriptToPDF({folder.Spec("light.qsx").GetPath(),
                              folder.Spec("light.pdf").GetPath(), false});
    }
    const std::unique_ptr<QKRozavDocument> document =
        QKQuillstoneDocumentFactory::OpenDocument(folder.Spec("light.pdf"));
    // Null when the PDF opened as another kind of document, which the assertion catches before the
    // pointer is used.
    auto* script = dynamic_cast<QKSPDocument*>(document.get());
    ASSERT_NE(script, nullptr);
    using E = QSElement;
    const std::vector<std::pair<int, std::string>> expected = {
        {E::kSceneHeading, "INT. LIGHTHOUSE - NIGHT"},
        {E::kAction, "The lamp turns slowly above the rocks, throwing its long white beam across the black water and the wet stones of the harbour wall, again and again."},
        {E::kCharacter, "MARA"},
        {E::kDialogue, "Someone has to keep it burning, whatever the harbour master says, and whatever the ships out there think of us tonight."},
        {E::kCharacter, "TOBIAS"},
        {E::kDialogue, "Not tonight."},
        {E::kSceneHeading, "EXT. CLIFF PATH - DAWN"},
        {E::kAction, "Gulls circle over the water, crying, while the first light finds the path and the broken fence along the edge of the cliff."},
    };
    // The vectors must agree in count, order, element and text, so a split paragraph, or a page
    // number read as one, would fail here.
    EXPECT_EQ(Paragraphs(*script->GetSPDocument().GetSPText()), expected);
}

} // namespace
