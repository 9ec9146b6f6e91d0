#pragma once

#include "clientcore/services/options/IPlayerOptionsHost.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Poker::cc::test {

// Stands in for the data model: records every option request and notification, one line each
// ("set KEY=VALUE", "delete KEY", "save K=V K=V [none]", "delete K K [none]", "read K K").
class RecordingHost : public IPlayerOptionsHost {
public:
    using Pairs = std::vector<std::pair<vex::base::CStringUtf8, vex::base::CStringUtf8>>;

    void requestSetPlayerOption(const vex::base::CStringUtf8& key, const vex::base::CStringUtf8& value) override
    {
        sent.emplace_back(key, value);
        lines.push_back("set " + key.toStdString() + "=" + value.toStdString());
    }
    void requestDeletePlayerOption(const vex::base::CStringUtf8& key) override
    {
        deleted.push_back(key);
        lines.push_back("delete " + key.toStdString());
    }
    void requestSavePlayerOptions(const std::vector<CPlayerOptionInfo>& options, bool withRequester) override
    {
        std::string line = "save";
        for (const CPlayerOptionInfo& option : options)
            line += " " + option.key.toStdString() + "=" + option.value.toStdString();
        lines.push_back(line + (withRequester ? "" : " [none]"));
    }
    void requestDeletePlayerOptions(const std::vector<vex::base::CStringUtf8>& keys, bool withRequester) override
    {
        lines.push_back("delete" + joined(keys) + (withRequester ? "" : " [none]"));
    }
    void requestPlayerOptions(const std::vector<vex::base::CStringUtf8>& keys) override
    {
        lines.push_back("read" + joined(keys));
    }
    bool isLoggedIn() const override { return loggedIn; }
    std::uint64_t loggedInPlayerId() const override { return loggedIn ? playerId : 0; }
    bool isLobbySessionEstablished() const override { return loggedIn; }
    std::uint32_t playerLevelFlags() const override { return levelFlags; }
    bool isResponsibleGamingAvailable() const override { return responsibleGamingAvailable; }
    const PlayerOptionsSwitches& switches() const override { return optionSwitches; }
    void pushNotification(int type, std::uint64_t objectId) override { notifications.emplace_back(type, objectId); }
    std::vector<vex::base::CStringUtf8> pendingOptionKeys() const override { return pending; }
    CSessionDurationManager* sessionDurationManager() override { return sessions; }

    std::vector<std::string> take() { return std::exchange(lines, {}); }

    bool loggedIn = true;
    std::uint64_t playerId = 9;
    std::uint32_t levelFlags = 0x7;
    bool responsibleGamingAvailable = false;
    PlayerOptionsSwitches optionSwitches;
    std::vector<vex::base::CStringUtf8> pending;
    CSessionDurationManager* sessions = nullptr;

    std::vector<std::string> lines;
    Pairs sent;
    std::vector<vex::base::CStringUtf8> deleted;
    std::vector<std::pair<int, std::uint64_t>> notifications;

private:
    static std::string joined(const std::vector<vex::base::CStringUtf8>& keys)
    {
        std::string text;
        for (const vex::base::CStringUtf8& key : keys)
            text += " " + key.toStdString();
        return text;
    }
};

// A per-user settings store of its own for each test.
class FreshSettings : public ::testing::Test {
protected:
    FreshSettings()
    {
        QCoreApplication::setOrganizationName("VelmoraTest");
        QCoreApplication::setApplicationName("PlayerOptionsTest");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }
    QTemporaryDir m_dir;
};

} // namespace Poker::cc::test
