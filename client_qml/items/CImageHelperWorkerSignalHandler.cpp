#include "items/CImageHelperWorkerSignalHandler.h"

#include "items/CImageHelper.h"

namespace Poker::ui {

CImageHelperWorkerSignalHandler::CImageHelperWorkerSignalHandler(CImageHelper* first)
{
    m_receivers.append(first);
}

bool CImageHelperWorkerSignalHandler::addReceiver(CImageHelper* helper)
{
    if (hasReceiver(helper))
        return false;
    m_receivers.append(helper);
    return true;
}

bool CImageHelperWorkerSignalHandler::hasReceiver(const CImageHelper* helper) const
{
    for (const auto& receiver : m_receivers) {
        if (receiver && receiver == helper)
            return true;
    }
    return false;
}

void CImageHelperWorkerSignalHandler::onResultReady(const QUrl& url, const QSizeF& size)
{
    CImageHelper::storeFoundSize(url, size);
    for (const auto& receiver : std::as_const(m_receivers)) {
        if (receiver)
            emit receiver->imageSizeGotten(url, size);
    }
    deleteLater();
}

} // namespace Poker::ui
