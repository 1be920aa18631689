// A script printed to PDF by the program's own conversion and opened again reads back as the
// script it was: each paragraph's text and element, its scenes' numbers, its running header with
// the page number's field, its footer, its speeches side by side, and its title page.
#include "app/QSHeadlessApp.h"
#include "app/QSPDFConversion.h"
#include "app/shell/QKQuillstoneDocumentFactory.h"
#include "app/shell/QKSPDocument.h"
#include "core/app/QSApp.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/files/QSFileSpec.h"
#include "core/strings/QSStringUtils.h"
#include "core/textstreams/QSOTextStream.h"
#include "document/QSSPDocument.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "formats/export/QSTextExportObject.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The actions and the first speech are long, and the test expects each back as a single paragraph.
// Lines the page breaks them into must therefore be joined again, with one space and no new
// paragraph.
constexpr const char* kScript =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
    "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>"
    "<Paragraph Type=\"Scene Heading\"><Text>INT. LIGHTHOUSE - NIGHT</Text></Paragraph>"
    "<Paragraph Type=\"Action\"><Text>The lamp turns slowly above the rocks, throwing its long "
    "white beam across the black water and the wet stones of the harbour wall, again and "
    "again.</Text></Paragraph>"
    "<Paragraph Type=\"Character\"><Text>MARA</Text></Paragraph>"
    "<Paragraph Type=\"Dialogue\"><Text>Someone has to keep it burning, whatever the harbour "
    "master says, and whatever the ships out there think of us tonight.</Text></Paragraph>"
    "<Paragraph Type=\"Character\"><Text>TOBIAS</Text></Paragraph>"
    "<Paragraph Type=\"Dialogue\"><Text>Not tonight.</Text></Paragraph>"
    "<Paragraph Type=\"Scene Heading\"><Text>EXT. CLIFF PATH - DAWN</Text></Paragraph>"
    "<Paragraph Type=\"Action\"><Text>Gulls circle over the water, crying, while the first light "
    "finds the path and the broken fence along the edge of the cliff.</Text></Paragraph>"
    "</Content></Quillstone>\n";

// The first dual dialogue of the document saved, its paragraphs without the indentation
// between their elements; empty when it has none.
std::string SavedDualDialogue(QKRozavDocument& document, const QSTemporaryFolder& folder) {
    // Reads the dual dialogue from a saved file, since the plain text of the document shows such a
    // paragraph only as "[]". The file is written into the test's own folder and replaces an
    // earlier "back.qsx".
    document.WriteViaTemporaryFile(folder.Spec("back.qsx"));
    const std::string saved = folder.ReadFile("back.qsx");
    const size_t start = saved.find("<DualDialogue>");
    const size_t end = saved.find("</DualDialogue>");
    std::string inside;
    // Copies from the opening tag up to, but not including, the closing one, so expected strings
    // begin with <DualDialogue> and have no end tag. With no dual dialogue start is npos, the loop
    // never runs and the result is empty.
    for (size_t at = start; start != std::string::npos && at < end; ++at) {
        inside += saved[at];
        // Looks past spaces and newlines after this character. Only when a tag has just closed and
        // another opens next is the gap skipped: "> \n <" becomes "><". Setting at to next - 1
        // lets the loop's own increment land on the "<". Spaces inside words stay, as they do not
        // lie between two tags.
        const size_t next = saved.find_first_not_of(" \n", at + 1);
        if (saved[at] == '>' && next <= end && saved[next] == '<')
            at = next - 1;
    }
    return inside;
}

// Works on the UTF-16 text, so that start counts 16-bit units when it is passed as a position, and
// turns each paragraph into UTF-8 only for comparing.
std::vector<std::pair<int, std::string>> Paragraphs(QSSPText& text) {
    std::vector<std::pair<int, std::string>> paragraphs;
    const std::u16string all = text.GetText16(qs::textinterface::range::DOCUMENT, 0);
    size_t start = 0;
    while (start <= all.size()) {
        const size_t end = std::min(all.find(u'\r', start), all.size());
        const std::string words = QSStringUtils::FromU16String(all.substr(start, end - start));
        // Empty paragraphs are left out, so a script may hold blank ones before or after the trip
        // through PDF and still compare as equal. A closing return, which gives one empty piece at
        // the end, is harmless for the same reason.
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
        // The headless application stands in for the conversion only. The block ends its life
        // before the PDF is opened, so the reading does not run under it.
        const ScopedFake<QSApp, QSHeadlessApp> installed;
        QSConvertScriptToPDF({folder.Spec("light.qsx").GetPath(),
                              folder.Spec("light.pdf").GetPath(), false});
    }
    const std::unique_ptr<QKRozavDocument> document =
        QKQuillstoneDocumentFactory::OpenDocument(folder.Spec("light.pdf"));
    auto* script = dynamic_cast<QKSPDocument*>(document.get());
    ASSERT_NE(script, nullptr);
    using E = QSElement;
    // Order, element and words all count here. The PDF holds no element names, so the elements
    // must be worked out again by the import.
    const std::vector<std::pair<int, std::string>> expected = {
        {E::kSceneHeading, "INT. LIGHTHOUSE - NIGHT"},
        {E::kAction, "The lamp turns slowly above the rocks, throwing its long white beam across "
                     "the black water and the wet stones of the harbour wall, again and again."},
        {E::kCharacter, "MARA"},
        {E::kDialogue, "Someone has to keep it burning, whatever the harbour master says, and "
                       "whatever the ships out there think of us tonight."},
        {E::kCharacter, "TOBIAS"},
        {E::kDialogue, "Not tonight."},
        {E::kSceneHeading, "EXT. CLIFF PATH - DAWN"},
        {E::kAction, "Gulls circle over the water, crying, while the first light finds the path "
                     "and the broken fence along the edge of the cliff."},
    };
    EXPECT_EQ(Paragraphs(*script->GetSPDocument().GetSPText()), expected);
}

} // namespace

namespace {

// A third of the way down the title page, the title and the writer.
std::string TitleLines() {
    std::string lines;
    // Empty paragraphs push the title down the page. The test looks only for the three lines that
    // have words, not for these.
    for (int n = 0; n < 18; ++n)
        lines += "<Paragraph><Text></Text></Paragraph>";
    return lines +
           "<Paragraph Alignment=\"Center\"><Text>THE LONG NIGHT</Text></Paragraph>"
           "<Paragraph Alignment=\"Center\"><Text></Text></Paragraph>"
           "<Paragraph Alignment=\"Center\"><Text>Written by</Text></Paragraph>"
           "<Paragraph Alignment=\"Center\"><Text>Mara Vale</Text></Paragraph>";
}

// Numbered scenes shown in both margins, a dual dialogue, a header of the page number and its
// point from the second page on, a title page, and enough action for three pages.
std::string FullScript() {
    // The dual dialogue sits inside a General paragraph with an empty text of its own; that outer
    // paragraph is what holds the two speeches in the body.
    std::string content =
        "<Paragraph Number=\"1\" Type=\"Scene Heading\"><Text>INT. LIGHTHOUSE - NIGHT</Text>"
        "</Paragraph>"
        "<Paragraph Type=\"Action\"><Text>The lamp turns slowly above the rocks.</Text></Paragraph>"
        "<Paragraph Type=\"General\"><DualDialogue>"
        "<Paragraph Type=\"Character\"><Text>MARA</Text></Paragraph>"
        "<Paragraph Type=\"Dialogue\"><Text>Keep it burning.</Text></Paragraph>"
        "<Paragraph Type=\"Character\"><Text>TOBIAS</Text></Paragraph>"
        "<Paragraph Type=\"Dialogue\"><Text>Not tonight.</Text></Paragraph>"
        "</DualDialogue><Text></Text></Paragraph>";
    const char* const actions[] = {
        "breaks against the harbour wall and runs back into the black water.",
        "The keeper climbs.",
        "A gull lands on the rail, shakes the rain from its wings and watches the lamp turn "
        "above it.",
        "Far out, a ship's light blinks twice and is gone.",
        "The stairs creak under her boots; somewhere below a door bangs in the wind.",
    };
    // Each action gets its own number in front, so every one can be looked for even though the
    // five texts repeat. 59 % 5 is 4, so the last one reads "59. The stairs creak", which the test
    // asks for by name.
    for (int n = 0; n < 60; ++n)
        content += "<Paragraph Type=\"Action\"><Text>" + std::to_string(n) + ". " +
                   actions[n % 5] + "</Text></Paragraph>";
    // The second numbered scene comes after all sixty actions, so its heading and number are read
    // from a later page than those of the first.
    content += "<Paragraph Number=\"2\" Type=\"Scene Heading\"><Text>EXT. CLIFF PATH - DAWN</Text>"
               "</Paragraph><Paragraph Type=\"Action\"><Text>Gulls circle.</Text></Paragraph>";
    // The header is kept off the first page and the scene numbers are drawn on both sides of a
    // heading. On paper all of these are only words near the body, and the import has to tell them
    // from it.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
           "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>" +
           content +
           "</Content>"
           "<HeaderAndFooter FooterFirstPage=\"Yes\" FooterVisible=\"Yes\" HeaderFirstPage=\"No\" "
           "HeaderVisible=\"Yes\" StartingPage=\"1\"><Header><Paragraph Alignment=\"Right\">"
           "<Text>DRAFT </Text><DynamicLabel Type=\"Page #\" Font=\"Courier Quillstone\" "
           "Size=\"12\"/><Text>.</Text>"
           "</Paragraph></Header><Footer><Paragraph><Text></Text></Paragraph></Footer>"
           "</HeaderAndFooter>"
           "<TitlePage><Content>" + TitleLines() + "</Content></TitlePage>"
           "<SceneNumberOptions LeftLocation=\"0.75\" NumberScheme=\"1A\" RightLocation=\"7.38\" "
           "ShowNumbersOnLeft=\"Yes\" ShowNumbersOnRight=\"Yes\"/>"
           "</Quillstone>\n";
}

} // namespace

TEST(QKPdfRoundTripTest, ScenesKeepTheirNumbersAndTheHeaderAndTitlePageComeBack) {
    const QSTemporaryFolder folder;
    folder.WriteFile("night.qsx", FullScript());
    {
        const ScopedFake<QSApp, QSHeadlessApp> installed;
        // This is the only conversion in these tests with true as its last value, and this is the
        // test that expects a title page to come back.
        QSConvertScriptToPDF({folder.Spec("night.qsx").GetPath(),
                              folder.Spec("night.pdf").GetPath(), true});
    }
    const std::unique_ptr<QKRozavDocument> document =
        QKQuillstoneDocumentFactory::OpenDocument(folder.Spec("night.pdf"));
    auto* script = dynamic_cast<QKSPDocument*>(document.get());
    ASSERT_NE(script, nullptr);
    QSSPDocument& read = script->GetSPDocument();
    QSSPText& text = *read.GetSPText();
    const std::vector<std::pair<int, std::string>> paragraphs = Paragraphs(text);
    // Asserted and not just expected, since front() below needs at least one paragraph to be
    // there.
    ASSERT_GE(paragraphs.size(), 2u);

    // Each heading without the numbers printed in its margins, which are its scene's again.
    const std::string all = text.GetText(qs::textinterface::range::DOCUMENT, 0);
    for (const auto& [heading, number] :
         {std::pair<const char*, const char*>{"INT. LIGHTHOUSE - NIGHT", "1"},
          {"EXT. CLIFF PATH - DAWN", "2"}}) {
        SCOPED_TRACE(heading);
        const std::pair<int, std::string> paragraph(QSElement::kSceneHeading, heading);
        // Compared as a whole paragraph: a heading that kept a margin number, such as "1 INT.
        // LIGHTHOUSE - NIGHT", would not be found.
        EXPECT_NE(std::find(paragraphs.begin(), paragraphs.end(), paragraph), paragraphs.end());
        const size_t at = all.find(heading);
        ASSERT_NE(at, std::string::npos);
        // The number is asked of the scene at the heading's position, so it has to be stored as
        // the scene's number and not as words of the text.
        EXPECT_EQ(
            text.GetTextData().GetSceneNumberMgr().GetSceneNumberOfScene(QSPositionSpec(int(at))),
            number);
    }
    // The title page is printed ahead of the script, so the first paragraph of the body shows
    // whether its lines were kept apart.
    EXPECT_EQ(paragraphs.front().second, "INT. LIGHTHOUSE - NIGHT");

    // Every word of the body is there, the speeches side by side again, and no title-page line.
    for (const char* words : {"The lamp turns slowly above the rocks.", "59. The stairs creak",
                              "Gulls circle."})
        EXPECT_NE(all.find(words), std::string::npos) << words;
    // An exact comparison: the speeches must be in order, with nothing between or after them. The
    // closing tag is missing because the helper stops before it.
    EXPECT_EQ(SavedDualDialogue(*document, folder),
              "<DualDialogue><Paragraph Type=\"Character\"><Text>MARA</Text></Paragraph>"
              "<Paragraph Type=\"Dialogue\"><Text>Keep it burning.</Text></Paragraph>"
              "<Paragraph Type=\"Character\"><Text>TOBIAS</Text></Paragraph>"
              "<Paragraph Type=\"Dialogue\"><Text>Not tonight.</Text></Paragraph>");
    for (int n = 0; n < 60; ++n)
        EXPECT_NE(all.find(std::to_string(n) + ". "), std::string::npos) << n;
    EXPECT_EQ(all.find("THE LONG NIGHT"), std::string::npos);

    // The header's word, then the page number as a field and its point.
    QSRozavText* header = text.GetHeaderMgr().GetHeaderText();
    ASSERT_NE(header, nullptr);
    const std::string headerText = header->GetText(qs::textinterface::range::DOCUMENT, 0);
    // The header was written as "DRAFT " with a space and right-aligned; it is expected back with
    // a tab between the word and the page number.
    EXPECT_EQ(headerText.rfind("DRAFT\t", 0), 0u) << headerText;
    EXPECT_EQ(headerText.back(), '.') << headerText;
    // "DRAFT\t." is seven characters. A longer text with the same start and end must have
    // something between the tab and the point, which is where the page number's field stands.
    EXPECT_GT(headerText.size(), std::string("DRAFT\t.").size()) << headerText;

    // The title page has a text of its own, apart from the body; the same title is expected here
    // and was ruled out above.
    const std::string title =
        read.GetTitlePageText().GetText(qs::textinterface::range::DOCUMENT, 0);
    for (const char* line : {"THE LONG NIGHT", "Written by", "Mara Vale"})
        EXPECT_NE(title.find(line), std::string::npos) << title;
    EXPECT_FALSE(document->IsModified());
}

namespace {

constexpr const char* kRepeatedAction =
    "The tide breaks against the harbour wall and runs back into the black water.";

// Page after page of one action, each page ending on its last words; a footer when given.
std::string RepeatingScript(int paragraphs, const std::string& footer = "") {
    // Every action differs in its number alone, so the last line of one page can be word for word
    // that of another, just as a footer would be.
    std::string content = "<Paragraph Type=\"Scene Heading\"><Text>INT. LIGHTHOUSE - NIGHT</Text>"
                          "</Paragraph>";
    for (int n = 0; n < paragraphs; ++n)
        content += "<Paragraph Type=\"Action\"><Text>" + std::to_string(n) + ". " +
                   kRepeatedAction + "</Text></Paragraph>";
    // Without a footer the whole block is left out, so the script then says nothing about headers
    // or footers at all. With one, the header is switched off and the footer shows from the first
    // page on.
    const std::string footerBlock =
        footer.empty() ? std::string()
                       : "<HeaderAndFooter FooterFirstPage=\"Yes\" FooterVisible=\"Yes\" "
                         "HeaderFirstPage=\"No\" HeaderVisible=\"No\" StartingPage=\"1\">"
                         "<Footer><Paragraph><Text>" + footer + "</Text></Paragraph></Footer>"
                         "</HeaderAndFooter>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
           "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>" +
           content + "</Content>" + footerBlock + "</Quillstone>\n";
}

} // namespace

// Here a true footer stands under action lines that also repeat. The footer must not be the cause
// of body lines being taken away with it, so all 120 actions are looked for, from "0. The tide" to
// "119. The tide".
TEST(QKPdfRoundTripTest, AFooterRepeatedOnEveryPageIsNoHeader) {
    const int count = 120;
    const QSTemporaryFolder folder;
    folder.WriteFile("tide.qsx", RepeatingScript(count, "Blue draft"));
    {
        const ScopedFake<QSApp, QSHeadlessApp> installed;
        QSConvertScriptToPDF({folder.Spec("tide.qsx").GetPath(),
                              folder.Spec("tide.pdf").GetPath(), false});
    }
    const std::unique_ptr<QKRozavDocument> document =
        QKQuillstoneDocumentFactory::OpenDocument(folder.Spec("tide.pdf"));
    auto* script = dynamic_cast<QKSPDocument*>(document.get());
    ASSERT_NE(script, nullptr);
    const std::string all =
        script->GetSPDocument().GetSPText()->GetText(qs::textinterface::range::DOCUMENT, 0);
    // Each search needs the number and the full sentence in one piece, so a footer left in the
    // middle of an action that runs over a page would fail it as well.
    for (int n = 0; n < count; ++n)
        EXPECT_NE(all.find(std::to_string(n) + ". " + kRepeatedAction), std::string::npos) << n;
}

// The same pages without any footer. Now the repeated last lines are the only thing that looks
// like one, and taking them for it would cut the end off actions.
TEST(QKPdfRoundTripTest, PagesEndingOnTheSameWordsLoseNoParagraph) {
    const int count = 120;
    const QSTemporaryFolder folder;
    folder.WriteFile("tide.qsx", RepeatingScript(count));
    {
        const ScopedFake<QSApp, QSHeadlessApp> installed;
        QSConvertScriptToPDF({folder.Spec("tide.qsx").GetPath(),
                              folder.Spec("tide.pdf").GetPath(), false});
    }
    const std::unique_ptr<QKRozavDocument> document =
        QKQuillstoneDocumentFactory::OpenDocument(folder.Spec("tide.pdf"));
    auto* script = dynamic_cast<QKSPDocument*>(document.get());
    ASSERT_NE(script, nullptr);
    // The full list is compared and not only searched, so a paragraph joined to its neighbour,
    // split in two or read as another element is noticed too.
    std::vector<std::pair<int, std::string>> expected = {
        {QSElement::kSceneHeading, "INT. LIGHTHOUSE - NIGHT"}};
    for (int n = 0; n < count; ++n)
        expected.emplace_back(QSElement::kAction,
                              std::to_string(n) + ". " + kRepeatedAction);
    EXPECT_EQ(Paragraphs(*script->GetSPDocument().GetSPText()), expected);
}

namespace {

// Two speeches side by side after an action, the right one with a parenthetical, under a footer
// printed on every page; enough action after them for four pages.
std::string SideBySideScript() {
    // Only the right speech has a parenthetical, so the columns have different numbers of elements
    // and cannot be paired line by line.
    std::string content =
        "<Paragraph Type=\"Scene Heading\"><Text>INT. LIGHTHOUSE - NIGHT</Text></Paragraph>"
        "<Paragraph Type=\"Action\"><Text>The lamp turns slowly above the rocks.</Text>"
        "</Paragraph>"
        "<Paragraph Type=\"General\"><DualDialogue>"
        "<Paragraph Type=\"Character\"><Text>MARA</Text></Paragraph>"
        "<Paragraph Type=\"Dialogue\"><Text>Keep it burning, whatever the harbour master says "
        "tonight.</Text></Paragraph>"
        "<Paragraph Type=\"Character\"><Text>TOBIAS</Text></Paragraph>"
        "<Paragraph Type=\"Parenthetical\"><Text>(quietly)</Text></Paragraph>"
        "<Paragraph Type=\"Dialogue\"><Text>Not tonight.</Text></Paragraph>"
        "</DualDialogue><Text></Text></Paragraph>";
    // The actions are short and alike except for their numbers, and are there to carry the footer
    // over several pages.
    for (int n = 0; n < 200; ++n)
        content += "<Paragraph Type=\"Action\"><Text>" + std::to_string(n) +
                   ". The keeper climbs the stairs again.</Text></Paragraph>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
           "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>" +
           content +
           "</Content><HeaderAndFooter FooterFirstPage=\"Yes\" FooterVisible=\"Yes\" "
           "HeaderFirstPage=\"No\" HeaderVisible=\"No\" StartingPage=\"1\"><Footer><Paragraph>"
           "<Text>Blue draft</Text></Paragraph></Footer></HeaderAndFooter></Quillstone>\n";
}

} // namespace

TEST(QKPdfRoundTripTest, SpeechesSideBySideComeBackSideBySideAndTheFooterAsTheFooter) {
    const QSTemporaryFolder folder;
    folder.WriteFile("duet.qsx", SideBySideScript());
    {
        const ScopedFake<QSApp, QSHeadlessApp> installed;
        QSConvertScriptToPDF({folder.Spec("duet.qsx").GetPath(),
                              folder.Spec("duet.pdf").GetPath(), false});
    }
    const std::unique_ptr<QKRozavDocument> document =
        QKQuillstoneDocumentFactory::OpenDocument(folder.Spec("duet.pdf"));
    auto* script = dynamic_cast<QKSPDocument*>(document.get());
    ASSERT_NE(script, nullptr);
    QSSPText& text = *script->GetSPDocument().GetSPText();

    const std::string all = text.GetText(qs::textinterface::range::DOCUMENT, 0);
    // The first 2000 characters are shown on failure, enough to see where the footer slipped in
    // without printing all the pages.
    EXPECT_EQ(all.find("Blue draft"), std::string::npos) << all.substr(0, 2000);
    for (int n = 0; n < 200; ++n)
        EXPECT_NE(all.find(std::to_string(n) + ". The keeper climbs the stairs again."),
                  std::string::npos)
            << n;
    QSRozavText* footer = text.GetHeaderMgr().GetFooterText();
    // Stops the test here if no footer was made, since the next line reads through the pointer.
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->GetText(qs::textinterface::range::DOCUMENT, 0), "Blue draft");
    // The text alone is not enough: a footer that was stored but not set to be drawn would vanish
    // from the next printing.
    EXPECT_TRUE(text.GetHeaderMgr().GetDrawFooter());

    // The dual dialogue is looked through piece by piece, each without its closing paragraph tag,
    // so a failure names the very paragraph that is missing and prints what was saved.
    const std::string inside = SavedDualDialogue(*document, folder);
    for (const char* paragraph :
         {"<Paragraph Type=\"Character\"><Text>MARA</Text>",
          "<Paragraph Type=\"Dialogue\"><Text>Keep it burning, whatever the harbour master says "
          "tonight.</Text>",
          "<Paragraph Type=\"Character\"><Text>TOBIAS</Text>",
          "<Paragraph Type=\"Parenthetical\"><Text>(quietly)</Text>",
          "<Paragraph Type=\"Dialogue\"><Text>Not tonight.</Text>"})
        EXPECT_NE(inside.find(paragraph), std::string::npos) << paragraph << "\n" << inside;
}

namespace {

// The words the script prints, paragraph by paragraph: its dual dialogues' paragraphs one after
// another, as while an export runs; no pictures or other objects; and no "(CONT'D)" after a
// cue, which the pages add where a speech goes on.
std::vector<std::pair<int, std::string>> PrintedParagraphs(QSSPText& text) {
    // Declared before the export object, which is given its address and a stream over it, so that
    // it outlives both. What is written into it is never looked at.
    QSMemObject memory(0, 256);
    // Nothing calls this object by name; its being alive is what makes the text show the
    // paragraphs of dual dialogues in a row. It must therefore be a named variable that lasts
    // until the paragraphs have been read, and it goes when the function returns.
    const QSTextExportObject expanding(&text, std::make_unique<QSOTextStream>(&memory), &memory,
                                       "Paragraphs");
    std::vector<std::pair<int, std::string>> printed;
    // Takes each pair by value, so the erasing below changes a copy that belongs to this loop.
    for (auto [type, words] : Paragraphs(text)) {
        // Every occurrence is removed, searching again from the start after each: "MARA (CONT'D)"
        // becomes "MARA". The same is done to both scripts, so a cue that had the words in the
        // original still compares as equal.
        for (const std::string added : {"[]", " (CONT'D)"})
            for (size_t at; (at = words.find(added)) != std::string::npos;)
                words.erase(at, added.size());
        // A paragraph that was nothing but "[]" is empty by now and is dropped, so a picture
        // standing alone leaves no entry on either side.
        if (!words.empty())
            printed.emplace_back(type, words);
    }
    return printed;
}

} // namespace

TEST(QKPdfRoundTripTest, TheExamplesPrintedToPdfOpenAsTheScriptsTheyWere) {
    const QSTemporaryFolder folder;
    for (const char* example : {"sample", "dual-dialogue", "boards", "notes", "pictures"}) {
        SCOPED_TRACE(example);
        // The example is converted and opened where it lies; only the PDF is written to the
        // temporary folder.
        const std::string source =
            (std::filesystem::path(QS_SOURCE_DIR) / "examples" / (std::string(example) + ".qsx"))
                .string();
        const std::string pdf = folder.Spec(std::string(example) + ".pdf").GetPath();
        {
            const ScopedFake<QSApp, QSHeadlessApp> installed;
            QSConvertScriptToPDF({source, pdf, false});
        }
        const std::unique_ptr<QKRozavDocument> original =
            QKQuillstoneDocumentFactory::OpenDocument(QSFileSpec(source));
        const std::unique_ptr<QKRozavDocument> printed =
            QKQuillstoneDocumentFactory::OpenDocument(QSFileSpec(pdf));
        auto* originalScript = dynamic_cast<QKSPDocument*>(original.get());
        auto* printedScript = dynamic_cast<QKSPDocument*>(printed.get());
        // Checked together, as both pointers are used from here on; a PDF that opened as something
        // other than a script ends the test.
        ASSERT_TRUE(originalScript && printedScript);
        QSSPText& originalText = *originalScript->GetSPDocument().GetSPText();
        QSSPText& printedText = *printedScript->GetSPDocument().GetSPText();
        // The original goes through the same function, so both lists are free of brackets and
        // added words, and what is left must agree in order, element and text.
        EXPECT_EQ(PrintedParagraphs(printedText), PrintedParagraphs(originalText));
        // Speeches side by side come back side by side: a paragraph holding the two columns.
        const auto sideBySide = [](QSSPText& text) {
            // Reads the texts in their ordinary state, after the export objects made by
            // PrintedParagraphs are gone, so a dual dialogue is again a single "[]" paragraph.
            const std::vector<std::pair<int, std::string>> paragraphs = Paragraphs(text);
            return std::count(paragraphs.begin(), paragraphs.end(),
                              std::pair<int, std::string>(QSElement::kGeneral, "[]"));
        };
        // Needed beside the comparison of words: there the speeches are laid out in a row and "[]"
        // is erased, so two speeches that came back one below the other would look the same. For
        // an example without such paragraphs both counts are 0.
        EXPECT_EQ(sideBySide(printedText), sideBySide(originalText));
    }
}
