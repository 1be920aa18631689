// The dialog that asks the writer for one of the script's characters. The dialogs' layer
// installs it in QSAbstractSingleton<QSCharacterPickerDlgFactory>; without one every pick is
// cancelled.
#pragma once

#include <string>

class QSCharacterPickerDlgFactory {
public:
    virtual ~QSCharacterPickerDlgFactory() = default;
    // The picked name, empty when the writer cancelled.
    virtual std::string PickCharacter(const std::string& windowTitle) = 0;
};
