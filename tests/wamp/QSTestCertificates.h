// Certificates made at run time for the tests' TLS connections: an authority, and server
// certificates it (or nobody) signs, valid or not. None of these keys is used outside tests.
#pragma once

#include <string>

struct QSTestKeyPair {
    std::string certificate; // PEM
    std::string key;         // PEM
};

struct QSTestServerOptions {
    // The names the certificate is for (DNS names; dotted numbers become IP entries).
    std::string hosts = "localhost,127.0.0.1,::1";
    bool expired = false;
    // Signed by itself instead of the authority.
    bool selfSigned = false;
};

// A new authority.
QSTestKeyPair MakeTestAuthority(const std::string& name);
// A server certificate signed by the authority (unless selfSigned).
QSTestKeyPair MakeTestServerCertificate(const QSTestKeyPair& authority,
                                        const QSTestServerOptions& options = {});
