// A character renamed through the replace-character dialog while the navigator's Scenes table
// shows the character: the table's columns take the new name, so that its next layout save
// writes the new name rather than the old one over it.
#include "navigator/panes/QSNavSceneColumnRenamer.h"

#include "characters/QSReplaceCharacterDlg.h"
#include "core/base/QSAbstractSingleton.h"
#include "navigator/tables/QSDynamic.h"
#include "navigator/tables/QSSceneDynamicTableDelegate.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/navigator/FakeDynamicTable.h"
#include "support/navigator/NavigatorFakes.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

using Saved = std::vector<QSTableColumnSetting>;

// The navigator's window with a Scenes table as its current one.
class ScenesWindow : public FakeNavigatorWindow {
public:
    // The table is shared with the test, which reads its columns directly while the navigator
    // reaches it through this window.
    ScenesWindow(std::vector<std::string>& log, std::shared_ptr<QSDynamicTable> table)
        : FakeNavigatorWindow(log), mScenes(std::make_unique<QSDynamic>(std::move(table))) {}
    QSDynamic* GetCurrentDynamic() const override { return mScenes.get(); }

    std::unique_ptr<QSDynamic> mScenes;
};

class ScenesWindowFactory : public QSNavigatorWindowFactory {
public:
    ScenesWindowFactory(std::vector<std::string>& log, std::shared_ptr<QSDynamicTable> table)
        : mLog(log), mTable(std::move(table)) {}
    std::unique_ptr<QSNavigatorWindow> CreateNavigatorWindow() override {
        return std::make_unique<ScenesWindow>(mLog, mTable);
    }
    // These tests need no scene properties pane, so none is made.
    std::unique_ptr<QSNavScenePropertiesController> CreateScenePropertiesController() override {
        return nullptr;
    }

private:
    std::vector<std::string>& mLog;
    std::shared_ptr<QSDynamicTable> mTable;
};

// Both documents get the same scene and the same saved layout, so a rename that picked its table
// by column name alone would touch the wrong one.
class QSNavSceneColumnRenamerTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        Fill(mDocument.Script());
        Fill(mOther.Script());
    }

    // BOB speaks in the one scene, and the table shows his column and his arc's.
    void Fill(QSScript& script) {
        Write(script, {{QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
                       {QSElement::kCharacter, "BOB"},
                       {QSElement::kDialogue, "Soup's on."}});
        script.RebuildSceneList();
        // Stored before a table is made, because the table takes its columns from the script when
        // it rebuilds them.
        script.SetTableColumns(QSSceneDynamicTableDelegate::kTableKey, kSaved);
    }
    // The table of the script the display manager shows, made as the navigator makes it.
    std::shared_ptr<FakePlatformTable> ShowTable(ScriptPlatformDocument& document) {
        // Comes before the table is built: the columns are those of the script on display at that
        // moment.
        mDisplays->mDocument = document.GetDocument();
        auto table = std::make_shared<FakePlatformTable>(QSDynamicTable::kScenes,
                                                         new QSSceneDynamicTableDelegate);
        table->RebuildColumns();
        return table;
    }
    // Joins title and width, "BOB 60", so one comparison covers names, widths and order.
    static std::vector<std::string> Titles(const FakePlatformTable& table) {
        std::vector<std::string> titles;
        for (const QSTableTypes::ColumnDesc& column : table.GetVisibleColumns(true))
            titles.push_back(column.mName + " " + std::to_string(column.mWidth));
        return titles;
    }
    // Renames in mDocument whichever table is showing. The name is given as "Robert" and ends up
    // in capitals.
    void Rename() {
        QSReplaceCharacterDlg(mDocument.Script(), nullptr)
            .ReplaceCharacter("BOB", "Robert", false, mDocument.Script().GetSPText().get());
    }

    // Both BOB entries are saved under the plain name, and the type tells the character from the
    // arc. The title "BOB'S ARC" is made for display and is not stored.
    const Saved kSaved{{"Order", 50, ""},
                       {"BOB", 60, "CharacterColumnType"},
                       {"BOB", 80, "CharacterArcColumnType"},
                       {"Page", 45, ""}};
    // Places, widths and types match kSaved, so a column that was removed and added again at the
    // end would fail the comparison.
    const Saved kRenamed{{"Order", 50, ""},
                         {"ROBERT", 60, "CharacterColumnType"},
                         {"ROBERT", 80, "CharacterArcColumnType"},
                         {"Page", 45, ""}};
    FakePreferences mPreferences;
    std::vector<std::string> mLog;
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    ScriptPlatformDocument mDocument;
    ScriptPlatformDocument mOther;
    // Puts the renamer under test behind the interface; the tests reach it through the replace
    // dialog and do not call it themselves.
    ScopedFake<QSSceneColumnRenamer, QSNavSceneColumnRenamer> mRenamer;
};

} // namespace

TEST_F(QSNavSceneColumnRenamerTest, TheOpenScenesTableTakesTheNewNameInPlaceAndSavesIt) {
    const std::shared_ptr<FakePlatformTable> table = ShowTable(mDocument);
    // Checks the starting point, since the later comparison would mean little if the table had not
    // loaded the saved layout.
    ASSERT_EQ(Titles(*table),
              (std::vector<std::string>{"Order 50", "BOB 60", "BOB'S ARC 80", "Page 45"}));
    // The factory has to be in place before the navigator, which gets its window from it, and it
    // is destroyed after the navigator.
    ScopedFake<QSNavigatorWindowFactory, ScenesWindowFactory> windows(mLog, table);
    ScopedService<QSNavigator> navigator;

    Rename();
    EXPECT_EQ(Titles(*table), (std::vector<std::string>{"Order 50", "ROBERT 60",
                                                        "ROBERT'S ARC 80", "Page 45"}));
    // The script's stored layout is already right after the rename, before the table saves
    // anything.
    EXPECT_EQ(mDocument.Script().GetTableColumns(QSSceneDynamicTableDelegate::kTableKey),
              kRenamed);
    // The layout the table saves next, as when the writer widens a column.
    table->SaveLayout();
    // Saving writes the table's own columns over the stored ones, so a table still holding BOB
    // would bring the old name back here.
    EXPECT_EQ(mDocument.Script().GetTableColumns(QSSceneDynamicTableDelegate::kTableKey),
              kRenamed);
}

TEST_F(QSNavSceneColumnRenamerTest, AScenesTableOfAnotherScriptIsLeftAsItWas) {
    // The table shows mOther, which also has a BOB, while the rename takes place in mDocument.
    const std::shared_ptr<FakePlatformTable> table = ShowTable(mOther);
    ScopedFake<QSNavigatorWindowFactory, ScenesWindowFactory> windows(mLog, table);
    ScopedService<QSNavigator> navigator;
    const std::vector<std::string> before = Titles(*table);

    Rename();
    EXPECT_EQ(Titles(*table), before);
    EXPECT_EQ(mOther.Script().GetTableColumns(QSSceneDynamicTableDelegate::kTableKey), kSaved);
    // The renamed script's stored layout changes even though no open table shows it, so the two
    // updates do not depend on each other.
    EXPECT_EQ(mDocument.Script().GetTableColumns(QSSceneDynamicTableDelegate::kTableKey),
              kRenamed);
}
