// Two scripts compared into a third: shared text black, what only the old script has red and
// struck out, what only the new one has blue, all on white.
#include "formats/compare/QSCompareDocument.h"

#include "core/ui/QSDialogFactory.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/elements/QSElementList.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/formats/CompareScripts.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

namespace {

class QSCompareDocumentTest : public qs::test::CompareScriptsTest {
protected:
    // Compares old with new into a fresh script; answers Compare's result.
    bool Compare(QSScript& oldScript, QSScript& newScript) {
        // A new result for each call, so Result() shows the latest comparison only. The vector
        // type is spelled out because MakeScript also takes lists of Paragraph, and bare braces
        // would not say which is meant.
        mResult = MakeScript(std::vector<std::string>{});
        QSCompareDocument comparison(&oldScript, &newScript, mResult->GetSPText().get());
        return comparison.Compare();
    }
    // Answers the result as one line in which "|" stands for a return, [-...-] encloses what only
    // the old script has and {+...+} what only the new one has. Unmarked text is shared.
    std::string Result() { return Marked(*mResult->GetSPText()); }

    std::unique_ptr<QSScript> mResult;
};

} // namespace

TEST_F(QSCompareDocumentTest, RunsFollowWhatEachScriptHas) {
    struct Case {
        const char* name;
        std::vector<std::string> oldScript;
        std::vector<std::string> newScript;
        const char* marked;
    };
    // Changes are marked by word, and a word owns the space after it: "stops here" against "waits
    // here" gives [-stops -]{+waits +}, while "stops." against "waits." leaves the full stop
    // shared. Old text comes before new. A paragraph found on one side only is marked together
    // with its return. With no equal paragraph at all, words are still matched: "Bob runs " and
    // both full stops stay shared. With one side empty, the other is a single run.
    const Case cases[] = {
        {"identical",
         {"Bob runs.", "He stops.", "The end."},
         {"Bob runs.", "He stops.", "The end."},
         "Bob runs.|He stops.|The end."},
        {"one word changed",
         {"Bob runs.", "He stops here.", "The end."},
         {"Bob runs.", "He waits here.", "The end."},
         "Bob runs.|He [-stops -]{+waits +}here.|The end."},
        {"a paragraph only in new",
         {"Bob runs.", "The end."},
         {"Bob runs.", "A dog barks.", "The end."},
         "Bob runs.|{+A dog barks.|+}The end."},
        {"a paragraph only in old",
         {"Bob runs.", "A dog barks.", "The end."},
         {"Bob runs.", "The end."},
         "Bob runs.|[-A dog barks.|-]The end."},
        {"the last paragraph changed",
         {"Bob runs.", "He stops."},
         {"Bob runs.", "He waits."},
         "Bob runs.|He [-stops-]{+waits+}."},
        {"no common paragraph",
         {"Bob runs fast.", "Rain."},
         {"Bob runs slowly.", "Snow."},
         "Bob runs [-fast-]{+slowly+}.|[-Rain-]{+Snow+}."},
        {"an empty old script", {}, {"Bob runs."}, "{+Bob runs.+}"},
        {"an empty new script", {"Bob runs."}, {}, "[-Bob runs.-]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto oldScript = MakeScript(c.oldScript);
        const auto newScript = MakeScript(c.newScript);
        // Stops at the first comparison that reports failure, since its result text would say
        // nothing about the marks.
        ASSERT_TRUE(Compare(*oldScript, *newScript));
        EXPECT_EQ(Result(), c.marked);
    }
}

// BOB is a character name in the old script and an action in the new one. As the text is the same
// nothing is marked, and the result has to pick one of the two elements.
TEST_F(QSCompareDocumentTest, AnElementOnlyDifferenceIsSharedAndKeepsTheOldElement) {
    const auto oldScript = MakeScript(
        std::vector<Paragraph>{{QSElement::kCharacter, "BOB"}, {QSElement::kDialogue, "Hi."}});
    const auto newScript = MakeScript(
        std::vector<Paragraph>{{QSElement::kAction, "BOB"}, {QSElement::kDialogue, "Hi."}});
    ASSERT_TRUE(Compare(*oldScript, *newScript));
    EXPECT_EQ(Result(), "BOB|Hi.");
    EXPECT_EQ(mResult->GetElementTypeInRange(QSRangeSpec(0, 0)), QSElement::kCharacter);
    // "BOB" fills offsets 0 to 2 and its return is at 3, so 4 is the start of "Hi.".
    EXPECT_EQ(mResult->GetElementTypeInRange(QSRangeSpec(4, 4)), QSElement::kDialogue);
}

TEST_F(QSCompareDocumentTest, TheResultTakesTheOldSettingsAndBothElementLists) {
    const auto oldScript = MakeScript(std::vector<std::string>{"Bob runs."});
    const auto newScript = MakeScript(std::vector<std::string>{"Bob runs."});
    // A renamed copy of the action element gives the new script one element that the old script
    // does not have.
    QSElement shot = *newScript->GetElementList().GetAction();
    shot.SetName("Insert Card");
    newScript->GetElementList().AppendElement(shot);
    // This copy keeps a name that the old script already has. The result must not list it a second
    // time.
    QSElement again = *oldScript->GetElementList().GetAction();
    newScript->GetElementList().AppendElement(again);
    QSMoreContinued settings = oldScript->GetSPText()->BreakSettings().GetMoreContinued();
    // Flipping the flag in the old script alone makes the two scripts differ, so the check below
    // can tell whose setting the result took.
    settings.mAutomaticCharacterContinueds = !settings.mAutomaticCharacterContinueds;
    oldScript->GetSPText()->BreakSettings().SetMoreContinued(settings);
    ASSERT_TRUE(Compare(*oldScript, *newScript));

    std::vector<std::string> names;
    for (const QSElement& element : mResult->GetElementList().GetElements())
        names.push_back(element.GetName());
    std::vector<std::string> expected;
    // The expected order is the old script's list as it stands, followed by the one element that
    // only the new script has.
    for (const QSElement& element : oldScript->GetElementList().GetElements())
        expected.push_back(element.GetName());
    expected.push_back("Insert Card");
    EXPECT_EQ(names, expected);
    EXPECT_EQ(
        mResult->GetSPText()->BreakSettings().GetMoreContinued().mAutomaticCharacterContinueds,
        settings.mAutomaticCharacterContinueds);
    EXPECT_TRUE(mResult->GetSPText()->HookState().IsComparisonText());
    // The selection must be back at the start, although building the result inserts text all the
    // way to its end.
    EXPECT_EQ(mResult->GetSPText()->ResolveRange(QSSelectionRangeSpec()).start, 0);
}

TEST_F(QSCompareDocumentTest, DualDialoguesCompareAsParagraphsAndComeBack) {
    const std::vector<Paragraph> duet = {{QSElement::kCharacter, "JOHN"},
                                         {QSElement::kDialogue, "Hi there."},
                                         {QSElement::kCharacter, "MARY"},
                                         {QSElement::kDialogue, "Hello you."}};
    const auto oldScript = MakeScript(duet);
    // The scripts differ in one word of the last speech, "you" against "me", so that is the only
    // place where marks may appear.
    auto changed = duet;
    changed[3].text = "Hello me.";
    const auto newScript = MakeScript(changed);
    // Both scripts get their four paragraphs joined into a dual dialogue before the comparison;
    // the answer 0 is what this call must give for the test to go on.
    for (QSScript* script : {oldScript.get(), newScript.get()})
        ASSERT_EQ(script->GetSPText()->DualDialogues().InsertDualDialogue(QSPositionSpec(0), true,
                                                                          0, false),
                  0);
    // Both texts are recorded with the dual dialogue in place. Compare has to look inside it, so
    // reading the texts again afterwards shows whether the two source scripts were put back as
    // they were.
    const std::string oldCollapsed =
        oldScript->GetSPText()->GetText(QSRangeSpec(0, oldScript->GetSPText()->GetTextLength()), 0);
    const std::string newCollapsed =
        newScript->GetSPText()->GetText(QSRangeSpec(0, newScript->GetSPText()->GetTextLength()), 0);
    ASSERT_TRUE(Compare(*oldScript, *newScript));
    // All four paragraphs appear as ordinary ones, and the marks are as fine as in plain text.
    EXPECT_EQ(Result(), "JOHN|Hi there.|MARY|Hello [-you-]{+me+}.");
    EXPECT_EQ(
        oldScript->GetSPText()->GetText(QSRangeSpec(0, oldScript->GetSPText()->GetTextLength()), 0),
        oldCollapsed);
    EXPECT_EQ(
        newScript->GetSPText()->GetText(QSRangeSpec(0, newScript->GetSPText()->GetTextLength()), 0),
        newCollapsed);
}

namespace {

// The writer presses Cancel as soon as the progress window opens.
class CancelPressingFactory : public RecordingDialogFactory {
public:
    using RecordingDialogFactory::RecordingDialogFactory;
    std::unique_ptr<QSProgressDialog>
    CreateCancellableProgressDialog(const std::string& caption, const std::string& title,
                                    std::function<void()> cancelAction) override {
        // The base class gets no action, so the only one to call it is this override.
        std::unique_ptr<QSProgressDialog> display =
            RecordingDialogFactory::CreateCancellableProgressDialog(caption, title, nullptr);
        // Runs before the caller has even received the window, the earliest moment at which a
        // cancel can come. The comparison must remember it and not lose it while it is still
        // setting up.
        cancelAction();
        return display;
    }
};

} // namespace

TEST_F(QSCompareDocumentTest, TheCancelButtonStopsTheComparison) {
    std::vector<std::string> log;
    const ScopedFake<QSDialogFactory, CancelPressingFactory> factory(log);
    // The window itself now answers that it was not cancelled, so a false result can only come
    // from the cancel action having run.
    factory->mCancellableCancelled = false;
    const auto oldScript = MakeScript(std::vector<std::string>{"Bob runs."});
    const auto newScript = MakeScript(std::vector<std::string>{"Bob walks."});
    EXPECT_FALSE(Compare(*oldScript, *newScript));
}

TEST_F(QSCompareDocumentTest, ACancelledComparisonAnswersFalse) {
    // The recording factory's progress displays always answer cancelled.
    std::vector<std::string> log;
    // Here no button is pressed: the comparison has to learn of the cancel by asking the window.
    // The log is declared first because the factory goes on writing to it.
    const ScopedFake<QSDialogFactory, RecordingDialogFactory> factory(log);
    const auto oldScript = MakeScript(std::vector<std::string>{"Bob runs."});
    const auto newScript = MakeScript(std::vector<std::string>{"Bob walks."});
    EXPECT_FALSE(Compare(*oldScript, *newScript));
    // front() and back() are undefined on an empty vector, so the test must stop here if nothing
    // was logged.
    ASSERT_FALSE(log.empty());
    // rfind with position 0 matches only at the very start, which makes this a test for the prefix
    // "open ".
    EXPECT_EQ(log.front().rfind("open ", 0), 0U);
    // A cancelled comparison must still close its window, and nothing may be logged after that.
    EXPECT_EQ(log.back(), "closed");
}
