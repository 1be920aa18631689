/*
 * Registers an object as Qt's URL handler for five schemes, so that what the launcher hands to the
 * desktop is recorded instead of opened. The single test sends a mix of accepted and refused
 * addresses and paths and compares the whole record, in order.
 */
#include "platform/desktop/QKApplicationLauncher.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <string>
#include <vector>

namespace {

// Stands for the desktop's default applications: keeps every URL handed to them.
class Desktop : public QObject {
    Q_OBJECT

public:
    Desktop() {
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Qt keeps these handlers in a table for the whole process, so they have to be taken out
    // before this object is gone.
    ~Desktop() override {
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    std::vector<std::string> mOpened;

public slots:
    void open(const QUrl& url) {
        mOpened.push_back(url.toString(QUrl::FullyEncoded).toStdString());
    }
};

class Launcher : public QKApplicationLauncher {};

} // namespace

TEST(QKApplicationLauncherTest, OnlyLinksAndFilesReachTheDesktopEscaped) {
    Desktop desktop;
    Launcher launcher;
    launcher.OpenURL("mailto:mara@example.org");
    // A mailto without an address, an ftp link and a text without a scheme leave no entry: seven
    // calls, four URLs.
    launcher.OpenURL("mailto:");
    launcher.OpenURL("ftp://example.org/file");
    launcher.OpenURL("www.example.org");
    launcher.OpenURL("https://example.org/a b");
    launcher.OpenPath("/tmp/Lighthouse Scripts");
    launcher.OpenPath("file:///tmp/x.qsx");
    EXPECT_EQ(desktop.mOpened, (std::vector<std::string>{
                                   "mailto:mara@example.org",
                                   "https://example.org/a%20b",
                                   "file:///tmp/Lighthouse%20Scripts",
                                   "file:///tmp/x.qsx",
                               }));
}

#include "QKApplicationLauncherTest.moc"
