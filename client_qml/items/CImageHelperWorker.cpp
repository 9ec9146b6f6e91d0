#include "items/CImageHelperWorker.h"

#include "items/CImageHelper.h"

namespace Poker::ui {

void CImageHelperWorker::run()
{
    emit resultReady(m_url, CImageHelper::readImageSize(m_url, false));
}

} // namespace Poker::ui
