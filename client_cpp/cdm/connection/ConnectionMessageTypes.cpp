#include "cdm/connection/ConnectionMessageTypes.h"

#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CIdDescriptor.h"
#include "protocol/serialization/CPasswordStringDescriptor.h"
#include "protocol/serialization/CValueAsFieldDescriptor.h"
#include "protocol/serialization/CValueFieldDescriptor.h"

#include <functional>
#include <vector>

namespace Poker::cdm {

using vex::base::CStringUtf8;

namespace {

CFieldDescriptor* text(const char* name, int since = 0)
{
    return new CValueFieldDescriptor<CStringUtf8>(name, "", CStringUtf8(), since);
}

struct TypeRow {
    int id;
    const char* name;
    std::function<std::vector<CFieldDescriptor*>()> fields;
};

const TypeRow kRows[] = {
    {kResult, "Result",
     [] {
         return std::vector<CFieldDescriptor*>{new CIdDescriptor("srcMsgId", "", 0, 0),
                                               new CValueAsFieldDescriptor<int, char>("resultCode", "", 0, 0),
                                               new CValueFieldDescriptor<int>("resultCodeExt", "", 0, 233),
                                               text("text")};
     }},
    {kConnectionClosed, "ConnectionClosed",
     [] { return std::vector<CFieldDescriptor*>{new CValueFieldDescriptor<int>("disconnectReason", "", 0, 0)}; }},
    {kConnectionOpened, "ConnectionOpened", [] { return std::vector<CFieldDescriptor*>{text("ip"), text("realIp")}; }},
    {kLogin, "Login",
     [] {
         return std::vector<CFieldDescriptor*>{text("login"),
                                               new CPasswordStringDescriptor("password", "", 0),
                                               text("oldAuth"),
                                               text("tfaAuth"),
                                               new CValueAsFieldDescriptor<int, char>("tfaType", "", 0, 0),
                                               new CValueAsFieldDescriptor<bool, char>("secondary", "", false, 327),
                                               new CValueAsFieldDescriptor<bool, char>("remember", "", false, 339),
                                               text("timeZone", 450),
                                               text("loginParam", 470)};
     }},
    {kLogout, "Logout", [] { return std::vector<CFieldDescriptor*>{}; }},
    {kClientVersion, "ClientVersion",
     [] {
         return std::vector<CFieldDescriptor*>{text("clientVersion"), text("locale"),
                                               new CValueFieldDescriptor<unsigned>("protocolVersion", "", 0u, 0),
                                               text("skinName")};
     }},
    {kServerConnect, "ServerConnect", [] { return std::vector<CFieldDescriptor*>{}; }},
    {kClientPing, "ClientPing", [] { return std::vector<CFieldDescriptor*>{}; }},
    {kServerVersion, "ServerVersion",
     [] {
         return std::vector<CFieldDescriptor*>{text("version"),
                                               new CValueFieldDescriptor<unsigned>("protocolVersion", "", 0u, 0)};
     }},
};

} // namespace

void registerConnectionMessageTypes(CMessageFactory& factory)
{
    for (const TypeRow& row : kRows)
        if (!factory.messageType(row.id) && !factory.messageType(CStringUtf8(row.name)))
            factory.registerMessageType(row.id, row.name, row.fields());
}

} // namespace Poker::cdm
