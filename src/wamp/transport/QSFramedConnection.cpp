/*
 * Reading and writing are two separate chains of asynchronous operations over one TLS stream.
 * ReadHeader and ReadBody start each other, so one read is pending at a time; Queue starts
 * WriteNext, which repeats until the queue is empty. Send, Close and CloseAfterSending post their
 * work to the stream's executor, because the queue and its flags have no lock. Errors in either
 * chain end in CloseNow, which takes effect once. Pending operations hold a shared pointer to the
 * connection, so a shared_ptr must own it before Start is called.
 */
#include "wamp/transport/QSFramedConnection.h"

#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

namespace qs::wamp {

QSFramedConnection::QSFramedConnection(std::unique_ptr<QSTLSStream> stream)
    : mStream(std::move(stream)) {}

QSFramedConnection::~QSFramedConnection() {
    boost::system::error_code ignored;
    mStream->lowest_layer().close(ignored);
}

// Both handlers are stored before the first read, as its completion may already need them.
void QSFramedConnection::Start(MessageHandler onMessage, CloseHandler onClose) {
    mOnMessage = std::move(onMessage);
    mOnClose = std::move(onClose);
    ReadHeader();
}

void QSFramedConnection::ReadHeader() {
    auto self = shared_from_this();
    boost::asio::async_read(*mStream, boost::asio::buffer(mHeader),
                            [self](const boost::system::error_code& error, std::size_t) {
                                if (error) {
                                    self->CloseNow(error.message());
                                    return;
                                }
                                // A refused header closes the connection: without a trusted
                                // length, the start of the next frame cannot be found.
                                try {
                                    self->ReadBody(ParseFrameHeader(self->mHeader));
                                } catch (const std::exception& refused) {
                                    self->CloseNow(refused.what());
                                }
                            });
}

void QSFramedConnection::ReadBody(QSFrameHeader header) {
    mBody.resize(header.length);
    auto self = shared_from_this();
    boost::asio::async_read(
        *mStream, boost::asio::buffer(mBody),
        [self, header](const boost::system::error_code& error, std::size_t) {
            if (error) {
                self->CloseNow(error.message());
                return;
            }
            // The handler runs inside this try as well, so an exception it throws closes the
            // connection with that text. A received pong matches neither branch and is dropped.
            try {
                if (header.type == QSFrameType::kPing) {
                    self->Queue(QSFrameType::kPong,
                                std::string(self->mBody.begin(), self->mBody.end()));
                } else if (header.type == QSFrameType::kMessage) {
                    std::vector<QSWAMPMessage> messages =
                        ReadMessages(self->mBody.data(), self->mBody.size());
                    for (QSWAMPMessage& message : messages) {
                        if (!self->mOpen)
                            return;
                        if (self->mOnMessage)
                            self->mOnMessage(message);
                    }
                }
            } catch (const std::exception& refused) {
                self->CloseNow(refused.what());
                return;
            }
            // The next read starts only after the messages are handled, since it will overwrite
            // mBody.
            if (self->mOpen)
                self->ReadHeader();
        });
}

void QSFramedConnection::Send(std::string message) {
    // The header is built only for its size check, so that the exception reaches the caller;
    // thrown from the posted lambda it would surface in the I/O context's thread instead.
    MakeFrameHeader(QSFrameType::kMessage, message.size());
    auto self = shared_from_this();
    boost::asio::post(mStream->get_executor(), [self, message = std::move(message)]() mutable {
        self->Queue(QSFrameType::kMessage, std::move(message));
    });
}

void QSFramedConnection::Queue(QSFrameType type, std::string payload) {
    if (!mOpen)
        return;
    const std::array<std::uint8_t, 4> header = MakeFrameHeader(type, payload.size());
    std::string frame(header.begin(), header.end());
    frame += payload;
    // Headers count too: two frames of the largest payload come to 2 * (16777215 + 4) = 33554438
    // octets, 6 over the limit.
    mUnsentBytes += frame.size();
    mUnsent.push_back(std::move(frame));
    if (mUnsentBytes > kMaxUnsentBytes) {
        CloseNow("too much unsent data");
        return;
    }
    // While a write is pending its completion picks up the new frame; a second async_write on the
    // stream must not overlap it.
    if (!mWriting)
        WriteNext();
}

void QSFramedConnection::WriteNext() {
    if (mUnsent.empty() || !mOpen) {
        mWriting = false;
        if (mCloseWhenSent)
            CloseNow(std::string());
        return;
    }
    mWriting = true;
    auto self = shared_from_this();
    // The frame stays at the front of the deque until the write completes, because the buffer only
    // refers to it; push_back on a deque leaves that reference valid.
    boost::asio::async_write(*mStream, boost::asio::buffer(mUnsent.front()),
                             [self](const boost::system::error_code& error, std::size_t) {
                                 self->mUnsentBytes -= self->mUnsent.front().size();
                                 self->mUnsent.pop_front();
                                 if (error) {
                                     self->CloseNow(error.message());
                                     return;
                                 }
                                 self->WriteNext();
                             });
}

void QSFramedConnection::Close(const std::string& reason) {
    auto self = shared_from_this();
    boost::asio::post(mStream->get_executor(), [self, reason] { self->CloseNow(reason); });
}

void QSFramedConnection::CloseAfterSending() {
    auto self = shared_from_this();
    boost::asio::post(mStream->get_executor(), [self] {
        // Queue sets mWriting as soon as it accepts a frame, so false here means nothing is
        // waiting. Otherwise WriteNext closes once the queue is empty, which includes frames added
        // in the meantime.
        if (self->mWriting)
            self->mCloseWhenSent = true;
        else
            self->CloseNow(std::string());
    });
}

void QSFramedConnection::CloseNow(const std::string& reason) {
    if (!mOpen)
        return;
    // Cleared first, so the aborted reads and writes that complete after the socket closes find
    // nothing left to do here. mUnsent is left alone because a pending write may still refer to
    // its front.
    mOpen = false;
    boost::system::error_code ignored;
    mStream->lowest_layer().shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
    mStream->lowest_layer().close(ignored);
    // Taking the handlers out of the connection releases whatever they captured, and the close
    // handler runs last, when the state is already final.
    CloseHandler onClose = std::move(mOnClose);
    mOnMessage = nullptr;
    if (onClose)
        onClose(reason);
}

} // namespace qs::wamp
