// Answers the next font window as the writer would: a size typed into its size box, then OK or
// Cancel.
#pragma once

#include "support/platform/dialogs/AnswerNextDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

inline void AnswerFontWindow(const QString& size, bool ok) {
    AnswerNextDialog<QDialog>([size, ok](QDialog& window) {
        if (window.objectName() != "FontDialog")
            return;
        for (QComboBox* box : window.findChildren<QComboBox*>())
            if (box->isEditable())
                box->setCurrentText(size);
        auto* buttons = window.findChild<QDialogButtonBox*>();
        buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
}
