// A plain text opened as text: every line end becomes a paragraph break, characters that cannot
// be printed go, and the blocks the text is read in leave no trace in it.
#include "formats/import/QSTextCleaner.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class QSTextCleanerTest : public qs::test::EngineTextTest {
protected:
    // The text the bytes become; empty with a failure when the import left bytes unread.
    std::string Clean(const std::string& bytes) {
        const std::shared_ptr<QSRozavText> text = NewText();
        QSMemObject memory(0, 256);
        memory.Write(bytes.data(), static_cast<int>(bytes.size()));
        QSIStream input(&memory);
        input.Rewind();
        QSTextCleaner cleaner(text.get(), &input, "notes.txt");
        cleaner.Import(false);
        EXPECT_TRUE(cleaner.ConsumedInput());
        return text->GetText(qs::textinterface::range::DOCUMENT, 0);
    }
};

} // namespace

TEST_F(QSTextCleanerTest, LineEndsBecomeParagraphsAndUnprintableCharactersGo) {
    const struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"CR LF", "One\r\nTwo\r\n\r\nThree", "One\rTwo\r\rThree"},
        // The second line feed of an empty line follows a return by then.
        {"LF", "One\nTwo\n\nThree", "One\rTwo\rThree"},
        {"CR", "One\rTwo\r\rThree", "One\rTwo\r\rThree"},
        {"a line feed first", "\nOne", "\rOne"},
        {"controls", "A\a\aB\tC\fD\x01", "AB\tC\fD"},
        {"a byte-order mark", "\xEF\xBB\xBFZo\xC3\xAB", "Zo\u00EB"},
        {"beyond the first plane", "Smile \xF0\x9F\x99\x82.", "Smile \U0001F642."},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Clean(c.bytes), c.text);
    }
}

TEST_F(QSTextCleanerTest, TheBlocksAPlainTextIsReadInLeaveNoTrace) {
    const std::string lead(QSTextCleaner::kBlockSize - 1, 'a');
    // A return that ends the first block and the line feed that starts the second.
    EXPECT_EQ(Clean(lead + "\r\nb"), lead + "\rb");
    // An "é" whose first byte ends the first block.
    EXPECT_EQ(Clean(lead + "\u00E9b"), lead + "\u00E9b");
    // Many steps of ten blocks.
    const std::string many(25 * QSTextCleaner::kBlockSize + 7, 'x');
    EXPECT_EQ(Clean(many), many);
}
