#pragma once

#include "base/CStringUtf8.h"

#include <openssl/bio.h>

namespace vex::base::net {

// A memory BIO filled with the bytes of a PEM text, for OpenSSL's PEM readers.
class CSSLBIOMem {
public:
    explicit CSSLBIOMem(const CStringUtf8& text);
    ~CSSLBIOMem();
    CSSLBIOMem(const CSSLBIOMem&) = delete;
    CSSLBIOMem& operator=(const CSSLBIOMem&) = delete;

    BIO* bio() const noexcept { return m_bio; }

private:
    BIO* m_bio;
};

} // namespace vex::base::net
