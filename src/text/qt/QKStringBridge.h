// Text crossing between the core, which keeps UTF-8, and Qt, which keeps UTF-16.
#pragma once

#include <QString>

#include <string>

// Malformed UTF-8 becomes U+FFFD, one for each bad sequence; nothing is dropped silently.
QString QKToQString(const std::string& text);
// An unpaired surrogate becomes "?".
std::string QKToStdString(const QString& text);
