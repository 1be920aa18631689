/*
 * Makes edits under undo records and checks the text, formats, selection and change count after
 * undoing and redoing them. A record is normally prepared while the text is still as it was, then
 * the edit is made; performing the record can give back another that reverses it, with the
 * action's sign flipped. The fixture carries the latest key's record in mLast, so that the next
 * key can continue it, and disposes the kept records at the end. Offsets and lengths count UTF-16
 * units, so an emoji counts as two.
 */
#include "engine/undo/PgEngineUndo.h"

#include "engine/editing/PgEngineInsertText.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "support/engine/EngineTestRecord.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

class PgEngineUndoTest : public EngineTestRecord {
protected:
    // This body runs before the base class is destroyed, so the undo records go first.
    ~PgEngineUndoTest() override {
        for (mem_reference undo : mUndos)
            PgEngineDisposeUndo(undo);
    }

    // Preparing a key can return the record that was passed in, so the same reference may arrive
    // many times. It is stored once, or the destructor would dispose it twice. Null passes through
    // unstored.
    mem_reference Keep(mem_reference undo) {
        if (undo && std::find(mUndos.begin(), mUndos.end(), undo) == mUndos.end())
            mUndos.push_back(undo);
        return undo;
    }

    // The starting text goes in with no undo record prepared, so undoing a later edit leaves it in
    // place.
    void Start(const std::u16string& text, int64_t caret) {
        InsertData(0, text);
        PgEngineSetSelection(mRecord, caret, caret, 0, false);
    }
    void InsertData(int64_t offset, const std::u16string& text) {
        // An offset of -1 inserts at the selection; other callers give the position themselves.
        PgEngineInsertText(mRecord, reinterpret_cast<const uint16_t*>(text.data()),
                           int64_t(text.size()), offset, kPgInsertData, 0, 0);
    }
    // For a highlighted range this is its start. The two delete branches of Key work from this one
    // offset, so they suit a plain caret; only typing is used over a range.
    int64_t Caret() {
        int64_t first = 0;
        int64_t last = 0;
        PgEngineGetSelection(mRecord, &first, &last, nullptr, nullptr);
        return first;
    }
    std::pair<int64_t, int64_t> Selection() {
        int64_t first = 0;
        int64_t last = 0;
        PgEngineGetSelection(mRecord, &first, &last, nullptr, nullptr);
        return {first, last};
    }
    // Tells the second unit of a surrogate pair, which must not be separated from the first.
    static bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

    // One key as the engine text handles it: the record prepared (continuing the last), then
    // the edit.
    void Key(const std::u16string& key) {
        const std::u16string text = Text();
        const int64_t caret = Caret();
        if (key == u"\b") {
            mLast = Keep(PgEnginePrepareUndo(mRecord, kPgUndoBackspace, mLast));
            // With the caret at 3 in "a", emoji, "b", from is 2, a low unit, so it steps back to 1
            // and the whole pair 1 to 3 is deleted. At caret 0 from is -1; the test for from > 0
            // keeps it from being used as an index.
            int64_t from = caret - 1;
            if (from > 0 && IsLow(text[size_t(from)]))
                --from;
            if (caret > 0) {
                const select_pair range{from, caret};
                PgEngineDeleteRange(mRecord, &range, 0);
            }
        } else if (key == u"\x7f") {
            mLast = Keep(PgEnginePrepareUndo(mRecord, kPgUndoFwdDelete, mLast));
            // The same pair met from its front: caret 1 gives 2, a low unit, so the range grows to
            // 1 to 3. At the end of the text the bounds test stops the read.
            int64_t to = caret + 1;
            if (to < int64_t(text.size()) && IsLow(text[size_t(to)]))
                ++to;
            if (caret < int64_t(text.size())) {
                const select_pair range{caret, to};
                PgEngineDeleteRange(mRecord, &range, 0);
            }
        } else {
            mLast = Keep(PgEnginePrepareUndo(mRecord, kPgUndoTyping, mLast));
            // Tells the record of the units beyond the first: 0 for a plain letter, 1 for a
            // surrogate pair. Without it, undoing an emoji could leave half of it behind.
            PgEngineExtendUndoTyping(mLast, int64_t(key.size()) - 1);
            InsertData(-1, key);
        }
    }

    // Counts the removed units a record has saved. Typing at a caret removes nothing, so its count
    // is 0, while three backspaces give 3.
    static int64_t KeyChars(mem_reference undo) {
        PgEngineLocked<undo_rec> rec(undo);
        return rec->key_chars ? PgEngineGetMemorySize(rec->key_chars) : 0;
    }
    // The temporary lock lasts until the end of the full expression, so the action is read while
    // the record is still locked.
    static int16_t Action(mem_reference undo) { return PgEngineLocked<undo_rec>(undo)->action; }

    std::vector<mem_reference> mUndos;
    // Belongs to the current mRecord, so a test that makes a new record has to reset it.
    mem_reference mLast = nullptr;
};

// Keys at one place accumulate in one record, which undoes and redoes them whole.
TEST_F(PgEngineUndoTest, KeystrokesAccumulateAndUndoExactly) {
    struct Case {
        const char* name;
        std::u16string text;
        int64_t caret;
        std::vector<std::u16string> keys;
        std::u16string typed;
        int16_t action;
        int64_t key_chars;
    };
    const std::vector<Case> cases = {
        {"typing", u"xy", 1, {u"a", u"b", u"c"}, u"xabcy", kPgUndoTyping, 0},
        {"backspaces", u"abcdef", 5, {u"\b", u"\b", u"\b"}, u"abf", kPgUndoBackspace, 3},
        {"forward deletes", u"abcdef", 1, {u"\x7f", u"\x7f"}, u"adef", kPgUndoFwdDelete, 2},
        {"a pair typed", u"ab", 1, {u"\U0001F600"}, u"a\U0001F600b", kPgUndoTyping, 0},
        {"a pair backspaced", u"a\U0001F600b", 3, {u"\b"}, u"ab", kPgUndoBackspace, 2},
        {"a pair deleted forward", u"a\U0001F600b", 1, {u"\x7f"}, u"ab", kPgUndoFwdDelete, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRecord();
        mLast = nullptr;
        Start(c.text, c.caret);
        // Earlier cases leave their records in mUndos, so the check is on growth. One more after
        // three keys means that the second and third continued the first's record.
        const size_t records = mUndos.size();
        for (const std::u16string& key : c.keys)
            Key(key);
        ASSERT_EQ(Text(), c.typed);
        EXPECT_EQ(mUndos.size(), records + 1);
        EXPECT_EQ(Action(mLast), c.action);
        EXPECT_EQ(KeyChars(mLast), c.key_chars);

        // Read after the keys: one undo lowers the count by one, however many keys the record
        // holds, and the redo raises it back.
        const int64_t before = PgEngineGetChangeCount(mRecord);
        mem_reference redo = Keep(PgEnginePerformUndo(mRecord, mLast, true, 0));
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(PgEngineGetChangeCount(mRecord), before - 1);
        ASSERT_NE(redo, nullptr);
        EXPECT_EQ(PgEngineGetUndoVerb(redo), -c.action);

        mem_reference again = Keep(PgEnginePerformUndo(mRecord, redo, true, 0));
        EXPECT_EQ(Text(), c.typed);
        EXPECT_EQ(PgEngineGetChangeCount(mRecord), before);
        // The record that came from the redo must undo too, which shows that the chain can go on.
        Keep(PgEnginePerformUndo(mRecord, again, true, 0));
        EXPECT_EQ(Text(), c.text);
    }
}

TEST_F(PgEngineUndoTest, AKeyElsewhereStartsTheRecordAgain) {
    Start(u"abcdef", 2);
    Key(u"x");
    // Moving the caret away from offset 3, where the first key left it, breaks the run. The second
    // record covers only "y" at 5 to 6, so undoing it leaves the "x" in place.
    PgEngineSetSelection(mRecord, 5, 5, 0, false);
    Key(u"y");
    EXPECT_EQ(Text(), u"abxcdyef");
    {
        // The block ends the lock before the record is performed.
        PgEngineLocked<undo_rec> rec(mLast);
        EXPECT_EQ(rec->begin, 5);
        EXPECT_EQ(rec->end, 6);
    }
    Keep(PgEnginePerformUndo(mRecord, mLast, false, 0));
    EXPECT_EQ(Text(), u"abxcdef");
}

TEST_F(PgEngineUndoTest, KeysThatRemoveNothingRecordNothing) {
    Start(u"ab", 0);
    EXPECT_EQ(PgEnginePrepareUndo(mRecord, kPgUndoBackspace, nullptr), nullptr);
    PgEngineSetSelection(mRecord, 2, 2, 0, false);
    EXPECT_EQ(PgEnginePrepareUndo(mRecord, kPgUndoFwdDelete, nullptr), nullptr);
    mem_reference previous = Keep(PgEnginePrepareUndo(mRecord, kPgUndoTyping, nullptr));
    // A key with nothing to remove hands the previous record back, so the typing before it can
    // still be undone.
    EXPECT_EQ(PgEnginePrepareUndo(mRecord, kPgUndoFwdDelete, previous), previous);
    EXPECT_EQ(PgEnginePrepareUndo(mRecord, 14, nullptr), nullptr);
    PgEngineDisposeUndo(nullptr);
    EXPECT_EQ(PgEngineGetUndoVerb(nullptr), 0);
}

// One call as the hook heard it; the defaulted comparison lets whole lists be checked at once.
struct UndoHookCall {
    mem_reference mUndo;
    void* mExtra;
    int64_t mVerb;
    bool operator==(const UndoHookCall&) const = default;
};
std::vector<UndoHookCall> gUndoHookCalls;

void RecordUndoHook(mem_reference, mem_reference undo, void* extra, int64_t verb) {
    gUndoHookCalls.push_back({undo, extra, verb});
}

TEST_F(PgEngineUndoTest, TheUndoHookHearsEachRecordMadeAndEachPerformed) {
    Start(u"abcd", 0);
    // The hook is set after Start, and the list cleared, so only the calls under test are counted.
    // The backspace at offset 0 makes no record and must stay silent.
    PgEngineRecordLock(mRecord)->undo_hook = RecordUndoHook;
    gUndoHookCalls.clear();
    EXPECT_EQ(PgEnginePrepareUndo(mRecord, kPgUndoBackspace, nullptr), nullptr);
    EXPECT_TRUE(gUndoHookCalls.empty());

    PgEngineSetSelection(mRecord, 2, 2, 0, false);
    int64_t length = 3;
    mem_reference undo = Keep(PgEnginePrepareUndo(mRecord, kPgUndoInsert, &length));
    InsertData(-1, u"XYZ");
    // Preparing is heard with no undo reference but with the caller's extra pointer; performing,
    // below, is heard the other way round.
    ASSERT_EQ(gUndoHookCalls, (std::vector<UndoHookCall>{{nullptr, &length, 0}}));
    gUndoHookCalls.clear();
    Keep(PgEnginePerformUndo(mRecord, undo, false, 0));
    EXPECT_EQ(Text(), u"abcd");
    EXPECT_EQ(gUndoHookCalls, (std::vector<UndoHookCall>{{undo, nullptr, 1}}));
}

// Typing over a highlighted range puts the range back.
TEST_F(PgEngineUndoTest, TypingOverARangeRestoresIt) {
    Start(u"hello world", 0);
    PgEngineSetSelection(mRecord, 6, 11, 0, false);
    // Replaces the highlighted "world"; the next key continues the same record, so a single undo
    // removes both keys and brings the word and its highlight back.
    Key(u"W");
    Key(u"!");
    EXPECT_EQ(Text(), u"hello W!");
    mem_reference redo = Keep(PgEnginePerformUndo(mRecord, mLast, true, 0));
    EXPECT_EQ(Text(), u"hello world");
    EXPECT_EQ(Selection(), std::make_pair(int64_t(6), int64_t(11)));
    Keep(PgEnginePerformUndo(mRecord, redo, false, 0));
    EXPECT_EQ(Text(), u"hello W!");
}

TEST_F(PgEngineUndoTest, InsertionAtTheSelectionUndoesAndRedoes) {
    Start(u"abcd", 2);
    // The record is prepared before the text goes in, so it has to be told how much will come.
    // This must match the units inserted.
    int64_t length = 3;
    mem_reference undo = Keep(PgEnginePrepareUndo(mRecord, kPgUndoInsert, &length));
    InsertData(-1, u"XYZ");
    mem_reference redo = Keep(PgEnginePerformUndo(mRecord, undo, true, 0));
    EXPECT_EQ(Text(), u"abcd");
    EXPECT_EQ(Action(redo), -kPgUndoInsert);
    mem_reference again = Keep(PgEnginePerformUndo(mRecord, redo, true, 0));
    EXPECT_EQ(Text(), u"abXYZcd");
    Keep(PgEnginePerformUndo(mRecord, again, false, 0));
    EXPECT_EQ(Text(), u"abcd");

    // Position first, then length: two units at offset 4.
    int64_t at_length[2] = {4, 2};
    undo = Keep(PgEnginePrepareUndo(mRecord, kPgUndoInsertAt, at_length));
    InsertData(4, u"!!");
    Keep(PgEnginePerformUndo(mRecord, undo, false, 0));
    EXPECT_EQ(Text(), u"abcd");
}

// A deletion of two separate ranges comes back with its gap.
TEST_F(PgEngineUndoTest, DeletingTwoRangesComesBackWithTheGap) {
    Start(u"0123456789", 0);
    // Takes out "12" and "67" and leaves "345" between them, so the undo has to put each piece
    // back on its own side.
    const std::vector<select_pair> pairs = {{1, 3}, {6, 8}};
    mem_reference list =
        PgEngineAllocMemory(PgEngineGetMemoryGlobals(mRecord), sizeof(select_pair), 2, 0, false);
    {
        PgEngineLocked<select_pair> records(list);
        records[0] = pairs[0];
        records[1] = pairs[1];
    }
    PgEngineSetSelectionRanges(mRecord, list, 0, false);
    mem_reference undo = Keep(PgEnginePrepareUndo(mRecord, kPgUndoDelete, nullptr));
    PgEngineDeleteSelection(mRecord, list, 0);
    // The list is gone before the undo runs, so the undo record must do without it.
    PgEngineDisposeMemory(list);
    EXPECT_EQ(Text(), u"034589");
    mem_reference redo = Keep(PgEnginePerformUndo(mRecord, undo, true, 0));
    EXPECT_EQ(Text(), u"0123456789");
    Keep(PgEnginePerformUndo(mRecord, redo, false, 0));
    EXPECT_EQ(Text(), u"034589");
}

// A whole paragraph deleted and put back leaves the paragraph after it its own format.
TEST_F(PgEngineUndoTest, AParagraphPutBackLeavesItsNeighboursFormat) {
    Start(u"one\rtwo\rthree", 0);
    // The paragraph lookup leaves par_table locked, so the indent is copied out first and the
    // table unlocked after; the pointer is not used beyond that.
    const auto indent = [&](int64_t at) {
        return Locked([&](rozav_rec* rec) {
            const int64_t left = PgEngineParInfoAt(rec, at)->left_indent;
            PgEngineUnlockMemory(rec->par_table);
            return left;
        });
    };
    // Only the fields with their bits set in the mask are applied, so the zeros left in format do
    // not overwrite the other paragraph settings.
    par_info mask;
    std::memset(static_cast<void*>(&mask), 0, sizeof mask);
    std::memset(static_cast<void*>(&mask.left_indent), 0xFF, sizeof mask.left_indent);
    for (const auto& [from, left] : {std::pair<int64_t, int64_t>{0, 10}, {4, 20}, {8, 30}}) {
        par_info format{};
        format.left_indent = left;
        const select_pair paragraph{from, from + 1};
        PgEngineSetParInfo(mRecord, &paragraph, &format, &mask, 0);
    }
    // Covers "two" and its return. Once it is deleted, "three" starts at 4, so the indent there
    // must read 30, not 20.
    const select_pair second{4, 8};
    PgEngineSetSelection(mRecord, second.begin, second.end, 0, false);
    mem_reference undo = Keep(PgEnginePrepareUndo(mRecord, kPgUndoDelete, nullptr));
    PgEngineDeleteRange(mRecord, &second, 0);
    ASSERT_EQ(Text(), u"one\rthree");
    ASSERT_EQ(indent(4), 30);
    mem_reference redo = Keep(PgEnginePerformUndo(mRecord, undo, true, 0));
    EXPECT_EQ(Text(), u"one\rtwo\rthree");
    EXPECT_EQ((std::vector<int64_t>{indent(0), indent(4), indent(8)}),
              (std::vector<int64_t>{10, 20, 30}));
    Keep(PgEnginePerformUndo(mRecord, redo, false, 0));
    EXPECT_EQ(Text(), u"one\rthree");
    EXPECT_EQ(indent(4), 30);
}

TEST_F(PgEngineUndoTest, FormatChangeRestoresRunsAndKeepsNewFonts) {
    Start(u"abcdef", 0);
    const auto runs = Runs();
    PgEngineSetSelection(mRecord, 1, 4, 0, false);
    mem_reference undo = Keep(PgEnginePrepareUndo(mRecord, kPgUndoFormat, nullptr));
    const style_info red = ColouredStyle(0xFFFF);
    style_info mask;
    std::memset(static_cast<void*>(&mask), 0, sizeof mask);
    std::memset(static_cast<void*>(&mask.fg_color), 0xFF, sizeof mask.fg_color);
    // The null range stands for the current selection, 1 to 4.
    PgEngineSetStyleInfo(mRecord, nullptr, &red, &mask, 0);
    const auto changed = Runs();
    // If the style had changed nothing, the comparison after the undo would pass without proving
    // anything.
    ASSERT_NE(changed, runs);
    // Measured after the change: undoing restores the runs but must leave the font table at this
    // size.
    const int64_t fonts =
        Locked([](rozav_rec* rec) { return PgEngineGetMemorySize(rec->font_table); });
    mem_reference redo = Keep(PgEnginePerformUndo(mRecord, undo, true, 0));
    EXPECT_EQ(Runs(), runs);
    EXPECT_EQ(Locked([](rozav_rec* rec) { return PgEngineGetMemorySize(rec->font_table); }), fonts);
    EXPECT_EQ(Action(redo), -kPgUndoFormat);
    Keep(PgEnginePerformUndo(mRecord, redo, false, 0));
    EXPECT_EQ(Runs(), changed);
    EXPECT_EQ(Text(), u"abcdef");
}

// A record that no longer fits the text is a failure, not a cut at random.
TEST_F(PgEngineUndoTest, ARecordThatNoLongerFitsIsRaised) {
    Start(u"ab", 2);
    Key(u"c");
    Key(u"d");
    const select_pair all{0, 4};
    // No record is prepared for this deletion, so mLast still describes "cd" at 2 to 4 in a text
    // that is now empty. The undo must throw and leave the text alone.
    PgEngineDeleteRange(mRecord, &all, 0);
    EXPECT_THROW((void)PgEnginePerformUndo(mRecord, mLast, true, 0), PgEngineFailure);
    EXPECT_EQ(Text(), u"");
}
