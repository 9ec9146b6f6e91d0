// Qt Quick Test program of the QML layers. One run per idiom: VEX_UI_IDIOM (phone, tablet,
// desktop) picks the idiom the global model reports, as the real model does at start-up.
#include "models/CPokerGlobalsModelStandIn.h"
#include "ui/CFontRegistry.h"
#include "ui/RegisterQmlTypes.h"

#include "VexQmlPlugins.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

VEX_IMPORT_QML_PLUGINS

// Stands in for the application manager of the tests: only the main form the theme switcher looks at.
class TestAppManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* mainForm MEMBER m_mainForm NOTIFY mainFormChanged)
public:
    using QObject::QObject;
signals:
    void mainFormChanged();
private:
    QObject* m_mainForm = nullptr;
};

// The games switches of the configuration that the participant cards read; writable for the tests.
class TestGamesConfiguration : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enableRummyPoints MEMBER m_points NOTIFY changed)
    Q_PROPERTY(bool enableRummyDeals MEMBER m_deals NOTIFY changed)
    Q_PROPERTY(bool enableRummyPool MEMBER m_pool NOTIFY changed)
public:
    using QObject::QObject;
signals:
    void changed();
private:
    bool m_points = false;
    bool m_deals = false;
    bool m_pool = false;
};

class TestConfiguration : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* gamesConfiguration READ gamesConfiguration CONSTANT)
    // The other switches the QML layers read, at their defaults.
    Q_PROPERTY(double tableSceneAnimationDurationFactor MEMBER m_animationFactor CONSTANT)
    Q_PROPERTY(bool useTableLandscapeOrientationOnly MEMBER m_landscapeOnly CONSTANT)
public:
    using QObject::QObject;
    QObject* gamesConfiguration() { return &m_games; }
private:
    TestGamesConfiguration m_games;
    double m_animationFactor = 1.0;
    bool m_landscapeOnly = false;
};

class QmlTestSetup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        Poker::ui::registerQmlTypes();
        Poker::ui::CFontRegistry::loadResourceFonts();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->addImportPath(QStringLiteral("qrc:/base_qml/common/themes"));
        const auto idiom = Poker::models::CPokerGlobalsModelStandIn::idiomFromName(qEnvironmentVariable("VEX_UI_IDIOM"));
        auto* globals = new Poker::models::CPokerGlobalsModelStandIn(idiom, engine);
        engine->rootContext()->setContextProperty(QStringLiteral("pokerGlobalsModel"), globals);
        engine->rootContext()->setContextProperty(QStringLiteral("appManager"), new TestAppManager(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("pokerConfiguration"), new TestConfiguration(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("vexUiIdiom"),
                                                  qEnvironmentVariable("VEX_UI_IDIOM", QStringLiteral("desktop")));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(velmora_qml, QmlTestSetup)

#include "QmlTestSetup.moc"
