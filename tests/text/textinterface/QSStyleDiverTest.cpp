/*
 * Checks the walk that hands a text's style runs to a visitor and keeps a running position. In a
 * script the walk goes down into both columns of a dual dialogue, so the position counts the
 * columns' characters and drifts away from the offsets in the script itself. The texts here are
 * cut into runs by hand, and a recording visitor notes each run, its text and its position. The
 * visitor's answer decides whether the dive goes on.
 */
#include "text/textinterface/QSStyleDiver.h"

#include "support/text/MemoryTextInterface.h"
#include "text/textinterface/QSEmbeddedRef.h"
#include "text/textinterface/QSStyledText.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Range = QSGenericRange<int>;

namespace {

struct Embed : QSEmbeddedRef {
    explicit Embed(int kind) : kind(kind) {}
    int GetKind() const override { return kind; }
    int kind;
};

// A text cut into style runs; a run may hold an embedded object, which for a dual
// dialogue comes with its two column texts.
class RunText : public qs::test::MemoryTextOf<QSStyledText> {
public:
    RunText(std::string_view text, bool script) : MemoryTextOf(text), mScript(script) {}

    // Runs are added in order and cover the text.
    void AddRun(int end, int kind = QSEmbeddedRef::kNone, std::vector<QSStyledText*> columns = {}) {
        // Each run starts where the previous one ended, so runs must be added in ascending order
        // and leave no gaps.
        const int start = mRuns.empty() ? 0 : mRuns.back().end;
        // Every run gets an embed object, also one of kind kNone, so the walk has to go by the
        // kind and not by a null pointer. Shared ownership keeps the embed's address stable when
        // mRuns grows; runs hand that address out and the column lookup compares it.
        mRuns.push_back({start, end, std::make_shared<Embed>(kind), std::move(columns)});
    }

    std::unique_ptr<QSStyleWalker> NewParStyleWalker(const QSRangeSpec& range, bool) override {
        return std::make_unique<Walker>(*this, ResolveRange(range));
    }
    bool IsScriptText() const override { return mScript; }
    // Finds the run by the embed's address, not its kind, so two dual dialogues in one text keep
    // their own columns. An unknown embed has no columns.
    std::vector<QSStyledText*> GetDualDialogueColumns(const QSEmbeddedRef& embed) override {
        for (const RunSpec& run : mRuns)
            if (run.embed.get() == &embed)
                return run.columns;
        return {};
    }

private:
    struct RunSpec {
        int start, end;
        std::shared_ptr<Embed> embed;
        std::vector<QSStyledText*> columns;
    };

    // Borrows its embed from the text's run list, so it must not outlive the text.
    class Run : public QSStyleRun {
    public:
        Run(Range range, const QSEmbeddedRef* embed) : mRange(range), mEmbed(embed) {}
        Range GetRange() const override { return mRange; }
        int GetLength() const override { return mRange.end - mRange.start; }
        const QSEmbeddedRef* GetEmbedRef() const override { return mEmbed; }

    private:
        Range mRange;
        const QSEmbeddedRef* mEmbed;
    };

    class Walker : public QSStyleWalker {
    public:
        Walker(const RunText& text, Range range) : mText(text), mRange(range) {}
        std::unique_ptr<QSStyleRun> Next() override {
            while (mNext < mText.mRuns.size()) {
                // Moves on before the run is tested, so a skipped run is not looked at again.
                const RunSpec& spec = mText.mRuns[mNext++];
                // A run that merely touches the range passes this test and is clipped to zero
                // length. With runs [0, 2) and [2, 7) and a range from 2, the first comes out as
                // [2, 2); the dive has to pass over it without a visit.
                if (spec.end < mRange.start || spec.start > mRange.end)
                    continue;
                const Range clipped(std::max(spec.start, mRange.start),
                                    std::min(spec.end, mRange.end));
                return std::make_unique<Run>(clipped, spec.embed.get());
            }
            return nullptr;
        }

    private:
        const RunText& mText;
        Range mRange;
        size_t mNext = 0;
    };

    std::vector<RunSpec> mRuns;
    bool mScript;
};

// One run over the whole text; for an empty text that run is [0, 0).
RunText Plain(std::string_view text) {
    RunText plain(text, false);
    plain.AddRun(int(text.size()));
    return plain;
}

// The run's range is in its own text's offsets, while position is the dive's running count across
// all texts.
struct Visit {
    Range run;
    int position;
    const QSStyledText* text;
};

// Records every visit and answers `answer` on the visit numbered `stopAt`.
QSStyleDiverVisitor Recorder(std::vector<Visit>& visits, int stopAt = -1,
                             QSDiverStatus answer = kDiverStop) {
    // Holds the list by reference, so the list must outlive the visitor.
    return [&visits, stopAt, answer](QSStyleRun* run, QSStyledText* text, int position) {
        visits.push_back({run->GetRange(), position, text});
        // The visit is recorded before the comparison, so the first one has number 0 and the
        // default of -1 matches none.
        return int(visits.size()) - 1 == stopAt ? answer : kDiverContinue;
    };
}

} // namespace

TEST(QSStyleDiver, NothingToWalk) {
    RunText text = Plain("some text");
    std::vector<Visit> visits;
    QSStyleDiver diver;
    // A missing text, an unset range, an empty range and a reversed one all give the same answer,
    // without a visit.
    EXPECT_EQ(diver.DiveRange(nullptr, QSRangeSpec(0, 4), Recorder(visits)), kDiverNothingToWalk);
    EXPECT_EQ(diver.DiveRange(&text, QSRangeSpec(), Recorder(visits)), kDiverNothingToWalk);
    EXPECT_EQ(diver.DiveRange(&text, QSRangeSpec(3, 3), Recorder(visits)), kDiverNothingToWalk);
    EXPECT_EQ(diver.DiveRange(&text, QSRangeSpec(6, 2), Recorder(visits)), kDiverNothingToWalk);
    EXPECT_TRUE(visits.empty());
    // Nothing to visit, so even an empty visitor is never called.
    EXPECT_EQ(diver.DiveRange(&text, QSRangeSpec(3, 3), nullptr), kDiverNothingToWalk);
    // With a run to visit, the empty visitor is really called, and std::function throws.
    EXPECT_THROW(diver.DiveRange(&text, QSRangeSpec(0, 3), nullptr), std::bad_function_call);
}

TEST(QSStyleDiver, AVisitorThatStopsIsCalledOnce) {
    RunText text("aaabbbccc", false);
    text.AddRun(3);
    text.AddRun(6);
    text.AddRun(9);
    std::vector<Visit> visits;
    int position = 2;
    EXPECT_EQ(QSStyleDiver().PerformDive(&text, QSRangeSpec(2, 9), Recorder(visits, 0), &position),
              kDiverStop);
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].run, Range(2, 3));
    // The length of the run that stopped the dive is not added, so the position still points at
    // that run's start.
    EXPECT_EQ(position, 2);

    // Any value but continue ends the dive and comes back.
    visits.clear();
    // The second visit answers 7, a value chosen to show that the visitor's own answer is passed
    // through and not turned into a plain stop.
    EXPECT_EQ(
        QSStyleDiver().DiveRange(&text, QSRangeSpec(0, 9), Recorder(visits, 1, QSDiverStatus(7))),
        QSDiverStatus(7));
    EXPECT_EQ(visits.size(), 2u);
}

TEST(QSStyleDiver, ScriptDivesIntoBothColumnsOfADualDialogue) {
    RunText first = Plain("left");
    RunText second = Plain("right!");
    // "pp", five plain characters, the dual dialogue's one character, three more.
    RunText script("pphello*xyz", true);
    script.AddRun(2);
    script.AddRun(7);
    script.AddRun(8, QSEmbeddedRef::kDualDialogue, {&first, &second});
    script.AddRun(11);

    std::vector<Visit> visits;
    int position = 2;
    EXPECT_EQ(QSStyleDiver().PerformDive(&script, QSRangeSpec(2, 11), Recorder(visits), &position),
              kDiverContinue);
    // From 2, the five plain characters lead to 7, "left" to 11, the separator between the columns
    // to 12, "right!" to 18 and the last three to 21. The dual dialogue's own character in the
    // script adds nothing.
    EXPECT_EQ(position, 2 + 5 + 4 + 1 + 6 + 3);
    ASSERT_EQ(visits.size(), 4u);
    const int positions[] = {2, 7, 12, 18};
    const QSStyledText* texts[] = {&script, &first, &second, &script};
    for (size_t i = 0; i < visits.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(visits[i].position, positions[i]);
        EXPECT_EQ(visits[i].text, texts[i]);
    }
}

TEST(QSStyleDiver, ColumnsThatAddNoSeparatorOrNothing) {
    // The first column ends in an empty paragraph, so no position separates the columns;
    // the second is empty and has nothing to walk, which does not end the dive.
    RunText first = Plain("ab\r");
    RunText empty = Plain("");
    RunText script("x*y", true);
    script.AddRun(1);
    script.AddRun(2, QSEmbeddedRef::kDualDialogue, {&first, &empty});
    script.AddRun(3);
    std::vector<Visit> visits;
    int position = 0;
    EXPECT_EQ(QSStyleDiver().PerformDive(&script, QSRangeSpec(0, 3), Recorder(visits), &position),
              kDiverContinue);
    // The visits are "x", the first column and "y"; the empty column is not visited.
    ASSERT_EQ(visits.size(), 3u);
    // "x" takes one position and the first column three, so "y" is at 4. A separator would have
    // put it at 5.
    EXPECT_EQ(visits[2].position, 1 + 3);
    EXPECT_EQ(position, 5);
}

TEST(QSStyleDiver, AStopInsideAColumnEndsTheWholeDive) {
    RunText first = Plain("left");
    RunText second = Plain("right");
    RunText script("x*y", true);
    script.AddRun(1);
    script.AddRun(2, QSEmbeddedRef::kDualDialogue, {&first, &second});
    script.AddRun(3);
    std::vector<Visit> visits;
    // Visit 1 is the first column's only run. Its stop has to pass through the inner dive to the
    // outer one, so neither the second column nor "y" is reached.
    EXPECT_EQ(QSStyleDiver().DiveRange(&script, QSRangeSpec(0, 3), Recorder(visits, 1)),
              kDiverStop);
    EXPECT_EQ(visits.size(), 2u);
}

TEST(QSStyleDiver, OtherEmbeddedObjectsOfAScriptAreSkipped) {
    // Stands for an embed that is neither kNone nor a dual dialogue.
    const int kImage = 5;
    for (const bool script : {true, false}) {
        SCOPED_TRACE(script ? "script" : "plain text");
        RunText text("ab*cd", script);
        text.AddRun(2);
        text.AddRun(3, kImage);
        text.AddRun(5);
        std::vector<Visit> visits;
        int position = 0;
        QSStyleDiver().PerformDive(&text, QSRangeSpec(0, 5), Recorder(visits), &position);
        EXPECT_EQ(visits.size(), script ? 2u : 3u);
        // In a script the object is neither visited nor counted, so "cd" follows "ab" at 2 and the
        // dive ends at 4. In plain text it is visited like any other run and takes one position,
        // giving 3 and 5.
        EXPECT_EQ(visits.back().position, script ? 2 : 3);
        EXPECT_EQ(position, script ? 4 : 5);
    }
}
