// The program's one spelling window over the spelling walk: Edit ▸ Spelling… shows it.
#pragma once

#include "spelling/QSSpellCheckDialog.h"

#include <memory>

class QKSpellingController;

class QKSpellCheckDialog : public QSSpellCheckDialog {
public:
    QKSpellCheckDialog();
    // The display to check comes from the source (tests).
    explicit QKSpellCheckDialog(DisplaySource display);
    ~QKSpellCheckDialog() override;

    // Made on first use, kept until Release, which the program calls while Qt still stands.
    static QKSpellCheckDialog& Instance();
    static void Release();

    // Brings the window forward; with start, checking begins at once when the text holds
    // something. Without a text pane the window shows disabled.
    void Show(bool start);
    void Close();
    bool IsVisible() const;
    QKSpellingController& GetController() const { return *mWindow; }

    void CheckNext() override;
    void EnableControls(bool on) override;
    void SetProblem(int32_t kind, const std::string& word) override;
    void EnableStartButton(bool on) override;
    void EnableLearnButton(bool on) override;
    void EnableSkipAndReplaceAllButtons(bool on) override;
    void EnableChangeToField(bool on) override;
    void EnableGuessTable(bool on) override;
    void ClearSuggestions() override;
    void SetErrorWord(const std::string& text) override;
    void SetChangeTo(const std::string& text) override;

private:
    std::unique_ptr<QKSpellingController> mWindow;
};
