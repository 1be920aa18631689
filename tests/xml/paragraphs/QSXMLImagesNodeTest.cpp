#include "xml/paragraphs/QSXMLImagesNode.h"

#include "enginetext/embedded/QSEmbeddedImage.h"
#include "enginetext/embedded/QSImage.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "support/text/FakeImageDecoder.h"
#include "support/xml/documents/XMLDocumentFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;
using namespace std::string_literals;

namespace {

constexpr const char* kFirst = "0f6a1c2e-8b34-4d5e-9a7b-1c2d3e4f5a6b";
constexpr const char* kSecond = "7d8e9fa0-b1c2-4d3e-8f4a-5b6c7d8e9f01";

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The "Images" section of a saved file.
std::string ImagesOf(const std::string& saved) {
    const size_t start = saved.find("<Images");
    const size_t end = saved.find("</Images>");
    if (start == std::string::npos || end == std::string::npos)
        return {};
    return saved.substr(start, end - start);
}

// The pictures of the text in order: identifier and the size each was given.
struct Picture {
    std::string id;
    int width;
    int height;
    bool operator==(const Picture&) const = default;
};

std::vector<Picture> PicturesOf(QSRozavText& text) {
    std::vector<Picture> pictures;
    text.Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, {0, text.GetTextLength()},
        [&](const QSRozavEmbeddedRef& object, int) {
            const QSEmbeddedImage image(object.GetEmbedRecord());
            const QSGenericDimension<int> size = image.QSEmbeddedData::GetSize();
            pictures.push_back({QSUUIDTools::ToString(image.GetId()), size.width, size.height});
        });
    return pictures;
}

class QSXMLImagesNodeTest : public XMLDocumentTest {
protected:
    static std::shared_ptr<QSImage> Record(const char* id) {
        return QSLinkedDataStore::Instance().FindImage(QSUUIDTools::FromString(id));
    }
    // A script of one picture of the id at 40 by 30, with the "Images" section given.
    void WriteScriptWithImages(const std::string& name, const std::string& images) {
        mFolder.WriteFile(name,
                          "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\">"
                          "<Content><Paragraph Type=\"Action\"><Picture Height=\"30\" Id=\""s +
                              kFirst + "\" Width=\"40\"/></Paragraph></Content>" + images +
                              "</Quillstone>");
    }
    template <typename Document> std::string Saved(Document& document, const std::string& name) {
        document.Get().SaveToFile(File(name));
        return mFolder.ReadFile(name);
    }

    ScopedFake<QSLinkedDataStore, QSLinkedDataStore> mStore;
    ScopedFake<QSImageDecoder, FakeImageDecoder> mDecoder;
};

template <typename Document> struct Opened {
    explicit Opened(const QSFile& file) { document.Get().ReadXMLFile(file); }
    Document document;
};

} // namespace

// Three pictures of two images; one image's text is broken over lines and indented.
TEST_F(QSXMLImagesNodeTest, ScriptsAndTextsWithTwoPicturesAreSavedAndReopenedByteForByte) {
    const auto check = [&](auto& document, const std::string& saved) -> std::string {
        QSRozavText& text = *document.Get().GetRozavText();
        EXPECT_EQ(PicturesOf(text),
                  (std::vector<Picture>{{kFirst, 40, 30}, {kSecond, 20, 10}, {kFirst, 40, 30}}));
        if (Record(kFirst) == nullptr || Record(kSecond) == nullptr) {
            ADD_FAILURE() << "no records";
            return {};
        }
        EXPECT_EQ(Record(kFirst)->GetBytes(), "PIC 40x30;first map\0"s);
        EXPECT_EQ(Record(kFirst)->GetPath(), "/maps/first.png");
        EXPECT_EQ(Record(kSecond)->GetBytes(), "PIC 20x10;second");
        EXPECT_EQ(Record(kSecond)->GetSize(), (QSGenericDimension<int>{20, 10}));
        const std::string bytes = Saved(document, saved);
        // Once per image, in the order the pictures come in the text.
        EXPECT_EQ(Count(bytes, "<Image "), 2u);
        EXPECT_LT(bytes.find("<Image Id=\""s + kFirst +
                             "\" Length=\"20\" Path=\"/maps/first.png\">"
                             "+@A^s1O(T1BkBF\\+EV[F!,u@`</Image>"),
                  bytes.find("<Image Id=\""s + kSecond +
                             "\" Length=\"16\" Path=\"/maps/second.png\">"
                             "+@A^s0mGB-ATKpeA8Zwq</Image>"));
        EXPECT_EQ(Count(bytes, "<Picture "), 3u);
        EXPECT_TRUE(document.Get().GetUnreadContent().empty());
        return bytes;
    };
    {
        SCOPED_TRACE("script");
        Opened<ScriptDocument> first(
            QSFile(QSFileSpec(FixturePath("script-with-two-pictures-one-shown-twice.qsx"))));
        const std::string saved = check(first.document, "saved.qsx");
        Opened<ScriptDocument> again(File("saved.qsx"));
        EXPECT_EQ(check(again.document, "again.qsx"), saved);
    }
    {
        SCOPED_TRACE("text");
        Opened<TextDocument> first(
            QSFile(QSFileSpec(FixturePath("text-with-two-pictures-one-shown-twice.qsxt"))));
        const std::string saved = check(first.document, "saved.qsxt");
        Opened<TextDocument> again(File("saved.qsxt"));
        EXPECT_EQ(check(again.document, "again.qsxt"), saved);
    }
}

TEST_F(QSXMLImagesNodeTest, TenBytesAreSavedAsTwelveAndComeBackSo) {
    ScriptDocument document;
    QSSPText& text = *document.Get().GetSPText();
    const QSUUID id = QSUUIDTools::FromString(kFirst);
    text.Embedded().InsertEmbeddedRefAt(QSEmbeddedImage(id, {8, 6}), QSPositionSpec(0), false);
    Record(kFirst)->SetBytes("0123456789");
    const std::string saved = Saved(document, "saved.qsx");
    EXPECT_NE(saved.find("Length=\"12\""), std::string::npos) << saved;

    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    EXPECT_EQ(Record(kFirst)->GetBytes(), "0123456789\0\0"s);
    EXPECT_EQ(ImagesOf(Saved(again, "again.qsx")), ImagesOf(saved));
}

// Each is kept as the file held it, written back unchanged, and warned about once.
TEST_F(QSXMLImagesNodeTest, AnImageWhoseDataCannotBeReadIsSavedAsItWasRead) {
    const std::string element = "<Image Id=\""s + kFirst + "\"";
    const struct {
        const char* name;
        std::string image;
    } cases[] = {
        {"no length", element + " Path=\"/a.png\">+@A^s1O(T1B</Image>"},
        {"a negative length", element + " Length=\"-4\" Path=\"/a.png\">+@A^s</Image>"},
        {"a length the text cannot fill",
         element + " Length=\"4000000000\" Path=\"/a.png\">+@A^s</Image>"},
        {"a group above 2^32 - 1", element + " Length=\"4\" Path=\"/a.png\">s8W-\"</Image>"},
        {"a character outside the alphabet",
         element + " Length=\"4\" Path=\"\">!!\xC3\xA9!</Image>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteScriptWithImages("bad.qsx", "<Images>" + c.image + "</Images>");
        ScriptDocument document;
        testing::internal::CaptureStderr();
        document.Get().ReadXMLFile(File("bad.qsx"));
        const std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Count(warnings, "\n"), 1u) << warnings;
        EXPECT_NE(warnings.find("1 image(s)"), std::string::npos) << warnings;
        ASSERT_NE(Record(kFirst), nullptr);
        EXPECT_EQ(Record(kFirst)->GetBytes(), "");
        EXPECT_NE(Saved(document, "saved.qsx").find(c.image), std::string::npos)
            << mFolder.ReadFile("saved.qsx");
        // Kept for the next save too.
        ScriptDocument again;
        again.Get().ReadXMLFile(File("saved.qsx"));
        EXPECT_NE(Saved(again, "again.qsx").find(c.image), std::string::npos);
    }
}

TEST_F(QSXMLImagesNodeTest, ImagesThatNoPictureNamesOrThatHoldNoPictureStillOpen) {
    WriteScriptWithImages("odd.qsx", "<Images><Image Id=\""s + kSecond +
                                         "\" Length=\"4\">+@A^s</Image><Image Id=\"" + kFirst +
                                         "\" Length=\"4\" Path=\"/a.png\">!!!!v</Image></Images>");
    ScriptDocument document;
    testing::internal::CaptureStderr();
    document.Get().ReadXMLFile(File("odd.qsx"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Record(kSecond), nullptr);
    // Bytes that hold no picture keep their bytes, and are saved again.
    EXPECT_EQ(Record(kFirst)->GetBytes(), "\x05\0\0\0"s);
    EXPECT_EQ(Record(kFirst)->GetDecoded(), nullptr);
    const std::string saved = Saved(document, "saved.qsx");
    EXPECT_EQ(Count(saved, "<Image "), 1u);
    EXPECT_NE(saved.find(">!!!!v</Image>"), std::string::npos) << saved;
}

// The images are read after the paragraphs that name them: a picture that only the title page
// shows names one too, and keeps it through a save and a reopening.
TEST_F(QSXMLImagesNodeTest, APictureOnlyTheTitlePageShowsKeepsItsImage) {
    const std::string image = "<Image Id=\""s + kFirst +
                              "\" Length=\"20\" Path=\"/maps/first.png\">"
                              "+@A^s1O(T1BkBF\\+EV[F!,u@`</Image>";
    mFolder.WriteFile("title.qsx",
                      "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\">"
                      "<Content><Paragraph Type=\"Action\"><Text>Dawn.</Text></Paragraph>"
                      "</Content><TitlePage><Content><Paragraph><Picture Height=\"30\" Id=\""s +
                          kFirst + "\" Width=\"40\"/></Paragraph></Content></TitlePage><Images>" +
                          image + "</Images></Quillstone>");
    ScriptDocument document;
    document.Get().ReadXMLFile(File("title.qsx"));
    EXPECT_EQ(PicturesOf(document.Get().GetTitlePageText()),
              (std::vector<Picture>{{kFirst, 40, 30}}));
    ASSERT_NE(Record(kFirst), nullptr);
    EXPECT_EQ(Record(kFirst)->GetBytes(), "PIC 40x30;first map\0"s);
    const std::string saved = Saved(document, "saved.qsx");
    EXPECT_NE(saved.find(image), std::string::npos) << saved;

    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    EXPECT_EQ(Record(kFirst)->GetBytes(), "PIC 40x30;first map\0"s);
    EXPECT_EQ(ImagesOf(Saved(again, "again.qsx")), ImagesOf(saved));
}

TEST_F(QSXMLImagesNodeTest, APictureWithoutAttributesIsTheNilImageOfNoSize) {
    mFolder.WriteFile("bare.qsx", "<Quillstone DocumentType=\"Script\" Template=\"No\" "
                                  "Version=\"5\"><Content><Paragraph Type=\"Action\"><Picture/>"
                                  "</Paragraph></Content></Quillstone>");
    ScriptDocument document;
    document.Get().ReadXMLFile(File("bare.qsx"));
    EXPECT_EQ(PicturesOf(*document.Get().GetSPText()),
              (std::vector<Picture>{{QSUUIDTools::ToString(QSUUIDTools::Nil()), -1, -1}}));
    const std::string saved = Saved(document, "saved.qsx");
    EXPECT_NE(saved.find("<Picture Height=\"0\" Id=\"00000000-0000-0000-0000-000000000000\" "
                         "Width=\"0\"/>"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("<Images/>"), std::string::npos);
}

TEST_F(QSXMLImagesNodeTest, AnUnreadableImageBesideAReadableOneOfItsIdentifierKeepsTheData) {
    for (const bool badFirst : {true, false}) {
        SCOPED_TRACE(badFirst ? "the bad one first" : "the good one first");
        ScopedFake<QSLinkedDataStore, QSLinkedDataStore> store;
        const std::string good =
            "<Image Id=\""s + kFirst + "\" Length=\"4\" Path=\"\">!!!!v</Image>";
        const std::string bad = "<Image Id=\""s + kFirst + "\" Path=\"\">!!!!v</Image>";
        WriteScriptWithImages("twice.qsx",
                              "<Images>" + (badFirst ? bad + good : good + bad) + "</Images>");
        ScriptDocument document;
        testing::internal::CaptureStderr();
        document.Get().ReadXMLFile(File("twice.qsx"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(Record(kFirst)->GetBytes(), "\x05\0\0\0"s);
        const std::string saved = Saved(document, "saved.qsx");
        EXPECT_EQ(Count(saved, "<Image "), 1u);
        EXPECT_NE(saved.find(good), std::string::npos) << saved;
    }
}

// A file may give any size; the picture keeps it for the next save but takes no more room than
// a line can hold, where larger widths kept the engine's line building from ending.
TEST_F(QSXMLImagesNodeTest, APictureOfAnyGivenSizeIsLaidOutWithinTheLargestSide) {
    mFolder.WriteFile("huge.qsx", "<Quillstone DocumentType=\"Script\" Template=\"No\" "
                                  "Version=\"5\"><Content><Paragraph Type=\"Action\"><Text>A"
                                  "</Text><Picture Height=\"90000\" Id=\""s +
                                      kFirst +
                                      "\" Width=\"90000\"/></Paragraph><Paragraph "
                                      "Type=\"Action\"><Text>B</Text></Paragraph></Content>"
                                      "</Quillstone>");
    ScriptDocument document;
    document.Get().ReadXMLFile(File("huge.qsx"));
    QSSPText& text = *document.Get().GetSPText();
    EXPECT_GE(text.Pages().GetPageCount(true), 1);
    EXPECT_EQ(PicturesOf(text), (std::vector<Picture>{{kFirst, 90000, 90000}}));
    EXPECT_NE(Saved(document, "saved.qsx").find("Height=\"90000\""), std::string::npos);
}
