#pragma once

#include "base/CStringUtf8.h"
#include "base/Exceptions.h"

#include <cstdint>
#include <initializer_list>

namespace Poker::cdm::request {

// One warning line in "ClientDM.Requests": the sender's prefix (its name and key arguments)
// followed by the failure's text.
void logRequestFailure(const vex::base::CStringUtf8& prefix, const char* what);

// The prefix of a sender's warning line: "CClientDataModel::" and the sender's name, "( ", the
// key arguments in decimal separated by ", ", then " ): ".
vex::base::CStringUtf8 senderPrefix(const char* sender, std::initializer_list<std::uint64_t> keys);

// Runs a sender's body; a logic error (unknown field, wrong holder, list too long, duplicate
// id) is logged with the prefix and swallowed: nothing is retried. False when it failed.
template <typename Body>
bool runLogged(const vex::base::CStringUtf8& prefix, Body&& body)
{
    try {
        body();
        return true;
    } catch (const vex::base::ELogicError& e) {
        logRequestFailure(prefix, e.what());
        return false;
    }
}

// The body most senders share: a new request of the catalogue type, its fields written by
// `fill`, then registered and sent or held, all under runLogged. False when it failed.
template <typename Model, typename Fill>
bool sendLogged(Model& model, const vex::base::CStringUtf8& prefix, int type, const void* requester, Fill&& fill)
{
    return runLogged(prefix, [&] {
        auto message = model.newRequest(type);
        fill(*message);
        model.registerAndSend(message, requester);
    });
}

} // namespace Poker::cdm::request
