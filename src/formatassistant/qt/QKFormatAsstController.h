// The Format Assistant's window: it walks the active script's format problems one at a time with
// a proofreader made anew each time the window becomes active, shows the problem and the
// correction it proposes, and offers Fix, Ignore and Next, the five rules and the options of the
// check before printing. Tag mode stays off while the window is open.
#pragma once

#include "formatassistant/QSProofreader.h"
#include "windows/qt/dialogs/QKWindowController.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QSDocument;
class QSTagModeStackToggle;

class QKFormatAsstController : public QKWindowController {
    Q_OBJECT

public:
    // What the window's controls show.
    struct Selection {
        QString violation;
        QString correction;
        bool canFix = false;
        bool hasError = false;
        bool canNext = false;
    };
    // The rules, in the order their switches are handed to the proofreader.
    enum Rule { kNoInitialSpace, kNoEmptyElement, kCharHaveDlg, kNoConsecDlg, kCharPrecedeDlg };
    static constexpr int kRuleCount = 5;

    // Where the window finds the writer's document and pane; the display manager's active ones
    // when not given.
    using DocumentSource = std::function<QSDocument*()>;
    explicit QKFormatAsstController(DocumentSource document = {},
                                    QSProofreader::DisplaySource display = {});
    ~QKFormatAsstController() override;

    // The program's one window, made on first use.
    static QKFormatAsstController& Shared();
    static void ReleaseShared();

    const Selection& selection() const { return mSelection; }
    bool isRuleOn(Rule rule) const;
    void setRuleOn(Rule rule, bool on);
    bool hasProofreader() const { return mProofreader != nullptr; }

    void activateAllRules();
    void updateRules();
    void reload();
    void next();
    void fix();
    void ignore();
    void showOptions();
    // The window lost the keyboard: its texts are cleared and Next is disabled.
    void windowDidResignKey();

protected:
    void windowDidLoad() override;
    void windowDidBecomeKey() override;
    void windowWillClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ruleDidChange(bool on);
    void showSelection();

    DocumentSource mDocument;
    QSProofreader::DisplaySource mDisplay;
    Selection mSelection;
    std::unique_ptr<QSProofreader> mProofreader;
    std::unique_ptr<QSTagModeStackToggle> mToggle;
    // The window became active and has not been left since.
    bool mIsKey = false;
    std::array<QCheckBox*, kRuleCount> mRules{};
    QLabel* mViolationField = nullptr;
    QLabel* mCorrectionField = nullptr;
    QLabel* mErrorMark = nullptr;
    QPushButton* mFixButton = nullptr;
    QPushButton* mIgnoreButton = nullptr;
    QPushButton* mNextButton = nullptr;
};
