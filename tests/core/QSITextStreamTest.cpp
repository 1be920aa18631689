#include "core/QSITextStream.h"

#include "core/QSMemObject.h"
#include "core/QSMemStreamIMP.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Bytes in memory, positioned at their start.
class TextBytes {
public:
    explicit TextBytes(const std::string& bytes) : mMemory(0, 256), mStream(&mMemory) {
        mMemory.Write(bytes.data(), static_cast<int>(bytes.size()));
        mMemory.SetPosition(0);
    }
    QSStreamIMP& Stream() { return mStream; }

private:
    QSMemObject mMemory;
    QSMemStreamIMP mStream;
};

} // namespace

TEST(QSITextStreamTest, ReadLineConsumesEveryRunOfLineEnds) {
    TextBytes text("a\r\n\r\nb");
    int extra = -1;

    EXPECT_EQ(QSReadTextLine(text.Stream(), &extra), "a");
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(QSReadTextLine(text.Stream(), &extra), "b");
    EXPECT_EQ(extra, 0);
    EXPECT_EQ(QSReadTextLine(text.Stream()), "");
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
        {"line end exactly at a chunk boundary",
         std::string(100, 'w') + "\r\nv",
         {std::string(100, 'w'), "v"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBytes text(c.bytes);
        std::vector<std::string> lines;
        while (text.Stream().Tell() < text.Stream().Size())
            lines.push_back(QSReadTextLine(text.Stream()));
        EXPECT_EQ(lines, c.lines);
    }
}
