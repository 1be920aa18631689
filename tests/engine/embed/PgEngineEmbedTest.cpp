/*
 * Tests objects embedded in text: how they are made, inserted, measured, drawn, found, deleted,
 * copied, clicked, resized and framed. An object takes two units of text and is held by the style
 * of those units, so it lives as long as a style refers to it. Inserted objects get Listen as
 * their callback, which logs messages in gHeard and passes all but the mouse messages on to the
 * engine's placeholder. Tests then compare the text, the styles and the log, and some count live
 * memory references to show that nothing is left over.
 */
#include "engine/embed/PgEngineEmbed.h"

#include "engine/display/PgEngineDisplay.h"
#include "engine/editing/PgEngineInsertText.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/tracking/PgEngineTracking.h"
#include "support/engine/LayoutTestRecord.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What the test callback heard, message by message.
struct Heard {
    int64_t message;
    int64_t type;
    rectangle frame;
    int64_t value;
};
std::vector<Heard> gHeard;
// What Listen answers to a mouse message. It is global, like the log, because the callback is a
// plain function that carries no test state.
int64_t gClickAnswer = 0;

int64_t Listen(rozav_rec* rec, pg_embed_rec* object, int64_t type, int64_t message, int64_t value,
               void* first, void* second) {
    Heard heard{message, type, {}, value};
    // The first argument is read as a rectangle for the draw message alone; for other messages the
    // logged frame stays empty.
    if (message == kPgEmbedDraw)
        heard.frame = *static_cast<const rectangle*>(first);
    gHeard.push_back(heard);
    // The range test relies on the mouse messages having consecutive values. They are answered
    // here, after being logged, so a test can tell the callback's answer from the engine's. Other
    // messages go on to the placeholder, which keeps measuring, copying and disposal working while
    // they are logged.
    if (message >= kPgEmbedMouseDown && message <= kPgEmbedDoubleClick)
        return gClickAnswer;
    return PgEngineDrawEmbedPlaceholder(rec, object, type, message, value, first, second);
}

int Count(int64_t message) {
    int count = 0;
    for (const Heard& heard : gHeard)
        count += heard.message == message;
    return count;
}

} // namespace

class PgEngineEmbedTest : public LayoutTestRecord {
protected:
    PgEngineEmbedTest() {
        // The globals outlive a test, so messages and answers from the one before have to be
        // cleared here.
        gHeard.clear();
        gClickAnswer = 0;
        SetPage({0, 0, 100000, 120});
        PgEngineSetActive(mRecord);
    }

    // A type-12 object of the program's kind, 30 wide and 20 high with 5 below the baseline.
    mem_reference NewObject(int64_t flags = kPgEmbedCopyData) {
        const char data[] = "object data";
        mem_reference object =
            PgEngineNewEmbedRef(&mMemory, kPgEmbedUserData, data, sizeof data, flags, 0, 77, false);
        PgEngineLocked<pg_embed_rec> record(object);
        // An object made from plain bytes starts with no size of its own, so its measures are
        // written into the record before it is inserted.
        record->width = 30;
        record->height = 20;
        record->descent = 5;
        return object;
    }
    void InsertObject(int64_t offset, mem_reference object) {
        PgEngineInsertEmbed(mRecord, object, offset, 0, Listen, 5, 0);
    }
    void Type(const std::u16string& keys) {
        // The keys go in as typed ones, so control characters act instead of being inserted: 0x08
        // and 0x7F delete, 0x1C and 0x1D move the caret.
        PgEngineInsertText(mRecord, reinterpret_cast<const uint16_t*>(keys.data()),
                           int64_t(keys.size()), -1, kPgInsertKey, 0, 0);
    }
    int64_t Caret() {
        int64_t first = 0;
        int64_t last = 0;
        PgEngineGetSelection(mRecord, &first, &last, nullptr, nullptr);
        return first;
    }
    style_info StyleAt(int64_t offset) {
        return Locked([&](rozav_rec* rec) {
            // PgEngineStyleAt leaves the style table locked, so the style is copied first and the
            // table unlocked after; the pointer is not used beyond that.
            const style_info style = *PgEngineStyleAt(rec, offset);
            PgEngineUnlockMemory(rec->style_table);
            return style;
        });
    }
    int64_t LiveReferences() {
        int64_t live = 0;
        // Counts the slots of the memory registry that hold a reference, at 8 bytes a slot. Equal
        // counts before and after show that as many references were released as were made.
        auto* slots = reinterpret_cast<mem_reference*>(mMemory.registry->data);
        for (int64_t i = 0; i < mMemory.registry->size / 8; ++i)
            live += slots[i] != nullptr;
        return live;
    }
};

TEST_F(PgEngineEmbedTest, AnObjectTakesItsSizeAndDescentFromItsFrame) {
    // 25.0 as 16.16: the descent is a quarter of the height.
    const rectangle frame{0, 0, 40, 100};
    mem_reference object =
        PgEngineNewEmbedRef(&mMemory, kPgEmbedRect, &frame, 0, 0, 25 << 16, 9, false);
    {
        PgEngineLocked<pg_embed_rec> record(object);
        EXPECT_EQ(record->version, kPgEmbedVersion);
        EXPECT_EQ(record->width, 100);
        EXPECT_EQ(record->height, 40);
        // The baseline value 25 << 16 means 25 percent, and a quarter of the height 40 is 10.
        EXPECT_EQ(record->descent, 10);
        EXPECT_EQ(std::vector<int16_t>(record->insets, record->insets + 4),
                  (std::vector<int16_t>{1, 1, 1, 1}));
        EXPECT_EQ(record->refcon, 9);
        EXPECT_EQ(record->share_count, 0);
    }
    PgEngineDisposeEmbedRef(object);

    // A negative baseline value is the descent itself; the shared flag counts one user.
    const rectangle round{0, 0, 10, 10};
    object = PgEngineNewEmbedRef(&mMemory, kPgEmbedRoundRect, &round, 0, 0, -(3 << 16), 0, true);
    {
        PgEngineLocked<pg_embed_rec> record(object);
        EXPECT_EQ(record->descent, 3);
        EXPECT_EQ(record->data_size, 16);
        EXPECT_EQ(record->share_count, 1);
        EXPECT_TRUE(record->embed_type & kPgEmbedShared);
    }
    PgEngineDisposeEmbedRef(object);
}

TEST_F(PgEngineEmbedTest, TheCallersBytesAreCopiedAndUnknownTypesKeepNothing) {
    const int64_t before = LiveReferences();
    const char data[] = "abc";
    mem_reference object = PgEngineNewEmbedRef(&mMemory, kPgEmbedUserData, data, 3, 0, 0, 0, false);
    {
        PgEngineLocked<pg_embed_rec> record(object);
        auto* copy = static_cast<mem_reference>(record->data);
        ASSERT_NE(copy, nullptr);
        // Exactly the 3 bytes asked for are copied, without the literal's closing zero.
        EXPECT_EQ(PgEngineGetMemorySize(copy), 3);
        PgEngineLocked<char> bytes(copy);
        EXPECT_EQ(std::string(bytes.Get(), 3), "abc");
        EXPECT_EQ(record->width, 0);
    }
    PgEngineDisposeEmbedRef(object);

    int value = 5;
    // Type 300 is not one the engine knows, so the pointer passed with it is not kept and there is
    // nothing to release but the object.
    object = PgEngineNewEmbedRef(&mMemory, 300, &value, 4, 0, 0, 0, false);
    {
        PgEngineLocked<pg_embed_rec> record(object);
        EXPECT_EQ(record->data, nullptr);
    }
    PgEngineDisposeEmbedRef(object);
    EXPECT_EQ(LiveReferences(), before);
}

TEST_F(PgEngineEmbedTest, AnInsertedObjectIsTwoUnitsMeasuredAndDrawnThroughItsCallback) {
    Insert(0, "abcd");
    mem_reference object = NewObject();
    InsertObject(2, object);
    EXPECT_EQ(Text(), u"ab[]cd");
    // The caret ends after both units, at 2 + 2. The share count of 1 below stands for the style
    // that now holds the object; an object made without the shared flag starts at 0.
    EXPECT_EQ(Caret(), 4);
    EXPECT_EQ(Count(kPgEmbedAttached), 1);
    const style_info style = StyleAt(2);
    EXPECT_EQ(PgEngineEmbedOf(&style), object);
    EXPECT_EQ(style.char_bytes, 1);
    EXPECT_EQ(style.embed_style_refcon, 5);
    EXPECT_EQ(style.embed_refcon, 77);
    // The object stands 15 above the baseline (plus its top inset of 0) and 5 below it.
    EXPECT_EQ(style.ascent, 15);
    {
        PgEngineLocked<pg_embed_rec> record(object);
        EXPECT_EQ(record->share_count, 1);
    }

    LayOut();
    EXPECT_GT(Count(kPgEmbedMeasure), 0);
    // Half the object's width on each unit: "cd" starts 30 after "b".
    rectangle after;
    PgEngineCharRect(mRecord, 4, false, false, &after);
    // Two characters of 6 come before the object, so it starts at 12. Its width of 30 is spread
    // over its two units, and the text after it begins at 42.
    EXPECT_EQ(after.left, 12 + 30);

    Locked([](rozav_rec* rec) {
        return PgEngineDisplay(rec, nullptr, 0, -1, nullptr, nullptr, 5, false);
    });
    // One draw for two units: the object must not be drawn again for its second unit.
    ASSERT_EQ(Count(kPgEmbedDraw), 1);
    const Heard& drawn = *std::find_if(gHeard.begin(), gHeard.end(),
                                       [](const Heard& h) { return h.message == kPgEmbedDraw; });
    EXPECT_EQ(drawn.type, kPgEmbedUserData);
    EXPECT_EQ(drawn.value, 2) << "the object's offset in the text";
    EXPECT_EQ(drawn.frame.left, 12);
    EXPECT_EQ(drawn.frame.right, 42);
    EXPECT_EQ(drawn.frame.bottom - drawn.frame.top, 20);
    // The text beside it is drawn as text, and the object's units are not.
    for (const FakeDevice::DrawnRun& run : mDevice.mRuns)
        EXPECT_EQ(run.text.find(u'['), std::u16string::npos);
}

TEST_F(PgEngineEmbedTest, ObjectsAreFoundByCountPlaceAndCallerValue) {
    Insert(0, "one two");
    mem_reference first = NewObject();
    mem_reference second = NewObject();
    InsertObject(3, first);
    PgEngineInsertEmbed(mRecord, second, 7, 0, Listen, 6, 0);
    EXPECT_EQ(Text(), u"one[] t[]wo");

    const select_pair whole{0, 11};
    EXPECT_EQ(PgEngineCountEmbeds(mRecord, &whole), 2);
    int64_t offset = -1;
    EXPECT_EQ(PgEngineGetNthEmbed(mRecord, &whole, 2, &offset, nullptr), second);
    EXPECT_EQ(offset, 7);
    EXPECT_EQ(PgEngineGetNthEmbed(mRecord, &whole, 3, &offset, nullptr), nullptr);

    struct Case {
        const char* name;
        int64_t from;
        int64_t value;
        int64_t mask;
        mem_reference object;
        int64_t offset;
    };
    const Case cases[] = {
        {"any object from the start", 0, 0, 0, first, 3},
        {"from inside an object: its start", 4, 0, 0, first, 3},
        {"the caller value picks", 0, 6, 0xFF, second, 7},
        {"none after the last", 9, 0, 0, nullptr, 11},
        {"none at the end", 11, 0, 0, nullptr, 11},
    };
    // A mask of 0 lets any object match, while value 6 with mask 0xFF passes over the first
    // object, inserted with 5, and picks the second. A start at 4, on the first object's second
    // unit, goes back to its begin at 3. When nothing is found, the offset is set to the end of
    // the text, 11.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t at = c.from;
        EXPECT_EQ(PgEngineNextEmbed(mRecord, &at, c.value, c.mask), c.object);
        EXPECT_EQ(at, c.offset);
    }
    // Both objects carry 77, so the first one in the text is the answer. The id is looked up
    // instead where one certain object is wanted.
    EXPECT_EQ(PgEngineFindEmbedByRefcon(mRecord, 77), first);
    const style_info style = StyleAt(7);
    EXPECT_EQ(PgEngineFindEmbedById(mRecord, style.embed_id), second);
    EXPECT_EQ(PgEngineEmbedIndex(mRecord, &style), 2);
}

// A range may begin before, at, inside or after an object, or be empty there; each finds the
// objects whose units it meets, however many runs lie before it.
TEST_F(PgEngineEmbedTest, ARangeFindsTheObjectsItMeetsWhereverItBegins) {
    Insert(0, "one two");
    mem_reference first = NewObject();
    mem_reference second = NewObject();
    InsertObject(3, first);
    InsertObject(7, second);
    ASSERT_EQ(Text(), u"one[] t[]wo");
    const struct Case {
        select_pair range;
        int64_t count;
        mem_reference object;
        int64_t offset;
    } cases[] = {
        {{0, 11}, 2, first, 3},    {{3, 4}, 1, first, 3},      {{4, 5}, 1, first, 3},
        {{5, 7}, 0, nullptr, -1},  {{5, 8}, 1, second, 7},     {{8, 11}, 1, second, 7},
        {{9, 11}, 0, nullptr, -1}, {{4, 4}, 1, first, 3},      {{5, 5}, 0, nullptr, -1},
        {{7, 7}, 1, second, 7},    {{11, 11}, 0, nullptr, -1},
    };
    // The objects cover 3 to 5 and 7 to 9. The range 4 to 5 meets the first through its second
    // unit alone, and the offset reported is still its begin, 3. An empty range counts an object
    // when it lies at its begin or inside, as at 7 or 4, but not at its end, as at 5. When nothing
    // is found, the offset keeps the -1 it came with.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.range.begin) + "-" + std::to_string(c.range.end));
        EXPECT_EQ(PgEngineCountEmbeds(mRecord, &c.range), c.count);
        int64_t offset = -1;
        EXPECT_EQ(PgEngineGetNthEmbed(mRecord, &c.range, 1, &offset, nullptr), c.object);
        EXPECT_EQ(offset, c.offset);
    }
}

TEST_F(PgEngineEmbedTest, DeletingEitherUnitDeletesTheWholeObject) {
    const int64_t before = LiveReferences();
    struct Case {
        const char* name;
        int64_t caret;
        char16_t key;
    };
    const Case cases[] = {
        {"backspace after it", 4, 0x08},
        {"forward delete before it", 2, 0x7F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRecord();
        Insert(0, "abcd");
        InsertObject(2, NewObject());
        PgEngineSetSelection(mRecord, c.caret, c.caret, 0, false);
        // The caret stands beside just one of the two units, and a single key has to take both
        // away, or half an object would remain in the text.
        Type(std::u16string(1, c.key));
        EXPECT_EQ(Text(), u"abcd");
        // Typing there gives plain text, not the object again.
        Type(u"x");
        EXPECT_EQ(Text(), u"abxcd");
        const select_pair whole{0, 5};
        EXPECT_EQ(PgEngineCountEmbeds(mRecord, &whole), 0);
        // The object goes with the last style that holds it.
        gHeard.clear();
        // Deleting the text does not dispose of the object, because its style is still in the
        // record's table. It goes when the record is replaced, so the log is emptied right before,
        // and the count of references then returns to that of an empty record.
        NewRecord();
        EXPECT_EQ(Count(kPgEmbedDispose), 1);
        EXPECT_EQ(LiveReferences(), before);
    }
}

TEST_F(PgEngineEmbedTest, TypingAfterAnObjectInsertsPlainTextInItsFont) {
    Insert(0, "ab");
    InsertObject(2, NewObject());
    Type(u"xy");
    EXPECT_EQ(Text(), u"ab[]xy");
    const style_info typed = StyleAt(4);
    EXPECT_EQ(PgEngineEmbedOf(&typed), nullptr);
    EXPECT_EQ(typed.char_bytes, 0);
    EXPECT_EQ(typed.font_index, StyleAt(0).font_index);
    const select_pair whole{0, 6};
    EXPECT_EQ(PgEngineCountEmbeds(mRecord, &whole), 1);
    // The caret steps over the object whole.
    PgEngineSetSelection(mRecord, 2, 2, 0, false);
    // One step right goes from 2 to 4 and one step left goes back, so the caret never rests at 3,
    // between the two units.
    Type(u"\x1D");
    EXPECT_EQ(Caret(), 4);
    Type(u"\x1C");
    EXPECT_EQ(Caret(), 2);
}

TEST_F(PgEngineEmbedTest, CopyingAStyleThatCopiesItsDataGivesTheCopyItsOwnObject) {
    Insert(0, "ab");
    mem_reference object = NewObject(kPgEmbedCopyData);
    InsertObject(1, object);
    style_info copy = StyleAt(1);
    // The changed colour keeps the copy from matching the style already in the table, so a new
    // style has to be added, and it lands at the end of the table.
    copy.fg_color.red = 0x1234;
    // Reason 6 is a paste.
    Locked([&](rozav_rec* rec) { return PgEngineFindOrAddStyle(rec, rec, 6, &copy); });
    const style_info added = Locked([&](rozav_rec* rec) {
        PgEngineLocked<style_info> styles(rec->style_table);
        return styles[styles.Count() - 1];
    });
    EXPECT_NE(PgEngineEmbedOf(&added), object);
    EXPECT_EQ(Count(kPgEmbedDuplicate), 1);
    PgEngineLocked<pg_embed_rec> original(object);
    PgEngineLocked<pg_embed_rec> duplicate(PgEngineEmbedOf(&added));
    EXPECT_EQ(duplicate->share_count, 1);
    // The two objects share no memory, so disposing of one leaves the other's data in place. The
    // copy also gets an id of its own, which keeps a search by id unambiguous.
    EXPECT_NE(duplicate->data, original->data);
    EXPECT_NE(added.embed_id, StyleAt(1).embed_id);
}

TEST_F(PgEngineEmbedTest, AClickOnTheObjectGoesToItsCallback) {
    Insert(0, "ab");
    InsertObject(2, NewObject());
    LayOut();
    rectangle rect;
    const select_pair whole{0, 4};
    mem_reference object = PgEngineGetNthEmbed(mRecord, &whole, 1, nullptr, nullptr);
    PgEngineGetEmbedRect(mRecord, object, 2, &rect);
    EXPECT_EQ(rect.right - rect.left, 30);
    const co_ordinate inside{rect.top + 2, rect.left + 2};

    gClickAnswer = 1;
    // The 1 returned is gClickAnswer, passed through from Listen. Each mouse down in this test is
    // followed by a mouse up, so that one click is over before the next begins.
    EXPECT_EQ(PgEngineTrackClick(mRecord, &inside, kPgMouseDown, 0, 0, false), 1);
    EXPECT_EQ(Count(kPgEmbedMouseDown), 1);
    PgEngineTrackClick(mRecord, &inside, kPgMouseUp, 0, 0, false);
    EXPECT_EQ(Count(kPgEmbedMouseUp), 1);
    // With the last argument true the callback is asked as well whether the point is inside, which
    // shows as one more message in the log.
    EXPECT_EQ(PgEngineEmbedAtPoint(mRecord, &inside, nullptr, nullptr, true), object);
    EXPECT_EQ(Count(kPgEmbedPointInside), 1);

    // A double click is its own message; a click with other modifiers is text's.
    PgEngineTrackClick(mRecord, &inside, kPgMouseDown, kPgSelectWords, 0, false);
    EXPECT_EQ(Count(kPgEmbedDoubleClick), 1);
    PgEngineTrackClick(mRecord, &inside, kPgMouseUp, 0, 0, false);
    // gClickAnswer is still 1, so the 0 returned shows that the answer did not come from the
    // object's callback.
    EXPECT_EQ(PgEngineTrackClick(mRecord, &inside, kPgMouseDown, kPgSelectExtend, 0, false), 0);
    PgEngineTrackClick(mRecord, &inside, kPgMouseUp, 0, 0, false);
}

TEST_F(PgEngineEmbedTest, ANewSizeRaisesTheLine) {
    Insert(0, "ab");
    InsertObject(1, NewObject());
    LayOut();
    const rectangle taller{0, 0, 50, 30};
    const int64_t descent = 5;
    PgEngineSetNthEmbedSize(mRecord, 1, nullptr, &taller, &descent, 0);
    const select_pair whole{0, 4};
    PgEngineSetNthEmbedSize(mRecord, 1, &whole, &taller, &descent, 0);
    // The ascent is the new height less the descent, 50 - 5 = 45.
    EXPECT_EQ(StyleAt(1).ascent, 45);
    LayOut();
    rectangle rect{};
    int64_t below = 0;
    EXPECT_EQ(PgEngineGetEmbedInfo(mRecord, 1, &whole, &rect, &below, nullptr), 1);
    EXPECT_EQ(rect.bottom - rect.top, 50);
    EXPECT_EQ(below, 5);
    // The range holds one object, so asking for a second gives -1. The places for results may be
    // null when they are not wanted.
    EXPECT_EQ(PgEngineGetEmbedInfo(mRecord, 2, &whole, nullptr, nullptr, nullptr), -1);
}

TEST_F(PgEngineEmbedTest, BordersWidenTheInsets) {
    struct Case {
        const char* name;
        int16_t kind;
        int16_t pen;
        std::vector<int16_t> insets;
    };
    const Case cases[] = {
        {"a frame", 1, 0, {3, 3, 3, 3}},
        {"a frame with a shadow", 1, 4, {3, 5, 3, 5}},
        {"a frame of pen kind 1 counts four times", 1, 1, {9, 9, 9, 9}},
        {"the top edge", 2, 0, {3, 1, 1, 1}},
        {"the right edge", 5, 0, {1, 1, 1, 3}},
        {"no border", 0, 0, {1, 1, 1, 1}},
    };
    // Each side starts with an inset of 1, and the last argument, 2, is added on every bordered
    // side: 1 + 2 = 3. The shadow adds 2 more to the second and fourth inset, giving 5. Pen kind 1
    // counts the 2 four times, so a side becomes 1 + 8 = 9. A single edge changes one inset and
    // leaves the others at 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rectangle frame{0, 0, 10, 10};
        mem_reference object =
            PgEngineNewEmbedRef(&mMemory, kPgEmbedRect, &frame, 0, 0, 0, 0, false);
        PgEngineSetEmbedBorder(object, c.kind, c.pen, nullptr, 2);
        {
            PgEngineLocked<pg_embed_rec> record(object);
            EXPECT_EQ(std::vector<int16_t>(record->insets, record->insets + 4), c.insets);
        }
        PgEngineDisposeEmbedRef(object);
    }
}
