/*
 * Checks the navigator's tags table against a small script whose words carry tags at known
 * positions. The fixture builds the document, its categories, definitions and tags, then a fake
 * platform table with the tags delegate behind it. The tests read counts and names from the
 * delegate's static functions, rows and columns from the table, and saved settings from the
 * script. A column's kind is told by its title throughout: one trailing space marks a tag, two a
 * category, none a plain column. Deleting a tag does not touch the table by itself; the columns
 * follow when a notification is posted.
 */
#include "navigator/tables/QSTagsDynamicTableDelegate.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/elements/QSElement.h"
#include "script/scenes/QSScene.h"
#include "script/tags/QSTagManager.h"
#include "script/tags/QSTagsTableDefaults.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/navigator/FakeDynamicTable.h"
#include "support/navigator/NavigatorFakes.h"
#include "support/script/ScriptTextFixture.h"
#include "tags/QSTagsPickerDlgFactory.h"
#include "text/formats/QSFontDesc.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// Replaces the tag and category dialogs. Both choices share one answer and one counter, so a test
// sets mAnswer before each pick and can tell from mAsked how often the user would have been asked.
class FakeTagsPicker : public QSTagsPickerDlgFactory {
public:
    std::string ChooseTag() override {
        ++mAsked;
        return mAnswer;
    }
    std::string ChooseCategory() override {
        ++mAsked;
        return mAnswer;
    }
    std::string mAnswer;
    int mAsked = 0;
};

// Three scenes: the first's heading is tagged from its first character and its action holds
// the gun twice; the second holds one gun across two touching runs; the third has no tags.
class QSTagsDynamicTableTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        mDocument = std::make_unique<ScriptPlatformDocument>();
        mDisplays->mDocument = mDocument->GetDocument();
        QSScript& script = Script();
        QSScriptUtils::MakeDefaultElements(script.GetElementList());
        script.RedefineElementStyles(true);
        QSSPText* text = script.GetSPText().get();
        const std::vector<Paragraph> paragraphs = {
            {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
            {QSElement::kAction, "Bob lifts the gun, then the other gun and a knife."},
            {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
            {QSElement::kAction, "A gun."},
            {QSElement::kSceneHeading, "INT. HALL - DAY"}};
        int at = 0;
        mStarts.clear();
        for (const Paragraph& paragraph : paragraphs) {
            const std::string line =
                paragraph.text + (&paragraph == &paragraphs.back() ? "" : "\r");
            // The text goes in whole before any element or tag is applied, because both are placed
            // by the positions gathered in mStarts.
            text->InsertText(line, QSRangeSpec(at, at), false, false);
            mStarts.push_back(at);
            at += static_cast<int>(QSStringUtils::ToUTF16(line).size());
        }
        for (size_t n = 0; n < paragraphs.size(); ++n)
            script.ApplyElementOfType(paragraphs[n].type, QSRangeSpec(mStarts[n], mStarts[n]));
        script.RebuildSceneList();

        QSTagManager& tags = script.GetTagManager();
        // Clears whatever the manager already holds, so that the expected names and category lists
        // contain nothing but the tags made below.
        tags.RemoveAll();
        mRed = QSFontDesc::MakeTextColor(QSColor(1, 0, 0));
        mProps = tags.CreateCategory("Props", mRed);
        mWardrobe = tags.CreateCategory("Wardrobe", QSFontDesc::MakeTextColor(QSColor(0, 0, 1)));
        mSets = tags.CreateCategory("Sets", QSFontDesc());
        mGun = tags.CreateDefinition("gun", mProps);
        // Differs from mGun only in its capital and its category, which lets the tests tell
        // matching that ignores case from exact matching.
        mGunBelt = tags.CreateDefinition("Gun", mWardrobe);
        // The name itself contains " : ", the same mark that parts a tag from its category in a
        // column title.
        mKnife = tags.CreateDefinition("knife : bent", mProps);
        mKitchen = tags.CreateDefinition("Kitchen", mSets);
        const std::string action = paragraphs[1].text;
        // The result of find counts bytes, while text positions count UTF-16 units; adding them
        // works because the paragraph is plain ASCII. With mStarts[1] at 19, the first "gun"
        // begins at 19 + 14 = 33 and the second at 19 + 34 = 53.
        const int first = mStarts[1] + static_cast<int>(action.find("gun"));
        const int second = mStarts[1] + static_cast<int>(action.rfind("gun"));
        const int knife = mStarts[1] + static_cast<int>(action.find("knife"));
        // The end of a range is exclusive: first to first + 3 covers the three letters of "gun".
        tags.AddTag(mGun, {first, first + 3}, false);
        tags.AddTag(mGun, {second, second + 3}, false);
        // Laid over the same word as the tag above, so that one stretch of text carries tags of
        // two categories.
        tags.AddTag(mGunBelt, {second, second + 3}, false);
        tags.AddTag(mKnife, {knife, knife + 5}, false);
        // Starts at position 0, where a search that treats 0 as "nothing found" would lose it.
        tags.AddTag(mKitchen, {0, 3}, false);
        // One word tagged in two steps: two runs that touch.
        const int gun = mStarts[3] + 2;
        tags.AddTag(mGun, {gun, gun + 1}, false);
        tags.AddTag(mGun, {gun + 1, gun + 3}, false);

        MakeTable();
    }

    void MakeTable() {
        // Lets go of the old table before a new delegate and table are made.
        mTable.reset();
        auto* delegate = new QSTagsDynamicTableDelegate;
        mTable = std::make_shared<FakePlatformTable>(QSDynamicTable::kTags, delegate);
        mTags = delegate;
        // The delegate needs the table to drop columns whose tags are gone, which is why the table
        // is held by a shared pointer here.
        mTags->SetTable(mTable);
        // Columns come first: the saved sort refers to a column and the rows are filled for the
        // columns on show.
        mTable->RebuildColumns();
        mTable->ApplySavedSort();
        mTable->RebuildRows();
    }

    QSScript& Script() { return mDocument->Script(); }
    QSScene Scene(int index) { return Script().GetScene(index); }

    // A title ending in one space is picked as a tag, in two as a category.
    void ShowColumn(const std::string& title) {
        bool unused = false;
        std::string made = title;
        // The two-space ending must be tested first, since such a title also ends in one space and
        // would otherwise be picked as a tag. For both kinds the spaces are cut off for the
        // picker's answer and MakeColumn is given the menu command instead; "Categories", with
        // none, is passed on as it is.
        if (title.ends_with("  ")) {
            mPicker->mAnswer = title.substr(0, title.size() - 2);
            made = QSTagsDynamicTableDelegate::kShowCategory;
        } else if (title.ends_with(" ")) {
            mPicker->mAnswer = title.substr(0, title.size() - 1);
            made = QSTagsDynamicTableDelegate::kShowTag;
        }
        mTable->AddColumn(mTags->MakeColumn(made, unused));
        // Rows built earlier have no cell for the new column, so they are built again.
        mTable->RebuildRows();
    }

    FakePreferences mPreferences;
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    ScopedFake<QSTagsPickerDlgFactory, FakeTagsPicker> mPicker;
    // The document is declared before the table so that it is destroyed after it.
    std::unique_ptr<ScriptPlatformDocument> mDocument;
    QSTagsDynamicTableDelegate* mTags = nullptr;
    std::shared_ptr<FakePlatformTable> mTable;
    QSFontDesc mRed;
    QSUUID mProps{}, mWardrobe{}, mSets{}, mGun{}, mGunBelt{}, mKnife{}, mKitchen{};
};

TEST_F(QSTagsDynamicTableTest, TagColumnsCountStretchesOfRuns) {
    struct Case {
        const char* column;
        int scene;
        const char* count;
    };
    // A count is given as text, and none is an empty string, not "0". In scene 0 "gun " adds up
    // the two stretches of the Props tag and the one of the Wardrobe tag, 2 + 1 = 3, while naming
    // the category narrows it to 2 or 1. "knife " finds nothing because the tag's full name is
    // "knife : bent".
    const Case cases[] = {
        // Two separate words, in two categories' names alike ignoring case.
        {"gun ", 0, "3"},
        {"gun : Props ", 0, "2"},
        // The name before " : " only when the category holds a tag of exactly that name.
        {"Gun : Wardrobe ", 0, "1"},
        {"gun : Wardrobe ", 0, ""},
        // One word whose tag the runs split: once.
        {"gun ", 1, "1"},
        {"gun ", 2, ""},
        // Tagged from the text's first character.
        {"Kitchen ", 0, "1"},
        // No category "bent": the whole title is the name.
        {"knife : bent ", 0, "1"},
        {"knife ", 0, ""},
        {"nothing ", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(QSTagsDynamicTableDelegate::GetCountOfDefInScene(Script(), Scene(c.scene),
                                                                   c.column),
                  c.count);
    }
    // A tag is listed once however often the scene uses it: the gun appears twice in the action. A
    // scene without tags and a category that does not exist both give empty text.
    EXPECT_EQ(QSTagsDynamicTableDelegate::GetCategoryDefsInScene(Script(), Scene(0), "Props  "),
              "gun \xE2\x80\xA2 knife : bent");
    EXPECT_EQ(QSTagsDynamicTableDelegate::GetCategoryDefsInScene(Script(), Scene(2), "Props  "),
              "");
    EXPECT_EQ(QSTagsDynamicTableDelegate::GetCategoryDefsInScene(Script(), Scene(0), "Gone  "),
              "");
}

TEST_F(QSTagsDynamicTableTest, RowsListTheScenesTagsAndCategoriesInTheirStyles) {
    ASSERT_EQ(mTable->GetRowCount(), 3);
    const QSDynamicTableRow row = mTable->GetRow(0);
    // Stops the test here if the row has no cells, since front() on an empty row is undefined; the
    // count of runs is asserted below for the same reason before run 1 is read.
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row.front().mColumn, "Order");
    const QSTableTypes::Cell tags = QSTableLookups::FindCell(row, "Tags");
    // By name, then category name, ignoring case.
    EXPECT_EQ(tags.mText, "gun \xE2\x80\xA2 Gun \xE2\x80\xA2 Kitchen \xE2\x80\xA2 knife : bent");
    // The flag says that the cell carries styled text, which must hold the same characters as the
    // plain text next to it.
    EXPECT_TRUE(tags.mFlag);
    EXPECT_EQ(tags.mAttributedText.GetText(), tags.mText);
    // After the string's own empty run, the first name in its category's style.
    ASSERT_GE(tags.mAttributedText.GetRuns().size(), 2u);
    EXPECT_EQ(tags.mAttributedText.GetRuns()[1].mFormat, mRed);
    // By the categories' sort order.
    EXPECT_EQ(QSTableLookups::GetCellText(row, "Categories"),
              "Props \xE2\x80\xA2 Wardrobe \xE2\x80\xA2 Sets");
    EXPECT_EQ(QSTableLookups::GetCellText(mTable->GetRow(2), "Tags"), "");
}

TEST_F(QSTagsDynamicTableTest, ColumnsLoadFromTheScriptsSettingsOrFallBack) {
    struct Case {
        const char* name;
        std::vector<QSTableColumnSetting> saved;
        std::vector<std::string> shown;
        std::vector<std::string> categories;
    };
    // Saved tag titles are trimmed and then given their one space, so "gun   " loads as "gun " and
    // the later "gun" counts as a repeat. Bad tag records are passed over one at a time, but
    // "Mystery" ends the loading, and the valid "Page" after it is not shown. Unlike the scene
    // table, an empty list falls back to default columns.
    const Case cases[] = {
        // What the document reader stores for a document without the element.
        {"reader's defaults",
         QSTagsTableDefaults::GetDefaultColumns(),
         {"Page", "Scene #", "Intro", "Location", "Time", "Length", "Synopsis  ",
          "Cast Members  ", "Tags", "Order"},
         {"Synopsis  ", "Cast Members  "}},
        // Nothing saved: the same titles, all plain.
        {"nothing saved",
         {},
         {"Page", "Scene #", "Intro", "Location", "Time", "Length", "Synopsis", "Cast Members",
          "Tags", "Order"},
         {}},
        // An unknown plain title ends the walk; a blank or repeated tag is skipped; "Order" is
        // added at the end.
        {"bad records",
         {{"Title", 80, ""},
          {"gun   ", 40, "TagColumnType"},
          {"  ", 40, "TagColumnType"},
          {"gun", 40, "TagColumnType"},
          {"Mystery", 40, ""},
          {"Page", 40, ""}},
         {"Title", "gun ", "Order"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script().SetTableColumns(QSTagsTableDefaults::kTable, c.saved);
        mTable->RebuildColumns();
        std::vector<std::string> shown;
        for (const QSTableTypes::ColumnDesc& column : mTable->mColumns)
            shown.push_back(column.mName);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(mTags->GetCategoryColumns(), c.categories);
    }
    // A loaded category column shows its tags; the plain default title shows nothing.
    Script().SetTableColumns(QSTagsTableDefaults::kTable, {{"Props", 0, "CategoryColumnType"}});
    mTable->RebuildColumns();
    mTable->RebuildRows();
    // The column was saved with width 0, which loads as 50.
    EXPECT_EQ(mTable->GetColumnWidth("Props  "), 50);
    EXPECT_EQ(mTable->GetCell(0, "Props  ").mText, "gun \xE2\x80\xA2 knife : bent");
    EXPECT_EQ(mTags->GetColumnTitle("Props  "), "Props");

    // Saved without the spaces that tell their kinds.
    ShowColumn("gun ");
    mTable->SaveColumns();
    const std::vector<QSTableColumnSetting> saved =
        Script().GetTableColumns(QSTagsTableDefaults::kTable);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].mTitle, "Props");
    EXPECT_EQ(saved[0].mUserType, "CategoryColumnType");
    EXPECT_EQ(saved[1].mTitle, "Order");
    EXPECT_EQ(saved[1].mUserType, "");
    EXPECT_EQ(saved[2].mTitle, "gun");
    EXPECT_EQ(saved[2].mUserType, "TagColumnType");
}

TEST_F(QSTagsDynamicTableTest, PickingHidingAndTheHeaderMenu) {
    struct Case {
        const char* menu;
        const char* answer;
        const char* added;
    };
    // The cases build on each other, because the delegate remembers what was picked. "gun  " is
    // trimmed to "gun", which the first case already listed, so no second column is made.
    const Case cases[] = {
        {"Show Tag...", "gun", "gun "},
        {"Show Category...", "Props", "Props  "},
        // Cancelled, or already listed.
        {"Show Tag...", "", QSTableTypes::kNoColumnName},
        {"Show Tag...", "gun  ", QSTableTypes::kNoColumnName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " " + c.answer);
        mPicker->mAnswer = c.answer;
        bool editing = false;
        EXPECT_EQ(mTags->MakeColumn(c.menu, editing).mName, c.added);
    }
    // Each of the four menu choices opens a picker once, including the cancelled one and the
    // repeated one.
    EXPECT_EQ(mPicker->mAsked, 4);
    bool editing = false;
    // With a title that is already listed instead of a menu command, MakeColumn describes that
    // column again. Until AddColumn is called it is known to the delegate but not shown in the
    // table.
    mTable->AddColumn(mTags->MakeColumn("gun ", editing));
    EXPECT_EQ(mTable->mColumns.back().mAlignment, QSTableTypes::kAlignRight);

    // Hidden, the tag stays in the menu, unchecked, and choosing it there shows it again.
    mTable->HideColumn("gun ");
    EXPECT_FALSE(mTable->HasColumn("gun "));
    std::vector<std::string> titles;
    for (const QSTableTypes::ColumnDesc& column : mTags->GetMenuColumns())
        titles.push_back(column.mName);
    // The picked columns stand in their own group between the separators. "Props  " is among them
    // although it was never added to the table.
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Show Tag...", "Show Category...", "-", "gun ", "Props  ",
                                        "-", "Order", "Color", "Intro", "Length", "Location",
                                        "Page", "Scene #", "Time", "Title", "Tags",
                                        "Categories"}));
    QSContextMenuItem item;
    item.mTitle = "gun ";
    mTable->HeaderMenuChosen(item, QSDynamicTable::kNoColumn);
    EXPECT_TRUE(mTable->HasColumn("gun "));
}

TEST_F(QSTagsDynamicTableTest, CountsSortAsNumbersAndTheFilterSearchesTagNames) {
    ShowColumn("gun ");
    // Makes a bare row with just the two cells that the comparison needs.
    const auto row = [](const char* order, const char* count) {
        return QSDynamicTableRow{{"Order", order, -1}, {"gun ", count, -1}};
    };
    // As text "10" would sort before "9". An empty count ranks below 1, and equal counts fall back
    // on the Order cell, so row 2 comes after row 1.
    EXPECT_TRUE(mTags->IsAfter(row("1", "10"), row("2", "9"), "gun "));
    EXPECT_TRUE(mTags->IsAfter(row("1", "1"), row("2", ""), "gun "));
    EXPECT_TRUE(mTags->IsAfter(row("2", "3"), row("1", "3"), "gun "));
    mTable->SetSort("gun ", false);
    EXPECT_EQ(mTable->ShownTexts("gun "), (std::vector<std::string>{"3", "1", ""}));

    struct Case {
        const char* filter;
        bool categories;
        std::vector<std::string> orders;
    };
    // Category names are searched only while the Categories column is shown. Tag names and
    // categories are joined by a space: the second scene reads "gun Props" and matches "gun
    // props", while the first has other tag names between its gun and "Props".
    const Case cases[] = {
        {"kitchen", false, {"1"}},
        {"gun", false, {"1", "2"}},
        {"props", false, {}},
        {"props", true, {"1", "2"}},
        // No match across the end of the tag names and the start of the categories.
        {"gunprops", true, {}},
        {"gun props", true, {"2"}},
    };
    // The expected lists are in document order, so the descending sort on counts has to be undone
    // first.
    mTable->SetSort("Order", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // The column is added or removed only when the case needs a change, so two cases in a row
        // with the same setting leave the table as it is.
        if (c.categories != mTable->HasColumn("Categories")) {
            if (c.categories)
                ShowColumn("Categories");
            else
                mTable->RemoveColumn("Categories");
        }
        mTable->SetFilterText(c.filter);
        mTable->RebuildRows();
        EXPECT_EQ(mTable->ShownTexts("Order"), c.orders);
    }
}

TEST_F(QSTagsDynamicTableTest, DeletedTagsAndCategoriesTakeTheirColumns) {
    ShowColumn("Kitchen ");
    ShowColumn("gun : Props ");
    ShowColumn("Sets  ");
    ShowColumn("Props  ");
    QSTagManager& tags = Script().GetTagManager();
    // Goes straight to the manager and posts no notification here, so the table has no cue yet to
    // look at its columns again.
    tags.DeleteDefinition(mKitchen);
    // Edited elsewhere: the column waits for the notification.
    EXPECT_TRUE(mTable->HasColumn("Kitchen "));
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kTagItemWasDeleted, "",
                                                 nullptr);
    // The notification does not say which tag went. The columns whose tag or category still exists
    // stay, and the one for Kitchen is dropped.
    EXPECT_FALSE(mTable->HasColumn("Kitchen "));
    EXPECT_TRUE(mTable->HasColumn("gun : Props "));
    EXPECT_TRUE(mTable->HasColumn("Props  "));

    tags.DeleteCategory(mSets);
    // An edit leads to the same check as a deletion, so a removed category's column goes on either
    // notification.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kTagItemWasEdited, "",
                                                 nullptr);
    EXPECT_FALSE(mTable->HasColumn("Sets  "));
    // The delegate's own lists shrink too, which takes the lost titles out of the header menu as
    // well as off the table.
    EXPECT_EQ(mTags->GetTagColumns(), (std::vector<std::string>{"gun : Props "}));
    EXPECT_EQ(mTags->GetCategoryColumns(), (std::vector<std::string>{"Props  "}));
    // The saved columns follow.
    for (const QSTableColumnSetting& saved : Script().GetTableColumns(QSTagsTableDefaults::kTable))
        EXPECT_NE(saved.mTitle, "Sets");

    // Without a table, or another notification, nothing is dropped.
    tags.DeleteDefinition(mGun);
    // With both guns gone the "gun : Props " column has nothing left to stand for, so its survival
    // below is due to the notification's name and then to the missing table.
    tags.DeleteDefinition(mGunBelt);
    QSNotificationCenter::The().PostNotification("Tag Manager Data Changed", "", nullptr);
    EXPECT_TRUE(mTable->HasColumn("gun : Props "));
    // Takes the table from the delegate alone; the fixture's shared pointer keeps it alive for the
    // last check.
    mTags->SetTable({});
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kTagItemWasDeleted, "",
                                                 nullptr);
    EXPECT_TRUE(mTable->HasColumn("gun : Props "));
}

} // namespace
} // namespace qs::test
