#pragma once

#include <memory>
#include <span>

namespace Poker {
class CMessage;
}

namespace Poker::cdm {

class CClientDataModel;
class CServerCB;

enum class HandlerKind { Message, Response };

using MessageHandlerFn = void (*)(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
using ResponseHandlerFn = void (*)(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                                   const std::shared_ptr<CMessage>& response, const void* requester);

// One row of the data model's handler table: the message type, its catalogue name, whether the
// handler reacts to every message of the type or to the answers to requests of the type, and
// the handler (null until it is built; such rows register nothing).
struct HandlerRow {
    int type;
    const char* name;
    HandlerKind kind;
    MessageHandlerFn onMessage;
    ResponseHandlerFn onResponse;
};

// The table, in registration order.
std::span<const HandlerRow> handlerTable() noexcept;

} // namespace Poker::cdm
