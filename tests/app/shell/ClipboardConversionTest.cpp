// Edit ▸ Convert Clipboard to Script in a script's window: the clipboard's plain text becomes a
// formatted script that Edit ▸ Paste brings in with its elements; without text the item is off.
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/ui/QSClipboard.h"
#include "core/ui/QSClipboardImp.h"
#include "document/QSSPDocument.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/core/InMemoryClipboard.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class ClipboardConversionTest : public DocumentWindowFixture {
protected:
    ClipboardConversionTest() {
        std::filesystem::copy_file(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx",
                                   mFolder.Path() / "sample.qsx");
    }
    static bool Run(QKRozavDocument& document, int32_t command) {
        return Choose(document, WindowOf(document).itemWithTag(command));
    }
    // Lists the element of each paragraph in text order. A paragraph's range ends after its
    // return, which is where the next one starts: "INT. BARN - NIGHT" has 17 characters, so the
    // walk goes from 0 to 18.
    static std::vector<int32_t> ElementsOf(QSSPText& text) {
        std::vector<int32_t> types;
        for (int at = 0; at < text.GetTextLength();) {
            types.push_back(text.Elements().GetElementTypeInRange(QSRangeSpec(at)));
            const int end = text.GetParagraphRange(at).end;
            // A range that does not move forward would keep the loop at the same place for ever.
            if (end <= at)
                break;
            at = end;
        }
        return types;
    }

    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
};

} // namespace

TEST_F(ClipboardConversionTest, TheClipboardsTextPastesAsAFormattedScript) {
    auto* document = Open<QKSPDocument>(mFolder.Path() / "sample.qsx");
    ASSERT_NE(document, nullptr);
    QSSPText& text = *document->GetSPDocument().GetSPText();
    // Nothing has been put on the clipboard yet, so the item is off and cannot be chosen.
    EXPECT_FALSE(Run(*document, kQSConvertClipboardToScriptCommand));

    // The blank lines and the last newline only separate paragraphs: they are gone from the pasted
    // text, where a single return stands between paragraphs.
    QSClipboard::PutText("INT. BARN - NIGHT\n\nRain drums on the roof.\n\nANNA\nWho's there?\n",
                         kQSGeneralClipboard);
    ASSERT_TRUE(Run(*document, kQSConvertClipboardToScriptCommand));
    // The text stays for other programs.
    EXPECT_TRUE(QSClipboard::HasData(kQSPlainTextClipboardType, kQSGeneralClipboard));
    // With everything selected the paste replaces the sample, so the whole document can be
    // compared with the converted text.
    ASSERT_TRUE(Run(*document, kQSSelectAllCommand));
    ASSERT_TRUE(Run(*document, kQSPasteCommand));
    EXPECT_EQ(text.GetText(qs::textinterface::range::DOCUMENT, 0),
              "INT. BARN - NIGHT\rRain drums on the roof.\rANNA\rWho's there?");
    // "ANNA" in capitals becomes a character, and the line under it is taken as her dialogue.
    EXPECT_EQ(ElementsOf(text), (std::vector<int32_t>{QSElement::kSceneHeading, QSElement::kAction,
                                                      QSElement::kCharacter,
                                                      QSElement::kDialogue}));
}
