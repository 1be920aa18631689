// A collaboration router for tests, on a free port of the loopback interface with a certificate
// of the tests' own authority, and the I/O thread helper the sessions run on.
#pragma once

#include "support/wamp/QSTestCertificates.h"
#include "wamp/router/QSWAMPRouter.h"
#include "wamp/session/QSWAMPSession.h"
#include "wamp/transport/QSWAMPCodes.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <thread>

// An I/O context run on a thread of its own for the life of the object.
class QSTestIOThread {
public:
    QSTestIOThread() : mWork(boost::asio::make_work_guard(io)), mThread([this] { io.run(); }) {}
    ~QSTestIOThread() {
        mWork.reset();
        io.stop();
        mThread.join();
    }
    boost::asio::io_context io;

private:
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> mWork;
    std::thread mThread;
};

// The authority every test router's certificate comes from.
inline const QSTestKeyPair& QSTestAuthority() {
    static const QSTestKeyPair authority = MakeTestAuthority("Test collaboration authority");
    return authority;
}

class QSTestRouter {
public:
    explicit QSTestRouter(const QSTestKeyPair& certificate =
                              MakeTestServerCertificate(QSTestAuthority()),
                          qs::wamp::QSRouterLimits limits = qs::wamp::QSRouterLimits())
        : mTLS(boost::asio::ssl::context::tls_server) {
        mTLS.use_certificate_chain(boost::asio::buffer(certificate.certificate));
        mTLS.use_private_key(boost::asio::buffer(certificate.key), boost::asio::ssl::context::pem);
        router = std::make_shared<qs::wamp::QSWAMPRouter>(
            mThread.io, mTLS,
            boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0),
            limits);
        router->Start();
    }
    ~QSTestRouter() { router->Stop(); }

    // The router's address as a client names it.
    qs::wamp::QSWAMPServer Server(std::string host = "127.0.0.1") const {
        qs::wamp::QSWAMPServer server;
        server.host = std::move(host);
        server.port = router->GetPort();
        server.authorities = {QSTestAuthority().certificate};
        server.realm = qs::wamp::kCollabRealm;
        server.timeout = std::chrono::milliseconds(5000);
        return server;
    }

private:
    // The context and the I/O thread outlive the router, which handlers may still hold.
    boost::asio::ssl::context mTLS;
    QSTestIOThread mThread;

public:
    std::shared_ptr<qs::wamp::QSWAMPRouter> router;
};
