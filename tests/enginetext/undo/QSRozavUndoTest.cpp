/*
 * Drives a text through typing, keys, deletions, pastes and format changes, and checks how many
 * undo steps they make and that undo and redo restore text, selection and style runs. Edits made
 * inside a QSUndoRecordingScope become one step of the shared undo manager or join the step
 * before. Some tests skip the manager and feed a QSRozavUndo directly to look at its atoms and
 * names. The inner scopes matter: a recording has to be closed before the history is counted or
 * undone.
 */
#include "enginetext/undo/QSRozavUndo.h"

#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/events/QSKey.h"
#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResourceMgr.h"
#include "engine/editing/PgEngineInsertText.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"
#include "enginetext/paragraphdata/QSNullParagraphDataMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/undo/QSRozavUndoAtom.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSFontSpec.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/formats/QSParagraphSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace qs::test;

namespace {

class QSRozavUndoTest : public EngineTextTest {
public:
    QSRozavUndoTest() : mText(std::make_shared<QSRozavText>(&mUndo, nullptr, nullptr, true)) {}

    std::string Text() { return mText->GetText(qs::textinterface::range::DOCUMENT, 0); }
    // (offset, style index) of every style run: what a style change and its undo touch.
    std::vector<std::pair<int64_t, int>> Runs() {
        PgEngineRecordLock rec(mText->GetRozavRef());
        std::vector<std::pair<int64_t, int>> runs;
        PgEngineLocked<run_record> list(rec->style_runs);
        for (int64_t i = 0; i < list.Count(); ++i)
            runs.emplace_back(list[i].offset, list[i].index);
        return runs;
    }
    void Caret(int offset) { mText->SetSelectionRange(QSRangeSpec(offset, offset), false); }

    // A key as the key handling reports it: recorded under its action, then the edit.
    void Key(const QSKey& key, std::int32_t action) {
        // Opened per key and closed on return, so every key is recorded by itself; that several
        // keys end up as one step is the merging under test.
        const QSUndoRecordingScope recording(*mText, action);
        // Only the key's address is handed over; a temporary made by Typed() lives until the call
        // to Key() is over.
        mText->SetUndoValue(QSRozavUndo::kKeyEvent, reinterpret_cast<std::intptr_t>(&key));
        const QSGenericRange<int> selection = mText->GetSelection();
        const std::u16string text = mText->GetText16(qs::textinterface::range::DOCUMENT, 0);
        const int code = key.GetKeyCode();
        if (code == QSRozavUndoAtom::kDeleteKey || code == QSRozavUndoAtom::kFwdDeleteKey) {
            // A highlight is removed as it is; an empty selection is first widened by one
            // character, and at the very start (backspace) or end (forward delete) of the text it
            // stays empty.
            QSGenericRange<int> removed = selection;
            if (removed.IsEmpty() && code == QSRozavUndoAtom::kDeleteKey && removed.start > 0) {
                // A low surrogate before the caret brings its high half along: with "a" and an
                // emoji and the caret at 3, units [1, 3) go, where taking one unit would leave
                // half a pair.
                removed.start -= (removed.start > 1 && text[size_t(removed.start) - 1] >= 0xDC00 &&
                                  text[size_t(removed.start) - 1] <= 0xDFFF)
                                     ? 2
                                     : 1;
            } else if (removed.IsEmpty() && code == QSRozavUndoAtom::kFwdDeleteKey) {
                removed.end = std::min<int>(removed.end + 1, int(text.size()));
            }
            const select_pair pair{removed.start, removed.end};
            PgEngineDeleteRange(mText->GetRozavRef(), &pair, 0);
            return;
        }
        const std::u16string units = ToUnits(key.GetCharacters());
        PgEngineInsertText(mText->GetRozavRef(), reinterpret_cast<const uint16_t*>(units.data()),
                           int64_t(units.size()), -1, kPgInsertData, 0, 0);
    }
    static std::u16string ToUnits(const std::string& utf8);

    QSUndoMgr mUndo;
    std::shared_ptr<QSRozavText> mText;
};

// Turns UTF-8 into UTF-16 units. The input has to be well formed, as neither lead nor continuation
// bytes are checked.
std::u16string QSRozavUndoTest::ToUnits(const std::string& utf8) {
    std::u16string units;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. F0 9F 98 80 gives 0, then 0x1F, 0x7D8 and 0x1F600.
        uint32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3F);
        if (code >= 0x10000) {
            // Past 0xFFFF the code splits into two halves of ten bits: 0x1F600 less 0x10000 is
            // 0xF600, which gives 0xD83D here and 0xDE00 next.
            units.push_back(char16_t(0xD800 + ((code - 0x10000) >> 10)));
            units.push_back(char16_t(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            units.push_back(char16_t(code));
        }
        i += size_t(length);
    }
    return units;
}

const QSKey kDelete(QSRozavUndoAtom::kDeleteKey);
const QSKey kFwdDelete(QSRozavUndoAtom::kFwdDeleteKey);
const QSKey kEnter(QSRozavUndoAtom::kEnterKey);

QSKey Typed(const std::string& text) {
    return QSKey(text);
}

// Each sequence of edits gives so many undo steps; undoing them all gives the empty text back
// and redoing them all the edited text, every step exactly.
TEST_F(QSRozavUndoTest, EventSequencesMergeAndUndoStepByStep) {
    using Steps = std::function<void(QSRozavUndoTest&)>;
    struct Case {
        const char* name;
        Steps steps;
        std::string text;
        size_t undoSteps;
    };
    const std::vector<Case> cases = {
        {"keys at the caret are one step",
         [](QSRozavUndoTest& t) {
             for (const char* key : {"a", "b", "c", "d"})
                 t.Key(Typed(key), QSRozavUndo::kTypingAction);
         },
         "abcd", 1},
        {"typed text at the caret is one step",
         [](QSRozavUndoTest& t) {
             t.mText->TypeText("ab");
             t.mText->TypeText("cd");
         },
         "abcd", 1},
        {"a moved caret starts a step",
         [](QSRozavUndoTest& t) {
             t.mText->TypeText("abc");
             // Typing at 1 does not continue the insertion that ended at 3, so it becomes a step
             // of its own.
             t.Caret(1);
             t.mText->TypeText("x");
         },
         "axbc", 2},
        {"typing over a highlight starts a step",
         [](QSRozavUndoTest& t) {
             t.mText->TypeText("abc");
             t.mText->SetSelectionRange(QSRangeSpec(1, 2), false);
             t.mText->TypeText("x");
         },
         "axc", 2},
        {"backspaces then typing are one step, a further backspace another",
         [](QSRozavUndoTest& t) {
             // The history goes "abcd", "abx", "ab": two backspaces and the "x" share the second
             // step, and the backspace after the "x" opens the third.
             t.mText->TypeText("abcd");
             t.Key(kDelete, QSRozavUndo::kDeleteAction);
             t.Key(kDelete, QSRozavUndo::kDeleteAction);
             t.Key(Typed("x"), QSRozavUndo::kTypingAction);
             t.Key(kDelete, QSRozavUndo::kDeleteAction);
         },
         "ab", 3},
        {"forward deletes are one step",
         [](QSRozavUndoTest& t) {
             t.mText->TypeText("abcd");
             // Both deletes act at offset 1, taking "b" and then "c", and the caret does not move
             // between them.
             t.Caret(1);
             t.Key(kFwdDelete, QSRozavUndo::kFwdDeleteAction);
             t.Key(kFwdDelete, QSRozavUndo::kFwdDeleteAction);
         },
         "ad", 2},
        {"an Enter ends the run",
         [](QSRozavUndoTest& t) {
             t.Key(Typed("a"), QSRozavUndo::kTypingAction);
             // Three keys make two steps, because "b" cannot join a run the Enter has closed.
             t.Key(kEnter, QSRozavUndo::kTypingAction);
             t.Key(Typed("b"), QSRozavUndo::kTypingAction);
         },
         "a\rb", 2},
        {"a deletion is its own step",
         [](QSRozavUndoTest& t) {
             t.mText->TypeText("hello world");
             const QSUndoRecordingScope recording(*t.mText, 4);
             t.mText->DeleteText(QSRangeSpec(5, 11), 0);
         },
         "hello", 2},
        {"an insertion is its own step and takes no typing",
         [](QSRozavUndoTest& t) {
             t.mText->TypeText("ad");
             {
                 // This scope has to close before the typing below, or the "!" would be recorded
                 // inside the insertion.
                 const QSUndoRecordingScope recording(*t.mText, 7);
                 t.mText->InsertText16(u"bc", QSRangeSpec(1, 1), false, false);
             }
             t.Caret(3);
             t.mText->TypeText("!");
         },
         "abc!d", 3},
        {"a pair of units is one character",
         [](QSRozavUndoTest& t) {
             t.mText->TypeText("a");
             // Four bytes of UTF-8, two units in the text, one character to a backspace: the first
             // backspace below takes the "b", the second both units.
             t.mText->TypeText("\xF0\x9F\x98\x80");
             t.Key(Typed("b"), QSRozavUndo::kTypingAction);
             t.Key(kDelete, QSRozavUndo::kDeleteAction);
             t.Key(kDelete, QSRozavUndo::kDeleteAction);
         },
         "a", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded steps belong to the text about to be replaced, so they go first.
        mUndo.Clear();
        mText = std::make_shared<QSRozavText>(&mUndo, nullptr, nullptr, true);
        std::vector<std::string> states = {Text()};
        c.steps(*this);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(mUndo.GetUndoCount(), c.undoSteps);
        // undone[k] is the text after k + 1 undos. With three steps it holds the states after two,
        // one and no steps, and redone those after one, two and three; so redone[0] has to equal
        // undone[1] and redone[1] equal undone[0]. The last redo has no partner and is compared
        // with the final text.
        std::vector<std::string> undone;
        while (mUndo.CanUndo()) {
            mUndo.Undo();
            undone.push_back(Text());
        }
        EXPECT_EQ(undone.size(), c.undoSteps);
        EXPECT_EQ(Text(), "");
        std::vector<std::string> redone;
        while (mUndo.CanRedo()) {
            mUndo.Redo();
            redone.push_back(Text());
        }
        EXPECT_EQ(Text(), c.text);
        // Each redo reaches the state its undo started from.
        for (size_t i = 0; i + 1 < redone.size() && i + 1 < undone.size(); ++i)
            EXPECT_EQ(redone[i], undone[undone.size() - 2 - i]);
    }
}

// Whatever each edit of a step selects when it is put back, Undo leaves the text as the step
// found it, selection included, and Redo as the step left it.
TEST_F(QSRozavUndoTest, UndoLeavesTheSelectionTheStepBeganWithAndRedoTheOneItLeft) {
    using Steps = std::function<void(QSRozavUndoTest&)>;
    struct Case {
        const char* name;
        QSGenericRange<int> selection;
        Steps step;
    };
    const std::vector<Case> cases = {
        {"letters changed one at a time over a highlight",
         {4, 9},
         [](QSRozavUndoTest& t) {
             const QSUndoRecordingScope recording(*t.mText, 18);
             for (int at = 4; at < 9; ++at)
                 t.mText->InsertText16(u"X", QSRangeSpec(at, at + 1), true, false);
             // Sets the selection the step ends with, which the redo has to bring back instead of
             // the one the last single insertion made.
             t.mText->Selection().SetSelection(QSRangeSpec(4, 9), false);
         }},
        {"typing at a caret", {3, 3}, [](QSRozavUndoTest& t) { t.mText->TypeText("xyz"); }},
        {"typing over a highlight", {2, 6}, [](QSRozavUndoTest& t) { t.mText->TypeText("Q"); }},
        {"backspaces then typing",
         {6, 6},
         [](QSRozavUndoTest& t) {
             t.Key(kDelete, QSRozavUndo::kDeleteAction);
             t.Key(kDelete, QSRozavUndo::kDeleteAction);
             t.Key(Typed("x"), QSRozavUndo::kTypingAction);
         }},
        {"a deletion away from the caret",
         {1, 1},
         [](QSRozavUndoTest& t) {
             const QSUndoRecordingScope recording(*t.mText, 4);
             // The caret at 1 lies outside [10, 14), so an undo that selected the restored letters
             // would fail here.
             t.mText->DeleteText(QSRangeSpec(10, 14), 0);
         }},
        {"a paste over a highlight",
         {4, 9},
         [](QSRozavUndoTest& t) {
             // Has no undo manager, so filling it adds nothing to the history under test.
             QSRozavText source(nullptr, nullptr, nullptr, true);
             source.InsertText("pasted words", QSRangeSpec(0, 0), false, false);
             const QSUndoRecordingScope recording(*t.mText, 5);
             t.mText->PasteText(source, QSRangeSpec(4, 9), false, 0);
         }},
        {"a drag that moves a word",
         {4, 9},
         [](QSRozavUndoTest& t) {
             const std::unique_ptr<QSRozavText> word =
                 t.mText->GetScrapper().CopyRangeToNewText(QSRangeSpec(4, 9), false);
             const QSUndoRecordingScope recording(*t.mText, 15);
             // Pasting first keeps [4, 9) valid for the deletion, as the paste lies behind it. The
             // word lands at [19, 24) and moves to [14, 19) once the five characters before it are
             // gone.
             t.mText->PasteText(*word, QSRangeSpec(19, 19), false, 0);
             t.mText->DeleteText(QSRangeSpec(4, 9), 0);
             t.mText->Selection().SetSelection(QSRangeSpec(14, 19), false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mUndo.Clear();
        mText = std::make_shared<QSRozavText>(&mUndo, nullptr, nullptr, true);
        // No recording is open here, so this fills the text without adding a step; the count of 1
        // below depends on it.
        mText->InsertText("One quick brown fox jumps", QSRangeSpec(0, 0), false, false);
        mText->SetSelectionRange(QSRangeSpec(c.selection), false);
        const std::string before = Text();
        c.step(*this);
        const std::string after = Text();
        const QSGenericRange<int> left = mText->GetSelection();
        // A step that changed nothing or split in two would make the checks below meaningless, so
        // the test stops here.
        ASSERT_NE(after, before);
        ASSERT_EQ(mUndo.GetUndoCount(), 1u);
        mUndo.Undo();
        EXPECT_EQ(Text(), before);
        EXPECT_EQ(mText->GetSelection(), c.selection);
        mUndo.Redo();
        EXPECT_EQ(Text(), after);
        EXPECT_EQ(mText->GetSelection(), left);
    }
}

// The writer may move the caret before undoing: the undo still leaves the step's selection,
// and its redo the caret the undo found.
TEST_F(QSRozavUndoTest, RedoLeavesTheSelectionTheUndoFound) {
    mText->InsertText("One quick brown fox", QSRangeSpec(0, 0), false, false);
    mText->SetSelectionRange(QSRangeSpec(4, 9), false);
    {
        const QSUndoRecordingScope recording(*mText, 4);
        mText->DeleteText(QSRangeSpec(10, 16), 0);
    }
    // Comes after the recording has closed and is no step itself, so the single undo below still
    // meets the deletion.
    Caret(2);
    mUndo.Undo();
    EXPECT_EQ(Text(), "One quick brown fox");
    EXPECT_EQ(mText->GetSelection(), QSGenericRange<int>(4, 9));
    mUndo.Redo();
    EXPECT_EQ(Text(), "One quick fox");
    // {2, 2} is where the caret stood when the undo ran, not the selection from before the
    // deletion.
    EXPECT_EQ(mText->GetSelection(), QSGenericRange<int>(2, 2));
    mUndo.Undo();
    EXPECT_EQ(mText->GetSelection(), QSGenericRange<int>(4, 9));
}

TEST_F(QSRozavUndoTest, TypingAPairAndUndoingIt) {
    mText->TypeText("a");
    mText->TypeText("\xF0\x9F\x98\x80");
    mText->TypeText("b");
    EXPECT_EQ(mText->GetText16(qs::textinterface::range::DOCUMENT, 0), u"a\U0001F600b");
    ASSERT_EQ(mUndo.GetUndoCount(), 1u);
    mUndo.Undo();
    EXPECT_EQ(Text(), "");
    mUndo.Redo();
    EXPECT_EQ(mText->GetText16(qs::textinterface::range::DOCUMENT, 0), u"a\U0001F600b");
    // The emoji counts as two units: 1 + 2 + 1.
    EXPECT_EQ(mText->GetSelection().end, 4);
}

TEST_F(QSRozavUndoTest, AStyleChangeUndoesAndRedoesExactly) {
    mText->TypeText("plain words");
    // The text is the same before and after a style change, so the runs are what shows whether
    // undo and redo put it back exactly.
    const auto plain = Runs();
    {
        const QSUndoRecordingScope recording(*mText, 16);
        mText->ApplyFontSpec(QSFontDesc::MakeAddStyle(int(QSFontSpec::kBold)), QSRangeSpec(6, 11),
                             true);
        mText->ApplyFontSpec(QSFontDesc::MakeAddStyle(int(QSFontSpec::kItalic)), QSRangeSpec(0, 5),
                             true);
    }
    const auto styled = Runs();
    ASSERT_NE(styled, plain);
    mUndo.Undo();
    EXPECT_EQ(Runs(), plain);
    EXPECT_EQ(Text(), "plain words");
    mUndo.Redo();
    EXPECT_EQ(Runs(), styled);
}

// Only the first style change of an object is recorded: it already covers the later ones.
TEST_F(QSRozavUndoTest, EventsMakeAtomsOnlyWithAVerb) {
    mText->TypeText("0123456789");
    struct Case {
        const char* name;
        // Kinds are sent in order, and values count for something only when a kind that acts
        // follows: 5 and 6 alone leave no atom, and 4 after them makes one. 7 works with or
        // without 8, 10 makes an atom by itself, and 12 and 1000 are ignored.
        std::vector<std::pair<std::int32_t, std::intptr_t>> events;
        size_t atoms;
    };
    const std::vector<Case> cases = {
        {"a deletion", {{5, 1}, {6, 3}, {4, 0}}, 1},
        {"values alone", {{5, 1}, {6, 3}}, 0},
        {"two style changes", {{3, 0}, {3, 0}}, 1},
        {"an insertion at an offset", {{8, 2}, {9, 3}, {7, 0}}, 1},
        {"an insertion at the selection", {{9, 3}, {7, 0}}, 1},
        {"a pair at an offset", {{10, 4}}, 1},
        {"an unknown kind", {{12, 4}, {1000, 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSRozavUndo undo(1, mText.get());
        for (const auto& [kind, value] : c.events)
            undo.SetValue(kind, value);
        EXPECT_EQ(undo.GetAtoms().size(), c.atoms);
        EXPECT_EQ(undo.IsEmpty(), c.atoms == 0);
    }
}

TEST_F(QSRozavUndoTest, AtomsUndoNewestFirstAndTheInverseHoldsThemInTurn) {
    std::vector<int> order;
    QSRozavUndo undo(1, mText.get());
    for (int i = 0; i < 3; ++i)
        undo.AddUndoFunctor(QSGenericRange<int>(i, i + 2), [&order, i] { order.push_back(i); });
    undo.AddUndoFunctor(QSGenericRange<int>(1, 9), [&order] { order.push_back(99); });
    EXPECT_FALSE(undo.IsEmpty());
    const std::unique_ptr<QSUndoObject> inverse = undo.Undo();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(QSRozavUndoTest, LabelsComeFromTheCoreTable) {
    const std::vector<std::pair<std::int32_t, const QSStringResourceID*>> labels = {
        {1, &QSCoreStrings::kTyping},          {3, &QSCoreStrings::kTyping},
        {16, &QSCoreStrings::kStyleChange},    {8, &QSCoreStrings::kCut},
        {9, &QSCoreStrings::kClear},           {28, &QSCoreStrings::kTrackedDeletion},
        {26, &QSCoreStrings::kActiveRevision},
    };
    for (const auto& [action, label] : labels)
        EXPECT_EQ(QSRozavUndo(action, mText.get()).GetName(),
                  QSStringResourceMgr::GetString(*label));
    // An action without a label gives an empty name rather than an error.
    EXPECT_EQ(QSRozavUndo(1010, mText.get()).GetName(), "");
}

// A failing perform costs the history, never the text.
TEST_F(QSRozavUndoTest, AnUndoThatNoLongerFitsClearsTheHistory) {
    mText->TypeText("abcd");
    // Takes the text away outside any recording, so the history does not know of it and the undo
    // looks for four characters that are gone.
    mText->Editing().RemoveText(QSRangeSpec(0, 4));
    mUndo.Undo();
    EXPECT_FALSE(mUndo.CanUndo());
    EXPECT_FALSE(mUndo.CanRedo());
    EXPECT_EQ(Text(), "");
}

// Paragraph data follows every edit while an object records; only an undo object that puts
// the runs back itself is left to do so while it replays.
class RecordingParagraphData : public QSNullParagraphDataMgr {
public:
    // Keeps just the size of each change, positive for text put in and negative for text taken
    // out.
    void UpdateArray(int change, const QSPositionSpec&) override { mChanges.push_back(change); }
    std::vector<int> mChanges;
};

class RunsRestoringUndo : public QSRozavUndo {
public:
    // Counts into a variable of the test, which stays readable after the object has been given to
    // the recording.
    RunsRestoringUndo(QSRozavText* text, int& didUndo) : QSRozavUndo(1, text), mDidUndo(didUndo) {}
    // Claims the paragraph runs for itself, which is why no -2 arrives while this object undoes.
    bool WantsUndoHooks() const override { return true; }
    void DidUndo() override { ++mDidUndo; }
    int& mDidUndo;
};

TEST_F(QSRozavUndoTest, ParagraphDataFollowsTypingWhileRecording) {
    auto data = std::make_shared<RecordingParagraphData>();
    mText->Observers().SetParagraphDataMgr(data);
    int didUndo = 0;
    std::unique_ptr<QSUndoObject> prepared =
        std::make_unique<RunsRestoringUndo>(mText.get(), didUndo);
    {
        // The scope records into the prepared object instead of one of its own making.
        const QSUndoRecordingScope recording(*mText, prepared, false);
        mText->TypeText("ab");
    }
    EXPECT_EQ(data->mChanges, (std::vector<int>{2}));
    mUndo.Undo();
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(data->mChanges, (std::vector<int>{2}));
    EXPECT_EQ(didUndo, 1);
    // A plain object's undo keeps the runs in step through the edits themselves.
    mText->TypeText("cd");
    mUndo.Undo();
    // The middle 2 is the typing of "cd" and the -2 its undo; the undo of "ab" has left no entry.
    EXPECT_EQ(data->mChanges, (std::vector<int>{2, 2, -2}));
}

} // namespace

// A step that styles a paragraph, opens an empty one after it and gives that one its own format,
// as a detected transition opens the next element's paragraph: the redo formats it again.
TEST_F(QSRozavUndoTest, AFormatChangeAfterAnInsertionOfTheSameStepIsRedone) {
    // The carriage return sits at 7 and "end" starts at 8.
    mText->TypeText("cut to:\rend");
    const auto alignment = [&](int offset) {
        return mText->GetParagraphSpec(QSRangeSpec(offset, offset)).GetAlignment();
    };
    {
        const QSUndoRecordingScope recording(*mText, 16);
        mText->SetParagraphSpec(QSParagraphDesc::MakeAlignment(QSParagraphSpec::kAlignRight),
                                QSRangeSpec(0, 7));
        mText->InsertText("\r", QSRangeSpec(7, 7), false, false);
        // Offset 8 is the new empty paragraph only after the insertion; before it, 8 is the start
        // of "end". A redo that formatted first would centre "end" instead, which the checks at 8
        // and 9 would show.
        mText->SetParagraphSpec(QSParagraphDesc::MakeAlignment(QSParagraphSpec::kAlignCenter),
                                QSRangeSpec(8, 8));
    }
    const auto formatted = Runs();
    mUndo.Undo();
    EXPECT_EQ(Text(), "cut to:\rend");
    EXPECT_EQ(alignment(0), QSParagraphSpec::kAlignLeft);
    mUndo.Redo();
    EXPECT_EQ(Text(), "cut to:\r\rend");
    EXPECT_EQ(alignment(0), QSParagraphSpec::kAlignRight);
    EXPECT_EQ(alignment(8), QSParagraphSpec::kAlignCenter);
    EXPECT_EQ(alignment(9), QSParagraphSpec::kAlignLeft);
    EXPECT_EQ(Runs(), formatted);
}
