// The platform's colour panel, run modally from a starting colour, and the factory that makes
// one. Start-up installs the platform's factory in QSAbstractSingleton<QSColorPickerFactory>;
// without one nothing can be chosen.
#pragma once

#include "core/prefs/QSColor.h"

#include <memory>

class QSColorPicker {
public:
    virtual ~QSColorPicker() = default;

    // The picker's own colour, black until set; choosing never changes it.
    QSColor GetColor() const { return mColor; }
    void SetColor(const QSColor& color) { mColor = color; }
    // ChooseColor from the initial colour, or from "None" without one.
    QSColor Pick(const QSColor* initial) {
        return ChooseColor(initial ? *initial : QSColor::kNone);
    }

    // The colour chosen with OK, or QSColor::kInvalid after Cancel. The panel starts from the
    // colour; from "None" (QSColor::kNone) when the caller has none to offer.
    virtual QSColor ChooseColor(const QSColor& start) = 0;

private:
    QSColor mColor = QSColor::kBlack;
};

class QSColorPickerFactory {
public:
    virtual ~QSColorPickerFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<QSColorPicker> CreateColorPicker() = 0;
};
