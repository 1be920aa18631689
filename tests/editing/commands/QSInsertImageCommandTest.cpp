/*
 * Runs the insert image command against two kinds of text. A plain text with its own undo history,
 * recorded dialogs and a fake decoder covers choosing a file, fitting it to the line, refusal and
 * undo. A script text with a recording delegate covers the token that has to be granted before a
 * picture goes in. Both fixtures install a linked data store of their own.
 */
#include "editing/commands/QSInsertImageCommand.h"

#include "core/commands/QSUndoMgr.h"
#include "enginetext/embedded/QSEmbeddedImage.h"
#include "enginetext/embedded/QSImage.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "script/text/QSSPTextLocalCommandDelegate.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/WrittenMemory.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/script/ScriptTextFixture.h"
#include "support/text/FakeImageDecoder.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

// Holds "one two" with "two" selected, so an inserted picture lands at position 4 and replaces
// three characters.
class QSInsertImageCommandTest : public EngineTextTest {
protected:
    QSInsertImageCommandTest()
        : mText(std::make_shared<QSRozavText>(&mUndo, nullptr, nullptr, true)) {
        // The area is 300 wide, which is the width that larger pictures are fitted to.
        mText->Drawing().SetPageAreaBounds({0, 0, 300, 800});
        mText->InsertText("one two", range::DOCUMENT, false, false);
        mText->Selection().SetSelection(QSRangeSpec(4, 7), false);
    }
    std::string Path(const std::string& name) const { return (mFolder.Path() / name).string(); }
    // Valid only after an insertion, since it reads the embedded record at position 4, where the
    // selection began.
    QSGenericDimension<int> InsertedSize() {
        const QSEmbeddedImage picture(mText->Embedded().GetEmbedRecordAt(4));
        return picture.GetSize();
    }

    // Declared before mDialogs, which is built with it and writes each dialog call into it.
    std::vector<std::string> mDialogLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mDialogLog};
    ScopedFake<QSLinkedDataStore, QSLinkedDataStore> mStore;
    ScopedFake<QSImageDecoder, FakeImageDecoder> mDecoder;
    ScopedFixedWidthLayout mLayout;
    QSTemporaryFolder mFolder;
    // Declared before mText because the text is constructed with its address. The history is
    // therefore also destroyed after the text's own reference is released.
    QSUndoMgr mUndo;
    std::shared_ptr<QSRozavText> mText;
};

} // namespace

TEST_F(QSInsertImageCommandTest, TheChosenImageReplacesTheSelectionFittedToTheLineAsOneStep) {
    mFolder.WriteFile("wide.png", FakePictureBytes(600, 200, 64));
    mDialogs->mOpenChoice = {Path("wide.png")};
    QSInsertImageCommand command(mText);
    EXPECT_TRUE(command.Execute());
    EXPECT_EQ(mDialogLog,
              (std::vector<std::string>{"open panel [gif jpg jpeg png] \"Insert Image\" \"OK\""}));
    // The picture takes two positions: 7 characters, less the 3 selected, plus 2 gives 6.
    EXPECT_EQ(mText->GetTextLength(), 6);
    EXPECT_EQ(mText->GetText(QSRangeSpec(0, 4), 0), "one ");
    // Half as wide, so half as high.
    EXPECT_EQ(InsertedSize(), (QSGenericDimension<int>{300, 100}));
    const QSEmbeddedImage picture(mText->Embedded().GetEmbedRecordAt(4));
    ASSERT_NE(picture.GetImage(), nullptr);
    // The image keeps its own 600 by 200; only the embedded picture's size was reduced.
    EXPECT_EQ(picture.GetImage()->GetSize(), (QSGenericDimension<int>{600, 200}));

    ASSERT_TRUE(mUndo.CanUndo());
    // The cast is to a reference, so a top entry of another type throws and fails the test.
    EXPECT_EQ(dynamic_cast<QSRozavUndo&>(*mUndo.GetTopUndo()).GetActionId(),
              QSInsertImageCommand::kInsertImageAction);
    mUndo.Undo();
    EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), "one two");
    // An empty history after one Undo proves that removing the selection and inserting the picture
    // were recorded together.
    EXPECT_FALSE(mUndo.CanUndo());
}

TEST_F(QSInsertImageCommandTest, AGivenFileNeedsNoPanelAndASmallImageKeepsItsSize) {
    mFolder.WriteFile("small.gif", FakePictureBytes(40, 30));
    EXPECT_TRUE(QSInsertImageCommand(mText, Path("small.gif")).Execute());
    EXPECT_TRUE(mDialogLog.empty());
    // At 40 wide the picture already fits into 300, so it is not enlarged to fill the line.
    EXPECT_EQ(InsertedSize(), (QSGenericDimension<int>{40, 30}));
}

TEST_F(QSInsertImageCommandTest, ARefusedFileIsNamedInAnAlertAndNothingIsInserted) {
    mFolder.WriteFile("letter.png", "Dear Sir");
    // The two names cover different failures: the first file exists but holds plain text, and the
    // second was never written.
    for (const char* name : {"letter.png", "gone.png"}) {
        SCOPED_TRACE(name);
        // Without this, the second pass would also find the first pass's alert and count two.
        mDialogLog.clear();
        mDialogs->mOpenChoice = {Path(name)};
        EXPECT_FALSE(QSInsertImageCommand(mText).Execute());
        const std::vector<std::string> alerts = AlertsOf(mDialogLog);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_NE(alerts[0].find(name), std::string::npos) << alerts[0];
        EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), "one two");
        EXPECT_FALSE(mUndo.CanUndo());
    }
}

TEST_F(QSInsertImageCommandTest, ACancelledPanelOrAReadOnlyTextInsertsNothing) {
    // An empty choice stands for a cancelled panel.
    mDialogs->mOpenChoice = {};
    EXPECT_FALSE(QSInsertImageCommand(mText).Execute());
    // The file is a good picture, so the read-only state is the only reason left for the refusal
    // below.
    mFolder.WriteFile("small.gif", FakePictureBytes(40, 30));
    mText->SetReadOnly(true);
    QSInsertImageCommand readOnly(mText, Path("small.gif"));
    EXPECT_FALSE(readOnly.IsEnabled());
    EXPECT_FALSE(readOnly.Execute());
    EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), "one two");
}

namespace {

// Grants or refuses every token, keeping each token's name and written form.
class TokenRecorder : public QSSPTextLocalCommandDelegate {
public:
    bool RequestToken(QSSPText* text, QSBaseToken& token) override {
        // The token is written out before the decision, so refused requests are recorded as well
        // as granted ones.
        const std::unique_ptr<QSMemObject> written =
            WrittenMemory([&token](QSOStream& stream) { token.Write(stream); });
        mTokens.emplace_back(token.GetName(),
                             std::string(written->GetData(), written->GetLength()));
        // A refusal stops here and does not reach the base delegate; a grant still leaves the
        // final answer to it.
        return mGrant && QSSPTextLocalCommandDelegate::RequestToken(text, token);
    }

    bool mGrant = true;
    std::vector<std::pair<std::string, std::string>> mTokens;
};

class QSInsertImageIntoScriptTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        mText->SetCommandDelegate(&mDelegate);
    }
    // The delegate belongs to this class and is destroyed before the base fixture's members, so
    // the text must let go of it first.
    void TearDown() override { mText->SetCommandDelegate(nullptr); }

    ScopedFake<QSLinkedDataStore, QSLinkedDataStore> mStore;
    TokenRecorder mDelegate;
};

} // namespace

TEST_F(QSInsertImageIntoScriptTest, TheScriptsDelegateIsAskedWithThePictureAndCanRefuseIt) {
    const QSEmbeddedImage picture(QSUUIDTools::Generate(), {40, 30});
    // Readable bytes, so that the search at the end can find them inside the written token.
    picture.GetImage()->SetBytes("picture bytes");
    const int length = mText->GetTextLength();
    // An empty range, so nothing is replaced and a granted insertion lengthens the text by exactly
    // the picture's two positions.
    const QSGenericRange<int> at(mStarts[1], mStarts[1]);

    mDelegate.mGrant = false;
    QSInsertImageCommand::InsertImage(*mText, picture, at);
    EXPECT_EQ(mText->GetTextLength(), length);

    mDelegate.mGrant = true;
    QSInsertImageCommand::InsertImage(*mText, picture, at);
    EXPECT_EQ(mText->GetTextLength(), length + 2);
    // Asked once for each insertion (the granted one also moves the selection, its own token),
    // the token carrying the picture with its data, so that a peer can show it.
    std::vector<std::string> insertions;
    for (const auto& [name, written] : mDelegate.mTokens) {
        if (name == "InsertImage")
            insertions.push_back(written);
    }
    // One request was refused and one granted, and both must have carried the whole picture.
    ASSERT_EQ(insertions.size(), 2u);
    for (const std::string& written : insertions) {
        EXPECT_NE(written.find(QSUUIDTools::ToString(picture.GetId())), std::string::npos);
        EXPECT_NE(written.find("picture bytes"), std::string::npos);
    }
}
