// The labels of a header being edited: each takes the room of its name and is drawn as it; any
// other object keeps the room it was given and draws nothing.
#include "enginetext/headers/QSEmbeddedHeaderMsgHandler.h"

#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

// The recording graphics measure 7 points a byte, 10 above the baseline and 2 below.
constexpr int kWidthPerByte = 7;
// Added on both sides of the name. "Page #" has 6 bytes, so its label is 6 * 7 + 2 * 2 = 46 wide.
constexpr int kPadding = 2;

class QSEmbeddedHeaderMsgHandlerTest : public EngineTextTest {
protected:
    QSEmbeddedHeaderMsgHandlerTest() {
        // The handler is in place before any object is inserted, so every label in these tests is
        // measured and drawn by it.
        mText->Embedded().SwapEmbeddedRefMsgHandler(std::make_unique<QSEmbeddedHeaderMsgHandler>());
        mText->InsertText("one two", range::DOCUMENT, false, false);
    }

    // Matches the start of an entry only, so callers can leave out parts such as the position.
    bool Logged(const std::string& start) const {
        return std::any_of(mLog.begin(), mLog.end(),
                           [&](const std::string& entry) { return entry.rfind(start, 0) == 0; });
    }

    ScopedFixedWidthLayout mLayout;
    std::shared_ptr<QSRozavText> mText = NewText();
};

} // namespace

TEST_F(QSEmbeddedHeaderMsgHandlerTest, ALabelTakesTheRoomOfItsNameAndIsDrawnAsIt) {
    struct Case {
        int32_t kind;
        std::string name;
    };
    for (const Case& label : {Case{1, "Page #"}, Case{3, "Scene #"}, Case{7, "File Name"}}) {
        SCOPED_TRACE(label.name);
        // Emptied for each label, so an entry of an earlier round cannot satisfy the checks.
        mLog.clear();
        const mem_reference record = mText->Embedded().InsertEmbeddedRef(
            QSEmbeddedHeaderObject(label.kind), QSPositionSpec(0));
        ASSERT_NE(record, nullptr);
        mText->Pages().LayOutTo(mText->GetTextLength());
        EXPECT_TRUE(Logged("measure '" + label.name + "'"));
        {
            // The block releases the lock on the record before the text is drawn and edited.
            PgEngineLocked<pg_embed_rec> object(record);
            EXPECT_EQ(object->width,
                      kWidthPerByte * static_cast<int>(label.name.size()) + 2 * kPadding);
            // The 10 above the baseline and the 2 below it; the padding widens a label but adds no
            // height.
            EXPECT_EQ(object->height, 12);
            EXPECT_EQ(object->descent, 2);
        }
        DrawWholeText(*mText);
        EXPECT_TRUE(Logged("text '" + label.name + "' at "));
        // The label takes two units at the start. Removing them brings back "one two" for the next
        // round.
        mText->Editing().RemoveText(QSRangeSpec(0, 2));
    }
}

TEST_F(QSEmbeddedHeaderMsgHandlerTest, AnUnknownKindOrAnotherObjectKeepsItsRoomAndDrawsNoName) {
    QSEmbeddedRef other(QSEmbeddedRef::kDualDialogue);
    other.SetSize({30, 20});
    const mem_reference unknown =
        mText->Embedded().InsertEmbeddedRef(QSEmbeddedHeaderObject(9), QSPositionSpec(0));
    // The label before it takes offsets 0 and 1, so 5 is just behind "one".
    const mem_reference kept = mText->Embedded().InsertEmbeddedRef(other, QSPositionSpec(5));
    mText->Pages().LayOutTo(mText->GetTextLength());
    DrawWholeText(*mText);
    EXPECT_FALSE(Logged("text '"));
    PgEngineLocked<pg_embed_rec> label(unknown);
    // Kind 9 has no name, so it gets neither a measured width nor the padding.
    EXPECT_EQ(label->width, 0);
    PgEngineLocked<pg_embed_rec> object(kept);
    EXPECT_EQ(object->width, 30);
}
