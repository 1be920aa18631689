#include "views/qt/controller/QKScriptViewController.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/strings/QSStringResourceMgr.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/views/qt/controller/ShownController.h"
#include "views/qt/view/QKRozavTextView.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace qs::test;

class ScriptViewControllerTest : public ShownControllerTest {
protected:
    QKScriptViewController mController{SharedText()};
};

TEST_F(ScriptViewControllerTest, TheScenePlacardNamesNoSceneWithoutANumberAndOpensNothingYet) {
    QPushButton placard;
    placard.hide();
    // The sample's scenes carry no numbers.
    Text().SetSelection(QSRangeSpec(0, 0), false);
    mController.updateScenePlacard(placard);
    EXPECT_FALSE(placard.isHidden());
    EXPECT_FALSE(placard.isEnabled());
    EXPECT_EQ(placard.text().toStdString(),
              QSStringResourceMgr::GetString(QSStringResourceID("Quillstone", 220)));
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
    Text().SetSelection(QSRangeSpec(0, 0), false);
    for (const int index : {elements.GetCount() - 1, 0}) {
        SCOPED_TRACE(index);
        mController.performChangeElement(menu.actions().at(index));
        EXPECT_EQ(Text().GetElementTypeInRange(QSRangeSpec(0, 0)),
                  elements.ElementAt(index).GetType());
    }
    // An item outside a menu, or past the list, changes nothing.
    const int32_t before = Text().GetElementTypeInRange(QSRangeSpec(0, 0));
    QAction loose;
    mController.performChangeElement(&loose);
    QMenu longer;
    for (int index = 0; index <= elements.GetCount(); ++index)
        longer.addAction(QString::number(index));
    mController.performChangeElement(longer.actions().back());
    mController.performChangeElement(nullptr);
    EXPECT_EQ(Text().GetElementTypeInRange(QSRangeSpec(0, 0)), before);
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
