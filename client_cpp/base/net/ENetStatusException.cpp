#include "base/net/ENetStatusException.h"

#include "base/OSErrorText.h"

namespace vex::base::net {

ENetStatusException::ENetStatusException(const CStringUtf8& text, std::int32_t status)
    : ENetException(text + osErrorText(status)), m_status(status)
{
}

ENetStatusException::ENetStatusException(const CStringUtf8& text, std::int32_t status,
                                         const char* description)
    : ENetException(text), m_status(status)
{
    CStringUtf8 detail("[errorCode=");
    detail.appendInt64(status).append("] ");
    CStringUtf8 described;
    try {
        described = CStringUtf8(description && *description ? description : "no description");
    } catch (const EException&) {
        described = CStringUtf8("no description");
    }
    appendMessage(detail + described);
}

} // namespace vex::base::net
