// A character cue split into the name, its extension ("(V.O.)") and the CONT'D mark of the
// script's MORE and CONT'D settings; and the same split of cue strings without the lists.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "script/text/QSTextElement.h"

#include <string>

class QSRozavText;

class QSCharacterElement : public QSTextElement {
public:
    // The paragraph at the selection, as written, split.
    explicit QSCharacterElement(QSSPText& text);

    // At the extension's end, unless the extension is closed by ")".
    bool IsAtPartEnd(int position) const override;
    int GetPartAt(int position) const override;
    int GetPartEnd(int position, bool keepTrailingSpaces) const override;
    int GetNextPart(int position) const override;

    // Upper-cased, without surrounding tabs, returns and blanks.
    std::string GetName() const;
    // Upper-cased, without trailing tabs, returns and blanks.
    std::string GetExtension() const;
    // From the start to the end of the name before its trailing blanks.
    QSGenericRange<int> GetNameRange() const;

    // The text of the cue paragraph (without its return) as the writer now sees it: its tracked
    // deletions left out, and the blanks at its end. The one reading of a cue for the names the
    // script's lists, reports and highlights take from it.
    static std::string ReadCue(QSRozavText& text, const QSGenericRange<int>& paragraph);
    // The same of the paragraph that holds the offset.
    static std::string ReadCueAt(QSRozavText& text, int offset);

    // --- Cue strings cut into parts (UTF-8; tabs, returns and blanks are white space).
    // Before the first "(", without leading white space, and without trailing white space when
    // asked.
    static std::string GetNameWithoutExtension(const std::string& text, bool trimTrailing);
    // From the last "(" on; empty without one.
    static std::string ExtractExtension(const std::string& text, bool trimTrailing);

private:
    void Parse();

    int mExtensionStart = 0;
    int mExtensionEnd = 0;
    int mContinuedStart = 0;
    int mContinuedEnd = 0;
};
