// quillstone-collab-server: the collaboration server that a group of writers runs itself.
#include "wamp/router/QSCollabServerArguments.h"
#include "wamp/router/QSWAMPRouter.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/ssl/context.hpp>

#include <openssl/ssl.h>

#include <csignal>
#include <iostream>

// Exits with 2 for arguments that do not parse, 1 when the certificate, the key or the listening
// address cannot be used, and 0 after the help text or a stop by signal.
int main(int argc, char* argv[]) {
    using namespace qs::wamp;
    namespace asio = boost::asio;
    std::string error;
    const std::optional<QSCollabServerArguments> arguments =
        ParseCollabServerArguments(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!arguments) {
        std::cerr << "quillstone-collab-server: " << error << "\n" << kCollabServerUsage;
        return 2;
    }
    if (arguments->help) {
        std::cout << kCollabServerUsage;
        return 0;
    }
    asio::io_context io;
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    try {
        tls.use_certificate_chain_file(arguments->certificateFile);
    } catch (const std::exception& failure) {
        std::cerr << "quillstone-collab-server: cannot use the certificate "
                  << arguments->certificateFile << ": " << failure.what() << "\n";
        return 1;
    }
    try {
        tls.use_private_key_file(arguments->keyFile, asio::ssl::context::pem);
    } catch (const std::exception& failure) {
        std::cerr << "quillstone-collab-server: cannot use the key " << arguments->keyFile
                  << ": " << failure.what() << "\n";
        return 1;
    }
    std::shared_ptr<QSWAMPRouter> router;
    try {
        // An address that does not parse makes make_address throw, so it is reported by the same
        // handler as a port that cannot be bound.
        const asio::ip::address address = arguments->listenAddress.empty()
                                              ? asio::ip::address(asio::ip::address_v6::any())
                                              : asio::ip::make_address(arguments->listenAddress);
        router = std::make_shared<QSWAMPRouter>(
            io, tls, asio::ip::tcp::endpoint(address, arguments->port));
    } catch (const std::exception& failure) {
        std::cerr << "quillstone-collab-server: cannot listen on "
                  << (arguments->listenAddress.empty() ? "every address"
                                                       : arguments->listenAddress)
                  << " port " << arguments->port << ": " << failure.what() << "\n";
        return 1;
    }
    router->Start();
    // The signals arrive as ordinary work of io.run(), not in a signal handler, so the callback
    // may lock and allocate.
    asio::signal_set signals(io, SIGTERM, SIGINT);
    // One wait serves one signal: a second SIGTERM during the pause does not start it again.
    // Capturing by reference holds because main stays in io.run() meanwhile.
    signals.async_wait([&](const boost::system::error_code&, int) {
        router->Stop();
        // The sessions have a moment to hear GOODBYE.
        auto timer = std::make_shared<asio::steady_timer>(io, std::chrono::seconds(1));
        // The callback keeps its own share of the timer. Without it the timer would be destroyed
        // as the outer callback returns, which cancels the wait and calls io.stop() at once, with
        // no pause for the sessions.
        timer->async_wait([&io, timer](const boost::system::error_code&) { io.stop(); });
    });
    std::cerr << "quillstone-collab-server: listening on port " << router->GetPort() << "\n";
    // Blocks until the timer calls io.stop(), or until no work is left.
    io.run();
    return 0;
}
