// The look-up of user-visible texts by key in the string tables that ship with the program.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <string>

// Installed by the platform layer at start-up; there is no default, so the holder stays empty
// until then.
class QSXMLStringMgr : public QSAbstractSingleton<QSXMLStringMgr> {
public:
    virtual ~QSXMLStringMgr() = default;

    // The text for the key, or the empty text when no table has one.
    virtual std::string GetString(const std::string& key) const = 0;
};
