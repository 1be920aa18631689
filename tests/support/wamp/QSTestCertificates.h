// Certificates made at run time for the tests' TLS connections: an authority, and server
// certificates it (or nobody) signs, valid or not. None of these keys is used outside tests.
#pragma once

#include <atomic>
#include <string>

// Key pairs travel between the functions as PEM text, and OpenSSL objects exist only inside a
// call, held by smart pointers. An authority is made first, and its certificate and key are then
// parsed again to issue each server certificate. Both kinds start from NewCertificate, which
// leaves the issuer, extensions and signature to its caller. The signature covers all the other
// fields, so signing comes last.
struct QSTestKeyPair {
    std::string certificate; // PEM
    std::string key;         // PEM
};

struct QSTestServerOptions {
    // The names the certificate is for (DNS names; dotted numbers become IP entries).
    std::string hosts = "localhost,127.0.0.1,::1";
    // The validity period ended a day before the certificate was made.
    bool expired = false;
    // Signed by itself instead of the authority.
    bool selfSigned = false;
};

// A new authority.
QSTestKeyPair MakeTestAuthority(const std::string& name);
// A server certificate signed by the authority (unless selfSigned).
QSTestKeyPair MakeTestServerCertificate(const QSTestKeyPair& authority,
                                        const QSTestServerOptions& options = {});

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace qs_test_certificates {

// One deleter with an overload for each type lets the three pointer aliases share it.
struct Freer {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer>;
using Certificate = std::unique_ptr<X509, Freer>;
using Bio = std::unique_ptr<BIO, Freer>;

// OpenSSL reports failure as zero or less. X509_sign returns the signature's size on success, so
// testing for exactly 1 would reject good results.
inline void Check(int result, const char* what) {
    if (result <= 0)
        throw std::runtime_error(what);
}

inline Key NewKey() {
    Key key(EVP_EC_gen("P-256"));
    if (!key)
        throw std::runtime_error("EVP_EC_gen");
    return key;
}

inline std::string ToPEM(X509* certificate) {
    Bio bio(BIO_new(BIO_s_mem()));
    Check(PEM_write_bio_X509(bio.get(), certificate), "PEM_write_bio_X509");
    char* data = nullptr;
    // data points into the BIO's own memory, so the string must copy it before bio is freed on
    // return.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

inline std::string ToPEM(EVP_PKEY* key) {
    Bio bio(BIO_new(BIO_s_mem()));
    // With no cipher and no passphrase the key is written unencrypted, which lets ReadKey load it
    // without a prompt.
    Check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr),
          "PEM_write_bio_PrivateKey");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

inline Certificate ReadCertificate(const std::string& pem) {
    // The BIO reads pem's bytes in place, so pem has to stay alive and unchanged until parsing
    // ends. PEM that cannot be parsed gives an empty pointer, not an exception.
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return Certificate(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

inline Key ReadKey(const std::string& pem) {
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return Key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
}

// The value uses OpenSSL's configuration syntax, in which a leading "critical," marks the
// extension critical. A value that OpenSSL cannot parse throws.
inline void AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (extension == nullptr)
        throw std::runtime_error("X509V3_EXT_conf_nid");
    // The certificate stores a copy, appended at the end for -1, so the extension made here is
    // still ours to free.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

inline Certificate NewCertificate(EVP_PKEY* key, const std::string& name, bool expired) {
    // The counter is shared by all certificates of the process, so no two from the same authority
    // repeat a serial number.
    static std::atomic<long> serial{1};
    Certificate certificate(X509_new());
    // Versions count from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial++);
    if (expired) {
        // Offsets are seconds from now: the period runs from three days ago to one day ago.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3 * 86400L);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), -86400L);
    } else {
        // Starting an hour back makes the certificate valid at once; it lasts for one day.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600L);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 86400L);
    }
    X509_set_pubkey(certificate.get(), key);
    // This pointer belongs to the certificate, so adding the entry changes the certificate
    // directly.
    X509_NAME* subject = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
    return certificate;
}

} // namespace qs_test_certificates

inline QSTestKeyPair MakeTestAuthority(const std::string& name) {
    using namespace qs_test_certificates;
    Key key = NewKey();
    Certificate certificate = NewCertificate(key.get(), name, false);
    // An authority is its own issuer, so it is named and signed by itself.
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(certificate.get()));
    AddExtension(certificate.get(), certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate.get(), certificate.get(), NID_key_usage,
                 "critical,keyCertSign,cRLSign");
    Check(X509_sign(certificate.get(), key.get(), EVP_sha256()), "X509_sign");
    return {ToPEM(certificate.get()), ToPEM(key.get())};
}

inline QSTestKeyPair MakeTestServerCertificate(const QSTestKeyPair& authority,
                                               const QSTestServerOptions& options) {
    using namespace qs_test_certificates;
    Key key = NewKey();
    Certificate certificate = NewCertificate(key.get(), "collaboration server", options.expired);
    Certificate issuer = ReadCertificate(authority.certificate);
    Key issuerKey = ReadKey(authority.key);
    // The signer supplies the issuer name, and the key chosen for X509_sign below must belong to
    // the same side.
    X509* signer = options.selfSigned ? certificate.get() : issuer.get();
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(signer));
    std::string names;
    std::size_t start = 0;
    while (start <= options.hosts.size()) {
        // After the last comma find returns npos, which min turns into the end of the string.
        const std::size_t end = std::min(options.hosts.find(',', start), options.hosts.size());
        const std::string host = options.hosts.substr(start, end - start);
        const bool address = host.find_first_not_of("0123456789.:") == std::string::npos;
        // Doubled or trailing commas produce empty hosts, which are left out.
        if (!host.empty())
            names += (names.empty() ? "" : ",") + std::string(address ? "IP:" : "DNS:") + host;
        start = end + 1;
    }
    AddExtension(certificate.get(), signer, NID_subject_alt_name, names);
    AddExtension(certificate.get(), signer, NID_basic_constraints, "CA:FALSE");
    Check(X509_sign(certificate.get(), options.selfSigned ? key.get() : issuerKey.get(),
                    EVP_sha256()),
          "X509_sign");
    return {ToPEM(certificate.get()), ToPEM(key.get())};
}

