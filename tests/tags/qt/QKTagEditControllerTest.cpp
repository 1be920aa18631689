// Tagging from a script window: a selection tagged with a named tag made on demand, every
// instance of a text after the question, a tag removed, and where the instances lie.
#include "spelling/qt/QKSpellingController.h"
#include "support/tags/qt/TagWindowFixture.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

// Holds "lamp" four times in differing case and once with an accent, plus a run of four a's for
// overlapping matches. The accented letter is two bytes in UTF-8 but one unit in the script's text
// positions.
const std::vector<TagWindowFixture::Paragraph> kScript = {
    {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
    {QSElement::kAction, "Bob lifts the Lamp. aaaa. Another lamp, a LAMP and a l\xC3\xA0mp."},
    {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
    {QSElement::kAction, "The lamp lights the garden."},
};

class QKTagEditControllerTest : public TagWindowFixture {
protected:
    // Tag mode is on for every test here, because TagSelection refuses to work without it.
    void SetUp() override {
        Open(kScript);
        QSTagManager::SetTagMode(true);
    }

    // The names of the definitions the text carries at the offset.
    std::vector<std::string> TagsAt(int offset) {
        std::vector<std::string> names;
        for (const QSTagDefinitionRange& entry :
             Tags().GetDefinitionRangesInRange(QSResolvedRange(offset, offset + 1, false)))
            if (const QSTagDefinition* definition = Tags().FindDefinition(entry.mDefinitionID))
                names.push_back(definition->GetName());
        return names;
    }
};

} // namespace

TEST_F(QKTagEditControllerTest, TagSelectionTrimsTheLabelAndFindsAnExistingTagIgnoringCase) {
    const QSUUID props = CategoryNamed("Props");
    // Made beforehand, so that the call below has a tag to find instead of creating one.
    const QSUUID lamp = Tags().CreateDefinition("Lamp", props);
    const int before = Tags().GetDefinitionCount();
    const QSResolvedRange range = RangeOf("Lamp");
    // The blank and the tab are trimmed and case is ignored, so this matches "Lamp". The count
    // stays the same and the tag keeps its original spelling.
    ASSERT_TRUE(Controller().TagSelection(range, " lAMP\t", props));
    EXPECT_EQ(Tags().GetDefinitionCount(), before);
    EXPECT_EQ(TagsAt(range.start), std::vector<std::string>{"Lamp"});
    // No RebuildAll is called here: the tagging itself must have brought the lists up to date.
    EXPECT_EQ(Manager().GetListCount(QSTagDisplayMgr::kAllTags), before);
    (void)lamp;

    struct Case {
        const char* name;
        std::string label;
        QSUUID category;
    };
    // A label that is empty once trimmed is refused, and so is a good label without a category.
    const Case refused[] = {{"blanks only", " \t\r ", props}, {"no category", "Lamp", QSUUID{}}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Controller().TagSelection(RangeOf("Bob"), c.label, c.category));
    }
    // With the mode off, even a valid label and category are refused. The last check covers all
    // three refusals, as each of them aimed at "Bob".
    QSTagManager::SetTagMode(false);
    EXPECT_FALSE(Controller().TagSelection(RangeOf("Bob"), "Bob", props));
    EXPECT_TRUE(TagsAt(RangeOf("Bob").start).empty());
}

TEST_F(QKTagEditControllerTest, TheTagAllQuestionNamesLabelCountAndTarget) {
    // Two different letters show which part of a long label is cut. Of these 80 characters the
    // question keeps the first 33 and the last 34 around three dots, 70 in all.
    const std::string eighty = std::string(40, 'a') + std::string(40, 'b');
    struct Case {
        const char* name;
        std::string label;
        std::string target;
        int count;
        std::string expected;
    };
    const Case cases[] = {
        {"one", "Lamp", "lamp", 1, "Tag: \"Lamp\"\r\nwill be applied to 1 instance of\r\n\"lamp\""},
        {"several", "Lamp", "lamp", 3,
         "Tag: \"Lamp\"\r\nwill be applied to 3 instances of\r\n\"lamp\""},
        {"long label", eighty, "x", 2,
         "Tag: \"" + std::string(33, 'a') + "..." + std::string(34, 'b') +
             "\"\r\nwill be applied to 2 instances of\r\n\"x\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is built by a static function, so it can be checked without raising an alert.
        EXPECT_EQ(QSTagEditController::MakeTagAllText(c.label, c.target, c.count), c.expected);
    }
}

TEST_F(QKTagEditControllerTest,
       InstancesAreFoundIgnoringCaseWithoutOverlapsTheSelectedOneIncluded) {
    const QSResolvedRange first = RangeOf("Lamp");
    Text().Selection().SetSelection(QSRangeSpec(first.start, first.end), false);
    std::vector<int> positions;
    // Lamp, lamp, LAMP and the garden's lamp make four. The accented word is not among them: case
    // is ignored, accents are not.
    EXPECT_EQ(Controller().FindInstances("lamp", positions), 4);
    EXPECT_EQ(positions.front(), first.start);
    const int run = RangeOf("aaaa").start;
    // "aaaa" holds "aa" at offsets 0, 1 and 2, but the search resumes after each match, which
    // leaves 0 and 2. The positions of the earlier search are replaced, not added to.
    EXPECT_EQ(Controller().FindInstances("aa", positions), 2);
    EXPECT_EQ(positions, (std::vector<int>{run, run + 2}));
    // An empty target matches nothing, rather than every position.
    EXPECT_EQ(Controller().FindInstances("", positions), 0);
    EXPECT_EQ(Controller().FindInstances("no such words", positions), 0);
}

TEST_F(QKTagEditControllerTest, TagAllTagsEveryInstanceOnceConfirmed) {
    const QSUUID props = CategoryNamed("Props");
    const size_t steps = Script().GetUndoMgr().GetUndoCount();
    mDialogs->mAlertAnswer = 1;
    // Answer 1 is Cancel. The question comes before anything is changed, so neither the "Lamp"
    // definition nor an undo step may exist afterwards.
    EXPECT_FALSE(Controller().TagAll("Lamp", props, "lamp"));
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0], "alert Tag All [" + QSTagEditController::MakeTagAllText("Lamp", "lamp", 4) +
                           "] 1 kind 1 [OK|Cancel]");
    EXPECT_EQ(Tags().FindDefinitionByName("Lamp", props, true), nullptr);
    EXPECT_EQ(Script().GetUndoMgr().GetUndoCount(), steps);

    mDialogs->mAlertAnswer = 0;
    EXPECT_TRUE(Controller().TagAll(" Lamp ", props, "lamp"));
    std::vector<int> positions;
    Controller().FindInstances("lamp", positions);
    for (const int position : positions)
        EXPECT_EQ(TagsAt(position), std::vector<std::string>{"Lamp"}) << position;
    // Creating the definition and tagging all four places is one step for the user to undo.
    EXPECT_EQ(Script().GetUndoMgr().GetUndoCount(), steps + 1);

    // The accented target is four units long, and so is each tagged range.
    EXPECT_TRUE(Controller().TagAll("Lamp", props, "l\xC3\xA0mp"));
    // In UTF-8 the word takes five bytes. A length counted in bytes would run one unit too far and
    // tag the full stop after it.
    const QSResolvedRange accented = RangeOf("l\xC3\xA0mp");
    const auto ranges = Tags().GetDefinitionRangesInRange(accented);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges.begin()->mRange.end - ranges.begin()->mRange.start, 4);

    mLog.clear();
    // Without an instance there is nothing to confirm, so the call fails with no question in the
    // log.
    EXPECT_FALSE(Controller().TagAll("Lamp", props, "giraffe"));
    EXPECT_TRUE(mLog.empty());
}

TEST_F(QKTagEditControllerTest, RemoveTagTakesTheTagOffTheRangeAsOneStep) {
    const QSUUID props = CategoryNamed("Props");
    const QSResolvedRange range = RangeOf("Lamp");
    ASSERT_TRUE(Controller().TagSelection(range, "Lamp", props));
    const QSUUID lamp = Tags().FindDefinitionByName("Lamp", props, true)->GetID();
    // Counted after the tagging, so the difference below is the removal alone.
    const size_t steps = Script().GetUndoMgr().GetUndoCount();
    Controller().RemoveTag(range, lamp);
    EXPECT_TRUE(TagsAt(range.start).empty());
    EXPECT_EQ(Script().GetUndoMgr().GetUndoCount(), steps + 1);
}

TEST_F(QKTagEditControllerTest, ThePopoverClosesAfterAScrollOfFiftyPoints) {
    struct Case {
        const char* name;
        QSGenericPoint<int> position;
        bool open;
    };
    // Each axis is measured by itself and 50 in either direction closes the popover. A move of 49
    // on both axes is about 69 along the diagonal, yet it stays open.
    const Case cases[] = {{"49 down", {0, 49}, true},   {"49 up", {0, -49}, true},
                          {"50 down", {0, 50}, false},  {"50 up", {0, -50}, false},
                          {"50 right", {50, 0}, false}, {"49 across", {49, 49}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh Show and ends with Hide, so no scroll distance carries
        // over to the next.
        ASSERT_TRUE(Controller().Show(RangeOf("Lamp")));
        Popover().clearTimer();
        Popover().show();
        ASSERT_TRUE(Popover().isShown());
        Controller().TextScrolled(c.position);
        EXPECT_EQ(Popover().isShown(), c.open);
        Controller().Hide();
    }
}

TEST_F(QKTagEditControllerTest, NothingIsTaggedWhileTheSpellingWindowIsOnScreen) {
    EXPECT_FALSE(Controller().IsSpellingWindowVisible());
    QKSpellingController spelling;
    spelling.show();
    EXPECT_TRUE(Controller().IsSpellingWindowVisible());
    // Hiding is enough; the answer follows what is on screen, not whether the window object
    // exists.
    spelling.hide();
    EXPECT_FALSE(Controller().IsSpellingWindowVisible());
}

TEST_F(QKTagEditControllerTest, WithNoTagNumberLeftTheUserIsToldAndTheTextStaysUntagged) {
    const QSUUID props = CategoryNamed("Props");
    // The definition exists already, so the refusal below can't come from making one; it is the
    // lack of a free number that stops the tagging.
    const QSUUID gun = Tags().CreateDefinition("Gun", props);
    // Every number stands for a tag already.
    ASSERT_TRUE(Tags().AddTag(65535, gun, false));
    // Numbers are 16 bits wide. 65535, the highest, was taken above by hand, and this loop fills 1
    // to 65534.
    for (std::uint32_t n = 1; n < 65535; ++n)
        Tags().AddTagNumber(static_cast<std::uint16_t>(n));
    // A failed attempt must not leave a number behind, so the count is compared again at the end.
    const int numbers = Tags().GetTagNumberCount();
    const QSResolvedRange range = RangeOf("Bob");
    EXPECT_FALSE(Controller().TagSelection(range, "Gun", props));
    EXPECT_EQ(mLog, (std::vector<std::string>{
                        "alert The text could not be tagged. [Every tag number of this script is "
                        "in use.] 0 kind 0 [|]"}));
    EXPECT_TRUE(TagsAt(range.start).empty());
    EXPECT_EQ(Tags().GetTagNumberCount(), numbers);
}
