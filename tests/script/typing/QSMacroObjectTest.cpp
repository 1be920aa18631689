// A macro's stream form, its shortcut codes and descriptions, and which keystrokes play it.
#include "script/text/QSMacroObject.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/events/QSKey.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/typing/QSDefaultMacros.h"
#include "support/core/QSStreamBytes.h"

#include <gtest/gtest.h>

namespace {

// The macro's stream form as spaced hex pairs, so that a test can compare it byte for byte.
std::string HexOf(const QSMacroObject& macro) {
    QSMemObject memory(0, 256);
    QSOStream stream(&memory);
    macro.Write(stream);
    return QSHex(memory);
}

// The reverse of HexOf, reading into a default macro. An exception from a short stream would pass
// through to the caller.
QSMacroObject Read(const std::string& hex) {
    QSMemObject memory(0, 256);
    QSFillMemory(memory, QSBytesFromHex(hex));
    QSIStream stream(&memory);
    QSMacroObject macro;
    macro.Read(stream);
    return macro;
}

// Stores the code as given, which lets the tests below try codes that are too short or too long.
QSMacroObject WithCode(const std::string& code) {
    QSMacroObject macro;
    macro.SetShortcut(code);
    return macro;
}

TEST(QSMacroObjectTest, ANewMacroStreamsAsSevenEmptyStringsAndTheSmartReplaceFlag) {
    // Seven lengths of four bytes each make 28 zero bytes; the flags take four more, high byte
    // first, which puts the 08 last.
    EXPECT_EQ(HexOf(QSMacroObject()), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                      "00 00 00 00 00 00 00 00 00 00 00 00 08");
}

TEST(QSMacroObjectTest, EveryFieldComesBackInTheStreamsOwnOrder) {
    QSMacroObject macro("N", "T", "E", "R", "0111");
    macro.SetAlias("A");
    // Each element name ends with the byte FF. The literal is split because D is a hex digit and
    // would otherwise be read as part of the escape.
    macro.SetActivateIn("Action\xFF" "Dialogue\xFF");
    macro.SetFlags(QSMacroObject::kConfirm | QSMacroObject::kMatchCase);
    const std::string hex = HexOf(macro);
    // Name, text, element, transition, activation list, code, alias, flags.
    EXPECT_EQ(hex.substr(0, 47), "00 00 00 01 4E 00 00 00 01 54 00 00 00 01 45 00");
    const QSMacroObject back = Read(hex);
    EXPECT_EQ(back.GetName(), "N");
    EXPECT_EQ(back.GetText(), "T");
    EXPECT_EQ(back.GetElement(), "E");
    EXPECT_EQ(back.GetTransition(), "R");
    EXPECT_EQ(back.GetShortcut(), "0111");
    EXPECT_EQ(back.GetAlias(), "A");
    EXPECT_EQ(back.GetActivateIn(), "Action\xFF" "Dialogue\xFF");
    EXPECT_EQ(back.GetFlags(), QSMacroObject::kConfirm | QSMacroObject::kMatchCase);
    // Writing the copy again also catches a field that the getters above would miss.
    EXPECT_EQ(HexOf(back), hex);
}

TEST(QSMacroObjectTest, AStreamThatEndsEarlyRaisesAndLeavesTheMacroAsItWas) {
    QSMemObject memory(0, 64);
    // The name is complete, but the text claims nine bytes and only one follows.
    QSFillMemory(memory, QSBytesFromHex("00 00 00 01 4E 00 00 00 09 54"));
    QSIStream stream(&memory);
    QSMacroObject macro("kept", "", "", "", "");
    EXPECT_THROW(macro.Read(stream), QSException);
    // The name "N" was readable before the failure, so Read must not change the macro until the
    // whole stream has been read.
    EXPECT_EQ(macro.GetName(), "kept");
}

// A code is three digits of 0 or 1 for Shift, Ctrl and Alt, then the key. "Alt+Shift+x" gives 1,
// 0, 1 and x, so "101x". The text is rebuilt from the code in the fixed order Ctrl, Shift, Alt
// with the key in upper case, whatever order was typed, while the code keeps the key's own case.
TEST(QSMacroObjectTest, DescriptionsGiveCodesAndCodesGiveDescriptions) {
    const struct Case {
        const char* description;
        const char* code;
        const char* text;
    } cases[] = {
        {"Ctrl+Alt+1", "0111", "Ctrl+Alt+1"},
        {"Alt+Ctrl+1", "0111", "Ctrl+Alt+1"},
        {"Shift+Ctrl+Alt+K", "111K", "Ctrl+Shift+Alt+K"},
        {"Alt+Shift+x", "101x", "Shift+Alt+X"},
        {"Shift+a", "100a", "Shift+A"},
        {"F", "000F", "F"},
        {"Ctrl+Shift+Alt+1", "1111", "Ctrl+Shift+Alt+1"},
        // The last whole character, however many bytes it has.
        {"Alt+\xC3\xA9", "001\xC3\xA9", "Alt+\xC3\xA9"},
        // A byte that breaks its character off stands alone.
        {"Alt+\xC3", "001\xC3", "Alt+\xC3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        QSMacroObject macro;
        macro.SetShortcutFromText(c.description);
        EXPECT_EQ(macro.GetShortcut(), c.code);
        EXPECT_EQ(macro.GetShortcutText(), c.text);
    }
    QSMacroObject unchanged = WithCode("0112");
    // An empty description leaves the old code in place instead of clearing it.
    unchanged.SetShortcutFromText("");
    EXPECT_EQ(unchanged.GetShortcut(), "0112");
    // Three digits alone name no key, so both the text and the key come back empty.
    EXPECT_EQ(WithCode("011").GetShortcutText(), "");
    EXPECT_EQ(WithCode("011").GetShortcutKey(), "");
    EXPECT_EQ(WithCode("011x").GetShortcutText(), "Ctrl+Alt+X");
    EXPECT_EQ(WithCode("0110").GetShortcutText(), "Ctrl+Alt+0");
    // Two characters after the three digits are not one key, so there is no description. In "0110"
    // above, the last 0 is a key like any other.
    EXPECT_EQ(WithCode("01110").GetShortcutText(), "");
}

// Shift and Alt must agree with the code. With Alt in the code, Ctrl may be up or down: "0111"
// plays on Alt+1 and on Ctrl+Alt+1. The key is compared exactly, so "011x" does not play on X
// although its description shows X.
TEST(QSMacroObjectTest, KeystrokesPlayTheMacrosTheyFit) {
    const struct Case {
        const char* code;
        const char* key;
        bool shift, ctrl, alt;
        bool plays;
    } cases[] = {
        {"0111", "1", false, true, true, true},
        {"0111", "1", false, false, true, true},  // Alt alone, Ctrl not compared
        {"0111", "1", false, true, false, false}, // without Alt
        {"1111", "1", false, true, false, false},
        {"1111", "1", true, false, true, true},
        {"0111", "1", true, false, true, false},  // Shift is not in the code
        {"0111", "2", false, false, true, false},
        {"0111", "11", false, false, true, false}, // two characters never match
        {"011x", "X", false, false, true, false},  // case counts
        {"010k", "k", false, true, false, true},
        {"011k", "k", false, true, false, false},  // the code wants Alt
        {"011", "1", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.key);
        EXPECT_EQ(WithCode(c.code).MatchesKey(QSKey(std::string(c.key)), c.shift, c.ctrl, c.alt),
                  c.plays);
    }
}

TEST(QSMacroObjectTest, ANewScriptsMacrosPlayOnAltAndTheDigitsAndAltShiftAndTheDigits) {
    const std::vector<QSMacroObject> macros = QSDefaultMacros::Make();
    // Fatal on a mismatch, since the loop and the checks below index up to 19.
    ASSERT_EQ(macros.size(), 20u);
    const char digits[] = "1234567890";
    for (size_t n = 0; n < 20; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(macros[n].GetFlags(), QSMacroObject::kSmartReplace);
        EXPECT_EQ(macros[n].GetAlias(), "");
        // Macros 0 to 9 play on Alt with 1 to 9 and then 0; macros 10 to 19 repeat the digits with
        // Shift. For n = 13 the key is 4 with Shift down.
        EXPECT_TRUE(macros[n].MatchesKey(QSKey(std::string(1, digits[n % 10])), n >= 10, false,
                                         true));
    }
    EXPECT_EQ(macros[0].GetText(), "INT. ");
    EXPECT_EQ(macros[3].GetTransition(), "Action");
    // The macro on Alt+0 has no text but still holds its shortcut, as the loop has checked.
    EXPECT_EQ(macros[9].GetText(), "");
    EXPECT_EQ(macros[18].GetText(), "FADE TO BLACK.");
    EXPECT_EQ(macros[18].GetTransition(), "");
}

} // namespace
