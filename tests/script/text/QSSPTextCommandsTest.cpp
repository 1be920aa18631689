/*
 * Drives edits on a script text while a test delegate grants or refuses them, then compares the
 * text and the recorded requests with what is expected. The delegate turns the token under
 * decision into hex on each question, so a test can check the command, its arguments and how often
 * it was asked. A refusal has to leave text and elements alone, and without a delegate the edits
 * simply run. The delegate has to be set before the edit, since nothing is recorded afterwards.
 */
#include "core/bytestreams/QSMemObject.h"
#include "core/prefs/QSThemes.h"
#include "core/streams/QSOStream.h"
#include "support/core/QSStreamBytes.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using namespace qs::test;
using namespace qs::textinterface;

// Decides by a switch and keeps the wire form of every token it was asked about.
class RecordingDelegate : public QSSPTextCommandDelegate {
public:
    explicit RecordingDelegate(bool grants) : mGrants(grants) {}
    // The token is written out here because it is current only while the request is being decided;
    // once the edits have returned, GetCurrentToken gives null.
    bool AllowTokenRequest(QSSPText*) override {
        QSMemObject memory(0, 256);
        QSOStream stream(&memory);
        GetCurrentToken()->Write(stream);
        mWire.push_back(QSHex(memory));
        return mGrants;
    }
    bool mGrants;
    std::vector<std::string> mWire;
};

// The wire form of a command name: its length and its bytes.
std::string NameHex(const std::string& name) {
    QSMemObject memory(0, 256);
    QSOStream stream(&memory);
    stream.WriteString(name);
    return QSHex(memory);
}

class SPTextCommandsTest : public ScriptTextTest {
protected:
    // The delegates live on the tests' stacks; the text must not tell a gone one it goes away.
    void TearDown() override { mText->SetCommandDelegate(nullptr); }
    std::string Whole() { return mText->GetText(range::DOCUMENT, 0); }
};

TEST_F(SPTextCommandsTest, ARefusingDelegateLeavesTheTextAsItWas) {
    RecordingDelegate refusing(false);
    mText->SetCommandDelegate(&refusing);
    const std::string before = Whole();
    const QSElement* bold = mScript->GetElementList().GetTransition();

    // Four different kinds of edit, one request each, which gives the four recorded tokens
    // expected below.
    mText->TypeText("x");
    mText->InsertText("more", QSRangeSpec(3, 3), false, false);
    // A refused delete reports zero characters removed, not the five that were asked for.
    EXPECT_EQ(mText->DeleteText(QSRangeSpec(0, 5), 0), 0);
    EXPECT_FALSE(mText->Elements().ApplyElement(bold, QSRangeSpec(0, 0), false));

    EXPECT_EQ(Whole(), before);
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(0, 0)), QSElement::kSceneHeading);
    EXPECT_EQ(refusing.mWire.size(), 4u);
}

TEST_F(SPTextCommandsTest, AGrantingDelegateRunsEachEditOnceWithItsArguments) {
    RecordingDelegate granting(true);
    mText->SetCommandDelegate(&granting);

    // The end of the range is exclusive: 5 to 9 takes out four characters, which is also the
    // return value.
    EXPECT_EQ(mText->DeleteText(QSRangeSpec(5, 9), 0), 4);
    EXPECT_EQ(Whole().substr(0, 14), "INT. HEN - DAY");
    // In "INT. HEN" offsets 3 and 4 hold the full stop and the space, so replacing this selection
    // with "ab" gives "INTabHEN".
    mText->SetSelectionRange(QSRangeSpec(3, 5), false);
    // The token holds the range the selection named before the edit.
    mText->InsertText16(u"ab", range::SELECTION, true, false);
    EXPECT_EQ(Whole().substr(0, 8), "INTabHEN");

    ASSERT_GE(granting.mWire.size(), 2u);
    // The commands each edit raises on its way (the selection notice among them) are decided
    // while the edit's own token stays the delegate's current one.
    const std::string deleteText = NameHex("DeleteText") + " 00 00 00 05 00 00 00 09";
    // The text in host order, the range and the flag.
    const std::string setText =
        NameHex("SetText") + " 00 00 00 04 61 00 62 00 00 00 00 03 00 00 00 05 00 01";
    // The first SetText token divides the record: entries before it must carry the DeleteText
    // token, and entries from it on the SetText token, however many nested commands each edit
    // raised.
    const auto firstSetText = std::find(granting.mWire.begin(), granting.mWire.end(), setText);
    ASSERT_NE(firstSetText, granting.mWire.end());
    EXPECT_EQ(granting.mWire[0], deleteText);
    for (auto wire = granting.mWire.begin(); wire != granting.mWire.end(); ++wire)
        EXPECT_EQ(*wire, wire < firstSetText ? deleteText : setText);
    EXPECT_EQ(granting.GetCurrentToken(), nullptr);
}

TEST_F(SPTextCommandsTest, AnElementChangeCarriesTheElementTheRangeAndTheFlag) {
    RecordingDelegate granting(true);
    mText->SetCommandDelegate(&granting);
    // The range given below covers one character inside the third paragraph, yet the paragraph
    // changes as a whole, which is why the type is read back at its start.
    const QSElement& action = *mScript->GetElementList().GetAction();
    ASSERT_TRUE(
        mText->Elements().ApplyElement(&action, QSRangeSpec(mStarts[2] + 1, mStarts[2] + 2), true));
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(mStarts[2], mStarts[2])),
              QSElement::kAction);

    ASSERT_FALSE(granting.mWire.empty());
    // The token is expected to hold the range as it was passed in, not widened to the paragraph:
    // name, element, start, end, flag.
    QSMemObject memory(0, 256);
    QSOStream stream(&memory);
    stream.WriteString("ApplyElement").WriteObject(action);
    stream.WriteInt32(mStarts[2] + 1).WriteInt32(mStarts[2] + 2).WriteBool(true);
    EXPECT_EQ(granting.mWire[0], QSHex(memory));
}

TEST_F(SPTextCommandsTest, WithoutADelegateEveryEditRuns) {
    mText->SetCommandDelegate(nullptr);
    mText->TypeText("x");
    EXPECT_EQ(mText->DeleteText(QSRangeSpec(0, 4), 0), 4);
    EXPECT_TRUE(mText->Elements().ApplyElement(mScript->GetElementList().GetAction(),
                                               QSRangeSpec(0, 0), false));
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(0, 0)), QSElement::kAction);
}

TEST_F(SPTextCommandsTest, ColoursAreTheDocumentsAndTheTextTakesTheShownThemes) {
    RecordingDelegate granting(true);
    mText->SetCommandDelegate(&granting);
    QSThemes& themes = QSThemes::The();
    // The themes object is shared through The(), so the current name is kept here and set again at
    // the end.
    const std::string saved = themes.GetCurrentThemeName();
    themes.SetCurrentTheme(QSThemes::kNightMode);
    const QSColor night = themes.GetColor(nullptr, QSThemes::kPageColor);

    mText->SetBackgroundColor(QSColor(40000, 20000, 1000));
    EXPECT_EQ(themes.GetFileModeColor(nullptr, QSThemes::kPageColor), QSColor(40000, 20000, 1000));
    // The state box colour follows from the page colour at 97.5 percent: 40000 gives 39000, 20000
    // gives 19500 and 1000 gives 975.
    const QSColor shade = themes.GetFileModeColor(nullptr, QSThemes::kStateBoxBgColor);
    EXPECT_EQ(shade.GetRed(), 39000);
    EXPECT_EQ(shade.GetGreen(), 19500);
    EXPECT_EQ(shade.GetBlue(), 975);
    ASSERT_EQ(granting.mWire.size(), 1u);
    QSMemObject memory(0, 64);
    QSOStream stream(&memory);
    // The token carries the night theme's page colour, because that theme is the one shown; the
    // colour passed to SetBackgroundColor went to the file mode theme only.
    stream.WriteInt32(night.GetRed()).WriteInt32(night.GetGreen()).WriteInt32(night.GetBlue());
    EXPECT_EQ(granting.mWire[0], NameHex("BackgroundColor") + " " + QSHex(memory));
    themes.SetCurrentTheme(saved);
}

} // namespace
