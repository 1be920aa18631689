// The Highlight Characters dialog: toggles, colours and display-all on a copy, and OK storing
// only what changed.
#include "characters/QSHighlightCharactersDlg.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qs::test {
namespace {

const QSColor kRed(65535, 0, 0);

// Counts kTextChanged posts from its construction to its destruction. The destructor must
// unregister, or the centre would go on notifying an observer that is gone.
class TextChanges : public QSObserver {
public:
    TextChanges() {
        QSNotificationCenter::The().AddObserver(this, QSNotificationNames::kTextChanged, nullptr);
    }
    ~TextChanges() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification&) override { ++mCount; }
    int mCount = 0;
};

class HighlightCharactersDlgTest : public ScriptTextTest {};

TEST_F(HighlightCharactersDlgTest, TheSpeakersAreListedAndOKStoresOnlyAChange) {
    // MARY alone is given an entry here, yet the dialog shows two rows: BOB at 0 and MARY at 1.
    // The row numbers used below depend on that order.
    mText->GetCharacterHighlightList().Add("MARY", true, kRed);
    // Made after the Add above, so a post caused by that setup step is not in the count.
    TextChanges changes;
    {
        QSHighlightCharactersDlg dialog(*mScript);
        ASSERT_EQ(dialog.GetCharacterHighlight().Count(), 2u);
        EXPECT_EQ(dialog.GetCharacterHighlight().At(0).mCharacterName, "BOB");
        // MARY's row is on and BOB's is off; one row that is off is enough to make display-all
        // false.
        EXPECT_FALSE(dialog.IsDisplayAllOn());
        // The colour the row has already is no change.
        dialog.ChooseColor(1, kRed);
        // Row 9 is past the two rows. The call must be ignored: the dialog stays unchanged and OK
        // then posts nothing.
        dialog.ToggleHighlight(9);
        EXPECT_FALSE(dialog.IsDocumentDirty());
        EXPECT_EQ(dialog.OK(), QSHighlightCharactersDlg::kOK);
        EXPECT_EQ(changes.mCount, 0);
    }
    {
        QSHighlightCharactersDlg dialog(*mScript);
        // BOB joins MARY, who is on already, so with both rows on display-all becomes true.
        dialog.ToggleHighlight(0);
        EXPECT_TRUE(dialog.IsDisplayAllOn());
        dialog.ToggleHighlight(1);
        EXPECT_FALSE(dialog.IsDisplayAllOn());
        // Choosing a colour turns the row on.
        dialog.ChooseColor(1, QSColor(0, 0, 65535));
        EXPECT_TRUE(dialog.IsDisplayAllOn());
        // Nothing is stored until OK.
        EXPECT_FALSE(mText->GetCharacterHighlightList().Lookup("BOB").mHighlighted);
        EXPECT_EQ(dialog.OK(), QSHighlightCharactersDlg::kOK);
        // Two toggles and a colour were made, but OK posts once for them together.
        EXPECT_EQ(changes.mCount, 1);
    }
    EXPECT_TRUE(mText->GetCharacterHighlightList().Lookup("BOB").mHighlighted);
    EXPECT_EQ(mText->GetCharacterHighlightList().Lookup("MARY").mHighlightColor,
              QSColor(0, 0, 65535));
    {
        QSHighlightCharactersDlg dialog(*mScript);
        // Turns both rows off in the dialog's copy; since Cancel drops the copy, BOB is still
        // highlighted below.
        dialog.DisplayAll(false);
        EXPECT_EQ(dialog.Cancel(), QSHighlightCharactersDlg::kCancel);
    }
    EXPECT_TRUE(mText->GetCharacterHighlightList().Lookup("BOB").mHighlighted);
}

TEST_F(HighlightCharactersDlgTest, AScriptWithoutSpeakersShowsAnEmptyTable) {
    Build({{QSElement::kSceneHeading, "INT. HALL - DAY"}, {QSElement::kAction, "Empty."}});
    QSHighlightCharactersDlg dialog(*mScript);
    EXPECT_EQ(dialog.GetCharacterHighlight().Count(), 0u);
    // No rows must not count as all rows on.
    EXPECT_FALSE(dialog.IsDisplayAllOn());
}

} // namespace
} // namespace qs::test
