#include "platform/printing/pdf/QKPDFObjects.h"

#include "core/base/QSException.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A file of one empty page of the size, titled.
std::string OnePageFile(QStringView title, double width, double height) {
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
    objects.WriteStream(contents, "", "0 0 1 rg 10 10 50 50 re f\n");
    objects.Write(pages, "<< /Type /Pages /Kids [" + QKPDFObjects::Reference(page) +
                             "] /Count 1 >>");
    std::string infoBody = "<< /Title ";
    QKAppendPDFTextString(infoBody, title);
    infoBody += " >>";
    objects.Write(info, infoBody);
    return objects.Finish(catalog, info);
}

std::unique_ptr<poppler::document> Load(const std::string& file) {
    return std::unique_ptr<poppler::document>(
        poppler::document::load_from_raw_data(file.data(), int(file.size())));
}

std::string Title(const poppler::document& document) {
    const poppler::byte_array utf8 = document.get_title().to_utf8();
    return std::string(utf8.begin(), utf8.end());
}

} // namespace

TEST(QKPDFObjectsTest, AFileOfObjectsWrittenOutOfOrderIsReadWhole) {
    for (const QString& title : {QStringLiteral("Plain (draft) \\ two"), QStringLiteral("Été – 2")}) {
        const std::unique_ptr<poppler::document> document =
            Load(OnePageFile(title, 612, 792.5));
        ASSERT_TRUE(document) << title.toStdString();
        EXPECT_EQ(Title(*document), title.toStdString());
        ASSERT_EQ(document->pages(), 1);
        const std::unique_ptr<poppler::page> page(document->create_page(0));
        EXPECT_DOUBLE_EQ(page->page_rect(poppler::media_box).width(), 612);
        EXPECT_DOUBLE_EQ(page->page_rect(poppler::media_box).height(), 792.5);
    }
}

TEST(QKPDFObjectsTest, AnObjectReservedAndNeverWrittenOrWrittenTwiceIsAnError) {
    QKPDFObjects objects;
    const int catalog = objects.Reserve();
    const int info = objects.Reserve();
    objects.Write(catalog, "<< /Type /Catalog >>");
    EXPECT_THROW(objects.Write(catalog, "<< >>"), QSException);
    EXPECT_THROW(objects.Write(7, "<< >>"), QSException);
    EXPECT_THROW(objects.Finish(catalog, info), QSException);
}

TEST(QKPDFObjectsTest, NumbersAndNamesAreWrittenInPDFSyntax) {
    const struct {
        double mValue;
        int mDecimals;
        const char* mWritten;
    } numbers[] = {{0, 3, "0"},         {12, 3, "12"},       {-0.0004, 3, "0"},
                   {7.2, 3, "7.2"},     {1.23456, 3, "1.235"}, {-36.5, 1, "-36.5"},
                   {1e12, 2, "1000000000000"}, {std::nan(""), 3, "0"}, {0.1 + 0.2, 4, "0.3"},
                   {0.9996, 3, "1"},    {-0.05, 1, "-0.1"},  {100.25, 4, "100.25"},
                   {-7.0001, 3, "-7"},  {3e15, 3, "3000000000000000"}, {2.5, 0, "3"}};
    for (const auto& number : numbers) {
        std::string out;
        QKAppendPDFNumber(out, number.mValue, number.mDecimals);
        EXPECT_EQ(out, number.mWritten) << number.mValue;
    }
    // Wider than any small buffer: written whole, never as 0.
    std::string huge;
    QKAppendPDFNumber(huge, 1e70, 3);
    EXPECT_EQ(huge.size(), 71u);
    EXPECT_EQ(huge.substr(0, 16), "1000000000000000");
    std::string name;
    QKAppendPDFName(name, "Free Mono#(1)");
    EXPECT_EQ(name, "/Free#20Mono#23#281#29");
    std::string bytes;
    QKAppendPDFByteString(bytes, std::string_view("a(b)\\\r", 6));
    EXPECT_EQ(bytes, "(a\\(b\\)\\\\\\r)");
}
