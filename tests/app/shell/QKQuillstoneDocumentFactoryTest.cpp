// The document a file opens as: its root chooses the reader, a template is marked so, and a
// file that is no document of the program, or whose content cannot be read, is refused naming
// the file and the reason. Over the services of the test binary's headless start.
#include "app/shell/QKQuillstoneDocumentFactory.h"

#include "app/shell/QKRTDocument.h"
#include "app/shell/QKSPDocument.h"
#include "core/base/QSException.h"
#include "core/documents/QSDocument.h"
#include "document/QSRozavDocument.h"
#include "document/QSSPDocument.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/text/QSRozavText.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/core/QSTestFolders.h"
#include "support/formats/BuiltPdfReader.h"
#include "support/formats/OlderScriptWriter.h"
#include "support/formats/TinyPdfWriter.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The smallest script the tests open: one Action paragraph, whose text comes back as the whole
// document text in the assertions. The same bytes serve as a plain script and as a template, so
// the file name alone makes the difference there.
constexpr const char* kScript =
    "<?xml version=\"1.0\"?>\n<Quillstone DocumentType=\"Script\" Version=\"5\"><Content>"
    "<Paragraph Type=\"Action\"><Text>The rain keeps on.</Text></Paragraph>"
    "</Content></Quillstone>\n";
// This root differs from the script's in its DocumentType and has no content, so the attribute
// alone has to bring up the text document.
constexpr const char* kText =
    "<?xml version=\"1.0\"?>\n<Quillstone DocumentType=\"Text\" Version=\"1\"/>\n";

// A dual dialogue held five levels deep inside others, which no script can hold.
std::string TooDeepDualDialogue() {
    const std::string holding = "<Paragraph Type=\"General\"><DualDialogue>";
    std::string inner = "<Paragraph Type=\"Character\"><Text>ANN</Text></Paragraph>"
                        "<Paragraph Type=\"Dialogue\"><Text>Left.</Text></Paragraph>"
                        "<Paragraph Type=\"Character\"><Text>BEN</Text></Paragraph>"
                        "<Paragraph Type=\"Dialogue\"><Text>Right.</Text></Paragraph>";
    // Runs six times, for levels 0 to 5, so the innermost DualDialogue ends up with five others
    // around it.
    for (int level = 0; level <= 5; ++level) {
        inner = holding + inner + "</DualDialogue></Paragraph>";
        // Each level but the outermost gets an Action paragraph in front, so a nested dual
        // dialogue is not the first thing in the one that holds it. At level 5 nothing is added,
        // and Content starts directly with the outermost holder.
        if (level < 5)
            inner = "<Paragraph Type=\"Action\"><Text>Up.</Text></Paragraph>" + inner;
    }
    return "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>" + inner +
           "</Content></Quillstone>";
}

} // namespace

TEST(QKQuillstoneDocumentFactoryTest, TheRootChoosesTheDocumentAndATemplateIsMarked) {
    const QSTemporaryFolder folder;
    // The first two rows share their bytes and differ only in extension, which pins the template
    // mark to the name. The third changes the root and expects the other document class.
    const struct Case {
        const char* name;
        const char* bytes;
        bool script;
        bool fromTemplate;
    } cases[] = {
        {"script.qsx", kScript, true, false},
        {"script.qsxt", kScript, true, true},
        {"text.qsx", kText, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.WriteFile(c.name, c.bytes);
        const std::unique_ptr<QKRozavDocument> document =
            QKQuillstoneDocumentFactory::OpenDocument(folder.Spec(c.name));
        ASSERT_NE(document, nullptr);
        // Both casts are checked, so a document that is neither class, or a script opened as text,
        // fails in each row.
        EXPECT_EQ(dynamic_cast<QKSPDocument*>(document.get()) != nullptr, c.script);
        EXPECT_EQ(dynamic_cast<QKRTDocument*>(document.get()) != nullptr, !c.script);
        EXPECT_EQ(document->GetDocument()->IsFromTemplate(), c.fromTemplate);
        // A document from a template carries no path, while one opened from an ordinary file keeps
        // the path it came from.
        EXPECT_EQ(document->GetFileSpec().GetPath().empty(), c.fromTemplate);
        EXPECT_FALSE(document->IsModified());
        if (c.script) {
            EXPECT_EQ(document->GetRozavDocument()->GetRozavText()->GetText(
                          qs::textinterface::range::DOCUMENT, 0),
                      "The rain keeps on.");
        }
    }
}

TEST(QKQuillstoneDocumentFactoryTest, AScriptFromAShippedTemplateStartsOnASceneHeading) {
    // The templates are read from the source tree through QS_SOURCE_DIR, so the test covers the
    // files as they stand there and not copies written by the test.
    const std::filesystem::path folder =
        std::filesystem::path(QS_SOURCE_DIR) / "resources/Templates/Script";
    for (const char* name : {"Screenplay.qsxt", "Multi-Camera.qsxt"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QKRozavDocument> document =
            QKQuillstoneDocumentFactory::OpenDocument(QSFileSpec(folder / name));
        ASSERT_NE(document, nullptr);
        // The cast is unchecked: it relies on both templates having a script root, which the first
        // test shows to give a QKSPDocument.
        QSSPText& text = *static_cast<QKSPDocument&>(*document).GetSPDocument().GetSPText();
        EXPECT_EQ(text.GetTextLength(), 0);
        // The text is empty, yet the empty range at 0 already has an element type, so the first
        // typed words would land in a scene heading.
        EXPECT_EQ(text.Elements().GetElementTypeInRange(QSRangeSpec(0, 0)),
                  QSElement::kSceneHeading);
        EXPECT_FALSE(document->IsModified());
    }
}

TEST(QKQuillstoneDocumentFactoryTest, AFileThatCannotBeReadIsRefusedWithItsNameAndReason) {
    const QSTemporaryFolder folder;
    // The first message is given up to its end, with the root that was found and the one wanted.
    // The second stops after the path, which leaves the wording of the reason open.
    const struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"other.qsx", "<?xml version=\"1.0\"?>\n<Other/>\n",
         "cannot open '" + folder.Spec("other.qsx").GetPath() +
             "': its root element is \"Other\", not \"Quillstone\""},
        {"deep.qsx", TooDeepDualDialogue(),
         "Corrupted file '" + folder.Spec("deep.qsx").GetPath() + "': "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.WriteFile(c.name, c.bytes);
        try {
            (void)QKQuillstoneDocumentFactory::OpenDocument(folder.Spec(c.name));
            // Reached only when nothing was thrown. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "opened";
        } catch (const QSException& refusal) {
            // Searching backwards from position 0 can match only at position 0, so this asks
            // whether the message begins with the expected text.
            EXPECT_EQ(refusal.GetMessage().rfind(c.message, 0), 0u) << refusal.GetMessage();
        }
    }
}

TEST(QKQuillstoneDocumentFactoryTest, AnOlderScriptOpensUntitledAndBadOnesAreRefused) {
    const QSTemporaryFolder folder;
    using namespace qs::test;
    // One record, holding a list with the single string "ANN", wrapped as a whole older file.
    // Every row below is built from these bytes.
    const std::string older =
        Q4File(Q4Record(1799, Q4List({Q4Items().PString("ANN")}).Bytes()));
    // A file cut short opens with what it held.
    const struct Opened {
        const char* name;
        std::string bytes;
    } opened[] = {
        {"old.qsr", older},
        {"old.qst", older},
        {"cut.qsr", older.substr(0, older.size() - 10)},
    };
    for (const auto& [name, bytes] : opened) {
        SCOPED_TRACE(name);
        folder.WriteFile(name, bytes);
        const std::unique_ptr<QKRozavDocument> document =
            QKQuillstoneDocumentFactory::OpenDocument(folder.Spec(name));
        ASSERT_NE(dynamic_cast<QKSPDocument*>(document.get()), nullptr);
        // The name is kept without its extension, so "old.qsr" and "old.qst" both become "old" and
        // "cut.qsr" becomes "cut". With the empty path below, the older file is not the document's
        // own file.
        EXPECT_EQ(document->GetUntitledName(), std::filesystem::path(name).stem().string());
        EXPECT_TRUE(document->GetFileSpec().GetPath().empty());
        EXPECT_FALSE(document->IsModified());
    }
    // The bytes are no older file at all, in contrast to the shortened one above, which still
    // opens.
    const struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"words.qsr", "plain words", "not a Quillstone file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.WriteFile(c.name, c.bytes);
        try {
            (void)QKQuillstoneDocumentFactory::OpenDocument(folder.Spec(c.name));
            ADD_FAILURE() << "opened";
        } catch (const QSException& refusal) {
            // The prefix ends before the closing quote of the path, and the reason is then looked
            // for anywhere in the message, so the text between the two is not fixed.
            EXPECT_EQ(
                refusal.GetMessage().rfind("cannot open '" + folder.Spec(c.name).GetPath(), 0), 0u);
            EXPECT_NE(refusal.GetMessage().find(c.reason), std::string::npos)
                << refusal.GetMessage();
        }
    }
}

TEST(QKQuillstoneDocumentFactoryTest, AFileConverterFileOpensAsANewScriptOrIsRefusedWithItsReason) {
    const QSTemporaryFolder folder;
    // Writes the number as four bytes, highest first: 22 becomes 00 00 00 16 in hex. The braces
    // build the string from single characters, so zero bytes are kept and do not end it.
    const auto int32 = [](uint32_t value) {
        return std::string{char(value >> 24), char((value >> 16) & 0xFF),
                           char((value >> 8) & 0xFF), char(value & 0xFF)};
    };
    // Four letters and four numbers, 20 bytes in all, shared by the good file and the bad one so
    // that they differ only in the record that follows.
    const std::string header = "FCF2" + int32(1) + int32(0) + int32(0) + int32(0);
    // The record's length counts what comes after the length itself: 4 bytes for the number 2 and
    // 18 for the sentence, 22 together. Changing the sentence means changing the 18.
    folder.WriteFile("rain.fcf", header + "FTXT" + int32(4 + 18) + int32(2) + "The rain keeps on.");
    const std::unique_ptr<QKRozavDocument> document =
        QKQuillstoneDocumentFactory::OpenDocument(folder.Spec("rain.fcf"));
    ASSERT_NE(dynamic_cast<QKSPDocument*>(document.get()), nullptr);
    EXPECT_EQ(document->GetRozavDocument()->GetRozavText()->GetText(
                  qs::textinterface::range::DOCUMENT, 0),
              "The rain keeps on.");
    EXPECT_FALSE(document->IsModified());

    // Claims 2147483647 bytes where only 4 follow. The refusal has to come from checking the
    // length, and its message names the file a second time inside the reason.
    folder.WriteFile("bad.fcf", header + "FTXT" + int32(0x7FFFFFFF) + int32(2));
    try {
        (void)QKQuillstoneDocumentFactory::OpenDocument(folder.Spec("bad.fcf"));
        ADD_FAILURE() << "opened";
    } catch (const QSException& refusal) {
        EXPECT_EQ(refusal.GetMessage().rfind("cannot open '" + folder.Spec("bad.fcf").GetPath() +
                                                 "': A record of \"bad.fcf\" has the impossible",
                                             0),
                  0u)
            << refusal.GetMessage();
    }
}

TEST(QKQuillstoneDocumentFactoryTest, APdfOpensAsAnUntitledScriptAndBadOnesAreRefused) {
    const QSTemporaryFolder folder;
    using namespace qs::test;
    // One page with two words on the same height, each given as its text, x and y.
    folder.WriteFile("walk.pdf", TinyPdf({{{"She", 108, 700}, {"waits.", 132, 700}}}));
    const std::unique_ptr<QKRozavDocument> document =
        QKQuillstoneDocumentFactory::OpenDocument(folder.Spec("walk.pdf"));
    auto* script = dynamic_cast<QKSPDocument*>(document.get());
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(document->GetUntitledName(), "walk");
    EXPECT_TRUE(document->GetFileSpec().GetPath().empty());
    EXPECT_FALSE(document->IsModified());
    const std::string text = document->GetRozavDocument()->GetRozavText()->GetText(
        qs::textinterface::range::DOCUMENT, 0);
    // Only the second word is looked for, so how the two are joined and what surrounds them stays
    // open here.
    EXPECT_NE(text.find("waits."), std::string::npos) << text;

    // Starts with the marker of a PDF but has no body behind it. The whole message is compared
    // below, not just its beginning.
    folder.WriteFile("broken.pdf", "%PDF-1.4 nothing more");
    try {
        (void)QKQuillstoneDocumentFactory::OpenDocument(folder.Spec("broken.pdf"));
        ADD_FAILURE() << "opened";
    } catch (const QSException& refusal) {
        EXPECT_EQ(refusal.GetMessage(), "cannot open '" + folder.Spec("broken.pdf").GetPath() +
                                            "': PDF could not be opened.");
    }
}

TEST(QKQuillstoneDocumentFactoryTest, APdfWithoutItsReaderModuleIsRefusedAndLeftAsItWas) {
    const QSTemporaryFolder folder;
    const std::string pdf = qs::test::TinyPdf({{{"She", 108, 700}, {"waits.", 132, 700}}});
    folder.WriteFile("walk.pdf", pdf);
    {
        // Lives only inside this block. Its end has to restore the reader, or the last expectation
        // of the test would fail.
        const qs::test::MissingPdfReader missing;
        try {
            (void)QKQuillstoneDocumentFactory::OpenDocument(folder.Spec("walk.pdf"));
            ADD_FAILURE() << "opened";
        } catch (const QSException& refusal) {
            // The end of the message is the wording of the Linux loader for a missing library, so
            // the comparison holds only where the loader speaks in these words.
            EXPECT_EQ(refusal.GetMessage(),
                      "cannot open '" + folder.Spec("walk.pdf").GetPath() +
                          "': The PDF reader could not be loaded: " + QS_PDF_READER_MODULE +
                          ".gone: cannot open shared object file: No such file or directory");
        }
    }
    EXPECT_EQ(folder.ReadFile("walk.pdf"), pdf);
    // The same file opens once the reader is back, so an earlier failed load must not be
    // remembered.
    EXPECT_NE(QKQuillstoneDocumentFactory::OpenDocument(folder.Spec("walk.pdf")), nullptr);
}

TEST(QKQuillstoneDocumentFactoryTest, APdfsHeaderAndTitlePageBecomeTheScripts) {
    const QSTemporaryFolder folder;
    using namespace qs::test;
    // A scene heading in two words and a line of action below it, at the left edge the filler rows
    // also use.
    PdfPage body = {{"INT.", 108, 720}, {"HOUSE", 144, 720}, {"Rain.", 108, 690}};
    // Fills the page with 8 rows of 10 words: x runs from 108 to 468 and y from 600 down to 502.
    for (int line = 0; line < 8; ++line)
        for (int word = 0; word < 10; ++word)
            body.push_back({"word", 108.0 + 40 * word, 600.0 - 14 * line});
    PdfPage second = body;
    // The header words sit at 750, above the first body line at 720. Of the four pages only the
    // third has them, so a single page is enough to give the script its header.
    second.insert(second.begin(), {{"DRAFT", 72, 750}, {"2.", 120, 750}});
    folder.WriteFile("walk.pdf",
                     TinyPdf({{{"THE", 280, 500}, {"LONG", 310, 500}, {"WALK", 350, 500}}, body,
                              second, body}));
    const std::unique_ptr<QKRozavDocument> document =
        QKQuillstoneDocumentFactory::OpenDocument(folder.Spec("walk.pdf"));
    auto* script = dynamic_cast<QKSPDocument*>(document.get());
    ASSERT_NE(script, nullptr);
    QSSPDocument& read = script->GetSPDocument();
    QSRozavText* header = read.GetSPText()->GetHeaderMgr().GetHeaderText();
    ASSERT_NE(header, nullptr);
    const std::string headerText = header->GetText(qs::textinterface::range::DOCUMENT, 0);
    // The word, a tab to the right margin, the page number's field and its point.
    EXPECT_EQ(headerText.rfind("DRAFT\t", 0), 0u) << headerText;
    EXPECT_EQ(headerText.back(), '.') << headerText;
    // "DRAFT", the tab and the point make 7 characters. A longer text proves that something stands
    // between tab and point, without fixing how the page number's field is stored.
    EXPECT_GT(headerText.size(), std::string("DRAFT\t.").size()) << headerText;
    const std::string title =
        read.GetTitlePageText().GetText(qs::textinterface::range::DOCUMENT, 0);
    // The three words were placed separately on the first page and must come back as one line with
    // single spaces.
    EXPECT_NE(title.find("THE LONG WALK"), std::string::npos) << title;
    EXPECT_FALSE(document->IsModified());
}
