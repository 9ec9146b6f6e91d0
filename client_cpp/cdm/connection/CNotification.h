#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Poker {
class CMessage;
}

namespace Poker::cdm {

// Notification types the connection layer posts.
enum NotificationType : int {
    ntConnecting = 1,
    ntConnected = 2,
    ntDisconnected = 3,
    ntResponse = 10,
    ntRequestStarted = 11,
    ntRequestFinished = 12,
    ntDisconnectedOnBadCertificate = 51,
    ntSatDown = 53,
};

// One notification for the user interface: a type, named text parameters, the messages it
// concerns, the requester and a list of values. Numbers are kept as decimal text.
class CNotification {
public:
    explicit CNotification(int type) : m_type(type) {}

    int type() const noexcept { return m_type; }
    void setParam(const char* name, const vex::base::CStringUtf8& value) { m_params[name] = value; }
    void setParamInt(const char* name, std::int64_t value)
    {
        setParam(name, vex::base::CStringUtf8::fromInt64(value));
    }
    void setParamUInt(const char* name, std::uint64_t value)
    {
        setParam(name, vex::base::CStringUtf8::fromUInt64(value));
    }
    void setObjectId(std::uint64_t id) { setParamUInt("objectId", id); }
    void setTag(const vex::base::CStringUtf8& tag) { setParam("tag", tag); }
    void setIntParam(std::int64_t value) { setParamInt("intParam", value); }
    void setUIntParam(std::uint64_t value) { setParamUInt("uintParam", value); }
    // The parameter's text, empty when absent.
    vex::base::CStringUtf8 param(const char* name) const
    {
        const auto found = m_params.find(name);
        return found == m_params.end() ? vex::base::CStringUtf8() : found->second;
    }
    bool hasParam(const char* name) const { return m_params.count(name) != 0; }

    std::shared_ptr<CMessage> m_message;
    std::shared_ptr<CMessage> m_requestMessage;
    const void* m_requester = nullptr;
    std::vector<std::int32_t> m_values;

private:
    int m_type;
    std::map<std::string, vex::base::CStringUtf8> m_params;
};

} // namespace Poker::cdm
