#pragma once

#include "appmanager/AppFlowTypes.h"

namespace Poker::cc {

class IAppFlowHost;
class IFormsManager;

// What the player sees after a failed login (the login form again, the two-factor form, or the
// terms of use) and whether the remembered credentials are forgotten; and the answer to the
// terms' acceptance, which logs in again with them. GUI thread only.
class CLoginAnswersFlow {
public:
    static constexpr int kResult = 1;
    static constexpr int kLoginResult = 829;
    static constexpr int kNeedAcceptTermsOfUse = 965;

    CLoginAnswersFlow(IAppFlowHost& host, IFormsManager& forms) : m_host(host), m_forms(forms) {}

    // An answer to a Login request.
    void onLoginAnswer(const LoginAnswer& answer);
    // The answer (a Result) to the manager's own PlayerAcceptTermsOfUse.
    void onAcceptTermsOfUseAnswer(int resultCode, const QString& text);

private:
    void showLoginFormStep(int code);

    IAppFlowHost& m_host;
    IFormsManager& m_forms;
};

} // namespace Poker::cc
