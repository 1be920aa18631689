/*
 * Makes the program's alerts, progress windows and file panels and turns what the writer did into
 * the core's answers. The two alert paths share QKAlertBox, which records how its session ended;
 * the answer is worked out from that record and the clicked button once the box has closed.
 * mCurrentAlert names the alert on show, and a nested alert puts the earlier one back when it
 * ends. Most calls block in a nested event loop; AlertAsync and a sheet with a completion return
 * at once and answer later.
 */
#include "platform/dialogs/QKDialogFactory.h"

#include "core/base/QSDialogType.h"
#include "core/base/QSMainThread.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/ui/QSAskBeforeAutosaveDialog.h"
#include "core/ui/QSInputFilter.h"
#include "platform/dialogs/QKAskBeforeAutosaveDialog.h"
#include "platform/dialogs/QKChooseFolderDialog.h"
#include "platform/dialogs/QKInputDialog.h"
#include "platform/dialogs/QKProgressUpdater.h"
#include "platform/dialogs/QKProgressWindowController.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// An alert box that tells a session ended by Escape or by closing its window from one a button
// ended, and one that StopModal ended from both.
class QKAlertBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // kButton is also the starting state, so a clicked button needs no record of its own; the
    // other two are set when they happen.
    enum class End { kButton, kEscape, kStopped };
    End GetEnd() const { return mEnd; }
    void Stop() {
        // Set before done, because closeEvent changes the end only while it is still kButton; a
        // stop can then not be taken for an Escape.
        mEnd = End::kStopped;
        QDialog::done(QDialog::Rejected);
    }

protected:
    // Handled here because the buttons all have action roles, which give Qt no button to press for
    // Escape.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            mEnd = End::kEscape;
            QDialog::done(QDialog::Rejected);
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        // An end already recorded, or a button already clicked, wins over the closing of the
        // window.
        if (mEnd == End::kButton && clickedButton() == nullptr)
            mEnd = End::kEscape;
        QMessageBox::closeEvent(event);
    }

private:
    End mEnd = End::kButton;
};

// The default titles of an alert type's first and second button.
std::pair<QString, QString> DefaultTitles(int32_t alertType) {
    if (alertType == QSAlertType::YesNo)
        return {QObject::tr("Yes"), QObject::tr("No")};
    return {QObject::tr("OK"), QObject::tr("Cancel")};
}

// What an alert type's buttons answer, in the order they are shown.
std::vector<int> AnswersOf(int32_t alertType) {
    switch (alertType) {
    case QSAlertType::OK:
        return {QSAlertResult::OK};
    case QSAlertType::OKCancel:
        return {QSAlertResult::OK, QSAlertResult::Cancel};
    case QSAlertType::YesNo:
        return {QSAlertResult::Yes, QSAlertResult::No};
    // Three answers for any other type, which is at least as many as BuildAlert ever makes titles
    // for.
    default:
        return {QSAlertResult::Yes, QSAlertResult::No, QSAlertResult::Cancel};
    }
}

// The alert of an alert type and its buttons, with their answers in the order shown.
struct BuiltAlert {
    // The box owns the buttons listed below, so the pairs may be used only while it lives. Moving
    // the struct is harmless, as the box itself stays where it is on the heap.
    std::unique_ptr<QKAlertBox> box;
    std::vector<std::pair<QPushButton*, int>> answers;
};

BuiltAlert BuildAlert(const std::string& message, const std::string& informativeText,
                      int32_t alertType, const QSDialogType& kind, QWidget* parent,
                      const std::string& firstButton, const std::string& secondButton) {
    BuiltAlert built;
    built.box = std::make_unique<QKAlertBox>(
        kind.GetType() == 0 ? QMessageBox::Information : QMessageBox::Warning, QString(),
        Text(message), QMessageBox::NoButton, parent);
    built.box->setInformativeText(Text(informativeText));
    const auto [firstDefault, secondDefault] = DefaultTitles(alertType);
    std::vector<QString> titles{firstButton.empty() ? firstDefault : Text(firstButton)};
    if (alertType != QSAlertType::OK) {
        // The middle button has a fixed title, and the caller's second title goes to the third:
        // "Save" and "Back" show as Save, No, Back and answer Yes, No, Cancel.
        if (alertType == QSAlertType::YesNoCancel)
            titles.push_back(QObject::tr("No"));
        titles.push_back(secondButton.empty() ? secondDefault : Text(secondButton));
    }
    const std::vector<int> answers = AnswersOf(alertType);
    for (size_t index = 0; index < titles.size(); ++index) {
        // Action roles keep Qt from reordering the buttons or picking its own Escape button.
        QPushButton* button = built.box->addButton(titles[index], QMessageBox::ActionRole);
        built.answers.emplace_back(button, answers[index]);
    }
    built.box->setDefaultButton(built.answers.front().first);
    return built;
}

// To be called after exec and before the box is destroyed, as it compares the clicked button with
// those the box owns.
int AnswerOf(const BuiltAlert& built, int32_t alertType) {
    switch (built.box->GetEnd()) {
    case QKAlertBox::End::kStopped:
        return QSAlertResult::Other;
    case QKAlertBox::End::kEscape:
        // Escape counts as Cancel even for a Yes/No alert, which shows no such button, so callers
        // of that type must expect a third answer. An alert with only OK has nothing to refuse and
        // answers OK.
        return alertType == QSAlertType::OK ? QSAlertResult::OK : QSAlertResult::Cancel;
    case QKAlertBox::End::kButton:
        break;
    }
    for (const auto& [button, answer] : built.answers) {
        if (built.box->clickedButton() == button)
            return answer;
    }
    return alertType == QSAlertType::OK ? QSAlertResult::OK : QSAlertResult::Cancel;
}

} // namespace

QKDialogFactory::QKDialogFactory(WindowResolver resolver) : mResolver(std::move(resolver)) {}

// No window means no parent. For a given window the resolver decides; without a resolver the
// active window stands in.
QWidget* QKDialogFactory::ParentOf(QSWindow* window) const {
    if (window == nullptr)
        return nullptr;
    return mResolver ? mResolver(window) : QApplication::activeWindow();
}

int QKDialogFactory::Alert(const std::string& message, const std::string& informativeText,
                           int32_t code, const QSDialogType& kind, QSWindow* /*owner*/,
                           const std::string& firstButton, const std::string& secondButton) {
    // Application-modal, never a sheet on the owner.
    const BuiltAlert built = BuildAlert(message, informativeText, code, kind,
                                        QApplication::activeWindow(), firstButton, secondButton);
    // exec lets other events run, so a second alert can open over this one. With A on show, B
    // keeps A here and puts it back when B ends; if A is destroyed meanwhile, the pointer turns
    // null by itself.
    const QPointer<QMessageBox> previous = mCurrentAlert;
    mCurrentAlert = built.box.get();
    built.box->exec();
    mCurrentAlert = previous;
    // The box is still alive here, since built is destroyed only on return.
    return AnswerOf(built, code);
}

void QKDialogFactory::AlertAsync(const std::string& message, const std::string& informativeText,
                                 int32_t code, const QSDialogType& kind, QSWindow* owner,
                                 const std::string& firstButton, const std::string& secondButton,
                                 std::function<void(int)> completion) {
    // Shown from the event loop, after the caller has returned.
    QTimer::singleShot(0, [this, message, informativeText, code, kind, owner, firstButton,
                           secondButton, completion = std::move(completion)] {
        const int answer =
            Alert(message, informativeText, code, kind, owner, firstButton, secondButton);
        if (completion)
            completion(answer);
    });
}

void QKDialogFactory::StopModal() {
    QSRunOnMainThreadAsync([] {
        // Ends only the modal window on top. An alert is stopped, so that Alert answers Other and
        // AlertWithButtons kNoButton; any other dialog is rejected as if cancelled. With no modal
        // window both casts give null and nothing happens.
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* alert = dynamic_cast<QKAlertBox*>(modal))
            alert->Stop();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
}

// Runs in one of two ways: with both a parent window and a completion it opens a sheet and returns
// at once, otherwise it blocks and returns the answer. The buttons, the default and the reading of
// the answer are the same for both.
int QKDialogFactory::AlertWithButtons(const std::string& /*title*/, const std::string& message,
                                      const std::string& informativeText,
                                      const std::string& firstButton,
                                      const std::string& secondButton,
                                      const std::string& thirdButton, bool firstEnabled,
                                      bool secondEnabled, bool thirdEnabled, QSWindow* window,
                                      std::function<void(int)> completion) {
    QWidget* parent = ParentOf(window);
    auto alert = std::make_unique<QKAlertBox>(QMessageBox::Question, QString(), Text(message),
                                              QMessageBox::NoButton, parent);
    alert->setInformativeText(Text(informativeText));
    // The second button comes first and is the default; Return presses the first when the
    // second is disabled.
    const struct {
        const std::string& title;
        bool enabled;
        int answer;
    } buttons[] = {
        {secondButton, secondEnabled, kSecondButton},
        {firstButton, firstEnabled, kFirstButton},
        {thirdButton, thirdEnabled, kThirdButton},
    };
    // Shared, because the sheet's handler reads the pairs after this call has returned, through
    // the copy codeOf keeps.
    auto answers = std::make_shared<std::vector<std::pair<QPushButton*, int>>>();
    for (const auto& button : buttons) {
        // A button the caller gives no title is not shown (a two-button alert leaves the
        // third empty).
        if (button.title.empty())
            continue;
        QPushButton* shown = alert->addButton(Text(button.title), QMessageBox::ActionRole);
        shown->setEnabled(button.enabled);
        answers->emplace_back(shown, button.answer);
    }
    // Follows the order of the array, so an enabled second button wins, then an enabled first. The
    // third is never made the default here, even when it is the only one enabled.
    for (const auto& [shown, answer] : *answers) {
        if (shown->isEnabled() && (answer == kSecondButton || answer == kFirstButton)) {
            alert->setDefaultButton(shown);
            break;
        }
    }
    // Escape, closing the window and StopModal all give kNoButton: only an end by a button is
    // matched to an answer.
    const auto codeOf = [answers](const QKAlertBox& box) {
        for (const auto& [shown, answer] : *answers) {
            if (box.GetEnd() == QKAlertBox::End::kButton && box.clickedButton() == shown)
                return answer;
        }
        return kNoButton;
    };
    if (parent != nullptr && completion) {
        // A sheet on the window: the answer goes to the completion, and then the end is told.
        alert->setWindowModality(Qt::WindowModal);
        // From here on no unique_ptr owns the sheet; the finished handler below deletes it.
        QKAlertBox* sheet = alert.release();
        // Closing must not delete the sheet, as the handler still reads its end and its clicked
        // button.
        sheet->setAttribute(Qt::WA_DeleteOnClose, false);
        mCurrentAlert = sheet;
        QObject::connect(sheet, &QDialog::finished, sheet,
                         [this, sheet, codeOf, completion = std::move(completion)](int) {
                             // The answer is taken before the completion runs, as the completion
                             // may run an event loop of its own.
                             const int code = codeOf(*sheet);
                             sheet->deleteLater();
                             completion(code);
                             // The completion may have opened another alert and made it the
                             // current one, which must not be cleared here.
                             if (mCurrentAlert == sheet)
                                 mCurrentAlert = nullptr;
                             QSNotificationCenter::The().PostNotification(
                                 kAsyncModalAlertFinished, nullptr);
                         });
        sheet->open();
        // Only says that there is no answer yet; the real one goes to the completion.
        return kNoButton;
    }
    // The blocking way: the answer is the return value, and the completion is not called.
    if (parent != nullptr)
        alert->setWindowModality(Qt::WindowModal);
    const QPointer<QMessageBox> previous = mCurrentAlert;
    mCurrentAlert = alert.get();
    alert->exec();
    mCurrentAlert = previous;
    return codeOf(*alert);
}

std::unique_ptr<QSAskBeforeAutosaveDlgImp>
QKDialogFactory::CreateAskBeforeAutosaveDialog(const std::string& title,
                                               const std::string& message,
                                               const std::string& saveButtonTitle) {
    return std::make_unique<QKAskBeforeAutosaveDialog>(title, message, saveButtonTitle);
}

std::unique_ptr<QSProgressUpdaterImp> QKDialogFactory::CreateProgressUpdater() {
    // Hands over a maker instead of a window, so the updater can make the window when it wants
    // one. It has a filling bar, no cancel action and no parent.
    return std::make_unique<QKProgressUpdater>([] {
        return std::make_unique<QSProgressWindow>(QSProgressBarKind::kFilling, nullptr,
                                                  QKProgressWindowController::Maker(nullptr));
    });
}

std::unique_ptr<QSProgressDialog> QKDialogFactory::CreateProgressDialog(QSWindow* owner,
                                                                        QSProgressBarKind kind) {
    // The null is the cancel action: this dialog offers the caller no way to be told of a cancel.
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
    // Started before it is returned, so the caller gets a dialog already in progress. The range is
    // empty, as a busy bar has no amount to measure.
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
    // The empty title and button text leave Qt's own wording on the panel.
    return RunFilePanel(extensions, QObject::tr("Scripts"), {}, {}, owner);
}

std::vector<std::string>
QKDialogFactory::RunTitledOpenPanel(const std::vector<std::string>& extensions,
                                    const std::string& title, const std::string& button,
                                    QSWindow* owner) {
    // The title serves twice, as the window's title and as the filter's name: "Import" with the
    // extension "txt" gives the filter "Import (*.txt)".
    return RunFilePanel(extensions, Text(title), Text(title), Text(button), owner);
}

std::vector<std::string>
QKDialogFactory::RunMessageOpenPanel(const std::vector<std::string>& extensions,
                                     const std::string& title, const std::string& button,
                                     const std::string& message, bool several, QSWindow* owner) {
    return RunFilePanel(extensions, QObject::tr("Scripts"), Text(title), Text(button), owner,
                        Text(message), several);
}

// The common end of the three open panels. It returns the chosen paths, or an empty list after a
// cancel; an empty title, button or message leaves that part of the panel alone.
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
        // rowCount is the index of the first row after the last, so the message goes below
        // everything else, across the full width.
        grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (!title.isEmpty())
        panel.setWindowTitle(title);
    if (!button.isEmpty())
        panel.setLabelText(QFileDialog::Accept, button);
    QStringList patterns;
    for (const std::string& extension : extensions)
        patterns << "*." + Text(extension);
    // "qsx" and "qsxt" with the kind "Scripts" give "Scripts (*.qsx *.qsxt)". Without extensions
    // no filter is set and files of every type can be picked. Both texts are filled in by one arg
    // call, so a "%2" within the title is not replaced in turn.
    if (!patterns.isEmpty())
        panel.setNameFilter(QStringLiteral("%1 (%2)").arg(kind, patterns.join(u' ')));
    std::vector<std::string> chosen;
    if (panel.exec() != QDialog::Accepted)
        return chosen;
    for (const QString& file : panel.selectedFiles())
        chosen.push_back(file.toStdString());
    return chosen;
}

namespace {
// What the save panel's filter calls the files of a suffix (without its dot): a script and a
// text document are both documents of the program's own format.
QString KindOfSuffix(const QString& suffix) {
    if (suffix.compare(u"qsx", Qt::CaseInsensitive) == 0)
        return QObject::tr("Quillstone Documents");
    if (suffix.compare(u"qsxt", Qt::CaseInsensitive) == 0)
        return QObject::tr("Quillstone Templates");
    return QObject::tr("%1 Files").arg(suffix.toUpper());
}
} // namespace

// Returns the chosen path, or an empty string after a cancel.
std::string QKDialogFactory::RunSavePanel(const std::string& name, const std::string& suffix,
                                          QSWindow* owner) {
    QFileDialog panel(ParentOf(owner));
    panel.setAcceptMode(QFileDialog::AcceptSave);
    panel.setFileMode(QFileDialog::AnyFile);
    // Qt adds the suffix, without its dot, when the name typed has none.
    QString bare = Text(suffix);
    // Callers may pass the suffix with or without its dot: ".pdf" and "pdf" both end as the filter
    // "PDF Files (*.pdf)". An empty suffix sets no filter.
    if (bare.startsWith(u'.'))
        bare.remove(0, 1);
    panel.setDefaultSuffix(bare);
    if (!bare.isEmpty())
        panel.setNameFilter(QStringLiteral("%1 (*.%2)").arg(KindOfSuffix(bare), bare));
    panel.selectFile(Text(name));
    if (panel.exec() != QDialog::Accepted || panel.selectedFiles().isEmpty())
        return std::string();
    return panel.selectedFiles().first().toStdString();
}

// Fills the input dialog before it runs, then blocks until it is answered. The filter is only
// lent, so it must live until this returns.
QSStringInputResult QKDialogFactory::AskForString(const std::string& prompt,
                                                  const std::string& windowTitle,
                                                  const std::string& initialText,
                                                  const std::string& defaultButton,
                                                  const Filter* filter) {
    QKInputDialog dialog(filter, QApplication::activeWindow());
    dialog.SetTitle(windowTitle);
    dialog.SetStringValue(initialText);
    dialog.SetDefaultButtonTitle(defaultButton);
    dialog.SetPrompt(prompt);
    const bool confirmed = dialog.Run();
    // The text is handed back after a cancel as well, so the caller must look at the code before
    // using it.
    return {confirmed ? kConfirmed : kCancelled, dialog.GetStringValue()};
}
