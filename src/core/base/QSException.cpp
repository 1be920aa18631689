#include "core/base/QSException.h"

namespace {
const std::string& NoDefaultPrinterMessage() {
    static const std::string message = "Missing default printer.";
    return message;
}
} // namespace

QSNoDefaultPrinterException::QSNoDefaultPrinterException()
    : std::logic_error(NoDefaultPrinterMessage()) {}
