/*
 * Shares sprint results through a recording launcher and compares the addresses it was asked to
 * open. Share joins message and link with a space, percent-encodes the whole and puts it after the
 * composer's address. Where nothing can be shared, the launcher must not be called at all.
 */
#include "sprint/QSSprintResult.h"

#include "support/core/RecordingLauncher.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kComposer = "https://twitter.com/intent/tweet?text=";

class QSSprintResultTest : public ::testing::Test {
protected:
    const std::vector<std::string>& Opened() const { return mLauncher->mOpened; }

    ScopedFake<QSApplicationLauncher, RecordingLauncher> mLauncher;
};

TEST_F(QSSprintResultTest, TwitterOpensTheComposerWithTheMessageAndTheLinkEncoded) {
    struct Case {
        const char* name;
        std::string message;
        std::string link;
        // What must follow "text=" in the address. Encoding goes byte by byte in UTF-8, so the two
        // bytes of the accented e become %C3%A9.
        std::string text;
    } cases[] = {
        {"message alone", "Done!", "", "Done%21"},
        {"message and link", "Done", "https://example.org/s?a=1",
         "Done%20https%3A%2F%2Fexample.org%2Fs%3Fa%3D1"},
        // Unencoded, "&" would end the text and "#" would begin a fragment.
        {"query delimiters", "a&b#c", "", "a%26b%23c"},
        {"plus, percent and non-ASCII", "1+1=100% caf\xC3\xA9", "", "1%2B1%3D100%25%20caf%C3%A9"},
        {"line break", "one\ntwo", "", "one%0Atwo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one launcher, so the record is emptied before each.
        mLauncher->mOpened.clear();
        QSSprintResult(QSSprintResult::kTwitter, c.message, c.link).Share();
        ASSERT_EQ(Opened().size(), 1u);
        EXPECT_EQ(Opened()[0], kComposer + c.text);
    }
}

TEST_F(QSSprintResultTest, OtherServicesAndAnEmptyMessageShareNothing) {
    for (int service : {1, 2, -1, 1000}) {
        SCOPED_TRACE(service);
        QSSprintResult(service, "Done", "https://example.org").Share();
    }
    // A link without a message is not enough, even for Twitter.
    QSSprintResult(QSSprintResult::kTwitter, "", "https://example.org").Share();
    EXPECT_TRUE(Opened().empty());
}

TEST_F(QSSprintResultTest, TheRecordKeepsItsOwnCopiesAndSharesAgain) {
    std::string message = "Twenty minutes";
    std::string link = "https://example.org";
    const QSSprintResult result(QSSprintResult::kTwitter, message, link);
    // Changing the caller's strings after construction must not show in what is shared.
    message = "changed";
    link.clear();
    result.Share();
    result.Share();
    const std::string expected =
        std::string(kComposer) + "Twenty%20minutes%20https%3A%2F%2Fexample.org";
    EXPECT_EQ(Opened(), (std::vector<std::string>{expected, expected}));
}

} // namespace
