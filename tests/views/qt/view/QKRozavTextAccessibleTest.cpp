// What a screen reader reads of a text view through Qt's accessibility interfaces, and the events
// it hears while the script changes.
#include "views/qt/view/QKRozavTextAccessible.h"

#include "enginetext/text/QSRozavText.h"
#include "script/continueds/QSMoreContinued.h"
#include "support/views/qt/view/BuiltScriptView.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "views/qt/script/QKScriptRozavTextView.h"
#include "views/qt/view/QKAccessibleTextEvents.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What one event told.
struct Heard {
    // Hear fills this for each event, so it has no default. The position stays -1 for kinds whose
    // details Hear does not unpack, such as a selection change.
    QAccessible::Event type;
    int position = -1;
    QString removed;
    QString inserted;
};

// Hear is a free function with no object to write to, so what it hears goes into this one list.
// The list outlives every test, which is why ScopedClient empties it on both ends.
std::vector<Heard>& HeardEvents() {
    static std::vector<Heard> heard;
    return heard;
}

// Copies the details out by value and drops the pointer, so a recorded entry does not depend on
// how long the event lives. Each cast relies on Qt's pairing of event type and event class, so a
// new case must cast to the class that belongs to its type.
void Hear(QAccessibleEvent* event) {
    Heard heard;
    heard.type = event->type();
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        heard.position = inserted->changePosition();
        heard.inserted = inserted->textInserted();
        break;
    }
    case QAccessible::TextRemoved: {
        auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        heard.position = removed->changePosition();
        heard.removed = removed->textRemoved();
        break;
    }
    // A replacement carries both strings at one position, where the two kinds above fill one
    // string and leave the other empty.
    case QAccessible::TextUpdated: {
        auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        heard.position = updated->changePosition();
        heard.removed = updated->textRemoved();
        heard.inserted = updated->textInserted();
        break;
    }
    case QAccessible::TextCaretMoved:
        heard.position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
        break;
    // Other kinds are recorded by type alone. TextEvents decides later which of them a test gets
    // to see.
    default:
        break;
    }
    HeardEvents().push_back(heard);
}

// The two answers a test can give to the question whether a client is there. ScopedClient takes
// one of them as a function pointer.
bool Listening() { return true; }
bool NotListening() { return false; }

// While it lives, the events of the text views go to the test in place of the platform's
// clients, which an offscreen platform has none of.
class ScopedClient {
public:
    // SetClients hands back the pair it replaces. That pair is kept for the destructor, so scopes
    // that nest unwind in the right order.
    explicit ScopedClient(bool (*listening)() = &Listening)
        : mClients(QKAccessibleTextEvents::SetClients({listening, &Hear})) {
        // Drops what an earlier scope may have left, so a test starts with an empty list.
        HeardEvents().clear();
    }
    ~ScopedClient() {
        QKAccessibleTextEvents::SetClients(mClients);
        HeardEvents().clear();
    }
    // A copy would put the old clients back twice, the first time while the other scope was still
    // meant to be listening.
    ScopedClient(const ScopedClient&) = delete;
    ScopedClient& operator=(const ScopedClient&) = delete;

    // The text events heard so far, the others left out.
    static std::vector<Heard> TextEvents() {
        // Each call hands over what came since the last one and then empties the whole list, the
        // kinds left out included. A test can therefore call it and ignore the result to throw
        // away events it does not care about.
        std::vector<Heard> text;
        for (const Heard& heard : HeardEvents()) {
            switch (heard.type) {
            case QAccessible::TextInserted:
            case QAccessible::TextRemoved:
            case QAccessible::TextUpdated:
            case QAccessible::TextCaretMoved:
            case QAccessible::TextSelectionChanged:
                text.push_back(heard);
                break;
            default:
                break;
            }
        }
        HeardEvents().clear();
        return text;
    }

private:
    // The pair that was in force before this scope, put back when it ends.
    QKAccessibleTextEvents::Clients mClients;
};

// The factory has to be in place before the query, because Qt builds a widget's interface on the
// first request and then keeps it. The interface stays Qt's, so callers must not delete it.
QAccessibleInterface& Accessible(QWidget* view) {
    QKInstallRozavTextAccessibility();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    EXPECT_NE(accessible, nullptr);
    return *accessible;
}

// Tests keep this reference across edits and go on asking through it, so its answers have to
// follow the text as it is at each call.
QAccessibleTextInterface& TextOf(QWidget* view) {
    QAccessibleTextInterface* text = Accessible(view).textInterface();
    EXPECT_NE(text, nullptr);
    return *text;
}

// A stretch of text with the end left out: "Rain" in the fixture's script is (21, 25). Comparing a
// whole Range checks both ends in one expectation.
struct Range {
    int start;
    int end;
    bool operator==(const Range& other) const {
        return start == other.start && end == other.end;
    }
};

// GoogleTest finds this by argument lookup and prints both offsets when a comparison fails, in
// place of raw bytes.
std::ostream& operator<<(std::ostream& out, const Range& range) {
    return out << "(" << range.start << ", " << range.end << ")";
}

// Long enough to take several lines.
constexpr const char* kAction =
    "Rain drums on the window. Mara waits by the stove, counting the seconds between the flashes "
    "and the thunder, as she did when she was a child and the storms came in off the sea.";

// Shows four paragraphs whose offsets the tests count on. The heading takes 0 to 20 and its
// paragraph break is offset 20, so the action starts at 21, "drums" at 26 and "waits" at 52.
class QKRozavTextAccessibleTest : public BuiltScriptView {
protected:
    // The interfaces Qt made for the view before the factory was there would stay.
    QKRozavTextAccessibleTest() {
        QKInstallRozavTextAccessibility();
        mScript = Show(*mView,
                       {{QSElement::kSceneHeading, "INT. KITCHEN - NIGHT"},
                        {QSElement::kAction, kAction},
                        {QSElement::kCharacter, "MARA"},
                        {QSElement::kDialogue, "You came back."}},
                       0);
    }

    QSSPText& Text() { return *mScript->GetSPText(); }
    QAccessibleTextInterface& Reader() { return TextOf(mView); }
    // Searches the text as the reader gives it, so the result is an offset in the reader's own
    // terms. It takes the first match with case respected, so "MARA" finds the cue and not the
    // "Mara" in the action. Words that are absent give -1.
    int OffsetOf(const char* words) {
        return static_cast<int>(Reader().text(0, Reader().characterCount()).indexOf(words));
    }

    // The fixture owns the script on show, and Text() reaches the engine's text through it.
    std::unique_ptr<QSScript> mScript;
};

TEST_F(QKRozavTextAccessibleTest, TheViewIsAnEditableTextAreaWithItsFixedNames) {
    QAccessibleInterface& accessible = Accessible(mView);
    EXPECT_EQ(accessible.role(), QAccessible::EditableText);
    EXPECT_EQ(accessible.text(QAccessible::Name), QString("Script Area"));
    EXPECT_EQ(accessible.text(QAccessible::Description), QString("Quillstone text view."));
    EXPECT_TRUE(accessible.state().editable);
    EXPECT_TRUE(accessible.state().multiLine);
    EXPECT_FALSE(accessible.state().readOnly);
    // The same interface is asked again after the change, so the state must be worked out at each
    // call and not fixed when the interface was made.
    Text().SetReadOnly(true);
    EXPECT_FALSE(accessible.state().editable);
    EXPECT_TRUE(accessible.state().readOnly);
    Text().SetReadOnly(false);

    // A view of another text, and one of no text at all, have the same names.
    QKRozavTextView other;
    // This view was given no text, so the value and the count have to be answered without one.
    QAccessibleInterface& unbound = Accessible(&other);
    EXPECT_EQ(unbound.text(QAccessible::Name), QString("Script Area"));
    EXPECT_EQ(unbound.text(QAccessible::Description), QString("Quillstone text view."));
    EXPECT_EQ(unbound.text(QAccessible::Value), QString());
    EXPECT_EQ(TextOf(&other).characterCount(), 0);
}

TEST_F(QKRozavTextAccessibleTest, TheValueIsTheScriptWithParagraphsOnLinesOfTheirOwn) {
    // One line feed stands between two paragraphs and none follows the last. Each break thus takes
    // one position, as it does in the engine's text, and the two lengths agree.
    const QString expected = QString("INT. KITCHEN - NIGHT\n") + kAction + "\nMARA\nYou came back.";
    EXPECT_EQ(Accessible(mView).text(QAccessible::Value), expected);
    QAccessibleTextInterface& reader = Reader();
    ASSERT_EQ(reader.characterCount(), Text().GetTextLength());
    EXPECT_EQ(reader.characterCount(), expected.size());
    // A start below 0 counts as 0 and an end past the text counts as its length, so (-5, 3) reads
    // "INT". An empty or reversed range reads as nothing: (12, 5) is not turned round, unlike the
    // offsets given to setSelection.
    const struct {
        int start;
        int end;
        const char* text;
    } rows[] = {{0, 4, "INT."},
                {-5, 3, "INT"},
                {21, 25, "Rain"},
                {static_cast<int>(expected.size()) - 5, 1000, "back."},
                {9, 9, ""},
                {12, 5, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(reader.text(row.start, row.end), QString(row.text));
    }
}

TEST_F(QKRozavTextAccessibleTest, AnEmptyTextAnswersNothingAndACaretAtItsStart) {
    // Unlike a view with no text, this one is bound to a text that has no characters, so offset 0
    // is both its start and its end.
    auto empty = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    mView->setTheRozavText(empty);
    QAccessibleTextInterface& reader = Reader();
    EXPECT_EQ(Accessible(mView).text(QAccessible::Value), QString());
    EXPECT_EQ(reader.characterCount(), 0);
    EXPECT_EQ(reader.cursorPosition(), 0);
    EXPECT_EQ(reader.selectionCount(), 0);
    // Starting from -1 shows that the reader itself wrote the zeros.
    int start = -1;
    int end = -1;
    reader.selection(0, &start, &end);
    EXPECT_EQ(Range({start, end}), Range({0, 0}));
    // Offset 0 equals the length here and so lies inside the text. The answer is the empty range
    // (0, 0) and not the (-1, -1) that an offset outside gets.
    EXPECT_EQ(reader.textAtOffset(0, QAccessible::LineBoundary, &start, &end), QString());
    EXPECT_EQ(Range({start, end}), Range({0, 0}));
    EXPECT_EQ(reader.textAfterOffset(0, QAccessible::WordBoundary, &start, &end), QString());
}

TEST_F(QKRozavTextAccessibleTest, TheCaretIsTheSelectionsStartAndSettingItSelects) {
    QAccessibleTextInterface& reader = Reader();
    const int rain = OffsetOf("Rain");
    // A range made from a single offset is a bare caret, which counts as no selection.
    Text().Selection().SetSelection(QSRangeSpec(rain), false);
    EXPECT_EQ(reader.cursorPosition(), rain);
    EXPECT_EQ(reader.selectionCount(), 0);

    // The insertion point of a selection is its start.
    QTest::keyClick(mView, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(mView, Qt::Key_Right, Qt::ShiftModifier);
    // The two keys moved the far end to rain + 2, yet the caret is still reported at the start.
    EXPECT_EQ(reader.cursorPosition(), rain);
    EXPECT_EQ(reader.selectionCount(), 1);
    int start = -1;
    int end = -1;
    reader.selection(0, &start, &end);
    EXPECT_EQ(Range({start, end}), Range({rain, rain + 2}));

    // The offsets are given backwards, 25 then 21, and the selection still comes out as 21 to 25.
    reader.setSelection(0, rain + 4, rain);
    EXPECT_EQ(Text().GetSelection(), (QSGenericRange<int>{rain, rain + 4}));
    EXPECT_EQ(reader.text(rain, rain + 4), QString("Rain"));
    reader.removeSelection(0);
    EXPECT_EQ(reader.selectionCount(), 0);
    // A caret position past the end lands on the end, which is a valid place for the caret though
    // no character stands there.
    reader.setCursorPosition(5000);
    EXPECT_EQ(reader.cursorPosition(), Text().GetTextLength());
    reader.setCursorPosition(3);
    EXPECT_EQ(Text().GetSelection(), (QSGenericRange<int>{3, 3}));
}

TEST_F(QKRozavTextAccessibleTest, WordsLinesAndCharactersAroundAnOffset) {
    QAccessibleTextInterface& reader = Reader();
    const int drums = OffsetOf("drums");
    int start = -1;
    int end = -1;
    // The piece for a word may bring the space after it, so the text is trimmed and the start is
    // checked without the end.
    EXPECT_EQ(reader.textAtOffset(drums + 2, QAccessible::WordBoundary, &start, &end).trimmed(),
              QString("drums"));
    EXPECT_EQ(start, drums);
    // Offset 28 is the third letter of "drums", so the answer is "u" with the range (28, 29).
    EXPECT_EQ(reader.textAtOffset(drums + 2, QAccessible::CharBoundary, &start, &end),
              QString("u"));
    EXPECT_EQ(Range({start, end}), Range({drums + 2, drums + 3}));
    // Where the line breaks depends on the font and the width, so the break itself is not named.
    // The line must begin with the action, match its opening words and stop short of its end.
    const QString line = reader.textAtOffset(drums, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, OffsetOf("Rain"));
    EXPECT_TRUE(QString(kAction).startsWith(line)) << line.toStdString();
    EXPECT_LT(line.size(), QString(kAction).size());
    // A paragraph's piece includes the break that ends it. Without that, pieces read one after
    // another would leave gaps.
    EXPECT_EQ(reader.textAtOffset(drums, QAccessible::ParagraphBoundary, &start, &end),
              QString(kAction) + "\n");

    // -2 is the caret; an offset outside the text has no text.
    Text().Selection().SetSelection(QSRangeSpec(drums), false);
    EXPECT_EQ(reader.textAtOffset(-2, QAccessible::CharBoundary, &start, &end), QString("d"));
    EXPECT_EQ(reader.textAtOffset(-7, QAccessible::WordBoundary, &start, &end), QString());
    EXPECT_EQ(Range({start, end}), Range({-1, -1}));
    EXPECT_EQ(reader.textAtOffset(9999, QAccessible::LineBoundary, &start, &end), QString());
    EXPECT_EQ(Range({start, end}), Range({-1, -1}));
}

// A reader that says the text piece by piece, forward or back, says all of it once and gets
// the same pieces either way.
TEST_F(QKRozavTextAccessibleTest, PiecesWalkedEitherWayCoverTheTextOnce) {
    // The counts are lower bounds, since wrapping and word rules may cut finer. Four paragraphs
    // with the action on at least two lines make 5 lines.
    const struct {
        const char* name;
        QAccessible::TextBoundaryType boundary;
        size_t fewest;
    } rows[] = {{"lines", QAccessible::LineBoundary, 5},
                {"paragraphs", QAccessible::ParagraphBoundary, 4},
                {"sentences", QAccessible::SentenceBoundary, 6},
                {"words", QAccessible::WordBoundary, 60},
                {"characters", QAccessible::CharBoundary, 100}};
    QAccessibleTextInterface& reader = Reader();
    const int length = reader.characterCount();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<Range> forward;
        int start = -1;
        int end = -1;
        // The first piece is asked for by an offset inside it. From there the start of each piece
        // leads to the next, and that start goes in by value before the call overwrites it.
        QString read = reader.textAtOffset(0, row.boundary, &start, &end);
        forward.push_back({start, end});
        while (!(read = reader.textAfterOffset(start, row.boundary, &start, &end)).isEmpty()) {
            ASSERT_EQ(read, reader.text(start, end));
            // Each piece must begin exactly where the one before ended, so nothing is skipped and
            // nothing is said twice.
            ASSERT_EQ(start, forward.back().end);
            forward.push_back({start, end});
            // Pieces are not empty, so there cannot be more of them than characters. The bound
            // ends the test if a reader keeps giving the same piece.
            ASSERT_LE(forward.size(), static_cast<size_t>(length));
        }
        EXPECT_GE(forward.size(), row.fewest);
        EXPECT_EQ(forward.front().start, 0);
        EXPECT_EQ(forward.back().end, length);

        std::vector<Range> backward;
        // The walk back starts from the last character, because the offset equal to the length has
        // no character on it.
        reader.textAtOffset(length - 1, row.boundary, &start, &end);
        backward.push_back({start, end});
        while (!reader.textBeforeOffset(start, row.boundary, &start, &end).isEmpty()) {
            // Each earlier piece goes in front, so the list ends up in reading order and can be
            // compared with the forward one directly.
            backward.insert(backward.begin(), {start, end});
            ASSERT_LE(backward.size(), static_cast<size_t>(length));
        }
        EXPECT_EQ(backward, forward);
    }
}

TEST_F(QKRozavTextAccessibleTest, CharactersHaveRectanglesOnScreenThatPointBackAtThem) {
    QAccessibleTextInterface& reader = Reader();
    // Character rectangles are in screen coordinates, so the view's own area is moved there before
    // the two are compared.
    const QRect view(mView->mapToGlobal(QPoint(0, 0)), mView->size());
    for (const int offset : {0, OffsetOf("drums"), OffsetOf("MARA"), reader.characterCount() - 1}) {
        SCOPED_TRACE(offset);
        const QRect character = reader.characterRect(offset);
        ASSERT_FALSE(character.isEmpty());
        EXPECT_TRUE(view.contains(character));
        // Takes the answer back through the opposite call: the middle of a character's rectangle
        // must lead to that same offset.
        EXPECT_EQ(reader.offsetAtPoint(character.center()), offset);
    }
    // A point 50 pixels beyond the corner lies on no character, which is told by -1 and not by the
    // nearest offset.
    EXPECT_EQ(reader.offsetAtPoint(view.bottomRight() + QPoint(50, 50)), -1);

    // A view that is not shown has no place on screen.
    mWindow.hide();
    EXPECT_TRUE(reader.characterRect(0).isNull());
    EXPECT_TRUE(Accessible(mView).rect().isNull());
}

TEST_F(QKRozavTextAccessibleTest, TypingTellsTheClientWhatWentInAndOutAndWhereTheCaretIs) {
    const int waits = OffsetOf("waits");
    Text().Selection().SetSelection(QSRangeSpec(waits), false);
    // The client comes after the caret was placed, so the list holds what the key causes.
    const ScopedClient client;
    QTest::keyClick(mView, Qt::Key_O);
    // Changes are gathered until the event loop runs, as the test of batches shows, so the list is
    // read after this call.
    QCoreApplication::processEvents();
    std::vector<Heard> heard = ScopedClient::TextEvents();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].type, QAccessible::TextInserted);
    EXPECT_EQ(heard[0].position, waits);
    EXPECT_EQ(heard[0].inserted, QString("o"));
    EXPECT_EQ(heard[1].type, QAccessible::TextCaretMoved);
    // The caret stands after the new letter: typed at 52, it leaves the caret at 53.
    EXPECT_EQ(heard[1].position, waits + 1);

    // Backspace and Delete tell which character they took.
    QTest::keyClick(mView, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    heard = ScopedClient::TextEvents();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0].type, QAccessible::TextRemoved);
    EXPECT_EQ(heard[0].position, waits);
    EXPECT_EQ(heard[0].removed, QString("o"));
    const int drums = OffsetOf("drums");
    Text().Selection().SetSelection(QSRangeSpec(drums), false);
    QCoreApplication::processEvents();
    // Throws away the caret's move to "drums", so that the first event read next belongs to the
    // Delete key.
    ScopedClient::TextEvents();
    QTest::keyClick(mView, Qt::Key_Delete);
    QCoreApplication::processEvents();
    heard = ScopedClient::TextEvents();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0].type, QAccessible::TextRemoved);
    // Delete takes the character after the caret and Backspace the one before it. In both cases
    // the position told is where the lost character stood.
    EXPECT_EQ(heard[0].position, drums);
    EXPECT_EQ(heard[0].removed, QString("d"));

    // Typing over a selection replaces it.
    const int rain = OffsetOf("Rain");
    Reader().setSelection(0, rain, rain + 4);
    QTest::keyClick(mView, Qt::Key_W);
    QCoreApplication::processEvents();
    heard = ScopedClient::TextEvents();
    // Selecting the word can be heard before the replacement, so the update is searched for and
    // not expected first.
    const auto updated = std::find_if(heard.begin(), heard.end(), [](const Heard& event) {
        return event.type == QAccessible::TextUpdated;
    });
    ASSERT_NE(updated, heard.end());
    EXPECT_EQ(updated->position, rain);
    EXPECT_EQ(updated->removed, QString("Rain"));
    EXPECT_EQ(updated->inserted, QString("w"));
}

TEST_F(QKRozavTextAccessibleTest, KeysAndClicksThatOnlyMoveTheCaretAreHeard) {
    const ScopedClient client;
    // The first move after the client came is heard too, though nothing was known before it.
    QTest::keyClick(mView, Qt::Key_Right);
    QCoreApplication::processEvents();
    std::vector<Heard> heard = ScopedClient::TextEvents();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, QAccessible::TextCaretMoved);
    EXPECT_EQ(heard[0].position, 1);

    QTest::keyClick(mView, Qt::Key_End);
    QCoreApplication::processEvents();
    heard = ScopedClient::TextEvents();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, QAccessible::TextCaretMoved);
    // End goes to the end of the line, and the heading fits on one line, so the caret lands on
    // offset 20, before the paragraph break.
    EXPECT_EQ(heard[0].position, static_cast<int>(strlen("INT. KITCHEN - NIGHT")));

    const int drums = OffsetOf("drums");
    const QRect character = Reader().characterRect(drums);
    // The rectangle is in screen coordinates while the click wants the view's own, hence the
    // mapping back.
    QTest::mouseClick(mView, Qt::LeftButton, {}, mView->mapFromGlobal(character.center()));
    QCoreApplication::processEvents();
    heard = ScopedClient::TextEvents();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().type, QAccessible::TextCaretMoved);
    EXPECT_EQ(heard.back().position, Reader().cursorPosition());
    // A click on the middle of a character may put the caret on either side of it, so one offset
    // of difference is allowed.
    EXPECT_NEAR(heard.back().position, drums, 1);

    QTest::keyClick(mView, Qt::Key_Right, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    heard = ScopedClient::TextEvents();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().type, QAccessible::TextSelectionChanged);
}

TEST_F(QKRozavTextAccessibleTest, NoClientHearsNothing) {
    // Hear is installed here as well, so an empty list shows that the answer to the listening
    // question held the events back.
    const ScopedClient client(&NotListening);
    Text().Selection().SetSelection(QSRangeSpec(OffsetOf("Rain")), false);
    QTest::keyClick(mView, Qt::Key_X);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ScopedClient::TextEvents().empty());
}

// Edits the text as a command would, several at a time, then checks that the one event the
// client hears turns the text it knew into the text there is now.
TEST_F(QKRozavTextAccessibleTest, EditsOfOneBatchReachTheClientAsOneChange) {
    // The offset counts in the text as the row's earlier edits left it. In "a deletion over an
    // insertion" the dashes fill 12 to 16, and deleting 10 to 18 takes them with two characters on
    // either side, so the client loses the four characters that stood at 10 to 14.
    struct Edit {
        int at;
        int deleted;
        const char* inserted;
    };
    // In the first row, offset 30 comes after "AB" went in at 5, so it was 28 in the text the
    // client knew, and one change has to span both places. In the last row "abcdef" loses "cd" and
    // gains "Z", so the client should end up with "abZef".
    const struct {
        const char* name;
        std::vector<Edit> edits;
    } rows[] = {
        {"two insertions apart", {{5, 0, "AB"}, {30, 0, "CD"}}},
        {"an insertion before the first", {{30, 0, "CD"}, {5, 0, "AB"}}},
        {"a deletion then an insertion after it", {{10, 3, ""}, {40, 0, "xyz"}}},
        {"deletions on either side", {{40, 2, ""}, {3, 4, ""}}},
        {"a deletion over an insertion", {{12, 0, "----"}, {10, 8, ""}}},
        {"a replacement inside an insertion", {{20, 0, "abcdef"}, {22, 2, "Z"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ScopedClient client;
        QAccessibleTextInterface& reader = Reader();
        // The rows work on the same text one after another. Anything still waiting from the row
        // before is let out and dropped, and the known text is taken afresh.
        QCoreApplication::processEvents();
        ScopedClient::TextEvents();
        QString known = reader.text(0, reader.characterCount());
        for (const Edit& edit : row.edits) {
            // Deleting comes before inserting at the same offset, which makes an edit with both a
            // replacement.
            if (edit.deleted > 0)
                Text().DeleteText(QSRangeSpec(edit.at, edit.at + edit.deleted), 0);
            if (*edit.inserted != 0)
                Text().InsertText(edit.inserted, QSRangeSpec(edit.at, edit.at), false, false);
        }
        QCoreApplication::processEvents();
        const std::vector<Heard> heard = ScopedClient::TextEvents();
        ASSERT_FALSE(heard.empty());
        const Heard& change = heard.front();
        ASSERT_NE(change.type, QAccessible::TextCaretMoved);
        // Does what a client would do with the event. An insertion has nothing removed and a
        // removal has nothing inserted, so the one call serves all three kinds of change.
        known.replace(change.position, change.removed.size(), change.inserted);
        EXPECT_EQ(known, reader.text(0, reader.characterCount()));
    }
}

// Whatever offsets a client sends, the answers stay inside the text, and nothing breaks.
TEST_F(QKRozavTextAccessibleTest, OffsetsFromOutsideTheTextAreClamped) {
    QAccessibleTextInterface& reader = Reader();
    const int length = reader.characterCount();
    const QString all = reader.text(0, length);
    EXPECT_EQ(reader.text(INT_MIN, INT_MAX), all);
    // -2 is left out because it stands for the caret, and the length itself because it is a valid
    // position. The extremes call for clamping before any arithmetic, as INT_MAX + 1 does not fit
    // an int.
    for (const int offset : {INT_MIN, -3, -1, length + 1, INT_MAX}) {
        SCOPED_TRACE(offset);
        for (const QAccessible::TextBoundaryType boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::ParagraphBoundary, QAccessible::LineBoundary,
              QAccessible::NoBoundary}) {
            int start = 0;
            int end = 0;
            EXPECT_EQ(reader.textAtOffset(offset, boundary, &start, &end), QString());
            EXPECT_EQ(Range({start, end}), Range({-1, -1}));
            EXPECT_EQ(reader.textBeforeOffset(offset, boundary, &start, &end), QString());
            EXPECT_EQ(reader.textAfterOffset(offset, boundary, &start, &end), QString());
        }
        EXPECT_TRUE(reader.characterRect(offset).isNull());
    }
    // At the very end there is nothing after, and the last character before.
    int start = 0;
    int end = 0;
    EXPECT_EQ(reader.textAfterOffset(length, QAccessible::CharBoundary, &start, &end), QString());
    EXPECT_EQ(reader.textBeforeOffset(length, QAccessible::CharBoundary, &start, &end),
              all.right(1));

    // Reversed and far outside at once: the offsets are clamped and put in order, which selects
    // the whole text.
    reader.setSelection(0, INT_MAX, INT_MIN);
    EXPECT_EQ(Text().GetSelection(), (QSGenericRange<int>{0, length}));
    reader.setCursorPosition(INT_MIN);
    EXPECT_EQ(reader.cursorPosition(), 0);
    // Scrolling gives no answer to check, so it is enough that the call returns and the text is as
    // long as before.
    reader.scrollToSubstring(INT_MIN, INT_MAX);
    EXPECT_EQ(reader.characterCount(), length);
}

class QKScriptRozavTextAccessibleTest : public SampleScriptView {
protected:
    QKScriptRozavTextAccessibleTest() : SampleScriptView(new QKScriptRozavTextView) {
        QKInstallRozavTextAccessibility();
    }
};

// Each unit of an embedded object reads as the object replacement character, so that the offsets
// of what follows stay the caret's.
class QKDualDialogueAccessibleTest : public SampleScriptView {
protected:
    // The factory is installed here because the test shows the view afterwards, through
    // ShowAndBind, and Qt would keep an interface made earlier.
    QKDualDialogueAccessibleTest()
        : SampleScriptView(new QKScriptRozavTextView, "examples/dual-dialogue.qsx") {
        QKInstallRozavTextAccessibility();
    }
};

TEST_F(QKDualDialogueAccessibleTest, AnEmbeddedObjectReadsAsObjectReplacementCharacters) {
    ShowAndBind();
    QAccessibleTextInterface& reader = TextOf(mView);
    const QString all = reader.text(0, reader.characterCount());
    // The engine's text in UTF-16 has one unit for each unit of the reader's QString, so the two
    // can be compared index by index.
    std::u16string raw = Text().GetText16(QSRangeSpec(0, Text().GetTextLength()), 0);
    ASSERT_EQ(all.size(), static_cast<qsizetype>(raw.size()));
    // Paragraph breaks read as new lines; everything else is the text itself.
    std::replace(raw.begin(), raw.end(), u'\r', u'\n');
    int objectUnits = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (all.at(qsizetype(i)) == QChar(0xFFFC)) {
            ++objectUnits;
            // In the engine's text the embedded object shows as square brackets, and those are the
            // units the reader replaces.
            EXPECT_TRUE(raw[i] == u'[' || raw[i] == u']') << i;
        } else {
            EXPECT_EQ(all.at(qsizetype(i)).unicode(), raw[i]) << i;
        }
    }
    EXPECT_GE(objectUnits, 2);
    // Opening and closing brackets come in pairs, so an odd count would mean that one unit of an
    // object was read as plain text.
    EXPECT_EQ(objectUnits % 2, 0);
}

TEST_F(QKScriptRozavTextAccessibleTest, ACueWithAnAutomaticContdIsReadWithIt) {
    ShowAndBind();
    const int cue = ParagraphStart(2);
    ASSERT_EQ(Text().GetElementTypeAt(cue), QSElement::kCharacter);
    // The mark needs both the flag on the cue's run and a text for the continued dialogue in the
    // settings.
    RunOf(cue).SetAutoContinued(true);
    QSMoreContinued settings = Text().BreakSettings().GetMoreContinued();
    settings.SetBreakText(QSMoreContinued::kDialogueContinued, "(CONT'D)");
    Text().BreakSettings().SetMoreContinued(settings);
    Text().Selection().SetSelection(QSRangeSpec(cue), false);

    QAccessibleTextInterface& reader = TextOf(mView);
    int start = -1;
    int end = -1;
    const QString line = reader.textAtOffset(cue, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, cue);
    // The reader says a spoken form, "Continued", and not the "(CONT'D)" that was set.
    EXPECT_TRUE(line.endsWith(" Continued")) << line.toStdString();
    // The mark is no part of the text, so the line is longer than its range. The first end - start
    // characters are the cue itself, and the offsets a client works with do not shift.
    EXPECT_EQ(line.left(end - start), reader.text(start, end));
    // A word of the cue is read as it stands.
    EXPECT_FALSE(reader.textAtOffset(cue, QAccessible::WordBoundary, &start, &end)
                     .contains("Continued"));
}

} // namespace
