// A text's document options between the text and a dialog: smart quotes, the document's line
// spacing and, for scripts, whether dialogue and action break at sentence ends.
#pragma once

#include <cstdint>

class QSRozavText;

class QSDocOptionsDataTransfer {
public:
    // Reads the options of the text, which is not owned.
    explicit QSDocOptionsDataTransfer(QSRozavText& text);

    // Writes the options back. A new line spacing rebuilds a script's dual dialogues and
    // redraws once; the same spacing again touches nothing.
    void Apply();

    bool mSmartQuotes = false;
    // The line spacing item: the document leading plus one (0 very tight to 3 loose).
    int32_t mLineSpacing = 0;
    bool mDialogueBreakAvailable = false;
    bool mBreakDialogue = false;

private:
    QSRozavText& mText;
};
