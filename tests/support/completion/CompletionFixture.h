// A script typed key by key with completion installed: the manager with the window that is never
// on screen, in-memory preferences, and a pane whose drawing queue the tests run by hand.
#pragma once

#include "completion/QSRavuzArazMgrImp.h"
#include "completion/QSRavuzArazSession.h"
#include "completion/QSRavuzArazWindow.h"
#include "script/continueds/QSMoreContinued.h"
#include "support/core/FakePreferences.h"
#include "support/script/typing/TypingFixture.h"

#include <string>
#include <vector>

namespace qs::test {

class CompletionTest : public TypingTest {
protected:
    void SetUp() override {
        TypingTest::SetUp();
        mMgr->Initialize();
        // The candidates in their lists' order; ranking characters by their dialogues has a
        // test of its own.
        mMgr->mSortCharactersByDialogues = false;
        Use({{QSElement::kCharacter, ""}, {QSElement::kAction, "THE END"}});
    }
    void TearDown() override { mText->SetDrawPrepMgr(nullptr); }

    // The paragraphs, active, with the caret at the start, a new document's CONT'D mark and
    // heading separators, and the lists given.
    void Use(const std::vector<Paragraph>& paragraphs, int caret = 0) {
        Build(paragraphs);
        mScript->SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
        mText->SetActive(true);
        mText->SetDrawPrepMgr(&mPane);
        QSRavuzArazLists& lists = mText->GetTextData().GetRavuzArazLists();
        lists.mSceneIntroSeparator = ". ";
        lists.mTimeOfDaySeparator = " - ";
        lists.mCharacters = {QSCharacter("BOB"), QSCharacter("BARBARA"), QSCharacter("ALICE")};
        lists.mExtensions = {QSRavuzArazListItem("(V.O.)"), QSRavuzArazListItem("(O.S.)")};
        lists.mSceneIntros = {QSRavuzArazListItem("INT"), QSRavuzArazListItem("EXT")};
        lists.mLocations = {QSRavuzArazListItem("KITCHEN"), QSRavuzArazListItem("GARDEN")};
        lists.mTimesOfDay = {QSRavuzArazListItem("DAY"), QSRavuzArazListItem("NIGHT")};
        lists.mTransitions = {QSRavuzArazListItem("CUT TO:"), QSRavuzArazListItem("FADE OUT.")};
        mText->Selection().SetSelection(QSRangeSpec(caret), false);
    }

    QSRavuzArazWindow& Window() { return *mMgr->GetWindow(); }
    std::vector<std::string> Entries() {
        std::vector<std::string> names;
        for (const QSRavuzArazListItem& item : Window().GetItems())
            names.push_back(item.GetName());
        return names;
    }
    std::string Selected() { return Window().GetSelectedItem().GetName(); }
    // What the paragraph at the caret shows.
    std::string Current() {
        const int caret = Caret();
        const QSGenericRange<int> paragraph = mText->ResolveRange(QSParagraphRangeSpec(
            QSParagraphRangeSpec::kParagraphText, QSRangeSpec(caret, caret)));
        return QSStringUtils::FromU16String(mText->GetText16(
            QSRangeSpec(paragraph.start, paragraph.end), QSTextInterface::kApplyCase));
    }
    // The texts the queued drawing put on the pane.
    std::vector<std::string> DrawnTexts() {
        mLog.clear();
        mPane.RunDeferredDraws();
        std::vector<std::string> texts;
        for (const std::string& line : mLog)
            if (line.rfind("text '", 0) == 0)
                texts.push_back(line.substr(6, line.find('\'', 6) - 6));
        return texts;
    }

    FakePreferences mPreferences;
    ScopedFake<QSRavuzArazMgr, QSRavuzArazMgrImp> mMgr;
    CountingDrawPrepMgr mPane;
};

} // namespace qs::test
