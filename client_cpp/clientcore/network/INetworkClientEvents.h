#pragma once

#include "base/CStringUtf8.h"

#include <QtGlobal>

namespace Poker::cc {

class CNetworkClient;
class CNetworkRequest;

// The receiver of a request's reports. Every call comes on the client's owner thread; the
// request record is valid only until onRequestFinished returns.
class INetworkClientEvents {
public:
    virtual void onRequestStarted(CNetworkClient&, const CNetworkRequest&) {}
    virtual void onRequestProgress(CNetworkClient&, const CNetworkRequest&, qint64 /*done*/, qint64 /*total*/) {}
    // Returns true when the receiver took the body itself; the finished text is then empty.
    virtual bool onRawResponse(CNetworkClient&, const CNetworkRequest&, bool /*succeeded*/, const char* /*data*/, qint64 /*length*/)
    {
        return false;
    }
    // The text is the response body of a successful request without a file, else an error text
    // (never empty on failure).
    virtual void onRequestFinished(CNetworkClient& client, const CNetworkRequest& request, bool succeeded,
                                   const vex::base::CStringUtf8& text) = 0;
    // Judges a POST answer. Receivers that tell their requests apart override the form with the
    // request; by default it asks the text-only form.
    virtual bool isSuccessfulResponse(CNetworkClient&, const CNetworkRequest&, const vex::base::CStringUtf8& text)
    {
        return isSuccessfulResponse(text);
    }
    virtual bool isSuccessfulResponse(const vex::base::CStringUtf8& text);

protected:
    ~INetworkClientEvents() = default;
};

} // namespace Poker::cc
