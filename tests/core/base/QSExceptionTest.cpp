/*
 * Checks the messages, codes and class relations of the exception family. Tables cover the
 * constructors and the errors that count as a full disk, while the other tests throw and catch
 * through base classes, because that is how callers handle these errors.
 */
#include "core/base/QSException.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

TEST(QSException, MessagesAndCodesOfTheFamily) {
    struct Case {
        const char* name;
        // Held by value as the base class, so only the base part of each derived exception is
        // kept. The checks therefore show that message and code are stored in that part and
        // survive the copy.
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
        EXPECT_STREQ(c.exception.what(), c.message);
    }
}

TEST(QSException, FileErrorsNameTheActionThePathAndTheSystemsText) {
    // Built from action, path and errno value; the message ends in the system's own text for that
    // error, and the code keeps the number.
    const QSFileException missing("open", "/x/y", ENOENT);
    EXPECT_STREQ(missing.what(), "cannot open '/x/y': No such file or directory");
    EXPECT_EQ(missing.GetCode(), ENOENT);

    // Both a full disk and an exceeded quota must arrive as QSDiskFullException. Its code is 0, so
    // the cause can be read only from the message.
    struct Case {
        const char* name;
        int error;
        const char* message;
    };
    const Case cases[] = {
        {"disk full", ENOSPC, "cannot write '/d/Pilot.qsx': No space left on device"},
        {"quota", EDQUOT, "cannot write '/d/Pilot.qsx': Disk quota exceeded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            QSThrowFileError("write", "/d/Pilot.qsx", c.error);
        } catch (const QSDiskFullException& e) {
            EXPECT_EQ(e.GetMessage(), c.message);
            EXPECT_EQ(e.GetCode(), 0);
        }
    }
    try {
        QSThrowFileError("rename", "/d/Pilot.qsx", EACCES);
    } catch (const QSDiskFullException&) {
        // Handlers are tried in order, so the narrower one stands first; behind QSFileException it
        // would never be reached.
        ADD_FAILURE() << "a refused rename is no full disk";
    } catch (const QSFileException& e) {
        EXPECT_EQ(e.GetMessage(), "cannot rename '/d/Pilot.qsx': Permission denied");
        // Other errors keep their errno value as the code, unlike the full disk cases above.
        EXPECT_EQ(e.GetCode(), EACCES);
    }
}

TEST(QSException, RuntimeExceptionAnswersItsTemplateCode) {
    QSImageDecodeException e;
    // Asked through the base type, as a handler for QSException would see it; the code must not
    // depend on knowing the exact class.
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

TEST(QSException, AssertIsCaughtAsTheRestOfTheFamily) {
    try {
        throw QSAssert(42, "Foo.cpp");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Assertion failed");
    }
    try {
        QS_ASSERT(1 + 1 == 3);
        FAIL();
    } catch (const QSException& e) {
        // The pointer form of the cast answers null for another type, which the next line reports
        // as a plain failure instead of a stray exception.
        const auto* assertion = dynamic_cast<const QSAssert*>(&e);
        ASSERT_NE(assertion, nullptr);
        EXPECT_EQ(assertion->GetMessage(), "Assertion failed");
        EXPECT_GT(assertion->GetLine(), 0);
        // Searches for the name only, since the recorded file may include a path that depends on
        // the build.
        EXPECT_NE(std::strstr(assertion->GetFile(), "QSExceptionTest.cpp"), nullptr);
    }
}

TEST(QSException, NoDefaultPrinterIsALogicError) {
    try {
        // Can be caught as std::logic_error, so a handler for that standard type sees it with its
        // fixed text.
        throw QSNoDefaultPrinterException();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Missing default printer.");
    }
}
