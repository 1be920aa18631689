/*
 * Tests a finder that collects the paragraph data of one kind from a display's text and then moves
 * the display's selection by name, by direction or to a given item. CollectParData has to come
 * first, since the searches work on the collected list and not on the text. Editing that list
 * leaves the text alone until ApplyToText writes it back. Expected positions are paragraph starts
 * taken from the script fixture.
 */
#include "views/find/QSParDataFinder.h"

#include "script/text/QSSceneNumberMgr.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qs::test;

namespace {

// Bookmarks on the second, fifth and ninth of the ten paragraphs.
class QSParDataFinderTest : public ScriptTextTest {
protected:
    // The names on paragraphs 1 and 4 differ in case alone, which is what the search by name needs
    // to show which of two matches wins.
    void SetUp() override {
        ScriptTextTest::SetUp();
        Bookmark(1, "Act");
        Bookmark(4, "ACT");
        Bookmark(8, "Garden");
    }
    void Bookmark(int paragraph, const std::string& name) {
        mText->GetTextData().GetSceneNumberMgr().SetParData(QSSceneNumberMgr::kBookmark, name,
                                                            QSPositionSpec(Start(paragraph)));
    }
    int Start(int paragraph) const { return mStarts[static_cast<size_t>(paragraph)]; }
    // The paragraph of the display's selection, by its start.
    int SelectedStart(FakeTextDisplay& display) const { return display.GetSelectionRange().start; }

    ScopedPaneTimers mTimers;
};

} // namespace

TEST_F(QSParDataFinderTest, CollectsTheItemsOfAKindInTextOrder) {
    FakeTextDisplay display(mText);
    QSParDataFinder finder;
    finder.CollectParData(QSSceneNumberMgr::kBookmark, &display);
    ASSERT_EQ(finder.GetObjects().size(), 3u);
    EXPECT_EQ(finder.GetObjectAt(0).GetName(), "Act");
    EXPECT_EQ(finder.GetObjectAt(1).GetOffset(), Start(4));
    EXPECT_EQ(finder.GetObjectAt(2).GetName(), "Garden");
    // Three items have the indexes 0 to 2, so 3 is the first one refused.
    EXPECT_THROW(finder.GetObjectAt(3), std::out_of_range);

    // Collecting replaces the list: the script has no labels, so the three bookmarks from before
    // must be gone. A text that is no script and a null display give an empty list as well.
    finder.CollectParData(QSSceneNumberMgr::kLabel, &display);
    EXPECT_TRUE(finder.GetObjects().empty());
    const std::shared_ptr<QSRozavText> plain = NewText();
    FakeTextDisplay plainDisplay(plain.get());
    finder.CollectParData(QSSceneNumberMgr::kBookmark, &plainDisplay);
    EXPECT_TRUE(finder.GetObjects().empty());
    finder.CollectParData(QSSceneNumberMgr::kBookmark, nullptr);
    EXPECT_TRUE(finder.GetObjects().empty());
}

TEST_F(QSParDataFinderTest, FindingByNameIgnoresCaseAndTakesTheFirst) {
    FakeTextDisplay display(mText);
    QSParDataFinder finder;
    finder.CollectParData(QSSceneNumberMgr::kBookmark, &display);
    // Both spellings match paragraphs 1 and 4. "ACT" is exactly the name on paragraph 4, yet the
    // earlier paragraph wins.
    for (const char* name : {"act", "ACT"}) {
        SCOPED_TRACE(name);
        // Back to the start in each pass, so the second name can't pass on the selection made by
        // the first.
        display.SetSelection(QSRangeSpec(0), false);
        finder.Find(name, display);
        // The whole paragraph, its break included.
        EXPECT_EQ(display.GetSelectionRange(), QSResolvedRange(Start(1), Start(2)));
    }
    display.SetSelection(QSRangeSpec(3), false);
    // An unknown name leaves the selection at 3.
    finder.Find("Nowhere", display);
    EXPECT_EQ(display.GetSelectionRange(), QSResolvedRange(3, 3));
}

TEST_F(QSParDataFinderTest, NextAndPreviousWrapAtBothEnds) {
    struct Case {
        const char* name;
        int caret;
        bool backward;
        int paragraph;
    };
    // An item lying exactly at the caret is skipped in both directions. Forward from Start(1)
    // gives paragraph 4, not 1; backward from Start(8) gives 4, while two units into paragraph 4
    // its own start already lies behind the caret and is taken.
    const Case cases[] = {
        {"forward from the text's start", 0, false, 1},
        {"forward from an item", Start(1), false, 4},
        {"forward after the last wraps to the first", Start(9), false, 1},
        {"backward after the last goes to the last", Start(9), true, 8},
        {"backward at the third goes to the second", Start(8), true, 4},
        {"backward inside the second goes to the second", Start(4) + 2, true, 4},
        {"backward before the first wraps to the last", 0, true, 8},
        {"backward at the first wraps to the last", Start(1), true, 8},
    };
    FakeTextDisplay display(mText);
    QSParDataFinder finder;
    finder.CollectParData(QSSceneNumberMgr::kBookmark, &display);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        display.SetSelection(QSRangeSpec(c.caret), false);
        finder.FindNext(c.backward, display);
        EXPECT_EQ(SelectedStart(display), Start(c.paragraph));
    }
    // With nothing collected there is nothing to wrap to, so the selection must stay.
    QSParDataFinder empty;
    display.SetSelection(QSRangeSpec(2), false);
    empty.FindNext(false, display);
    EXPECT_EQ(display.GetSelectionRange(), QSResolvedRange(2, 2));
}

TEST_F(QSParDataFinderTest, GoingToAnOutlineParagraphShowsTheHiddenText) {
    struct Case {
        int32_t type;
        bool shown;
    };
    // The first two outline levels and the outline body turn hidden text on; levels 3 and 4 and an
    // ordinary action leave it off.
    const Case cases[] = {{QSElement::kOutline1, true},    {QSElement::kOutline2, true},
                          {QSElement::kOutline3, false},   {QSElement::kOutline4, false},
                          {QSElement::kOutlineBody, true}, {QSElement::kAction, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Paragraph 4 carries the bookmark that GoTo visits below as item 1, so its type decides
        // the outcome.
        mScript->ApplyElementOfType(c.type, QSRangeSpec(Start(4)));
        // Hidden again in each pass, since an earlier case may have turned the display on.
        mText->SetShouldDisplayHiddenText(QSRozavText::kHideHiddenText);
        FakeTextDisplay display(mText);
        QSParDataFinder finder;
        finder.CollectParData(QSSceneNumberMgr::kBookmark, &display);
        finder.GoTo(finder.GetObjectAt(1), display);
        EXPECT_EQ(mText->Drawing().ShouldDisplayHiddenText(), c.shown);
    }
}

TEST_F(QSParDataFinderTest, ApplyingTheListChangesOnlyTheItemsOfItsKind) {
    // The label shares paragraph 4 with the bookmark that is about to be removed, so clearing the
    // whole paragraph's data would lose it.
    mText->GetTextData().GetSceneNumberMgr().SetParData(QSSceneNumberMgr::kLabel, "kept",
                                                        QSPositionSpec(Start(4)));
    FakeTextDisplay display(mText);
    QSParDataFinder finder;
    finder.CollectParData(QSSceneNumberMgr::kBookmark, &display);
    // A reference to the finder's own list, so the edits below are what ApplyToText writes.
    std::vector<QSParDataObject>& items = finder.GetObjects();
    items.erase(items.begin() + 1);
    // After the erase, index 1 is the former third item, "Garden" on paragraph 8. It gets a new
    // name and keeps its offset.
    items[1].SetName("Night garden");
    finder.ApplyToText(*mText);

    // Collected again from the text, so the checks see what was written and not the edited list.
    finder.CollectParData(QSSceneNumberMgr::kBookmark, &display);
    ASSERT_EQ(finder.GetObjects().size(), 2u);
    EXPECT_EQ(finder.GetObjectAt(0).GetName(), "Act");
    EXPECT_EQ(finder.GetObjectAt(1).GetName(), "Night garden");
    EXPECT_EQ(finder.GetObjectAt(1).GetOffset(), Start(8));
    QSSceneNumberMgr& numbers = mText->GetTextData().GetSceneNumberMgr();
    EXPECT_EQ(numbers.GetSceneNumberAtParagraph(QSSceneNumberMgr::kLabel, QSPositionSpec(Start(4))),
              "kept");
}
