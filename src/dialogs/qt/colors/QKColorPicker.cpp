/*
 * The panel's yes or no decides whether its output colour is used.
 */
#include "dialogs/qt/colors/QKColorPicker.h"

#include "views/qt/widgets/QKColorPanel.h"

QSColor QKColorPicker::ChooseColor(const QSColor& start) {
    QSColor chosen;
    return QKShowColorPanel(start, chosen) ? chosen : QSColor::kInvalid;
}
