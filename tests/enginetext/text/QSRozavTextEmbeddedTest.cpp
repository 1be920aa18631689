/*
 * Checks objects embedded in a text, from insertion to drawing, on a text that starts as "one
 * two". An object goes in through Embedded(), is stored as an engine record, and comes back by
 * offset, by point, by kind or by walking a range. A recording handler, swapped in before the
 * first insertion, logs what layout and drawing ask of it, so a test must lay out or draw before
 * it counts entries. Offsets count two units for each object, which the plain reading shows as
 * "[]".
 */
#include "enginetext/text/QSRozavText.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/bridge/QSRozavEmbedData.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/text/QSEmbeddedRefMsgHandler.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/enginetext/embedded/NoteObject.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

namespace {

// An object of the given kind, 30 wide and 20 high, standing 15 above its baseline.
QSEmbeddedRef Object(int kind, int32_t userData = 0) {
    QSEmbeddedRef made(kind);
    made.SetSize({30, 20});
    made.SetBaseline(15);
    made.SetUserData(userData);
    return made;
}

// Notes every object the engine asks it to measure or draw.
class RecordingHandler : public QSEmbeddedRefMsgHandler {
public:
    explicit RecordingHandler(std::vector<std::string>& log) : mLog(log) {}

protected:
    void Measure(QSRozavText&, const QSRozavEmbeddedRef& object, const QSEmbedMessage&) override {
        mLog.push_back("measure " + std::to_string(object.GetKind()));
    }
    void Draw(QSRozavText&, const QSRozavEmbeddedRef& object, const QSGenericRect<int>& frame,
              const QSEmbedMessage&) override {
        // The width logged is that of the frame handed to the handler, not the object's own size,
        // so "draw 3 30 wide" also shows that the size came through layout.
        mLog.push_back("draw " + std::to_string(object.GetKind()) + " " +
                       std::to_string(frame.width) + " wide");
    }

private:
    // Held by reference: the handler is handed over to the text, and its entries still land in the
    // fixture's vector, where Heard counts them.
    std::vector<std::string>& mLog;
};

class QSRozavTextEmbeddedTest : public EngineTextTest {
protected:
    QSRozavTextEmbeddedTest() {
        mText->Embedded().SwapEmbeddedRefMsgHandler(std::make_unique<RecordingHandler>(mHeard));
        mText->InsertText("one two", range::DOCUMENT, false, false);
    }

    void DrawText() { DrawWholeText(*mText); }
    int Heard(const std::string& entry) const {
        return static_cast<int>(std::count(mHeard.begin(), mHeard.end(), entry));
    }
    // Gathers offset and kind in the order of the visit, so one comparison checks order, positions
    // and kinds together.
    std::vector<std::pair<int, int>> Visited(QSDirection direction, Range within) {
        std::vector<std::pair<int, int>> visited;
        mText->Embedded().VisitEmbeddedRefs(direction, within,
                                            [&](const QSRozavEmbeddedRef& object, int at) {
                                                visited.emplace_back(at, object.GetKind());
                                            });
        return visited;
    }

    // Members are built in declaration order, so the fixed-width layout is in place before NewText
    // makes the text.
    ScopedFixedWidthLayout mLayout;
    std::shared_ptr<QSRozavText> mText = NewText();
    std::vector<std::string> mHeard;
};

} // namespace

TEST_F(QSRozavTextEmbeddedTest, AnObjectMidParagraphIsTwoUnitsMeasuredAndDrawnThroughItsHandler) {
    const mem_reference record = mText->Embedded().InsertEmbeddedRef(
        Object(QSEmbeddedRef::kDualDialogue, 41), QSPositionSpec(3));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(mText->GetTextLength(), 9);
    EXPECT_EQ(mText->GetText16(range::DOCUMENT, 0), u"one[] two");
    // Naming the objects makes this reading longer than the text: "[dd]" is four characters for
    // two units, so offsets cannot be taken from it.
    EXPECT_EQ(mText->GetText(range::DOCUMENT, QSTextInterface::kNameEmbeds), "one[dd] two");
    // Both units of the object, 3 and 4, lead to the same record; 2 is the "e" of "one" and has
    // none.
    EXPECT_EQ(mText->Embedded().GetEmbedRecordAt(3), record);
    EXPECT_EQ(mText->Embedded().GetEmbedRecordAt(4), record);
    EXPECT_EQ(mText->Embedded().GetEmbedRecordAt(2), nullptr);

    const QSRozavEmbeddedRef found = mText->Embedded().GetEmbeddedRefAt(4);
    EXPECT_EQ(found.GetKind(), QSEmbeddedRef::kDualDialogue);
    EXPECT_EQ(found.GetSize(), (QSGenericDimension<int>{30, 20}));
    EXPECT_EQ(found.GetBaseline(), 15);
    EXPECT_EQ(found.GetUserData(), 41);
    {
        PgEngineLocked<pg_embed_rec> object(record);
        EXPECT_EQ(object->width, 30);
        EXPECT_EQ(object->height, 20);
        // The engine keeps the part below the baseline: height 20 less baseline 15 leaves 5.
        EXPECT_EQ(object->descent, 5);
    }

    mText->Pages().LayOutTo(mText->GetTextLength());
    // Only a minimum, as layout may measure an object more than once; the draw below is counted
    // exactly.
    EXPECT_GE(Heard("measure 3"), 1);
    DrawText();
    EXPECT_EQ(Heard("draw 3 30 wide"), 1);
    // "one" takes 18 points, the object the next 30.
    EXPECT_EQ(mText->Embedded().GetEmbeddedRefAtPoint({30, 5}).GetKind(),
              QSEmbeddedRef::kDualDialogue);
    // The object covers 18 to 48 across, so 60 falls in the word after it.
    EXPECT_TRUE(mText->Embedded().GetEmbeddedRefAtPoint({60, 5}).IsEmpty());
}

TEST_F(QSRozavTextEmbeddedTest, ObjectsAreFoundAndVisitedInEitherDirection) {
    // "[]one[] two[]": objects at 0, 5 and 11.
    mText->Embedded().InsertEmbeddedRef(Object(QSEmbeddedRef::kOmittedScene), QSPositionSpec(3));
    // Insertions shift what follows: the object put at 3 moves to 5 once this one stands at 0. The
    // text is then 11 units long, so the next object goes in at its end.
    mText->Embedded().InsertEmbeddedRef(Object(QSEmbeddedRef::kDualDialogue), QSPositionSpec(0));
    mText->Embedded().InsertEmbeddedRef(Object(QSEmbeddedRef::kEmbeddedData), QSPositionSpec(11));
    ASSERT_EQ(mText->GetText16(range::DOCUMENT, 0), u"[]one[] two[]");

    EXPECT_EQ(Visited(QSDirection::kForward, {0, 13}),
              (std::vector<std::pair<int, int>>{{0, 3}, {5, 4}, {11, 5}}));
    EXPECT_EQ(Visited(QSDirection::kBackward, {0, 13}),
              (std::vector<std::pair<int, int>>{{11, 5}, {5, 4}, {0, 3}}));
    // An object counts by its start: the one at 0 begins before this range and the one at 11 after
    // it.
    EXPECT_EQ(Visited(QSDirection::kForward, {2, 9}), (std::vector<std::pair<int, int>>{{5, 4}}));
    // An empty range visits nothing, even with an object starting right there.
    EXPECT_TRUE(Visited(QSDirection::kForward, {5, 5}).empty());
    EXPECT_TRUE(Visited(QSDirection::kForward, {7, 40}).size() == 1);

    int stops = 0;
    // The walk stops as soon as the callback returns true, and then returns true itself. The
    // object at 0 gives false, the one at 5 gives true, and the one at 11 is not reached.
    EXPECT_TRUE(mText->Embedded().VisitEmbeddedRefsWhile(
        QSDirection::kForward, {0, 13}, [&stops](const QSRozavEmbeddedRef&, int at) {
            ++stops;
            return at == 5;
        }));
    EXPECT_EQ(stops, 2);

    struct Case {
        const char* name;
        QSDirection direction;
        int from;
        int kind;
        int offset;
    };
    const Case cases[] = {
        {"any kind forward", QSDirection::kForward, 2, QSEmbeddedRef::kAnyKind, 5},
        {"from inside an object", QSDirection::kForward, 1, QSEmbeddedRef::kAnyKind, 0},
        {"a kind further on", QSDirection::kForward, 0, QSEmbeddedRef::kEmbeddedData, 11},
        {"at the offset itself", QSDirection::kForward, 5, QSEmbeddedRef::kOmittedScene, 5},
        {"none of the kind ahead", QSDirection::kForward, 6, QSEmbeddedRef::kDualDialogue, -1},
        {"backward before the offset", QSDirection::kBackward, 11, QSEmbeddedRef::kAnyKind, 5},
        {"backward past other kinds", QSDirection::kBackward, 13, QSEmbeddedRef::kDualDialogue, 0},
        {"backward from the start", QSDirection::kBackward, 0, QSEmbeddedRef::kAnyKind, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes in as the place to start and comes back as the start of the object found, or -1:
        // from 1, inside the first object, it becomes 0. Going backward, an object that starts at
        // the offset itself is passed over, so 11 gives 5.
        int offset = c.from;
        const QSRozavEmbeddedRef found =
            mText->Embedded().FindEmbeddedRef(c.direction, offset, c.kind);
        EXPECT_EQ(offset, c.offset);
        EXPECT_EQ(found.IsEmpty(), c.offset == -1);
    }
    int index = 6;
    EXPECT_TRUE(
        mText->Embedded()
            .FindEmbeddedRefOfType(index, QSEmbeddedRef::kDualDialogue, QSDirection::kForward)
            .IsEmpty());
    // Failure looks different in this search: the index ends at the text's length, 13, and not at
    // -1.
    EXPECT_EQ(index, 13);
}

TEST_F(QSRozavTextEmbeddedTest, DeletingEitherUnitDeletesTheObjectAndTypingAfterItIsPlainText) {
    for (const int unit : {3, 4}) {
        SCOPED_TRACE(unit);
        mText->Embedded().InsertEmbeddedRef(Object(QSEmbeddedRef::kDualDialogue),
                                            QSPositionSpec(3));
        // One unit is asked for and two are reported deleted, as half an object cannot stay in the
        // text.
        EXPECT_EQ(mText->DeleteText(QSRangeSpec(unit, unit + 1), 0), 2);
        EXPECT_EQ(mText->GetText16(range::DOCUMENT, 0), u"one two");
        EXPECT_EQ(mText->Embedded().GetEmbedRecordAt(3), nullptr);
    }

    mText->Embedded().InsertEmbeddedRef(Object(QSEmbeddedRef::kDualDialogue), QSPositionSpec(3));
    // The object covers 3 to 5, so the caret stands right behind it, where the typed character
    // must not become part of it.
    mText->SetSelectionRange(QSRangeSpec(5), false);
    mText->TypeText("!");
    EXPECT_EQ(mText->GetText16(range::DOCUMENT, 0), u"one[]! two");
    EXPECT_EQ(mText->Embedded().GetEmbedRecordAt(5), nullptr);
    EXPECT_TRUE(mText->Embedded().GetEmbeddedRefAt(5).IsEmpty());
}

TEST_F(QSRozavTextEmbeddedTest, AnObjectReplacesTheSelectionAndKeepsItsOwnData) {
    mText->SetSelectionRange(QSRangeSpec(3, 7), false);
    const mem_reference record =
        mText->Embedded().InsertEmbeddedRefAtSelection(NoteObject("first"));
    EXPECT_EQ(mText->GetText16(range::DOCUMENT, 0), u"one[]");

    // The wrapper is a temporary, so the new data has to reach the record itself: the reads below
    // start again from the record and from the text.
    QSRozavEmbeddedRef(record).SetEmbedData(NoteObject("second"));
    const NoteObject read = NoteObject::FromRecord(record);
    EXPECT_EQ(read.mNote, "second");
    EXPECT_EQ(read.GetKind(), QSEmbeddedRef::kOmittedScene);
    EXPECT_EQ(mText->Embedded().GetEmbeddedRefAt(3).GetKind(), QSEmbeddedRef::kOmittedScene);
}

// Bytes that are no object of the program make an empty reference that is never drawn; an
// unknown kind is the handler's to draw or not.
TEST_F(QSRozavTextEmbeddedTest, AnObjectWithoutReadableDataIsEmptyAndNeverDrawn) {
    // An engine object of the program's type whose bytes are no object of the program.
    const char junk[] = "not an object";
    // Made and inserted through the engine directly, which puts bytes into the text without a
    // QSEmbeddedRef. The size counts the closing zero, so it is 14.
    mem_reference bare = PgEngineNewEmbedRef(QKRozavDependancyMgr::Globals().mem_globals,
                                             kPgEmbedUserData, junk, sizeof junk, 0, 0, 0, false);
    {
        // The size gives the junk object a frame of its own, so a missing draw entry cannot be put
        // down to an empty one. The braces end the lock before the insertion.
        PgEngineLocked<pg_embed_rec> object(bare);
        object->width = 10;
        object->height = 10;
    }
    PgEngineInsertEmbed(mText->GetRozavRef(), bare, 0, 0, nullptr, 0, 0);
    mem_reference empty = PgEngineNewEmbedRef(QKRozavDependancyMgr::Globals().mem_globals,
                                              kPgEmbedUserData, nullptr, 0, 0, 0, 0, false);
    PgEngineInsertEmbed(mText->GetRozavRef(), empty, 2, 0, nullptr, 0, 0);
    mText->Embedded().InsertEmbeddedRef(Object(77), QSPositionSpec(4));

    EXPECT_TRUE(mText->Embedded().GetEmbeddedRefAt(0).IsEmpty());
    // The engine does hold a record at 0, but the empty reference does not hand it out.
    EXPECT_EQ(mText->Embedded().GetEmbeddedRefAt(0).GetEmbedRecord(), nullptr);
    EXPECT_TRUE(mText->Embedded().GetEmbeddedRefAt(2).IsEmpty());
    EXPECT_EQ(mText->Embedded().GetEmbeddedRefAt(4).GetKind(), 77);
    EXPECT_EQ(mText->GetText16(range::DOCUMENT, 0), u"[][][]one two");

    mText->Pages().LayOutTo(mText->GetTextLength());
    DrawText();
    EXPECT_EQ(Heard("draw 77 30 wide"), 1);
    // This is the entry that drawing the junk object as kind 0 would leave, at the width of 10 set
    // above.
    EXPECT_EQ(Heard("draw 0 10 wide"), 0);
}
