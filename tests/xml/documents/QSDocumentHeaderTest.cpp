/*
 * Checks the byte layout of document headers, the defaults of each kind and how reading treats
 * short or malformed data. Headers pass through in-memory streams inside a frame that starts with
 * the length of its body, and the helpers build such frames from hexadecimal text, so a test can
 * supply bodies that writing never produces. Writing stamps the defaults of the header's type
 * first, so of the values held before, only the template flag reaches the bytes.
 */
#include "document/QSDocumentHeader.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/core/QSStreamBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The header's bytes as a document stream frames them.
std::string WrittenFramed(const QSDocumentHeader& header) {
    QSMemObject memory(0, 256);
    QSOStream stream(&memory);
    stream.WriteObject(header);
    return std::string(memory.GetData(), memory.GetLength());
}

void ReadFramed(const std::string& bytes, QSDocumentHeader& header) {
    QSMemObject memory(0, 256);
    QSFillMemory(memory, bytes);
    QSIStream stream(&memory);
    stream.ReadObject(header);
}

std::string Framed(const std::string& hex) {
    const std::string body = QSBytesFromHex(hex);
    QSMemObject memory(0, 256);
    QSOStream stream(&memory);
    // The length counts the body alone and not its own four bytes, so an empty body becomes a
    // frame of four zero bytes.
    stream.WriteInt32(static_cast<int32_t>(body.size()));
    return std::string(memory.GetData(), memory.GetLength()) + body;
}

// Empty company and product, the flag as given, then kind, version and lowest reader version.
std::string HeaderBody(const std::string& flag, const std::string& numbers) {
    // Each empty text is just a 32-bit length of 0. With a two-byte flag and three ints the full
    // body is 4 + 4 + 2 + 12 = 22 bytes.
    return "00000000 00000000 " + flag + " " + numbers;
}

TEST(QSDocumentHeaderTest, AScriptHeaderWrittenReadsBackAsAPlainHeader) {
    // Built with the flag false, so the true found below can only come from the bytes.
    QSDocumentHeader read(false);
    ReadFramed(WrittenFramed(QSSPDocumentHeader(true)), read);
    EXPECT_EQ(read.GetCompany(), QSString("Tavernell Production Software, LLC."));
    EXPECT_EQ(read.GetProduct(), QSString("Quillstone"));
    EXPECT_TRUE(read.IsTemplate());
    EXPECT_EQ(read.GetKind(), QSDocumentHeader::kScriptKind);
    EXPECT_EQ(read.GetVersion(), 500);
    EXPECT_EQ(read.GetLowestReaderVersion(), 500);
}

TEST(QSDocumentHeaderTest, TheLayoutIsRawTextsAShortFlagAndThreeInts) {
    // Numbers are stored high byte first: 0x23 is the 35 bytes of the company text, 0x0A the 10 of
    // the product, and 0x1F4 is version 500. The texts carry no terminator.
    EXPECT_EQ(
        QSHex(WrittenFramed(QSRTDocumentHeader(false))),
        QSHex(Framed("00000023 " + QSHex(std::string(QSDocumentHeader::kCompany)) + " 0000000A " +
                     QSHex(std::string("Quillstone")) + " 0000 00000002 000001F4 000001F4")));
    // A plain header still gets the company, but its product is empty and its three numbers are 0.
    EXPECT_EQ(QSHex(WrittenFramed(QSDocumentHeader(true))),
              QSHex(Framed("00000023 " + QSHex(std::string(QSDocumentHeader::kCompany)) +
                           " 00000000 0001 00000000 00000000 00000000")));
}

TEST(QSDocumentHeaderTest, DefaultsPerKindKeepTheFlag) {
    QSDocumentHeader plain(true);
    QSSPDocumentHeader script(true);
    QSRTDocumentHeader richText(true);
    struct Case {
        const char* name;
        // The calls go through a reference to the base, so the differing products and kinds show
        // that SetDefaults follows the real type of the object.
        QSDocumentHeader& header;
        const char* product;
        int32_t kind;
        int32_t version;
    } cases[] = {
        {"plain", plain, "", QSDocumentHeader::kNoKind, 0},
        {"script", script, "Quillstone", QSDocumentHeader::kScriptKind, 500},
        {"rich text", richText, "Quillstone", QSDocumentHeader::kRichTextKind, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Building a header sets only the flag; the other fields stay empty or 0 until
        // SetDefaults, a read or a write fills them.
        EXPECT_EQ(c.header.GetCompany(), QSString());
        EXPECT_EQ(c.header.GetKind(), 0);
        c.header.SetDefaults();
        EXPECT_EQ(c.header.GetCompany(), QSString(QSDocumentHeader::kCompany));
        EXPECT_EQ(c.header.GetProduct(), QSString(c.product));
        EXPECT_EQ(c.header.GetKind(), c.kind);
        EXPECT_EQ(c.header.GetVersion(), c.version);
        EXPECT_EQ(c.header.GetLowestReaderVersion(), c.version);
        EXPECT_TRUE(c.header.IsTemplate());
    }
}

TEST(QSDocumentHeaderTest, WritingStampsTheDefaultsOverWhatWasRead) {
    QSSPDocumentHeader header(false);
    ReadFramed(Framed("00000001 41 00000001 42 0002 00000007 00000009 0000000B"), header);
    EXPECT_EQ(header.GetCompany(), QSString("A"));
    EXPECT_EQ(header.GetProduct(), QSString("B"));
    // Any flag but 0 is true.
    EXPECT_TRUE(header.IsTemplate());
    EXPECT_EQ(header.GetKind(), 7);
    EXPECT_EQ(header.GetVersion(), 9);
    EXPECT_EQ(header.GetLowestReaderVersion(), 11);
    // Only the flag outlives the write, and as a plain true: the 2 that was read goes out as 1.
    EXPECT_EQ(WrittenFramed(header), WrittenFramed(QSSPDocumentHeader(true)));
}

TEST(QSDocumentHeaderTest, FieldsPastTheFrameKeepTheirValues) {
    struct Case {
        const char* name;
        std::string body;
        // The header starts with the flag true, so false shows that the flag was read and true
        // that the frame ended before it.
        bool isTemplate;
        int32_t kind;
        int32_t version;
    } cases[] = {
        {"all six", HeaderBody("0000", "00000001 000001F3 000001F4"), false, 1, 499},
        {"no versions", HeaderBody("0000", "00000002"), false, 2, 0},
        {"texts only", "00000000 00000000", true, 0, 0},
        {"nothing", "", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSDocumentHeader header(true);
        // A frame may end between two fields. The lowest reader version in the first case is 500
        // and the version 499, so a mix-up of the two would show.
        ReadFramed(Framed(c.body), header);
        EXPECT_EQ(header.IsTemplate(), c.isTemplate);
        EXPECT_EQ(header.GetKind(), c.kind);
        EXPECT_EQ(header.GetVersion(), c.version);
    }
}

TEST(QSDocumentHeaderTest, MalformedHeadersAreCorruptedFiles) {
    // Unlike a frame that ends between fields, these break off inside one: a length promises more
    // bytes than remain, or an int is cut in half.
    const char* cases[] = {
        // A company longer than the whole stream.
        "7FFFFFFF 41",
        // A product longer than its frame.
        "00000000 00000010 41",
        // A kind cut off after two bytes.
        "00000000 00000000 0000 0001",
    };
    for (const char* hex : cases) {
        SCOPED_TRACE(hex);
        QSDocumentHeader header(false);
        try {
            ReadFramed(Framed(hex), header);
            // This records the failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << "read without complaint";
        } catch (const QSException& e) {
            EXPECT_EQ(e.GetMessage(), "Corrupted file");
        }
    }
}

} // namespace
