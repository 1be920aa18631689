// The find and replace engine over the engine text of a text display: by default the active
// display, which the window layer names through the source it gives at construction.
#pragma once

#include "find/QSFindReplace.h"

#include <functional>
#include <string>

class QSRozavText;
class QSTextDisplay;

class QSRozavFindReplace : public QSFindReplace {
public:
    // Answers the display to search now; null when there is none.
    using DisplaySource = std::function<QSTextDisplay*()>;

    explicit QSRozavFindReplace(DisplaySource activeDisplay);

    bool IsWholeWordMatch(bool wholeWords, const QSGenericRange<int>& range) override;
    // (0x7FFFFFFF, 0) without a text.
    QSGenericRange<int> GetDocumentRange() override;
    // A space without a text.
    unsigned short GetCharAt(int offset) override;
    std::u16string GetChars(int start, int end) override;
    // (0x7FFFFFFF, 0) without a display.
    QSGenericRange<int> GetSelectionRange() override;
    // A match inside hidden text makes the text show hidden text first.
    void SetSelection(const QSRangeSpec& spec) override;
    // Only a selection equal to the find text (ignoring case and the style of quotes) is
    // replaced, by the replacement in its case, as one undo step.
    bool ReplaceSelection(const std::string& replacement, const std::string& find) override;
    void ShowSelection() override;
    void BeginBatch() override;
    void EndBatch() override;

    // The text of the display, when it is an engine text.
    virtual QSRozavText* GetRozavText();
    virtual QSTextDisplay* GetTextDisplay();

    // The whole-word rule of the find engines over the display's text.
    bool CheckWordBoundaries(bool wholeWords, const QSGenericRange<int>& range);
    static std::string MatchReplacementCase(const std::string& found,
                                            const std::string& replacement, bool capitaliseFirst);

private:
    DisplaySource mActiveDisplay;
};
