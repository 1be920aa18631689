// The user's preferences as one file of values by key: what the preference handles and the
// store of settings objects read and write, each change on disk before the call returns.
#pragma once

#include "core/files/QSFileSpec.h"
#include "core/prefs/QSPreferenceImp.h"

#include <map>
#include <string>
#include <variant>

// Bytes stored as they come: integers, 8-byte values and settings objects.
struct QSPreferenceData {
    std::string mBytes;
    bool operator==(const QSPreferenceData&) const = default;
};

// The four kinds a value is stored as; a reader that asks for another kind finds nothing, so
// a value keeps its meaning whoever reads it.
using QSPreferenceValue = std::variant<bool, QSPreferenceData, std::string, QSStringMap>;

// One entry a line, after a first line that names the format and counts the entries: the key,
// the kind ("bool", "data" in hexadecimal, "string", "dict" of key and text pairs) and the
// value, separated by tabs, with backslash escapes for tab, line feed, return and backslash.
// The file is rewritten whole through an atomic writer after each change. Main thread only.
class QSPreferencesFile {
public:
    // Values kept in memory alone: nothing is read, and changes are written nowhere. A run that
    // must leave the user's settings alone (the command-line conversion) keeps its own here.
    QSPreferencesFile();
    // Reads the file; a missing file holds no values. A damaged or unreadable file is set
    // aside under a name of its own beside it, so that nothing in it is lost, and no values
    // are used. A folder in the file's place is left alone; every change then raises.
    explicit QSPreferencesFile(QSFileSpec file);
    // Writes the changes a batch still holds.
    ~QSPreferencesFile();
    QSPreferencesFile(const QSPreferencesFile&) = delete;
    QSPreferencesFile& operator=(const QSPreferencesFile&) = delete;

    // Null when the key has no value.
    const QSPreferenceValue* Find(const std::string& key) const;
    // Both write the whole file before they return, unless the value is the one stored or a
    // batch is open; when that fails they raise QSFileException and the values stay as they
    // were.
    void Set(const std::string& key, QSPreferenceValue value);
    void Remove(const std::string& key);

    // The empty spec when the values are kept in memory alone.
    const QSFileSpec& GetFile() const { return mFile; }
    // Where a damaged file was set aside by the constructor; empty when none was.
    const std::string& GetSetAsidePath() const { return mSetAsidePath; }

private:
    friend class QSPreferencesBatch;

    void Load();
    void SetAside();
    // At once, or once the batch ends.
    void SaveChange();
    void Save() const;

    QSFileSpec mFile;
    bool mInMemory = false;
    std::map<std::string, QSPreferenceValue> mValues;
    std::string mSetAsidePath;
};

// While one lives, the changes of every preferences file stay in memory, and the end of the
// outermost one writes each changed file once: the quit's many settings cost one write. A write
// that fails then is logged, and the values stay for the rest of the run. Main thread only.
class QSPreferencesBatch {
public:
    QSPreferencesBatch();
    ~QSPreferencesBatch();
    QSPreferencesBatch(const QSPreferencesBatch&) = delete;
    QSPreferencesBatch& operator=(const QSPreferencesBatch&) = delete;
};
