/*
 * Builds the button row without a parent: once the caller puts the returned layout into a dialog,
 * the dialog takes over the layout and both buttons.
 */
#include "windows/qt/dialogs/QKOkCancelRow.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <utility>

QHBoxLayout* QKOkCancelRow(QObject* context, std::function<void()> ok,
                           std::function<void()> cancel) {
    auto* okButton = new QPushButton(QObject::tr("OK"));
    okButton->setObjectName("okButton");
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton(QObject::tr("Cancel"));
    cancelButton->setObjectName("cancelButton");
    QObject::connect(okButton, &QPushButton::clicked, context, std::move(ok));
    QObject::connect(cancelButton, &QPushButton::clicked, context, std::move(cancel));
    auto* buttons = new QHBoxLayout;
    // The stretch goes in first and takes the spare width, which pushes the buttons right.
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(okButton);
    return buttons;
}
