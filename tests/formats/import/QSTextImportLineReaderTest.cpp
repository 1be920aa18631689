// Reading an imported text line by line: the breaks between lines, blocks that end inside a
// character, and conversions that move the line ends.
#include "formats/import/QSTextImportLineReader.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ReadLine {
    std::string text;
    int breaks;
    bool operator==(const ReadLine&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const ReadLine& line) {
        return out << "{\"" << line.text << "\", " << line.breaks << "}";
    }
};

// Every line of the bytes, until the reader is at the end.
std::vector<ReadLine> ReadAll(const std::string& bytes) {
    QSMemObject memory(0, 256);
    memory.Write(bytes.data(), static_cast<int>(bytes.size()));
    QSIStream stream(&memory);
    stream.Rewind();
    QSTextImportLineReader reader(stream, false);
    std::vector<ReadLine> lines;
    while (!reader.AtEnd()) {
        const int before = reader.GetPosition();
        ReadLine line;
        line.text = reader.ReadLine(line.breaks);
        EXPECT_GT(reader.GetPosition(), before);
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(QSTextImportLineReaderTest, TheBreaksBeyondTheFirstCountForTheNextLine) {
    const struct Case {
        const char* name;
        std::string bytes;
        std::vector<ReadLine> lines;
    } cases[] = {
        {"LF", "A\nB\n\nC", {{"A", 0}, {"B", 0}, {"C", 1}}},
        {"CR LF", "A\r\nB\r\n\r\nC\r\n", {{"A", 0}, {"B", 0}, {"C", 1}}},
        {"CR", "A\rB\r\rC\r", {{"A", 0}, {"B", 0}, {"C", 1}}},
        {"mixed", "A\r\nB\n\r\nC\r\rD", {{"A", 0}, {"B", 0}, {"C", 1}, {"D", 1}}},
        {"LF CR is two ends", "A\n\rB", {{"A", 0}, {"B", 1}}},
        {"form feed", "A\r\n\fB\fC", {{"A", 0}, {"B", 1}, {"C", 0}}},
        {"leading breaks", "\n\nA", {{"", 0}, {"A", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAll(c.bytes), c.lines);
    }
}

TEST(QSTextImportLineReaderTest, ALongLineComesInPiecesOfWholeCharacters) {
    const std::string start(1023, 'a');
    const std::vector<ReadLine> lines = ReadAll(start + "\u00E9b\n");
    EXPECT_EQ(lines, (std::vector<ReadLine>{{start, 0}, {"\u00E9b", 0}}));
}

TEST(QSTextImportLineReaderTest, AReturnAndLineFeedAcrossABlocksEndAreOneLineEnd) {
    const std::string start(1023, 'a');
    EXPECT_EQ(ReadAll(start + "\r\nB\r\nC"),
              (std::vector<ReadLine>{{start, 0}, {"B", 0}, {"C", 0}}));
}

TEST(QSTextImportLineReaderTest, AConversionThatMovesLineEndsLeavesTheBlockAsRead) {
    // UTF-16 without its mark, where "\u010A" holds a line feed byte: read as UTF-16 the block
    // has fewer line ends than its bytes.
    std::string bytes;
    for (const char16_t unit :
         std::u16string(u"Hello \u010A world, how are you today?\r\nFine.\r\n"))
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    const std::vector<ReadLine> lines = ReadAll(bytes);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().text, bytes.substr(0, bytes.find('\n')));
    for (const ReadLine& line : lines)
        EXPECT_EQ(line.text.find('\n'), std::string::npos);
}
