#include "base/net/CSSLBIOMem.h"

#include "base/net/SSLErrors.h"

#include <climits>

namespace vex::base::net {

CSSLBIOMem::CSSLBIOMem(const CStringUtf8& text) : m_bio(BIO_new(BIO_s_mem()))
{
    if (!m_bio)
        throw sslError("CSSLBIOMem: CSSLBIOMem() failed");
    if (text.size() > INT_MAX || BIO_write(m_bio, text.data(), static_cast<int>(text.size())) <= 0) {
        BIO_free(m_bio);
        throw sslError("CSSLBIOMem: write() failed");
    }
}

CSSLBIOMem::~CSSLBIOMem()
{
    BIO_free(m_bio);
}

} // namespace vex::base::net
