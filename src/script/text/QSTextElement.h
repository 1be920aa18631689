// The paragraph that holds the caret, read once and split into the parts that completion offers
// lists for: a snapshot, built, asked and thrown away. This base answers for any paragraph,
// which has no parts; the scene heading, character cue and transition split theirs.
#pragma once

#include "core/strings/QSStringUtils.h"

#include <string>

class QSSPText;

class QSTextElement {
public:
    using Text = QSStringUtils::UTF16String;

    // The completion lists a part selects.
    enum Part : int {
        kCharacterName = 0,
        kCharacterExtension = 1,
        kSceneIntro = 2,
        kLocation = 3,
        kTimeOfDay = 4,
        kTransition = 5,
        kNoPart = 6
    };

    // The paragraph at the start of the selection, without its return, quotes straightened.
    explicit QSTextElement(QSSPText& text);
    virtual ~QSTextElement() = default;

    // Whether a part that is complete but still open ends at the position.
    virtual bool IsAtPartEnd(int position) const;
    virtual int GetPartAt(int position) const;
    // Where the part holding the position ends; before its trailing blanks unless they are kept.
    virtual int GetPartEnd(int position, bool keepTrailingSpaces) const;
    // The part completion offers after the one at the position.
    virtual int GetNextPart(int position) const;

    bool IsEmpty() const { return mText.empty(); }
    const Text& GetText() const { return mText; }

    // The text without leading tabs, returns and blanks, and without trailing ones when asked.
    static std::string TrimText(const std::string& text, bool trimTrailing);

protected:
    // A text given rather than read, quotes straightened; the script text, which may be null,
    // gives only the lists.
    QSTextElement(const QSSPText* text, Text given);

    int GetLength() const { return static_cast<int>(mText.size()); }
    // The end moved back before the blanks (U+0020 only) that precede it; 0 when only blanks do.
    int SkipTrailingSpaces(int end) const;

    const QSSPText* mScriptText; // not owned; may be null
    Text mText;
};
