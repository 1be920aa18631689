// A script typed key by key through the script text's key entry, with the shipped string tables,
// a recording dialog factory and a beep counter; Tab does what the script pane's Tab key does.
#pragma once

#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/prefs/QSAppPrefs.h"
#include "script/elements/QSElementList.h"
#include "script/typing/QSChangeCurrentElementCommand.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/RecordingUserLiason.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSTextInterface.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace qs::test {

// One paragraph as the writer sees it: its element's type and its text, case applied.
struct Shown {
    int32_t type;
    std::string text;
    bool operator==(const Shown& other) const { return type == other.type && text == other.text; }
};

inline std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.type << " \"" << shown.text << "\"";
}

class TypingTest : public ScriptTextTest {
protected:

    // An empty Action paragraph with the caret in it, before the script's last line: an empty
    // paragraph that ends the text takes no element of its own until it holds a character.
    void SetUp() override {
        QSAppPrefs::The().SetCapitalizeSentences(true);
        Build({{QSElement::kAction, ""}, {QSElement::kAction, "THE END"}});
        mText->Selection().SetSelection(QSRangeSpec(0), false);
    }

    // Each character as one typed key.
    void Type(const std::string& characters) {
        for (const char c : characters) {
            QSKeyEvent event(QSKey(std::string(1, c)));
            mText->KeyDown(event);
        }
    }
    void Press(int32_t code, bool shift = false, bool command = false, bool alt = false) {
        QSKeyEvent event(command, alt, shift, 0, QSKey(code), std::string(), false);
        mText->KeyDown(event);
    }
    // A shortcut such as "Ctrl+2" is Command and the digit.
    void Shortcut(char digit, bool alt = false) {
        QSKeyEvent event(true, alt, false, 0, QSKey(std::string(1, digit)), std::string(), false);
        mText->KeyDown(event);
    }
    void Tab(bool shift = false) {
        const QSElement* element =
            mText->Elements().FindElementInRange(QSRangeSpec(mText->GetSelection().start));
        if (!element)
            return;
        const int32_t type =
            element->GetNextElementType(shift, mText->Typing().IsParentheticalEmpty());
        const QSElement* next = mScript->GetElementList().GetElementOfType(type);
        if (next && next != element)
            QSChangeCurrentElementCommand(mScript.get(), mScript->GetElementList().IndexOf(next))
                .Execute();
    }

    std::vector<Shown> Paragraphs() {
        std::vector<Shown> shown;
        for (int start = 0;;) {
            const QSGenericRange<int> whole = mText->ResolveRange(QSParagraphRangeSpec(
                QSParagraphRangeSpec::kWholeParagraph, QSRangeSpec(start, start)));
            const QSGenericRange<int> text = mText->ResolveRange(QSParagraphRangeSpec(
                QSParagraphRangeSpec::kParagraphText, QSRangeSpec(start, start)));
            shown.push_back({mText->Elements().GetElementTypeInRange(QSRangeSpec(text.start)),
                             QSStringUtils::FromU16String(mText->GetText16(
                                 QSRangeSpec(text.start, text.end), QSTextInterface::kApplyCase))});
            if (whole.end <= text.end || whole.end <= start)
                return shown;
            start = whole.end;
        }
    }
    int Caret() { return mText->GetSelection().start; }

    ScopedStringTables mTables;
    std::vector<std::string> mDialogLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mDialogLog};
    ScopedFake<QSUserLiason, RecordingUserLiason> mLiaison;
};

} // namespace qs::test
