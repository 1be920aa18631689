#include "platform/dialogs/QKDialogFactory.h"

#include "core/base/QSDialogType.h"
#include "core/ui/QSAskBeforeAutosaveDialog.h"
#include "core/ui/QSInputFilter.h"
#include "platform/dialogs/QKChooseFolderDialog.h"
#include "platform/dialogs/QKProgressUpdater.h"
#include "platform/dialogs/QKProgressWindowController.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The alert kinds' answers for their first and second buttons.
std::pair<int, int> AnswersOfKind(int kind) {
    switch (kind) {
    case 0:
        return {0, 0};
    case 1:
        return {0, 1};
    default:
        return {2, 3};
    }
}

// An input dialog that asks its filter before OK closes it; the filter tells the writer why it
// refuses, and the writer tries again or cancels.
class QKFilteredInputDialog : public QInputDialog {
public:
    QKFilteredInputDialog(QWidget* parent, const Filter* filter)
        : QInputDialog(parent), mFilter(filter) {}

    void done(int result) override {
        if (result == QDialog::Accepted && mFilter != nullptr &&
            !mFilter->AcceptEntry(textValue().toStdString()))
            return;
        QInputDialog::done(result);
    }

private:
    const Filter* mFilter;
};

} // namespace

QKDialogFactory::QKDialogFactory(WindowResolver resolver) : mResolver(std::move(resolver)) {}

QWidget* QKDialogFactory::ParentOf(QSWindow* window) const {
    if (window == nullptr)
        return nullptr;
    return mResolver ? mResolver(window) : QApplication::activeWindow();
}

int QKDialogFactory::Alert(const std::string& message, const std::string& informativeText,
                           int32_t /*code*/, const QSDialogType& kind, QSWindow* owner,
                           const std::string& firstButton, const std::string& secondButton) {
    const bool oneButton = kind.GetType() == 0;
    QMessageBox alert(oneButton ? QMessageBox::Information : QMessageBox::Warning, QString(),
                      Text(message), QMessageBox::NoButton, ParentOf(owner));
    alert.setInformativeText(Text(informativeText));
    QPushButton* first = alert.addButton(
        firstButton.empty() ? QObject::tr("OK") : Text(firstButton), QMessageBox::AcceptRole);
    QPushButton* second = nullptr;
    if (!oneButton)
        second = alert.addButton(secondButton.empty() ? QObject::tr("Cancel") : Text(secondButton),
                                 QMessageBox::RejectRole);
    alert.setDefaultButton(first);
    alert.exec();
    const auto [firstAnswer, secondAnswer] = AnswersOfKind(kind.GetType());
    // Closing a two-button alert without a button is its second answer, the one that changes
    // nothing.
    return second != nullptr && alert.clickedButton() != first ? secondAnswer : firstAnswer;
}

void QKDialogFactory::AlertAsync(const std::string& message, const std::string& informativeText,
                                 int alertType, QSWindow* owner,
                                 std::function<void()> completion) {
    // Shown from the event loop, after the caller has returned.
    QTimer::singleShot(0, [this, message, informativeText, alertType, owner,
                           completion = std::move(completion)] {
        QMessageBox alert(alertType == 0 ? QMessageBox::Information : QMessageBox::Warning,
                          QString(), Text(message), QMessageBox::Ok, ParentOf(owner));
        alert.setInformativeText(Text(informativeText));
        alert.exec();
        if (completion)
            completion();
    });
}

int QKDialogFactory::AlertWithButtons(const std::string& /*title*/, const std::string& message,
                                      const std::string& informativeText,
                                      const std::string& firstButton,
                                      const std::string& secondButton,
                                      const std::string& thirdButton, bool firstEnabled,
                                      bool secondEnabled, bool thirdEnabled, QSWindow* window,
                                      std::function<void(int)> /*completion*/) {
    QMessageBox alert(QMessageBox::Question, QString(), Text(message), QMessageBox::NoButton,
                      ParentOf(window));
    alert.setInformativeText(Text(informativeText));
    if (alert.parentWidget() != nullptr)
        alert.setWindowModality(Qt::WindowModal);
    const struct {
        const std::string& title;
        bool enabled;
        QMessageBox::ButtonRole role;
        int answer;
    } buttons[] = {
        {firstButton, firstEnabled, QMessageBox::AcceptRole, kFirstButton},
        {secondButton, secondEnabled, QMessageBox::DestructiveRole, kSecondButton},
        {thirdButton, thirdEnabled, QMessageBox::RejectRole, kThirdButton},
    };
    std::vector<std::pair<QPushButton*, int>> answers;
    for (const auto& button : buttons) {
        // A button the caller gives no title is not shown (a two-button alert leaves the
        // third empty).
        if (button.title.empty())
            continue;
        QPushButton* shown = alert.addButton(Text(button.title), button.role);
        shown->setEnabled(button.enabled);
        answers.emplace_back(shown, button.answer);
    }
    if (firstEnabled && !firstButton.empty())
        alert.setDefaultButton(answers.front().first);
    alert.exec();
    for (const auto& [shown, answer] : answers) {
        if (alert.clickedButton() == shown)
            return answer;
    }
    return kNoButton;
}

std::unique_ptr<QSAskBeforeAutosaveDlgImp>
QKDialogFactory::CreateAskBeforeAutosaveDialog(const std::string& /*title*/,
                                               const std::string& /*message*/,
                                               const std::string& /*saveButtonTitle*/) {
    return nullptr;
}

std::unique_ptr<QSProgressUpdaterImp> QKDialogFactory::CreateProgressUpdater() {
    return std::make_unique<QKProgressUpdater>([] {
        return std::make_unique<QSProgressWindow>(QSProgressBarKind::kFilling, nullptr,
                                                  QKProgressWindowController::Maker(nullptr));
    });
}

std::unique_ptr<QSProgressDialog> QKDialogFactory::CreateProgressDialog(QSWindow* owner,
                                                                        QSProgressBarKind kind) {
    return std::make_unique<QSProgressWindow>(kind, nullptr,
                                              QKProgressWindowController::Maker(ParentOf(owner)));
}

std::unique_ptr<QSProgressDialog> QKDialogFactory::CreateCancellableProgressDialog(
    const std::string& caption, const std::string& title, std::function<void()> cancelAction) {
    QWidget* parent = QApplication::activeWindow();
    auto display = std::make_unique<QSProgressWindow>(
        QSProgressBarKind::kBusy, std::move(cancelAction),
        [parent = QPointer<QWidget>(parent), title](QSProgressWindow& shown) {
            auto controller = std::make_unique<QKProgressWindowController>(shown, parent);
            controller->GetWindow()->setWindowTitle(Text(title));
            return controller;
        });
    QSProgressInterface::StartProgress(*display, caption, QSGenericRange<int>(0, 0));
    return display;
}

std::unique_ptr<QSChooseDirectoryDialogImp>
QKDialogFactory::CreateChooseDirectoryDialog(const QSDirectory& initialDirectory,
                                             const std::string& title) {
    return std::make_unique<QKChooseFolderDialog>(title, initialDirectory,
                                                  QApplication::activeWindow());
}

std::vector<std::string> QKDialogFactory::RunOpenPanel(const std::vector<std::string>& extensions,
                                                       QSWindow* owner) {
    return RunFilePanel(extensions, QObject::tr("Scripts"), {}, {}, owner);
}

std::vector<std::string>
QKDialogFactory::RunTitledOpenPanel(const std::vector<std::string>& extensions,
                                    const std::string& title, const std::string& button,
                                    QSWindow* owner) {
    return RunFilePanel(extensions, Text(title), Text(title), Text(button), owner);
}

std::vector<std::string>
QKDialogFactory::RunMessageOpenPanel(const std::vector<std::string>& extensions,
                                     const std::string& title, const std::string& button,
                                     const std::string& message, bool several, QSWindow* owner) {
    return RunFilePanel(extensions, QObject::tr("Scripts"), Text(title), Text(button), owner,
                        Text(message), several);
}

std::vector<std::string> QKDialogFactory::RunFilePanel(const std::vector<std::string>& extensions,
                                                       const QString& kind, const QString& title,
                                                       const QString& button, QSWindow* owner,
                                                       const QString& message, bool several) {
    QFileDialog panel(ParentOf(owner));
    panel.setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    // Qt's own panel lays its parts out on a grid; a platform panel has no room for a message.
    if (auto* grid = qobject_cast<QGridLayout*>(panel.layout()); grid && !message.isEmpty()) {
        auto* label = new QLabel(message, &panel);
        label->setWordWrap(true);
        grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (!title.isEmpty())
        panel.setWindowTitle(title);
    if (!button.isEmpty())
        panel.setLabelText(QFileDialog::Accept, button);
    QStringList patterns;
    for (const std::string& extension : extensions)
        patterns << "*." + Text(extension);
    if (!patterns.isEmpty())
        panel.setNameFilter(QStringLiteral("%1 (%2)").arg(kind, patterns.join(u' ')));
    std::vector<std::string> chosen;
    if (panel.exec() != QDialog::Accepted)
        return chosen;
    for (const QString& file : panel.selectedFiles())
        chosen.push_back(file.toStdString());
    return chosen;
}

std::string QKDialogFactory::RunSavePanel(const std::string& name, const std::string& suffix,
                                          QSWindow* owner) {
    QFileDialog panel(ParentOf(owner));
    panel.setAcceptMode(QFileDialog::AcceptSave);
    panel.setFileMode(QFileDialog::AnyFile);
    // Qt adds the suffix, without its dot, when the name typed has none.
    QString bare = Text(suffix);
    if (bare.startsWith(u'.'))
        bare.remove(0, 1);
    panel.setDefaultSuffix(bare);
    if (!bare.isEmpty())
        panel.setNameFilter(QObject::tr("Scripts (*.%1)").arg(bare));
    panel.selectFile(Text(name));
    if (panel.exec() != QDialog::Accepted || panel.selectedFiles().isEmpty())
        return std::string();
    return panel.selectedFiles().first().toStdString();
}

QSDialogFactory::StringAnswer QKDialogFactory::AskForString(const std::string& prompt,
                                                            const std::string& windowTitle,
                                                            const std::string& initialText,
                                                            const std::string& defaultButton,
                                                            const Filter* filter) {
    QKFilteredInputDialog dialog(ParentOf(nullptr), filter);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(Text(windowTitle));
    dialog.setLabelText(Text(prompt));
    dialog.setTextValue(Text(initialText));
    if (!defaultButton.empty())
        dialog.setOkButtonText(Text(defaultButton));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return {kConfirmed, dialog.textValue().toStdString()};
}
