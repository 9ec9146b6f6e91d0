#pragma once

#include "base/net/ENetException.h"

#include <cstdint>

namespace vex::base::net {

// A socket-layer failure with its status: the system error number, or the socket's
// state number for calls made in the wrong state. The message is the given text
// directly followed by "[errorCode=<status>] <description>".
class ENetStatusException : public ENetException {
public:
    // The description is the system's text for `status` as an errno value.
    ENetStatusException(const CStringUtf8& text, std::int32_t status);
    // For status codes from outside errno (resolver codes): the caller gives the description.
    ENetStatusException(const CStringUtf8& text, std::int32_t status, const char* description);

    std::int32_t status() const noexcept { return m_status; }

private:
    std::int32_t m_status;
};

} // namespace vex::base::net
