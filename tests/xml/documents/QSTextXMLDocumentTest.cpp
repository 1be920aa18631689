/*
 * Checks how text documents survive the trip through their XML file. Most tests read a file into a
 * TextDocument, inspect the text, page settings, tab stops or user data it produced, then save it
 * and compare the result with a stored file, an expected fragment or a second save. Others build
 * the text in memory and save it first, or feed in damaged, extreme or newer input and look at the
 * exception, the alert and the remaining text. Files are written through mFolder, and paragraphs
 * appear in the returned text separated by "\r".
 */
#include "xml/documents/QSTextXMLDocument.h"

#include "core/base/QSException.h"
#include "core/ui/QSZoomUtils.h"
#include "document/QSRTText.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/text/QSAbstractParagraphDataMgr.h"
#include "support/xml/documents/XMLDocumentFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/spelling/QSSpellCheckDocData.h"
#include "xmltree/QSAbstractParagraphRun.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLUserDataCollection.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

class QSTextXMLDocumentTest : public XMLDocumentTest {
protected:
    // The bytes a document read from the file saves.
    std::string ReadAndSaved(const QSFile& file, const std::string& savedName) {
        // A new document is used on each call, so the bytes returned depend on the file that was
        // read and not on earlier state. Feeding a saved file back in and comparing the bytes
        // shows whether saving is stable.
        TextDocument document;
        document.Get().ReadXMLFile(file);
        document.Get().SaveToFile(File(savedName));
        return mFolder.ReadFile(savedName);
    }
};

const std::string kKeeps = "text-with-sections-this-build-keeps.qsxt";

} // namespace

TEST_F(QSTextXMLDocumentTest, ReadingAndSavingKeepsTheTextAndEverySection) {
    TextDocument document;
    document.Get().ReadXMLFile(QSFile(QSFileSpec(FixturePath(kKeeps))));
    QSRozavText& text = *document.Get().GetRozavText();
    EXPECT_EQ(text.GetText(range::DOCUMENT, 0), "NOTES\rFirst line in red");
    EXPECT_TRUE(document.Get().IsFromTemplate());
    EXPECT_EQ(text.GetFontSpec(QSRangeSpec(0, 5)).GetSize(), 14);
    EXPECT_EQ(text.GetParagraphSpec(QSRangeSpec(0)).GetAlignment(), 1);
    EXPECT_EQ(document.Get().GetUserData().GetSize(), 2);

    // The mark is set by hand so that finding it clear after the save proves that a successful
    // save clears it.
    document.Get().SetModified(true);
    NotificationRecorder saving({"document will save", "document is being saved"});
    document.Get().SaveToFile(File("saved.qsxt"));
    EXPECT_FALSE(document.Get().IsModified());
    // Comparing the whole list fixes the number of posts as well as their order, which differs
    // from the order the names were given to the recorder.
    EXPECT_EQ(saving.mSeen,
              (std::vector<std::string>{"document is being saved", "document will save"}));
    const std::string saved = mFolder.ReadFile("saved.qsxt");
    const std::string layout = WithoutLayout(saved);
    // The known sections in their order, the user data in theirs, and the unknown element
    // after them all.
    size_t at = 0;
    for (const char* part : {"<Content>", "<Watermarking Text=\"DRAFT\"", "<PageLayout",
                             "<UserDocumentData Kind=\"first\"><Item Offset=\"3\">kept</Item>",
                             "<UserDocumentData Kind=\"second\"", "<Writers><Writer Name=\"Ann\"",
                             "<FromALaterVersion Flag=\"Yes\"><Inner>text</Inner>"}) {
        SCOPED_TRACE(part);
        // Each search starts where the previous part was found, so a part that is present but
        // stands too early in the file still fails.
        const size_t found = layout.find(part, at);
        ASSERT_NE(found, std::string::npos) << layout;
        at = found;
    }
    EXPECT_NE(ParsedTree(saved), nullptr);
    // A template's mark is the document's own template flag, which is clear.
    EXPECT_NE(saved.find("Template=\"No\""), std::string::npos);

    // Saved again, the file does not change.
    EXPECT_EQ(ReadAndSaved(File("saved.qsxt"), "again.qsxt"), saved);
}

TEST_F(QSTextXMLDocumentTest, SavingWritesTheSameBytesAsBefore) {
    // Every run and paragraph attribute, with characters that must be escaped, outside the
    // first plane and at the end of a line, saved as the program has always saved them.
    const std::string saved = ReadAndSaved(
        QSFile(QSFileSpec(FixturePath("text-with-every-run-attribute.qsxt"))), "saved.qsxt");
    EXPECT_EQ(saved, Fixture("text-with-every-run-attribute-saved.qsxt"));
}

TEST_F(QSTextXMLDocumentTest, TheTextStateIsReadIntoTheTextAndSavedFromIt) {
    const std::string name = "text-with-a-text-state.qsxt";
    TextDocument document;
    document.Get().ReadXMLFile(QSFile(QSFileSpec(FixturePath(name))));
    QSRozavText& text = *document.Get().GetRozavText();
    // A range whose start and end are equal is a caret: here it stands before the character at
    // offset 3, with nothing selected.
    EXPECT_EQ(text.ResolveRange(range::SELECTION), QSGenericRange<int>(3, 3));
    EXPECT_EQ(QSZoomUtils::ScaleToPercent(text.GetScaling()), 150);
    EXPECT_TRUE(text.AreInvisiblesShown());
    // The caret inside the first run changes no paragraph mark's font on the way.
    document.Get().SaveToFile(File("saved.qsxt"));
    EXPECT_EQ(mFolder.ReadFile("saved.qsxt"), Fixture(name));
}

TEST_F(QSTextXMLDocumentTest, ThePageLayoutAndTheHeaderAndFooterAreReadAndSavedByteForByte) {
    const std::string name = "text-with-page-layout-and-header.qsxt";
    TextDocument document;
    document.Get().ReadXMLFile(QSFile(QSFileSpec(FixturePath(name))));
    QSRTText& text = document.Get().GetRTText();
    EXPECT_EQ(text.GetPaperName(), "A4");
    EXPECT_EQ(text.GetRawTopMargin(), 90);
    EXPECT_EQ(text.GetRawHeaderMargin(), 30);
    EXPECT_EQ(text.GetRawBottomMargin(), 72);
    QSHeaderMgr& headers = text.GetHeaderMgr();
    // A fatal check is needed here, because the next line dereferences the header text.
    ASSERT_NE(headers.GetHeaderText(), nullptr);
    EXPECT_EQ(headers.GetHeaderText()->GetText(range::DOCUMENT, 0), "Notebook");
    EXPECT_TRUE(headers.GetHeaderOnFirstPage());
    EXPECT_FALSE(headers.GetDrawFooter());
    EXPECT_EQ(headers.GetFirstPage(), 2);
    EXPECT_EQ(text.GetText(range::DOCUMENT, 0), "Harbour notes");
    // Neither section is kept aside as unread: the text holds them.
    EXPECT_EQ(document.Get().GetKeptSections().GetSize(), 0);

    document.Get().SaveToFile(File("saved.qsxt"));
    EXPECT_EQ(mFolder.ReadFile("saved.qsxt"), Fixture(name));
}

TEST_F(QSTextXMLDocumentTest, TheOrderOfTheRootsChildrenDoesNotMatter) {
    // Both files must save to identical bytes, so the order of sections in a saved file comes from
    // the writer and not from the file that was read.
    EXPECT_EQ(ReadAndSaved(QSFile(QSFileSpec(FixturePath("text-with-reversed-sections.qsxt"))),
                           "reversed.qsxt"),
              ReadAndSaved(QSFile(QSFileSpec(FixturePath(kKeeps))), "kept.qsxt"));
}

TEST_F(QSTextXMLDocumentTest, ReadingTheContentAloneAppendsOnlyTheParagraphs) {
    TextDocument combined;
    combined.Get().GetRozavText()->InsertText("Open", range::DOCUMENT, false, false);
    // The reader is driven directly on a parsed tree instead of through ReadXMLFile. It must be
    // given its target with SetDocument before ReadContent is called.
    QSTextXMLDocument content(ParsedTree(Fixture(kKeeps)));
    content.SetDocument(&combined.Get());
    content.ReadContent();
    // The text already present stays in front, and the first paragraph read starts a new one after
    // it instead of joining "Open".
    EXPECT_EQ(combined.Get().GetRozavText()->GetText(range::DOCUMENT, 0),
              "Open\rNOTES\rFirst line in red");
    // The same file gives two user data items when read as a whole; reading the content alone
    // brings in none of them and keeps no sections aside.
    EXPECT_EQ(combined.Get().GetUserData().GetSize(), 0);
    EXPECT_EQ(combined.Get().GetKeptSections().GetSize(), 0);
}

TEST_F(QSTextXMLDocumentTest, ARootWithoutChildrenReadsAsAnEmptyDocument) {
    mFolder.WriteFile("empty.qsxt", "<Quillstone DocumentType=\"Text\" Version=\"5\"/>");
    TextDocument document;
    document.Get().ReadXMLFile(File("empty.qsxt"));
    EXPECT_EQ(document.Get().GetRozavText()->GetTextLength(), 0);
    EXPECT_TRUE(mAlerts.empty());
}

TEST_F(QSTextXMLDocumentTest, ANewerVersionWarnsAndReadsOn) {
    // The other files written in these tests carry version 5. A 7 raises exactly one alert, and
    // the text is still read.
    mFolder.WriteFile("newer.qsxt",
                      "<Quillstone DocumentType=\"Text\" Version=\"7\"><Content>"
                      "<Paragraph><Text>Hi</Text></Paragraph></Content></Quillstone>");
    TextDocument document;
    document.Get().ReadXMLFile(File("newer.qsxt"));
    ASSERT_EQ(mAlerts.size(), 1u);
    EXPECT_NE(mAlerts[0].find("newer version"), std::string::npos) << mAlerts[0];
    EXPECT_EQ(document.Get().GetRozavText()->GetText(range::DOCUMENT, 0), "Hi");
}

// Pictures were once content this build could not keep, which stopped the save; one without an
// identifier now reads as the picture of no image and is saved as such.
TEST_F(QSTextXMLDocumentTest, APictureWithoutAnIdentifierIsReadAndSaved) {
    // The target already exists with other bytes, so finding the picture element in it afterwards
    // proves that the save replaced them.
    mFolder.WriteFile("old.qsxt", "old bytes");
    TextDocument document;
    document.Get().ReadXMLFile(
        QSFile(QSFileSpec(FixturePath("picture-without-an-identifier.qsxt"))));
    // A reverse search limited to position 0 tests whether the text starts with these words, and
    // leaves open what follows, where the picture stands.
    EXPECT_EQ(
        document.Get().GetRozavText()->GetText(range::DOCUMENT, 0).rfind("Before the picture", 0),
        0u);
    EXPECT_TRUE(document.Get().GetUnreadContent().empty());
    document.Get().SetModified(true);
    document.Get().SaveToFile(File("old.qsxt"));
    EXPECT_NE(mFolder.ReadFile("old.qsxt").find("<Picture Height=\"0\" Id=\"00000000-"),
              std::string::npos)
        << mFolder.ReadFile("old.qsxt");
    EXPECT_FALSE(document.Get().IsModified());
}

TEST_F(QSTextXMLDocumentTest, AFailedSaveLeavesTheFileAndTheModifiedMark) {
    TextDocument document;
    document.Get().GetRozavText()->InsertText("New", range::DOCUMENT, false, false);
    document.Get().SetModified(true);
    // The folder in this path was not created, so the save throws. The modified mark must outlast
    // the exception, since the inserted text has not reached a file.
    EXPECT_THROW(document.Get().SaveToFile(File("no-such-folder/saved.qsxt")), QSException);
    EXPECT_TRUE(document.Get().IsModified());
}

TEST_F(QSTextXMLDocumentTest, BadFilesEndInAClearErrorAndAnEmptyDocument) {
    for (const char* name : {"truncated-inside-a-run.qsxt", "doctype-with-external-entity.qsxt",
                             "internal-entity-bomb.qsxt", "bytes-that-are-not-utf8.qsxt"}) {
        SCOPED_TRACE(name);
        TextDocument document;
        try {
            document.Get().ReadXMLFile(QSFile(QSFileSpec(FixturePath(name))));
            // Reached only when the read did not throw. It ends the whole test at that file, so
            // the remaining names are not tried.
            FAIL() << "read";
        } catch (const QSNotAQuillstoneFileException& refusal) {
            // The message has to contain the name of the refused file, so that a user can tell
            // which one failed.
            EXPECT_NE(refusal.GetMessage().find(name), std::string::npos) << refusal.GetMessage();
        }
        // Checked after the exception: a file that breaks off inside a run must not leave the part
        // already read in the document.
        EXPECT_EQ(document.Get().GetRozavText()->GetTextLength(), 0);
    }
}

TEST_F(QSTextXMLDocumentTest, MutatedFilesAreReadOrRefusedNeverACrash) {
    const std::string valid = Fixture(kKeeps);
    // Fixed seeds give forty variants of one valid file, and the trace names the seed of a
    // failure. Both outcomes are accepted, a normal read or a QSException with a message; an
    // exception of another type fails the test.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        mFolder.WriteFile("mutated.qsxt", Mutated(valid, seed));
        TextDocument document;
        try {
            document.Get().ReadXMLFile(File("mutated.qsxt"));
        } catch (const QSException& failure) {
            EXPECT_FALSE(failure.GetMessage().empty());
        }
    }
}

TEST_F(QSTextXMLDocumentTest, ValuesAtTheEdgesOfTheirRangesAreReadWithoutHarm) {
    // The values go past what the fields can hold or make sense of: 2147483647 is the largest
    // 32-bit signed integer, 99999999999 doesn't fit in one, 1e308 is close to the limit of a
    // double, and "x" is no number.
    mFolder.WriteFile(
        "edges.qsxt",
        "<Quillstone DocumentType=\"Text\" Version=\"5\"><Content>"
        "<Paragraph LeftIndent=\"99999999in\" RightIndent=\"-5in\" FirstIndent=\"1e308\" "
        "SpaceBefore=\"2147483647\"><Text Size=\"2147483647\" TagNumber=\"99999999999\" "
        "RevisionID=\"-7\" AdornmentStyle=\"x\">Big</Text></Paragraph>"
        "<Paragraph><Paragraph><Text>Nested</Text></Paragraph></Paragraph></Content></Quillstone>");
    TextDocument document;
    document.Get().ReadXMLFile(File("edges.qsxt"));
    // Three paragraphs result: "Big", an empty one for the outer paragraph that has no run of its
    // own, and "Nested". The inner paragraph is therefore added after its parent and not merged
    // into it.
    EXPECT_EQ(document.Get().GetRozavText()->GetText(range::DOCUMENT, 0), "Big\r\rNested");
    // Saving must also cope with whatever the extreme values became; an exception here would fail
    // the test.
    document.Get().SaveToFile(File("saved.qsxt"));
}

TEST_F(QSTextXMLDocumentTest, EachParagraphHasExactlyTheTabStopsItsFileLists) {
    TextDocument document;
    document.Get().ReadXMLFile(QSFile(QSFileSpec(FixturePath("text-with-tab-stops.qsxt"))));
    QSRozavText& text = *document.Get().GetRozavText();
    // Gives the stops of the paragraph at an offset as pairs of position and kind, sorted, so the
    // comparisons don't depend on the order in which the engine returns them.
    const auto stopsAt = [&text](int offset) {
        std::vector<std::pair<int, int>> stops;
        for (const QSTabstop& stop : text.Formats().GetTabStops(QSRangeSpec(offset)))
            stops.emplace_back(stop.GetPosition(), stop.GetKind());
        std::sort(stops.begin(), stops.end());
        return stops;
    };
    // The paragraphs are located by their wording, so the offsets follow if text earlier in the
    // fixture changes.
    const std::string all = text.GetText(range::DOCUMENT, 0);
    // "1.5", "3.81cm" and "108pt" are all 108 points: the engine keeps one stop per position,
    // the last set.
    EXPECT_EQ(stopsAt(0),
              (std::vector<std::pair<int, int>>{
                  {0, QSTabstop::kLeft}, {57, QSTabstop::kDecimal}, {108, QSTabstop::kRight}}));
    EXPECT_TRUE(stopsAt(static_cast<int>(all.find("None"))).empty());
    EXPECT_EQ(stopsAt(static_cast<int>(all.find("One"))),
              (std::vector<std::pair<int, int>>{{100, QSTabstop::kRight}}));
    EXPECT_TRUE(stopsAt(static_cast<int>(all.find("An empty"))).empty());

    // Saved, the stops come back as inches with two decimals, and no paragraph without stops
    // gains an element.
    document.Get().SaveToFile(File("saved.qsxt"));
    // The input mixes units, so the saved file differs from it and is compared with its own stored
    // result. Reading that result and saving again must change nothing.
    EXPECT_EQ(mFolder.ReadFile("saved.qsxt"), Fixture("text-with-tab-stops-saved.qsxt"));
    EXPECT_EQ(ReadAndSaved(File("saved.qsxt"), "again.qsxt"), mFolder.ReadFile("saved.qsxt"));
}

TEST_F(QSTextXMLDocumentTest, TabStopsWrittenAndReadKeepTheirWholePoints) {
    TextDocument document;
    QSRozavText& text = *document.Get().GetRozavText();
    text.InsertText("a\tb", range::DOCUMENT, false, false);
    // Two decimals of an inch are off by at most 0.005 inch, or 0.36 point, so rounding to the
    // nearest point restores the number. 1 point is written as 0.01 and read as 0.72, which rounds
    // to 1; 500 is written as 6.94 and read as 499.68, which rounds to 500. Cutting off the
    // fraction instead would give 0 and 499.
    for (const int points : {1, 35, 100, 143, 500})
        text.Formats().SetTabStop(QSTabstop(points, QSTabstop::kLeft, false), QSRangeSpec(0));
    document.Get().SaveToFile(File("points.qsxt"));
    TextDocument read;
    read.Get().ReadXMLFile(File("points.qsxt"));
    std::vector<int> positions;
    for (const QSTabstop& stop : read.Get().GetRozavText()->Formats().GetTabStops(QSRangeSpec(0)))
        positions.push_back(stop.GetPosition());
    std::sort(positions.begin(), positions.end());
    EXPECT_EQ(positions, (std::vector<int>{1, 35, 100, 143, 500}));
}

TEST_F(QSTextXMLDocumentTest, ParagraphUserDataIsKeptWithItsParagraph) {
    TextDocument document;
    document.Get().ReadXMLFile(
        QSFile(QSFileSpec(FixturePath("text-with-paragraph-user-data.qsxt"))));
    EXPECT_TRUE(document.Get().GetUnreadContent().empty());
    document.Get().SaveToFile(File("saved.qsxt"));
    const std::string saved = WithoutLayout(mFolder.ReadFile("saved.qsxt"));
    // In their paragraphs, in their order, with what they hold; one nested deeper in another
    // element is no user data of the paragraph.
    size_t at = 0;
    // Each fragment runs up to the paragraph's closing tag, so it also shows that nothing further
    // was written there: the first paragraph has exactly two items, and the second gains none.
    for (const char* part :
         {">First</Text><UserParagraphData Kind=\"first\"><Mark Offset=\"2\">kept<!-- a note "
          "--></Mark></UserParagraphData><UserParagraphData Kind=\"second\"/></Paragraph>",
          ">Second without any</Text></Paragraph>",
          ">Third</Text><UserParagraphData Kind=\"third\">text</UserParagraphData></Paragraph>"}) {
        SCOPED_TRACE(part);
        const size_t found = saved.find(part, at);
        ASSERT_NE(found, std::string::npos) << saved;
        at = found;
    }
    // The deeper element is dropped on reading, not moved up into the paragraph's own user data.
    EXPECT_EQ(saved.find("nested"), std::string::npos);
    EXPECT_EQ(ReadAndSaved(File("saved.qsxt"), "again.qsxt"), mFolder.ReadFile("saved.qsxt"));
}

TEST_F(QSTextXMLDocumentTest, ParagraphUserDataOffsetsCountNoRoomForAnEmbeddedObject) {
    // A label before "X": a rich-text file keeps no such object, so the offsets written must
    // still point at "g" and at the "o" of "of" in the text that is read back.
    TextDocument document;
    QSRozavText& text = *document.Get().GetRozavText();
    // These are 12 characters, with "g" at offset 2, "X" at 5 and the "o" of "of" at 7.
    text.InsertText("Page X of Y.", range::DOCUMENT, false, false);
    text.Embedded().InsertEmbeddedRef(
        QSEmbeddedHeaderObject(QSHeaderDisplayObject::kPageNumberLabel), QSPositionSpec(5));
    // Whatever the text has beyond its 12 typed characters is the length of the embedded object,
    // so the test doesn't depend on how many positions a label takes.
    const int room = text.GetTextLength() - 12;
    ASSERT_GT(room, 0);
    QSAbstractParagraphDataMgr& runs = *text.Observers().GetInstalledParagraphDataMgr();
    QSAbstractParagraphRun& run = *runs.InsertRunAt(QSPositionSpec(0));
    // The run is stretched over the whole text, object included, so both marks fall inside it.
    run.SetRange(QSGenericRange<int>(0, text.GetTextLength()));
    // In memory the second mark has to count the object in front of it, hence 7 plus its length.
    // The first mark stands before the object and is 2 either way.
    const std::unique_ptr<QSXML> stored =
        ParsedTree("<P><UserParagraphData><Mark Offset=\"2\"/><Mark Offset=\"" +
                   std::to_string(7 + room) + "\"/></UserParagraphData></P>");
    // The tree must stand on the user data element before MakeItem is called, because the item is
    // made from the current position.
    ASSERT_TRUE(stored->MoveToChild("UserParagraphData"));
    run.GetUserData()->Add(QSXMLUserDataCollection::MakeItem(*stored));
    // Taken before the save and compared after it: the offsets are adjusted in what is written,
    // while the item in the open document must keep its own, since its text still contains the
    // object.
    const std::string before = WrittenElements(**run.GetUserData()->Begin());

    document.Get().SaveToFile(File("saved.qsxt"));
    const std::string saved = WithoutLayout(mFolder.ReadFile("saved.qsxt"));
    // The second offset loses the length of the object and becomes 7 again; the first is
    // unchanged.
    EXPECT_NE(saved.find("<UserParagraphData><Mark Offset=\"2\"/><Mark Offset=\"7\"/>"
                         "</UserParagraphData>"),
              std::string::npos)
        << saved;
    EXPECT_EQ(WrittenElements(**run.GetUserData()->Begin()), before);

    TextDocument read;
    read.Get().ReadXMLFile(File("saved.qsxt"));
    QSRozavText& readText = *read.Get().GetRozavText();
    // The text read back has no object, so it is the 12 typed characters, and offsets 2 and 7
    // point at the same letters as before.
    EXPECT_EQ(readText.GetText(range::DOCUMENT, 0), "Page X of Y.");
    const QSAbstractParagraphRun* readRun =
        readText.Observers().GetInstalledParagraphDataMgr()->FindRunAt(QSPositionSpec(0));
    // Both checks are fatal because the run and its first item are dereferenced below.
    ASSERT_NE(readRun, nullptr);
    ASSERT_EQ(readRun->GetUserData()->GetSize(), 1);
    EXPECT_EQ(WrittenElements(**readRun->GetUserData()->Begin()),
              "<root><UserParagraphData><Mark Offset=\"2\"/><Mark Offset=\"7\"/>"
              "</UserParagraphData></root>");
}

TEST_F(QSTextXMLDocumentTest, TheIgnoredWordsAndRangesAreSavedWithTheText) {
    TextDocument written;
    written.Get().GetRozavText()->InsertText("Teh notes", range::DOCUMENT, false, false);
    QSSpellCheckDocData& data = written.Get().GetRozavText()->GetSpellCheckDocData();
    // The range 0 to 3 covers "Teh", with the end not included. The ignored word is a separate
    // entry in lower case, so the range and the word have to come back independently of each
    // other.
    data.mIgnoredRanges.Add({0, 3});
    data.mIgnoredWords = {"teh"};
    written.Get().SaveToFile(File("ignores.qsxt"));

    TextDocument read;
    read.Get().ReadXMLFile(File("ignores.qsxt"));
    const QSSpellCheckDocData& back = read.Get().GetRozavText()->GetSpellCheckDocData();
    EXPECT_EQ(back.mIgnoredRanges.GetRanges(), (std::vector<QSGenericRange<int>>{{0, 3}}));
    EXPECT_EQ(back.mIgnoredWords, std::set<std::string>{"teh"});
}
