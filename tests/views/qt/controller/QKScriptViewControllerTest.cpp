#include "views/qt/controller/QKScriptViewController.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/strings/QSStringResourceMgr.h"
#include "editing/find/QSFindDialog.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/controller/ShownController.h"
#include "text/ranges/QSPositionSpec.h"
#include "views/qt/controller/QKPlacardOwner.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "views/qt/widgets/QKStatusBarDelegate.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qs::test;

class ScriptViewControllerTest : public ShownControllerTest {
protected:
    QKScriptViewController mController{SharedText()};
};

// The placard names the scene of the selection by its number, or by its place among the scenes
// when it has none, and says there is no scene only before the first heading; a click opens the
// Go To page for scenes.
TEST_F(ScriptViewControllerTest, TheScenePlacardNamesTheSceneOfTheSelectionAndGoesToScenes) {
    // A find window that keeps the pages it was shown on.
    class ShownPages : public QSFindDialog {
    public:
        void Show(int page) override { mPages.push_back(page); }
        void Hide() override {}
        std::vector<int> mPages;
    };
    const ScopedFake<QSFindDialog, ShownPages> find;
    // The sample's scenes carry no numbers; a line before the first heading is in none.
    Text().InsertText("FADE IN:\r", QSRangeSpec(0, 0), false, false);
    Text().GetScript()->ApplyElementOfType(QSElement::kAction, QSRangeSpec(0, 0));
    const int first = Text().GetParagraphRange(0).end;
    const int second = Text().GetScript()->GetScene(1).GetRange().start;
    ASSERT_GT(second, first);
    Text().GetTextData().GetSceneNumberMgr().SetSceneNumberOfScene("12A", QSPositionSpec(second));
    const std::string scene = QSStringResourceMgr::GetString(QSStringResourceID("Quillstone", 219));
    const struct Case {
        int offset;
        std::string title;
    } cases[] = {
        {0, QSStringResourceMgr::GetString(QSStringResourceID("Quillstone", 220))},
        {first, scene + " 1"},
        {first + 3, scene + " 1"},
        {second + 3, scene + " 12A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        QPushButton placard;
        placard.hide();
        Text().Selection().SetSelection(QSRangeSpec(c.offset, c.offset), false);
        mController.updateScenePlacard(placard);
        // Updated again, as the window does on every activation, it still opens the page once.
        mController.updateScenePlacard(placard);
        EXPECT_FALSE(placard.isHidden());
        EXPECT_TRUE(placard.isEnabled());
        EXPECT_EQ(placard.text().toStdString(), c.title);
        find->mPages.clear();
        placard.click();
        EXPECT_EQ(find->mPages, std::vector<int>{QSFindDialog::kGoToSceneNumber});
    }
}

// The window's scene and page placards, shown for whichever pane controller asks.
class ScenePlacards : public QObject, public QKPlacardOwner {
public:
    void updatePlacards(QObject* paneController) override {
        if (auto* pane = dynamic_cast<QKStatusBarDelegate*>(paneController)) {
            pane->updateScenePlacard(mScene);
            pane->updatePagePlacard(mPage);
        }
    }
    QPushButton mScene;
    QPushButton mPage;
};

// A script panel alone in a shown, active window.
class ShownScriptViewControllerTest : public ShownControllerTest {
protected:
    ShownScriptViewControllerTest() {
        QKResponderChain::SetController(&mWindow, &mPlacards);
        auto* layout = new QVBoxLayout(&mWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        mController = std::make_unique<QKScriptViewController>(SharedText());
        layout->addWidget(mController->view());
        mWindow.resize(700, 900);
        mWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mWindow));
    }
    std::string Scene() const { return mPlacards.mScene.text().toStdString(); }
    std::string Page() const { return mPlacards.mPage.text().toStdString(); }
    static std::string SceneTitle(const std::string& number) {
        return QSStringResourceMgr::GetString(QSStringResourceID("Quillstone", 219)) + " " + number;
    }

    ScenePlacards mPlacards;
    QWidget mWindow;
    std::unique_ptr<QKScriptViewController> mController;
};

// Renumbering the scenes may leave the text laid out as it was: the scene placard names the
// selection's scene by its new number all the same, nobody asking it to.
TEST_F(ShownScriptViewControllerTest, TheScenePlacardFollowsARenumberingOfTheScenes) {
    QSSceneNumberMgr& numbers = Text().GetTextData().GetSceneNumberMgr();
    const QSElement* heading =
        Document().GetScript().GetElementList().FindElementByType(QSElement::kSceneHeading);
    ASSERT_NE(heading, nullptr);
    numbers.NumberScenes(*heading, false, "101", QSPositionSpec(0), false, nullptr);
    const int second = Text().GetScript()->GetScene(1).GetRange().start;
    Text().Selection().SetSelection(QSRangeSpec(second + 3, second + 3), false);
    mController->updatePlacards();
    ASSERT_EQ(Scene(), SceneTitle("102"));
    numbers.NumberScenes(*heading, false, "201", QSPositionSpec(0), false, nullptr);
    EXPECT_EQ(Scene(), SceneTitle("202"));
}

// Ctrl+End takes the caret to the end and the view after it: once the key is done, the placards
// tell of the last scene and the last page, not of the view the key left.
TEST_F(ShownScriptViewControllerTest, ThePlacardsFollowTheSelectionAKeyMoved) {
    Lengthen();
    Text().SetPageView();
    Text().Selection().SetSelection(QSRangeSpec(0, 0), false);
    mController->textPane()->ScrollToCoordinate(true, 0);
    mController->updatePlacards();
    ASSERT_EQ(Page().rfind("1 of ", 0), 0u) << Page();
    QTest::keyClick(mController->rozavTextView(), Qt::Key_End, Qt::ControlModifier);
    ASSERT_EQ(Text().GetSelection().start, Text().GetTextLength());
    const std::string last = Text().FormatPageNumber(Text().Pages().GetPageCount(true) - 1);
    ASSERT_NE(last, "1");
    EXPECT_EQ(Page(), last + " of " + last);
    EXPECT_EQ(Scene(), SceneTitle(std::to_string(Text().GetScript()->GetSceneCount())));
}

TEST_F(ScriptViewControllerTest, TheStatusTextShowsWhatTheWindowGivesIt) {
    QLabel status;
    status.hide();
    status.setText(QStringLiteral(" caption"));
    mController.updateStatusText(status);
    EXPECT_FALSE(status.isHidden());
    EXPECT_EQ(status.text(), QStringLiteral(" caption"));
}

TEST_F(ScriptViewControllerTest, TheElementMenusItemGivesTheParagraphTheElementAtItsPlace) {
    QSElementList& elements = Document().GetScript().GetElementList();
    QMenu menu;
    for (int index = 0; index < elements.GetCount(); ++index)
        menu.addAction(QString::number(index));
    Text().Selection().SetSelection(QSRangeSpec(0, 0), false);
    for (const int index : {elements.GetCount() - 1, 0}) {
        SCOPED_TRACE(index);
        mController.performChangeElement(menu.actions().at(index));
        EXPECT_EQ(Text().Elements().GetElementTypeInRange(QSRangeSpec(0, 0)),
                  elements.ElementAt(index).GetType());
    }
    // An item outside a menu, or past the list, changes nothing.
    const int32_t before = Text().Elements().GetElementTypeInRange(QSRangeSpec(0, 0));
    QAction loose;
    mController.performChangeElement(&loose);
    QMenu longer;
    for (int index = 0; index <= elements.GetCount(); ++index)
        longer.addAction(QString::number(index));
    mController.performChangeElement(longer.actions().back());
    mController.performChangeElement(nullptr);
    EXPECT_EQ(Text().Elements().GetElementTypeInRange(QSRangeSpec(0, 0)), before);
}

TEST_F(ScriptViewControllerTest, TheElementMenuIsDisabledForAReadOnlyScript) {
    auto item = std::make_shared<FakeCommandUIObject>(kQSChangeElementMenuCommand);
    QSCommandUIObject element(item);
    ASSERT_TRUE(mController.updateCommand(element));
    EXPECT_TRUE(item->mEnabled);
    Text().SetReadOnly(true);
    ASSERT_TRUE(mController.updateCommand(element));
    EXPECT_FALSE(item->mEnabled);
    Text().SetReadOnly(false);
}

} // namespace
