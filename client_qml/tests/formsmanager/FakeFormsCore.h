#pragma once

// moc cannot parse the standard concepts the data model pulls in, and needs nothing of it.
#ifndef Q_MOC_RUN
#include "cdm/engine/CClientDataModel.h"
#include "clientcore/services/notifications/CNotificationPumpBase.h"
#include "protocol/messages/CMessageFactory.h"
#endif
#include "forms/IFormModelContext.h"

namespace testsupport {

// The application core as far as the forms manager's notification sink needs it: a data model without a
// worker thread (nothing runs behind the tests' back) and its pump; the session is up or not.
struct FakeFormsCore : Poker::models::IFormModelContext {
    Poker::cdm::CClientDataModel model{Poker::CMessageFactory::instance(), [] {
        Poker::cdm::CClientDataModel::Options options;
        options.startWorker = false;
        return options;
    }()};
    Poker::cc::CNotificationPumpBase pump{&model, false};
    bool sessionUp;

    explicit FakeFormsCore(bool up) : sessionUp(up) { setInstance(this); }
    ~FakeFormsCore() override { setInstance(nullptr); }
    Poker::cdm::CClientDataModel* dataModel() override { return &model; }
    Poker::cc::CNotificationPumpBase* notificationPump() override { return &pump; }
    bool isLobbyConnected() const override { return sessionUp; }
    bool isAuthorized() const override { return sessionUp; }
    bool isLoginRefused() const override { return false; }
    bool hasCredentials() const override { return sessionUp; }
};

} // namespace testsupport
