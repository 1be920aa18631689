/*
 * Checks the order in which a print manager opens its session, runs the dialog, prints and closes
 * the session. The fake factory, session and manager write to one global log, and the tests
 * compare it as a whole. The session is opened on construction and closed on destruction, so its
 * entries frame the others.
 */
#include "printing/QSPrintMgr.h"

#include "core/base/QSException.h"
#include "core/documents/QSPrintAreaImp.h"
#include "core/documents/QSPrintFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Global because the session is created by the factory and still logs from its destructor. SetUp
// clears it for each test.
std::vector<std::string> gLog;

class LoggedSession : public QSPrintSessionImp {
public:
    LoggedSession() { gLog.push_back("session opened"); }
    ~LoggedSession() override { gLog.push_back("session closed"); }
};

// Opens a session for every specification that is not empty.
class SessionPrintFactory : public QSPrintFactory {
public:
    std::unique_ptr<QSPrintAreaImp> CreatePrintAreaImp() override { return nullptr; }
    std::shared_ptr<QSPrintSpecImp> CreatePrintSpec() override {
        return std::make_shared<QSNullPrintSpecImp>();
    }
    std::shared_ptr<QSPrintSpecImp> NewPrintSpec() override {
        return std::make_shared<QSNullPrintSpecImp>();
    }
    std::unique_ptr<QSPrintSessionImp> CreatePrintSession(const QSPrintSpec& spec) override {
        // This is how the tests get a manager that has no session.
        if (spec.IsEmpty())
            return nullptr;
        return std::make_unique<LoggedSession>();
    }
};

class LoggedPrintMgr : public QSPrintMgr {
public:
    LoggedPrintMgr(const QSPrintSpec& spec, bool answer)
        : QSPrintMgr(spec, nullptr), mAnswer(answer) {}
    bool RunDialog() override {
        gLog.push_back("dialog");
        return mAnswer;
    }
    void DoPrint() override { gLog.push_back("print"); }

private:
    bool mAnswer;
};

class PrintMgrTest : public testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    ScopedFake<QSPrintFactory, SessionPrintFactory> mFactory;
    const QSPrintSpec mSpec{std::make_shared<QSNullPrintSpecImp>()};
};
} // namespace

TEST_F(PrintMgrTest, PrintsOnlyWhenTheDialogSaysSoWithinOneSession) {
    struct Case {
        bool answer;
        std::vector<std::string> log;
    } cases[] = {
        {true, {"session opened", "dialog", "print", "session closed"}},
        {false, {"session opened", "dialog", "session closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        gLog.clear();
        // The manager is a temporary, destroyed at the end of this statement, so the closing entry
        // is already logged when the next line compares.
        LoggedPrintMgr(mSpec, c.answer).Print();
        EXPECT_EQ(gLog, c.log);
    }
}

TEST_F(PrintMgrTest, AnEmptySpecificationGetsNoSession) {
    // Without a session, the dialog and the printing still go ahead.
    LoggedPrintMgr(QSPrintSpec(), true).Print();
    EXPECT_EQ(gLog, (std::vector<std::string>{"dialog", "print"}));
}

TEST(PrintMgr, WithoutAPrintFactoryFailsClearly) {
    // Uses no fixture, so no factory is installed. The exception comes from the constructor,
    // before Print could be called.
    EXPECT_THROW(LoggedPrintMgr(QSPrintSpec(), true), QSException);
}

TEST_F(PrintMgrTest, CreatingASessionReplacesTheOwnersFormerOne) {
    std::unique_ptr<QSPrintSessionImp> owner;
    // Create returns the very owner it was given, now holding the new session.
    EXPECT_EQ(&QSPrintSessionImp::Create(owner, mSpec), &owner);
    EXPECT_NE(owner, nullptr);
    // The empty specification yields null, and replacing the old session destroys it, which logs
    // the closing.
    QSPrintSessionImp::Create(owner, QSPrintSpec());
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(gLog, (std::vector<std::string>{"session opened", "session closed"}));
}
