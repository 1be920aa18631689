/*
 * Replaces a selected word by a synonym through the command and checks text, caret, format,
 * notifications and undo. Each case builds a fresh text and undo manager, makes "quickly" bold,
 * selects the word to replace and runs the command once. Offsets and lengths count UTF-16 units,
 * while the synonym is passed in as UTF-8.
 */
#include "enginetext/text/QSInsertSynonymCommand.h"

#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/bridge/QSUTF16Text.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace names = QSNotificationNames;

using QSInsertSynonymCommandTest = EngineTextTest;

TEST_F(QSInsertSynonymCommandTest, TheSynonymTakesTheWordsPlaceAndFormat) {
    struct Case {
        const char* name;
        Range word;
        bool bold;
        std::string synonym;
        std::u16string after;
        // The caret expected after the synonym: the word's start plus the synonym's length, as in
        // 10 + 4 = 14 for "fast" and 18 + 2 = 20 for the surrogate pair.
        int caret;
    };
    // "She walks quickly home", with "quickly" in bold.
    const Case cases[] = {
        {"a bold word, a shorter synonym", {10, 17}, true, "fast", u"She walks fast home", 14},
        {"a plain word, a longer synonym",
         {4, 9},
         false,
         "saunters",
         u"She saunters quickly home",
         12},
        {"the text's last word", {18, 22}, false, "back", u"She walks quickly back", 22},
        {"a surrogate pair",
         {18, 22},
         false,
         "\xF0\x9F\x8F\xA0",
         u"She walks quickly \U0001F3E0",
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSUndoMgr undo;
        auto text = std::make_shared<QSRozavText>(&undo, nullptr, nullptr, true);
        text->InsertText("She walks quickly home", qs::textinterface::range::DOCUMENT, false,
                         false);
        text->ApplyFontSpec(QSFontDesc::MakeAddStyle(int(QSFontSpec::kBold)), QSRangeSpec(10, 17),
                            false);
        text->SetSelectionRange(QSRangeSpec(c.word), false);
        NotificationRecorder recorder(
            {names::kTextChanged, names::kSelectionChanged, names::kScrollPositionChanged});

        EXPECT_TRUE(QSInsertSynonymCommand(text, c.synonym).Execute());

        EXPECT_EQ(text->GetText16(qs::textinterface::range::DOCUMENT, 0), c.after);
        EXPECT_EQ(text->GetSelection(), Range(c.caret, c.caret));
        // Counted after conversion, because the four UTF-8 bytes of the last case are two units in
        // the text.
        const int length = int(ToU16String(c.synonym).size());
        const QSFontDesc format = text->GetFontSpec(QSRangeSpec(c.caret - length, c.caret));
        EXPECT_EQ((format.GetStyle() & QSFontSpec::kBold) != 0, c.bold);
        EXPECT_TRUE(format.GetValidStyleMask() & QSFontSpec::kBold);
        // Stops the test before end() - 3 could point ahead of the first entry. Only the last
        // three are compared, so earlier notifications are allowed.
        ASSERT_GE(recorder.mSeen.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(recorder.mSeen.end() - 3, recorder.mSeen.end()),
                  (std::vector<std::string>{names::kTextChanged, names::kSelectionChanged,
                                            names::kScrollPositionChanged}));
        // The replacement is one step that puts the word back.
        ASSERT_EQ(undo.GetUndoCount(), 1u);
        // The count of 1 also means that the set-up's insertion and bold left no undo step, so
        // this one undo concerns the command alone.
        undo.Undo();
        EXPECT_EQ(text->GetText16(qs::textinterface::range::DOCUMENT, 0),
                  u"She walks quickly home");
    }
}
