/*
 * Checks how QSITextStream cuts text into lines, decimal numbers and words, and what it leaves
 * unread after each. TextInput holds the bytes in memory with a stream over them, so every case
 * starts on a fresh stream. The tests read through Stream() and then look at the rest with AtEnd
 * or NextByte.
 */
#include "core/textstreams/QSITextStream.h"

#include "core/bytestreams/QSMemObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A text stream over bytes in memory.
class TextInput {
public:
    explicit TextInput(const std::string& bytes) : mMemory(0, 256) {
        mMemory.Write(bytes.data(), static_cast<int>(bytes.size()));
        mStream = std::make_unique<QSITextStream>(&mMemory);
    }
    QSITextStream& Stream() { return *mStream; }
    // The byte starts at 0, so a read at the end that stores nothing answers 0, as the number
    // cases expect there.
    char NextByte() {
        int8_t byte = 0;
        mStream->ReadInt8(byte);
        return static_cast<char>(byte);
    }

private:
    QSMemObject mMemory;
    // Declared after mMemory so that it is destroyed first, while the object it points to still
    // exists.
    std::unique_ptr<QSITextStream> mStream;
};

} // namespace

TEST(QSITextStreamTest, ReadLineConsumesEveryRunOfLineEnds) {
    TextInput text("a\r\n\r\nb");
    int extra = -1;

    EXPECT_EQ(text.Stream().ReadLine(extra), "a");
    // The run "\r\n\r\n" holds two line ends: the first closes "a", and the one beyond it is
    // counted in extra.
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(text.Stream().ReadLine(extra), "b");
    EXPECT_EQ(extra, 0);
    EXPECT_EQ(text.Stream().ReadLine(), "");
}

TEST(QSITextStreamTest, ReadLineCases) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"leading line feed gives an empty line first", "\nfirst\nsecond", {"", "first", "second"}},
        {"lone returns end lines", "x\ry\r", {"x", "y"}},
        {"line longer than one chunk", std::string(250, 'q') + "\nz", {std::string(250, 'q'), "z"}},
        {"line end right after a chunk",
         std::string(100, 'w') + "\r\nv",
         {std::string(100, 'w'), "v"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextInput text(c.bytes);
        std::vector<std::string> lines;
        // A line end at the very end is consumed with its line, so "x\ry\r" gives two lines and no
        // empty third one.
        while (!text.Stream().AtEnd())
            lines.push_back(text.Stream().ReadLine());
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(QSITextStreamTest, NumbersAreDecimalTokens) {
    struct Case {
        const char* name;
        std::string bytes;
        int32_t number;
        char next; // the byte left unread after the number, 0 at the end
    } cases[] = {
        {"spaces, sign and digits", "  -42 x", -42, ' '},
        {"plus sign", "\t+7;", 7, ';'},
        {"no number", "x", -1, 'x'},
        {"digits at the very end", "17", 17, 0},
        {"a sign alone", "- 3", -1, ' '},
        {"empty", "", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextInput text(c.bytes);
        // 99 is none of the expected numbers, so a failed read must really store -1 to pass.
        int32_t number = 99;
        text.Stream().ReadInt32(number);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(text.NextByte(), c.next);
    }

    TextInput wide("70000");
    int16_t low = 0;
    wide.Stream().ReadInt16(low);
    // 70000 does not fit in 16 bits; its low 16 bits are 70000 - 65536 = 4464.
    EXPECT_EQ(low, static_cast<int16_t>(70000 & 0xFFFF));
}

TEST(QSITextStreamTest, ReadQSStringAppendsTheNextWord) {
    TextInput text("  two words\nabc");
    QSString value("[");

    // Each read skips the white space before a word and appends to the string without clearing it,
    // so "[" grows to "[two" and then to "[twowordsabc".
    text.Stream().ReadQSString(value);
    EXPECT_STREQ(value.CStr(), "[two");
    text.Stream().ReadQSString(value);
    text.Stream().ReadQSString(value);
    EXPECT_STREQ(value.CStr(), "[twowordsabc");
}
