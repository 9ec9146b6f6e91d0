#include "startup/StageObjects.h"

#include "appmanager/CQmlAppManager.h"
#include "clientcore/app/CCoreSimpleAppManager.h"
#include "formsmanager/CAppFormsManagerHost.h"
#include "formsmanager/CAppTableFormsHost.h"
#include "formsmanager/CFormsManagerFlowsLink.h"
#include "formsmanager/CPokerFormsManager.h"
#include "loader/CApplicationLoaderFormModel.h"
#include "models/CPokerGlobalsModelStandIn.h"

#include <QObject>
#include <QVariant>

#include <memory>

namespace Poker::startup {

namespace {

// What joins the forms manager to the application manager while both live.
struct FormsManagerLinks {
    cc::CQmlAppManager* appManager = nullptr;
    std::unique_ptr<models::CAppFormsManagerHost> host;
    std::unique_ptr<models::CAppTableFormsHost> tablesHost;
    std::unique_ptr<models::CFormsManagerFlowsLink> flowsLink;
};

FormsManagerLinks& formsManagerLinks()
{
    static FormsManagerLinks links;
    return links;
}

QObject*& globalsModelSlot()
{
    static QObject* object = nullptr;
    return object;
}

void release(QObject*& slot)
{
    QObject* object = slot;
    slot = nullptr;
    delete object;
}

models::CPokerGlobalsModelStandIn::Idiom globalsIdiom()
{
    using Idiom = models::CPokerGlobalsModelStandIn::Idiom;
    if (cc::CCoreSimpleAppManager::isPhone())
        return Idiom::Phone;
    return cc::CCoreSimpleAppManager::isTablet() ? Idiom::Tablet : Idiom::Desktop;
}

} // namespace

QObject* formsManagerForQml(cc::CQmlAppManager& appManager)
{
    models::CPokerFormsManager* manager = models::CPokerFormsManager::instance();
    FormsManagerLinks& links = formsManagerLinks();
    if (!links.host) {
        // The manager asks the application for the main form, alerts and texts; the application's
        // flows open table and tournament windows through it.
        links.appManager = &appManager;
        links.host = std::make_unique<models::CAppFormsManagerHost>(appManager);
        manager->setHost(links.host.get());
        links.tablesHost = std::make_unique<models::CAppTableFormsHost>(appManager);
        manager->setTableFormsHost(links.tablesHost.get());
        links.flowsLink = std::make_unique<models::CFormsManagerFlowsLink>(*manager);
        appManager.setFormsManager(links.flowsLink.get());
    }
    return manager;
}

void releaseFormsManager()
{
    FormsManagerLinks& links = formsManagerLinks();
    if (links.appManager)
        links.appManager->setFormsManager(nullptr);
    models::CPokerFormsManager** slot = models::CPokerFormsManager::instanceSlot();
    models::CPokerFormsManager* manager = *slot;
    *slot = nullptr;
    delete manager;
    links = FormsManagerLinks{};
}

QObject* globalsModelForQml()
{
    QObject*& slot = globalsModelSlot();
    if (!slot) {
        auto* model = new models::CPokerGlobalsModelStandIn(globalsIdiom());
        model->setContentFolder(QString::fromUtf8(cc::CCoreSimpleAppManager::contentFolderPath().c_str()));
        slot = model;
    }
    return slot;
}

void releaseGlobalsModel()
{
    release(globalsModelSlot());
}

QObject* createLoaderFormModel(QObject* parent)
{
    auto* model = new models::CApplicationLoaderFormModel;
    model->setParent(parent);
    return model;
}

bool loaderSucceeded(QObject* model)
{
    return model && model->property("succeeded").toBool();
}

} // namespace Poker::startup

