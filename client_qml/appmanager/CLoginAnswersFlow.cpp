#include "appmanager/CLoginAnswersFlow.h"

#include "appmanager/IAppFlowHost.h"
#include "appmanager/IFormsManager.h"

namespace Poker::cc {

namespace {

constexpr int kDelayMs = 1000;
constexpr int kWrongPassword = 3;
constexpr int kTwoFactorRequired = 10;
constexpr int kExternalLoginRequired = 26;

} // namespace

void CLoginAnswersFlow::onLoginAnswer(const LoginAnswer& answer)
{
    const int code = answer.resultCode;
    if (answer.answerType != kResult && answer.answerType != kLoginResult && answer.answerType != kNeedAcceptTermsOfUse)
        return;
    if (code == 0 || code == 2 || code == 5 || code == 7)
        return;
    if (code == kExternalLoginRequired && m_host.hasCredentials())
        return;
    // A saved login token logs in again by itself: nothing to show.
    if (m_host.hasSavedLoginToken())
        return;
    if (answer.answerType == kNeedAcceptTermsOfUse) {
        m_host.defer(kDelayMs, [this, answer] {
            m_forms.showTermsOfUseAcceptanceForm(m_host.mainForm(), answer.contentRef, answer.version,
                                                 answer.majorChanges, answer.termsId);
        });
        return;
    }
    m_host.clearCredentials();
    if (code == kExternalLoginRequired && !m_host.customOptionString("LoginURL").isEmpty()) {
        m_host.defer(kDelayMs, [this, code] { showLoginFormStep(code); });
        return;
    }
    showLoginFormStep(code);
    if (code == kWrongPassword)
        m_host.trackFailedLogin();
}

void CLoginAnswersFlow::showLoginFormStep(int code)
{
    if (code == kExternalLoginRequired)
        m_host.signalExplicitLogout();
    m_host.defer(kDelayMs, [this, code] {
        if (code == kTwoFactorRequired) {
            m_forms.showTfaLoginVerificationForm(m_host.mainForm());
            return;
        }
        const FlowSettings& settings = m_host.settings();
        const bool autoOpen = settings.isDesktop ? settings.autoOpenDesktopLoginDialog : settings.autoOpenMobileLoginDialog;
        if (code == kExternalLoginRequired && !m_host.loginActionsDone() && !autoOpen)
            return;
        m_forms.showLoginForm(m_host.mainForm());
    });
}

void CLoginAnswersFlow::onAcceptTermsOfUseAnswer(int resultCode, const QString& text)
{
    m_host.emitTermsOfUseResult(resultCode == 0, text);
    if (resultCode == 0 && m_host.hasCredentials())
        m_host.reloginWithStoredCredentials();
}

} // namespace Poker::cc
