// The Narrator tab's rows over the default elements and one of the writer's own: read unless
// skipped, stored upper-cased, and the narrator always "Narrator" with the chosen actor or none.
#include "dialogs/voices/QSSpeechEditNarratorPanel.h"

#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElementList.h"
#include "script/speech/QSActor.h"
#include "script/speech/QSCharacter.h"
#include "script/speech/QSVoicePrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The rows as the dialog keeps them: one skip flag per element.
class Rows : public QSSpeechEditNarratorPanel {
public:
    using QSSpeechEditNarratorPanel::QSSpeechEditNarratorPanel;
    // Rows must arrive in element order without gaps, as the index is checked against the number
    // of rows so far. The flag kept is the opposite of read.
    void AddElementRow(int index, bool read) override {
        EXPECT_EQ(index, static_cast<int>(skipped.size()));
        skipped.push_back(!read);
    }
    bool IsElementRowSkipped(int index) const override { return skipped.at(index); }
    // Finds the row by counting along the elements, so FillElementRows must have run first: the
    // write into skipped is not bounds-checked.
    void Skip(const QSElementList& elements, const std::string& name, bool skip) {
        int index = 0;
        for (const QSElement& element : elements.GetElements()) {
            if (element.GetName() == name)
                skipped[static_cast<size_t>(index)] = skip;
            ++index;
        }
    }
    std::vector<bool> skipped;
};

class QSSpeechEditNarratorPanelTest : public ::testing::Test {
protected:
    QSSpeechEditNarratorPanelTest() {
        QSScriptUtils::MakeDefaultElements(mElements);
        // A copy of a default element under a new name serves as the writer's own, and becomes the
        // last row.
        QSElement own = *mElements.GetElements().begin();
        own.SetName("Insert Shot");
        mElements.GetElements().push_back(own);
        mActors = {QSActor("Alex"), QSActor("Vicki")};
    }
    // Uses a fresh panel, so the flags come from the preferences alone and not from rows changed
    // earlier.
    std::vector<bool> Filled() {
        Rows rows(mElements, mActors, mPrefs);
        rows.FillElementRows();
        return rows.skipped;
    }

    QSElementList mElements;
    std::vector<QSActor> mActors;
    QSVoicePrefs mPrefs;
};

TEST_F(QSSpeechEditNarratorPanelTest, AnEmptySetReadsEveryElement) {
    const std::vector<bool> skipped = Filled();
    ASSERT_EQ(skipped.size(), static_cast<size_t>(mElements.GetCount()));
    for (const bool skip : skipped)
        EXPECT_FALSE(skip);
}

TEST_F(QSSpeechEditNarratorPanelTest, SkippedRowsAreStoredUpperCasedAndReadBackInAnyCase) {
    Rows rows(mElements, mActors, mPrefs);
    rows.FillElementRows();
    for (const char* name : {"Action", "Transition", "Insert Shot"})
        rows.Skip(mElements, name, true);
    rows.StoreSkippedElements();
    EXPECT_EQ(mPrefs.GetSkippedElements(),
              (std::set<std::string>{"ACTION", "TRANSITION", "INSERT SHOT"}));

    // Written straight into the preferences, lower-case action matches no row, while INSERT SHOT
    // matches the element Insert Shot, hence one skipped row.
    mPrefs.SetSkippedElements({"action", "INSERT SHOT"});
    const std::vector<bool> skipped = Filled();
    EXPECT_EQ(std::count(skipped.begin(), skipped.end(), true), 1) << "names are kept upper-cased";

    // This panel still holds the three flags set above. Clearing them and storing replaces the
    // whole set, so the names put in directly go too.
    rows.Skip(mElements, "Action", false);
    rows.Skip(mElements, "Transition", false);
    rows.Skip(mElements, "Insert Shot", false);
    rows.StoreSkippedElements();
    EXPECT_TRUE(mPrefs.GetSkippedElements().empty());
}

TEST_F(QSSpeechEditNarratorPanelTest, TheNarratorIsAlwaysNarratorWithTheChosenActorOrNone) {
    mPrefs.SetNarrator(QSCharacter("Voice Over", "Vicki"));
    // Rows count from 0 in mActors: 1 is Vicki and 0 is Alex, while -1 and 2 lie outside the two
    // actors and give no actor.
    struct Case {
        int row;
        const char* actor;
    } const cases[] = {{1, "Vicki"}, {0, "Alex"}, {-1, ""}, {2, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Rows rows(mElements, mActors, mPrefs);
        rows.FillElementRows();
        rows.ApplyNarrator(c.row);
        EXPECT_EQ(mPrefs.GetNarrator().GetName(), "Narrator");
        EXPECT_EQ(mPrefs.GetNarrator().mActor, c.actor);
    }
    // Without any actors even row 0 is out of range and leaves the narrator without one.
    const std::vector<QSActor> none;
    Rows rows(mElements, none, mPrefs);
    rows.FillElementRows();
    rows.ApplyNarrator(0);
    EXPECT_EQ(mPrefs.GetNarrator().mActor, "");
}

} // namespace
