// How a script text breaks speeches and action across pages, as the text's BreakSettings(): the
// script's MORE and CONT'D settings, and whether dialogue and action break at sentences.
#pragma once

class QSMoreContinued;
class QSSPText;

class QSSPTextBreakSettings {
public:
    explicit QSSPTextBreakSettings(QSSPText& text) : mText(text) {}
    QSSPTextBreakSettings(const QSSPTextBreakSettings&) = delete;
    QSSPTextBreakSettings& operator=(const QSSPTextBreakSettings&) = delete;

    // The script's MORE and CONT'D settings; a text without a script answers the settings of a
    // new script.
    const QSMoreContinued& GetMoreContinued() const;
    // Copies the break flags and texts, both switches, and the mark font's colours, name, size
    // and style into the script's settings, as a document's settings are read; nothing without a
    // script.
    void SetMoreContinued(const QSMoreContinued& settings);

    bool GetBreakDialogueAndActionAtSentences() const;
    // A change lays the whole text out again, since page ends move with it.
    void SetBreakDialogueAndActionAtSentences(bool breaks);

private:
    QSSPText& mText; // owns this
};
