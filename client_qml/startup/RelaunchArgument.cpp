#include "startup/RelaunchArgument.h"

#include "clientcore/app/AppServices.h"
#include "clientcore/app/RelaunchStamp.h"

#include <exception>

namespace Poker::startup {

bool hasRelaunchArgument(const QStringList& arguments, const StampCheck& isFresh)
{
    const QLatin1String prefix("-s=");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!arguments[i].startsWith(prefix))
            continue;
        try {
            const QByteArray stamp = arguments[i].mid(prefix.size()).toUtf8();
            if (isFresh(vex::base::CStringUtf8(stamp.constData(), std::size_t(stamp.size()))))
                return true;
        } catch (const std::exception&) {
            // An unreadable stamp is simply not a relaunch; a later one may still be.
        }
    }
    return false;
}

bool hasRelaunchArgument(const QStringList& arguments)
{
    const cc::ValueCipher cipher = cc::defaultValueCipher();
    return hasRelaunchArgument(arguments, [&cipher](const vex::base::CStringUtf8& stamp) {
        return cc::isRelaunchStampFresh(stamp, cipher);
    });
}

} // namespace Poker::startup
