// The text-input client of a text view: typed, committed and dictated text, the marked text an
// input method shows while it composes, and the voice commands of a dictation. Everything ends
// as a key handed to the view's pane.
#pragma once

#include <QString>

#include <cstdint>
#include <limits>
#include <string>

class QKRozavTextView;
class QSRozavText;

class QKTextInput {
public:
    // A location that names no place in the text.
    static constexpr int64_t kNotFound = std::numeric_limits<int64_t>::max();

    // A range of the text in UTF-16 units, or none.
    struct Range {
        int64_t location = kNotFound;
        int64_t length = 0;
        bool IsFound() const { return location != kNotFound; }
        bool operator==(const Range&) const = default;
    };

    explicit QKTextInput(QKRozavTextView& view) : mView(view) {}

    // Typed or committed text, over the replacement range when one is given. While a dictation
    // carried out a voice command the text ends it instead.
    void InsertText(const QString& text, Range replacement);
    // The input method's text while it composes: it stands in the script as typed text and is
    // replaced by the next marked text or the commit.
    void SetMarkedText(const QString& text, Range selected, Range replacement);
    void UnmarkText();
    // The input method gave its composition up: the marked text leaves the script.
    void CancelMarkedText();
    bool HasMarkedText() const { return mHasMarkedText; }
    // (kNotFound, 0) without marked text.
    Range MarkedRange() const;
    Range SelectedRange() const;
    // The position in the dictated text just after the last voice command carried out.
    int64_t LastCommand() const { return mLastCommand; }

    // Tries the trailing phrases of the text's last sentence as commands, shortest first;
    // false when one consumed the text.
    bool ProcessVoiceCommand(const QString& text, Range selected, bool includeLastWord);

private:
    void InsertTextHelper(QSRozavText& text, const QString& characters, Range replacement);
    // Dictation's capitals and spaces for text that is more than one character.
    void AdjustSentenceStyle(QSRozavText& text, std::string& bytes, Range replacement,
                             int32_t elementType);
    // The range within the text, its ends clamped to the text.
    static Range Clamped(QSRozavText& text, Range range);
    void SelectRange(QSRozavText& text, Range range);

    QKRozavTextView& mView;
    QString mMarkedText;
    bool mHasMarkedText = false;
    Range mMarkedRange;
    int64_t mLastCommand = kNotFound;
};
