#include "platform/dialogs/QKColorPicker.h"

#include <QApplication>
#include <QColorDialog>
#include <QRgba64>

QSColor QKColorPicker::ChooseColor(const QSColor& start) {
    // Qt's panel keeps 8 bits a component: a colour comes back as its nearest 8-bit colour.
    QColor initial(Qt::white);
    if (start != QSColor::kNone && start.IsValid())
        initial = QColor::fromRgba64(static_cast<quint16>(start.GetRed()),
                                     static_cast<quint16>(start.GetGreen()),
                                     static_cast<quint16>(start.GetBlue()));
    QColorDialog panel(initial, QApplication::activeWindow());
    if (panel.exec() != QDialog::Accepted)
        return QSColor::kInvalid;
    const QRgba64 chosen = panel.selectedColor().rgba64();
    return QSColor(chosen.red(), chosen.green(), chosen.blue());
}
