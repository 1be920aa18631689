/*
 * Refills a colour combo box with a pill and a name for each list entry and a closing custom item.
 */
#include "navigator/qt/QKFillColorPopup.h"

#include "core/prefs/QSNamedColor.h"
#include "text/qt/QKColorPill.h"
#include "text/qt/QKStyleBridge.h"

#include <QComboBox>
#include <QIcon>

void QKFillColorPopup(QComboBox& popup, const std::vector<QSColor>* colors) {
    const std::vector<QSColor>& list = colors != nullptr ? *colors : QSNamedColor::GetColorList();
    // Clearing and adding items moves the current index, which would otherwise emit the box's
    // change signals.
    const QSignalBlocker quiet(popup);
    popup.clear();
    for (const QSColor& color : list)
        popup.addItem(QIcon(QKColorPill::PillWithColor(color)),
                      QString::fromStdString(color.GetName()));
    popup.addItem(QIcon(QKColorPill::PillWithColor(QSColor::kNone)), QStringLiteral("Custom..."));
}
