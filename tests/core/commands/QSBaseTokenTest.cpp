/*
 * Checks the completion handler of a command token: it runs once per token, either through an
 * explicit completion or on destruction, and its exceptions end up as text on stderr. The handlers
 * report through a counter that outlives the tokens.
 */
#include "core/commands/QSBaseToken.h"

#include "core/base/QSException.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

TEST(QSBaseToken, CompletionHandlerRunsExactlyOnce) {
    int runs = 0;
    {
        QSBaseToken token("Cut", false);
        token.SetCompletionHandler([&](QSBaseToken& t) {
            ++runs;
            t.Complete(); // completing from inside does not run it again
        });
        token.Complete();
        token.Complete();
        EXPECT_EQ(runs, 1);
    }
    EXPECT_EQ(runs, 1);

    {
        QSBaseToken abandoned("Paste", true);
        abandoned.SetCompletionHandler([&](QSBaseToken&) { ++runs; });
        // Setting a handler replaces the earlier one. The token was built with true, so
        // HoldsCurrent adds 10 to the 1 from above; the replaced handler would have given 2.
        abandoned.SetCompletionHandler([&](QSBaseToken& t) { runs += t.HoldsCurrent() ? 10 : 0; });
    }
    EXPECT_EQ(runs, 11); // the replacement ran, on destruction
}

TEST(QSBaseToken, FailingHandlerIsReportedAndNeverLeaves) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        const char* report;
    };
    const Case cases[] = {
        {"std::exception", [] { throw std::runtime_error("peer gone"); },
         "Unable to run completion handler: peer gone\n"},
        {"QSException", [] { throw QSException("bad packet", 3); },
         "Unable to run completion handler: bad packet\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSBaseToken token("Cmd", false);
        token.SetCompletionHandler([&](QSBaseToken&) { c.fail(); });
        testing::internal::CaptureStderr();
        // Completion may also happen in the destructor, where an escaping exception would end the
        // program.
        EXPECT_NO_THROW(token.Complete());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report);
        EXPECT_EQ(token.GetName(), "Cmd"); // still usable
        token.SetCompletionHandler([](QSBaseToken&) {});
        token.Complete();
    }
}
