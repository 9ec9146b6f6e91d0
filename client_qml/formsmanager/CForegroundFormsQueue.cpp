#include "formsmanager/CForegroundFormsQueue.h"

#include "formsmanager/CPokerFormsManager.h"

namespace Poker::models {

bool CForegroundFormsQueue::isFormActive(QObject* form, bool checkChildMessageBoxes)
{
    return CPokerFormsManager::instance()->isFormForeground(form, checkChildMessageBoxes);
}

void CForegroundFormsQueue::activateForm(QObject* form, bool activateApplication)
{
    CPokerFormsManager::instance()->makeFormForeground(form, activateApplication);
}

void CForegroundFormsQueue::blinkForm(QObject* form, bool doBlink)
{
    CPokerFormsManager::instance()->blinkForm(form, doBlink);
}

std::uint32_t CForegroundFormsQueue::bringToFrontDelayMs()
{
    return CPokerFormsManager::instance()->host().configuration().bringTableToFrontAfterMilliseconds;
}

} // namespace Poker::models
