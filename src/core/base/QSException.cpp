/*
 * Turns failed system calls into file exceptions: QSThrowFileError picks the type from the error
 * number, and the constructors finish the message before the base class is built.
 */
#include "core/base/QSException.h"

#include <cerrno>
#include <system_error>

namespace {
std::string DescribeFileError(std::string_view action, const std::string& path, int error) {
    return "cannot " + std::string(action) + " '" + path +
           "': " + std::system_category().message(error);
}

const std::string& NoDefaultPrinterMessage() {
    static const std::string message = "Missing default printer.";
    return message;
}
} // namespace

QSNoDefaultPrinterException::QSNoDefaultPrinterException()
    : std::logic_error(NoDefaultPrinterMessage()) {}

QSFileException::QSFileException(std::string_view action, const std::string& path, int error)
    : QSException(DescribeFileError(action, path, error), error) {}

// The finished text goes to the base's protected constructor, so the error shows in the message
// while GetCode() answers 0.
QSDiskFullException::QSDiskFullException(std::string_view action, const std::string& path,
                                         int error)
    : QSFileException(DescribeFileError(action, path, error), 0) {}

// The error must be the errno value saved right after the failure, since later calls may overwrite
// errno.
void QSThrowFileError(std::string_view action, const std::string& path, int error) {
    if (error == ENOSPC || error == EDQUOT)
        throw QSDiskFullException(action, path, error);
    throw QSFileException(action, path, error);
}
