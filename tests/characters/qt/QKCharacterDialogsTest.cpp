// The two character dialogs over a small script: the picker answers the chosen name or none,
// and Replace Character trims the new name, ignores a change of case, warns before a merge and
// carries the highlighting over to the new name.
#include "characters/qt/QKCharacterPicker.h"
#include "characters/qt/QKReplaceCharacterDlg.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "document/QSSPDocument.h"
#include "script/characters/QSCharacterHighlightList.h"
#include "script/document/QSCastListUtils.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/platform/dialogs/AnswerNextDialog.h"
#include "support/xml/documents/ScriptLines.h"
#include "windows/display/QSDisplayMgr.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using qs::test::AppendLines;

namespace {

// A script of one scene in which each speaker says one line.
void Build(QSSPDocument& document, const std::vector<std::string>& speakers) {
    // The heading comes first so that all the cues fall into one scene.
    std::vector<qs::test::ScriptLine> lines{{QSElement::kSceneHeading, "INT. KITCHEN - DAY"}};
    for (const std::string& speaker : speakers) {
        lines.push_back({QSElement::kCharacter, speaker});
        lines.push_back({QSElement::kDialogue, "Hello."});
    }
    AppendLines(document, lines);
    // The lines have just brought in a new scene heading, so the scene list is rebuilt before a
    // test or dialog reads the script.
    document.GetScript().RebuildSceneList();
}

std::vector<std::string> Cast(QSScript& script) {
    QSCastList cast = QSCastListUtils(&script).GetScriptCastList();
    // Sorted by name so that the expected lists do not depend on who speaks first.
    QSCastListUtils::SortByName(cast);
    std::vector<std::string> names;
    for (auto member = cast.Begin(); member != cast.End(); ++member)
        names.push_back(member->GetName());
    return names;
}

// Types the name for the character and presses OK; the window's result afterwards (0 while it
// stays open).
int Replace(QSSPDocument& document, const std::string& character, const std::string& newName) {
    QKReplaceCharacterDlg dialog(document.GetScript(), &document.GetTitlePageText(), nullptr);
    QKReplaceCharacterDlgController& controller = dialog.GetController();
    QComboBox& popUp = *controller.castListPopUpButton();
    // findText answers -1 for a name that is not in the list, and the combo box would then have no
    // choice. The character given must be one of the cast.
    popUp.setCurrentIndex(popUp.findText(QString::fromStdString(character)));
    controller.newNameTextField()->setText(QString::fromStdString(newName));
    // Set to 0 beforehand, so a 1 afterwards can come only from ok() accepting the window. ok() is
    // called directly, without running the dialog, so a window that stays open does not block the
    // test.
    controller.window()->setResult(0);
    controller.ok();
    return controller.window()->result();
}

// A script document of its own, as the program opens one.
struct ScriptDocument {
    // The address of platform is passed on before platform itself is constructed. QSSPDocument's
    // constructor may therefore keep the pointer but must not use it yet.
    ScriptDocument() : platform(new QSSPDocument(&platform)) {}
    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*platform.GetDocument()); }
    QSFlagPlatformDocument platform;
};

class CharacterDialogsTest : public ::testing::Test {
protected:
    QSSPDocument& Document() { return mDocument.Document(); }
    QSScript& Script() { return Document().GetScript(); }
    // The members hide the free functions of the same name, so the :: is needed here; without it
    // the call would look no further than the class.
    void Build(const std::vector<std::string>& speakers) { ::Build(Document(), speakers); }
    std::vector<std::string> Cast() { return ::Cast(Script()); }
    int Replace(const std::string& character, const std::string& newName) {
        return ::Replace(Document(), character, newName);
    }
    static std::vector<std::string> Items(const QComboBox& popUp) {
        std::vector<std::string> items;
        for (int n = 0; n < popUp.count(); ++n)
            items.push_back(popUp.itemText(n).toStdString());
        return items;
    }

    ScriptDocument mDocument;
    std::vector<std::string> mLog;
    // Declared after mLog because the recording factory is given that log; members are destroyed
    // in reverse order, so the log outlives the factory. Alerts are written to the log and
    // answered from mAlertAnswer instead of being shown.
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
};

using CharacterPickerTest = CharacterDialogsTest;

TEST_F(CharacterPickerTest, OffersTheCastInByteOrderAndAnswersTheChoiceOnlyOnOk) {
    Build({"ZOE", "BOB", "ALICE"});
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        QKCharacterPicker picker(Script());
        picker.setTitle("Show Character");
        EXPECT_EQ(picker.window()->windowTitle(), "Show Character");
        EXPECT_EQ(Items(*picker.castListPopUpButton()),
                  (std::vector<std::string>{"ALICE", "BOB", "ZOE"}));
        EXPECT_TRUE(picker.okButton()->isEnabled());
        // Has to be set up before run(), which does not return until the dialog is closed. Both
        // rounds choose row 1, BOB, so the button alone makes the difference.
        AnswerNextDialog<QDialog>([ok](QDialog& dialog) {
            dialog.findChild<QComboBox*>("castListPopUpButton")->setCurrentIndex(1);
            dialog.findChild<QPushButton*>(ok ? "okButton" : "cancelButton")->click();
        });
        EXPECT_EQ(picker.run(), ok);
        // After Cancel the answer is empty although BOB was chosen in the list.
        EXPECT_EQ(picker.stringValue(), ok ? "BOB" : "");
    }
}

TEST_F(CharacterPickerTest, AScriptWithoutCharactersLeavesOkDisabled) {
    // With no speakers the script is just its scene heading, so there is nothing to pick.
    Build({});
    QKCharacterPicker picker(Script());
    EXPECT_EQ(picker.castListPopUpButton()->count(), 0);
    EXPECT_FALSE(picker.okButton()->isEnabled());
}

TEST(CharacterPickerFactoryTest, WithoutAnActiveScriptNothingIsShown) {
    ScopedService<QSDisplayMgr> noDisplays;
    // No answer to a dialog is prepared here; the call has to return by itself with an empty name.
    EXPECT_EQ(QKCharacterPickerDlgFactory().PickCharacter("Show Character Arc"), "");
}

class ReplaceCharacterTest : public CharacterDialogsTest {
protected:
    // The entry the script text keeps, also of a name that is no speaking character.
    CharacterHighlightInfo Highlight(const std::string& name) {
        const QSCharacterHighlightList& list = Script().GetSPText()->GetCharacterHighlightList();
        const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
            return entry.mCharacterName == name;
        });
        return found != list.end() ? *found : CharacterHighlightInfo{"(none)", false, {}};
    }
    void Highlight(const std::string& name, const QSColor& color) {
        // Changes a copy and stores the whole list back. A name that is not in the list changes
        // nothing and gives no error.
        QSCharacterHighlightList list = Script().GetCharacterHighlights();
        for (std::size_t n = 0; n < list.Count(); ++n)
            if (list.At(n).mCharacterName == name)
                list.SetHighlightColor(n, color);
        Script().SetCharacterHighlights(list);
    }
};

TEST_F(ReplaceCharacterTest, TheNewNameIsTrimmedAndAChangeOfCaseAloneIsNotMade) {
    struct Case {
        // Typed with blanks around it, ROBERT is trimmed and replaces BOB. bob differs from BOB in
        // case alone, and the last entry is empty once trimmed, so both leave the cast as it was.
        // The window closes with 1 in all three cases.
        const char* typed;
        std::vector<std::string> cast;
    } const cases[] = {{"  ROBERT\t", {"ALICE", "ROBERT"}},
                       {"bob", {"ALICE", "BOB"}},
                       {" \t\r", {"ALICE", "BOB"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case gets a document of its own, since the first one renames BOB and the others
        // need him.
        ScriptDocument script;
        ::Build(script.Document(), {"BOB", "ALICE"});
        EXPECT_EQ(::Replace(script.Document(), "BOB", c.typed), 1);
        EXPECT_EQ(::Cast(script.Document().GetScript()), c.cast);
    }
    // None of the three cases led to a warning.
    EXPECT_TRUE(mLog.empty());
}

TEST_F(ReplaceCharacterTest, AMergeIsMadeOnlyAfterTheWarning) {
    Build({"BOB", "ALICE"});
    mDialogs->mAlertAnswer = QSAlertResult::Cancel;
    // ALICE is in the cast already, so a warning comes first. Cancelling it keeps the window open,
    // hence 0, and both characters remain.
    EXPECT_EQ(Replace("BOB", "ALICE"), 0);
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0], std::string("alert ") + QKReplaceCharacterDlgController::kNameExists +
                           " [] 1 kind 1 [|]");
    EXPECT_EQ(Cast(), (std::vector<std::string>{"ALICE", "BOB"}));

    const std::size_t highlights = Script().GetCharacterHighlights().Count();
    mDialogs->mAlertAnswer = QSAlertResult::OK;
    EXPECT_EQ(Replace("BOB", "ALICE"), 1);
    EXPECT_EQ(Cast(), (std::vector<std::string>{"ALICE"}));
    // The merged name must not add an entry of its own: the count may fall or stay, but not grow.
    EXPECT_LE(Script().GetCharacterHighlights().Count(), highlights);
}

TEST_F(ReplaceCharacterTest, TheHighlightingIsCarriedOverToTheNewName) {
    // BOBBY begins with BOB, which makes the two entries overlap when the old name is looked for
    // inside names.
    Build({"BOB", "BOBBY", "ALICE"});
    const QSColor blue(0, 0, 65535);
    const QSColor green(0, 65535, 0);
    Highlight("BOB", blue);
    Highlight("BOBBY", green);
    EXPECT_EQ(Replace("BOB", "Robert"), 1);
    const CharacterHighlightInfo robert = Highlight("ROBERT");
    EXPECT_TRUE(robert.mHighlighted);
    EXPECT_EQ(robert.mHighlightColor, blue);
    // For the highlighting the old name is replaced inside longer names too: BOBBY's entry is
    // carried to ROBERTBY with its green. ROBERTBY is no speaker, which is why the helper reads
    // the list kept by the script text.
    const CharacterHighlightInfo robertby = Highlight("ROBERTBY");
    EXPECT_TRUE(robertby.mHighlighted);
    EXPECT_EQ(robertby.mHighlightColor, green);
    // BOBBY still speaks under the old name, so the entry for that name must keep its colour
    // beside the carried one.
    EXPECT_EQ(Highlight("BOBBY").mHighlightColor, green);
}

} // namespace
