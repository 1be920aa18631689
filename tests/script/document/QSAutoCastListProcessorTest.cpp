// The "Cast List" paragraphs follow their scenes: each pass rewrites the ones whose scene's
// cast changed, in the script's order, as part of the writer's last undo step.
#include "script/document/QSAutoCastListProcessor.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/procs/QSTextProcessorNotifier.h"
#include "script/processors/QSTextProcessorRegistryNotifier.h"
#include "script/runs/QSCastList.h"
#include "script/scenes/QSScene.h"
#include "support/core/ScopedFake.h"
#include "support/script/typing/TypingFixture.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace qs::test;

namespace {

class QSAutoCastListProcessorTest : public TypingTest {
protected:
    void SetUp() override {
        TypingTest::SetUp();
        BuildThreeScenes();
    }

    // Three scenes, each with a cast-list paragraph after its heading; the third's already
    // names its cast in other letter cases.
    void BuildThreeScenes() {
        Build({
            {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
            {QSElement::kCastList, ""},
            {QSElement::kCharacter, "MARY"},
            {QSElement::kDialogue, "Eggs again."},
            {QSElement::kCharacter, "BOB"},
            {QSElement::kDialogue, "Always eggs."},
            {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
            {QSElement::kCastList, "(NOBODY)"},
            {QSElement::kAction, "Silence."},
            {QSElement::kSceneHeading, "INT. HALL - DAY"},
            {QSElement::kCastList, "(john, mary)"},
            {QSElement::kCharacter, "JOHN"},
            {QSElement::kDialogue, "Hello."},
            {QSElement::kCharacter, "MARY"},
            {QSElement::kDialogue, "Hi."},
        });
        mScript->SetLoaded(true);
        mText->SetActive(true);
    }

    QSAutoCastListProcessor& Processor() { return mScript->GetAutoCastListProcessor(); }

    // Passes until the queues are empty.
    void RunPasses() {
        for (int pass = 0; pass < 10 && Processor().HasWork(); ++pass)
            Processor().Perform();
    }

    // The text of each cast-list paragraph, in text order.
    std::vector<std::string> CastLists() {
        std::vector<std::string> lists;
        for (int at = 0; at < mText->GetTextLength();) {
            const QSGenericRange<int> paragraph = mText->ResolveRange(
                QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(at, at)));
            if (mText->Elements().GetElementTypeInRange(QSRangeSpec(at)) == QSElement::kCastList)
                lists.push_back(mText->GetText(QSRangeSpec(paragraph.start, paragraph.end), 0));
            const int next = mText->GetParagraphRange(at).end;
            if (next <= at)
                break;
            at = next;
        }
        return lists;
    }

    void QueueAll() { Processor().AddRange({0, mText->GetTextLength()}, false); }

    // The writer's edits reach the processors as the program's services send them.
    ScopedFake<QSTextProcessorNotifier, QSTextProcessorRegistryNotifier> mNotifier;
};

} // namespace

TEST_F(QSAutoCastListProcessorTest, EachCastListNamesItsScenesCastUnlessItAlreadyDoesInAnyCase) {
    QueueAll();
    RunPasses();
    // Sorted by name, the script's default; the empty scene's list is emptied; the third
    // scene's is left as the writer's letters give it.
    EXPECT_EQ(CastLists(), (std::vector<std::string>{"(BOB, MARY)", "", "(john, mary)"}));
    EXPECT_FALSE(Processor().HasWork());
}

TEST_F(QSAutoCastListProcessorTest, ACueTypedInAScenePutsItInThatScenesListOnlyAndUndoesWithIt) {
    QueueAll();
    RunPasses();
    const std::vector<std::string> before = CastLists();
    // A new cue after "Silence." in the second scene.
    const int silence = mText->GetParagraphRange(mStarts[8]).end - 1;
    mText->Selection().SetSelection(QSRangeSpec(silence), false);
    Press(QSKeyMap::kEnter);
    QSChangeCurrentElementCommand(mScript.get(), "Character").Execute();
    Type("ANN");
    RunPasses();
    EXPECT_EQ(CastLists(), (std::vector<std::string>{"(BOB, MARY)", "(ANN)", "(john, mary)"}));
    // The caret stays after what the writer typed.
    EXPECT_EQ(mText->GetText(QSRangeSpec(Caret() - 3, Caret()), 0), "ANN");

    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(CastLists(), before);
    EXPECT_EQ(mText->GetText(qs::textinterface::range::DOCUMENT, 0).find("ANN"), std::string::npos);
}

TEST_F(QSAutoCastListProcessorTest, ARewriteKeepsTheSelectionOnTheTextItStoodOn) {
    const struct Case {
        const char* name;
        int at;
        int shift;
    } cases[] = {
        // "(BOB, MARY)" fills the first scene's empty list, 11 characters more, and the
        // second scene's "(NOBODY)" goes, 8 fewer.
        {"in the heading before the list", 3, 0},
        {"in the cue after it", mStarts[2] + 2, 11},
        {"in a later scene", mStarts[11] + 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        mText->Selection().SetSelection(QSRangeSpec(c.at, c.at + 1), false);
        const std::string selected = mText->GetText(QSRangeSpec(c.at, c.at + 1), 0);
        QueueAll();
        RunPasses();
        EXPECT_EQ(mText->GetSelection().start, c.at + c.shift);
        EXPECT_EQ(
            mText->GetText(QSRangeSpec(mText->GetSelection().start, mText->GetSelection().end), 0),
            selected);
    }
}

TEST_F(QSAutoCastListProcessorTest, AChangedSortOrderRewritesEveryListInTheNewOrder) {
    QueueAll();
    RunPasses();
    mScript->SetCastListSortType(QSCastList::kSortByUserOrder);
    mScript->SetCastListOrder(QSCastList({"MARY", "JOHN", "BOB"}, true));
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kCastListSortOrderChanged,
                                                 mScript.get());
    EXPECT_TRUE(Processor().HasWork());
    RunPasses();
    EXPECT_EQ(CastLists(), (std::vector<std::string>{"(MARY, BOB)", "", "(MARY, JOHN)"}));
}

TEST_F(QSAutoCastListProcessorTest, NothingIsQueuedOrWrittenWithoutCastListsOrBeforeLoading) {
    const std::string before = mText->GetText(qs::textinterface::range::DOCUMENT, 0);
    // A script still being read queues nothing.
    mScript->SetLoaded(false);
    QueueAll();
    mScript->SetLoaded(true);
    RunPasses();
    EXPECT_EQ(mText->GetText(qs::textinterface::range::DOCUMENT, 0), before);

    // Nor does a script whose elements have no cast list.
    QSElementList& elements = mScript->GetElementList();
    elements.GetElements().remove_if(
        [](const QSElement& element) { return element.GetName() == "Cast List"; });
    elements.RebuildLookups();
    QueueAll();
    EXPECT_FALSE(Processor().HasWork());
    Processor().Process(QSAutoCastListProcessor::kCastListBudget);
    EXPECT_EQ(mText->GetText(qs::textinterface::range::DOCUMENT, 0), before);
}

TEST_F(QSAutoCastListProcessorTest, ACastListBeforeTheFirstSceneIsLeftAsWritten) {
    Build({
        {QSElement::kCastList, "(EVERYONE)"},
        {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
        {QSElement::kCharacter, "MARY"},
        {QSElement::kDialogue, "Eggs again."},
    });
    mScript->SetLoaded(true);
    mText->SetActive(true);
    QueueAll();
    RunPasses();
    EXPECT_EQ(CastLists(), std::vector<std::string>{"(EVERYONE)"});
}

// A pass remembers where it found no cast list after a range, so that the ranges queued after it
// do not search the rest of the script again; what it learnt goes with the pass, and a cue typed
// after it reaches the list in the next.
TEST_F(QSAutoCastListProcessorTest, RangesQueuedApartAfterTheLastListAreEachWrittenOnce) {
    QueueAll();
    RunPasses();
    // A key in each line of the hall's dialogue queues them apart, after the last list.
    for (const char* line : {"Hi.", "Hello."}) {
        const std::string all = mText->GetText(qs::textinterface::range::DOCUMENT, 0);
        mText->Selection().SetSelection(QSRangeSpec(int(all.find(line)) + 1), false);
        Type("x");
    }
    RunPasses();
    EXPECT_EQ(CastLists(), (std::vector<std::string>{"(BOB, MARY)", "", "(john, mary)"}));

    const std::string all = mText->GetText(qs::textinterface::range::DOCUMENT, 0);
    mText->Selection().SetSelection(QSRangeSpec(int(all.find("Hxi.")) + 4), false);
    Press(QSKeyMap::kEnter);
    QSChangeCurrentElementCommand(mScript.get(), "Character").Execute();
    Type("ANN");
    RunPasses();
    EXPECT_EQ(CastLists(), (std::vector<std::string>{"(BOB, MARY)", "", "(ANN, JOHN, MARY)"}));
}

// An edit queues the whole of the scenes it touches, from the heading of the first to the one
// after the last, as the text stands after the edits that moved, added or removed headings.
TEST_F(QSAutoCastListProcessorTest, AnEditQueuesTheScenesItTouchesAsTheTextNowStands) {
    struct Edit {
        const char* name;
        const char* after;
        const char* element;
        const char* typed;
    };
    const Edit kEdits[] = {
        {"as built", nullptr, nullptr, nullptr},
        {"a longer first scene", "Eggs again.", "Dialogue", "And toast."},
        {"a heading typed inside the first scene", "Eggs again.", "Scene Heading", "EXT. YARD"},
        {"a heading typed after the last one", "INT. HALL - DAY", "Scene Heading", "INT. STAIRS"},
    };
    // Edited ranges between two texts of the script, their ends inside them.
    const std::pair<const char*, const char*> kRanges[] = {
        {"Eggs again.", "Eggs again."}, {"Silence.", "Silence."},
        {"Always eggs.", "Hello."},     {"Hi.", "Hi."},
        {"INT. KITCHEN", "BOB"},
    };
    for (const Edit& edit : kEdits) {
        SCOPED_TRACE(edit.name);
        BuildThreeScenes();
        if (edit.after) {
            const std::string all = mText->GetText(qs::textinterface::range::DOCUMENT, 0);
            mText->Selection().SetSelection(
                QSRangeSpec(int(all.find(edit.after) + std::strlen(edit.after))), false);
            Press(QSKeyMap::kEnter);
            QSChangeCurrentElementCommand(mScript.get(), edit.element).Execute();
            Type(edit.typed);
        }
        QueueAll();
        RunPasses();
        ASSERT_TRUE(Processor().GetPriorityRanges().IsEmpty());
        for (const auto& [from, to] : kRanges) {
            SCOPED_TRACE(std::string(from) + " to " + to);
            const std::string all = mText->GetText(qs::textinterface::range::DOCUMENT, 0);
            const int start = int(all.find(from)) + 1;
            const int end = int(all.find(to)) + 2;
            // The scenes' ranges walked over the text, heading by heading.
            const std::vector<QSScene> scenes =
                mScript->GetScenesFromRange(QSRangeSpec(start, end));
            ASSERT_FALSE(scenes.empty());
            const QSGenericRange<int> expected(scenes.front().GetRange().start,
                                               scenes.back().GetRange().end);
            Processor().AddRange({start, end}, true);
            EXPECT_EQ(Processor().GetPriorityRanges().GetRanges(),
                      std::vector<QSGenericRange<int>>{expected});
            RunPasses();
        }
    }
}
