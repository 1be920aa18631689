#include "views/qt/widgets/QKColorPanel.h"

#include "core/base/QSAbstractSingleton.h"
#include "text/qt/QKStyleBridge.h"

#include <QApplication>
#include <QColorDialog>

std::optional<QSColor> QKColorPanel::Run(const QSColor& preset) {
    // "None" and colours off the 16-bit scale start the panel on white.
    const QColor start = preset == QSColor::kNone || !preset.IsValid() ? QColor(Qt::white)
                                                                       : QKToQColor(preset);
    const QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow());
    if (!chosen.isValid())
        return std::nullopt;
    return QKFromQColor(chosen);
}

bool QKShowColorPanel(const QSColor& preset, QSColor& chosen) {
    const std::optional<QSColor> answer = QSAbstractSingleton<QKColorPanel>::The().Run(preset);
    if (!answer)
        return false;
    // "None" is no colour the writer can paint with: it becomes black.
    chosen = *answer == QSColor::kNone ? QSColor::kBlack : *answer;
    return true;
}
