// Clicks on the objects of the script text, pressed and released where the engine laid them
// out: a dual dialogue opens with the caret on the character clicked, in a session only while
// no collaborator holds the open one, and an omitted scene asks whether to come back.
#include "script/mouse/QSEditOmittedSceneAction.h"
#include "script/mouse/QSExpandDualDialogueAction.h"

#include "core/app/QSApp.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "core/events/QSMouseEvent.h"
#include "enginetext/typing/QSRozavMouseListener.h"
#include "script/embedded/QSDualDialogueLayout.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSDualDialogueCache.h"
#include "script/text/QSEmbeddedQSSPTextMsgHandler.h"
#include "support/core/FakeCollabController.h"
#include "support/core/ScopedFake.h"
#include "support/script/typing/TypingFixture.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;
using Point = QSGenericPoint<int>;

namespace {

// The speeches of BOB and MARY, which make the dual dialogue.
constexpr int kBob = 2;

// An application whose front document is the one it is given.
class FrontDocumentApp : public QSApp {
public:
    std::string GetDefaultFontName() override { return "Courier"; }
    std::string GetVersionText() override { return "1.0"; }
    uint32_t GetDocumentSignature() override { return 0; }
    uint32_t GetTemplateSignature() override { return 0; }
    bool OpenFile(const QSFileSpec&) override { return false; }
    std::shared_ptr<QSDocument> GetCurrentDocument() override { return mFront; }

    // Stays empty until a test sets it, and GetCurrentDocument then returns an empty pointer.
    std::shared_ptr<QSDocument> mFront;
};

class QSMouseActionsTest : public TypingTest {
protected:
    // The base has to set up first, as Prepare builds into its script. Prepare stands apart so
    // that tests with several cases can start each one anew.
    void SetUp() override {
        TypingTest::SetUp();
        Prepare();
    }

    // The ten paragraphs afresh, BOB's and MARY's speeches one dual dialogue, in a view.
    void Prepare() {
        Build(TenParagraphs());
        mText->SetPaintSurface(ViewSurface({0, 0, 612, 792}), false);
        // Read after Build, which sets the starts anew. The dual dialogue takes the place of the
        // speeches and stands where BOB's cue began, so the insertion must return this same
        // position.
        mAt = mStarts[kBob];
        ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mAt), false, 0, false),
                  mAt);
    }

    // A point over the first character of the word in the column, as the object is drawn.
    Point PointOver(int column, const std::string& word) { return PointOver(mAt, column, word); }
    // Finds the word in the column's own text, which counts its positions from 0 apart from the
    // script's. The rectangle of its first character is relative to the object, so the object's
    // top left corner is added to get a point of the view.
    Point PointOver(int object, int column, const std::string& word) {
        // A cast to a reference throws when the handler is of another kind, so a wrong handler
        // ends the test here instead of giving a null pointer.
        auto& handler =
            dynamic_cast<QSEmbeddedQSSPTextMsgHandler&>(*mText->Embedded().GetEmbeddedMsgHandler());
        const QSEmbeddedQSSPTextMsgHandler::QSPlacedLayout placed = handler.PlaceLayout(object);
        EXPECT_NE(placed.mLayout, nullptr);
        QSRozavText& columnText = placed.mLayout->GetColumnText(column);
        const std::string all = columnText.GetText(qs::textinterface::range::DOCUMENT, 0);
        // When the word is missing, find returns npos, which becomes -1 as an int and fails the
        // check below.
        const auto found = static_cast<int>(all.find(word));
        EXPECT_GE(found, 0);
        const rectangle rect = placed.mLayout->GetRangeRect(column, {found, found + 1});
        // One to the right of the character's left edge and halfway down: well inside, so rounding
        // to whole numbers cannot move the point to a neighbour.
        return {static_cast<int>(placed.mTopLeft.h + rect.left + 1),
                static_cast<int>(placed.mTopLeft.v + (rect.top + rect.bottom) / 2)};
    }

    void Click(Point point, bool shift = false) {
        // One listener gets both the press and the release, because it is the release that runs
        // what the press prepared. The two come at the same point, so this is no drag.
        QSRozavMouseListener listener(mScript->GetSPText());
        listener.MouseDown(QSMouseEvent(false, false, shift, 0, 1, point, 0));
        listener.MouseUp(QSMouseEvent(false, false, shift, 0, 0, point, 0));
    }

    // Reads the text that follows the caret. Positions shift when an object opens, so the tests
    // tell by the words where the caret has landed.
    std::string TextAtCaret(int length) {
        const int caret = mText->GetSelection().start;
        return mText->GetText(QSRangeSpec(caret, caret + length), 0);
    }

    ScopedFixedWidthLayout mLayout;
    int mAt = 0;
};

} // namespace

TEST_F(QSMouseActionsTest, AClickOnADualDialogueOpensItWithTheCaretOnTheCharacterClicked) {
    const struct Case {
        const char* name;
        int column;
        const char* word;
    } cases[] = {
        {"the left column's dialogue", QSEmbeddedDualDialogue::kLeft, "Eggs"},
        {"the left column's cue", QSEmbeddedDualDialogue::kLeft, "BOB"},
        {"the right column's dialogue", QSEmbeddedDualDialogue::kRight, "Always"},
        {"the right column's cue", QSEmbeddedDualDialogue::kRight, "MARY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the text, since the case before left its dual dialogue open and there would be
        // no object left to click.
        Prepare();
        Click(PointOver(c.column, c.word));
        EXPECT_TRUE(mText->DualDialogues().IsDualDialogueOpen());
        // The opened speeches begin where the object stood, whichever column was clicked.
        EXPECT_EQ(mText->DualDialogues().GetOpenDualDialogueRange().start, mAt);
        EXPECT_EQ(mText->GetSelection().start, mText->GetSelection().end);
        EXPECT_EQ(TextAtCaret(static_cast<int>(std::string(c.word).size())), c.word);
    }
}

TEST_F(QSMouseActionsTest, AClickOnALaterDualDialogueOpensItWhileTheOpenOneCloses) {
    Build({
        {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
        {QSElement::kCharacter, "BOB"},
        {QSElement::kDialogue, "Eggs again."},
        {QSElement::kCharacter, "MARY"},
        {QSElement::kDialogue, "Always eggs."},
        {QSElement::kAction, "They eat."},
        {QSElement::kCharacter, "ANN"},
        {QSElement::kDialogue, "Toast."},
        {QSElement::kCharacter, "TOM"},
        {QSElement::kDialogue, "Never toast."},
    });
    mText->SetPaintSurface(ViewSurface({0, 0, 612, 792}), false);
    const int first = mStarts[1];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(first), false, 0, false),
              first);
    // Looked up in the text because mStarts is out of date: the first insertion turned four
    // paragraphs into one object and moved everything behind it.
    const int second =
        static_cast<int>(mText->GetText(qs::textinterface::range::DOCUMENT, 0).find("ANN"));
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(second), false, 0, false),
              second);
    // Opening the first one puts its speeches back as text, so the second object moves again and
    // its position has to be found once more below.
    ASSERT_EQ(mText->DualDialogues().BeginEditDualDialogue(QSPositionSpec(first), 0, nullptr),
              first);

    // The second object stands after "They eat.", past the first one's opened speeches.
    const int after = static_cast<int>(
        mText->GetText(qs::textinterface::range::DOCUMENT, 0).find("They eat.\r") + 10);
    // Closing the first one shortens the text in front of the clicked object. The position of the
    // click has to follow that, or the wrong place would be opened.
    Click(PointOver(after, QSEmbeddedDualDialogue::kRight, "Never"));
    EXPECT_TRUE(mText->DualDialogues().IsDualDialogueOpen());
    EXPECT_EQ(TextAtCaret(5), "Never");
    // The first one is an object again, before the one now open.
    EXPECT_EQ(mText->Embedded().GetEmbeddedRefAt(first).GetKind(), QSEmbeddedRef::kDualDialogue);
    EXPECT_GT(mText->DualDialogues().GetOpenDualDialogueRange().start, first);
}

TEST_F(QSMouseActionsTest, OnlyAPlainClickOpensTheDualDialogue) {
    const std::string before = mText->GetText(qs::textinterface::range::DOCUMENT, 0);
    // A shift-click extends the selection over the object instead.
    mText->Selection().SetSelection(QSRangeSpec(0, 0), false);
    Click(PointOver(QSEmbeddedDualDialogue::kLeft, "Eggs"), true);
    EXPECT_FALSE(mText->DualDialogues().IsDualDialogueOpen());
    // Pressed without the listener that runs the release, nothing is left to open it later.
    mText->GetInput().ClickSelect(PointOver(QSEmbeddedDualDialogue::kLeft, "Eggs"));
    EXPECT_FALSE(mText->DualDialogues().IsDualDialogueOpen());
    // Opening would have put the speeches in place of the object, so equal text shows that neither
    // click did so even for a moment that left traces.
    EXPECT_EQ(mText->GetText(qs::textinterface::range::DOCUMENT, 0), before);
}

TEST_F(QSMouseActionsTest, InASessionACollaboratorsOpenDualDialogueRefusesTheClick) {
    const struct Case {
        const char* name;
        bool sessionDocument;
        bool ownInside;
        bool otherInside;
        // In the session's own document the click is refused unless the writer is inside the open
        // dual dialogue and the collaborator is not. Outside that document it is never refused,
        // even with the collaborator's selection inside.
        bool refused;
    } cases[] = {
        {"a collaborator edits the open one too", true, true, true, true},
        {"a collaborator edits it alone", true, false, true, true},
        {"the writer is not in it", true, false, false, true},
        {"the writer alone is in it", true, true, false, false},
        {"another script's session", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare();
        auto controller = std::make_shared<FakeCollabController>();
        // Both fakes last for one pass of the loop, so each case starts with its own controller
        // and application.
        ScopedFake<QSCollabFactory, FakeCollabFactory> factory(controller);
        ScopedFake<QSApp, FrontDocumentApp> app;
        // The platform document and its document refer to each other. The address is passed before
        // the platform document is constructed, so the document's constructor may keep it but must
        // not use it yet.
        QSNullPlatformDocument platform(new QSDocument(&platform));
        // Not owned by the pointer: the platform document owns it.
        const std::shared_ptr<QSDocument> front(platform.GetDocument(), [](QSDocument*) {});
        // The application was created earlier and so outlives the platform document. The empty
        // deleter lets it release this pointer later without touching a document that is already
        // gone.
        app->mFront = front;
        if (c.sessionDocument)
            controller->ShareMainDocument(front, 1);
        // Opened before the users are placed, because their selections are worked out from the
        // range it opens.
        ASSERT_EQ(mText->DualDialogues().BeginEditDualDialogue(QSPositionSpec(mAt), 0, nullptr),
                  mAt);
        const QSGenericRange<int> open = mText->DualDialogues().GetOpenDualDialogueRange();
        // One past the start is clearly inside the open range; position 0, in the heading, is
        // clearly outside.
        const QSUserSelection inside{open.start + 1, open.start + 1, true};
        const QSUserSelection outside{0, 0, true};
        controller->sessionID = 1;
        // User 1 is the writer and user 2 the collaborator. Both get a selection in every case, so
        // a case differs only in where they stand.
        controller->users[1].selections[0] = c.ownInside ? inside : outside;
        controller->users[2].selections[0] = c.otherInside ? inside : outside;
        // Anything logged while setting up is dropped, so the comparison below sees the dialogs of
        // the action alone.
        mDialogLog.clear();

        // The action is run directly, with no click, at the position right behind the open range.
        QSExpandDualDialogueAction(mText, open.end).Perform();
        const std::vector<std::string> refusal = {
            std::string("alert ") + QSExpandDualDialogueAction::kOpenElsewhereMessage +
            " [] 0 kind 0 [|]"};
        // The whole log is compared: a refusal shows exactly one alert, and an accepted click
        // shows no dialog at all.
        EXPECT_EQ(mDialogLog, c.refused ? refusal : std::vector<std::string>());
        // Refused, the open one stays open.
        if (c.refused) {
            EXPECT_EQ(mText->DualDialogues().GetOpenDualDialogueRange(), open);
        }
    }
}

TEST_F(QSMouseActionsTest, TheOmittedSceneActionAsksOnlyAtAnOmittedScene) {
    QSScene second = mScript->GetScene(1);
    second.Omit();
    // Goes in as the start of the omitted scene, where the search begins, and serves below as the
    // position of its marker.
    int marker = second.GetParagraphIndex();
    mText->Embedded().FindEmbeddedRef(QSDirection::kForward, marker, QSEmbeddedRef::kOmittedScene);
    ASSERT_GT(marker, 0);
    // Taken after the scene was omitted, so the last check shows that bringing it back changed the
    // text.
    const std::string omitted = mText->GetText(qs::textinterface::range::DOCUMENT, 0);

    // The dual dialogue is no omitted scene: nothing is asked.
    QSEditOmittedSceneAction(mText, mAt).Perform();
    EXPECT_TRUE(mDialogLog.empty());

    // Set only now, as the first action must not have asked anything. From here on the dialog is
    // answered with the button that brings the scene back.
    mDialogs->mPress = "Unomit";
    QSEditOmittedSceneAction(mText, marker).Perform();
    ASSERT_EQ(mDialogLog.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // entry begins and leaves the wording of the question open.
    EXPECT_EQ(mDialogLog[0].rfind("ask Unomit:", 0), 0u);
    // The scene is fetched again, because the one held above was taken before the text changed.
    EXPECT_FALSE(mScript->GetScene(1).IsOmitted());
    EXPECT_NE(mText->GetText(qs::textinterface::range::DOCUMENT, 0), omitted);
}
