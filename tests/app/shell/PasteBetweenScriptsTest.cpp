// Edit ▸ Copy in one script's window and Edit ▸ Paste in another's, through the windows' own menu
// items: the paragraphs keep their elements, and the pictures keep their data through a save
// and a new opening of the script pasted into.
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "document/QSSPDocument.h"
#include "enginetext/embedded/QSEmbeddedImage.h"
#include "enginetext/embedded/QSImage.h"
#include "script/text/QSSPText.h"
#include "support/app/shell/DocumentWindowFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class PasteBetweenScriptsTest : public DocumentWindowFixture {
protected:
    PasteBetweenScriptsTest() {
        for (const char* name : {"pictures.qsx", "sample.qsx"})
            fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples" / name, mFolder.Path() / name);
    }

    QKSPDocument* Open(const char* name) {
        return DocumentWindowFixture::Open<QKSPDocument>(mFolder.Path() / name);
    }
    static QSSPText& TextOf(QKSPDocument& document) {
        return *static_cast<QSSPDocument&>(*document.GetRozavDocument()).GetSPText();
    }
    static bool Run(QKSPDocument& document, int32_t command) {
        return Choose(document, WindowOf(document).itemWithTag(command));
    }
    // The element of each paragraph, in text order.
    static std::vector<int32_t> ElementsOf(QSSPText& text) {
        std::vector<int32_t> types;
        for (int at = 0; at < text.GetTextLength();) {
            types.push_back(text.Elements().GetElementTypeInRange(QSRangeSpec(at)));
            const int end = text.GetParagraphRange(at).end;
            if (end <= at)
                break;
            at = end;
        }
        return types;
    }
    // The file bytes of each picture, in text order.
    static std::vector<std::string> PicturesOf(QSSPText& text) {
        std::vector<std::string> pictures;
        for (int at = 0; at < text.GetTextLength(); ++at) {
            if (const mem_reference embed = text.Embedded().GetEmbedRecordAt(at)) {
                const std::shared_ptr<QSImage> image = QSEmbeddedImage(embed).GetImage();
                pictures.push_back(image ? image->GetBytes() : "(no image)");
                ++at;
            }
        }
        return pictures;
    }
};

} // namespace

TEST_F(PasteBetweenScriptsTest, APasteKeepsTheElementsAndThePicturesThroughASaveAndReopening) {
    QKSPDocument* pictures = Open("pictures.qsx");
    ASSERT_NE(pictures, nullptr);
    const std::vector<int32_t> elements = ElementsOf(TextOf(*pictures));
    const std::vector<std::string> images = PicturesOf(TextOf(*pictures));
    ASSERT_EQ(images.size(), 2u);
    for (const std::string& bytes : images)
        ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(Run(*pictures, kQSSelectAllCommand));
    ASSERT_TRUE(Run(*pictures, kQSCopyCommand));

    QKSPDocument* sample = Open("sample.qsx");
    ASSERT_NE(sample, nullptr);
    ASSERT_NE(ElementsOf(TextOf(*sample)), elements);
    ASSERT_TRUE(Run(*sample, kQSSelectAllCommand));
    ASSERT_TRUE(Run(*sample, kQSPasteCommand));
    EXPECT_EQ(TextOf(*sample).GetText(qs::textinterface::range::DOCUMENT, 0),
              TextOf(*pictures).GetText(qs::textinterface::range::DOCUMENT, 0));
    EXPECT_EQ(ElementsOf(TextOf(*sample)), elements);
    EXPECT_EQ(PicturesOf(TextOf(*sample)), images);

    EXPECT_TRUE(Choose(*sample, ItemWithAction(*sample, "saveDocument")));
    // The file holds the pictures' data itself, whatever the program still holds of them.
    const std::string saved = mFolder.ReadFile("sample.qsx");
    for (const std::string& bytes : images) {
        EXPECT_NE(saved.find("Length=\"" + std::to_string(bytes.size()) + "\""), std::string::npos)
            << saved;
    }
    Close(*sample);
    Close(*pictures);
    QKSPDocument* reopened = Open("sample.qsx");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(ElementsOf(TextOf(*reopened)), elements);
    EXPECT_EQ(PicturesOf(TextOf(*reopened)), images);
}
