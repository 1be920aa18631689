// The exception family through which every failure of the core travels.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class QSException : public std::exception {
public:
    QSException(std::string message, int code) : mMessage(std::move(message)), mCode(code) {}
    ~QSException() override = default;

    // The message, so that a handler of std::exception prints what failed.
    const char* what() const noexcept override { return mMessage.c_str(); }
    virtual std::string GetMessage() const { return mMessage; }
    virtual int GetCode() const { return mCode; }

private:
    std::string mMessage;
    int mCode;
};

class QSUnimplementedException : public QSException {
public:
    explicit QSUnimplementedException(const char* message) : QSException(message, 0) {}
};

// Raised when an internal condition does not hold. It is caught as the rest of the family,
// so that an assertion in a destructor or a callback reaches the handlers of std::exception
// instead of ending the program.
class QSAssert : public QSException {
public:
    QSAssert(int line, const char* file)
        : QSException("Assertion failed", 0), mFile(file), mLine(line) {}

    const char* GetFile() const { return mFile; }
    int GetLine() const { return mLine; }

private:
    const char* mFile; // borrowed: the compiler's source-file name outlives the exception
    int mLine;
};

// Throws a QSAssert naming this source line when the condition is false.
#define QS_ASSERT(condition)                                                                       \
    do {                                                                                           \
        if (!(condition))                                                                          \
            throw QSAssert(__LINE__, __FILE__);                                                    \
    } while (false)

class QSFileException : public QSException {
public:
    explicit QSFileException(int code) : QSException("File error", code) {}
    explicit QSFileException(std::string message) : QSException(std::move(message), 0) {}
    // "cannot <action> '<path>': <the system's text for the error>", with the error as the code.
    QSFileException(std::string_view action, const std::string& path, int error);

protected:
    QSFileException(std::string message, int code) : QSException(std::move(message), code) {}
};

class QSPathNotFoundException : public QSFileException {
public:
    explicit QSPathNotFoundException(int code) : QSFileException(code) {}
    explicit QSPathNotFoundException(std::string message) : QSFileException(std::move(message)) {}
};

class QSDiskFullException : public QSFileException {
public:
    explicit QSDiskFullException(int code) : QSFileException(code) {}
    // The message names the action, the path and the error as QSFileException's does; the code
    // is 0, as for every full disk.
    QSDiskFullException(std::string_view action, const std::string& path, int error);
};

// Raises the file family's exception for a system call that failed with the error:
// QSDiskFullException when the disk or the user's quota is full, QSFileException otherwise.
[[noreturn]] void QSThrowFileError(std::string_view action, const std::string& path, int error);

// A file that is none of the program's documents: a reader that meets one says so in the message.
class QSNotAQuillstoneFileException : public QSFileException {
public:
    explicit QSNotAQuillstoneFileException(std::string message)
        : QSFileException(std::move(message)) {}
};

class QSFileVersionException : public QSFileException {
public:
    QSFileVersionException() : QSFileException("File version error", 0) {}
    explicit QSFileVersionException(int code) : QSFileException(code) {}
};

// An exception identified by its type alone; the image code throws and catches
// these by exact type.
template <unsigned Code> class QSRuntimeException : public QSException {
public:
    QSRuntimeException() : QSException("error", 0) {}
    int GetCode() const override { return static_cast<int>(Code); }
};

using QSImageFileMissingException = QSRuntimeException<15400961>;
using QSImageDecodeException = QSRuntimeException<15400962>;

// Not a QSException: the printing layer reports a missing default printer as a
// logic error of its own.
class QSNoDefaultPrinterException : public std::logic_error {
public:
    QSNoDefaultPrinterException();
};
