// Combining script files into one document: the base file whole, each appended file from a new
// page, and a contents line per file on the title page with the page it starts on.
#include "formats/combine/QSFileCombiner.h"

#include "core/base/QSException.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "script/characters/QSTraitManager.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/formats/QSTabstop.h"
#include "xml/documents/QSXMLDocumentFormat.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Combine does nothing here. The tests call CombineInto themselves, with a result document that
// they own and can inspect afterwards.
class RecordedCombiner : public QSFileCombiner {
public:
    using QSFileCombiner::QSFileCombiner;
    void Combine() override {}
};

class QSFileCombinerTest : public qs::test::EngineTextTest {
protected:
    // A script file of scenes, each a heading and a long action, so that a part fills pages.
    QSFileSpec WriteScript(const std::string& name, const std::string& scene, int scenes,
                           const std::function<void(QSScript&)>& dress = {}) {
        // Builds the text in a document of its own, sets the elements, lets the caller dress the
        // script and saves it. The combiner therefore gets real files to read, and nothing but the
        // file outlives the call.
        QSSPDocument document(nullptr);
        QSSPText& text = *document.GetSPText();
        std::string body;
        for (int n = 0; n < scenes; ++n) {
            // The return goes before each heading but the first, so the text neither starts nor
            // ends with an empty paragraph. One scene gives two paragraphs and 8 scenes give 16,
            // heading and action in turn.
            body += (n == 0 ? "" : "\r") + std::string("INT. ") + scene + " " + std::to_string(n) +
                    " - DAY\r";
            for (int line = 0; line < 6; ++line)
                body += scene + " keeps talking, and the words run on across the line. ";
        }
        text.InsertText(body, QSRangeSpec(0, 0), false, false);
        // Steps through the 2 * scenes paragraphs, moving to the character after the next return.
        // Even paragraphs become headings and odd ones actions. The last paragraph has no return,
        // so the offset stays where it is and the loop ends.
        for (int n = 0, at = 0; n < 2 * scenes; ++n) {
            document.GetScript().ApplyElementOfType(
                n % 2 == 0 ? QSElement::kSceneHeading : QSElement::kAction, QSRangeSpec(at, at));
            const size_t next = body.find('\r', static_cast<size_t>(at));
            at = next == std::string::npos ? at : static_cast<int>(next) + 1;
        }
        // This has to run before the save, since only what is in the script by then can reach the
        // file.
        if (dress)
            dress(document.GetScript());
        const QSFileSpec spec = mFolder.Spec(name);
        document.SaveToFile(QSFile(spec));
        return spec;
    }
    std::string TitlePage() {
        QSMultiPageText& title = mResult.GetTitlePageText();
        return title.GetText(QSRangeSpec(0, title.GetTextLength()), 0);
    }
    // Answers the offset of the first occurrence, or -1. Searching for "INT. GARDEN 0" finds the
    // heading and not the action below it, which repeats the scene name without "INT.".
    int Find(const std::string& what) {
        QSSPText& text = *mResult.GetSPText();
        const std::string all = text.GetText(QSRangeSpec(0, text.GetTextLength()), 0);
        const size_t at = all.find(what);
        return at == std::string::npos ? -1 : static_cast<int>(at);
    }

    // Members are built in this order and destroyed in reverse, so the format is in place before
    // the result document is made and is still there when that document goes.
    ScopedFake<QSDocumentFormat, QSXMLDocumentFormat> mFormat;
    QSTemporaryFolder mFolder;
    QSSPDocument mResult{nullptr};
};

} // namespace

// The base gets 8 scenes so that the appended parts start well into the document. The three names
// cover one extension, inner dots with an extension, and no extension at all.
TEST_F(QSFileCombinerTest, EachFileFollowsFromANewPageAndIsListedWithItsFirstPage) {
    const QSFileSpec base = WriteScript("Pilot.qsx", "KITCHEN", 8);
    const QSFileSpec second = WriteScript("Act.2.final.qsx", "GARDEN", 3);
    const QSFileSpec third = WriteScript("Epilogue", "ROOF", 1);
    RecordedCombiner combiner(base);
    combiner.AddFile(second);
    combiner.AddFile(third);
    combiner.CombineInto(&mResult);

    QSSPText& script = *mResult.GetSPText();
    const int garden = Find("INT. GARDEN 0");
    const int roof = Find("INT. ROOF 0");
    // Being greater than 0 rules out both a missing heading, which Find answers as -1, and a part
    // that has replaced the base text.
    ASSERT_GT(garden, 0);
    ASSERT_GT(roof, garden);
    EXPECT_EQ(Find("INT. KITCHEN 0"), 0);
    // For both appended parts the new page flag must be set on the first paragraph, the layout
    // must put that paragraph on a later page than the character just before it, and the heading
    // must have kept its element.
    for (int start : {garden, roof}) {
        EXPECT_TRUE(script.GetParagraphSpec(QSRangeSpec(start, start)).GetNewPage());
        EXPECT_GT(script.Pages().GetPageAt(QSPositionSpec(start), true),
                  script.Pages().GetPageAt(QSPositionSpec(start - 1), true));
        EXPECT_EQ(mResult.GetScript().GetElementTypeInRange(QSRangeSpec(start, start)),
                  QSElement::kSceneHeading);
    }
    // GetPageAt counts pages from 0 and the contents list counts from 1, hence the + 1. The
    // expected number is taken from the laid out result, so the test does not depend on how many
    // pages the base fills.
    const std::string pageOfGarden =
        std::to_string(script.Pages().GetPageAt(QSPositionSpec(garden), true) + 1);
    const std::string pageOfRoof =
        std::to_string(script.Pages().GetPageAt(QSPositionSpec(roof), true) + 1);
    const std::string title = TitlePage();
    // A line is the file name without its last extension, a tab, the page and a return.
    // "Act.2.final.qsx" loses only ".qsx"; were its heading at page index 4, its line would read
    // "Act.2.final", tab, 5.
    const std::string contents =
        "Pilot\t1\rAct.2.final\t" + pageOfGarden + "\rEpilogue\t" + pageOfRoof + "\r";
    // Guards the subtraction below: the sizes are unsigned, so a title page shorter than the list
    // would wrap round to a huge offset and substr would throw.
    ASSERT_GE(title.size(), contents.size());
    // Only the tail is compared, because the list has to close the title page whatever text stands
    // before it.
    EXPECT_EQ(title.substr(title.size() - contents.size()), contents) << title;
    EXPECT_EQ(script.ResolveRange(QSSelectionRangeSpec()).start, 0);
    EXPECT_EQ(script.GetScroller().GetScrollPosition(), QSGenericPoint<int>(0, 0))
        << "the copy opens at its start, not where the appends left the text";
}

TEST_F(QSFileCombinerTest, AContentsLineHasItsRightTabDottedLeaderAndIndent) {
    RecordedCombiner combiner(WriteScript("Pilot.qsx", "KITCHEN", 1));
    combiner.CombineInto(&mResult);
    QSMultiPageText& title = mResult.GetTitlePageText();
    const std::string text = TitlePage();
    // Both searches run from the end, since the contents line is the last thing on the title page.
    // With a single file there is just one such line, so the last tab and the last "Pilot" belong
    // together.
    const int tab = static_cast<int>(text.rfind('\t'));
    const int line = static_cast<int>(text.rfind("Pilot"));
    ASSERT_GT(tab, line);
    const std::vector<QSTabstop> stops = title.Formats().GetTabStops(QSRangeSpec(line, line));
    // An assertion that stops the test, because the lines below index the first stop.
    ASSERT_EQ(stops.size(), 1U);
    EXPECT_EQ(stops[0].GetPosition(), 540);
    EXPECT_EQ(stops[0].GetKind(), QSTabstop::kRight);
    EXPECT_EQ(title.GetParagraphSpec(QSRangeSpec(line, line)).GetRightIndent(), 576);
    // Looks at the one character from at to at + 1. The style is a set of bits, so masking keeps
    // other styles on that character from mattering.
    const auto dotted = [&](int at) {
        return (title.GetFontSpec(QSRangeSpec(at, at + 1)).GetStyle() &
                QSFontSpec::kDottedUnderline) != 0;
    };
    // The leader is the underlined tab itself. The neighbours, the final letter of "Pilot" and the
    // first digit of the page number, must stay plain, which shows that the style does not spill
    // over either edge.
    EXPECT_TRUE(dotted(tab));
    EXPECT_FALSE(dotted(tab - 1));
    EXPECT_FALSE(dotted(tab + 1));
    EXPECT_TRUE(title.GetParagraphSpec(QSRangeSpec(0, 0)).GetNewPage());
}

// Both files carry an accent trait, spelled in different case, and only the second has Temper.
// Names that differ only in case must be merged into the base's entry, and names the base lacks
// must be added.
TEST_F(QSFileCombinerTest, TheAppendedFilesCharacterTraitsAndColumnsJoinTheBaseFiles) {
    const QSFileSpec base = WriteScript("Pilot.qsx", "KITCHEN", 1, [](QSScript& script) {
        QSTraitManager& traits = script.GetCharacterTraits();
        traits.AddTrait("Accent");
        // The value comes before the trait here, and SetCharacterValue takes value, trait,
        // character. GetCharacterValue below takes the character first and then the trait. All of
        // these are strings, so the compiler cannot catch a swap.
        traits.AddValue("Cockney", "Accent");
        traits.SetCharacterValue("Cockney", "Accent", "ANN");
        script.SetTableColumns("NavDynCharacters", {{"Character", 150, ""},
                                                    {"Accent", 60, "TraitColumnType"}});
    });
    const QSFileSpec second = WriteScript("Act 2.qsx", "GARDEN", 1, [](QSScript& script) {
        QSTraitManager& traits = script.GetCharacterTraits();
        // The same trait in another case, with a value of its own, and a trait the base lacks.
        traits.AddTrait("accent");
        traits.AddValue("Scots", "accent");
        traits.SetCharacterValue("Scots", "accent", "MOIRA");
        traits.AddTrait("Temper");
        traits.AddValue("Short", "Temper");
        traits.SetCharacterValue("Short", "Temper", "MOIRA");
        // "character" repeats a base column in another case and must not appear twice; "Temper" is
        // new and must be added.
        script.SetTableColumns("NavDynCharacters", {{"character", 150, ""},
                                                    {"Temper", 70, "TraitColumnType"}});
    });
    RecordedCombiner combiner(base);
    combiner.AddFile(second);
    combiner.CombineInto(&mResult);

    QSScript& script = mResult.GetScript();
    const QSTraitManager& traits = script.GetCharacterTraits();
    EXPECT_EQ(traits.GetCharacterValue("ANN", "Accent"), "Cockney");
    // MOIRA's value was stored under "accent" and must now be found under the base's trait.
    EXPECT_EQ(traits.GetCharacterValue("MOIRA", "Accent"), "Scots");
    EXPECT_EQ(traits.GetCharacterValue("MOIRA", "Temper"), "Short");
    // Asking in a third spelling shows that lookup ignores case and that the base file's spelling
    // is the one kept.
    EXPECT_EQ(traits.GetTraitName("ACCENT"), "Accent");
    // The base file's columns stay first; the appended file adds only the one they lack.
    std::vector<std::string> titles;
    for (const QSTableColumnSetting& column : script.GetTableColumns("NavDynCharacters"))
        titles.push_back(column.mTitle);
    EXPECT_EQ(titles, (std::vector<std::string>{"Character", "Accent", "Temper"}));
}

// Three kinds of bad file: well formed XML of another document type, XML that breaks off, and a
// file that does not exist. Each is tried first as an appended file and then as the base.
TEST_F(QSFileCombinerTest, AFileThatIsNoScriptStopsTheCombineNamingIt) {
    mFolder.WriteFile("Notes.qsx", "<?xml version=\"1.0\"?><Quillstone DocumentType=\"Text\" "
                                   "Version=\"5\"><Content/></Quillstone>");
    mFolder.WriteFile("Broken.qsx", "<Quillstone");
    for (const char* name : {"Notes.qsx", "Broken.qsx", "Missing.qsx"}) {
        SCOPED_TRACE(name);
        QSSPDocument result(nullptr);
        // The base is a good script here, so the refusal can only come from the appended file.
        RecordedCombiner appended(WriteScript("Pilot.qsx", "KITCHEN", 1));
        // AddFile stands outside the try block: it has to accept the name without complaint, and
        // the refusal is expected from CombineInto.
        appended.AddFile(mFolder.Spec(name));
        try {
            appended.CombineInto(&result);
            // Reached only when CombineInto returns normally; without it a combine that raised
            // nothing would pass unnoticed.
            ADD_FAILURE() << "combined";
        } catch (const QSFileException& refusal) {
            // The message must contain the file name, so that a user who combines several files
            // can tell which one was refused.
            EXPECT_NE(refusal.GetMessage().find(name), std::string::npos) << refusal.GetMessage();
        }
        QSSPDocument other(nullptr);
        // A bad base must be refused too, again by CombineInto and not by the constructor.
        RecordedCombiner asBase(mFolder.Spec(name));
        EXPECT_THROW(asBase.CombineInto(&other), QSFileException);
    }
}
