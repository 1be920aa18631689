/*
 * Pins the byte layout of a text scrap and checks that scraps survive a round trip through a
 * memory stream. The bytes are the scrap kind, the identity as a length and its characters, the
 * text with its length, the nine paste flags with theirs, and the source kind. Tests read those
 * bytes by offset, or rewind the memory and read a second scrap from it. Because the text varies
 * in length, the offsets behind it are worked out from its length field.
 */
#include "enginetext/scrap/QSRozavScrapText.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <string>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

// Goes through unsigned char so that a byte of 0x80 or more is not sign-extended and does not
// spill into the higher ones. The bytes 0, 0, 1, 2 give 258.
int32_t BigEndian(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<int32_t>(uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 |
                                uint32_t(b[2]) << 8 | uint32_t(b[3]));
}

} // namespace

using QSRozavScrapStreamTest = EngineTextTest;

TEST_F(QSRozavScrapStreamTest, TheBytesOfADefaultScrapWithAnEmptyText) {
    QSRozavScrapText scrap;
    scrap.SetText(NewText());
    QSMemObject memory(256, 256);
    {
        QSOStream output(&memory);
        scrap.Write(output);
    }
    const char* bytes = memory.GetData();
    ASSERT_GE(memory.GetLength(), 44);
    EXPECT_EQ(BigEndian(bytes), 1);
    EXPECT_EQ(BigEndian(bytes + 4), 36);
    EXPECT_EQ(std::string(bytes + 8, 36), "00000000-0000-0000-0000-000000000000");
    // Kind 0-3, identity length 4-7, identity 8-43, so the text's length sits at 44 and the text
    // begins at 48.
    const int32_t textLength = BigEndian(bytes + 44);
    ASSERT_GT(textLength, 0);
    const int state = 48 + textLength;
    // Behind the text come a 4-byte length, nine flags of two bytes each and a 4-byte source kind,
    // 26 bytes in all. The exact match also shows that nothing follows.
    ASSERT_EQ(memory.GetLength(), state + 4 + 18 + 4);
    EXPECT_EQ(BigEndian(bytes + state), 18);
    // Looks at the low byte of each flag. Flag 7, the paragraph-aware paste, is the one that is on
    // by default.
    for (int flag = 0; flag < 9; ++flag)
        EXPECT_EQ(bytes[state + 4 + 2 * flag + 1], flag == 7 ? 1 : 0) << "flag " << flag;
    EXPECT_EQ(BigEndian(bytes + state + 22), 1);

    // Writing left the position at the end, so reading needs it back at the start.
    memory.SetPosition(0);
    QSIStream input(&memory);
    QSRozavScrapText read;
    read.Read(input);
    EXPECT_EQ(read.GetScrapKind(), 1);
    EXPECT_EQ(read.GetUUID(), QSUUIDTools::Nil());
    EXPECT_EQ(read.GetSourceKind(), 1);
    ASSERT_NE(read.GetText(), nullptr);
    EXPECT_EQ(read.GetText()->GetTextLength(), 0);
    EXPECT_TRUE(read.GetSmartCopyPasteState().mParagraphAwarePaste);
    EXPECT_FALSE(read.GetSmartCopyPasteState().mWholeSentence);
}

TEST_F(QSRozavScrapStreamTest, AFilledScrapReadsBackWithItsTextAndState) {
    const std::shared_ptr<QSRozavText> source = NewText();
    source->InsertText("First line.\rSecond one", range::DOCUMENT, false, false);
    source->ApplyFontSpec(QSFontDesc::MakeSize(20), QSRangeSpec(0, 5), false);
    // "First line." takes 0-10 and the return 11, so a range ending at 18 stops right after
    // "Second".
    std::unique_ptr<QSRozavScrapText> scrap =
        source->GetScrapper().MakeScrap(QSRangeSpec(0, 18), false);
    // Differs from the default of 1, so the check below fails if the value is not streamed.
    scrap->SetSourceKind(4);
    QSMemObject memory(256, 256);
    {
        QSOStream output(&memory);
        output.WriteObject(*scrap);
    }
    memory.SetPosition(0);
    QSIStream input(&memory);
    QSRozavScrapText read;
    input.ReadObject(read);
    // A scrap made by the scrapper carries the identity of the text it was copied from.
    EXPECT_EQ(read.GetUUID(), source->GetUUID());
    EXPECT_EQ(read.GetSourceKind(), 4);
    EXPECT_EQ(read.GetText()->GetText(range::DOCUMENT, 0), "First line.\rSecond");
    EXPECT_EQ(read.GetText()->GetFontSpec(QSRangeSpec(0, 5)).GetSize(), 20);
    const QSSmartCopyPasteState want = scrap->GetSmartCopyPasteState();
    const QSSmartCopyPasteState got = read.GetSmartCopyPasteState();
    EXPECT_EQ(got.mStartsAtParagraphStart, want.mStartsAtParagraphStart);
    EXPECT_EQ(got.mEndsAtParagraphEnd, want.mEndsAtParagraphEnd);
    EXPECT_EQ(got.mWholeSentence, want.mWholeSentence);
    EXPECT_EQ(got.mPartOfText, want.mPartOfText);
    // Nothing may be left over, or an object written after the scrap would be read from the wrong
    // place.
    EXPECT_TRUE(input.AtEnd());
}

TEST_F(QSRozavScrapStreamTest, DamagedScrapsAreRefused) {
    QSRozavScrapText scrap;
    scrap.SetText(NewText());
    QSMemObject memory(256, 256);
    {
        QSOStream output(&memory);
        scrap.Write(output);
    }
    // Cut short inside the text, and with the text's length pointing past the end.
    for (int keep : {46, 60}) {
        SCOPED_TRACE(keep);
        QSMemObject cut(0, 256);
        cut.Write(memory.GetData(), keep);
        cut.SetPosition(0);
        QSIStream input(&cut);
        QSRozavScrapText read;
        EXPECT_THROW(read.Read(input), QSException);
    }
}

// The nine flags a copy writes after its text are what another document (or another program
// reading the clipboard) pastes by, so they must not drift: each case pins them as written.
TEST_F(QSRozavScrapStreamTest, TheFlagsACopyWritesAfterItsText) {
    // An empty range is still judged by its neighbours: at 5 the return before it counts as the
    // ending return, and at 4 the return after it counts as the starting one. For 9-14, "three",
    // the blank before and the full stop after are both separators, which gives "001100011".
    struct Case {
        const char* name;
        int start;
        int end;
        // In stream order: paragraph start, paragraph end, separator before, separator after,
        // whole sentence, starts with a return, ends with a return, paragraph-aware, part.
        const char* flags;
    };
    // "One." 0-4, return 4, "Two three." 5-15, return 15, "Four." 16-21.
    const Case cases[] = {
        {"nothing, just after a return", 5, 5, "101000111"},
        {"nothing, just before a return", 4, 4, "011101011"},
        {"a paragraph with its return", 0, 5, "111010111"},
        {"a word inside a paragraph", 9, 14, "001100011"},
        {"two whole paragraphs with their returns", 0, 16, "101010111"},
        {"from inside one paragraph into the next", 2, 18, "000010011"},
        {"two paragraphs to the end", 5, 21, "111110011"},
    };
    const std::shared_ptr<QSRozavText> source = NewText();
    source->InsertText("One.\rTwo three.\rFour.", range::DOCUMENT, false, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QSRozavScrapText> scrap =
            source->GetScrapper().MakeScrap(QSRangeSpec(c.start, c.end), false);
        QSMemObject memory(256, 256);
        {
            QSOStream output(&memory);
            scrap->Write(output);
        }
        const char* bytes = memory.GetData();
        ASSERT_GE(memory.GetLength(), 48);
        const int state = 48 + BigEndian(bytes + 44);
        // Checked before the flags are indexed, so that a wrong layout stops the case instead of
        // reading past the data.
        ASSERT_EQ(memory.GetLength(), state + 4 + 18 + 4);
        ASSERT_EQ(BigEndian(bytes + state), 18);
        std::string written;
        for (int flag = 0; flag < 9; ++flag) {
            // The high byte must be zero; the low byte then adds one digit, so the nine digits
            // line up with the case's string.
            EXPECT_EQ(bytes[state + 4 + 2 * flag], 0) << "flag " << flag;
            written += bytes[state + 4 + 2 * flag + 1] ? '1' : '0';
        }
        EXPECT_EQ(written, c.flags);
    }
}
