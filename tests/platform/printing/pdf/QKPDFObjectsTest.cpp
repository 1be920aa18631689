/*
 * Builds PDF files in memory with QKPDFObjects and checks them in two ways: Poppler opens a whole
 * file, or the raw bytes are followed from the cross-reference table to the objects. An object's
 * number comes from Reserve, its body is then given once to Write or WriteStream, and Finish takes
 * the catalog and information numbers and returns the file. The last test covers the helpers that
 * append numbers, names and byte strings.
 */
#include "platform/printing/pdf/QKPDFObjects.h"

#include "core/base/QSException.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <QString>

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// A file of one empty page of the size, titled.
std::string OnePageFile(QStringView title, double width, double height) {
    // Numbers are reserved before any body is written, since page and page tree refer to each
    // other. The page and its contents are written ahead of the tree, though the tree's number was
    // reserved before theirs.
    QKPDFObjects objects;
    const int catalog = objects.Reserve();
    const int pages = objects.Reserve();
    const int page = objects.Reserve();
    const int contents = objects.Reserve();
    const int info = objects.Reserve();
    objects.Write(catalog, "<< /Type /Catalog /Pages " + QKPDFObjects::Reference(pages) + " >>");
    std::string box;
    QKAppendPDFNumber(box, width);
    box += ' ';
    QKAppendPDFNumber(box, height);
    objects.Write(page, "<< /Type /Page /Parent " + QKPDFObjects::Reference(pages) +
                            " /MediaBox [0 0 " + box + "] /Contents " +
                            QKPDFObjects::Reference(contents) + " /Resources << >> >>");
    // Fills a blue 50 by 50 square at (10, 10). It uses no font or image, so the page's empty
    // /Resources is enough.
    objects.WriteStream(contents, "", "0 0 1 rg 10 10 50 50 re f\n");
    objects.Write(pages,
                  "<< /Type /Pages /Kids [" + QKPDFObjects::Reference(page) + "] /Count 1 >>");
    std::string infoBody = "<< /Title ";
    QKAppendPDFTextString(infoBody, title);
    infoBody += " >>";
    objects.Write(info, infoBody);
    return objects.Finish(catalog, info);
}

// Poppler reads the bytes where they lie: the file must outlive the document.
std::unique_ptr<poppler::document> Load(const std::string& file) {
    // Gives null when Poppler cannot open the bytes, so callers check the pointer before using it.
    return std::unique_ptr<poppler::document>(
        poppler::document::load_from_raw_data(file.data(), int(file.size())));
}

std::string Title(const poppler::document& document) {
    const poppler::byte_array utf8 = document.get_title().to_utf8();
    return std::string(utf8.begin(), utf8.end());
}

} // namespace

TEST(QKPDFObjectsTest, AFileOfObjectsWrittenOutOfOrderIsReadWhole) {
    // The first title holds the characters that delimit or escape a PDF literal string, the second
    // holds characters outside ASCII.
    for (const QString& title :
         {QStringLiteral("Plain (draft) \\ two"), QStringLiteral("Été – 2")}) {
        const std::string file = OnePageFile(title, 612, 792.5);
        const std::unique_ptr<poppler::document> document = Load(file);
        ASSERT_TRUE(document) << title.toStdString();
        EXPECT_EQ(Title(*document), title.toStdString());
        ASSERT_EQ(document->pages(), 1);
        const std::unique_ptr<poppler::page> page(document->create_page(0));
        EXPECT_DOUBLE_EQ(page->page_rect(poppler::media_box).width(), 612);
        EXPECT_DOUBLE_EQ(page->page_rect(poppler::media_box).height(), 792.5);
    }
}

// Streams are packed on another thread while the objects after them are written: the file holds
// every object in the order it was written, each where the table says, each packed stream
// inflating to its data. The streams are of many sizes, so that small ones written after large
// ones are packed first.
TEST(QKPDFObjectsTest, ObjectsWrittenWhileStreamsArePackedKeepTheirOrderAndPlace) {
    QKPDFObjects objects;
    constexpr int kObjects = 120;
    std::vector<int> numbers;
    for (int i = 0; i < kObjects; ++i)
        numbers.push_back(objects.Reserve());
    std::vector<std::string> data(kObjects);
    std::vector<int> order;
    // Every second number first, then the rest: the file's order is not the numbers' order.
    for (int i = 0; i < kObjects; i += 2)
        order.push_back(i);
    for (int i = 1; i < kObjects; i += 2)
        order.push_back(i);
    for (const int i : order) {
        // Multiples of 7 get 40000 lines, about a megabyte, and the others 1 to 5. Object 42 is
        // thus a large packed stream, and the next packed one in the order, 48, has only 4 lines.
        const size_t repeats = i % 7 == 0 ? 40000 : size_t(1 + i % 5);
        for (size_t r = 0; r < repeats; ++r)
            data[size_t(i)] += "BT /F1 12 Tf " + std::to_string(i * 31 + int(r)) + " Td ET\n";
        if (i % 3 == 0)
            objects.WriteStream(numbers[size_t(i)], "/Kind " + std::to_string(i), data[size_t(i)]);
        else if (i % 3 == 1)
            objects.Write(numbers[size_t(i)], "<< /Kind " + std::to_string(i) + " >>");
        else
            objects.WriteStream(numbers[size_t(i)], {}, data[size_t(i)], false);
    }
    // Objects 0 and 1 merely stand in as catalog and information. Poppler could not open this
    // file, so only its bytes are examined.
    const std::string file = objects.Finish(numbers[0], numbers[1]);

    const size_t table = file.find("xref\n0 " + std::to_string(kObjects + 1) + "\n");
    ASSERT_NE(table, std::string::npos);
    size_t previous = 0;
    for (const int i : order) {
        SCOPED_TRACE(i);
        // Searching from 6 skips the newline after "xref" and finds the one ending the "0 121"
        // line. Entries are 20 bytes each and the first belongs to object 0, so index i, whose
        // number is i + 1, lies (i + 1) * 20 bytes further on.
        const size_t entry = table + file.substr(table).find('\n', 6) + 1 + size_t(i + 1) * 20;
        const size_t offset = std::strtoull(file.c_str() + entry, nullptr, 10);
        ASSERT_GT(offset, previous);
        previous = offset;
        const std::string head = std::to_string(numbers[size_t(i)]) + " 0 obj\n";
        ASSERT_EQ(file.compare(offset, head.size(), head), 0);
        if (i % 3 != 0)
            continue;
        // The 10 is the length of the searched text, so start is the first byte of packed data.
        const size_t start = file.find(">>\nstream\n", offset) + 10;
        const size_t end = file.find("\nendstream", start);
        // The spare byte lets a stream that inflates to one byte too many show up as a wrong
        // length in the comparison.
        std::string inflated(data[size_t(i)].size() + 1, '\0');
        uLongf length = inflated.size();
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &length,
                             reinterpret_cast<const Bytef*>(file.data() + start), end - start),
                  Z_OK);
        EXPECT_EQ(inflated.substr(0, length), data[size_t(i)]);
    }
}

TEST(QKPDFObjectsTest, AnObjectReservedAndNeverWrittenOrWrittenTwiceIsAnError) {
    QKPDFObjects objects;
    const int catalog = objects.Reserve();
    const int info = objects.Reserve();
    objects.Write(catalog, "<< /Type /Catalog >>");
    EXPECT_THROW(objects.Write(catalog, "<< >>"), QSException);
    // 7 was never reserved. Finish then fails because info has a number but no body.
    EXPECT_THROW(objects.Write(7, "<< >>"), QSException);
    EXPECT_THROW(objects.Finish(catalog, info), QSException);
}

TEST(QKPDFObjectsTest, NumbersAndNamesAreWrittenInPDFSyntax) {
    // The decimals are an upper limit: trailing zeros and a bare point are dropped, so 0.9996 at 3
    // places becomes "1". Halves round away from zero (2.5 gives "3", where printf would give
    // "2"), a value rounding to zero loses its sign, and NaN becomes "0". Large values are written
    // out in full because PDF has no exponent notation.
    const struct {
        double mValue;
        int mDecimals;
        const char* mWritten;
    } numbers[] = {{0, 3, "0"},
                   {12, 3, "12"},
                   {-0.0004, 3, "0"},
                   {7.2, 3, "7.2"},
                   {1.23456, 3, "1.235"},
                   {-36.5, 1, "-36.5"},
                   {1e12, 2, "1000000000000"},
                   {std::nan(""), 3, "0"},
                   {0.1 + 0.2, 4, "0.3"},
                   {0.9996, 3, "1"},
                   {-0.05, 1, "-0.1"},
                   {100.25, 4, "100.25"},
                   {-7.0001, 3, "-7"},
                   {3e15, 3, "3000000000000000"},
                   {2.5, 0, "3"},
                   {-1, 4, "-1"},
                   {-0.0, 4, "0"},
                   {999999999, 6, "999999999"},
                   {-123456789, 2, "-123456789"},
                   {1e9, 6, "1000000000"},
                   {-2.5, 0, "-3"}};
    for (const auto& number : numbers) {
        std::string out;
        QKAppendPDFNumber(out, number.mValue, number.mDecimals);
        EXPECT_EQ(out, number.mWritten) << number.mValue;
    }
    // Wider than any small buffer: written whole, never as 0.
    std::string huge;
    QKAppendPDFNumber(huge, 1e70, 3);
    EXPECT_EQ(huge.size(), 71u);
    // Only the leading digits are compared, as a double is exact to about 16 digits and the later
    // ones need not be zeros.
    EXPECT_EQ(huge.substr(0, 16), "1000000000000000");
    std::string name;
    // The '#' must be escaped too, as it introduces the two hex digits of an escape.
    QKAppendPDFName(name, "Free Mono#(1)");
    EXPECT_EQ(name, "/Free#20Mono#23#281#29");
    std::string bytes;
    // A bare carriage return inside a literal string would be read back as a line feed, hence the
    // \r escape.
    QKAppendPDFByteString(bytes, std::string_view("a(b)\\\r", 6));
    EXPECT_EQ(bytes, "(a\\(b\\)\\\\\\r)");
}
