// The collaboration server: host name or dotted address, port and, optionally, the PEM text of
// the certificate authority to trust for it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct QSNetworkCertificate {
    std::string pem;
};

class QSNetworkIPAddress {
public:
    QSNetworkIPAddress() = default;
    QSNetworkIPAddress(std::string host, std::int32_t port) : mHost(std::move(host)), mPort(port) {}
    QSNetworkIPAddress(std::string host, std::int32_t port,
                       std::unique_ptr<QSNetworkCertificate> certificate)
        : mHost(std::move(host)), mPort(port), mCertificate(std::move(certificate)) {}
    QSNetworkIPAddress(int a, int b, int c, int d, std::int32_t port)
        : mHost(std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + "." +
                std::to_string(d)),
          mPort(port) {}

    QSNetworkIPAddress(const QSNetworkIPAddress&) = delete;
    QSNetworkIPAddress& operator=(const QSNetworkIPAddress&) = delete;
    // The source keeps port 0 and no certificate.
    QSNetworkIPAddress(QSNetworkIPAddress&& other) noexcept
        : mHost(std::move(other.mHost)), mPort(other.mPort),
          mCertificate(std::move(other.mCertificate)) {
        other.mPort = 0;
    }
    QSNetworkIPAddress& operator=(QSNetworkIPAddress&& other) noexcept {
        mHost = std::move(other.mHost);
        mPort = other.mPort;
        mCertificate = std::move(other.mCertificate);
        other.mPort = 0;
        return *this;
    }

    const std::string& GetHost() const { return mHost; }
    std::int32_t GetPort() const { return mPort; }
    // Null when the address names no authority of its own.
    const QSNetworkCertificate* GetCertificate() const { return mCertificate.get(); }

private:
    std::string mHost;
    std::int32_t mPort = 0;
    std::unique_ptr<QSNetworkCertificate> mCertificate;
};
