// Macros typed into a script: Alt and a digit plays a macro, an alias word typed expands into
// its macro or proposes it, and each of them is undone and redone as a whole.
#include "core/commands/QSUndoMgr.h"
#include "script/text/QSMacroObject.h"
#include "script/typing/QSDefaultMacros.h"
#include "script/typing/QSMacroParser.h"
#include "support/script/typing/TypingFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

// Plays macros by digit and by alias and checks the text, the caret and the undo history. The
// fixture begins with the default macros, an empty first paragraph and a cleared history. Tests of
// aliases mostly replace the macro list with their own. Where undo matters, a shared helper runs
// the history to its start and forward again.
class QSSPTextMacrosTest : public TypingTest {
protected:
    void SetUp() override {
        TypingTest::SetUp();
        // With this on, a typed "go" would come out as "Go" and hide whether a macro or the typing
        // set the case.
        QSAppPrefs::The().SetCapitalizeSentences(false);
        mText->GetTextData().GetMacros() = QSDefaultMacros::Make();
        // ExpectUndoneAndRedone goes back as far as the history reaches, so that has to be this
        // point and no earlier one.
        mScript->GetUndoMgr().Clear();
    }

    // Sends one key event straight to the text. The same ten digits reach a second set of macros
    // when shift is held.
    void Alt(char digit, bool shift = false) {
        QSKeyEvent event(false, true, shift, 0, QSKey(std::string(1, digit)), std::string(),
                         false);
        mText->KeyDown(event);
    }

    // Flags passed in replace the default and are not added to it, so a macro made with kMatchCase
    // or kConfirm does not have kSmartReplace.
    static QSMacroObject Alias(const std::string& alias, const std::string& text,
                               uint32_t flags = QSMacroObject::kSmartReplace) {
        QSMacroObject macro("", text, "", "", "");
        macro.SetAlias(alias);
        macro.SetFlags(flags);
        return macro;
    }

    std::string Text() { return mText->GetText(qs::textinterface::range::DOCUMENT, 0); }

    // Undoes every step back to the start, then redoes them all.
    void ExpectUndoneAndRedone(const std::vector<Shown>& before) {
        const std::vector<Shown> after = Paragraphs();
        QSUndoMgr& undo = mScript->GetUndoMgr();
        while (undo.CanUndo())
            undo.Undo();
        EXPECT_EQ(Paragraphs(), before);
        while (undo.CanRedo())
            undo.Redo();
        EXPECT_EQ(Paragraphs(), after);
    }
};

TEST_F(QSSPTextMacrosTest, AltAndADigitPlaysTheMacroOfThatDigit) {
    const std::vector<Shown> before = Paragraphs();
    Alt('1');
    EXPECT_EQ(Paragraphs(), (std::vector<Shown>{{QSElement::kSceneHeading, "INT. "},
                                                {QSElement::kAction, "THE END"}}));
    // The macro's text "INT. " has five characters with its space, and the caret lands behind
    // them.
    EXPECT_EQ(Caret(), 5);
    ExpectUndoneAndRedone(before);
}

TEST_F(QSSPTextMacrosTest, AltShiftAndADigitPlaysTheSecondTenAndStartsTheTransitionsParagraph) {
    Type("He waits.");
    Press(QSKeyMap::kEnter);
    // Enter has just opened an empty Action, and the macro turns that paragraph into the
    // transition instead of adding another one. The empty scene heading after it is new.
    Alt('1', true);
    EXPECT_EQ(Paragraphs(), (std::vector<Shown>{{QSElement::kAction, "He waits."},
                                                {QSElement::kTransition, "CUT TO:"},
                                                {QSElement::kSceneHeading, ""},
                                                {QSElement::kAction, "THE END"}}));
    // The typing, the return and the macro are all undone, so the expected start is the empty
    // paragraph and not "He waits.".
    ExpectUndoneAndRedone({{QSElement::kAction, ""}, {QSElement::kAction, "THE END"}});
}

TEST_F(QSSPTextMacrosTest, AnEmptyMacroTakesItsKeyAndChangesNothing) {
    Alt('0');
    Alt('0', true);
    EXPECT_EQ(Text(), "\rTHE END");
    // The macros under 0 hold nothing to play, so the key must not leave an empty undo step behind
    // either.
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}

TEST_F(QSSPTextMacrosTest, AReadOnlyTextPlaysNoMacroAndExpandsNoAlias) {
    mText->GetTextData().GetMacros().push_back(Alias("ext", "exterior"));
    mText->SetReadOnly(true);
    Alt('1');
    Type("ext ");
    const std::string text = Text();
    // Checks just that neither macro's text appears; what becomes of the typed letters is left
    // open.
    EXPECT_EQ(text.find("INT"), std::string::npos) << text;
    EXPECT_EQ(text.find("exterior"), std::string::npos) << text;
}

TEST_F(QSSPTextMacrosTest, ATypedAliasExpandsWhenItsWordEnds) {
    const struct Case {
        const char* name;
        std::vector<QSMacroObject> macros;
        const char* typed;
        // The character that ends the word is kept after the replacement: "xt." gives "exterior.".
        // Capitals in the alias do not carry over, so "EXT " gives "exterior ". The whole word is
        // compared, which is why "next " stays, and of two equal aliases the first in the list
        // wins.
        const char* text;
    } cases[] = {
        {"a space ends the word", {Alias("ext", "exterior")}, "go ext ", "go exterior "},
        {"a full stop ends it", {Alias("xt", "exterior")}, "xt.", "exterior."},
        {"the case is not compared", {Alias("ext", "exterior")}, "EXT ", "exterior "},
        {"unless the macro says so",
         {Alias("ext", "exterior", QSMacroObject::kMatchCase)},
         "EXT ",
         "EXT "},
        {"matching case", {Alias("ext", "exterior", QSMacroObject::kMatchCase)}, "ext ",
         "exterior "},
        {"a word that only ends with the alias", {Alias("ext", "exterior")}, "next ", "next "},
        {"the first of two with one alias",
         {Alias("ext", "first"), Alias("ext", "second")},
         "ext ",
         "first "},
        {"a break at a word's start", {Alias("ext", "exterior")}, "  ", "  "},
        {"an empty alias", {Alias("", "never")}, "a b ", "a b "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({{QSElement::kAction, ""}, {QSElement::kAction, "THE END"}});
        mText->Selection().SetSelection(QSRangeSpec(0), false);
        // Replaces the default macros, so nothing but the case's own aliases can match.
        mText->GetTextData().GetMacros() = c.macros;
        Type(c.typed);
        EXPECT_EQ(Text(), std::string(c.text) + "\rTHE END");
    }
}

TEST_F(QSSPTextMacrosTest, AnExpandedAliasIsUndoneAndRedone) {
    mText->GetTextData().GetMacros() = {Alias("ext", "exterior")};
    const std::vector<Shown> before = Paragraphs();
    Type("go ext ");
    EXPECT_EQ(Text(), "go exterior \rTHE END");
    ExpectUndoneAndRedone(before);
}

TEST_F(QSSPTextMacrosTest, AConfirmedAliasWaitsForReturnAndAnyOtherKeyWithdrawsIt) {
    mText->GetTextData().GetMacros() = {Alias("ext", "exterior", QSMacroObject::kConfirm)};
    const std::vector<Shown> before = Paragraphs();
    Type("ext ");
    EXPECT_EQ(Text(), "ext \rTHE END");
    // The typed word stays in the text while the macro is merely proposed.
    EXPECT_TRUE(mText->Typing().GetPendingMacro().mShown);
    EXPECT_EQ(mLiaison->mProposals, std::vector<std::string>{"exterior"});
    // The proposal uses up this Return: the word is replaced, its space is kept and no paragraph
    // is added. Hiding the proposal is logged as "hidden".
    Press(QSKeyMap::kEnter);
    EXPECT_EQ(Text(), "exterior \rTHE END");
    EXPECT_FALSE(mText->Typing().GetPendingMacro().mShown);
    EXPECT_EQ(mLiaison->mProposals, (std::vector<std::string>{"exterior", "hidden"}));
    ExpectUndoneAndRedone(before);

    Build({{QSElement::kAction, ""}, {QSElement::kAction, "THE END"}});
    mText->Selection().SetSelection(QSRangeSpec(0), false);
    mText->GetTextData().GetMacros() = {Alias("ext", "exterior", QSMacroObject::kConfirm)};
    // The "a" withdraws the proposal and is typed as usual. The Return that follows is then an
    // ordinary one and starts a new paragraph.
    Type("ext a");
    EXPECT_EQ(Text(), "ext a\rTHE END");
    EXPECT_FALSE(mText->Typing().GetPendingMacro().mShown);
    Press(QSKeyMap::kEnter);
    EXPECT_EQ(Paragraphs(), (std::vector<Shown>{{QSElement::kAction, "ext a"},
                                                {QSElement::kAction, ""},
                                                {QSElement::kAction, "THE END"}}));
}

TEST_F(QSSPTextMacrosTest, AnAliasIsActiveWhereItsListSays) {
    QSMacroObject macro = Alias("x", "y");
    // A macro without a list is not active in the empty Action where the caret stands.
    EXPECT_FALSE(QSMacroParser::IsActiveInCurrentElement(*mText, macro));
    macro.SetActivateIn("All\xFF");
    EXPECT_TRUE(QSMacroParser::IsActiveInCurrentElement(*mText, macro));
    // The list holds element names, each closed by the byte FF. The literal is split because a hex
    // escape takes in as many hex digits as follow, and the "A" and "c" of "Action" are such
    // digits.
    macro.SetActivateIn("Dialogue\xFF" "Action\xFF");
    EXPECT_TRUE(QSMacroParser::IsActiveInCurrentElement(*mText, macro));
    // A name that is merely the beginning of "Action" must not count as a match.
    macro.SetActivateIn("Dialogue\xFF" "Actio");
    EXPECT_FALSE(QSMacroParser::IsActiveInCurrentElement(*mText, macro));
}

} // namespace
