/*
 * Builds a script in memory, shows it in a fake platform table and checks the rows, columns and
 * announcements that the scene table's delegate produces. Open does the setup: it types the
 * paragraphs, gives them their elements, rebuilds the scene list and makes a new delegate and
 * table over the result. A test then changes the script or the table's sort, filter or columns and
 * reads the cells back. Two numberings run side by side: rows count from 0 as shown, while the
 * Order cell counts items from 1 in document order.
 */
#include "navigator/tables/QSSceneDynamicTableDelegate.h"

#include "characters/QSCharacterPickerDlgFactory.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSUUID.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSNavigatorMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "navigator/tables/QSRangeFilter.h"
#include "script/document/QSCastListUtils.h"
#include "script/elements/QSElement.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/scenes/QSScene.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/navigator/FakeDynamicTable.h"
#include "support/navigator/NavigatorFakes.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// Stands in for the character dialog, so that making a character column needs no window.
// ScopedFake installs it for one test; the test sets mAnswer before each MakeColumn call, and an
// empty answer makes no column.
class FakePicker : public QSCharacterPickerDlgFactory {
public:
    std::string PickCharacter(const std::string& title) override {
        mTitles.push_back(title);
        return mAnswer;
    }
    std::string mAnswer;
    std::vector<std::string> mTitles;
};

// Records what the table's selections and double clicks announce.
class Announcements : public QSObserver {
public:
    Announcements() {
        // The center is handed a bare pointer to this object for each name, so the destructor has
        // to take the registrations out before the object dies.
        for (const char* name : {"select paragraph", "Select Character Arc",
                                 "Act Element Selected In Navigator", "navigate paragraph"})
            QSNotificationCenter::The().AddObserver(this, name, nullptr);
    }
    ~Announcements() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        std::string entry = notification.GetName();
        const QSMessage* message = notification.GetMessage();
        // The casts decide what is added to the name: a message of another type, or a null one,
        // fails both and leaves the bare name. The brackets keep an empty character visible, as in
        // "Select Character Arc []", while a paragraph row is logged as kind and index, as in
        // "select paragraph 1:3".
        if (const auto* arc = dynamic_cast<const QSSelectCharacterArcMessage*>(message))
            entry += " [" + arc->GetCharacter() + "]";
        if (const auto* row = dynamic_cast<const QSParagraphDataMessage*>(message))
            entry += " " + std::to_string(row->GetRow().mKind) + ":" +
                     std::to_string(row->GetRow().mIndex);
        mLog.push_back(entry);
    }
    std::vector<std::string> mLog;
};

// Fixture whose default script has eight paragraphs, numbered 0 to 7, that yield six items: an
// act, a scene, an outline heading, two more scenes and an end of act. The plain action paragraphs
// make no row. The row, Order and paragraph numbers expected in the tests below come from this
// layout, so a change to it shifts them.
class QSSceneDynamicTableTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        Open({{QSElement::kNewAct, "ACT ONE"},
              {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
              {QSElement::kAction, "Bob cooks."},
              {QSElement::kOutline1, "The turn"},
              {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
              {QSElement::kAction, "Silence."},
              {QSElement::kSceneHeading, "INT. HALL - DAY"},
              {QSElement::kEndOfAct, "END OF ACT ONE"}});
    }

    // The active document's script becomes one of the paragraphs; the table shows it.
    void Open(const std::vector<Paragraph>& paragraphs) {
        // The old table goes first, while the document it was showing still exists; the next line
        // destroys that document.
        mTable.reset();
        mDocument = std::make_unique<ScriptPlatformDocument>();
        // The fake display manager must point at the new document before the delegate and table
        // are made, because neither of them is handed the document here.
        mDisplays->mDocument = mDocument->GetDocument();
        QSScript& script = mDocument->Script();
        QSScriptUtils::MakeDefaultElements(script.GetElementList());
        script.RedefineElementStyles(true);
        QSSPText* text = script.GetSPText().get();
        mStarts.clear();
        int at = 0;
        for (const Paragraph& paragraph : paragraphs) {
            // Found by address, not by text, so a paragraph with the same words as the last one
            // still gets its "\r". The last paragraph takes none, which would otherwise leave an
            // empty paragraph at the end.
            const bool last = &paragraph == &paragraphs.back();
            const std::string line = paragraph.text + (last ? "" : "\r");
            text->InsertText(line, QSRangeSpec(at, at), false, false);
            mStarts.push_back(at);
            // Positions count UTF-16 units, not the bytes of the std::string. In the default
            // script "ACT ONE\r" takes 8 units and "INT. KITCHEN - DAY\r" 19, so mStarts begins 0,
            // 8, 27, 38.
            at += static_cast<int>(QSStringUtils::ToUTF16(line).size());
        }
        for (size_t n = 0; n < paragraphs.size(); ++n)
            script.ApplyElementOfType(paragraphs[n].type, QSRangeSpec(mStarts[n], mStarts[n]));
        // Must follow the elements, since scenes come from the paragraphs marked as scene
        // headings, and must precede RebuildRows, which lists those scenes.
        script.RebuildSceneList();
        mDelegate = new QSSceneDynamicTableDelegate;
        mTable = std::make_unique<FakePlatformTable>(QSDynamicTable::kScenes, mDelegate);
        mTable->RebuildColumns();
        mTable->ApplySavedSort();
        mTable->RebuildRows();
    }

    QSScript& Script() { return mDocument->Script(); }

    // Gives the delegate's items as "kind:index" in document order, whatever the table's sort or
    // filter. For a scene the index is the scene's number; for acts and outline headings it is the
    // paragraph's index.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const auto& item : mDelegate->GetItems())
            kinds.push_back(std::to_string(item.mKind) + ":" + std::to_string(item.mIndex));
        return kinds;
    }

    // Members are destroyed in reverse order, so mTable goes before the document, the display fake
    // and the preferences it was built on. Keep it last.
    FakePreferences mPreferences;
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    std::unique_ptr<ScriptPlatformDocument> mDocument;
    // Replaced by each Open together with mTable. Nothing in the fixture deletes it, and a copy
    // taken before another Open no longer belongs to the table on show.
    QSSceneDynamicTableDelegate* mDelegate = nullptr;
    std::unique_ptr<FakePlatformTable> mTable;
};

TEST_F(QSSceneDynamicTableTest, OneWalkGathersScenesOutlineHeadingsAndActs) {
    // "0:1" is the second scene although its heading is paragraph 4, whereas "1:3" is the outline
    // heading at paragraph 3 and "3:7" the end of act at paragraph 7.
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"4:0", "0:0", "1:3", "0:1", "0:2", "3:7"}));
    EXPECT_EQ(mTable->GetRowCount(), 6);
    EXPECT_EQ(mTable->ShownTexts("Order"),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(mTable->GetCell(1, "Color").mText.front(), '#');
    // Two spaces for each level above 4.
    EXPECT_EQ(mTable->GetCell(1, "Title").mText, "      INT. KITCHEN - DAY");
    EXPECT_EQ(mTable->GetCell(2, "Title").mText, "      The turn");
    EXPECT_EQ(mTable->GetCell(0, "Title").mText, "      ACT ONE");
    EXPECT_EQ(mTable->GetColumnCount(), 9);
    // An outline heading's title keeps its paragraph's looks; a scene's is plain.
    const QSTableTypes::Cell outline = mTable->GetCell(2, "Title");
    EXPECT_TRUE(outline.mFlag);
    EXPECT_EQ(outline.mAttributedText.GetText(), outline.mText);
    EXPECT_FALSE(mTable->GetCell(1, "Title").mFlag);

    // Action and dialogue alone give no items, so a script with text but without scenes, headings
    // or acts shows an empty table.
    Open({{QSElement::kAction, "Nothing here."}, {QSElement::kDialogue, "Nor here."}});
    EXPECT_EQ(mTable->GetRowCount(), 0);
}

TEST_F(QSSceneDynamicTableTest, EqualTitlesAndPagesSortInDocumentOrderEitherWay) {
    // No RebuildRows follows the new titles: the rows were built under the old headings, and
    // SetSort has to bring the new ones in.
    Script().GetScene(0).SetTitle("SAME");
    Script().GetScene(1).SetTitle("ABC");
    Script().GetScene(2).SetTitle("SAME");
    for (const bool ascending : {true, false}) {
        SCOPED_TRACE(ascending);
        mTable->SetSort("Title", ascending);
        std::vector<std::string> orders = mTable->ShownTexts("Order");
        // Turning the descending list round must give the ascending one exactly, ties included.
        // The two SAME scenes, 2 and 5, therefore stand as 5, 2 when descending; a stable sort
        // that only swapped the comparison would keep 2, 5 and fail.
        if (!ascending)
            std::reverse(orders.begin(), orders.end());
        // Ignoring case, and both scenes titled SAME in document order.
        EXPECT_EQ(orders, (std::vector<std::string>{"4", "1", "6", "2", "5", "3"}));
        // The paragraphs share a page, so this order rests on the tie rule alone.
        mTable->SetSort("Page", ascending);
        orders = mTable->ShownTexts("Order");
        if (!ascending)
            std::reverse(orders.begin(), orders.end());
        EXPECT_EQ(orders, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    }
}

TEST_F(QSSceneDynamicTableTest, AnOutlineHeadingLinkedToACardShowsTheCardsColourAndPage) {
    QSSPText& text = *Script().GetSPText();
    const int start = mStarts[3];
    // The link to a card is kept on a paragraph run, so one has to exist at the heading's start
    // before KeepLink can be called on it.
    if (text.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(start)) == nullptr)
        text.GetTextData().GetParagraphDataMgr().InsertRunCopy(QSSPParagraphRun(), start);
    std::shared_ptr<QSListItem> card = Script().CreateListItem(4, QSUUIDTools::Generate());
    card->SetColor(QSColor(0, 1, 0));
    card->GetAttributeValue(QSListItemKeys::kPage)->SetValue(2.6);
    card->GetAttributeValue(QSListItemKeys::kTitle)->SetValue(std::string("Midpoint"));
    text.GetTextData()
        .GetParagraphDataMgr()
        .FindRunAt(QSPositionSpec(start))
        ->KeepLink(Script().GetSPText(), card->GetUUID());
    mTable->RebuildRows();
    EXPECT_EQ(mTable->GetCell(2, "Color").mText, QSColor(0, 1, 0).ToHexString());
    // The card's page of 2.6 is shown as a whole number and is not cut down to 2.
    EXPECT_EQ(mTable->GetCell(2, "Page").mText, "3");
    // The row's text and the card's title must both match.
    struct Case {
        const char* filter;
        std::vector<std::string> orders;
    };
    // The row's text is "The turn" and the card's title "Midpoint". "(turn|point)" finds something
    // in both, "turn" only in the row and "mid" only in the card, so the last two hide the row.
    for (const Case& c : {Case{"(turn|point)", {"3"}}, Case{"turn", {}}, Case{"mid", {}}}) {
        mTable->SetFilterText(c.filter);
        mTable->RebuildRows();
        EXPECT_EQ(mTable->ShownTexts("Order"), c.orders) << c.filter;
    }
    // A card gone leaves the paragraph's own page.
    Script().DeleteListItem(card->GetUUID());
    // The last filter tried, "mid", hides the heading, so it has to be cleared before row 2 can be
    // read again. The local card pointer still keeps the object alive, which shows that deletion
    // from the script is enough to end its effect on the row.
    mTable->SetFilterText("");
    mTable->RebuildRows();
    EXPECT_EQ(mTable->GetCell(2, "Color").mText, "");
    EXPECT_EQ(mTable->GetCell(2, "Page").mText, "1");
}

TEST_F(QSSceneDynamicTableTest, LengthsMeasuredOnceForAllRowsMatchTheScriptsOwn) {
    std::vector<Paragraph> paragraphs = {{QSElement::kNewAct, "ACT ONE"},
                                         {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
                                         {QSElement::kAction, "Bob cooks."},
                                         {QSElement::kOutline1, "The turn"},
                                         {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"}};
    // A scene of some pages.
    for (int n = 0; n < 60; ++n)
        paragraphs.push_back({QSElement::kAction, "The wind rises over the wall, again."});
    for (const Paragraph& more : {Paragraph{QSElement::kNewAct, "ACT TWO"},
                                  Paragraph{QSElement::kSceneHeading, "INT. HALL - DAY"},
                                  Paragraph{QSElement::kAction, "Dark."},
                                  Paragraph{QSElement::kEndOfAct, "END OF ACT TWO"}})
        paragraphs.push_back(more);
    Open(paragraphs);
    QSSPText& text = *Script().GetSPText();
    // What each act row measures when its stretch is looked for to the end of the text.
    const auto actLength = [&](int start) {
        QSGenericRange<int> span(start, start);
        bool found = false;
        text.Elements().VisitElementRanges(
            QSDirection::kForward, text.Elements().GetElementInRange(QSRangeSpec(start, start)),
            {start, text.GetTextLength()},
            [&](const QSGenericRange<int>& range, int32_t, const QSElement&) {
                // Keeps the first range even if the visitor is called again after asking to stop.
                if (!found)
                    span = range;
                found = true;
                return kVisitStop;
            });
        return QSScriptUtils::GetRangeLengthText(text, span);
    };
    // Compares each scene and act row with its length measured separately; outline headings are
    // passed over. The table must be in document order, because the scene counter simply moves on
    // at each scene row.
    const auto expectLengths = [&] {
        int scene = 0;
        for (int row = 0; row < mTable->GetRowCount(); ++row) {
            const int order = std::stoi(mTable->GetCell(row, "Order").mText);
            // Order counts from 1 and the items from 0, so the row showing "4" is item 3.
            const auto& item = mDelegate->GetItems()[order - 1];
            const std::string length = mTable->GetCell(row, "Length").mText;
            SCOPED_TRACE(order);
            if (item.mKind == QSNavDynamicTableDelegateData::Data::kScene) {
                EXPECT_EQ(length, Script().GetScene(scene++).GetLengthText());
            } else if (item.mKind != QSNavDynamicTableDelegateData::Data::kOutlineHeading) {
                EXPECT_EQ(length, actLength(item.mStart));
            }
        }
        // Without this the loop would also pass if a scene had no row at all.
        EXPECT_EQ(scene, Script().GetSceneCount());
    };
    // Two acts, three scenes, one outline heading and one end of act make the seven rows.
    ASSERT_EQ(mTable->GetRowCount(), 7);
    expectLengths();
    // Row 0 is ACT ONE and row 5 the short hall scene. Their lengths must differ, or a table that
    // gave one text to every row could go unnoticed.
    EXPECT_NE(mTable->GetCell(0, "Length").mText, mTable->GetCell(5, "Length").mText);
    // An omitted scene measures nothing, and the others as before.
    QSScene garden = Script().GetScene(1);
    garden.Omit();
    // Fetched afresh to see that the omission reached the script and that the scene kept its place
    // as number 1. If it had not, the second comparison would only repeat the first.
    ASSERT_TRUE(Script().GetScene(1).IsOmitted());
    mTable->RebuildRows();
    expectLengths();
}

TEST_F(QSSceneDynamicTableTest, TheSceneFilterMatchesWithinOnePartOnly) {
    struct Case {
        const char* filter;
        std::vector<std::string> orders;
    };
    // The expected values are Order numbers, so the second scene is "4": the act, the first scene
    // and the outline heading come before it.
    const Case cases[] = {
        {"garden", {"4"}},
        {"GARDEN - NIGHT", {"4"}},
        // The position and the heading of a scene lie in two parts.
        {"2ext", {}},
        {"turn", {"3"}},
        // The summary and the cast come last in the text, and are still found.
        {"owls", {"4"}},
        {"zed", {"4"}},
        {"", {"1", "2", "3", "4", "5", "6"}},
    };
    QSScene second = Script().GetScene(1);
    second.SetSummaryText("Owls call.");
    // Summary and cast are added before any filter is set; each filter then rebuilds the rows so
    // that their search text includes both.
    QSCastListUtils(&Script()).AddCharacterToScene("ZED", second);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        mTable->SetFilterText(c.filter);
        mTable->RebuildRows();
        EXPECT_EQ(mTable->ShownTexts("Order"), c.orders);
    }
    const QSScene garden = Script().GetScene(1);
    const std::string search = QSSceneDynamicTableDelegate::GetSceneSearchText(Script(), garden);
    // The first part is the scene's own position, 2, and not its Order number, 4.
    EXPECT_EQ(search.substr(0, search.find(QSSceneDynamicTableDelegate::kFilterSeparator)), "2");
    // The literal is split after \xC8 because a hex escape takes in every hex digit that follows,
    // and the "e" of "ext" is one. The heading is stored in lower case between two separators.
    EXPECT_NE(search.find("\xC8" "ext. garden - night\xC8"), std::string::npos);
}

TEST_F(QSSceneDynamicTableTest, BadPatternsAreSearchedLiterallyAndRunawaysFindNothing) {
    // One filter serves all the cases, so what it learned from one pattern must not carry over to
    // the next.
    QSRangeFilter filter;
    struct Case {
        const char* pattern;
        const char* text;
        bool matches;
        bool isPattern;
    };
    // "t.rn" finds TURN only as a pattern, since the text holds no dot. "(" and "[z" do not
    // compile and are looked for as plain text, still ignoring case. "(a+)+$" compiles, but its
    // nested repeats can split the run of a's in an exponential number of ways before the final b
    // defeats them; the search has to give up and report no match.
    const Case cases[] = {
        {"t.rn", "The TURN", true, true},
        {"(", "a (b", true, false},
        {"[z", "[Z]", true, false},
        {"(a+)+$", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", false, true},
        {"", "anything", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(filter.Matches(c.pattern, c.text), c.matches);
        // IsPattern tells about the pattern last given to Matches, so it is asked afterwards. For
        // the empty pattern it is left open.
        if (*c.pattern != '\0') {
            EXPECT_EQ(filter.IsPattern(), c.isPattern);
        }
    }
    mTable->SetFilterText("(turn");
    mTable->RebuildRows();
    // Taken literally, "(turn" occurs in no row. Had the bracket been dropped, the outline heading
    // would show.
    EXPECT_TRUE(mTable->ShownTexts("Order").empty());
}

TEST_F(QSSceneDynamicTableTest, PickedCharactersMakeOneColumnEachWhateverTheirCase) {
    ScopedFake<QSCharacterPickerDlgFactory, FakePicker> picker;
    struct Case {
        const char* column;
        const char* answer;
        const char* made;
    };
    // The order of the cases matters, as the delegate remembers each column it made. "Bob" becomes
    // "BOB", so "bob" then adds nothing, while the arc columns keep a list of their own and accept
    // the same name once more.
    const Case cases[] = {
        {QSSceneDynamicTableDelegate::kShowCharacter, "Bob", "BOB"},
        {QSSceneDynamicTableDelegate::kShowCharacter, "bob", QSTableTypes::kNoColumnName},
        {QSSceneDynamicTableDelegate::kShowCharacter, "", QSTableTypes::kNoColumnName},
        {QSSceneDynamicTableDelegate::kShowCharacterArc, "bob", "BOB'S ARC"},
        {QSSceneDynamicTableDelegate::kShowCharacterArc, "BOB", QSTableTypes::kNoColumnName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.answer);
        picker->mAnswer = c.answer;
        bool editing = false;
        EXPECT_EQ(mDelegate->MakeColumn(c.column, editing).mName, c.made);
    }
    EXPECT_EQ(picker->mTitles.front(), "Show Character");
    EXPECT_EQ(picker->mTitles.back(), "Show Character Arc");
    EXPECT_EQ(mDelegate->GetCharacterColumns(), (std::vector<std::string>{"BOB"}));
    EXPECT_EQ(mDelegate->GetCharacterArcColumns(), (std::vector<std::string>{"BOB'S ARC"}));
    EXPECT_EQ(mDelegate->GetColumnKind("BOB"), QSTableTypes::kImageKind);
    EXPECT_EQ(mDelegate->GetMenuColumns().at(3).mName, "BOB");
}

TEST_F(QSSceneDynamicTableTest, SavedColumnsLoadUpToTheFirstUnknownOneAndKeepOrder) {
    using Saved = std::vector<QSTableColumnSetting>;
    struct Case {
        const char* name;
        Saved saved;
        std::vector<std::string> loaded;
    };
    // Without an Order column one is added at the end, but an empty list stays empty. The walk
    // stops at "Nonsense", so the known Title after it is lost as well. One name may be saved
    // twice when the types differ, and the arc then gets its "'S ARC" ending.
    const Case cases[] = {
        {"no Order", {{"Title", 120, ""}, {"Page", 0, ""}}, {"Title", "Page", "Order"}},
        {"empty", {}, {}},
        {"bad third",
         {{"Order", 65, ""}, {"Page", 60, ""}, {"Nonsense", 40, ""}, {"Title", 100, ""}},
         {"Order", "Page"}},
        {"arc and character",
         {{"ANN", 50, "CharacterColumnType"}, {"ANN", 80, "CharacterArcColumnType"}},
         {"ANN", "ANN'S ARC", "Order"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script().SetTableColumns(QSSceneDynamicTableDelegate::kTableKey, c.saved);
        std::vector<std::string> loaded;
        for (const QSTableTypes::ColumnDesc& column : mDelegate->LoadColumns(&Script()))
            loaded.push_back(column.mName);
        EXPECT_EQ(loaded, c.loaded);
    }
    // From here on the script still holds the settings of the last case, so "arc and character"
    // must stay last.
    EXPECT_EQ(mDelegate->LoadColumns(&Script()).at(1).mWidth, 80);
    // Saved back bare, with their types.
    mDelegate->SaveColumns(&Script(), mDelegate->LoadColumns(&Script()));
    // The arc column is saved as plain "ANN" again, its type alone telling it from the character
    // column. Order, which was added on loading, is now saved too.
    EXPECT_EQ(Script().GetTableColumns(QSSceneDynamicTableDelegate::kTableKey),
              (Saved{{"ANN", 50, "CharacterColumnType"},
                     {"ANN", 80, "CharacterArcColumnType"},
                     {"Order", 50, ""}}));
    EXPECT_TRUE(mDelegate->LoadColumns(nullptr).empty());
}

TEST_F(QSSceneDynamicTableTest, ASceneUpdateReplacesItsOwnRowUnderAnySortAndFilter) {
    mTable->SetSort("Title", false);
    Script().GetScene(2).SetTitle("AAA HALL");
    // The notification carries the paragraph index of the scene's heading as text, here "6", and
    // not the scene's number, 2.
    const std::string heading = std::to_string(Script().GetScene(2).GetParagraphIndex());
    mTable->UpdateForNotification("scene properties changed", heading);
    EXPECT_EQ(mTable->GetRowCount(), 6);
    // In descending order "INT. HALL - DAY" stood at row 2; as "AAA HALL" it sorts below ACT ONE
    // and belongs at row 5. Its Order stays 5.
    EXPECT_EQ(mTable->GetCell(5, "Title").mText, "      AAA HALL");
    EXPECT_EQ(mTable->GetCell(5, "Order").mText, "5");

    // Under a filter that hides the scene the rows are rebuilt.
    mTable->SetFilterText("kitchen");
    mTable->RebuildRows();
    mTable->UpdateForNotification("scene properties changed", heading);
    EXPECT_EQ(mTable->ShownTexts("Order"), (std::vector<std::string>{"2"}));
    // A position that starts no scene changes nothing.
    mTable->UpdateForNotification("scene properties changed", "3");
    EXPECT_EQ(mTable->ShownTexts("Order"), (std::vector<std::string>{"2"}));
}

TEST_F(QSSceneDynamicTableTest, TheSelectedSceneIsFoundByItsItemNotItsNumber) {
    mTable->SetSort("Order", false);
    struct Case {
        int scene;
        int row;
    };
    // Items: act, scene 0, heading, scene 1, scene 2, end of act; shown last first.
    for (const Case& c : {Case{0, 4}, Case{2, 1}, Case{-1, -1}, Case{9, -1}}) {
        SCOPED_TRACE(c.scene);
        const QSSelectSceneMessage message(c.scene);
        // Row 3, the outline heading, is not expected by any case. Selecting it first shows that
        // -1 means the selection was cleared for a scene that does not exist, and not merely left
        // alone.
        mTable->SelectRow(3);
        const QSNotification notification(&message, nullptr);
        mTable->SelectRowForNotification(&notification, nullptr);
        EXPECT_EQ(mTable->GetSelectedRow(), c.row);
    }
}

TEST_F(QSSceneDynamicTableTest, SelectingARowAnnouncesItsItemAndOnlyCharacterColumnsName) {
    ScopedFake<QSCharacterPickerDlgFactory, FakePicker> picker;
    picker->mAnswer = "BOB";
    bool editing = false;
    // The arc column is made first and still gets the same character, as the picker answers BOB
    // both times.
    mTable->AddColumn(
        mDelegate->MakeColumn(QSSceneDynamicTableDelegate::kShowCharacterArc, editing));
    mTable->AddColumn(mDelegate->MakeColumn(QSSceneDynamicTableDelegate::kShowCharacter, editing));
    Announcements heard;
    struct Case {
        int row;
        const char* column;
        std::vector<std::string> log;
    };
    // A scene row sends two messages, and the second names a character only when a character or
    // arc column was chosen; the arc column gives the bare "BOB". An outline heading sends just
    // its paragraph, and an act just its own notification.
    const Case cases[] = {
        {1, "Order", {"select paragraph 0:0", "Select Character Arc []"}},
        {1, "Color", {"select paragraph 0:0", "Select Character Arc []"}},
        {1, "BOB", {"select paragraph 0:0", "Select Character Arc [BOB]"}},
        {1, "BOB'S ARC", {"select paragraph 0:0", "Select Character Arc [BOB]"}},
        {2, "Title", {"select paragraph 1:3"}},
        {0, "Title", {"Act Element Selected In Navigator"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.column);
        heard.mLog.clear();
        mDelegate->Selected(mTable->GetRow(c.row), Column(c.column));
        EXPECT_EQ(heard.mLog, c.log);
    }
    heard.mLog.clear();
    mTable->DoubleClick(2, 0);
    EXPECT_EQ(heard.mLog, (std::vector<std::string>{"navigate paragraph 1:3"}));
    heard.mLog.clear();
    // A row is traced to its item by the Order cell. With six items "99" leads nowhere, and
    // nothing is announced.
    mDelegate->Selected(Cells({{"Order", "99"}}), Column("Title"));
    EXPECT_TRUE(heard.mLog.empty());
}

TEST_F(QSSceneDynamicTableTest, ExportFormsAndLengths) {
    struct Case {
        float pages;
        const char* text;
    };
    // Pages are rounded up to the next eighth: 1.3 × 8 = 10.4 becomes 11, and 11 / 8 = 1.375. A
    // length already on an eighth, such as 1.25, stays as it is. Three decimals are always
    // written.
    for (const Case& c : {Case{1.3F, "1.375"}, Case{1.25F, "1.250"}, Case{0.0F, "0.000"},
                          Case{2.0F, "2.000"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QSSceneDynamicTableDelegate::FormatExportLength(c.pages), c.text);
    }
    struct Length {
        const char* text;
        int eighths;
    };
    // A whole page counts eight, so "1 3/8" is 8 + 3 = 11 and "2" is 16. Empty or unreadable text
    // gives 0.
    for (const Length& l : {Length{"1 3/8", 11}, Length{"3/8", 3}, Length{"2", 16}, Length{"", 0},
                            Length{"x/8", 0}}) {
        SCOPED_TRACE(l.text);
        EXPECT_EQ(QSSceneDynamicTableDelegate::ParseLengthInEighths(l.text), l.eighths);
    }
    const QSTableTypes::Row row = mDelegate->GetRowAt(1, &Script(), mTable.get(), true);
    // In this form the length is a decimal with one digit before the point, not a fraction such as
    // "3/8". If the point were missing, find would return npos and the check would fail.
    EXPECT_EQ(QSTableLookups::GetCellText(row, "Length").find('.'), 1U);
    EXPECT_EQ(row.back().mColumn, "Order");
}

} // namespace
} // namespace qs::test
