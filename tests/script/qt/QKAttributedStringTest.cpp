/*
 * Follows script text into a QKAttributedString, out as RTF, back in through the reader and on to
 * script text or plain indented lines. StringWithRozavText copies text and formats into a Qt
 * document and keeps element names as a character property; RTFData writes those names as groups
 * with start and end offsets, which StringWithRTF turns back into named runs. SharedRozavText then
 * uses the names to give paragraphs their elements again. Offsets count the return that ends a
 * paragraph, so expected ranges are worked out from text lengths plus one. Other tests feed the
 * reader foreign or broken RTF.
 */
#include "script/qt/QKAttributedString.h"
#include "script/qt/QKRTFReader.h"
#include "script/qt/QKRTFWriter.h"

#include "core/base/QSException.h"
#include "core/strings/QSStringUtils.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "script/elements/QSElementList.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "support/script/ScriptTextFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/qt/QKStyleBridge.h"
#include "text/ranges/QSRangeConstants.h"

#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;
using NameRun = QKAttributedString::ElementNameRun;

// Failures show the name and the range.
std::ostream& operator<<(std::ostream& out, const NameRun& run) {
    // Defined outside the unnamed namespace below, so that the test library finds it by the
    // argument's type when it prints a run.
    return out << run.mName << " " << run.mStart << "-" << run.mEnd;
}

namespace {

// The string also reports runs without a name; these are dropped, so a test can list just the
// named ranges, in text order.
std::vector<NameRun> NamedRuns(const QKAttributedString& string) {
    std::vector<NameRun> named;
    for (const NameRun& run : string.GetElementNameRuns())
        if (!run.mName.empty())
            named.push_back(run);
    return named;
}

QTextCharFormat FormatAt(const QKAttributedString& string, int offset) {
    // QTextCursor takes only a non-const document; the cursor is used for reading, so the string
    // stays unchanged.
    QTextCursor cursor(const_cast<QTextDocument*>(&string.GetDocument()));
    // charFormat answers for the character before the cursor, hence the step past the wanted one.
    // The offset should not be that of a return: the cursor would then stand at the start of the
    // next paragraph, where Qt answers for the character after it.
    cursor.setPosition(offset + 1);
    return cursor.charFormat();
}

// Blocks count from 0. A number past the last block gives an invalid block with a default format,
// so a wrong number shows up as zero margins, not as an error.
QTextBlockFormat BlockFormat(const QKAttributedString& string, int block) {
    return string.GetDocument().findBlockByNumber(block).blockFormat();
}

std::string ReadFixture(const std::string& name) {
    // Binary mode keeps the bytes as they are on disk, line ends included. A file that cannot be
    // opened yields an empty string, which StringWithRTF refuses.
    std::ifstream file(std::string(QS_TEST_DATA_DIR) + "/rtf/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class QKAttributedStringTest : public ScriptTextTest {
protected:
    QSElementList& Elements() { return mScript->GetElementList(); }
    // The result is dereferenced unchecked, so the type must be one the element list holds.
    const QSElement& ElementOfType(int32_t type) { return *Elements().FindElementByType(type); }

    // A script of a Scene Heading of 11 units and an Action of 8, both with their returns.
    void BuildSceneAndAction() {
        // "INT. HOUSE" has 10 units and "He sits" 7, each plus a return, which gives the ranges
        // 0..11 and 11..19. The empty last paragraph is there to give the second one its return
        // and adds no named run of its own.
        Build({{QSElement::kSceneHeading, "INT. HOUSE"}, {QSElement::kAction, "He sits"},
               {QSElement::kAction, ""}});
    }

    // A paragraph is tied to its element through the style sheet's id, so the lookup goes from the
    // id at the offset to the element. An id that no element uses gives "(none)" instead of a null
    // access.
    std::string ElementNameAt(QSRozavText& text, int offset) {
        const QSElement* element =
            Elements().FindElementByStyleSheetID(text.GetStyleSheetId(QSRangeSpec(offset, offset)));
        return element ? element->GetName() : "(none)";
    }
};

} // namespace

TEST_F(QKAttributedStringTest, EachElementSpanBecomesAGroupBeforeTheFirstParagraphAndReadsBack) {
    BuildSceneAndAction();
    const QKAttributedString string = QKAttributedString::StringWithRozavText(*mText, &Elements());
    const std::string rtf = string.RTFData();
    const std::string expected = "{\\*\\QSElementName:Scene Heading,0,11}\n"
                                 "{\\*\\QSElementName:Action,11,19}\n\\pard";
    const size_t at = rtf.find(expected);
    ASSERT_NE(at, std::string::npos) << rtf;
    // The expected text ends in the five characters of "\pard", so this shows that the first
    // paragraph of the whole output comes right after the groups, with none before them.
    EXPECT_EQ(rtf.find("\\pard"), at + expected.size() - 5);
    EXPECT_EQ(rtf[at - 1], '\n');

    const QKAttributedString read = QKAttributedString::StringWithRTF(rtf);
    EXPECT_EQ(read.GetString(), string.GetString());
    EXPECT_EQ(NamedRuns(read),
              (std::vector<NameRun>{{"Scene Heading", 0, 11}, {"Action", 11, 19}}));
}

// "AL" and its return make 0..3. The last paragraph has no return, so "No." ends at 6, the end of
// the text.
TEST_F(QKAttributedStringTest, AShortCopyKeepsTheGroupsOfAllItsParagraphs) {
    // Groups longer than the text after the first paragraph start are written all the same.
    Build({{QSElement::kCharacter, "AL"}, {QSElement::kDialogue, "No."}});
    const QKAttributedString string = QKAttributedString::StringWithRozavText(*mText, &Elements());
    const QKAttributedString read = QKAttributedString::StringWithRTF(string.RTFData());
    EXPECT_EQ(NamedRuns(read), (std::vector<NameRun>{{"Character", 0, 3}, {"Dialogue", 3, 6}}));
}

TEST_F(QKAttributedStringTest, WithoutElementsNoRunIsNamedAndIndentsStayTheLeftIndents) {
    const QKAttributedString string = QKAttributedString::StringWithRozavText(*mText, nullptr);
    EXPECT_TRUE(NamedRuns(string).empty());
    EXPECT_EQ(string.RTFData().find("QSElementName"), std::string::npos);
    // Block 4 of the fixture's default script is its first dialogue. With no elements to measure
    // from, the paragraph's full left indent must arrive as the margin.
    const int dialogue = ElementOfType(QSElement::kDialogue).GetParagraphSpec().GetLeftIndent();
    EXPECT_EQ(BlockFormat(string, 4).leftMargin(), dialogue);
}

TEST_F(QKAttributedStringTest, HeadIndentsGiveUpTheElementIndentAndRightAlignmentsMore) {
    struct Case {
        const char* name;
        int alignment;
        bool named;
        int expected;
    };
    // The same indent of 400 goes in each time. A name takes off 140 and right alignment takes off
    // 50, each independent of the other: 400 - 140 = 260, 400 - 140 - 50 = 210 and 400 - 50 = 350.
    // Centring takes off nothing.
    const Case cases[] = {
        {"named, left", QSParagraphSpec::kAlignLeft, true, 260},
        {"named, right", QSParagraphSpec::kAlignRight, true, 210},
        {"unnamed, right", QSParagraphSpec::kAlignRight, false, 350},
        {"unnamed, centred", QSParagraphSpec::kAlignCenter, false, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({{QSElement::kTransition, "CUT TO:"}});
        QSParagraphDesc format;
        format.SetLeftIndent(400);
        format.SetAlignment(c.alignment);
        mText->SetParagraphSpec(format, range::DOCUMENT);
        // Passing no element list is what makes a case unnamed, though the paragraph is still a
        // Transition in the script.
        const QKAttributedString string =
            QKAttributedString::StringWithRozavText(*mText, c.named ? &Elements() : nullptr);
        EXPECT_EQ(BlockFormat(string, 0).leftMargin(), c.expected);
        EXPECT_EQ(BlockFormat(string, 0).textIndent(), 0);
    }
}

// The ten paragraphs as a document on US Letter: a reader lays every element out where the page
// puts it, its text in a fixed-pitch face even where the script's own is missing.
TEST_F(QKAttributedStringTest, OnAPageTheRTFHasItsPaperMarginsAndIndentsMeasuredFromThem) {
    // Given in points, while RTF measures in twentieths of a point: 612 and 792 become 12240 and
    // 15840, 72 becomes the top margin of 1440 and 60 the bottom margin of 1200.
    const QKRTFPage letter{612, 792, 72, 60};
    const std::string rtf =
        QKAttributedString::StringWithRozavText(*mText, &Elements(), mText,
                                                QKAttributedString::Indents::kFromPage)
            .RTFData(&letter);
    EXPECT_NE(rtf.find("\\fmodern\\fprq1 Courier New{\\*\\falt Courier Quillstone};"),
              std::string::npos)
        << rtf;
    // The least indents, the scene heading's and the action's, are the margins.
    EXPECT_NE(rtf.find("}\n\\paperw12240\\paperh15840\\margl2160\\margr1440\\margt1440"
                       "\\margb1200\n"),
              std::string::npos)
        << rtf;
    // Cuts out what stands between each "\pard" and the next space. The space ends the last
    // control word, so each piece holds the paragraph's formats without its text.
    std::vector<std::string> paragraphs;
    for (size_t at = rtf.find("\\pard"); at != std::string::npos; at = rtf.find("\\pard", at + 1))
        paragraphs.push_back(rtf.substr(at, rtf.find(' ', at) - at));
    // Indents count from the margins, not from the paper's edge: dialogue at 1440 plus the left
    // margin of 2160 stands 3600 twips in, which is 180 points or 2.5 inches. A paragraph at the
    // margin itself gets no "\li" at all. The "\sb240" is 12 points, one empty line before the
    // paragraph.
    const std::vector<std::string> expected = {
        "\\pard\\sb240",             // scene heading
        "\\pard\\sb240",             // action
        "\\pard\\li3160\\sb240",     // character
        "\\pard\\li2300\\ri3020",    // parenthetical
        "\\pard\\li1440\\ri2160",    // dialogue
        "\\pard\\li3160\\sb240",     // character
        "\\pard\\li1440\\ri2160",    // dialogue
        "\\pard\\qr\\li5760\\sb240", // transition
        "\\pard\\sb240",             // scene heading
        "\\pard\\sb240",             // action
    };
    EXPECT_EQ(paragraphs, expected) << rtf;
    // Without a page, the clipboard's RTF as before: no paper, indents beyond the elements'.
    const std::string clipboard =
        QKAttributedString::StringWithRozavText(*mText, &Elements(), mText).RTFData();
    EXPECT_EQ(clipboard.find("\\paperw"), std::string::npos);
    // The search matches any control word that starts this way, so it rules out a right indent of
    // whatever size.
    EXPECT_EQ(clipboard.find("\\ri"), std::string::npos);
}

TEST_F(QKAttributedStringTest, ADualDialogueBecomesItsTwoColumnsAndTheRunAfterItHasNoFormats) {
    Build({{QSElement::kCharacter, "AL"}, {QSElement::kDialogue, "Hi."},
           {QSElement::kCharacter, "BO"}, {QSElement::kDialogue, "Yo."},
           {QSElement::kAction, "They go."}});
    // Turns the paragraphs at the start of the text into one embedded object; the string has to
    // unfold it again, the left column's paragraphs before the right one's.
    QSEmbeddedDualDialogue dual(mText);
    ASSERT_EQ(dual.Insert(QSPositionSpec(0), true, 0), 0);
    const QKAttributedString string =
        QKAttributedString::StringWithRozavText(*mText, &Elements(), mText);
    const QString text = string.GetString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("AL\rHi.\r"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("BO\rYo.\r"))) << text.toStdString();
    // The return of the paragraph that held the object.
    const int after = static_cast<int>(text.indexOf(QStringLiteral("They go."))) - 1;
    ASSERT_GE(after, 0);
    ASSERT_EQ(text.at(after), QLatin1Char('\r'));
    // A paragraph separator has the format the next block opens with.
    const QTextCharFormat separator = string.GetDocument().findBlock(after + 1).charFormat();
    // The return after the object must not inherit name or font from the column text before it.
    // The check at offset 0 shows that the columns themselves are named, so the absence here is no
    // accident.
    EXPECT_FALSE(separator.hasProperty(QKAttributedString::kElementNameProperty));
    EXPECT_FALSE(separator.hasProperty(QTextFormat::FontFamilies));
    EXPECT_TRUE(FormatAt(string, 0).hasProperty(QKAttributedString::kElementNameProperty));
}

TEST_F(QKAttributedStringTest, NamedParagraphsTakeTheirElementsAndUnnamedOnesTheDefaultType) {
    // Filled through its document, without a script behind it, so that each paragraph carries just
    // the formats set here.
    QKAttributedString string;
    QTextCursor cursor(&string.GetDocument());
    QTextCharFormat named;
    named.setProperty(QKAttributedString::kElementNameProperty, QStringLiteral("Dialogue"));
    cursor.insertText(QStringLiteral("Hello."), named);
    // The new block opens with the named format, so the return between the two paragraphs belongs
    // to "Dialogue" as well. The text after it is inserted with an empty format, which leaves the
    // second paragraph without a name.
    cursor.insertBlock(QTextBlockFormat(), named);
    cursor.insertText(QStringLiteral("A plain line."), QTextCharFormat());
    // Its own format is the Transition's, apart from the style sheet and the right indent.
    const QSParagraphSpec& transition = ElementOfType(QSElement::kTransition).GetParagraphSpec();
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextBlockFormat transitionLike;
    transitionLike.setLeftMargin(transition.GetLeftIndent());
    transitionLike.setTextIndent(transition.GetFirstIndent());
    transitionLike.setAlignment(QKToQtAlignment(transition.GetAlignment()));
    // Space before counts in lines of the paragraph's largest font.
    transitionLike.setTopMargin(transition.GetSpaceBefore() * 12);
    cursor.setBlockFormat(transitionLike);
    QTextCharFormat twelve;
    twelve.setFontPointSize(12);
    cursor.insertText(QStringLiteral("CUT TO:"), twelve);

    // The second argument is the type for paragraphs that have neither a name nor a format of
    // their own that fits an element.
    const std::shared_ptr<QSRozavText> text =
        string.SharedRozavText(&Elements(), QSElement::kAction, false);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(range::DOCUMENT, 0), "Hello.\rA plain line.\rCUT TO:");
    EXPECT_EQ(ElementNameAt(*text, 0), "Dialogue");
    // "Hello." and its return take 0..7 and the plain line with its return 7..21, so 8 lies in the
    // second paragraph and 22 in the third.
    EXPECT_EQ(ElementNameAt(*text, 8), "Action");
    const QSParagraphDesc plain = text->GetParagraphSpec(QSRangeSpec(8, 8));
    // The plain line had no margin in the Qt document; it takes the Action's indent along with the
    // element.
    EXPECT_EQ(plain.GetLeftIndent(),
              ElementOfType(QSElement::kAction).GetParagraphSpec().GetLeftIndent());
    // Falling back to the default type here would replace the indent with the Action's.
    EXPECT_EQ(text->GetParagraphSpec(QSRangeSpec(22, 22)).GetLeftIndent(),
              transition.GetLeftIndent());
}

TEST_F(QKAttributedStringTest, TheRightIndentFlagMapsCommonFontsToTheScriptFont) {
    for (const bool setRightIndent : {true, false}) {
        SCOPED_TRACE(setRightIndent);
        QKAttributedString string;
        QTextCursor cursor(&string.GetDocument());
        QTextCharFormat times;
        times.setFontFamilies({QStringLiteral("Times New Roman")});
        times.setFontPointSize(12);
        cursor.insertText(QStringLiteral("Words"), times);
        // Works without an element list too; only the last argument differs between the two
        // rounds. With it set, the common font becomes the script's own, and without it the font's
        // name stands.
        const std::shared_ptr<QSRozavText> text =
            string.SharedRozavText(nullptr, 0, setRightIndent);
        EXPECT_EQ(text->GetFontSpec(QSRangeSpec(1, 2)).GetName(),
                  setRightIndent ? "Courier Quillstone" : "Times New Roman");
    }
}

// Each of the four scenes adds five paragraphs, so paragraph k of scene s starts at mStarts[5 * s
// + k]. Index 1 is the first action, 6 the action of the second scene and 16 that of the last.
TEST_F(QKAttributedStringTest, ATwentyParagraphScriptComesBackThroughRTFWithElementsAndFormats) {
    std::vector<Paragraph> paragraphs;
    for (int scene = 0; scene < 4; ++scene) {
        paragraphs.push_back({QSElement::kSceneHeading, "INT. ROOM " + std::to_string(scene)});
        paragraphs.push_back({QSElement::kAction, "Someone waits, very still."});
        paragraphs.push_back({QSElement::kCharacter, "ANNA"});
        paragraphs.push_back({QSElement::kParenthetical, "(softly)"});
        paragraphs.push_back({QSElement::kDialogue, "We should go now."});
    }
    Build(paragraphs);
    const std::string original = mText->GetText(range::DOCUMENT, 0);
    // Bold, italic and underlined words in the first action; a wider indent in the last.
    const int action = mStarts[1];
    // Offsets into "Someone waits, very still.": 0..7 is "Someone", 8..13 "waits" and 15..19
    // "very". The gaps between them leave room to check that no style spreads.
    const struct {
        uint64_t style;
        int start;
        int end;
    } styled[] = {{QSFontSpec::kBold, 0, 7}, {QSFontSpec::kItalic, 8, 13},
                  {QSFontSpec::kUnderline, 15, 19}};
    for (const auto& s : styled) {
        QSFontDesc desc;
        desc.SetStyle(s.style);
        mText->ApplyFontSpec(desc, QSRangeSpec(action + s.start, action + s.end), false);
    }
    QSParagraphDesc wider;
    // Only the left indent is set, so the paragraph differs from its element in this one format
    // and must still come back as an Action.
    wider.SetLeftIndent(300);
    mText->SetParagraphSpec(wider, QSRangeSpec(mStarts[16], mStarts[16]));
    QSParagraphDesc spaced;
    spaced.SetSpacing(QSParagraphSpec::kOneAndAHalfSpacing);
    mText->SetParagraphSpec(spaced, QSRangeSpec(mStarts[6], mStarts[6]));

    const std::string rtf =
        QKAttributedString::StringWithRozavText(*mText, &Elements()).RTFData();
    const std::shared_ptr<QSRozavText> back =
        QKAttributedString::StringWithRTF(rtf).SharedRozavText(&Elements(), 0, false);
    // Stops the test on a difference, because the offsets in mStarts hold for the copy only while
    // both texts are equal.
    ASSERT_EQ(back->GetText(range::DOCUMENT, 0), original);
    for (size_t n = 0; n < paragraphs.size(); ++n) {
        SCOPED_TRACE(n);
        const QSRangeSpec at(mStarts[n], mStarts[n]);
        EXPECT_EQ(ElementNameAt(*back, mStarts[n]), ElementNameAt(*mText, mStarts[n]));
        EXPECT_EQ(back->GetParagraphSpec(at).GetLeftIndent(),
                  mText->GetParagraphSpec(at).GetLeftIndent());
        EXPECT_EQ(back->GetParagraphSpec(at).GetAlignment(),
                  mText->GetParagraphSpec(at).GetAlignment());
        EXPECT_EQ(back->GetParagraphSpec(at).GetSpacing(),
                  mText->GetParagraphSpec(at).GetSpacing());
    }
    for (const auto& s : styled) {
        const QSRangeSpec inside(action + s.start, action + s.end);
        // Masked with the one style under test, since the neighbouring words carry other bits.
        EXPECT_EQ(back->GetFontSpec(inside).GetStyle() & s.style, s.style);
        // Starts one unit past the end: for the bold word this is 8..9, the first letter of the
        // italic one, which must not be bold.
        const QSRangeSpec outside(action + s.end + 1, action + s.end + 2);
        EXPECT_EQ(back->GetFontSpec(outside).GetStyle() & s.style, 0u);
    }
}

TEST_F(QKAttributedStringTest, ElementNamesOfAnyCharactersComeBackWhole) {
    // The names hold what the group's own syntax uses: a comma separates its fields, and braces
    // and backslashes belong to RTF. The literals are split because a hex escape would otherwise
    // swallow following letters such as the "a" of "ance".
    const char* const names[] = {"S\xC3\xA9" "ance", "Act, one", "Brace } and { back\\slash",
                                 "\xE2\x80\x9C" "Quote" "\xE2\x80\x9D"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Build({{QSElement::kAction, "Words."}, {QSElement::kDialogue, "More."}});
        for (QSElement& element : Elements().GetElements())
            if (element.GetType() == QSElement::kAction)
                element.SetName(name);
        // The names were changed directly on the elements, so whatever the list looks up by must
        // be brought up to date before the copy is made.
        Elements().RebuildLookups();
        const std::string rtf =
            QKAttributedString::StringWithRozavText(*mText, &Elements()).RTFData();
        // Accented letters and curly quotes must be written as escapes, so that each byte stays
        // below 0x80. The assertion ends the test at the first bad byte instead of reporting them
        // all.
        for (const char c : rtf)
            ASSERT_LT(static_cast<unsigned char>(c), 0x80);
        const QKAttributedString read = QKAttributedString::StringWithRTF(rtf);
        // "Words." and its return end at 7, and "More." without a return ends at 12; a name cut at
        // its comma or brace would change the first run.
        EXPECT_EQ(NamedRuns(read), (std::vector<NameRun>{{name, 0, 7}, {"Dialogue", 7, 12}}));
    }
}

TEST_F(QKAttributedStringTest, RTFFromAnotherWordProcessorArrivesWithItsFormats) {
    const QKAttributedString read =
        QKAttributedString::StringWithRTF(ReadFixture("other-word-processor.rtf"));
    EXPECT_EQ(read.GetString().toStdString(),
              "SCENE ONE\r"
              "Caf\xC3\xA9 owner\xE2\x80\x99s quiet day, it\xE2\x80\x99s red and blue.\r"
              "The end.\r");
    // Names come only from the program's own groups, so RTF without them gives unnamed text,
    // whatever its formats.
    EXPECT_TRUE(NamedRuns(read).empty());

    const QTextBlockFormat heading = BlockFormat(read, 0);
    EXPECT_TRUE(heading.alignment() & Qt::AlignHCenter);
    EXPECT_EQ(heading.topMargin(), 12);
    const QTextCharFormat bold = FormatAt(read, 0);
    EXPECT_EQ(bold.fontWeight(), QFont::Bold);
    EXPECT_EQ(bold.fontFamilies().toStringList(), QStringList{QStringLiteral("Courier New")});
    EXPECT_EQ(bold.fontPointSize(), 12);

    const QTextBlockFormat body = BlockFormat(read, 1);
    EXPECT_EQ(body.leftMargin(), 36);
    EXPECT_EQ(body.rightMargin(), 18);
    // A negative first-line indent makes a hanging paragraph: with a left margin of 36 its first
    // line starts at 18.
    EXPECT_EQ(body.textIndent(), -18);
    const QString text = read.GetString();
    // Gives the offset of the word's first occurrence. A word that is missing gives -1, and
    // FormatAt would then answer for the start of the text, so the words must match the fixture.
    const auto at = [&text](const char* word) {
        return static_cast<int>(text.indexOf(QString::fromUtf8(word)));
    };
    EXPECT_EQ(FormatAt(read, at("Caf")).fontWeight(), QFont::Normal);
    EXPECT_EQ(FormatAt(read, at("Caf")).fontFamilies().toStringList(),
              QStringList{QStringLiteral("Helvetica")});
    EXPECT_EQ(FormatAt(read, at("Caf")).fontPointSize(), 11);
    EXPECT_TRUE(FormatAt(read, at("quiet")).fontItalic());
    // The leading space is what is tested: it directly follows the italic word, so the style has
    // to end with that word.
    EXPECT_FALSE(FormatAt(read, at(" day")).fontItalic());
    EXPECT_TRUE(FormatAt(read, at("day")).fontUnderline());
    EXPECT_EQ(FormatAt(read, at("red")).foreground().color(), QColor(255, 0, 0));
    // After the coloured word the property must be gone, not set to black, so that the text has no
    // colour of its own.
    EXPECT_FALSE(FormatAt(read, at(" and")).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(FormatAt(read, at("blue")).background().color(), QColor(0, 0, 255));

    const QTextBlockFormat end = BlockFormat(read, 2);
    EXPECT_TRUE(end.alignment() & Qt::AlignRight);
    EXPECT_EQ(end.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    // A percentage of the normal line height, as the height type above says: one and a half lines.
    EXPECT_EQ(end.lineHeight(), 150);
}

// The program names its own family by a common one with its own as the alternative; other
// programs' alternatives are only hints, and their names stand.
TEST_F(QKAttributedStringTest, AFontWhoseAlternativeIsTheProgramsOwnReadsAsIt) {
    // The first two entries name the same main font and differ only in the alternative, so the
    // result turns on that name alone.
    const struct {
        const char* entry;
        const char* family;
    } cases[] = {
        {"\\fmodern\\fprq1 Courier New{\\*\\falt Courier Quillstone};", "Courier Quillstone"},
        {"\\fmodern\\fprq1 Courier New{\\*\\falt Courier};", "Courier New"},
        {"\\fnil Courier New;", "Courier New"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::string rtf =
            std::string("{\\rtf1{\\fonttbl{\\f0") + c.entry + "}}\\f0 x\\par}";
        const QKAttributedString read = QKAttributedString::StringWithRTF(rtf);
        // The names in the font table must not leak into the text: only the "x" and its return are
        // left.
        EXPECT_EQ(read.GetString().toStdString(), "x\r");
        EXPECT_EQ(FormatAt(read, 0).fontFamilies().toStringList(),
                  QStringList{QString::fromLatin1(c.family)});
    }
}

TEST_F(QKAttributedStringTest, MalformedRTFIsRefusedOrReadAsFarAsItGoes) {
    // The opening group counts as well, so adding kMaxGroupDepth more braces goes one level past
    // the limit. A limit keeps nested input from using up the reader's resources.
    std::string deep = "{\\rtf1 ";
    for (size_t n = 0; n < QKRTFReader::kMaxGroupDepth; ++n)
        deep += "{";
    // Input is refused when it does not start as RTF or nests too deeply; other damage ends or
    // skips just the part concerned. A "\bin" count beyond the data takes in all that remains, so
    // "xyz}" never becomes text. The last case breaks the name groups one by one: a missing field,
    // a start that is no number, an end past the text, an end before the start, and a group cut
    // off.
    const struct {
        const char* name;
        std::string rtf;
        bool refused;
        std::string text;
    } cases[] = {
        {"not RTF", "Hello", true, ""},
        {"empty", "", true, ""},
        {"too deep", deep, true, ""},
        {"no closing brace", "{\\rtf1 Half a doc\\par more", false, "Half a doc\rmore"},
        {"binary longer than the data", "{\\rtf1 A\\bin99999 xyz}", false, "A"},
        {"unicode at the end", "{\\rtf1 A\\u", false, "A"},
        {"hex at the end", "{\\rtf1 A\\'4", false, "A"},
        {"huge numbers", "{\\rtf1\\fs99999999999999\\li-99999999999 B\\u-99999999999?}", false,
         "B"},
        {"colour and font indexes past their tables", "{\\rtf1\\cf7\\cb9\\f12 C}", false, "C"},
        {"groups with too few or bad pieces",
         "{\\rtf1{\\*\\QSElementName:A,1}{\\*\\QSElementName:B,x,2}"
         "{\\*\\QSElementName:C,0,99}{\\*\\QSElementName:D,2,1}{\\*\\QSElementName:E,0",
         false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refused) {
            EXPECT_THROW((void)QKAttributedString::StringWithRTF(c.rtf), QSException);
            continue;
        }
        const QKAttributedString read = QKAttributedString::StringWithRTF(c.rtf);
        EXPECT_EQ(read.GetString().toStdString(), c.text);
        // In the last case this shows that the bad groups are dropped; for the others no group was
        // given.
        EXPECT_TRUE(NamedRuns(read).empty());
    }
}
TEST_F(QKAttributedStringTest, WhatWasReadWritesTheSameRTFOnceReadBack) {
    const struct {
        const char* name;
        std::string rtf;
        std::string text;
    } cases[] = {
        // A run without formats is written without the space that ends a word.
        {"runs without formats", "{\\rtf1 {plain} {\\b bold}{ spaced}}", "plain bold spaced"},
        {"another word processor", ReadFixture("other-word-processor.rtf"), ""},
        // Formats given again, in another order, are the same formats: one run.
        {"formats given again in a nested group",
         "{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}{\\uld\\cf1 a{\\uld\\b0 b}}}", "ab"},
        {"names, fonts and text with escapes",
         "{\\rtf1{\\fonttbl{\\f3 Semi\\'3bcolon\t\x01\\u0?;}}{\\*\\QSElementName:A\\'2c\\'7d,0,4}\n"
         "\\pard\\f3 \\{x\\}\\par\\pard \\\\pard}",
         "{x}\r\\pard"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QKAttributedString first = QKAttributedString::StringWithRTF(c.rtf);
        // An empty text means that the case leaves it unchecked here; the fixture's text is
        // compared in full in another test.
        if (!c.text.empty()) {
            EXPECT_EQ(first.GetString().toStdString(), c.text);
        }
        // The input itself is not compared with the output, since the same formats can be spelled
        // in many ways. What must hold is that the written form is stable: reading it and writing
        // it again gives the same bytes, text and runs.
        const std::string written = first.RTFData();
        const QKAttributedString second = QKAttributedString::StringWithRTF(written);
        EXPECT_EQ(second.GetString(), first.GetString());
        EXPECT_EQ(second.GetElementNameRuns(), first.GetElementNameRuns());
        EXPECT_EQ(second.RTFData(), written);
        // Had "a" and "b" been kept as two runs, "a" would stand in a group of its own like this
        // one.
        EXPECT_EQ(written.find("{\\uld\\cf1 a}"), std::string::npos) << written;
    }
}

// Needs no script, only RTF, so it runs without the fixture class.
TEST(QKAttributedStringLinesTest, ParagraphsStandAsFarInAsOnPaperInColumnsOfTheScriptFont) {
    // A line is 60 columns wide and "CUT TO:" has 7 characters, which leaves 53 columns before
    // right-aligned text. For "THE END", also 7, half of 53 is rounded down to 26.
    const std::string right(53, ' ');
    // Half an inch is 720 twips, so 144 twips make a column. The leftmost position includes
    // first-line indents: "\li2160\fi-720" starts at 1440, becomes column 0 and puts a paragraph
    // at 2160 in column 5. Two tabs reach column 10, and the second space after them is text, so
    // "B" follows 11 spaces. With "\li720\fi720" the first line starts at 10 columns and the line
    // after the break at 5.
    const struct Case {
        const char* name;
        const char* body;
        std::string lines;
    } cases[] = {
        // Half an inch is five columns, measured from the leftmost paragraph, not the page.
        {"from the leftmost", "\\pard\\li720 A\\par\\pard\\li1440 B\\par", "A\r\n     B\r\n"},
        {"first-line indent", "\\pard\\li2160\\fi-720 A\\par\\pard\\li2160 B\\par",
         "A\r\n     B\r\n"},
        {"tabs to half-inch stops", "\\pard A\\par\\pard\\tab\\tab  B\\par",
         "A\r\n           B\r\n"},
        {"right-aligned", "\\pard A\\par\\pard\\qr CUT TO:\\par", "A\r\n" + right + "CUT TO:\r\n"},
        {"centred", "\\pard A\\par\\pard\\qc THE END\\par",
         "A\r\n" + std::string(26, ' ') + "THE END\r\n"},
        // Space before reads as the empty line it stands for, once.
        {"space before", "\\pard A\\par\\par\\pard\\sb240 B\\par\\pard\\sb240 C\\par",
         "A\r\n\r\nB\r\n\r\nC\r\n"},
        // The lines of one paragraph end apart from paragraphs, at the paragraph's left indent.
        {"line breaks", "\\pard A\\par\\pard\\li720\\fi720 one\\line two\\par",
         "A\r\n          one\n     two\r\n"},
        // An indent off the page stops at the line's width.
        {"far off", "\\pard A\\par\\pard\\li99999999 B\\par", "A\r\n" + std::string(60, ' ') +
                                                                   "B\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text =
            QKAttributedString::StringWithRTF(std::string("{\\rtf1\\ansi ") + c.body + "}")
                .GetIndentedText();
        // The document's last paragraph is the one after the last "\par".
        EXPECT_EQ(text, c.lines + "\r\n");
    }
}
