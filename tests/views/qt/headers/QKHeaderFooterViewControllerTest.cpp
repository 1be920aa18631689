/*
 * Sets up the header and footer editors of one sheet over a fake dialog model and checks what
 * their buttons insert and which commands they and the sheet leave enabled. A button's click goes
 * through its editor to the sheet's texts, and the tests read the result back as the field types
 * embedded there. The model's flag says which of the two texts is active, so a test sets it before
 * it uses the header's buttons. Commands are checked by handing a validator an item that starts
 * enabled and ticked.
 */
#include "views/qt/headers/QKHeaderFooterViewController.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "printing/QSHeaderDialog.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/headers/QKHeaderSheetDialogController.h"
#include "views/qt/widgets/QKResponderChain.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>

namespace range = qs::textinterface::range;

namespace {

// The dialog model of a sheet whose footer tab is shown unless the test says otherwise.
class FakeHeaderDialog : public QSHeaderDialog {
public:
    FakeHeaderDialog() {
        SetEditingTexts(std::make_shared<QSMultiPageText>(this, nullptr),
                        std::make_shared<QSMultiPageText>(this, nullptr));
    }
    std::shared_ptr<QSRozavText> GetActiveText() override {
        return mFooterShown ? GetFooterText() : GetHeaderText();
    }
    QSHeaderMgr* GetHeaderMgr() override { return nullptr; }
    void UpdateDocument() override {}
    void OnTextChanged(QSRozavText&) override {}
    bool mFooterShown = true;
};

// Collects the field types of the embedded objects from the start of the text to its end, so the
// result shows their order and any duplicate as well.
std::vector<int32_t> LabelsOf(QSRozavText& text) {
    std::vector<int32_t> kinds;
    text.Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, {0, text.GetTextLength()},
        [&](const QSRozavEmbeddedRef& object, int) {
            kinds.push_back(QSEmbeddedHeaderObject::ReadFieldType(object.GetEmbedRecord()));
        });
    return kinds;
}

// The sheet's two tabs side by side, each an editor over its text with its buttons.
class QKHeaderFooterViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (QKHeaderFooterViewController* editor : {&mHeader, &mFooter}) {
            // Both editors share one sheet, and through it one model, as two tabs of the same
            // dialog do.
            editor->setHeaderDialog(&mSheet);
            mLayout->addWidget(editor->view());
            mLayout->addWidget(editor->buttonBar());
        }
        mWindow.resize(700, 500);
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    }

    struct Update {
        bool enabled;
        bool checked;
        std::string title;
    };
    Update UpdateOf(QKCommandValidator& validator, int32_t tag) {
        auto item = std::make_shared<FakeCommandUIObject>(tag);
        // Starting enabled and checked makes a false in the result the validator's own doing. An
        // item that was left untouched would come back true.
        item->mEnabled = true;
        item->mChecked = true;
        QSCommandUIObject command(item);
        // True means that the validator took the command on, even where it then disables it.
        EXPECT_TRUE(validator.updateCommand(command));
        return {item->mEnabled, item->mChecked, item->mTitle};
    }

    // The model has to stay first: the sheet takes its address and the editors take its texts
    // while the members are constructed in this order.
    FakeHeaderDialog mModel;
    QKHeaderSheetDialogController mSheet{&mModel};
    QKHeaderFooterViewController mHeader{mModel.GetHeaderText()};
    QKHeaderFooterViewController mFooter{mModel.GetFooterText()};
    QWidget mWindow;
    QVBoxLayout* mLayout = new QVBoxLayout(&mWindow);
};

TEST_F(QKHeaderFooterViewControllerTest, PageInTheFooterTabGoesIntoTheFooter) {
    QTest::mouseClick(mFooter.pageBtn(), Qt::LeftButton);
    EXPECT_EQ(LabelsOf(*mModel.GetFooterText()), std::vector<int32_t>{1});
    // Both editors are live side by side, so a field that went to the wrong text would show up
    // here.
    EXPECT_TRUE(LabelsOf(*mModel.GetHeaderText()).empty());

    // The model now names the header's text as the active one, to match the tab whose button is
    // clicked.
    mModel.mFooterShown = false;
    QTest::mouseClick(mHeader.fileNameButton(), Qt::LeftButton);
    EXPECT_EQ(LabelsOf(*mModel.GetHeaderText()), std::vector<int32_t>{7});
    // A button of another title inserts nothing.
    QPushButton other("Watermark Image");
    mHeader.insertOptions(&other);
    EXPECT_EQ(LabelsOf(*mModel.GetHeaderText()), std::vector<int32_t>{7});
}

TEST_F(QKHeaderFooterViewControllerTest, TheRulerStaysShownAndTheZoomIsOff) {
    EXPECT_TRUE(mHeader.isRulerShown());
    const Update ruler = UpdateOf(mHeader, kQSToggleRulerCommand);
    EXPECT_FALSE(ruler.enabled);
    EXPECT_FALSE(ruler.checked);
    // The title still speaks of hiding because the ruler is shown, although the command is
    // disabled and unticked.
    EXPECT_EQ(ruler.title, "Hide Ruler");
    for (int32_t tag : {kQSZoomInCommand, kQSZoom100Command, kQSZoom300Command}) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(UpdateOf(mHeader, tag).enabled);
    }
    // Another panel's choice to hide its ruler leaves the editor's shown.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kRulerToggled, nullptr);
    EXPECT_TRUE(mFooter.isRulerShown());
}

TEST_F(QKHeaderFooterViewControllerTest, TheSheetSwallowsTheDocumentsCommands) {
    QWidget sheetWindow;
    // Binding the sheet to a window puts it in the responder chain, where an action sent to that
    // window finds it.
    QKResponderChain::SetController(&sheetWindow, &mSheet);
    for (const char* action :
         {"saveDocument", "saveDocumentAs", "backup", "revertDocumentToSaved", "saveDocumentTo",
          "saveAsPDF", "printDocument", "printPreviewDialogue", "registerScript"}) {
        SCOPED_TRACE(action);
        // True means the chain found a taker, so the action does not go on to a document.
        EXPECT_TRUE(QKResponderChain::TryToPerform(&sheetWindow, action));
    }
    // The sheet belongs to the fixture and outlives this window, so the binding is undone before
    // the window goes.
    QKResponderChain::SetController(&sheetWindow, nullptr);
    for (int32_t tag : {kQSSaveCommand, kQSPasteCommand, kQSToggleRulerCommand}) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(UpdateOf(mSheet, tag).enabled);
    }
}

} // namespace
