#pragma once
// A self-signed TLS certificate made at test time (an EC P-256 key and an X.509 certificate written as PEM files into
// the test's own folder). The loopback TLS server presents it and the client trusts it as its only CA, so TLS
// verification stays on in tests and passes; no key or certificate is ever checked in.

#include <filesystem>
#include <string>
#include <vector>

namespace platform::testing {

class TestCertificate {
public:
    // `names` are subjectAltName entries in OpenSSL's form: "IP:127.0.0.1", "DNS:localhost".
    explicit TestCertificate(const std::filesystem::path& folder,
                             std::vector<std::string> names = {"IP:127.0.0.1", "IP:::1", "DNS:localhost"});

    const std::filesystem::path& CertificateFile() const { return _certificate; }
    const std::filesystem::path& KeyFile() const { return _key; }

private:
    std::filesystem::path _certificate;
    std::filesystem::path _key;
};

}  // namespace platform::testing
