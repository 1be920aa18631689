#include "navigator/qt/QKFillColorPopup.h"

#include "core/prefs/QSNamedColor.h"
#include "text/qt/QKColorPill.h"
#include "text/qt/QKStyleBridge.h"

#include <QColorDialog>
#include <QComboBox>
#include <QIcon>

void QKFillColorPopup(QComboBox& popup, const std::vector<QSColor>* colors) {
    const std::vector<QSColor>& list = colors != nullptr ? *colors : QSNamedColor::GetColorList();
    const QSignalBlocker quiet(popup);
    popup.clear();
    for (const QSColor& color : list)
        popup.addItem(QIcon(QKColorPill::PillWithColor(color)),
                      QString::fromStdString(color.GetName()));
    popup.addItem(QIcon(QKColorPill::PillWithColor(QSColor::kNone)), QStringLiteral("Custom..."));
}

bool QKShowColorPanel(const QSColor& initial, QSColor& out) {
    const QColor chosen = QColorDialog::getColor(QKToQColor(initial));
    if (!chosen.isValid())
        return false;
    out = QKFromQColor(chosen);
    return true;
}
