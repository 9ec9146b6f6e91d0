#include "INetworkClientEvents.h"

#include <QByteArray>

namespace Poker::cc {

bool INetworkClientEvents::isSuccessfulResponse(const vex::base::CStringUtf8& text)
{
    return QByteArray(text.data(), qsizetype(text.size())).toLower() == "ok:0:success";
}

} // namespace Poker::cc
