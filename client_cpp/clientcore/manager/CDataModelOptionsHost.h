#pragma once

#include "clientcore/services/options/IPlayerOptionsHost.h"

#include <functional>

namespace Poker::cdm {
class CClientDataModel;
}

namespace Poker::cc {

struct CoreConfiguration;

// The player options' view of the data model: option requests become "CustomOptionsQuery"
// messages on the model's request path, with the core manager as requester (so the answers
// come back to it); state questions read the model's stores. Without a data model nobody is
// logged in and nothing is sent. GUI thread.
class CDataModelOptionsHost : public IPlayerOptionsHost {
public:
    using ModelAccess = std::function<cdm::CClientDataModel*()>;
    using SessionsAccess = std::function<CSessionDurationManager*()>;

    CDataModelOptionsHost(ModelAccess model, const CoreConfiguration& configuration, const void* requester,
                          SessionsAccess sessions = {});

    void requestSetPlayerOption(const vex::base::CStringUtf8& key, const vex::base::CStringUtf8& value) override;
    void requestDeletePlayerOption(const vex::base::CStringUtf8& key) override;
    void requestSavePlayerOptions(const std::vector<CPlayerOptionInfo>& options, bool withRequester) override;
    void requestDeletePlayerOptions(const std::vector<vex::base::CStringUtf8>& keys, bool withRequester) override;
    void requestPlayerOptions(const std::vector<vex::base::CStringUtf8>& keys) override;

    bool isLoggedIn() const override;
    std::uint64_t loggedInPlayerId() const override;
    bool isLobbySessionEstablished() const override;
    std::uint32_t playerLevelFlags() const override;
    bool isResponsibleGamingAvailable() const override;
    const PlayerOptionsSwitches& switches() const override;
    void pushNotification(int type, std::uint64_t objectId) override;
    std::vector<vex::base::CStringUtf8> pendingOptionKeys() const override;
    CSessionDurationManager* sessionDurationManager() override { return m_sessions ? m_sessions() : nullptr; }

private:

    ModelAccess m_model;
    const CoreConfiguration& m_configuration;
    const void* m_requester;
    SessionsAccess m_sessions;
    mutable PlayerOptionsSwitches m_switches;
};

} // namespace Poker::cc
