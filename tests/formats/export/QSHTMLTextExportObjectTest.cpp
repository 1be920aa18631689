// One HTML page: its head and foot byte for byte, the laid-out lines with their scene numbers
// in between, script text that never reads as markup, and a page that HTML5 readers take as it
// is (a doctype, a title, no link to nowhere, one kind of line end).
#include "formats/export/QSHTMLTextExportObject.h"

#include "support/formats/ExportFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The numbered texts, but for the web address, which the program's own table leaves empty.
class TextsWithoutWebAddress : public qs::test::NumberedTexts {
public:
    std::unique_ptr<QSStringResourceImp> CreateResource(unsigned id) override {
        if (id == kWebAddress)
            return std::make_unique<Empty>(id);
        return NumberedTexts::CreateResource(id);
    }

private:
    static constexpr unsigned kWebAddress = 61625;
    class Empty : public QSStringResourceImp {
    public:
        explicit Empty(unsigned id) : QSStringResourceImp(static_cast<int>(id)) {}
        std::string GetString() override { return {}; }
    };
};

class QSHTMLTextExportObjectTest : public qs::test::ExportTest {
protected:
    std::string Export(const std::string& title = "Pilot") {
        QSMemObject memory(0, 256);
        QSHTMLTextExportObject exporter(mText, std::make_unique<QSOTextStream>(&memory), &memory,
                                        "Folder", title);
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
    const std::string credit = "<a href=\"text 61625\">text 61622</a>text 61623";
    EXPECT_EQ(Export(),
              "<!DOCTYPE html>\r\n<html lang=\"\">\r\n<head><meta charset=\"utf-8\">"
              "<title>Pilot</title>\r\n<style>.centred { text-align: center }</style></head>\r\n"
              "<body>\r\n\r\n<!-- text 61620-->\r\n<!--text 61621-->\r\n"
              "<!-- text 61624-->\r\n<!-- text 61625-->\r\n\r\n"
              "<div id=\"top\" class=\"centred\"> Script created with " +
                  credit +
                  " </div>\r\n<hr>\r\n<div class=\"centred\">\r\n[\r\n"
                  "<a href=\"#bottom\">bottom</a>\r\n]\r\n</div>\r\n<pre>\r\n</pre>\r\n"
                  "<div class=\"centred\">\r\n[\r\n<a href=\"#top\">top</a>\r\n]\r\n"
                  "</div>\r\n<hr>\r\n<div id=\"bottom\" class=\"centred\"> "
                  "Script created with " +
                  credit + " </div>\r\n</body>\r\n</html>\r\n");
}

TEST_F(QSHTMLTextExportObjectTest, ScriptTextIsEscapedAndTheAnchorsStandOnce) {
    SetText("<BEAT> Tom & Jerry > all\rINT. HOUSE - DAY");
    const std::string page = Export();
    EXPECT_NE(page.find("&lt;BEAT&gt; Tom &amp; Jerry &gt; all\r\n"), std::string::npos);
    EXPECT_EQ(page.find("<BEAT>"), std::string::npos);
    EXPECT_EQ(Count(page, "id=\"top\""), 1u);
    EXPECT_EQ(Count(page, "id=\"bottom\""), 1u);
    EXPECT_EQ(Count(page, "href=\"#top\""), 1u);
    EXPECT_EQ(Count(page, "href=\"#bottom\""), 1u);
    EXPECT_EQ(page.find('\f'), std::string::npos);
}

TEST_F(QSHTMLTextExportObjectTest, ThePageHasNoneOfTheFaultsAnHTML5ValidatorReports) {
    struct Case {
        const char* name;
        std::string title;
        bool webAddress;
        std::string titleElement;
    };
    const Case cases[] = {
        {"a titled script with the maker's web address", "Tom & Jerry", true,
         "<title>Tom &amp; Jerry</title>"},
        {"a script without a title", "", true, "<title>text 61620</title>"},
        {"no web address to link to", "Pilot", false, "<title>Pilot</title>"},
    };
    SetText("INT. HOUSE - DAY\rTom waits.\rTOM\rWell?");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ScopedFake<QSStringResourceFactory, TextsWithoutWebAddress>> texts;
        if (!c.webAddress)
            texts = std::make_unique<ScopedFake<QSStringResourceFactory, TextsWithoutWebAddress>>();
        const std::string page = Export(c.title);
        EXPECT_EQ(page.rfind("<!DOCTYPE html>\r\n<html lang=\"\">", 0), 0u) << page.substr(0, 40);
        EXPECT_EQ(Count(page, "<title>"), 1u);
        EXPECT_NE(page.find(c.titleElement), std::string::npos);
        // One line-end style: every return ends a line with a line feed, and no line feed
        // stands alone.
        for (size_t at = 0; at < page.size(); ++at) {
            if (page[at] == '\r') {
                ASSERT_EQ(page.substr(at, 2), "\r\n") << "at " << at;
            }
            if (page[at] == '\n') {
                ASSERT_TRUE(at > 0 && page[at - 1] == '\r') << "at " << at;
            }
        }
        // A link goes somewhere; the obsolete elements and anchors of older HTML are gone, and
        // so are inline styles, which strict checkers refuse.
        EXPECT_EQ(page.find("href=\"\""), std::string::npos);
        EXPECT_EQ(Count(page, "<a "), c.webAddress ? 4u : 2u);
        for (const char* obsolete : {"<center", "<A ", " NAME=", " style="})
            EXPECT_EQ(page.find(obsolete), std::string::npos) << obsolete;
    }
}
