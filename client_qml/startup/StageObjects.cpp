#include "startup/StageObjects.h"

// moc reads this file for the stand-ins below; its parser stops at the standard library's concepts.
#ifndef Q_MOC_RUN
#include "clientcore/app/CCoreSimpleAppManager.h"
#include "models/CPokerGlobalsModelStandIn.h"
#endif

#include <QObject>
#include <QTimer>
#include <QVariant>

namespace Poker::startup {

namespace {

// Until the real forms manager is wired in: an object QML can reach as `pokerFormsManager`.
class FormsManagerStandIn : public QObject {
    Q_OBJECT
};

// Until the real loader model is wired in: an update check that finishes at once with success.
class LoaderFormModelStandIn : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool succeeded READ succeeded NOTIFY finished)

public:
    using QObject::QObject;
    bool succeeded() const { return m_succeeded; }
    Q_INVOKABLE void start()
    {
        QTimer::singleShot(0, this, [this] {
            m_succeeded = true;
            emit finished();
        });
    }

signals:
    void finished();

private:
    bool m_succeeded = false;
};

QObject*& formsManagerSlot()
{
    static QObject* object = nullptr;
    return object;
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

QObject* formsManagerForQml()
{
    QObject*& slot = formsManagerSlot();
    if (!slot)
        slot = new FormsManagerStandIn;
    return slot;
}

void releaseFormsManager()
{
    release(formsManagerSlot());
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
    return new LoaderFormModelStandIn(parent);
}

bool loaderSucceeded(QObject* model)
{
    return model && model->property("succeeded").toBool();
}

} // namespace Poker::startup

#include "StageObjects.moc"
