// The typed preference values, kept in the user's preferences file in the forms other readers
// of that file expect.
#pragma once

#include "core/prefs/QSPreferenceImp.h"

#include <memory>

class QSPreferencesFile;

// Booleans are stored as booleans; integers and 8-byte values as their bytes in the machine's
// order; texts, folders and file specs as text; colours and rectangles as dictionaries of
// decimal texts ("red", "green", "blue"; "X Position", "Y Position", "Width", "Height"); text
// maps as dictionaries. A value of another kind, or data too short for the number asked for,
// reads as absent. Every change is on disk when the setter returns; one that cannot be written
// raises QSFileException.
class QSFilePreferenceImp : public QSPreferenceImp {
public:
    explicit QSFilePreferenceImp(std::shared_ptr<QSPreferencesFile> file);

    void GetDirectory(const std::string& key, QSDirectory& value) override;
    void GetFileSpec(const std::string& key, QSFileSpec& value) override;
    void GetBool(const std::string& key, bool& value) override;
    // A component that is missing or holds no digits reads as 0.
    void GetColor(const std::string& key, QSColor& value) override;
    void GetRect(const std::string& key, QSGenericRect<int>& value) override;
    // The first 4 (8) bytes of the stored data.
    void GetInt(const std::string& key, int32_t& value) override;
    void GetString(const std::string& key, std::string& value) override;
    // Adds the stored pairs whose keys the map does not hold yet; the map is not cleared.
    void GetStringMap(const std::string& key, QSStringMap& value) override;
    void GetValue64(const std::string& key, uint64_t& value) override;
    bool HasKey(const std::string& key) override;

    void SetString(const std::string& key, const std::string& value) override;
    void SetDirectory(const std::string& key, const QSDirectory& value) override;
    // Writes nothing when the file does not exist.
    void SetFileSpec(const std::string& key, const QSFileSpec& value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetColor(const std::string& key, const QSColor& value) override;
    void SetRect(const std::string& key, const QSGenericRect<int>& value) override;
    void SetInt(const std::string& key, int32_t value) override;
    void SetStringMap(const std::string& key, const QSStringMap& value) override;
    void SetValue64(const std::string& key, uint64_t value) override;

    // Stored as rectangles until window frames are measured against the screens.
    void GetWindowFrame(const std::string& key, QSGenericRect<int>& value) override;
    void SetWindowFrame(const std::string& key, const QSGenericRect<int>& value) override;

    void Remove(const std::string& key) override;

private:
    template <typename T> const T* Find(const std::string& key) const;

    std::shared_ptr<QSPreferencesFile> mFile;
};
