// Fontconfig reads its configuration and the lists of the installed fonts when a font is first
// wanted, the longest step of a run after the program module's own loading. Begun before the
// module opens, that reading runs on a thread of its own while the module loads, and Qt finds it
// done when it first asks for a font.
#pragma once

#include <thread>

class QSFontConfigurationStart {
public:
    // Opens the installed fontconfig library and begins the reading; nothing happens when the
    // library cannot be opened, and Qt then reads the configuration itself.
    QSFontConfigurationStart();
    // Waits for the reading, then releases what fontconfig holds: the program's run is over, and
    // one that never asked for a font would otherwise leave the configuration it read behind.
    ~QSFontConfigurationStart();
    QSFontConfigurationStart(const QSFontConfigurationStart&) = delete;
    QSFontConfigurationStart& operator=(const QSFontConfigurationStart&) = delete;

    // Returns once the reading has ended.
    void WaitUntilRead();

private:
    void (*mFinish)() = nullptr;
    std::thread mReading;
};
