// The script window's Dual Dialogue button, as the writer uses it: off where the caret stands in
// no speech that another follows, on at the first of two speeches, which it then sets side by
// side as one dual dialogue in one undo step.
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "dialogs/qt/toolbar/QKScriptToolbarItems.h"
#include "dialogs/qt/toolbar/QKToolbarButtonItem.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/textinterface/QSEmbeddedRef.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class ScriptWindowDualDialogueTest : public DocumentWindowFixture {
protected:
    ScriptWindowDualDialogueTest() {
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Sample());
    }
    fs::path Sample() const { return mFolder.Path() / "sample.qsx"; }
    static QSSPText& TextOfScript(QKSPDocument& document) {
        return *document.GetSPDocument().GetSPText();
    }
    // The button as the toolbar shows it once it has asked the window.
    static QKToolbarButtonItem& Button(QKSPDocument& document) {
        auto* button =
            WindowOf(document).findChild<QKToolbarButtonItem*>("DualDialogueToolbarItem");
        EXPECT_NE(button, nullptr);
        button->validate();
        return *button;
    }
    static void PutCaret(QKSPDocument& document, int at) {
        TextOfScript(document).Selection().SetSelection(QSRangeSpec(at, at), false);
    }

    // The toolbar items of the windowed start.
    ScopedFake<QKToolbarItemFactory, QKScriptToolbarItems> mToolbarItems;
};

TEST_F(ScriptWindowDualDialogueTest, TheButtonSetsTwoSpeechesSideBySideInOneUndoStep) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    QSSPText& text = TextOfScript(*document);
    const std::string before = TextOf(*document);
    // MARA's speech, which TOMAS's follows.
    const int cue = static_cast<int>(before.find("\rMARA\r")) + 1;
    ASSERT_GT(cue, 0);

    PutCaret(*document, 0);
    EXPECT_FALSE(Button(*document).isEnabled()) << "a scene heading starts no speech";
    PutCaret(*document, cue);
    QKToolbarButtonItem& button = Button(*document);
    ASSERT_TRUE(button.isEnabled());
    EXPECT_EQ(button.toolTip().toStdString(), "Dual/Undual Dialogue");

    button.click();
    EXPECT_EQ(text.Embedded().GetEmbeddedRefAt(cue).GetKind(), QSEmbeddedRef::kDualDialogue);
    EXPECT_EQ(TextOf(*document).find("\rTOMAS\rThe road's flooded"), std::string::npos);
    EXPECT_TRUE(document->IsModified());

    EXPECT_TRUE(Choose(*document, WindowOf(*document).itemWithTag(kQSUndoCommand)));
    EXPECT_NE(text.Embedded().GetEmbeddedRefAt(cue).GetKind(), QSEmbeddedRef::kDualDialogue);
    EXPECT_EQ(TextOf(*document), before);
}

} // namespace
