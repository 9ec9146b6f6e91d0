#include "base/config/CSSLInitializer.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace vex::base::config {

CSSLInitializer::CSSLInitializer() : IInitializable("CSSLInitializer") {}

void CSSLInitializer::init()
{
    OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
    ERR_clear_error();
}

} // namespace vex::base::config
