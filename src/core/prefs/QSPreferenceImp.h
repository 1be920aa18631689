// The platform's store of typed preference values under text keys.
#pragma once

#include "core/geometry/QSGenericRect.h"

#include <cstdint>
#include <map>
#include <string>

class QSColor;
class QSDirectory;
class QSFileSpec;

using QSStringMap = std::map<std::string, std::string>;

// Every getter leaves its output unchanged when the key has no value, so the caller presets the
// default. A value stored under another type than the one asked for reads as absent too: a
// damaged or foreign preferences file must never make a getter fail. Setters and Remove reach
// the stored preferences at once.
class QSPreferenceImp {
public:
    virtual ~QSPreferenceImp() = default;

    virtual void GetDirectory(const std::string& key, QSDirectory& value) = 0;
    virtual void GetFileSpec(const std::string& key, QSFileSpec& value) = 0;
    virtual void GetBool(const std::string& key, bool& value) = 0;
    virtual void GetColor(const std::string& key, QSColor& value) = 0;
    virtual void GetRect(const std::string& key, QSGenericRect<int>& value) = 0;
    // A value kept in reserve, which nothing reads or writes yet. It is stored as an 8-byte
    // value, so an implementation need not provide it.
    virtual void GetSpareValue(const std::string& key, uint64_t& value) { GetValue64(key, value); }
    virtual void GetInt(const std::string& key, int32_t& value) = 0;
    virtual void GetString(const std::string& key, std::string& value) = 0;
    virtual void GetStringMap(const std::string& key, QSStringMap& value) = 0;
    virtual void GetValue64(const std::string& key, uint64_t& value) = 0;
    virtual bool HasKey(const std::string& key) = 0;

    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Folders and file specs are stored as their path text.
    virtual void SetDirectory(const std::string& key, const QSDirectory& value) = 0;
    virtual void SetFileSpec(const std::string& key, const QSFileSpec& value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetColor(const std::string& key, const QSColor& value) = 0;
    virtual void SetRect(const std::string& key, const QSGenericRect<int>& value) = 0;
    virtual void SetSpareValue(const std::string& key, uint64_t value) { SetValue64(key, value); }
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetStringMap(const std::string& key, const QSStringMap& value) = 0;
    virtual void SetValue64(const std::string& key, uint64_t value) = 0;

    // A window's frame in the core's screen coordinates (origin top left).
    virtual void GetWindowFrame(const std::string& key, QSGenericRect<int>& value) = 0;
    virtual void SetWindowFrame(const std::string& key, const QSGenericRect<int>& value) = 0;

    virtual void Remove(const std::string& key) = 0;
};
