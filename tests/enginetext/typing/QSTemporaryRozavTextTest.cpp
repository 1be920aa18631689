/*
 * Checks that a temporary text can be laid over a record owned by another text and leave it
 * untouched, and that a backspace sent through the record's insertion hook is tracked for each of
 * five element types. The record holds text, selection and an owner entry; the temporary reads the
 * first two and must not take over the third.
 */
#include "enginetext/typing/QSTemporaryRozavText.h"

#include "engine/record/PgEngineRecordAccess.h"
#include "support/core/FakeClock.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <string>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

namespace {

// A text whose paragraphs all belong to one element type, as a script's would.
class ElementText : public QSRozavText {
public:
    ElementText(QSChangeTracker* tracker, int32_t type)
        : QSRozavText(nullptr, nullptr, tracker, true), mType(type) {}
    int32_t GetElementTypeAt(int) override { return mType; }

private:
    int32_t mType;
};

class QSTemporaryRozavTextTest : public EngineTextTest {};

} // namespace

TEST_F(QSTemporaryRozavTextTest, LeavesTheRecordToItsOwner) {
    const std::shared_ptr<QSRozavText> owner = NewText();
    owner->InsertText("abcdef", range::DOCUMENT, false, false);
    owner->Selection().SetSelection(QSRangeSpec(2, 4), false);
    {
        // The inner scope ends the temporary before the owner is checked again, since its
        // destructor could release or reassign the shared record.
        QSTemporaryRozavText temporary(owner->GetRozavRef(), true, nullptr, nullptr, nullptr);
        EXPECT_EQ(temporary.GetText(range::DOCUMENT, 0), "abcdef");
        EXPECT_EQ(temporary.GetSelection(), Range(2, 4));
        EXPECT_EQ(QSRozavWrapper::GetOwner(owner->GetRozavRef()), owner.get());
    }
    EXPECT_EQ(QSRozavWrapper::GetOwner(owner->GetRozavRef()), owner.get());
    EXPECT_EQ(owner->GetText(range::DOCUMENT, 0), "abcdef");
    EXPECT_EQ(owner->GetSelection(), Range(2, 4));
    owner->InsertText("x", QSRangeSpec(6), false, false);
    EXPECT_EQ(owner->GetText(range::DOCUMENT, 0), "abcdefx");
}

// Speech paragraphs are worked on through a temporary text over the record; the deletion a
// key makes there is tracked as anywhere else.
TEST_F(QSTemporaryRozavTextTest, TrackedDeleteKeysMarkTextInEveryElement) {
    FakeWallClock clock{5000};
    for (const int32_t type : {0, 1, 7, 8, 9}) {
        SCOPED_TRACE(type);
        TwoWriterTracker tracker;
        // The text is filled with tracking off, so that "abcdef" is not the writer's own addition,
        // which a backspace would remove outright and leave no mark.
        tracker.SetTrackingState(0);
        ElementText text(&tracker, type);
        text.InsertText("abcdef", range::DOCUMENT, false, false);
        tracker.SetTrackingState(1);
        text.Selection().SetSelection(QSRangeSpec(3), false);
        pg_record_hooks hooks{};
        PgEngineGetHooks(text.GetRozavRef(), &hooks);
        const uint16_t backspace = 0x0008;
        int64_t answer = 0;
        {
            // The lock is held just for the hook call and released before the text is read.
            PgEngineRecordLock rec(text.GetRozavRef());
            answer = hooks.insert_text_hook(rec.Get(), &backspace, 1, -1, 0, 0, 0, 1);
        }
        EXPECT_EQ(answer, 0);
        EXPECT_EQ(text.GetText(range::DOCUMENT, 0), "abcdef");
        EXPECT_EQ(text.GetFontSpec(QSRangeSpec(2, 3)).GetTrackedDeletionNumber(), 1);
        // The caret steps back over the marked "c" from 3 to 2, so the next backspace would meet
        // "b".
        EXPECT_EQ(text.GetSelection(), Range(2, 2));
        EXPECT_EQ(QSRozavWrapper::GetOwner(text.GetRozavRef()), &text);
    }
}
