// The common part of every report's settings: the report elements. Each concrete settings class
// derives first from QSStreamObject and then from this, loads itself from the preferences store
// when it is made and stores itself when it goes.
#pragma once

#include "reports/prefs/QSReportElementPrefs.h"

#include <string>

class QSStreamObject;

class QSReportPrefs {
public:
    QSReportPrefs() = default;
    virtual ~QSReportPrefs() = default;
    QSReportPrefs(const QSReportPrefs&) = delete;
    QSReportPrefs& operator=(const QSReportPrefs&) = delete;

    QSReportElementPrefs& GetElementPrefs() { return mElementPrefs; }
    const QSReportElementPrefs& GetElementPrefs() const { return mElementPrefs; }
    void SetFontName(const std::string& name) { mElementPrefs.SetFontName(name); }
    std::string GetFontName() const { return mElementPrefs.GetFontName(); }

protected:
    // What is stored under the key, when anything is; a damaged record gives what was read
    // before the damage and leaves the rest at its defaults.
    static void Load(QSStreamObject& object, const char* key);
    static void Store(const QSStreamObject& object, const char* key);

    QSReportElementPrefs mElementPrefs;
};
