// The form-model base: lobby and authorisation state through queued notifications, the signals
// each change emits, and the language refresh of a model's own signals.
#include "forms/CBaseFormModel.h"

#ifndef Q_MOC_RUN
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "clientcore/services/notifications/CNotificationPumpBase.h"
#include "protocol/messages/CMessageFactory.h"
#endif

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJSEngine>
#include <QMetaMethod>

namespace Poker::models::test {
namespace {

using Poker::cdm::CClientDataModel;
using Poker::cdm::CNotification;

// The data model without a worker thread: the tests run its passes.
CClientDataModel::Options manualPasses()
{
    CClientDataModel::Options options;
    options.startWorker = false;
    return options;
}

struct FakeCore : IFormModelContext {
    CClientDataModel model{Poker::CMessageFactory::instance(), manualPasses()};
    Poker::cc::CNotificationPumpBase pump{&model, false};
    bool lobby = false, authorized = false, refused = false, credentials = false;

    CClientDataModel* dataModel() override { return &model; }
    Poker::cc::CNotificationPumpBase* notificationPump() override { return &pump; }
    bool isLobbyConnected() const override { return lobby; }
    bool isAuthorized() const override { return authorized; }
    bool isLoginRefused() const override { return refused; }
    bool hasCredentials() const override { return credentials; }
};

// A concrete model with signals of its own, and a log of every signal emitted.
class ProbeModel : public CBaseFormModel {
    Q_OBJECT
public:
    ProbeModel()
    {
        const QMetaObject* meta = metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 0 &&
                method.name() != "destroyed" && method.name() != "objectNameChanged")
                connect(this, method, this, metaObject()->method(metaObject()->indexOfSlot("record()")));
        }
        connect(this, &CBaseFormModel::authorizationStateUpdated, this,
                [this](bool a, bool e) { log << QString("authorizationStateUpdated(%1,%2)").arg(a).arg(e); });
    }
    QStringList log;

signals:
    void titleChanged();
    void amountChanged(int amount);
    void reloaded();

public slots:
    void record() { log << QString::fromLatin1(metaObject()->method(senderSignalIndex()).name()); }
};

class FormModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        IFormModelContext::setInstance(&core);
        core.pump.releasePause();
    }
    void TearDown() override { IFormModelContext::setInstance(nullptr); }

    void deliver(int type, const char* tag = "lobby")
    {
        core.model.notifications().push(std::make_unique<CNotification>(type, tag));
        core.model.runPass();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QStringList take(ProbeModel& model)
    {
        QStringList log = model.log;
        model.log.clear();
        return log;
    }

    FakeCore core;
};

const QStringList kAllThree = {"lobbyConnectedChanged", "authorizedChanged", "notAuthorizedChanged"};

TEST_F(FormModelTest, ModelMadeWhileDisconnectedReportsTheFirstLossOnce)
{
    ProbeModel model;
    EXPECT_FALSE(model.property("lobbyConnected").toBool());
    deliver(3);
    EXPECT_EQ(take(model), QStringList{"lobbyConnectedChanged"});
    deliver(3);
    EXPECT_TRUE(take(model).isEmpty());
    deliver(2, "game-server-7"); // any server counts
    EXPECT_EQ(take(model), kAllThree);
    EXPECT_TRUE(model.isLobbyConnected());
}

TEST_F(FormModelTest, ModelMadeWhileConnectedIgnoresRepeatsAndSignalsTheLoss)
{
    core.lobby = true;
    ProbeModel model;
    deliver(2);
    EXPECT_TRUE(take(model).isEmpty());
    deliver(3);
    EXPECT_EQ(take(model), kAllThree);
    deliver(3);
    EXPECT_TRUE(take(model).isEmpty());
}

TEST_F(FormModelTest, AuthorisationAnswersFollowTheSessionState)
{
    struct Case {
        bool lobby, authorized, credentials, refused;
        bool expectAuthorized, expectNotAuthorized;
    };
    for (const Case& c : {Case{false, true, false, false, false, false}, Case{false, false, false, false, false, false},
                          Case{true, true, true, false, true, false}, Case{true, false, true, false, false, false},
                          Case{true, false, true, true, false, true}, Case{true, false, false, false, false, true}}) {
        core.lobby = c.lobby;
        core.authorized = c.authorized;
        core.credentials = c.credentials;
        core.refused = c.refused;
        ProbeModel model;
        EXPECT_EQ(model.property("authorized").toBool(), c.expectAuthorized);
        EXPECT_EQ(model.property("notAuthorized").toBool(), c.expectNotAuthorized);
    }
}

TEST_F(FormModelTest, LoginChangesTellALogOutFromALostSession)
{
    core.lobby = true;
    ProbeModel model;
    deliver(15);
    EXPECT_EQ(take(model), (QStringList{"authorizedChanged", "notAuthorizedChanged", "authorizationStateUpdated(0,1)"}));
    core.credentials = true;
    deliver(15);
    EXPECT_EQ(take(model).last(), "authorizationStateUpdated(0,0)");
    deliver(16);
    EXPECT_EQ(take(model), QStringList{"accountUpdated"});
}

TEST_F(FormModelTest, LanguageChangeReemitsOnlyTheModelsOwnChangeSignals)
{
    ProbeModel model;
    deliver(4, "de");
    EXPECT_EQ(take(model), QStringList{"titleChanged"});
    deliver(99);
    EXPECT_TRUE(take(model).isEmpty());
}

TEST_F(FormModelTest, NullForQmlWithoutEngineOrObject)
{
    QObject plain;
    QJSEngine::setObjectOwnership(&plain, QJSEngine::CppOwnership);
    EXPECT_TRUE(isNullForQml(nullptr, nullptr));
    EXPECT_TRUE(isNullForQml(&plain, &plain));
    QJSEngine engine;
    QObject* context = new QObject;
    engine.newQObject(context); // the engine now owns and knows it
    EXPECT_FALSE(isNullForQml(context, &plain));
}

} // namespace
} // namespace Poker::models::test

#include "FormModelTests.moc"
