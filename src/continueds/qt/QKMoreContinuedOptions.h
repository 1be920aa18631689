// The MORE and CONT'D settings as a sheet on the window that shows the script: the four marks
// with their switches, automatic and numbered CONT'D, applied to the script on OK. The sheet's
// controller deletes itself when the sheet ends.
#pragma once

#include "continueds/QSMoreContinuedDialog.h"
#include "continueds/QSMoreContinuedDialogFactory.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSDocument;
class QWidget;

class QKMoreContinuedOptions : public QObject {
    Q_OBJECT

public:
    // Over a working copy of the script's settings; the window is the sheet's parent.
    QKMoreContinuedOptions(QSScript& script, QWidget* window);
    ~QKMoreContinuedOptions() override;

    QDialog& GetDialog() const { return *mDialog; }
    // Writes the controls into the working copy and applies it: the script is laid out again.
    void ok();
    void cancel();
    // The font window over the working copy's font; off unless the script's document is the
    // active one.
    void performSetFont();
    void updateFontLabel();

private:
    std::shared_ptr<QSDocument> ScriptDocument() const;

    std::unique_ptr<QSMoreContinuedDialog> mDialogController;
    QSScript& mScript;
    QPointer<QDialog> mDialog;
    std::array<QCheckBox*, 4> mBreakChecks{};
    std::array<QLineEdit*, 4> mBreakTexts{};
    QCheckBox* mAutomaticCharacterContinuedsCheck = nullptr;
    QCheckBox* mContinuedNumbCheck = nullptr;
    QLabel* mFontLabel = nullptr;
};

// Its dialogs open the sheet on the window that shows the script and return at once; a script
// that no window shows gets no sheet.
class QKMoreContinuedDialogFactory : public QSMoreContinuedDialogFactory {
public:
    using WindowFinder = std::function<QWidget*(QSScript&)>;
    explicit QKMoreContinuedDialogFactory(WindowFinder windowOf) : mWindowOf(std::move(windowOf)) {}

    std::unique_ptr<QSMoreContinuedDialog> CreateDialog(QSScript& script) override;

private:
    WindowFinder mWindowOf;
};
