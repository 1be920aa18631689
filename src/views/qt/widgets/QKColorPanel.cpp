#include "views/qt/widgets/QKColorPanel.h"

#include "core/base/QSAbstractSingleton.h"
#include "text/qt/QKStyleBridge.h"

#include <QApplication>
#include <QColorDialog>

std::optional<QSColor> QKColorPanel::Run(const QSColor& preset) {
    const QColor chosen = QColorDialog::getColor(QKToQColor(preset), QApplication::activeWindow());
    if (!chosen.isValid())
        return std::nullopt;
    return QKFromQColor(chosen);
}

bool QKShowColorPanel(const QSColor& preset, QSColor& chosen) {
    const std::optional<QSColor> answer = QSAbstractSingleton<QKColorPanel>::The().Run(preset);
    if (!answer)
        return false;
    chosen = *answer;
    return true;
}
