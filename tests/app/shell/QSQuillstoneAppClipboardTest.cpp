// The application's conversions between the clipboard's RTF and the script scrap.
#include "app/shell/QSQuillstoneApp.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/ui/QSClipboard.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/ScopedFake.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace range = qs::textinterface::range;

namespace {

// Puts RTF on an in-memory clipboard, has the application add a script scrap made from it, and
// reads that scrap back as plain text. The fake clipboard is a member, so it is in place for the
// whole of each test and the static helpers reach it through QSClipboard. The last test goes the
// other way without the clipboard: it builds a script, cuts a scrap from it and looks at the RTF
// made from that.
class QSQuillstoneAppClipboardTest : public ::testing::Test {
protected:
    static void PutRTF(const std::string& rtf) {
        QSMemObject data(0, 256);
        // Only the string's own bytes are written, with no terminator, so a test can compare the
        // stored length and bytes with the original RTF.
        data.Write(rtf.data(), static_cast<int>(rtf.size()));
        QSClipboard::SetData(kQSRichTextClipboardType, data, kQSGeneralClipboard);
    }
    // The text of the scrap on the clipboard, read back as a paste reads it.
    static std::string ScrapText() {
        const std::unique_ptr<QSMemObject> data =
            QSClipboard::GetData(kQSRozavScrapClipboardType, kQSGeneralClipboard);
        // A missing scrap becomes a word of its own, so that it can't be confused with a scrap
        // whose text is empty.
        if (!data)
            return "(none)";
        QSIStream input(data.get());
        QSRozavScrapText scrap;
        input.ReadObject(scrap);
        return scrap.GetText()->GetText(range::DOCUMENT, 0);
    }

    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
};

} // namespace

TEST_F(QSQuillstoneAppClipboardTest, RTFWithoutAScrapGainsTheScrapOfItsText) {
    // The element's range 0 to 6 covers the five letters of "Hello" and its paragraph break. The
    // break is read back as \r, and \'e9 as the two UTF-8 bytes of é.
    const std::string rtf = "{\\rtf1\\ansi{\\*\\QSElementName:Action,0,6}\n\\pard Hello\\par\\pard "
                            "Caf\\'e9}";
    PutRTF(rtf);
    for (const bool mapping : {false, true}) {
        SCOPED_TRACE(mapping);
        EXPECT_TRUE(QSQuillstoneApp::AddClipboardScrap(mapping));
        EXPECT_EQ(ScrapText(), "Hello\rCaf\xC3\xA9");
        const std::unique_ptr<QSMemObject> kept =
            QSClipboard::GetData(kQSRichTextClipboardType, kQSGeneralClipboard);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(std::string(kept->GetData(), kept->GetLength()), rtf);
        // With a scrap there already, nothing more is made.
        EXPECT_FALSE(QSQuillstoneApp::AddClipboardScrap(mapping));
        // The scrap from this pass has to go, or the first call of the next pass would find it and
        // return false.
        QSClipboard::Clear(kQSGeneralClipboard);
        PutRTF(rtf);
    }
}

TEST_F(QSQuillstoneAppClipboardTest, NoRTFOrRTFThatCannotBeReadMakesNoScrap) {
    EXPECT_FALSE(QSQuillstoneApp::AddClipboardScrap(true));
    EXPECT_EQ(ScrapText(), "(none)");
    PutRTF("not rtf at all");
    // Unreadable RTF throws, unlike an empty clipboard, which just returns false; neither leaves a
    // scrap behind.
    EXPECT_THROW(QSQuillstoneApp::AddClipboardScrap(true), QSException);
    EXPECT_EQ(ScrapText(), "(none)");
}

TEST_F(QSQuillstoneAppClipboardTest, TheRTFOfAScriptScrapNamesItsElements) {
    QSScript script;
    QSScriptUtils::MakeDefaultElements(script.GetElementList());
    script.RedefineElementStyles(true);
    QSSPText& text = *script.GetSPText();
    text.InsertText("INT. HOUSE\rHe sits.", range::DOCUMENT, false, false);
    script.ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(0, 0));
    // "INT. HOUSE" takes 0 to 10 and its \r one more, so position 11 is the start of the second
    // paragraph.
    script.ApplyElementOfType(QSElement::kAction, QSRangeSpec(11, 11));
    const std::unique_ptr<QSRozavScrapText> scrap =
        text.GetScrapper().MakeScrap(range::DOCUMENT, true);
    const std::string rtf = QSQuillstoneApp::MakeRTFFromScrap(*scrap);
    EXPECT_NE(rtf.find("{\\*\\QSElementName:Scene Heading,0,11}\n"), std::string::npos) << rtf;
    // The second paragraph starts at 11 and "He sits." has eight characters, which gives the end,
    // 19. The first range ends at 11 because it includes the paragraph break.
    EXPECT_NE(rtf.find("{\\*\\QSElementName:Action,11,19}\n"), std::string::npos) << rtf;
}
