// The script document as its script text's change tracker: the switch, the current writer it
// adds, and accepting or rejecting every change.
#include "core/commands/QSUndoMgr.h"
#include "core/documents/QSWriter.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeSpec.h"

#include <gtest/gtest.h>

namespace {

// The current writer comes from preferences of the test's own, made afresh for each test.
class QSSPDocumentTrackingTest : public qs::test::EngineTextTest {
protected:
    // Declared before mCurrentWriter, so the preferences exist when that service is made and
    // outlive it.
    FakePreferences mPreferences;
    ScopedService<QSWriter> mCurrentWriter;
};

// Answers no to each token request, whatever the text, so a test can see how the document behaves
// when its switch is turned down.
class RefusingDelegate : public QSSPTextCommandDelegate {
public:
    bool AllowTokenRequest(QSSPText*) override { return false; }
};

TEST_F(QSSPDocumentTrackingTest, TrackingAddsTheCurrentWriterOnceAndMarksTheTyping) {
    QSSPDocument document(nullptr);
    QSWriterManager& writers = *document.GetWriterManager();
    // An index of -1 means that no writer is current, which is how a new document starts.
    ASSERT_EQ(writers.GetCurrentWriterIndex(), -1);

    EXPECT_TRUE(document.SetTrackingChanges(1, true));
    EXPECT_EQ(document.GetTrackingState(), 1);
    const int16_t current = writers.GetCurrentWriterIndex();
    EXPECT_NE(current, -1);
    EXPECT_EQ(writers.GetWriter(current).GetID(), QSWriter::GetCurrentWriter().GetID());
    // Taken after the first switch, so the count already includes the writer which that switch
    // added.
    const size_t count = writers.GetWriters().size();
    // Switching on again adds nobody.
    document.SetTrackingState(1);
    EXPECT_EQ(writers.GetWriters().size(), count);

    QSSPText& text = *document.GetSPText();
    // Typed while tracking is on, so the four characters go in as a tracked insertion.
    text.InsertText("New.", QSRangeSpec(0, 0), false, false);
    EXPECT_TRUE(document.HasTrackedChanges());
    // Passing false rejects. Rejecting an insertion removes its text, so the length returns to 0,
    // while tracking itself stays on.
    document.AcceptOrRejectAll(false);
    EXPECT_EQ(text.GetTextLength(), 0);
    EXPECT_FALSE(document.HasTrackedChanges());
    EXPECT_EQ(document.GetTrackingState(), 1);
}

TEST_F(QSSPDocumentTrackingTest, ARefusedSwitchReportsNoChange) {
    QSSPDocument document(nullptr);
    RefusingDelegate refusing;
    document.GetSPText()->SetCommandDelegate(&refusing);
    EXPECT_FALSE(document.SetTrackingChanges(1, true));
    EXPECT_EQ(document.GetTrackingState(), 0);
    // The delegate is declared after the document and so is destroyed first. Clearing the pointer
    // keeps the text from holding a dangling one while the document is torn down.
    document.GetSPText()->SetCommandDelegate(nullptr);
}

// Switching off must keep the typed text and drop only its marks.
TEST_F(QSSPDocumentTrackingTest, SwitchingOffAcceptsEveryChangeAndUndoesAsOneStep) {
    QSSPDocument document(nullptr);
    ASSERT_TRUE(document.SetTrackingChanges(1, true));
    QSSPText& text = *document.GetSPText();
    text.InsertText("Kept.", QSRangeSpec(0, 0), false, false);
    ASSERT_TRUE(document.HasTrackedChanges());

    EXPECT_TRUE(document.SetTrackingChanges(0, true));
    EXPECT_EQ(document.GetTrackingState(), 0);
    EXPECT_FALSE(document.HasTrackedChanges());
    EXPECT_EQ(text.GetText(QSRangeSpec(0, text.GetTextLength()), 0), "Kept.");

    // A single Undo has to restore both the tracking state and the marks. If accepting and
    // switching were separate steps, one of the two checks below would fail.
    text.GetUndoMgr()->Undo();
    EXPECT_EQ(document.GetTrackingState(), 1);
    EXPECT_TRUE(document.HasTrackedChanges());
}

} // namespace
