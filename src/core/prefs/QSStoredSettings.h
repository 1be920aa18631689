// Settings of a layer above the core that the application loads from the preferences when it
// starts its services and saves when it stops them. The text layer installs its font mapping
// here (QSInstallTextServices); without an installed one there is nothing to load or save.
#pragma once

class QSStoredSettings {
public:
    virtual ~QSStoredSettings() = default;

    virtual void LoadFromPreferences() = 0;
    virtual void SaveToPreferences() = 0;
};
