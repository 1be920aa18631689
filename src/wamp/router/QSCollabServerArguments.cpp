/*
 * Turns the server's command line into a QSCollabServerArguments, reading left to right and
 * stopping at the first argument it cannot accept. When an option is repeated, the last value
 * wins.
 */
#include "wamp/router/QSCollabServerArguments.h"

namespace qs::wamp {

const char* const kCollabServerUsage =
    "usage: quillstone-collab-server --cert FILE --key FILE [--port N] [--listen ADDRESS]\n"
    "  --cert FILE       the server's certificate chain (PEM)\n"
    "  --key FILE        the certificate's private key (PEM)\n"
    "  --port N          the port to listen on (8090)\n"
    "  --listen ADDRESS  the address to listen on (every address)\n";

std::optional<QSCollabServerArguments> ParseCollabServerArguments(
    const std::vector<std::string>& arguments, std::string& error) {
    QSCollabServerArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Returns before the check for --cert and --key, so help works without them; an error
        // further left is still reported first.
        if (name == "--help" || name == "-h") {
            parsed.help = true;
            return parsed;
        }
        if (name != "--cert" && name != "--key" && name != "--port" && name != "--listen") {
            error = "unknown argument \"" + name + "\"";
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        // The increment consumes the value, whatever it looks like: in "--cert --key", the file
        // name is "--key".
        const std::string& value = arguments[++i];
        if (name == "--cert") {
            parsed.certificateFile = value;
        } else if (name == "--key") {
            parsed.keyFile = value;
        } else if (name == "--listen") {
            parsed.listenAddress = value;
        } else {
            // The length and digit tests come first so that stoul can neither throw nor overflow:
            // at most it sees 99999, which the range test refuses. "00080" passes as 80.
            if (value.empty() || value.size() > 5 ||
                value.find_first_not_of("0123456789") != std::string::npos ||
                std::stoul(value) == 0 || std::stoul(value) > 65535) {
                error = "--port needs a number from 1 to 65535, not \"" + value + "\"";
                return std::nullopt;
            }
            parsed.port = static_cast<unsigned short>(std::stoul(value));
        }
    }
    // An option given with an empty value counts as missing too.
    if (parsed.certificateFile.empty() || parsed.keyFile.empty()) {
        error = "--cert and --key are required";
        return std::nullopt;
    }
    return parsed;
}

} // namespace qs::wamp
