/*
 * Builds a key pair and a certificate signed with that same key, then writes both as PEM files.
 * The constructor does all the work in order: key, certificate fields, extensions, signature,
 * files. Each OpenSSL step goes through one check that throws on failure, and owning pointers
 * release the OpenSSL objects and files on every exit.
 */
#include "tests/support/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace platform::testing {

namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
// unique_ptr calls its deleter only for a non-null pointer, so fclose is not reached when fopen
// fails.
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

// The certificate is passed as both issuer and subject because it signs itself.
void AddExtension(X509* certificate, int id, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str());
    Require(extension != nullptr, "extension");
    // X509_add_ext stores a copy, so the extension is freed here, before the check below can
    // throw.
    const int added = X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
    Require(added == 1, "adding an extension");
}

std::unique_ptr<FILE, FileCloser> OpenForWriting(const std::filesystem::path& path) {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    Require(file != nullptr, "opening a file");
    return file;
}

}  // namespace

TestCertificate::TestCertificate(const std::filesystem::path& folder, std::vector<std::string> names)
    : _certificate(folder / "test-ca.pem"), _key(folder / "test-key.pem") {
    std::unique_ptr<EVP_PKEY, KeyDeleter> key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");

    std::unique_ptr<X509, CertificateDeleter> certificate(X509_new());
    Require(certificate != nullptr, "certificate");
    X509* cert = certificate.get();
    // The version field counts from zero, so 2 means X.509 v3, which extensions need.
    Require(X509_set_version(cert, 2) == 1, "version");
    Require(ASN1_INTEGER_set(X509_get_serialNumber(cert), 1) == 1, "serial");
    // Starting an hour in the past tolerates a small clock difference; the end is 24 hours from
    // now.
    Require(X509_gmtime_adj(X509_getm_notBefore(cert), -3600) != nullptr, "start");
    Require(X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600) != nullptr, "end");
    Require(X509_set_pubkey(cert, key.get()) == 1, "public key");
    X509_NAME* subject = X509_get_subject_name(cert);
    Require(X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>("skydash loopback test"), -1, -1, 0) == 1,
            "name");
    Require(X509_set_issuer_name(cert, subject) == 1, "issuer");

    std::string altNames;
    for (const auto& name : names) altNames += (altNames.empty() ? "" : ",") + name;
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(cert, NID_ext_key_usage, "serverAuth");
    // "hash" derives the identifier from the public key, which must already be set.
    AddExtension(cert, NID_subject_key_identifier, "hash");
    if (!altNames.empty()) AddExtension(cert, NID_subject_alt_name, altNames);
    // The signature covers the fields and extensions, so it comes after all of them.
    Require(X509_sign(cert, key.get(), EVP_sha256()) > 0, "signing");

    // The key is written unencrypted, with no cipher or passphrase. Both files are flushed and
    // closed when the constructor returns.
    auto keyFile = OpenForWriting(_key);
    Require(PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1, "key file");
    auto certificateFile = OpenForWriting(_certificate);
    Require(PEM_write_X509(certificateFile.get(), cert) == 1, "certificate file");
}

}  // namespace platform::testing
