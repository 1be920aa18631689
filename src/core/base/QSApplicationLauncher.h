// Hands web and mail links, files and folders to the desktop, which opens them with the user's
// default application.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <string>

// The platform layer installs its launcher at start-up; the core decides what may be opened,
// so that a link taken from a document can never reach the desktop as anything but a web or
// mail link or a file.
class QSApplicationLauncher : public QSAbstractSingleton<QSApplicationLauncher> {
public:
    virtual ~QSApplicationLauncher() = default;

    // Opens an http, https or mailto link; any other text is silently ignored.
    void OpenURL(const std::string& url);

    // Opens a file or folder: a text that begins with "file://" is taken as a file URL, any
    // other text as a path, made absolute first.
    void OpenPath(const std::string& path);

    // True for a text that begins with "http://", "https://" or "mailto:" and goes on with at
    // least one character, none of them a line feed or a carriage return.
    static bool IsLaunchableURL(const std::string& text);

protected:
    // Gives the URL to the desktop's opener as one argument, never through a shell. The URL is
    // a checked link or a file URL, with spaces, control characters and non-ASCII bytes
    // percent-escaped.
    virtual void OpenWithDefaultApplication(const std::string& url) = 0;
};
