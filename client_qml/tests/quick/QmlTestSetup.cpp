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
        engine->rootContext()->setContextProperty(QStringLiteral("vexUiIdiom"),
                                                  qEnvironmentVariable("VEX_UI_IDIOM", QStringLiteral("desktop")));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(velmora_qml, QmlTestSetup)

#include "QmlTestSetup.moc"
