// A TCP relay in front of a test router, through which clients reach it: Kill closes every
// connection at once and refuses new ones, as a server process that is killed does.
#pragma once

#include "support/wamp/QSTestRouter.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <future>
#include <memory>
#include <vector>

// Each accepted client is paired with a connection of its own to the router, and two Pump chains
// copy bytes between them, one in each direction. The handlers run on the relay's I/O thread,
// which is also where Kill does its closing, so mPairs needs no lock. The destructor calls Kill
// while that thread still runs.
class QSTestRelay {
public:
    explicit QSTestRelay(const QSTestRouter& router)
        : mTarget(boost::asio::ip::make_address("127.0.0.1"), router.router->GetPort()),
          mAcceptor(mThread.io, boost::asio::ip::tcp::endpoint(
                                    boost::asio::ip::make_address("127.0.0.1"), 0)) {
        // Accepting starts in the body, once mPairs exists, because the I/O thread is already
        // running and may call the handler immediately.
        Accept();
    }
    ~QSTestRelay() { Kill(); }

    // The system picks the port, as the acceptor binds to port 0. Ask before Kill: a closed
    // acceptor has no endpoint and this throws.
    unsigned short GetPort() const { return mAcceptor.local_endpoint().port(); }

    // Returns once every connection is closed.
    void Kill() {
        // The wait keeps done alive for the posted handler. Calling Kill on the I/O thread would
        // block forever, since that handler could not run.
        std::promise<void> done;
        boost::asio::post(mThread.io, [this, &done] {
            boost::system::error_code ignored;
            mAcceptor.close(ignored);
            for (const auto& pair : mPairs) {
                pair->client.close(ignored);
                pair->server.close(ignored);
            }
            mPairs.clear();
            done.set_value();
        });
        done.get_future().wait();
    }

private:
    struct Pair {
        explicit Pair(boost::asio::io_context& io) : client(io), server(io) {}
        boost::asio::ip::tcp::socket client;
        boost::asio::ip::tcp::socket server;
        std::array<char, 16384> up{};
        std::array<char, 16384> down{};
    };

    void Accept() {
        auto pair = std::make_shared<Pair>(mThread.io);
        mAcceptor.async_accept(pair->client, [this, pair](const boost::system::error_code& error) {
            // Closing the acceptor ends the pending accept with an error, and returning here stops
            // the chain.
            if (error)
                return;
            // The pair is listed before it connects, so Kill also closes one whose connection to
            // the router is still pending.
            mPairs.push_back(pair);
            pair->server.async_connect(mTarget, [pair](const boost::system::error_code& failed) {
                if (failed)
                    return;
                Pump(pair, pair->client, pair->server, pair->up);
                Pump(pair, pair->server, pair->client, pair->down);
            });
            Accept();
        });
    }

    static void Pump(const std::shared_ptr<Pair>& pair, boost::asio::ip::tcp::socket& from,
                     boost::asio::ip::tcp::socket& to, std::array<char, 16384>& buffer) {
        // The references point into the pair, so the handler holds the shared pointer to keep them
        // valid after Kill clears the list.
        from.async_read_some(boost::asio::buffer(buffer), [pair, &from, &to, &buffer](
                                                              const boost::system::error_code&
                                                                  error,
                                                              std::size_t read) {
            boost::system::error_code ignored;
            if (error) {
                // Closing the other socket makes the opposite chain's read fail too, so an end on
                // either side closes both.
                to.close(ignored);
                return;
            }
            // The write finishes before the next read starts, so the buffer can be reused.
            boost::asio::write(to, boost::asio::buffer(buffer.data(), read), ignored);
            Pump(pair, from, to, buffer);
        });
    }

    boost::asio::ip::tcp::endpoint mTarget;
    // Declared before the acceptor and the pairs, so their sockets are destroyed before the I/O
    // context.
    QSTestIOThread mThread;
    boost::asio::ip::tcp::acceptor mAcceptor;
    std::vector<std::shared_ptr<Pair>> mPairs;
};
