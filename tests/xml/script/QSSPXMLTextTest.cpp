/*
 * Tests how QSSPXMLText writes a script's paragraphs into an XML tree and builds them again from
 * one. Data runs in a loop: Saved turns a text into a tree, Read or ReadContent turns a tree into
 * a new script, and small helpers reduce either side to strings and vectors that compare easily.
 * Positions come from mStarts and mText of the base fixture, and they hold for a script read back
 * as well, because its characters must be the same. A script gets its default elements, and then
 * the styles defined from them, before a text is read into it.
 */
#include "xml/script/QSSPXMLText.h"

#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "support/script/ScriptTextFixture.h"
#include "support/xml/TrackedWriters.h"
#include "support/xmltree/XMLTestTrees.h"
#include "text/formats/QSFontMappingMgr.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLUserDataCollection.h"

#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRunsMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

// The name the text keeps a font under when it is given the name.
std::string MappedFontName(const std::string& name) {
    // Expected names go through the same manager as the text's own, so a comparison holds whether
    // or not the mapping changes a name such as "Arial".
    return QSAbstractSingleton<QSFontMappingMgr>::The().GetMappedFontName(name);
}

// Read and ReadContent hand the script to the caller, and the text is reached through it, so a
// test keeps the script for as long as it holds a reference to the text. A temporary script lasts
// to the end of the full expression, which is enough for Types(*Read(*saved)->GetSPText()).
class QSSPXMLTextTest : public ScriptTextTest {
protected:
    // The script's paragraphs written into a "Content" element of a fresh tree.
    std::unique_ptr<QSXML> Saved(QSSPText& text, QSXMLChangeTracking* tracking = nullptr) {
        // CreateDocument gives the tree its root, under which Save puts "Content". Read asks for
        // the same name, so the tree returned here can be passed straight to it, also after it has
        // been written out with WrittenElements.
        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("Quillstone");
        QSSPXMLText(*xml, text, tracking).Save("Content", {});
        return xml;
    }

    // A fresh script with the default elements, holding the "Content" of the tree's root.
    std::unique_ptr<QSScript> Read(QSXML& xml, QSXMLChangeTracking* tracking = nullptr,
                                   std::set<std::string>* unread = nullptr) {
        // The order matters: the styles are defined from the element list, so the list is filled
        // first, and the reader then finds both in place when it formats paragraphs.
        auto script = std::make_unique<QSScript>();
        QSScriptUtils::MakeDefaultElements(script->GetElementList());
        script->RedefineElementStyles(true);
        QSSPXMLText reader(xml, *script->GetSPText(), tracking);
        reader.Read("Content");
        // Asked for after Read, since it is the reading that finds out which content stays unread.
        // A caller that passes no set skips this.
        if (unread != nullptr)
            *unread = reader.GetUnreadContent();
        return script;
    }

    // The paragraphs are given without their surroundings, which are added here. The parsed tree
    // ends with this call, so whatever a test sees afterwards is what the script holds on its own.
    std::unique_ptr<QSScript> ReadContent(const std::string& paragraphs,
                                          std::set<std::string>* unread = nullptr) {
        const std::unique_ptr<QSXML> xml =
            ParsedTree("<Quillstone><Content>" + paragraphs + "</Content></Quillstone>");
        return Read(*xml, nullptr, unread);
    }

    // With flags of 0, a paragraph break comes out as '\r' and an omitted scene or dual dialogue
    // as "[]", two characters, so for plain ASCII text an index into this string is also an offset
    // in the text.
    static std::string Characters(QSSPText& text) { return text.GetText(range::DOCUMENT, 0); }

    // The element type of every paragraph, in order.
    static std::vector<int32_t> Types(QSSPText& text) {
        // The callback runs once for each paragraph, not once for each stretch of one element: two
        // Action paragraphs in a row give two entries. It returns kVisitContinue so that the visit
        // goes on to the next paragraph.
        std::vector<int32_t> types;
        text.Elements().VisitElements(
            QSDirection::kForward, text.ResolveRange(QSDocumentRangeSpec()),
            [&](const QSGenericRange<int>&, int32_t type, const QSElement&) {
                types.push_back(type);
                return kVisitContinue;
            });
        return types;
    }

    // Every "Offset" of the run's user data, in document order.
    static std::vector<int> Offsets(const QSSPParagraphRun& run) {
        // Works on the written form of each item, so nesting does not matter: <Mark
        // Offset="4"><Inner Offset="5"/></Mark> gives 4, then 5. The pattern is not anchored, so
        // an attribute whose name merely ends in "Offset" would be collected too.
        std::vector<int> offsets;
        const std::regex offset("Offset=\"([0-9-]+)\"");
        for (auto item = run.GetUserData()->Begin(); item != run.GetUserData()->End(); ++item) {
            // Kept in a named string because the regex iterators point into it. A temporary would
            // be gone before the loop first used them.
            const std::string text = WrittenElements(**item);
            for (std::sregex_iterator match(text.begin(), text.end(), offset), end; match != end;
                 ++match)
                offsets.push_back(std::stoi((*match)[1]));
        }
        return offsets;
    }

    // The "UserParagraphData" elements of the written text, from the first to the last.
    static std::string UserDataPart(const std::string& written) {
        // Whatever stands between the first opening tag and the last closing tag is returned as
        // well, so the result is useful when one paragraph holds all the user data. Without an
        // opening or a closing tag the result is empty.
        const size_t start = written.find("<UserParagraphData");
        const size_t end = written.rfind("</UserParagraphData>");
        if (start == std::string::npos || end == std::string::npos)
            return std::string();
        // rfind gives the place where the last closing tag begins, so the tag's own length is
        // added to take it in whole.
        return written.substr(start, end + std::string("</UserParagraphData>").size() - start);
    }

    // Finds the run at the offset, or inserts one there, so a test can call it without knowing
    // whether the paragraph already has data. The reference is to the run held by the text's own
    // manager, so what is set on it is what a later save writes.
    QSSPParagraphRun& RunAt(int offset) {
        QSSPParagraphDataMgr& runs = mText->GetTextData().GetParagraphDataMgr();
        QSSPParagraphRun* run = runs.FindRunAt(QSPositionSpec(offset));
        if (run == nullptr)
            run = runs.InsertRunAt(QSPositionSpec(offset));
        // Done for a found run as well as for a new one, so that the run covers the whole
        // paragraph around the offset and not just the position it was looked up with.
        run->SetRange(mText->GetParagraphRange(offset));
        return *run;
    }
};

} // namespace

TEST_F(QSSPXMLTextTest, ARoundTripKeepsElementsRunsParagraphDataAndSpacing) {
    // An emoji in the dialogue, a bold word, a scene number, bookmark and label, user data and
    // a space before of two lines that its element does not have.
    mText->InsertText(" \xF0\x9F\x8D\xB3", QSRangeSpec(mStarts[5] - 1, mStarts[5] - 1), false,
                      false);
    // The emoji went in just before the break that precedes mStarts[5], so that start and the
    // later ones no longer fit the text. From here on the test uses the starts of paragraphs 0 to
    // 2, which lie before the insertion and have not moved.
    mText->ApplyFontSpec(QSFontDesc::MakeAddStyle(int(QSFontSpec::kBold)),
                         QSRangeSpec(mStarts[1], mStarts[1] + 3), false);
    QSSPParagraphRun& scene = RunAt(mStarts[0]);
    scene.SetNumber("12A");
    scene.SetBookmark("Start");
    scene.SetLabel("Kitchen");
    const std::unique_ptr<QSXML> stored =
        ParsedTree("<P><UserParagraphData Key=\"k\">v</UserParagraphData></P>");
    // The tree is moved onto the UserParagraphData element before it is cloned, as the run is to
    // hold that element and not the P around it. The run gets the clone, and the tree itself stays
    // with the test.
    ASSERT_TRUE(stored->MoveToChild("UserParagraphData"));
    scene.GetUserData()->Add(stored->Clone());
    const int lineHeight = mText->Formats().GetLineHeightAt(mStarts[2]);
    // The paragraph's spec holds its space as a height, while the attribute counts lines: twice
    // the line height is written as "2" and must read back as the same height. With a line height
    // of 0 the space would be 0 and the comparison would prove nothing.
    ASSERT_GT(lineHeight, 0);
    QSParagraphDesc spaced;
    spaced.SetSpaceBefore(2 * lineHeight);
    mText->SetParagraphSpec(spaced, QSRangeSpec(mStarts[2], mStarts[2]));

    const std::unique_ptr<QSXML> xml = Saved(*mText);
    const std::string written = WrittenElements(*xml);
    EXPECT_NE(written.find("SpaceBefore=\"2\""), std::string::npos) << written;
    const std::unique_ptr<QSScript> read = Read(*xml);
    QSSPText& text = *read->GetSPText();

    EXPECT_EQ(Characters(text), Characters(*mText));
    EXPECT_EQ(Types(text), TenTypes());
    // Masked with kBold, so other style bits that the element's font may have do not affect the
    // check.
    EXPECT_EQ(text.GetFontSpec(QSRangeSpec(mStarts[1], mStarts[1] + 3)).GetStyle() &
                  QSFontSpec::kBold,
              uint64_t(QSFontSpec::kBold));
    // The bold covers characters 0 to 2 of the paragraph. Character 4 lies beyond it and shows
    // that the bold did not spread over the rest when the runs were read.
    EXPECT_EQ(text.GetFontSpec(QSRangeSpec(mStarts[1] + 4, mStarts[1] + 5)),
              mText->GetFontSpec(QSRangeSpec(mStarts[1] + 4, mStarts[1] + 5)));
    EXPECT_EQ(text.GetParagraphSpec(QSRangeSpec(mStarts[2], mStarts[2])).GetSpaceBefore(),
              2 * lineHeight);
    const QSSPParagraphRun* readScene =
        text.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(mStarts[0]));
    // FindRunAt gives null where no run exists, so this has to stop the test before the fields are
    // read through the pointer.
    ASSERT_NE(readScene, nullptr);
    EXPECT_EQ(readScene->GetNumber(), "12A");
    EXPECT_EQ(readScene->GetBookmark(), "Start");
    EXPECT_EQ(readScene->GetLabel(), "Kitchen");
    EXPECT_FALSE(readScene->GetUserData()->IsEmpty());
    // Saving what was read writes the same elements again.
    EXPECT_EQ(WrittenElements(*Saved(text)), written);
}

TEST_F(QSSPXMLTextTest, EveryParagraphTakesItsElementsWholeFontWhateverEndedTheOneBefore) {
    // Dialogue in a font of its own; paragraphs of one element follow paragraphs that end in
    // each emphasis, in another font or colour, or plainly, so that each starts from another
    // format and from the same one again.
    auto script = std::make_unique<QSScript>();
    // Dialogue's font is changed between making the elements and defining the styles, so its style
    // is made from Arial 14 italic in blue. The other elements keep their default fonts, and so
    // neighbouring paragraphs differ in format.
    QSScriptUtils::MakeDefaultElements(script->GetElementList());
    for (QSElement& element : script->GetElementList().GetElements())
        if (element.GetType() == QSElement::kDialogue)
            element.GetFontSpec() =
                QSFontSpec("Arial", 14, QSFontSpec::kItalic, QSColor(0, 0, 65535), QSColor::White(),
                           0, 0, 0, 0, 0, 0, 0);
    script->RedefineElementStyles(true);
    const char* const endings[] = {
        "",
        "<Text Style=\"Bold\">loud</Text>",
        "<Text Style=\"Italic\">soft</Text>",
        "<Text Style=\"Underline+Bold\">now</Text>",
        "<Text Font=\"Arial\" Size=\"14\">wide</Text>",
        "<Text Color=\"#FFFF00000000\">red</Text>",
    };
    // Paragraphs that share an ending stand together, so the element and the ending before a
    // paragraph both vary. In the bold group, Action starts after a Dialogue that ended plainly,
    // while Character starts after an Action that ended in bold. Later rounds repeat the same
    // neighbours, now after text that has already used those formats.
    std::string content;
    for (int round = 0; round < 3; ++round) {
        for (const char* ending : endings) {
            content += std::string("<Paragraph Type=\"Action\"><Text>She waits </Text>") + ending +
                       "</Paragraph>";
            content += std::string("<Paragraph Type=\"Character\"><Text>ANN </Text>") + ending +
                       "</Paragraph>";
            content += std::string("<Paragraph Type=\"Dialogue\"><Text>Not yet </Text>") + ending +
                       "</Paragraph>";
        }
    }
    const std::unique_ptr<QSXML> xml =
        ParsedTree("<Quillstone><Content>" + content + "</Content></Quillstone>");
    QSSPText& text = *script->GetSPText();
    QSSPXMLText(*xml, text, nullptr).Read("Content");

    int paragraphs = 0;
    text.Elements().VisitElements(
        QSDirection::kForward, text.ResolveRange(QSDocumentRangeSpec()),
        [&](const QSGenericRange<int>& paragraph, int32_t, const QSElement& element) {
            ++paragraphs;
            // The first word of every paragraph is in its element's font alone.
            const QSFontDesc first =
                text.GetFontSpec(QSRangeSpec(paragraph.start, paragraph.start + 3));
            // The three characters compared are "She", "ANN" or "Not", which lie inside the plain
            // first run whatever the ending is. That run names no attribute, so the element's font
            // is the whole expected answer.
            const QSFontSpec& font = element.GetFontSpec();
            EXPECT_EQ(first.GetName(), font.GetName()) << paragraph.start;
            EXPECT_EQ(first.GetSize(), font.GetSize()) << paragraph.start;
            // Both sides are cut down to the style bits, so flags outside kAllStyles cannot make
            // equal styles look different.
            EXPECT_EQ(first.GetStyle() & QSFontSpec::kAllStyles,
                      font.GetStyle() & QSFontSpec::kAllStyles)
                << paragraph.start;
            EXPECT_EQ(first.GetTextColor(), font.GetTextColor()) << paragraph.start;
            return kVisitContinue;
        });
    // Three rounds of three elements with six endings make 54 paragraphs. The count is needed
    // because the checks sit in the callback: a visit that ended early, or paragraphs that ran
    // together, would otherwise pass with fewer checks.
    EXPECT_EQ(paragraphs, 3 * 3 * 6);
}

TEST_F(QSSPXMLTextTest, AParagraphIsStyledAsWhenItFollowsItsPredecessorAlone) {
    // Each element follows several others, some paragraphs with formats of their own, some in a
    // font of their element's own: a paragraph read late in a long text, after paragraphs that
    // began as it does, must end as the same paragraph read fresh after its predecessor alone.
    const auto withFonts = [](QSScript& script) {
        // The font is changed before the styles are defined, and both the long text and the short
        // ones go through here, so a difference between them can come from the reading alone.
        for (QSElement& element : script.GetElementList().GetElements())
            if (element.GetType() == QSElement::kDialogue)
                element.GetFontSpec() =
                    QSFontSpec("Arial", 14, QSFontSpec::kBold, QSColor(0, 0, 65535),
                               QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
        script.RedefineElementStyles(true);
    };
    // Some neighbours are chosen for what could leak. "CUT TO:" follows a Dialogue with its own
    // alignment and space before, and "It stops." follows an Action with its own left indent,
    // while it brings none itself and must end with its element's.
    const std::vector<std::string> paragraphs = {
        R"(<Paragraph Type="Scene Heading"><Text>INT. HALL - DAY</Text></Paragraph>)",
        R"(<Paragraph Type="Action"><Text>Rain on the glass.</Text></Paragraph>)",
        R"(<Paragraph Type="Character"><Text>ANN</Text></Paragraph>)",
        R"(<Paragraph Type="Dialogue"><Text>Not yet.</Text></Paragraph>)",
        R"(<Paragraph Type="Action"><Text>She waits.</Text></Paragraph>)",
        R"(<Paragraph Type="Character"><Text>BEN</Text></Paragraph>)",
        R"(<Paragraph Type="Parenthetical"><Text>(quietly)</Text></Paragraph>)",
        R"(<Paragraph Type="Dialogue"><Text>Now.</Text></Paragraph>)",
        R"(<Paragraph Type="Dialogue" Alignment="Right" SpaceBefore="1">)"
        R"(<Text>Go.</Text></Paragraph>)",
        R"(<Paragraph Type="Transition"><Text>CUT TO:</Text></Paragraph>)",
        R"(<Paragraph Type="Scene Heading"><Text>EXT. ROAD - NIGHT</Text></Paragraph>)",
        R"(<Paragraph Type="Action" LeftIndent="0.5"><Text>A car.</Text></Paragraph>)",
        R"(<Paragraph Type="Action"><Text>It stops.</Text></Paragraph>)",
        R"(<Paragraph Type="Character"><Text>ANN</Text></Paragraph>)",
        R"(<Paragraph Type="Dialogue"><Text>Here.</Text></Paragraph>)",
        R"(<Paragraph Type="Scene Heading"><Text>INT. CAR - NIGHT</Text></Paragraph>)",
        R"(<Paragraph Type="Character"><Text>BEN</Text></Paragraph>)",
        R"(<Paragraph Type="Dialogue"><Text>Drive.</Text></Paragraph>)",
        R"(<Paragraph Type="Action"><Text>They drive.</Text></Paragraph>)",
    };
    // The chosen paragraphs are written twice. For the long text, this puts its first paragraph
    // after its last. For a pair it gives predecessor, paragraph, predecessor, paragraph, so the
    // paragraph at index 1 has another after it and ends in a break, as its counterpart in the
    // long text does.
    const auto read = [&](const std::vector<std::string>& chosen) {
        std::string content;
        for (int round = 0; round < 2; ++round)
            for (const std::string& paragraph : chosen)
                content += paragraph;
        auto script = std::make_unique<QSScript>();
        QSScriptUtils::MakeDefaultElements(script->GetElementList());
        withFonts(*script);
        const std::unique_ptr<QSXML> xml =
            ParsedTree("<Quillstone><Content>" + content + "</Content></Quillstone>");
        QSSPXMLText(*xml, *script->GetSPText(), nullptr).Read("Content");
        return script;
    };
    const auto paragraphRanges = [](QSSPText& text) {
        std::vector<QSGenericRange<int>> ranges;
        text.Elements().VisitElements(
            QSDirection::kForward, text.ResolveRange(QSDocumentRangeSpec()),
            [&](const QSGenericRange<int>& paragraph, int32_t, const QSElement&) {
                ranges.push_back(paragraph);
                return kVisitContinue;
            });
        return ranges;
    };
    const std::unique_ptr<QSScript> whole = read(paragraphs);
    QSSPText& text = *whole->GetSPText();
    const std::vector<QSGenericRange<int>> ranges = paragraphRanges(text);
    // The loop maps an index back to the list by its remainder, so the text must hold exactly 38
    // paragraphs, twice the 19 above. One paragraph too few or too many would pair the wrong ones.
    ASSERT_EQ(ranges.size(), 2 * paragraphs.size());
    // The text's last paragraph has no break.
    for (size_t i = 1; i + 1 < ranges.size(); ++i) {
        SCOPED_TRACE(i);
        // The loop starts at 1 because paragraph 0 has no predecessor. At i = 19 the remainders
        // are 0 and 18: the first scene heading is compared as it reads after "They drive.".
        const size_t at = i % paragraphs.size();
        const size_t before = (i - 1) % paragraphs.size();
        const std::unique_ptr<QSScript> pair = read({paragraphs[before], paragraphs[at]});
        QSSPText& fresh = *pair->GetSPText();
        // Index 1 is the paragraph under test, right after its predecessor. The range is copied,
        // as the vector it comes from is gone at the end of the statement.
        const QSGenericRange<int> freshRange = paragraphRanges(fresh)[1];
        const QSRangeSpec late(ranges[i]);
        const QSRangeSpec alone(freshRange);
        EXPECT_EQ(text.GetText(late, 0), fresh.GetText(alone, 0));
        EXPECT_TRUE(text.GetFontSpec(late) == fresh.GetFontSpec(alone));
        EXPECT_TRUE(text.GetParagraphSpec(late) == fresh.GetParagraphSpec(alone));
        EXPECT_EQ(text.GetStyleSheetId(late).GetStyleID(),
                  fresh.GetStyleSheetId(alone).GetStyleID());
        // The whole format as the engine keeps it, but for the place of its font, which the
        // fonts' order of first use decides.
        style_info lateStyle;
        style_info aloneStyle;
        // The two structures start out uninitialised, so both calls must succeed before the bytes
        // are compared.
        ASSERT_TRUE(text.Formats().GetStyleOfRun(late, lateStyle));
        ASSERT_TRUE(fresh.Formats().GetStyleOfRun(alone, aloneStyle));
        lateStyle.font_index = aloneStyle.font_index = 0;
        // A byte comparison also finds differences that the font and paragraph specs above do not
        // show. It covers the first kPgStyleCompareBytes of the structure and leaves the rest out.
        EXPECT_EQ(std::memcmp(&lateStyle, &aloneStyle, kPgStyleCompareBytes), 0);
    }
}

TEST_F(QSSPXMLTextTest, EachRunWithAFormatOfItsOwnKeepsItOverItsElementsFont) {
    // Dialogue's font changes before its style is defined in one script and after it in the
    // other, so that the style either leaves the runs as they were read or changes them: each
    // run ends in its element's size, style and colour with what it brought over them either
    // way, in paragraphs that follow paragraphs of other formats.
    struct Run {
        // The literal characters of the run. Inside the test, run.mText is this string, while the
        // fixture's member of the same name is a script text.
        const char* mText;
        // Starts with a space when it is not empty, because it is put directly behind "<Text".
        const char* mAttributes;
        int32_t mSize;  // 0: the element's
        // Zero cannot stand for "the element's" here as it does for the size: Style="" on "ANN"
        // asks for a plain run, and its expected style is 0.
        int32_t mStyle; // -1: the element's
        bool mRed;
    };
    struct Paragraph {
        int32_t mType;
        std::vector<Run> mRuns;
    };
    constexpr int kBold = QSFontSpec::kBold;
    constexpr int kItalic = QSFontSpec::kItalic;
    constexpr int kUnderline = QSFontSpec::kUnderline;
    // A style that a run names replaces its element's instead of adding to it: "Not " in the
    // italic Dialogue ends underlined and bold without the italic. "yet" right after it names
    // nothing and must return to the element's italic. "home" changes font and size, and keeps the
    // element's style and colour.
    const std::vector<Paragraph> table = {
        {QSElement::kAction,
         {{"She waits ", "", 0, -1, false},
          {"now", " Style=\"Italic\"", 0, kItalic, false},
          {" again.", "", 0, -1, false}}},
        {QSElement::kDialogue,
         {{"Not ", " Style=\"Underline+Bold\"", 0, kUnderline | kBold, false},
          {"yet", "", 0, -1, false},
          {" today.", " Color=\"#FFFF00000000\"", 0, -1, true}}},
        {QSElement::kDialogue,
         {{"Go ", "", 0, -1, false}, {"home", " Font=\"Courier New\" Size=\"14\"", 14, -1, false}}},
        {QSElement::kCharacter,
         {{"ANN", " Style=\"\"", 0, 0, false},
          {" (V.O.)", " Size=\"10\" Style=\"Bold\"", 10, kBold, false}}},
        {QSElement::kParenthetical,
         {{"(", "", 0, -1, false},
          {"softly", " Style=\"Italic\" Color=\"#FFFF00000000\"", 0, kItalic, true},
          {")", "", 0, -1, false}}},
        {QSElement::kDialogue, {{"Plain words.", "", 0, -1, false}}},
    };
    // Read with at(), which throws for a type without an entry, so a row of the table with a new
    // element type needs its name here too.
    const std::map<int32_t, const char*> names = {{QSElement::kAction, "Action"},
                                                  {QSElement::kDialogue, "Dialogue"},
                                                  {QSElement::kCharacter, "Character"},
                                                  {QSElement::kParenthetical, "Parenthetical"}};
    std::string content;
    for (int round = 0; round < 2; ++round)
        for (const Paragraph& paragraph : table) {
            content += std::string("<Paragraph Type=\"") + names.at(paragraph.mType) + "\">";
            for (const Run& run : paragraph.mRuns)
                content += std::string("<Text") + run.mAttributes + ">" + run.mText + "</Text>";
            content += "</Paragraph>";
        }
    for (const bool styleFollowsFont : {false, true}) {
        SCOPED_TRACE(styleFollowsFont);
        auto script = std::make_unique<QSScript>();
        QSScriptUtils::MakeDefaultElements(script->GetElementList());
        // In this case the styles are made from the default Dialogue font, and the list then
        // changes to Arial 13 italic in blue, so style and element disagree. The expected values
        // below come from the element in both cases.
        if (!styleFollowsFont)
            script->RedefineElementStyles(true);
        for (QSElement& element : script->GetElementList().GetElements())
            if (element.GetType() == QSElement::kDialogue)
                element.GetFontSpec() =
                    QSFontSpec("Arial", 13, QSFontSpec::kItalic, QSColor(0, 0, 65535),
                               QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
        if (styleFollowsFont)
            script->RedefineElementStyles(true);
        const std::unique_ptr<QSXML> xml =
            ParsedTree("<Quillstone><Content>" + content + "</Content></Quillstone>");
        QSSPText& text = *script->GetSPText();
        QSSPXMLText(*xml, text, nullptr).Read("Content");

        std::vector<QSGenericRange<int>> ranges;
        text.Elements().VisitElements(
            QSDirection::kForward, text.ResolveRange(QSDocumentRangeSpec()),
            [&](const QSGenericRange<int>& paragraph, int32_t, const QSElement&) {
                ranges.push_back(paragraph);
                return kVisitContinue;
            });
        // Six rows in two rounds give twelve paragraphs, and the remainder of the index picks the
        // row. A paragraph lost or split would set the ones after it against the wrong rows, so
        // the test stops here instead.
        ASSERT_EQ(ranges.size(), 2 * table.size());
        for (size_t i = 0; i < ranges.size(); ++i) {
            const Paragraph& paragraph = table[i % table.size()];
            // Walks through the paragraph run by run: "Go " takes positions 0 to 3 from the
            // paragraph's start, then "home" takes 3 to 7. Comparing the characters first shows
            // that the range really is the run whose format is checked.
            int at = ranges[i].start;
            const QSElement& element = text.Elements().GetElementInRange(QSRangeSpec(at, at));
            ASSERT_EQ(element.GetType(), paragraph.mType) << at;
            const QSFontSpec& font = element.GetFontSpec();
            for (const Run& run : paragraph.mRuns) {
                SCOPED_TRACE(run.mText);
                // Counts bytes, which match positions in the text because the table is plain
                // ASCII.
                const int length = int(std::strlen(run.mText));
                const QSRangeSpec range(at, at + length);
                EXPECT_EQ(text.GetText(range, 0), run.mText);
                const QSFontDesc read = text.GetFontSpec(range);
                // A run that names no font is in its element's.
                const std::string attributes = run.mAttributes;
                // Takes the name out of the attribute string. For Font="Courier New" the match is
                // at 1, the six characters of Font=" are skipped, and the closing quote at 18
                // leaves 18 - 1 - 6 = 11 characters, the length of the name.
                const size_t named = attributes.find("Font=\"");
                const std::string name =
                    named == std::string::npos
                        ? font.GetName()
                        : attributes.substr(named + 6, attributes.find('"', named + 6) - named - 6);
                EXPECT_EQ(read.GetName(), MappedFontName(name));
                EXPECT_EQ(read.GetSize(), run.mSize ? run.mSize : font.GetSize());
                EXPECT_EQ(read.GetStyle() & QSFontSpec::kAllStyles,
                          (run.mStyle < 0 ? font.GetStyle() : run.mStyle) & QSFontSpec::kAllStyles);
                // The colour attribute has four hex digits for each channel, so "#FFFF00000000" is
                // expected as 65535, 0, 0.
                EXPECT_EQ(read.GetTextColor(),
                          run.mRed ? QSColor(65535, 0, 0) : font.GetTextColor());
                at += length;
            }
        }
    }
}

TEST_F(QSSPXMLTextTest, RunsThatNameNoFontStayInTheirElementsFontSavedAndReadBack) {
    // Another program's speeches after an action in another font: one in bold alone, one whose
    // empty last run formats its break. Each reading leaves every character of the speeches in
    // the dialogue's font, and the script saves the same the second time as the first.
    const auto read = [](QSXML& xml) {
        // Just the name of Dialogue's font changes, before the styles are defined. The speeches
        // then differ from the Action around them in font, so a font carried over from a
        // neighbouring paragraph shows.
        auto script = std::make_unique<QSScript>();
        QSScriptUtils::MakeDefaultElements(script->GetElementList());
        for (QSElement& element : script->GetElementList().GetElements())
            if (element.GetType() == QSElement::kDialogue)
                element.GetFontSpec().SetName("Arial");
        script->RedefineElementStyles(true);
        QSSPXMLText(xml, *script->GetSPText(), nullptr).Read("Content");
        return script;
    };
    std::unique_ptr<QSXML> xml = ParsedTree(
        "<Quillstone><Content>"
        "<Paragraph Type=\"Action\"><Text>She waits.</Text></Paragraph>"
        "<Paragraph Type=\"Dialogue\"><Text Style=\"Bold\">You're late.</Text></Paragraph>"
        "<Paragraph Type=\"Dialogue\"><Text>Go </Text><Text Style=\"Italic\">home</Text>"
        "<Text></Text></Paragraph>"
        "<Paragraph Type=\"Action\"><Text>He goes.</Text></Paragraph>"
        "</Content></Quillstone>");
    // The first round reads the tree above, the second reads what the first one saved. The
    // comparison at the end is between the two saves, so the hand-written tree does not have to
    // match the writer's own form.
    std::vector<std::string> saves;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const std::unique_ptr<QSScript> script = read(*xml);
        QSSPText& text = *script->GetSPText();
        int speeches = 0;
        text.Elements().VisitElements(
            QSDirection::kForward, text.ResolveRange(QSDocumentRangeSpec()),
            [&](const QSGenericRange<int>& paragraph, int32_t type, const QSElement&) {
                if (type != QSElement::kDialogue)
                    return kVisitContinue;
                ++speeches;
                // Goes position by position because the runs of a speech differ in style, and
                // because a wrong font on one character, or on the break at the end, is then
                // reported with its place.
                for (int at = paragraph.start; at < paragraph.end; ++at)
                    EXPECT_EQ(text.GetFontSpec(QSRangeSpec(at, at + 1)).GetName(),
                              MappedFontName("Arial"))
                        << at;
                return kVisitContinue;
            });
        // The font checks run for Dialogue paragraphs alone, so without this count a reading that
        // lost the speeches' type would pass unchecked.
        EXPECT_EQ(speeches, 2);
        // Saved has finished before the assignment lets go of the tree that this round was read
        // from.
        xml = Saved(text);
        saves.push_back(WrittenElements(*xml));
    }
    EXPECT_EQ(saves[1], saves[0]);
}

TEST_F(QSSPXMLTextTest, AParagraphInItsElementsFormatCarriesOnlyItsType) {
    // The search is split around the inside of the arc beats, so what a beat contains is left
    // open. A Text tag without attributes directly after the properties shows that neither the
    // paragraph nor its run carries a format.
    const std::string written = WrittenElements(*Saved(*mText));
    // The scene's speakers each have an arc beat, empty.
    EXPECT_NE(written.find("<Paragraph Type=\"Scene Heading\"><SceneProperties Length=\"1/8\" "
                           "Page=\"1\" Title=\"\"><SceneArcBeats><CharacterArcBeat Name=\"BOB\">"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("</CharacterArcBeat></SceneArcBeats></SceneProperties>"
                           "<Text>INT. KITCHEN - DAY</Text></Paragraph>"),
              std::string::npos)
        << written;
}

// A script text written as a header writes its labels as a header's, not as script objects.
TEST_F(QSSPXMLTextTest, ParagraphsWrittenIntoAHeaderKeepTheirDynamicLabels) {
    mText->Embedded().InsertEmbeddedRef(
        QSEmbeddedHeaderObject(QSHeaderDisplayObject::kPageNumberLabel),
        QSPositionSpec(mStarts[1]));
    // Follows the same steps as Saved, with "Header" as the name given to Save. That name is the
    // one thing that differs, so the dynamic label has to come from it.
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSSPXMLText(*xml, *mText, nullptr).Save("Header", {});
    const std::string written = WrittenElements(*xml);
    EXPECT_NE(written.find("<Header><Paragraph"), std::string::npos) << written;
    const size_t label = written.find("<DynamicLabel ");
    ASSERT_NE(label, std::string::npos) << written;
    // Type="Page #" is 13 characters long and is compared with the 13 just before the tag's "/>".
    // The check therefore also requires Type to be the last attribute, with no space after it.
    EXPECT_EQ(written.substr(written.find("/>", label) - 13, 13), "Type=\"Page #\"") << written;
}

TEST_F(QSSPXMLTextTest, ATypeThatNamesNoElementGivesAction) {
    // "Dialog" comes close to "Dialogue" but is not taken for it. The second paragraph has no Type
    // at all, which is treated like an unknown one.
    const std::unique_ptr<QSScript> read =
        ReadContent("<Paragraph Type=\"Dialog\"><Text>Hello.</Text></Paragraph>"
                    "<Paragraph><Text>Bye.</Text></Paragraph>");
    EXPECT_EQ(Types(*read->GetSPText()),
              (std::vector<int32_t>{QSElement::kAction, QSElement::kAction}));
}

// The empty paragraph a writer left at the end of the script reads back as the element it was
// saved as, not as the one before it.
TEST_F(QSSPXMLTextTest, AnEmptyLastParagraphKeepsItsElement) {
    // An empty last paragraph has no characters and no break that could carry its element. The
    // cases cover both forms it can have in the tree: a Text without content, and no Text at all.
    const struct Case {
        const char* name;
        const char* paragraphs;
        std::vector<int32_t> types;
    } cases[] = {
        {"after a transition",
         "<Paragraph Type=\"Transition\"><Text>CUT TO:</Text></Paragraph>"
         "<Paragraph Type=\"Action\"><Text></Text></Paragraph>",
         {QSElement::kTransition, QSElement::kAction}},
        {"after a cue",
         "<Paragraph Type=\"Character\"><Text>BOB</Text></Paragraph>"
         "<Paragraph Type=\"Dialogue\"></Paragraph>",
         {QSElement::kCharacter, QSElement::kDialogue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QSScript> read = ReadContent(c.paragraphs);
        EXPECT_EQ(Types(*read->GetSPText()), c.types);
        // Saved and read a second time, so the writer too must give the empty paragraph its own
        // type.
        const std::unique_ptr<QSXML> saved = Saved(*read->GetSPText());
        EXPECT_EQ(Types(*Read(*saved)->GetSPText()), c.types) << WrittenElements(*saved);
    }
}

TEST_F(QSSPXMLTextTest, EmbeddedObjectsAreReadIntoTheirParagraphsAndNotesAreTheScripts) {
    std::set<std::string> unread;
    const std::unique_ptr<QSScript> read = ReadContent(
        "<Paragraph Type=\"Action\"><Text>Both talk.</Text></Paragraph>"
        "<Paragraph Type=\"General\"><DualDialogue>"
        "<Paragraph Type=\"Character\"><Text>ANN</Text></Paragraph>"
        "<Paragraph><Text>Left.</Text></Paragraph>"
        "<Paragraph Type=\"Character\"><Text>BEN</Text></Paragraph>"
        "<Paragraph><Text>Right.</Text></Paragraph>"
        "</DualDialogue></Paragraph>"
        "<Paragraph Type=\"Action\"><Text>After.</Text><OmittedScene><Paragraph><Text>Gone"
        "</Text></Paragraph></OmittedScene><ScriptNote><Paragraph><Text>Note</Text>"
        "</Paragraph></ScriptNote></Paragraph>",
        &unread);
    QSSPText& text = *read->GetSPText();
    // The dual dialogue is the object of its paragraph, the omitted scene one of the last.
    EXPECT_EQ(Characters(text), "Both talk.\r[]\rAfter.[]");
    // Three types for three outer paragraphs: those inside the dual dialogue, the omitted scene
    // and the note belong to texts of their own and are not visited here.
    EXPECT_EQ(Types(text),
              (std::vector<int32_t>{QSElement::kAction, QSElement::kGeneral, QSElement::kAction}));
    // The note's paragraph is its own text; a tree without a version holds the oldest form,
    // whose notes keep no place.
    EXPECT_TRUE(unread.empty());
    // Stops the test if the note was not read, because the first note is used through a pointer
    // right after this.
    ASSERT_EQ(text.ScriptNotes().GetScriptNoteMgr()->GetNoteCount(), 1);
    const auto note = text.ScriptNotes().GetScriptNoteMgr()->GetFirstNote();
    EXPECT_EQ(note->GetBody()->GetTextLength(), 4);
    // The run is looked up by the note's id. A start of -2 lies before the text's first position,
    // so it cannot be mistaken for a place in the text.
    EXPECT_EQ(text.ScriptNotes().GetScriptNoteRunsMgr()->GetRun(note->GetId())->GetRange().start,
              -2);
}

TEST_F(QSSPXMLTextTest, TrackedInsertionsKeepTheirWriterThroughTheMarkups) {
    TrackedWriters saving;
    QSFontDesc byBen;
    byBen.SetTrackedAdditionNumber(2);
    mText->ApplyFontSpec(byBen, QSRangeSpec(mStarts[1], mStarts[1] + 3), false);
    const std::unique_ptr<QSXML> xml = Saved(*mText, &saving.tracking);
    EXPECT_NE(WrittenElements(*xml).find("AdditionMarkupID"), std::string::npos);

    TrackedWriters reading;
    // The tree names its markups by ID, and the entries behind those IDs are in saving.markups.
    // The copy is therefore made after the save, so that the reading writers can resolve them.
    reading.markups = saving.markups;
    const std::unique_ptr<QSScript> read = Read(*xml, &reading.tracking);
    const QSFontDesc desc = read->GetSPText()->GetFontSpec(QSRangeSpec(mStarts[1], mStarts[1] + 3));
    ASSERT_TRUE(desc.HasTrackedAdditionNumber());
    EXPECT_EQ(desc.GetTrackedAdditionNumber(), 2);
}

TEST_F(QSSPXMLTextTest, ABreaksTrackedChangesTravelOnTheParagraphAfterIt) {
    TrackedWriters saving;
    // The break gets an insertion by writer 2 with a time, and a deletion by writer 1 without one,
    // so it carries both kinds of mark at once.
    QSFontDesc marks;
    marks.SetTrackedAdditionNumber(2);
    marks.SetTrackedAdditionTimestamp(1700000000);
    marks.SetTrackedDeletionNumber(1);
    mText->ApplyFontSpec(marks, QSRangeSpec(mStarts[2] - 1, mStarts[2]), false);
    const std::unique_ptr<QSXML> xml = Saved(*mText, &saving.tracking);
    std::string written = WrittenElements(*xml);
    // The speakers' arc beats hold paragraphs of their own, which are not the script's.
    const size_t beats = written.find("<SceneArcBeats>");
    // Left in, the beats' paragraphs would be counted by the searches below, and the "third" one
    // found would not be the script's. The first list is the one cut, from its opening tag to the
    // end of its closing tag.
    if (beats != std::string::npos) {
        const std::string close = "</SceneArcBeats>";
        written.erase(beats, written.find(close, beats) + close.size() - beats);
    }
    // The third paragraph's element opens with the marks of the break that ends the second.
    const size_t third =
        written.find("<Paragraph", written.find("<Paragraph", written.find("<Paragraph") + 1) + 1);
    // Cut at the first '>', so it holds the element's attributes and nothing from its runs.
    const std::string opening = written.substr(third, written.find('>', third) - third);
    EXPECT_NE(opening.find("AdditionMarkupTimestamp=\"1700000000\""), std::string::npos) << opening;
    EXPECT_NE(opening.find("DeletionMarkupID="), std::string::npos) << opening;
    EXPECT_EQ(written.substr(0, third).find("Markup"), std::string::npos)
        << "no paragraph before carries a mark";

    TrackedWriters reading;
    reading.markups = saving.markups;
    const std::unique_ptr<QSScript> read = Read(*xml, &reading.tracking);
    const QSFontDesc onBreak =
        read->GetSPText()->GetFontSpec(QSRangeSpec(mStarts[2] - 1, mStarts[2]));
    EXPECT_EQ(onBreak.GetTrackedAdditionNumber(), 2);
    EXPECT_EQ(onBreak.GetTrackedAdditionTimestamp(), 1700000000);
    EXPECT_EQ(onBreak.GetTrackedDeletionNumber(), 1);
    // The marks were read from the third paragraph's element but belong to the break before it, so
    // that paragraph's own first character must stay unmarked.
    const QSFontDesc after =
        read->GetSPText()->GetFontSpec(QSRangeSpec(mStarts[2], mStarts[2] + 1));
    EXPECT_FALSE(after.HasTrackedAdditionNumber());
    EXPECT_FALSE(after.HasTrackedDeletionNumber());
}

TEST_F(QSSPXMLTextTest, TheAttributeOfAParagraphsMarkDecidesItsKind) {
    // An entry filed as a deletion, named by "AdditionMarkupID": the break counts as inserted.
    struct Case {
        const char* name;
        bool benStays;
        // The number expected on the break, with 0 for no insertion at all. The writer's list
        // decides it: a markup whose writer is not in the list leaves the break without a mark.
        int added;
    };
    for (const Case& c : {Case{"the writer is in the list", true, 2},
                          Case{"the writer left the document", false, 0}}) {
        SCOPED_TRACE(c.name);
        TrackedWriters tracked;
        QSWriterManager annAlone;
        annAlone.AddWriter(QSWriter("Ann", QSColor(65535, 0, 0), "ann-id"));
        // Filed with the full list of writers in both cases, so the entry exists even when the
        // reading list lacks its writer.
        const std::string id = tracked.markups.AddMarkup("TextDeleted", 2, tracked.writers);
        // Both lists are declared before the tracking object and outlive it, so it does not matter
        // here whether it keeps a reference or a copy.
        QSXMLChangeTracking tracking{tracked.markups, c.benStays ? tracked.writers : annAlone};
        const std::unique_ptr<QSXML> xml = ParsedTree(
            "<Quillstone><Content><Paragraph Type=\"Action\"><Text>One</Text></Paragraph>"
            "<Paragraph Type=\"Action\" AdditionMarkupID=\"" +
            id +
            "\" AdditionMarkupTimestamp=\"42\"><Text>Two</Text></Paragraph>"
            "</Content></Quillstone>");
        const std::unique_ptr<QSScript> read = Read(*xml, &tracking);
        QSSPText& text = *read->GetSPText();
        ASSERT_EQ(Characters(text), "One\rTwo");
        // In "One\rTwo" the break is at position 3, between the words at 0 to 3 and 4 to 7. The
        // mark belongs there, and the loop at the end checks that neither word took it.
        const QSFontDesc onBreak = text.GetFontSpec(QSRangeSpec(3, 4));
        EXPECT_EQ(onBreak.HasTrackedAdditionNumber() ? onBreak.GetTrackedAdditionNumber() : 0,
                  c.added);
        // The entry was filed as "TextDeleted", yet no deletion may appear, because the name of
        // the attribute decides the kind.
        EXPECT_FALSE(onBreak.HasTrackedDeletionNumber());
        for (const QSRangeSpec& run : {QSRangeSpec(0, 3), QSRangeSpec(4, 7)})
            EXPECT_FALSE(text.GetFontSpec(run).HasTrackedAdditionNumber());
    }
}

TEST_F(QSSPXMLTextTest, AParagraphInNoElementsStyleIsWrittenAsTheElementItReadsBackAs) {
    // The empty paragraph of a new script has no element's style.
    auto empty = std::make_unique<QSScript>();
    QSScriptUtils::MakeDefaultElements(empty->GetElementList());
    empty->RedefineElementStyles(true);
    const std::unique_ptr<QSXML> xml = Saved(*empty->GetSPText());
    const std::string written = WrittenElements(*xml);
    // The '>' in the searched text shows that Type is the last attribute the paragraph has.
    EXPECT_NE(written.find("Type=\"Action\">"), std::string::npos) << written;

    // The paragraph read back was given its element by the reader, unlike the one in the new
    // script. Equal output means that both states are written alike.
    const std::unique_ptr<QSScript> read = Read(*xml);
    EXPECT_EQ(WrittenElements(*Saved(*read->GetSPText())), written);
}

TEST_F(QSSPXMLTextTest, UserDataOffsetsAreStoredAsIfEmbeddedObjectsTookNoRoom) {
    // Stored over "Abcdef": b before the first omitted scene, 2 where it stands, d between the
    // two, 4 where the second stands, f after both, and one nested deeper.
    const std::string userData =
        "<UserParagraphData Kind=\"marks\"><Mark Offset=\"1\"/><Mark Offset=\"2\"/>"
        "<Mark Offset=\"3\"/><Mark Offset=\"4\"><Inner Offset=\"5\"/></Mark>"
        "</UserParagraphData><UserParagraphData Kind=\"plain\">no offsets</UserParagraphData>";
    // The user data comes after the runs and objects it refers to, inside the second paragraph.
    // The first paragraph keeps that one from starting at 0, so an offset counted from the start
    // of the text would show.
    const std::unique_ptr<QSScript> read = ReadContent(
        "<Paragraph Type=\"Action\"><Text>Intro.</Text></Paragraph>"
        "<Paragraph Type=\"Action\"><Text>Ab</Text><OmittedScene><Paragraph><Text>One</Text>"
        "</Paragraph></OmittedScene><Text>cd</Text><OmittedScene><Paragraph><Text>Two</Text>"
        "</Paragraph></OmittedScene><Text>ef</Text>" +
        userData + "</Paragraph>");
    QSSPText& text = *read->GetSPText();
    const std::string characters = Characters(text);
    // "Intro." has six characters and its break is at 6, so the paragraph starts at 7. The offsets
    // below are counted from there.
    const size_t paragraph = characters.find('\r') + 1;
    const auto at = [&](char c, size_t from = 0) {
        return static_cast<int>(characters.find(c, paragraph + from) - paragraph);
    };
    // The paragraph reads "Ab[]cd[]ef", which gives 1, 2, 5, 6 and 9. The stored 1 to 5 grow by
    // two for each object that stands before them: 2 is the first object's own place and stays, 3
    // becomes 5, 4 becomes 6, and 5 behind both becomes 9. Searching from 3 skips the first '['.
    const std::vector<int> inText = {at('b'), at('['), at('d'), at('[', 3), at('f')};
    const QSSPParagraphRun* run = text.GetTextData().GetParagraphDataMgr().FindRunAt(
        QSPositionSpec(static_cast<int>(paragraph)));
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(Offsets(*run), inText);

    // Written as they were read, and the run keeps the offsets it has in the text.
    const std::unique_ptr<QSXML> saved = Saved(text);
    EXPECT_EQ(UserDataPart(WrittenElements(*saved)), userData);
    // Saving converts the offsets for the tree alone. If it changed the run itself, the next save
    // would subtract the objects' room once more.
    EXPECT_EQ(Offsets(*run), inText);

    const std::unique_ptr<QSScript> again = Read(*saved);
    const QSSPParagraphRun* readAgain =
        again->GetSPText()->GetTextData().GetParagraphDataMgr().FindRunAt(
            QSPositionSpec(static_cast<int>(paragraph)));
    ASSERT_NE(readAgain, nullptr);
    EXPECT_EQ(Offsets(*readAgain), inText);
}
