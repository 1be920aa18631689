// Plain text: the text in chunks of 1024 units, quotes straightened and every line end written
// as return, line feed, whatever falls on a chunk's edge.
#include "formats/export/QSTextExportObject.h"

#include "core/strings/QSTextEditUtils.h"
#include "support/formats/ExportFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class QSTextExportObjectTest : public qs::test::ExportTest {
protected:
    // The steps the export takes over the script's text, and the bytes it writes.
    std::pair<int, std::string> Run() {
        QSMemObject memory(0, 256);
        QSTextExportObject exporter(mText, std::make_unique<QSOTextStream>(&memory), &memory,
                                    "Folder");
        int position = 0;
        int steps = 0;
        while (exporter.TakeAction(position))
            ++steps;
        return {steps + 1, std::string(memory.GetData(), static_cast<size_t>(memory.GetLength()))};
    }
};

} // namespace

TEST_F(QSTextExportObjectTest, LongTextsGoInStepsOf1024Units) {
    const struct Case {
        int length;
        int steps;
    } cases[] = {{1, 1}, {1023, 1}, {1024, 1}, {1025, 2}, {2049, 3}};
    for (const Case& c : cases) {
        SetText(std::string(static_cast<size_t>(c.length), 'a'));
        ASSERT_EQ(mText->GetTextLength(), c.length);
        const auto [steps, bytes] = Run();
        EXPECT_EQ(steps, c.steps) << c.length;
        EXPECT_EQ(bytes, std::string(static_cast<size_t>(c.length), 'a')) << c.length;
    }
}

TEST_F(QSTextExportObjectTest, EveryLineEndBecomesReturnLineFeed) {
    const struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"a\nb", "a\r\nb\r\n"},
        {"a\rb", "a\r\nb\r\n"},
        {"a\r\nb", "a\r\nb\r\n"},
        {"a\n\rb", "a\r\n\r\nb\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QSStringUtils::ToCRLF(c.in + "\r"), c.out) << c.in;
}

TEST_F(QSTextExportObjectTest, APairOnAChunkEdgeStaysWhole) {
    // A return, line feed whose return is unit 1024, and an emoji whose first half is.
    const std::string before(1023, 'a');
    for (const std::string& pair : {std::string("\r\n"), std::string("\xF0\x9F\x8E\xAC")}) {
        SetText(before + pair + "b");
        const auto [steps, bytes] = Run();
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(bytes == before + pair + "b", true) << pair.size();
    }
}

TEST_F(QSTextExportObjectTest, CurlyQuotesComeOutStraight) {
    SetText("\xE2\x80\x9CIt\xE2\x80\x99s late,\xE2\x80\x9D she says.");
    EXPECT_EQ(Run().second, "\"It's late,\" she says.");
}
