#pragma once

#include "base/CStringUtf8.h"
#include "cdm/notifications/NotificationType.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Poker {
class CMessage;
}

namespace Poker::cdm {

// The one thing that travels from the data model up to the user interface: a type, named
// text parameters, the messages it is about, who asked, and the server handle's values.
// Numbers are kept as decimal text; a missing or malformed parameter reads as 0 or "".
// A notification is filled by one producer, pushed once, and never changed afterwards.
class CNotification {
public:
    explicit CNotification(int type) : m_type(type) {}
    CNotification(int type, std::uint64_t objectId) : m_type(type) { setObjectId(objectId); }
    CNotification(int type, std::uint64_t objectId, const void* requester) : m_requester(requester), m_type(type)
    {
        setObjectId(objectId);
    }
    CNotification(int type, const vex::base::CStringUtf8& tag) : m_type(type) { setTag(tag); }

    int type() const noexcept { return m_type; }

    // Readers: never throw for a missing or malformed value.
    const vex::base::CStringUtf8& getParam(const char* key) const;
    std::int32_t getIntParam(const char* key) const;
    std::uint32_t getUIntParam(const char* key) const;
    std::int64_t getInt64Param(const char* key) const;
    std::uint64_t getUInt64Param(const char* key) const;
    bool hasParam(const char* key) const { return m_params.count(key) != 0; }
    // A copy of the text (kept for callers that want one).
    vex::base::CStringUtf8 param(const char* key) const { return getParam(key); }

    std::uint64_t objectId() const { return getUInt64Param("objectId"); }
    std::int32_t intParam() const { return getIntParam("intParam"); }
    std::uint32_t uintParam() const { return getUIntParam("uintParam"); }
    std::int64_t fundsParam() const { return getInt64Param("fundsParam"); }
    const vex::base::CStringUtf8& tag() const { return getParam("tag"); }

    // Writers: insert, or replace the value of an existing key. Booleans go in as 0 and 1.
    void setParam(const char* key, const vex::base::CStringUtf8& text) { m_params[key] = text; }
    void setParamInt(const char* key, std::int64_t value);
    void setParamUInt(const char* key, std::uint64_t value);
    void setParamUInt64(const char* key, std::uint64_t value) { setParamUInt(key, value); }
    void setObjectId(std::uint64_t id) { setParamUInt("objectId", id); }
    void setIntParam(std::int64_t value) { setParamInt("intParam", value); }
    void setUIntParam(std::uint64_t value) { setParamUInt("uintParam", value); }
    void setFundsParam(std::int64_t value) { setParamInt("fundsParam", value); }
    void setTag(const vex::base::CStringUtf8& tag) { setParam("tag", tag); }

    const std::map<std::string, vex::base::CStringUtf8>& params() const noexcept { return m_params; }

    // One line for logs and tools: the type's name and its parameters, secrets masked. The
    // notifications that carry the session's authentication show no parameters at all.
    vex::base::CStringUtf8 toString() const;
    // True for the types whose parameters carry the session's authentication or an access token.
    static bool carriesSessionToken(int type) noexcept;
    // True for a parameter key whose value is a credential.
    static bool isSecretParam(const char* key) noexcept;

    // The message the notification is about (the received one, or the response).
    std::shared_ptr<CMessage> m_message;
    // The request of a response.
    std::shared_ptr<CMessage> m_requestMessage;
    // Who asked; compared by identity only.
    const void* m_requester = nullptr;
    // The server handle's values (types 1 to 3, 9 and 10).
    std::vector<std::int32_t> m_values;

private:
    int m_type;
    // Keys ordered by unsigned byte comparison.
    std::map<std::string, vex::base::CStringUtf8> m_params;
};

// The name of a notification type ("ntConnected"); "nt<number>" for an unassigned number.
vex::base::CStringUtf8 notificationTypeName(int type);

} // namespace Poker::cdm
