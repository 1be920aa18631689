// The exception family through which every failure of the core travels.
#pragma once

#include <stdexcept>
#include <string>

class QSException : public std::exception {
public:
    QSException(std::string message, int code) : mMessage(std::move(message)), mCode(code) {}
    ~QSException() override = default;

    // `what` is deliberately left as the library's generic text: callers that show
    // or log a failure read GetMessage.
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

// Raised when an internal condition does not hold. The base is private so that
// handlers of QSException and std::exception let it through to a catch-all.
class QSAssert : QSException {
public:
    QSAssert(int line, const char* file)
        : QSException("Assertion failed", 0), mFile(file), mLine(line) {}

    using QSException::GetCode;
    using QSException::GetMessage;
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
