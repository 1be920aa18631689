/*
 * Builds the start dialog and runs the application's own menu actions from its buttons. The
 * factory makes one controller at the first showing and reuses it afterwards. Show, Close and
 * Dismissed keep the base class's record of the showing controller, which the launch step reads
 * before it decides to end the run. The dialog goes away by two roads: Close hides it and the run
 * goes on, while the dialog's finished signal leads to Dismissed, which may quit.
 */
#include "app/shell/QKOnLaunchDialog.h"

#include "app/shell/QKDocumentController.h"
#include "app/shell/QKQuillstoneApplication.h"
#include "core/base/QSAbstractSingleton.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The button runs the application's own menu action.
void AddActionButton(QHBoxLayout& row, const QString& title, const char* name,
                     void (QKQuillstoneApplication::*action)(), QDialog& dialog) {
    auto* button = new QPushButton(title, &dialog);
    button->setObjectName(name);
    // The dialog is the connection's context, so the connection ends with it. The action is
    // captured by value because the parameter is gone by the time of a click.
    QObject::connect(button, &QPushButton::clicked, &dialog, [action] {
        if (auto* application = qobject_cast<QKQuillstoneApplication*>(qApp))
            (application->*action)();
    });
    row.addWidget(button);
}

// False as well while no document controller is installed.
bool HasDocuments() {
    auto* documents = QSAbstractSingleton<QKDocumentController>::Instance();
    return documents != nullptr && !documents->GetDocuments().empty();
}

} // namespace

QKOnLaunchDialogController::QKOnLaunchDialogController() : mDialog(std::make_unique<QDialog>()) {
    QDialog& dialog = *mDialog;
    dialog.setObjectName("Start");
    dialog.setWindowTitle(QStringLiteral("Quillstone"));
    auto* question = new QLabel(
        QObject::tr("Start a script from a template, open a script, or write with others."),
        &dialog);
    auto* buttons = new QHBoxLayout;
    AddActionButton(*buttons, QObject::tr("New from Template…"), "newFromTemplateButton",
                    &QKQuillstoneApplication::newFromTemplate, dialog);
    AddActionButton(*buttons, QObject::tr("Open…"), "openButton",
                    &QKQuillstoneApplication::openDocument, dialog);
    AddActionButton(*buttons, QObject::tr("Collaborate…"), "collaborateButton",
                    &QKQuillstoneApplication::displayCollabDialog, dialog);
    buttons->addStretch();
    AddActionButton(*buttons, QObject::tr("Quit"), "quitButton",
                    &QKQuillstoneApplication::terminate, dialog);
    // Found by the object name given above, so the two strings must stay the same: findChild
    // yields null for a name it does not know.
    dialog.findChild<QPushButton*>("openButton")->setDefault(true);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(question);
    layout->addLayout(buttons);
    // Qt sends finished for Escape and for the window's close button, but not for hide().
    QObject::connect(&dialog, &QDialog::finished, &dialog, [this] { Dismissed(); });
}

// Defined here, where QDialog is a complete type, as the unique_ptr needs to delete it; the header
// just declares the class.
QKOnLaunchDialogController::~QKOnLaunchDialogController() = default;

void QKOnLaunchDialogController::Show() {
    SetShowing(this);
    mDialog->show();
    mDialog->raise();
    mDialog->activateWindow();
}

void QKOnLaunchDialogController::Close() {
    SetShowing(nullptr);
    // Hidden, not finished: the run goes on with the document.
    mDialog->hide();
}

void QKOnLaunchDialogController::Dismissed() {
    // Cleared on both ways out below, so a dismissed dialog no longer counts as showing.
    SetShowing(nullptr);
    if (HasDocuments())
        return;
    if (auto* application = qobject_cast<QKQuillstoneApplication*>(qApp))
        application->terminate();
}

QKOnLaunchDialogFactory::QKOnLaunchDialogFactory() = default;

QKOnLaunchDialogFactory::~QKOnLaunchDialogFactory() = default;

void QKOnLaunchDialogFactory::ShowOnLaunchDialog() {
    if (!mController)
        mController = std::make_unique<QKOnLaunchDialogController>();
    mController->Show();
}
