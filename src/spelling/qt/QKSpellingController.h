// The Spelling window: the problem the spelling walk found with its suggestions and the buttons
// that carry out the writer's choice, and a tab of the spelling options and language.
#pragma once

#include "core/spelling/QSSpellResult.h"

#include <QWidget>

#include <atomic>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QSSpellCheckDialog;

class QKSpellingController : public QWidget {
    Q_OBJECT

public:
    explicit QKSpellingController(QWidget* parent = nullptr);
    ~QKSpellingController() override;

    // Not owned; the dialog owns the window.
    void setDialog(QSSpellCheckDialog* dialog) { mDialog = dialog; }

    // What the dialog has the window show.
    void enableControls(bool on);
    void setSpellingProblem(int32_t kind);
    void setErrorWord(const std::string& text);
    void setChangeTo(const std::string& text);
    void clearSuggestions();
    void enableStartButton(bool on);
    void enableLearnButton(bool on);
    void enableSkipAndReplaceAllButtons(bool on);
    void enableChangeToField(bool on);
    void enableGuessTable(bool on);
    // Restarts the dialog with no problem shown; Return presses Start.
    void reset();
    // Re-reads the options from the spelling engine.
    void readOptions();

    int32_t problem() const { return mProblem; }
    std::string errorWord() const;
    std::string changeTo() const;
    std::vector<std::string> guesses() const;
    QPushButton& startSkipButton() const { return *mStartSkipButton; }
    QPushButton& replaceButton() const { return *mReplaceButton; }
    QPushButton& learnButton() const { return *mLearnButton; }

public slots:
    // Start (nothing shown) restarts the walk, Ignore ignores the problem; then the next one.
    void startSkip();
    // Delete for a doubled word, else the change-to text in its place.
    void replace();
    void replaceAll();
    void skipAll();
    void learn();
    // The next problem, unless collaboration holds the check after an edit.
    void spellCheck(bool afterEdit);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateControls(const QSSpellResult& result);
    void buildGuessList(bool capitalise);
    void guessToReplace();
    void saveOptions();
    QWidget* MakeCheckTab();
    QWidget* MakeOptionsTab();

    QSSpellCheckDialog* mDialog = nullptr;
    std::atomic<bool> mChecking{false};
    int32_t mProblem = kQSSpellCorrect;
    QTabWidget* mTabs;
    QLabel* mLabel;
    QLineEdit* mErrorWord;
    QLineEdit* mChangeTo;
    QListWidget* mGuesses;
    QPushButton* mStartSkipButton;
    QPushButton* mReplaceButton;
    QPushButton* mReplaceAllButton;
    QPushButton* mSkipAllButton;
    QPushButton* mLearnButton;
    QCheckBox* mCheckCap;
    QCheckBox* mCheckRepeat;
    QCheckBox* mAutoCheck;
    QComboBox* mLanguages;
};
