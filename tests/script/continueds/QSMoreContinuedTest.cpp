/*
 * Checks the settings for the marks at breaks: texts, switches, font and numbering, the defaults
 * of a new object and of a new document, and the stored form. Edited() gives the settings that the
 * storage tests write out and compare with what comes back. Font names are mapped on reading, so
 * the tests that read a whole object first put a fixed font table in place. A failed read must
 * leave its target as it was.
 */
#include "script/continueds/QSMoreContinued.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/core/ScopedFake.h"
#include "support/text/StreamObjectBytes.h"
#include "text/formats/QSFontMappingMgr.h"
#include "text/formats/QSFontTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The font mapping of a machine with only these fonts installed.
class ScopedFontMapping {
public:
    // The mapping is built from the table, and members are built in the order they are declared,
    // so mTable has to stay first.
    ScopedFontMapping() : mTable({"Courier Quillstone", "Arial"}), mMapping(mTable) {}

private:
    QSFontTable mTable;
    ScopedFake<QSFontMappingMgr, QSFontMappingMgr> mMapping;
};

QSMoreContinued Edited() {
    QSMoreContinued settings;
    settings.GetFontSpec().SetName("Arial-BoldMT");
    settings.GetFontSpec().SetSize(10);
    settings.SetDialogueMoreEnabled(false);
    settings.SetSceneTopEnabled(false);
    settings.SetDialogueMoreText("(more)");
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the D would join \x99. The three bytes are the curly apostrophe in UTF-8.
    settings.SetDialogueContinuedText("(CONT\xE2\x80\x99"
                                      "D)");
    settings.SetSceneBottomText("");
    settings.SetSceneTopText("CONTINUED: (%d)");
    settings.SetContinuedNumber(false);
    settings.mAutomaticCharacterContinueds = false;
    return settings;
}

} // namespace

// A plain object has every mark switched on with an empty text; MakeDocumentDefaults() supplies
// the wording and switches the two scene marks off.
TEST(QSMoreContinued, NewObjectsAndDocumentsStartFromTheirOwnDefaults) {
    const QSMoreContinued fresh;
    EXPECT_EQ(fresh.GetFontSpec(), QSFontSpec::MakeApplicationFont());
    for (int index = 0; index < QSMoreContinued::kBreakCount; ++index) {
        EXPECT_TRUE(fresh.GetBreakEnabled(index));
        EXPECT_EQ(fresh.GetBreakText(index), "");
    }
    EXPECT_TRUE(fresh.mAutomaticCharacterContinueds);
    EXPECT_TRUE(fresh.GetContinuedNumber());

    const QSMoreContinued document = QSMoreContinued::MakeDocumentDefaults();
    EXPECT_EQ(document.GetDialogueMoreText(), "(MORE)");
    EXPECT_EQ(document.GetDialogueContinuedText(), "(CONT'D)");
    EXPECT_EQ(document.GetSceneBottomText(), "(CONTINUED)");
    EXPECT_EQ(document.GetSceneTopText(), "CONTINUED:");
    EXPECT_TRUE(document.GetDialogueMoreEnabled());
    EXPECT_TRUE(document.GetDialogueContinuedEnabled());
    EXPECT_FALSE(document.GetSceneBottomEnabled());
    EXPECT_FALSE(document.GetSceneTopEnabled());
    EXPECT_TRUE(document.mAutomaticCharacterContinueds);
    EXPECT_FALSE(document.GetContinuedNumber());
    EXPECT_EQ(document.GetFontSpec().GetName(), "Courier Quillstone");
    EXPECT_EQ(document.GetFontSpec().GetSize(), 12);
}

TEST(QSMoreContinued, ResettingTheBreaksKeepsTheFontAndBothSwitches) {
    QSMoreContinued settings = Edited();
    settings.ResetBreaks();
    const QSMoreContinued document = QSMoreContinued::MakeDocumentDefaults();
    for (int index = 0; index < QSMoreContinued::kBreakCount; ++index) {
        EXPECT_EQ(settings.GetBreakText(index), document.GetBreakText(index));
        EXPECT_EQ(settings.GetBreakEnabled(index), document.GetBreakEnabled(index));
    }
    EXPECT_EQ(settings.GetFontSpec().GetName(), "Arial-BoldMT");
    // Document defaults have this switch on and Edited() has it off, so a reset that reached
    // beyond the marks would show here.
    EXPECT_FALSE(settings.mAutomaticCharacterContinueds);
    EXPECT_FALSE(settings.GetContinuedNumber());
}

TEST(QSMoreContinued, ReadsBackFieldByFieldWithTheFontNameMapped) {
    const ScopedFontMapping mapping;
    const QSMoreContinued written = Edited();
    QSMoreContinued read;
    QSRoundTrip(written, read);

    QSMoreContinued expected = written;
    // The font table lists only the family, so "Arial-BoldMT" is read back as "Arial"; all else
    // must match what was written.
    expected.GetFontSpec().SetName("Arial");
    EXPECT_EQ(read, expected);
    EXPECT_EQ(read.GetFontSpec().GetSize(), 10);
    EXPECT_EQ(read.GetDialogueContinuedText(), "(CONT\xE2\x80\x99"
                                               "D)");
    EXPECT_FALSE(read.mAutomaticCharacterContinueds);

    // A name no installed font answers falls back to the script font.
    QSMoreContinued unknown;
    unknown.GetFontSpec().SetName("No Such Face");
    QSRoundTrip(unknown, read);
    EXPECT_EQ(read.GetFontSpec().GetName(), "Courier Quillstone");
}

// Reads the stream field by field instead of through the settings' own reader, so a change of
// order made in both writing and reading would still be caught. The name comes out unmapped, as it
// was written.
TEST(QSMoreContinued, StoresTheFontFramedThenTheFlagsTextsNumberAndAutomaticSwitch) {
    QSMoreContinued settings = Edited();
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    settings.Write(output);

    QSIStream input(&memory);
    QSFontSpec font;
    input.ReadObject(font);
    EXPECT_EQ(font.GetName(), "Arial-BoldMT");
    // In the order dialogue more, dialogue continued, scene bottom, scene top; the two that
    // Edited() leaves alone are on from the constructor.
    const bool expectedFlags[] = {false, true, true, false};
    for (bool expected : expectedFlags) {
        int16_t flag = -1;
        input.ReadInt16(flag);
        EXPECT_EQ(flag != 0, expected);
    }
    const std::string expectedTexts[] = {"(more)",
                                         "(CONT\xE2\x80\x99"
                                         "D)",
                                         "", "CONTINUED: (%d)"};
    for (const std::string& expected : expectedTexts) {
        std::string text;
        input.ReadString(text);
        EXPECT_EQ(text, expected);
    }
    bool number = true;
    bool automatic = true;
    input.ReadBool(number).ReadBool(automatic);
    EXPECT_FALSE(number);
    EXPECT_FALSE(automatic);
    EXPECT_TRUE(input.AtEnd());
}

TEST(QSMoreContinued, TruncatedDataIsACorruptedFileThatChangesNothing) {
    const ScopedFontMapping mapping;
    const std::string hex = QSHexOfObject(Edited());
    QSMoreContinued read = QSMoreContinued::MakeDocumentDefaults();
    // Cut inside the last text.
    EXPECT_THROW(QSReadObjectFromHex(read, hex.substr(0, hex.size() - 40)), QSException);
    // The font, the flags and three texts come before the cut, so filling the settings while
    // reading would have left them half changed.
    EXPECT_EQ(read, QSMoreContinued::MakeDocumentDefaults());
}

// True curls the quotes and false straightens them; a text without quotes comes back as it is.
TEST(QSMoreContinued, BreakTextsComeWithTheirQuotesCurledOrStraightened) {
    QSMoreContinued settings = QSMoreContinued::MakeDocumentDefaults();
    EXPECT_EQ(settings.GetBreakTextWithQuotes(QSMoreContinued::kDialogueContinued, true),
              "(CONT\xE2\x80\x99"
              "D)");
    settings.SetDialogueContinuedText("(CONT\xE2\x80\x99"
                                      "D)");
    EXPECT_EQ(settings.GetBreakTextWithQuotes(QSMoreContinued::kDialogueContinued, false),
              "(CONT'D)");
    EXPECT_EQ(settings.GetBreakTextWithQuotes(QSMoreContinued::kDialogueMore, true), "(MORE)");
}

// Valid indices run from 0 to 3, so 4 and -1 are the nearest outside, one tried by reading and one
// by writing.
TEST(QSMoreContinued, BreakIndicesOutsideTheFourMarksAreRefused) {
    QSMoreContinued settings;
    EXPECT_THROW(settings.GetBreakText(4), QSAssert);
    EXPECT_THROW(settings.SetBreakEnabled(-1, true), QSAssert);
}
