// The colour panel on Qt: a modal QColorDialog on the active window.
#pragma once

#include "core/ui/QSColorPicker.h"

class QKColorPicker : public QSColorPicker {
public:
    // "None" and colours outside the 16-bit scale start the panel on white.
    QSColor ChooseColor(const QSColor& start) override;
};

class QKColorPickerFactory : public QSColorPickerFactory {
public:
    std::unique_ptr<QSColorPicker> CreateColorPicker() override {
        return std::make_unique<QKColorPicker>();
    }
};
