// The command line of the collaboration server:
//   quillstone-collab-server --cert FILE --key FILE [--port N] [--listen ADDRESS]
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qs::wamp {

struct QSCollabServerArguments {
    std::string certificateFile;
    std::string keyFile;
    unsigned short port = 8090;
    // Empty: every address.
    std::string listenAddress;
    bool help = false;
};

// The arguments after the program's name; nothing, with the reason in error, when they are not
// the server's usage.
std::optional<QSCollabServerArguments> ParseCollabServerArguments(
    const std::vector<std::string>& arguments, std::string& error);

extern const char* const kCollabServerUsage;

} // namespace qs::wamp
