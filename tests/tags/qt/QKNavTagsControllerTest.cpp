// The navigator's Tags pane over one script window: its buttons as the selection and tag mode
// change, the questions before a category or a tag goes or two tags merge, and the OK of the
// category, tag and scene dialogs.
#include "support/tags/qt/TagWindowFixture.h"

#include "navigator/qt/QKNavTagsController.h"
#include "script/tags/QSTagCategory.h"
#include "tags/qt/QKTagCategoryDialog.h"
#include "tags/qt/QKTagDefinitionDialog.h"
#include "tags/qt/QKTagSceneDialog.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

const std::vector<TagWindowFixture::Paragraph> kScript = {
    {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
    {QSElement::kAction, "Bob lifts the gun and the rifle."},
    {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
    {QSElement::kAction, "The gun lies in the grass."},
};

// Fixture for a real pane over an open script window. The base fixture's scripted dialogs stand in
// for the user: mDialogs holds the answers to give, and mLog collects one line for each question
// or panel that appears.
class QKNavTagsControllerTest : public TagWindowFixture {
protected:
    // The caret is collapsed at "lifts", so no text is selected and the current scene is the
    // kitchen. The "Scene Only" deletion below depends on this place: it must clear the first
    // "gun" and leave the one in the garden.
    void SetUp() override {
        Open(kScript);
        Text().Selection().SetSelection(QSRangeSpec(RangeOf("lifts").start, RangeOf("lifts").start),
                                        false);
        mPane = std::make_unique<QKNavTagsController>();
        mPane->StartObserving();
    }
    // The pane goes first, while the window it observes still exists. Tag availability and the
    // script list mode are static state that outlives a test, and some tests leave them changed,
    // so both are put back here.
    void TearDown() override {
        mPane.reset();
        QSSetTagModeAllowed(true);
        QSTagDisplayMgr::ResetScriptListMode();
    }

    // The pane's row of the category: "All" is row 0.
    int RowOf(const std::string& name) {
        // GetCategoryAt counts from 0 without the "All" row, hence the shift by one: the category
        // at index 0 is row 1 of the table.
        for (int index = 0; index < mPane->GetCategoryCount(); ++index)
            if (mPane->GetCategoryAt(index)->GetName() == name)
                return index + 1;
        return -1;
    }
    // Tags the word under Props as a user would, so tag mode must be on before the call;
    // TagSelection refuses otherwise. The check is an EXPECT because gtest's ASSERT macros can't
    // be used in a function that returns a value.
    QSUUID Tag(const std::string& word, const std::string& label) {
        EXPECT_TRUE(Controller().TagSelection(RangeOf(word), label, CategoryNamed("Props")));
        return Tags().FindDefinitionByName(label, CategoryNamed("Props"), true)->GetID();
    }
    // The definitions tagged at the offset, by name.
    std::vector<std::string> TagsAt(int offset) {
        // Looks at a single unit of text, from offset up to but not including offset + 1. An empty
        // result means the text there is untagged.
        std::vector<std::string> names;
        for (const QSTagDefinitionRange& entry :
             Tags().GetDefinitionRangesInRange(QSResolvedRange(offset, offset + 1, false)))
            names.push_back(Tags().FindDefinition(entry.mDefinitionID)->GetName());
        return names;
    }
    // Tagging records undo steps of its own, so tests take this count after their setup and
    // compare against it rather than against a fixed number.
    size_t Steps() { return Script().GetUndoMgr().GetUndoCount(); }

    std::unique_ptr<QKNavTagsController> mPane;
};

} // namespace

TEST_F(QKNavTagsControllerTest, TheButtonsFollowTheSelectedCategoryAndTagMode) {
    // Row 0 is "All", so the number of categories is also the row of the last one.
    const int last = mPane->GetCategoryCount();
    // Row 2 serves as the middle row below. With three categories the rows run 1 to 3 and row 2
    // has a neighbour on both sides; with two it would be the last row and "down" would be
    // disabled.
    ASSERT_GT(last, 2);
    struct Case {
        const char* name;
        bool available;
        bool tagMode;
        int row;
        // Add category, delete category, up, down, add scene tag.
        std::vector<bool> enabled;
    };
    // Moving up needs a category above the row, moving down one below it, so row 1 can't go up and
    // the last row can't go down. Turning tag mode off takes away just the scene tag button, while
    // unavailable tagging disables all five, whatever the row.
    const Case cases[] = {
        {"nothing selected", true, true, -1, {true, true, false, false, true}},
        {"All", true, true, 0, {true, false, false, false, true}},
        {"first category", true, true, 1, {true, true, false, true, true}},
        {"a middle one", true, true, 2, {true, true, true, true, true}},
        {"last category", true, true, last, {true, true, true, false, true}},
        {"tag mode off", true, false, 2, {true, true, true, true, false}},
        {"tagging unavailable", false, true, 2, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One pane serves all the cases, so each sets availability, mode and row anew before
        // updateControls reads them.
        QSSetTagModeAllowed(c.available);
        QSTagManager::SetTagMode(c.tagMode);
        mPane->selectRow(c.row, mPane->catTable());
        // Row -1 stands for no selection, so the table's selection is cleared as well.
        if (c.row < 0)
            mPane->catTable()->clearSelection();
        mPane->updateControls();
        // The order must match the column order given at Case::enabled, since the two vectors are
        // compared position by position.
        const std::vector<bool> enabled = {
            mPane->addCategoryBttn()->isEnabled(), mPane->deleteCategoryBttn()->isEnabled(),
            mPane->reorderCatUp()->isEnabled(), mPane->reorderCatDown()->isEnabled(),
            mPane->addSceneDefinitionBttn()->isEnabled()};
        EXPECT_EQ(enabled, c.enabled);
        // No tag is selected in either list.
        EXPECT_FALSE(mPane->deleteSceneDefinitionBttn()->isEnabled());
        EXPECT_FALSE(mPane->deleteScriptDefinitionBttn()->isEnabled());
        // The hint is checked where tag mode is the one thing missing. When tagging is
        // unavailable, turning the mode on would not enable the button.
        if (c.available && !c.tagMode) {
            EXPECT_EQ(mPane->addSceneDefinitionBttn()->toolTip().toStdString(),
                      "To add scene tags, turn on Tags Mode in the Production menu");
        }
    }
}

TEST_F(QKNavTagsControllerTest, DeletingACategoryAsksFirstAndNamesTheTagsThatGoWithIt) {
    QSTagManager::SetTagMode(true);
    mPane->selectRow(RowOf("Props"), mPane->catTable());
    // The answer is the index of the button in the logged list: 0 is Delete, 1 is Cancel.
    mDialogs->mAlertAnswer = 1;
    mPane->deleteCategory();
    ASSERT_EQ(mLog.size(), 1u);
    // Props has no tags yet, so the question is the short one and its detail text, the empty
    // brackets, is blank.
    EXPECT_EQ(mLog[0], "alert Are you sure you want to delete the Category\nProps? [] 1 kind 1 "
                       "[Delete|Cancel]");
    // CategoryNamed gives a null id for a name that isn't there, so a non-null id shows that the
    // category survived the cancel.
    EXPECT_NE(CategoryNamed("Props"), QSUUID{});

    Tag("gun", "Gun");
    // Counted after the tagging, so that its own undo steps don't blur the comparison.
    const size_t steps = Steps();
    mLog.clear();
    mPane->selectRow(RowOf("Props"), mPane->catTable());
    mPane->deleteCategory();
    ASSERT_EQ(mLog.size(), 1u);
    // rfind with position 0 matches at the very start or not at all, which makes this a prefix
    // test. The list of tags that follows is checked by name below.
    EXPECT_EQ(mLog[0].rfind("alert Deleting Props will also delete the following Tags: [", 0), 0u)
        << mLog[0];
    EXPECT_NE(mLog[0].find("Gun"), std::string::npos);
    EXPECT_EQ(Steps(), steps);

    mDialogs->mAlertAnswer = 0;
    // The row is still selected from the cancelled attempt. This time the category, its tag
    // definitions and their marks in the text go together, as a single undo step.
    mPane->deleteCategory();
    EXPECT_EQ(CategoryNamed("Props"), QSUUID{});
    EXPECT_TRUE(TagsAt(RangeOf("gun").start).empty());
    EXPECT_EQ(Steps(), steps + 1);
}

TEST_F(QKNavTagsControllerTest, DeletingATagAsksWhetherEverywhereOrInTheSceneOnly) {
    QSTagManager::SetTagMode(true);
    // The script list holds every tag, so the tag stays listed after leaving the scene.
    ASSERT_TRUE(QSTagDisplayMgr::SetScriptListMode(0));
    Tag("gun", "Gun");
    // "gun " is four units long, so the garden's gun starts four before "lies". RangeOf("gun")
    // gives the one in the kitchen.
    const int second = RangeOf("lies").start - 4;
    // The same label in the same category reuses the existing definition, which is why the script
    // list below counts one tag, not two.
    ASSERT_TRUE(Controller().TagSelection(QSResolvedRange(second, second + 3, false), "Gun",
                                          CategoryNamed("Props")));
    mPane->RefreshData();
    ASSERT_EQ(mPane->GetScriptTagCount(), 1);
    const std::string ask = "ask Delete Tag: Delete Tag in the entire script or only in selected "
                            "scene? [] ";
    // "Scene Only" is offered while the current scene holds the tag.
    struct Case {
        const char* press;
        std::string buttons;
        bool firstTagged;
        bool secondTagged;
    };
    // The cases run in this order on one script, each starting from what the last one left. Cancel
    // keeps both places tagged, "Scene Only" clears the kitchen, and then the current scene no
    // longer holds the tag, so its button is logged in parentheses as disabled. "Entire Script"
    // takes the remaining place.
    const Case cases[] = {{"Cancel", "[Entire Script|Scene Only|Cancel]", true, true},
                          {"Scene Only", "[Entire Script|Scene Only|Cancel]", false, true},
                          {"Entire Script", "[Entire Script|(Scene Only)|Cancel]", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        mLog.clear();
        // This question is answered by the button's caption, unlike the alerts, which take an
        // index.
        mDialogs->mPress = c.press;
        // The selection has to be made again for each case, because deleteDefinition works on the
        // selected row; the false passed to it goes with the script list.
        mPane->selectRow(0, mPane->scriptDefsTable());
        ASSERT_TRUE(mPane->deleteScriptDefinitionBttn()->isEnabled());
        mPane->deleteDefinition(false);
        // Comparing the whole log also proves that no second question follows.
        EXPECT_EQ(mLog, std::vector<std::string>{ask + c.buttons});
        EXPECT_EQ(!TagsAt(RangeOf("gun").start).empty(), c.firstTagged);
        EXPECT_EQ(!TagsAt(second).empty(), c.secondTagged);
    }
    EXPECT_EQ(mPane->GetScriptTagCount(), 0);
    // Nothing is left to delete.
    EXPECT_FALSE(mPane->deleteScriptDefinitionBttn()->isEnabled());
}

TEST_F(QKNavTagsControllerTest, ANameAnotherTagHasOffersToMergeTheTwo) {
    QSTagManager::SetTagMode(true);
    const QSUUID gun = Tag("gun", "Gun");
    const QSUUID rifle = Tag("rifle", "Rifle");
    const QSUUID props = CategoryNamed("Props");
    const size_t steps = Steps();
    mDialogs->mAlertAnswer = 1;
    // " gun" counts as the name of "Gun": the blank is trimmed and case is ignored for the
    // comparison, yet the question quotes the name as typed. On Cancel, EditTag returns false so
    // that a dialog calling it can stay open.
    EXPECT_FALSE(mPane->EditTag(rifle, " gun", props, {}));
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0], "alert Duplicate tag: [This tag already exists in the selected "
                       "category.\nWould you like to merge \"Rifle\" with \" gun\"?] 1 kind 1 "
                       "[Merge|Cancel]");
    EXPECT_NE(Tags().FindDefinition(rifle), nullptr);
    EXPECT_EQ(Steps(), steps);

    mDialogs->mAlertAnswer = 0;
    // In a merge the edited tag is the one that goes. Rifle's definition disappears, its text now
    // carries "Gun", and gun keeps its id, all in one undo step.
    EXPECT_TRUE(mPane->EditTag(rifle, "gun", props, {}));
    EXPECT_EQ(Tags().FindDefinition(rifle), nullptr);
    EXPECT_EQ(TagsAt(RangeOf("rifle").start), std::vector<std::string>{"Gun"});
    EXPECT_NE(Tags().FindDefinition(gun), nullptr);
    EXPECT_EQ(Steps(), steps + 1);
}

TEST_F(QKNavTagsControllerTest, TheCategoryDialogClosesOnlyOnANameThePaneAccepts) {
    // The dialog doesn't judge the name itself; it passes name and look to this callback and
    // closes when the answer is true.
    QKTagCategoryDialog dialog(
        [this](const std::string& name, const QSFontDesc& look) {
            return mPane->AddCategory(name, look, nullptr);
        },
        nullptr);
    // Differs from the existing "Props" in case alone, which is enough to be refused.
    dialog.nameField()->setText("props");
    dialog.onOk();
    // 0 is the result of a dialog that has not been accepted. The same dialog is used again below,
    // as a user would correct the name and press OK once more.
    EXPECT_EQ(dialog.result(), 0);
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0].rfind("alert Duplicate category", 0), 0u) << mLog[0];

    // Taken after the refused attempt, so the later count + 1 covers the accepted name alone.
    const int count = mPane->GetCategoryCount();
    dialog.nameField()->setText("Weapons");
    dialog.boldCheckBox()->setChecked(true);
    dialog.setHighlightColor(Qt::yellow);
    dialog.onOk();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(mPane->GetCategoryCount(), count + 1);
    const QSTagCategory* weapons = Tags().FindCategoryByName("Weapons", false);
    ASSERT_NE(weapons, nullptr);
    ASSERT_NE(weapons->GetFontDesc(), nullptr);
    EXPECT_NE(weapons->GetFontDesc()->GetStyle() & QSFontSpec::kBold, 0u);
    EXPECT_TRUE(weapons->GetFontDesc()->IsBackgroundColorValid());
    // Bold was the one style box ticked; italic and underline must not slip into the look.
    EXPECT_EQ(dialog.fontDesc().GetStyle() & (QSFontSpec::kItalic | QSFontSpec::kUnderline), 0u);
}

TEST_F(QKNavTagsControllerTest, TheTagDialogHandsNameCategoryAndLinksToThePane) {
    QSTagManager::SetTagMode(true);
    const QSUUID gun = Tag("gun", "Gun");
    const QSUUID rifle = Tag("rifle", "Rifle");
    // Wires the dialog to the pane's EditTag, so OK runs the same duplicate check and undo
    // handling as an edit made through the pane.
    QKTagDefinitionDialog dialog(
        Manager(), *Tags().FindDefinition(gun),
        [this](const QSUUID& id, const std::string& name, const QSUUID& category,
               const QSTagDefinition::Links& links) {
            return mPane->EditTag(id, name, category, links);
        },
        nullptr);
    dialog.labelField()->setText("Pistol");
    dialog.setLinked(rifle, true);
    dialog.onOk();
    EXPECT_EQ(dialog.result(), 1);
    // Renaming keeps the definition's id, so the tag is looked up by the id it had as "Gun".
    const QSTagDefinition* pistol = Tags().FindDefinition(gun);
    ASSERT_NE(pistol, nullptr);
    EXPECT_EQ(pistol->GetName(), "Pistol");
    EXPECT_EQ(pistol->GetCategoryID(), CategoryNamed("Props"));
    EXPECT_EQ(pistol->GetLinks().count(rifle), 1u);
}

TEST_F(QKNavTagsControllerTest, TheSceneDialogAnswersTheLabelAndTheCategoryRow) {
    QSTagManager::SetTagMode(true);
    // The pane's row must be chosen before the dialog is built, since the dialog takes its
    // starting category from it and answers the same row number, with "All" as 0.
    mPane->selectRow(RowOf("Props"), mPane->catTable());
    QKTagSceneDialog dialog(Manager(), {Script().GetScene(0)}, nullptr);
    EXPECT_EQ(dialog.headingText().toStdString(), Script().GetScene(0).GetNumberedSceneHeading());
    dialog.tagLabelField()->setText("Kitchen");
    // Refreshes the OK button for the label just entered, before its state is read.
    dialog.updateControls();
    ASSERT_TRUE(dialog.okBtn()->isEnabled());
    dialog.onSubmit();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.label(), "Kitchen");
    EXPECT_EQ(dialog.catRow(), RowOf("Props"));
    ASSERT_EQ(dialog.selectedScenes().size(), 1u);
}

namespace {

// A document holding the elements, written where the test may write.
std::string WriteImportFile(const std::string& name, const std::string& body) {
    // The path depends on the name alone, so files needed at the same time must have different
    // names; a leftover from an earlier run is overwritten.
    const std::string path = testing::TempDir() + "tags-import-" + name + ".qsx";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the path is handed out.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << body;
    return path;
}

// The content lands beside the Content element, where tag data belongs. An empty string gives a
// well-formed script that has no tag data at all.
std::string ScriptFile(const std::string& content) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
           "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\">\n"
           "  <Content><Paragraph Type=\"Action\"><Text>Nothing.</Text></Paragraph></Content>\n" +
           content + "</Quillstone>\n";
}

} // namespace

TEST_F(QKNavTagsControllerTest, AnImportThatFindsNoCategoriesSaysSoAndChangesNothing) {
    QSTagManager::SetTagMode(true);
    // Gives the script a tag to lose, so each case can show that the import left it alone.
    Tag("gun", "Gun");
    const size_t categories = Tags().GetCategories().size();
    const size_t steps = Steps();
    const std::string warning = "alert Import Categories from another file? [Importing will "
                                "overwrite existing categories and delete all tags.] 1 kind 1 "
                                "[Continue|Cancel]";
    const std::string panel = "open panel [qsx qsxt] \"Choose File\" \"Import\"";
    struct Case {
        const char* name;
        int answer;
        std::string file;
        std::vector<std::string> log;
    };
    // The log shows how far each attempt got: a cancelled warning opens no panel, an empty choice
    // or a vanished file ends quietly after it, and a file that exists but can't be used adds an
    // error. Missing tag data and an empty category list give the same message.
    const Case cases[] = {
        {"cancelled at the warning", 1, WriteImportFile("unused", ScriptFile("")), {warning}},
        {"no file chosen", 0, "", {warning, panel}},
        {"a file that is gone",
         0,
         testing::TempDir() + "tags-import-missing.qsx",
         {warning, panel}},
        {"no XML",
         0,
         WriteImportFile("not-xml", "TagData, but not as XML"),
         {warning, panel, "alert Error [Could not open the file] 0 kind 0 [OK|]"}},
        {"no tag data",
         0,
         WriteImportFile("no-tag-data", ScriptFile("")),
         {warning, panel,
          "alert Error [File does not contain any tag categories.] 0 kind 0 [OK|]"}},
        {"tag data without categories",
         0,
         WriteImportFile("no-categories",
                         ScriptFile("<TagData><TagCategories/><TagDefinitions/></TagData>\n")),
         {warning, panel,
          "alert Error [File does not contain any tag categories.] 0 kind 0 [OK|]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mLog.clear();
        mDialogs->mAlertAnswer = c.answer;
        // An empty file name becomes an empty choice, which is what a panel closed without a file
        // returns.
        mDialogs->mOpenChoice =
            c.file.empty() ? std::vector<std::string>() : std::vector<std::string>{c.file};
        mPane->ImportCategoriesFromFile();
        EXPECT_EQ(mLog, c.log);
        EXPECT_EQ(Tags().GetCategories().size(), categories);
        EXPECT_EQ(TagsAt(RangeOf("gun").start), std::vector<std::string>{"Gun"});
        EXPECT_EQ(Steps(), steps);
    }
}

TEST_F(QKNavTagsControllerTest, ImportedCategoriesReplaceEveryCategoryAndTagInOneUndoStep) {
    QSTagManager::SetTagMode(true);
    Tag("gun", "Gun");
    const size_t categories = Tags().GetCategories().size();
    const size_t steps = Steps();
    // The second "Weapons" is refused, and the definitions and tags of the file stay behind.
    const std::string file = WriteImportFile(
        "two-categories",
        ScriptFile(
            "<TagData><TagCategories>\n"
            "<TagCategory Color=\"#940011000000\" Id=\"a1b2c3d4-0000-4000-8000-000000000001\""
            " Name=\"Weapons\" Number=\"2\" Style=\"Bold\"/>\n"
            "<TagCategory Id=\"a1b2c3d4-0000-4000-8000-000000000002\" Name=\"Sets\""
            " Number=\"1\"/>\n"
            "<TagCategory Id=\"a1b2c3d4-0000-4000-8000-000000000003\" Name=\"weapons\""
            " Number=\"3\"/>\n"
            "</TagCategories><TagDefinitions>\n"
            "<TagDefinition CatId=\"a1b2c3d4-0000-4000-8000-000000000001\""
            " Id=\"a1b2c3d4-0000-4000-8000-00000000000a\" Label=\"Sword\" Number=\"1\"/>\n"
            "</TagDefinitions><Tags/></TagData>\n"));
    // Answer 0 is Continue; the panel then returns the file written above.
    mDialogs->mAlertAnswer = 0;
    mDialogs->mOpenChoice = {file};
    mPane->ImportCategoriesFromFile();

    // Two of the three categories arrive, because "weapons" equals "Weapons" when case is ignored.
    // They are ordered by their Number and not by their place in the file: Sets has 1, Weapons has
    // 2.
    ASSERT_EQ(mPane->GetCategoryCount(), 2);
    EXPECT_EQ(mPane->GetCategoryAt(0)->GetName(), "Sets");
    EXPECT_EQ(mPane->GetCategoryAt(1)->GetName(), "Weapons");
    ASSERT_NE(mPane->GetCategoryAt(1)->GetFontDesc(), nullptr);
    EXPECT_TRUE(mPane->GetCategoryAt(1)->GetFontDesc()->IsTextColorValid());
    // Empty on both counts: the script's own "Gun" was deleted and the file's "Sword" was not
    // brought in.
    EXPECT_TRUE(Tags().GetDefinitions().empty());
    EXPECT_TRUE(TagsAt(RangeOf("gun").start).empty());
    // Two categories and the "All" row.
    EXPECT_EQ(mPane->catTable()->model()->rowCount(), 3);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(Script().GetUndoMgr().GetTopUndo()->GetName(), "Import Categories From File");

    // One undo must bring back the categories together with the tag in the text, and one redo must
    // remove them again.
    Script().GetUndoMgr().Undo();
    EXPECT_EQ(Tags().GetCategories().size(), categories);
    EXPECT_EQ(TagsAt(RangeOf("gun").start), std::vector<std::string>{"Gun"});
    Script().GetUndoMgr().Redo();
    EXPECT_EQ(Tags().GetCategories().size(), 2u);
    EXPECT_TRUE(TagsAt(RangeOf("gun").start).empty());
}

TEST_F(QKNavTagsControllerTest, AClickInTheCategoriesHeaderStartsTheImport) {
    // Cancels at the warning, so the click is proved by the question alone and no file panel
    // opens.
    mDialogs->mAlertAnswer = 1;
    QHeaderView* header = mPane->catTable()->horizontalHeader();
    // A header view receives its mouse events through its viewport, so the click goes there, ten
    // pixels in and halfway down.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(10, header->height() / 2));
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0].rfind("alert Import Categories from another file?", 0), 0u) << mLog[0];
}
