// The colour picker on Qt: the shared colour panel, run modally, which offers the program's
// named colours as its custom colours.
#pragma once

#include "core/ui/QSColorPicker.h"

class QKColorPicker : public QSColorPicker {
public:
    // "None" starts the panel on white, and "None" chosen answers black; Cancel answers the
    // invalid colour.
    QSColor ChooseColor(const QSColor& start) override;
};

class QKColorPickerFactory : public QSColorPickerFactory {
public:
    std::unique_ptr<QSColorPicker> CreateColorPicker() override {
        return std::make_unique<QKColorPicker>();
    }
};
