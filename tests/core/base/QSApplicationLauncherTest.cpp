/*
 * Checks which links may be handed to the system's opener and in what form links and file paths
 * arrive there. A recording launcher collects what would have been opened, so nothing is started.
 */
#include "core/base/QSApplicationLauncher.h"

#include "support/core/RecordingLauncher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

TEST(QSApplicationLauncherTest, IsLaunchableURL) {
    struct Case {
        const char* name;
        std::string text;
        bool launchable;
    } cases[] = {
        {"web prefix and one letter", "http://a", true},
        {"secure web prefix and one letter", "https://a", true},
        {"host, path and query", "https://example.org/path/page?x=1&y=2", true},
        {"mail address", "mailto:writer@example.org", true},
        {"web prefix alone", "http://", false},
        {"secure web prefix alone", "https://", false},
        {"mail prefix alone", "mailto:", false},
        {"upper-case prefix", "HTTP://example.org", false},
        {"file link", "file:///etc/passwd", false},
        {"file transfer link", "ftp://example.org", false},
        {"host without scheme", "example.org", false},
        {"empty text", "", false},
        {"leading space", " http://example.org", false},
        {"line feed after the prefix", "http://example.org\nrm -rf", false},
        {"carriage return after the prefix", "https://a\r", false},
        {"shell-like scheme", "javascript:alert(1)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSApplicationLauncher::IsLaunchableURL(c.text), c.launchable);
    }
}

TEST(QSApplicationLauncherTest, IsLaunchableURLCopesWithAVeryLongLink) {
    // 1 << 20 is 1,048,576 letters; a matcher that recursed for each character could run out of
    // stack here.
    EXPECT_TRUE(QSApplicationLauncher::IsLaunchableURL("https://" + std::string(1 << 20, 'a')));
}

TEST(QSApplicationLauncherTest, OpenURLPassesOnlyLaunchableLinksAsOneEscapedArgument) {
    RecordingLauncher launcher;
    launcher.OpenURL("ftp://example.org");
    launcher.OpenURL("http://");
    launcher.OpenURL("https://example.org/a b?q=caf\xC3\xA9;x");
    launcher.OpenURL("mailto:writer@example.org");

    ASSERT_EQ(launcher.mOpened.size(), 2u);
    // The space becomes %20 and the two UTF-8 bytes of the accented letter become %C3%A9, while
    // characters with a meaning in a link, such as ? and ;, stay as they are.
    EXPECT_EQ(launcher.mOpened[0], "https://example.org/a%20b?q=caf%C3%A9;x");
    EXPECT_EQ(launcher.mOpened[1], "mailto:writer@example.org");
}

TEST(QSApplicationLauncherTest, OpenPathHandsOverAFileURL) {
    RecordingLauncher launcher;
    launcher.OpenPath("/tmp/My Script; rm -rf ~.qsx");
    launcher.OpenPath("file:///tmp/already%20escaped");
    launcher.OpenPath("-rf");
    launcher.OpenPath("");

    // Four calls give three entries, as the last one opens nothing.
    ASSERT_EQ(launcher.mOpened.size(), 3u);
    // In a path the semicolon is escaped too, as %3B. Text that is already a file URL passes
    // unchanged, or its %20 would turn into %2520.
    EXPECT_EQ(launcher.mOpened[0], "file:///tmp/My%20Script%3B%20rm%20-rf%20~.qsx");
    EXPECT_EQ(launcher.mOpened[1], "file:///tmp/already%20escaped");
    // A relative path is made absolute, so that what reaches the opener never looks like an
    // option.
    EXPECT_EQ(launcher.mOpened[2], "file://" + (std::filesystem::current_path() / "-rf").string());
}
