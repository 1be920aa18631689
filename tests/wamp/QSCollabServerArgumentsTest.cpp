/*
 * Runs the collab server's argument parser over a table of command lines and compares either the
 * parsed values or the exact error text. The parser returns an optional that is empty for a
 * refused line, and fills the error string passed to it.
 */
#include "wamp/router/QSCollabServerArguments.h"

#include <gtest/gtest.h>

using namespace qs::wamp;

TEST(QSCollabServerArgumentsTest, TheCommandLineTable) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error; // null: accepted
        unsigned short port;
        const char* address;
    };
    // Refused rows leave port and address at 0 and "", which the loop never compares. 0 and 65536
    // lie just outside the port range, and "80x" shows that a number with trailing text is refused
    // as a whole.
    const Case cases[] = {
        {{"--cert", "c.pem", "--key", "k.pem"}, nullptr, 8090, ""},
        {{"--key", "k.pem", "--cert", "c.pem", "--port", "9000", "--listen", "127.0.0.1"},
         nullptr, 9000, "127.0.0.1"},
        {{"--help"}, nullptr, 8090, ""},
        {{}, "--cert and --key are required", 0, ""},
        {{"--cert", "c.pem"}, "--cert and --key are required", 0, ""},
        {{"--cert"}, "--cert needs a value", 0, ""},
        {{"--cert", "c", "--key", "k", "--port", "0"},
         "--port needs a number from 1 to 65535, not \"0\"", 0, ""},
        {{"--cert", "c", "--key", "k", "--port", "65536"},
         "--port needs a number from 1 to 65535, not \"65536\"", 0, ""},
        {{"--cert", "c", "--key", "k", "--port", "80x"},
         "--port needs a number from 1 to 65535, not \"80x\"", 0, ""},
        {{"--verbose"}, "unknown argument \"--verbose\"", 0, ""},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<QSCollabServerArguments> parsed =
            ParseCollabServerArguments(c.arguments, error);
        if (c.error != nullptr) {
            EXPECT_FALSE(parsed);
            EXPECT_EQ(error, c.error);
            continue;
        }
        // Ends the test on failure, since the next lines dereference the optional.
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(parsed->port, c.port);
        EXPECT_EQ(parsed->listenAddress, c.address);
    }
}
