/*
 * Makes a P-256 key and a certificate signed with it, and writes both as PEM files into a
 * temporary folder that lives as long as the object. The fields and extensions must be complete
 * before the signing, because the signature covers them.
 */
#include "support/TestCertificate.h"

#include "host/core/Error.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace grellan {

namespace {

// The release function is part of the type, so the pointer stores nothing extra, and it is not
// called for null.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

void Check(bool done, std::string_view step)
{
    if (!done)
        throw Error("The test certificate could not be made: {}", step);
}

void Write(const std::string& path, const auto& write)
{
    const Owned<FILE, std::fclose> file(std::fopen(path.c_str(), "w"));
    // A file that did not open is never written to, and the error names its path.
    Check(file && write(file.get()), path);
}

} // namespace

TestCertificate::TestCertificate(std::string_view name)
    : _files{_folder.Path() + "/certificate.pem", _folder.Path() + "/key.pem"}
{
    constexpr long Hour = 3600;
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    Check(key && certificate, "key");
    X509* const self = certificate.get();
    // The field counts from zero, so 2 means version 3, which extensions require.
    X509_set_version(self, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(self), 1);
    X509_gmtime_adj(X509_getm_notBefore(self), -Hour);
    X509_gmtime_adj(X509_getm_notAfter(self), Hour);
    X509_set_pubkey(self, key.get());
    X509_NAME* const subject = X509_get_subject_name(self);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name.data()),
                               static_cast<int>(name.size()), -1, 0);
    // Issuer and subject are the same, as the certificate signs itself.
    X509_set_issuer_name(self, subject);

    X509V3_CTX context{};
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, self, self, nullptr, nullptr, 0);
    // The address entry is what a client matches when it connects by IP, whatever the common name;
    // the other lets the certificate act as an authority.
    for (const auto& [kind, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, kind, value));
        Check(extension && X509_add_ext(self, extension.get(), -1), value);
    }
    // Returns the signature's size, or 0 on failure.
    Check(X509_sign(self, key.get(), EVP_sha256()) > 0, "signature");

    Write(_files.certificateFile, [&](FILE* file) { return PEM_write_X509(file, self); });
    Write(_files.keyFile,
          [&](FILE* file) { return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

} // namespace grellan
