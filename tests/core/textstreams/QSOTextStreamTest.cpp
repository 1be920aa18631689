/*
 * Checks the exact bytes that QSOTextStream writes for lines, numbers and strings, collected from
 * memory by Written.
 */
#include "core/textstreams/QSOTextStream.h"

#include "core/bytestreams/QSMemObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The inner scope ends the stream before the bytes are copied, so whatever it writes on
// destruction is included.
std::string Written(const std::function<void(QSOTextStream&)>& write) {
    QSMemObject memory(0, 256);
    {
        QSOTextStream stream(&memory);
        write(stream);
    }
    return std::string(static_cast<const char*>(memory.GetData()),
                       static_cast<size_t>(memory.GetLength()));
}

} // namespace

TEST(QSOTextStreamTest, ValuesAreWrittenAsPlainText) {
    // The flag adds only the line feed; the return is written either way.
    EXPECT_EQ(Written([](QSOTextStream& s) { s.WriteLine("x", false); }), "x\r");
    EXPECT_EQ(Written([](QSOTextStream& s) { s.WriteLine("x", true); }), "x\r\n");
    EXPECT_EQ(Written([](QSOTextStream& s) { s.WriteInt32(-5); }), "-5");
    EXPECT_EQ(Written([](QSOTextStream& s) { s.WriteInt16(-12); }), "-12");
    // The value goes out as a character and not as digits: 'A' gives "A", not "65".
    EXPECT_EQ(Written([](QSOTextStream& s) { s.WriteInt8('A'); }), "A");
    EXPECT_EQ(Written([](QSOTextStream& s) { s.WriteString("abc").WriteQSString("def"); }),
              "abcdef");
    EXPECT_EQ(Written([](QSOTextStream& s) { s.WriteCString("raw"); }), "raw");
}
