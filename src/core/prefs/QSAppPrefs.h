// The application's own preferences: the settings that belong to the program rather than to a
// document or a feature.
#pragma once

// One object for the process, made on first use in its QSAbstractSingleton holder. Main thread
// only.
class QSAppPrefs {
public:
    static QSAppPrefs& Instance();

    // Whether script paragraphs show their alternates' controls; off until the writer turns it
    // on. Printing turns it off for the time it prints.
    bool GetShowAlts() const { return mShowAlts; }
    void SetShowAlts(bool show) { mShowAlts = show; }

private:
    bool mShowAlts = false;
};
