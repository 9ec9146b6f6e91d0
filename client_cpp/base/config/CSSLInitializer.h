#pragma once

#include "base/config/IInitializable.h"

namespace vex::base::config {

// Process-wide start of OpenSSL with the SSL and crypto error strings loaded.
class CSSLInitializer : public IInitializable {
public:
    CSSLInitializer();

    void init() override;
    void shutdown() override {}
};

} // namespace vex::base::config
