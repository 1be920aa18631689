// One HTML page: its head and foot byte for byte, the laid-out lines with their scene numbers
// in between, and script text that never reads as markup.
#include "formats/export/QSHTMLTextExportObject.h"

#include "support/formats/ExportFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class QSHTMLTextExportObjectTest : public qs::test::ExportTest {
protected:
    std::string Export() {
        QSMemObject memory(0, 256);
        QSHTMLTextExportObject exporter(mText, std::make_unique<QSOTextStream>(&memory), &memory,
                                        "Folder");
        const char* bytes = nullptr;
        const int count = exporter.ExportToData(&bytes);
        return std::string(bytes, static_cast<size_t>(count));
    }

    static size_t Count(const std::string& text, const std::string& part) {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
};

} // namespace

TEST_F(QSHTMLTextExportObjectTest, AnEmptyDocumentIsTheHeadAnEmptyBlockAndTheFoot) {
    SetText("");
    ASSERT_EQ(mText->GetTextLength(), 0);
    const std::string credit = "<a href = \"text 61625\">text 61622</a>text 61623";
    EXPECT_EQ(Export(),
              "<html>\r<head><meta charset=\"utf-8\"></head>\r<body>\r\r<!-- text 61620-->\r"
              "<!--text 61621-->\r<!-- text 61624-->\r<!-- text 61625-->\r\r"
              "<A NAME=\"top\"> </A>\r<center> Script created with " +
                  credit +
                  " </center> \r<hr>\r<center>\r[\r<A HREF=\"#bottom\">bottom</A>\r]\r"
                  "</center>\r<pre>\r</pre>\r<center>\r[\r<A HREF=\"#top\">top</A>\r]\r"
                  "</center>\r<A NAME=\"bottom\"> </A>\r<hr>\r<center> Script created with " +
                  credit + " </center> \r</body>\r</html>\r");
}

TEST_F(QSHTMLTextExportObjectTest, ScriptTextIsEscapedAndTheAnchorsStandOnce) {
    SetText("<BEAT> Tom & Jerry > all\rINT. HOUSE - DAY");
    const std::string page = Export();
    EXPECT_NE(page.find("&lt;BEAT&gt; Tom &amp; Jerry &gt; all\r\n"), std::string::npos);
    EXPECT_EQ(page.find("<BEAT>"), std::string::npos);
    EXPECT_EQ(Count(page, "NAME=\"top\""), 1u);
    EXPECT_EQ(Count(page, "NAME=\"bottom\""), 1u);
    EXPECT_EQ(page.find('\f'), std::string::npos);
}
