#include "core/base/QSException.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(QSException, MessagesAndCodesOfTheFamily) {
    struct Case {
        const char* name;
        QSException exception;
        const char* message;
        int code;
    };
    const Case cases[] = {
        {"base", QSException("Corrupted file", 7), "Corrupted file", 7},
        {"file with code", QSFileException(-43), "File error", -43},
        {"file with message", QSFileException(std::string("gone")), "gone", 0},
        {"path not found", QSPathNotFoundException(-120), "File error", -120},
        {"disk full", QSDiskFullException(0), "File error", 0},
        {"version, no arguments", QSFileVersionException(), "File version error", 0},
        {"version with code", QSFileVersionException(3), "File error", 3},
        {"unimplemented", QSUnimplementedException("later"), "later", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.exception.GetMessage(), c.message);
        EXPECT_EQ(c.exception.GetCode(), c.code);
        EXPECT_NE(std::string(c.exception.what()), c.message);
    }
}

TEST(QSException, RuntimeExceptionAnswersItsTemplateCode) {
    QSImageDecodeException e;
    const QSException& base = e;
    EXPECT_EQ(base.GetCode(), 15400962);
    EXPECT_EQ(base.GetMessage(), "error");
    EXPECT_EQ(QSImageFileMissingException().GetCode(), 15400961);
}

TEST(QSException, FileKindsAreCaughtAsQSException) {
    try {
        throw QSPathNotFoundException(std::string("no such folder"));
    } catch (const QSException& e) {
        EXPECT_EQ(e.GetMessage(), "no such folder");
        return;
    }
    FAIL();
}

TEST(QSException, AssertPassesThroughQSExceptionHandlers) {
    bool caughtAsException = false;
    bool caughtByCatchAll = false;
    try {
        try {
            throw QSAssert(42, "Foo.cpp");
        } catch (const QSException&) {
            caughtAsException = true;
        } catch (const std::exception&) {
            caughtAsException = true;
        }
    } catch (...) {
        caughtByCatchAll = true;
    }
    EXPECT_FALSE(caughtAsException);
    EXPECT_TRUE(caughtByCatchAll);

    try {
        QS_ASSERT(1 + 1 == 3);
        FAIL();
    } catch (const QSAssert& a) {
        EXPECT_EQ(a.GetMessage(), "Assertion failed");
        EXPECT_GT(a.GetLine(), 0);
        EXPECT_NE(std::strstr(a.GetFile(), "QSExceptionTest.cpp"), nullptr);
    }
}

TEST(QSException, NoDefaultPrinterIsALogicError) {
    try {
        throw QSNoDefaultPrinterException();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Missing default printer.");
    }
}
