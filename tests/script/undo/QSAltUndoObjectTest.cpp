#include "script/undo/QSAltUndoObject.h"

#include "core/commands/QSUndoRecordingScope.h"
#include "script/text/QSAltManager.h"
#include "support/script/undo/ScriptUndoFixture.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qs::test;

// The speech "Eggs again." with a run of its own, and the alternates commands as they record
// their steps.
class AltUndoTest : public ScriptUndoTest {
protected:
    void SetUp() override {
        ScriptUndoTest::SetUp();
        mSpeech = mText->ResolveRange(QSParagraphRangeSpec(
            QSParagraphRangeSpec::kParagraphText, QSRangeSpec(mStarts[4], mStarts[4])));
        QSSPParagraphRun run;
        run.SetLabel("speech");
        mText->GetTextData().GetParagraphDataMgr().InsertRunCopy(run, mStarts[4]);
    }

    QSAltManager& Alts() { return mText->GetTextData().GetAltManager(); }
    QSSPParagraphRun& Run() {
        return *mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(mSpeech.start));
    }
    std::string AltText(int id) {
        QSRozavText* text = Alts().FindAlt(id);
        return text ? text->GetText(qs::textinterface::range::DOCUMENT, 0) : "(none)";
    }
    static std::shared_ptr<QSRozavText> Text(const std::string& characters) {
        auto text = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, false);
        text->InsertText(characters, qs::textinterface::range::DOCUMENT, false, false);
        return text;
    }
    void ReportSpeech() {
        mText->SetUndoValue(QSAltUndoObject::kParagraphStartValue, mSpeech.start);
        mText->SetUndoValue(QSAltUndoObject::kParagraphEndValue, mSpeech.end);
        mText->SetUndoValue(QSAltUndoObject::kTakeCurrentIndexValue, 0);
    }
    void SetAlts(std::vector<int32_t> ids, int32_t current) {
        Run().SetAlts(ids);
        Run().SetCurrentAlt(current);
    }

    // The speech is kept as a new alternate and leaves its paragraph empty.
    int AddAlt() {
        const QSUndoRecordingScope recording(*mText, QSAltUndoObject::kAddAlt);
        ReportSpeech();
        const int id =
            Alts().AddAlt(mText->GetScrapper().CopyRangeToNewText(QSRangeSpec(mSpeech), true));
        std::vector<int32_t> ids = Run().GetAlts();
        const int32_t current = Run().GetCurrentAlt();
        ids.insert(ids.begin() + current, id);
        SetAlts(ids, current + 1);
        mText->DeleteText(QSRangeSpec(mSpeech), 0);
        return id;
    }
    // The speech goes, and the current alternate takes its place.
    void RemoveAlt() {
        const QSUndoRecordingScope recording(*mText, QSAltUndoObject::kRemoveAlt);
        ReportSpeech();
        mText->DeleteText(QSRangeSpec(mSpeech), 0);
        std::vector<int32_t> ids = Run().GetAlts();
        const int32_t current = Run().GetCurrentAlt();
        const int32_t id = ids.at(size_t(current));
        mText->SetUndoValue(QSAltUndoObject::kAltIdValue, id);
        ids.erase(ids.begin() + current);
        mText->InsertText(AltText(id), QSRangeSpec(mSpeech.start, mSpeech.start), false, false);
        SetAlts(ids, current);
        Alts().RemoveAlt(id);
    }

    QSGenericRange<int> mSpeech;
};

TEST_F(AltUndoTest, AddingAnAlternateUndoesAndRedoesWithItsIdentifierAndText) {
    const ScriptState before = State();
    const int id = AddAlt();
    const ScriptState added = State();
    ASSERT_EQ(Run().GetAlts(), (std::vector<int32_t>{id}));
    const auto* top = dynamic_cast<const QSAltUndoObject*>(mUndo->GetTopUndo());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetName(), "Add Alt");
    EXPECT_EQ(top->GetAltIndex(), 0);

    mUndo->Undo();
    EXPECT_EQ(WithSelection(State(), before.selection), before);
    EXPECT_EQ(Alts().FindAlt(id), nullptr);
    EXPECT_NE(dynamic_cast<const QSAltRedoObject*>(mUndo->GetTopRedo()), nullptr);

    mUndo->Redo();
    EXPECT_EQ(WithSelection(State(), added.selection), added);
    EXPECT_EQ(AltText(id), "Eggs again.");
    EXPECT_EQ(mUndo->GetUndoTitle(), "Undo Add Alt");

    mUndo->Undo();
    EXPECT_EQ(WithSelection(State(), before.selection), before);
    EXPECT_EQ(Alts().GetAltCount(), 0);
}

TEST_F(AltUndoTest, RemovingTheShownTextUndoesByPuttingTheAlternateBack) {
    Alts().SetAlt(5, Text("Toast."));
    Alts().SetAlt(8, Text("Tea."));
    SetAlts({8, 5}, 1);
    const ScriptState before = State();
    RemoveAlt();
    ASSERT_EQ(Run().GetAlts(), (std::vector<int32_t>{8}));
    ASSERT_EQ(Alts().FindAlt(5), nullptr);
    const ScriptState removed = State();

    mUndo->Undo();
    EXPECT_EQ(WithSelection(State(), before.selection), before);
    EXPECT_EQ(AltText(5), "Toast.");
    EXPECT_EQ(AltText(8), "Tea.");

    mUndo->Redo();
    EXPECT_EQ(WithSelection(State(), removed.selection), removed);
    EXPECT_EQ(Alts().FindAlt(5), nullptr);
}

// Without a paragraph start, or once the paragraph has no run, only the text comes back.
TEST_F(AltUndoTest, AnObjectWithoutItsRunUndoesTheTextAlone) {
    {
        const QSUndoRecordingScope recording(*mText, QSAltUndoObject::kNextAlt);
        mText->DeleteText(QSRangeSpec(mSpeech), 0);
    }
    EXPECT_EQ(dynamic_cast<const QSAltUndoObject*>(mUndo->GetTopUndo())->GetParagraphStart(),
              QSAltUndoObject::kUnset);
    mUndo->Undo();
    EXPECT_EQ(mText->GetText(QSRangeSpec(mSpeech), 0), "Eggs again.");
    EXPECT_TRUE(Run().GetAlts().empty());
}

} // namespace
