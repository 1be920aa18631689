/*
 * Checks the rules that decide how a copied text is pasted. A QSSmartCopyPasteState records where
 * the copied range sat among paragraphs, sentences and separators; a scrap combines it with its
 * text and source kind to tell whether it is a partial paragraph, to trim trailing blanks and to
 * open a place in the target text. The last tests cover the state's own bytes, a scrap that has no
 * text and a scrap in an older stream version.
 */
#include "enginetext/scrap/QSRozavScrapText.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

// The expected flags of a case, filled by position, so the order of the fields matters. It is not
// the stream order: there the whole-sentence flag comes before the two return flags.
struct Flags {
    bool startsAtParagraphStart;
    bool endsAtParagraphEnd;
    bool separatorBefore;
    bool separatorAfter;
    bool startsWithReturn;
    bool endsWithReturn;
    bool wholeSentence;
    bool partOfText;
};

// Leaves out the paragraph-aware flag, which ExpectFlags checks by itself.
Flags FlagsOf(const QSSmartCopyPasteState& state) {
    return {state.mStartsAtParagraphStart, state.mEndsAtParagraphEnd, state.mSeparatorBefore,
            state.mSeparatorAfter,         state.mStartsWithReturn,   state.mEndsWithReturn,
            state.mWholeSentence,          state.mPartOfText};
}

void ExpectFlags(const QSSmartCopyPasteState& state, const Flags& expected) {
    const Flags actual = FlagsOf(state);
    EXPECT_EQ(actual.startsAtParagraphStart, expected.startsAtParagraphStart);
    EXPECT_EQ(actual.endsAtParagraphEnd, expected.endsAtParagraphEnd);
    EXPECT_EQ(actual.separatorBefore, expected.separatorBefore);
    EXPECT_EQ(actual.separatorAfter, expected.separatorAfter);
    EXPECT_EQ(actual.startsWithReturn, expected.startsWithReturn);
    EXPECT_EQ(actual.endsWithReturn, expected.endsWithReturn);
    EXPECT_EQ(actual.wholeSentence, expected.wholeSentence);
    EXPECT_EQ(actual.partOfText, expected.partOfText);
    // On in every state checked here, so the cases do not list it.
    EXPECT_TRUE(state.mParagraphAwarePaste);
}

} // namespace

using QSRozavScrapTextTest = EngineTextTest;

TEST_F(QSRozavScrapTextTest, TheStateTellsWhereTheCopiedRangeSat) {
    struct Case {
        const char* name;
        const char* text;
        int start;
        int end;
        Flags flags;
    };
    // The ends of the text count as separators, as "abc" 0-3 shows. In "ab\rcd" the range 2-5
    // begins on the return itself: it starts with a return, has no separator before it because "b"
    // stands there, and is not at a paragraph start.
    const Case cases[] = {
        {"a whole text of three letters", "abc", 0, 3,
         {true, true, true, true, false, false, true, false}},
        {"its middle letter", "abc", 1, 2,
         {false, false, false, false, false, false, false, true}},
        {"a paragraph with its return", "One.\rTwo.", 0, 5,
         {true, true, true, false, false, true, true, true}},
        {"a word after a space", "say hello there", 4, 9,
         {false, false, true, true, false, false, false, true}},
        {"from a return on, the whole last sentence", "ab\rcd", 2, 5,
         {false, true, false, true, true, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh text for each case, so no characters of the case before remain.
        const std::shared_ptr<QSRozavText> text = NewText();
        text->InsertText(c.text, range::DOCUMENT, false, false);
        ExpectFlags(QSSmartCopyPasteState(*text, QSRangeSpec(c.start, c.end)), c.flags);
    }
}

TEST_F(QSRozavScrapTextTest, PartialParagraphsByKindAndState) {
    struct Case {
        const char* name;
        int32_t sourceKind;
        bool wholeSentence;
        bool startsAtParagraphStart;
        bool endsAtParagraphEnd;
        bool partOfText;
        bool partial;
    };
    // Whole sentences make a scrap not partial, and so do a paragraph start and end together; a
    // start alone does not. The source kind matters too: the third and fifth cases have the same
    // flags, yet kind 1 answers false and kind 6 true.
    const Case cases[] = {
        {"middle letter of an ordinary copy", 1, false, false, false, true, true},
        {"whole sentences", 1, true, false, false, true, false},
        {"whole paragraphs", 1, false, true, true, true, false},
        {"from a paragraph start into the next", 1, false, true, false, true, true},
        {"another application's whole paragraphs, part of its text", 6, false, true, true, true,
         true},
        {"a board item's whole text", 3, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has no text on purpose: the answer comes from the state and the source kind.
        QSRozavScrapText scrap;
        QSSmartCopyPasteState state;
        state.mWholeSentence = c.wholeSentence;
        state.mStartsAtParagraphStart = c.startsAtParagraphStart;
        state.mEndsAtParagraphEnd = c.endsAtParagraphEnd;
        state.mPartOfText = c.partOfText;
        scrap.SetSmartCopyPasteState(state);
        scrap.SetSourceKind(c.sourceKind);
        EXPECT_EQ(scrap.IsPartialParagraph(), c.partial);
    }
}

TEST_F(QSRozavScrapTextTest, TrimmingDropsTrailingBlanksAndKeepsTheRestsStyles) {
    QSRozavScrapText scrap;
    std::shared_ptr<QSRozavText> text = NewText();
    // Three trailing characters of different sorts, a tab, a blank and a return, follow the four
    // letters and must all go.
    text->InsertText("bold\t \r", range::DOCUMENT, false, false);
    text->ApplyFontSpec(QSFontDesc::MakeSize(24), QSRangeSpec(0, 4), false);
    scrap.SetText(text);
    QSSmartCopyPasteState state;
    // Set by hand, since this scrap was not made by copying from a text.
    state.mEndsWithReturn = true;
    scrap.SetSmartCopyPasteState(state);
    EXPECT_TRUE(scrap.NeedsWhitespaceTrim());

    scrap.TrimTrailingWhitespace();
    // Read through the test's own pointer: the scrap trims the very text it was given, not a copy.
    EXPECT_EQ(text->GetText(range::DOCUMENT, 0), "bold");
    EXPECT_FALSE(scrap.NeedsWhitespaceTrim());
    // The size was set on the four letters that stay, so trimming must not reset it.
    EXPECT_EQ(text->GetFontSpec(QSRangeSpec(0, 4)).GetSize(), 24);
}

TEST_F(QSRozavScrapTextTest, TheInsertionPointOfWholeParagraphs) {
    struct Case {
        const char* name;
        int offset;
        bool endsWithReturn;
        int answer;
        const char* target;
    };
    // Whole paragraphs need a paragraph of their own. Inside "abcd" at 2 the text is split with
    // two returns, "ab\r\rcd", and the scrap goes between them at 3. If the scrap brings its own
    // closing return, one is enough: "ab\rcd", again at 3. At offset 0 a return is added behind
    // the insertion point, or none if the scrap ends with one. At the end, 4, the return goes in
    // front and the answer moves to 5.
    const Case cases[] = {
        {"inside a paragraph", 2, false, 3, "ab\r\rcd"},
        {"at a paragraph start, the scrap ending with a return", 0, true, 0, "abcd"},
        {"at a paragraph start", 0, false, 0, "\rabcd"},
        {"at a paragraph end", 4, false, 5, "abcd\r"},
        {"inside, the scrap ending with a return", 2, true, 3, "ab\rcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QSRozavText> target = NewText();
        target->InsertText("abcd", range::DOCUMENT, false, false);
        QSRozavScrapText scrap;
        QSSmartCopyPasteState state;
        state.mEndsWithReturn = c.endsWithReturn;
        scrap.SetSmartCopyPasteState(state);
        // The call edits the target as well as answering, so both the offset and the text are
        // checked.
        EXPECT_EQ(scrap.PrepareInsertionPoint(*target, c.offset), c.answer);
        EXPECT_EQ(target->GetText(range::DOCUMENT, 0), c.target);
    }
}

TEST_F(QSRozavScrapTextTest, TheStateStreamsItsFlagsInStreamOrder) {
    QSSmartCopyPasteState state;
    state.mWholeSentence = true;
    state.mEndsWithReturn = true;
    QSMemObject memory(64, 64);
    QSOStream output(&memory);
    output.WriteObject(state);
    // 4 bytes of length and nine flags of 2 bytes each.
    ASSERT_EQ(memory.GetLength(), 22);
    const auto* bytes = reinterpret_cast<const unsigned char*>(memory.GetData());
    // Length 18, then the flags: the whole-sentence flag is fifth, the return at the end
    // seventh, the paragraph-aware paste eighth.
    const unsigned char expected[22] = {0, 0, 0, 18, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        1, 0, 0, 0, 1, 0, 1, 0, 0};
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 22),
              std::vector<unsigned char>(expected, expected + 22));

    // Any non-zero value is true; a shorter payload keeps the defaults of what it lacks.
    const unsigned char shorter[] = {0, 0, 0, 4, 0, 7, 0, 0};
    QSMemObject input(0, 16);
    input.Write(shorter, sizeof shorter);
    input.SetPosition(0);
    QSIStream stream(&input);
    QSSmartCopyPasteState read;
    stream.ReadObject(read);
    EXPECT_TRUE(read.mStartsAtParagraphStart);
    EXPECT_FALSE(read.mEndsAtParagraphEnd);
    // The eighth flag is beyond the short payload, so it keeps its default of true.
    EXPECT_TRUE(read.mParagraphAwarePaste);
}

TEST_F(QSRozavScrapTextTest, WritingAScrapWithoutATextIsRefused) {
    QSRozavScrapText scrap;
    QSMemObject memory(64, 64);
    QSOStream output(&memory);
    EXPECT_THROW(scrap.Write(output), QSAssert);
    // The refusal comes before the first byte is written, so no half scrap is left in the memory.
    EXPECT_EQ(memory.GetLength(), 0);
}

TEST_F(QSRozavScrapTextTest, AVersion11ScrapReadsNoIdentity) {
    // Kind 2, then an absent text: the bytes after the kind are the text object.
    const unsigned char bytes[] = {0, 0, 0, 2, 0xFF, 0xFF, 0xFF, 0xFF};
    QSMemObject memory(0, 16);
    memory.Write(bytes, sizeof bytes);
    memory.SetPosition(0);
    QSIStream stream(&memory);
    // Starts at a different version, to show that reading kind 2 sets the stream itself to 11.
    stream.SetVersion(12);
    QSRozavScrapText scrap;
    scrap.Read(stream);
    EXPECT_EQ(stream.GetVersion(), 11);
    EXPECT_EQ(scrap.GetStreamVersion(), 11);
    EXPECT_EQ(scrap.GetScrapKind(), QSRozavScrapBase::kEngineTextScrap)
        << "held, and written again, as a current scrap, so that its bytes read back";
    EXPECT_EQ(scrap.GetUUID(), QSUUIDTools::Nil());
    // An absent text still gives the scrap an empty one, so callers find a text object after
    // reading.
    ASSERT_NE(scrap.GetText(), nullptr);
    EXPECT_EQ(scrap.GetText()->GetTextLength(), 0);
    EXPECT_EQ(scrap.GetSourceKind(), 1) << "nothing past the payload is read";
}
