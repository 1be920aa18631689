#include "enginetext/text/QSRozavTextInput.h"

#include "core/events/QSKeyEvent.h"
#include "engine/tracking/PgEngineTracking.h"
#include "support/core/ScopedStringTables.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

namespace {

QSKeyEvent Typed(const std::string& characters) {
    return QSKeyEvent(false, false, false, 0, QSKey(characters), "", false);
}

// A text given a linked copy, as the paged text keeps its paginated one.
class LinkedText : public QSRozavText {
public:
    LinkedText() : QSRozavText(nullptr, nullptr, nullptr, true) { SetLinkedText(mCopy); }
    std::shared_ptr<QSRozavText> mCopy =
        std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
};

class QSRozavTextInputTest : public EngineTextTest {
protected:
    std::string All(QSRozavText& text) { return text.GetText(range::DOCUMENT, 0); }

    ScopedFixedWidthLayout mLayout;
};

} // namespace

// The capitaliser starts again from the two units before a caret that moved since the last key:
// a sentence's end and a blank start a sentence, a return does, a word's middle does not.
TEST_F(QSRozavTextInputTest, AMovedCaretRestartsTheCapitaliserFromTheTextBeforeIt) {
    const ScopedStringTables tables;
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"after a sentence and a blank", "Done. ", "A"},
        {"in a word", "Done", "a"},
        {"after a blank in a sentence", "Done and ", "a"},
        {"after a return", "Done.\r", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QSRozavText> text = NewText();
        text->InsertText(c.text, range::DOCUMENT, false, false);
        const int end = text->GetTextLength();
        text->SetSelectionRange(QSRangeSpec(end), false);
        QSKeyEvent event = Typed("a");
        const Range caret(end, end);
        text->GetInput().FeedSentenceCapitalizer(event, caret, text->GetParagraphRange(end));
        EXPECT_EQ(event.GetKey().GetCharacters(), c.expected);
    }
}

// Keys, caret movement and clicks reach the linked copy as well as the text.
TEST_F(QSRozavTextInputTest, TheLinkedTextFollowsKeysMovesAndClicks) {
    LinkedText text;
    text.InsertText("one two", range::DOCUMENT, false, false);
    text.SetSelectionRange(QSRangeSpec(3), false);
    text.mCopy->SetSelectionRange(QSRangeSpec(3), false);

    QSKeyEvent key = Typed("x");
    text.KeyDown(key);
    EXPECT_TRUE(key.WasEaten());
    EXPECT_EQ(All(text), "onex two");
    EXPECT_EQ(All(*text.mCopy), "onex two");

    EXPECT_TRUE(text.MoveSelection(0, 1, false));
    EXPECT_EQ(text.GetSelection(), Range(5, 5));
    EXPECT_EQ(text.mCopy->GetSelection(), Range(5, 5));

    text.SetPaintSurface(ViewSurface({0, 0, 612, 400}), false);
    text.GetInput().TrackMouseSelection({1 * 6 + 1, 6}, kPgMouseDown, 0);
    text.GetInput().TrackMouseSelection({1 * 6 + 1, 6}, kPgMouseUp, 0);
    EXPECT_EQ(text.GetSelection(), Range(1, 1));
    EXPECT_EQ(text.mCopy->GetSelection(), Range(1, 1));

    text.GetInput().ClickSelect({4 * 6 + 1, 6});
    EXPECT_EQ(text.GetSelection(), Range(4, 4));
    EXPECT_EQ(text.mCopy->GetSelection(), Range(4, 4));
}
