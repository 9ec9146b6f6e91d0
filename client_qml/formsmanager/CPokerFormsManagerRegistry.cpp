// The forms registry: registration and its order, the open-form procedure, and closing.
#include "formsmanager/CPokerFormsManager.h"

#include "formsmanager/CForegroundFormsQueue.h"
#include "formsmanager/FormsManagerLog.h"
#include "items/CImageViewer.h"

#include <QDebug>
#include <QQuickItem>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace Poker::models {

namespace {

QString quoted(const QString& id)
{
    return QLatin1Char('"') + id + QLatin1Char('"');
}

// A property of the form that holds an object, or null.
QObject* objectProperty(QObject* form, const char* name)
{
    return form->property(name).value<QObject*>();
}

} // namespace

void CPokerFormsManager::registerForm(QString uniqueFormId, QObject* form)
{
    if (!form) {
        unregisterForm(uniqueFormId);
        return;
    }
    auto entry = m_forms.find(uniqueFormId);
    if (entry == m_forms.end()) {
        m_forms.insert(uniqueFormId, FormEntry{form, nowTick(), m_nextRegistrationSequence++});
        qDebug() << "==== CPokerFormsManager: registered form" << uniqueFormId << ", obj:" << form;
        formslog::info(QStringLiteral("Registered form ") + quoted(uniqueFormId));
        formslog::breadcrumb(QStringLiteral("CPokerFormsManager: registered form ") + uniqueFormId);
        QTimer::singleShot(0, this, [this, uniqueFormId] { hookWindowActivation(uniqueFormId); });
        emit formRegistered(uniqueFormId, form);
    } else if (entry->form != form) {
        // A new object under a known id keeps its place in the registration order.
        entry->form = form;
        qDebug() << "!!!! CPokerFormsManager: duplicate registration of form" << uniqueFormId << ", obj:" << form;
        formslog::info(QStringLiteral("Re-registered form ") + quoted(uniqueFormId));
        formslog::breadcrumb(QStringLiteral("CPokerFormsManager: re-registered form ") + uniqueFormId);
        emit formRegistered(uniqueFormId, form);
    }
    host().trackScreenView(uniqueFormId);
}

void CPokerFormsManager::hookWindowActivation(const QString& uniqueFormId)
{
    QWindow* window = windowOfForm(findForm(uniqueFormId));
    if (!window)
        return;
    const bool isMainWindow = window == host().mainWindow();
    if (isMainWindow && m_isMainWindowActivationHooked)
        return;
    connect(window, &QWindow::activeChanged, this, &CPokerFormsManager::onWindowActiveChanged);
    if (isMainWindow)
        m_isMainWindowActivationHooked = true;
}

void CPokerFormsManager::onWindowActiveChanged()
{
    auto* window = qobject_cast<QWindow*>(sender());
    if (window && window->isActive() && window->handle())
        m_windowOperations->flash(window, false);
}

void CPokerFormsManager::unregisterForm(QString uniqueFormId)
{
    const auto entry = m_forms.constFind(uniqueFormId);
    if (entry == m_forms.cend())
        return;
    QObject* form = entry->form.data();
    CForegroundFormsQueue::instance()->popForm(form);
    m_forms.erase(entry);

    QTimer::singleShot(1000, this, [this] { cleanUpAfterUnregistration(); });

    qDebug() << "==== CPokerFormsManager: unregistered form" << uniqueFormId << ", obj:" << form;
    formslog::info(QStringLiteral("Unregistered form ") + quoted(uniqueFormId));
    formslog::breadcrumb(QStringLiteral("CPokerFormsManager: unregistered form ") + uniqueFormId);
    emit formUnregistered(uniqueFormId, form);
    if (form && form->property("isTable").toBool())
        emit openedTablesListChanged();
}

// A second after a form went away: what it held in the image caches may go, and the table
// windows' graphics mode follows the number of tables still open.
void CPokerFormsManager::cleanUpAfterUnregistration()
{
    Poker::ui::CImageViewer::removeUnusedCacheItems();
}

QObject* CPokerFormsManager::findForm(const QString& uniqueFormId) const
{
    const auto entry = m_forms.constFind(uniqueFormId);
    return entry == m_forms.cend() ? nullptr : entry->form.data();
}

QList<QObject*> CPokerFormsManager::registeredFormsInOrder() const
{
    std::vector<const FormEntry*> live;
    live.reserve(static_cast<std::size_t>(m_forms.size()));
    for (const FormEntry& entry : m_forms) {
        if (entry.form)
            live.push_back(&entry);
    }
    // Ticks are milliseconds; the sequence keeps forms of the same millisecond apart and in order.
    std::sort(live.begin(), live.end(), [](const FormEntry* a, const FormEntry* b) {
        return std::tie(a->registrationTick, a->registrationSequence) <
               std::tie(b->registrationTick, b->registrationSequence);
    });
    QList<QObject*> forms;
    forms.reserve(static_cast<qsizetype>(live.size()));
    for (const FormEntry* entry : live)
        forms.append(entry->form.data());
    return forms;
}

void CPokerFormsManager::assignUniqueFormId(const QString& uniqueFormId, QObject* form)
{
    if (!form)
        return;
    QObject* target = form;
    if (QObject* inner = objectProperty(target, "innerDialog"))
        target = inner;
    if (QObject* inner = objectProperty(target, "innerForm"))
        target = inner;

    const QVariant old = target->property("uniqueFormId");
    const QString oldId = old.toString();
    if (old.isValid() && !oldId.isEmpty()) {
        if (target == form && oldId == uniqueFormId)
            return;
        unregisterForm(oldId);
        target->setProperty("uniqueFormId", QString());
    }
    form->setProperty("uniqueFormId", uniqueFormId);
    if (!findForm(uniqueFormId))
        registerForm(uniqueFormId, form);
}

QVariant CPokerFormsManager::invokeMainFormFunction(const char* function, QObject* parentForm,
                                                    const QVariantList& args, bool* invoked)
{
    QVariantList all{QVariant::fromValue(parentForm ? parentForm : host().mainForm())};
    all.append(args);
    return callMainForm(function, all, invoked);
}

QVariant CPokerFormsManager::callMainForm(const char* function, const QVariantList& args, bool* invoked)
{
    QObject* mainForm = host().mainForm();
    bool ok = false;
    QVariant result;
    // QML functions take and return variants.
    constexpr qsizetype kMaxArgs = 9;
    if (mainForm && args.size() <= kMaxArgs) {
        QGenericArgument a[kMaxArgs];
        for (qsizetype i = 0; i < args.size(); ++i)
            a[i] = Q_ARG(QVariant, args[i]);
        ok = QMetaObject::invokeMethod(mainForm, function, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result),
                                       a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    }
    if (invoked)
        *invoked = ok;
    return ok ? result : QVariant();
}

QObject* CPokerFormsManager::openForm(const FormRequest& request)
{
    if (!request.uniqueId.isEmpty()) {
        if (QObject* open = findForm(request.uniqueId)) {
            makeFormForeground(open, true);
            return open;
        }
    }
    if (!request.title.isEmpty())
        formslog::info(QStringLiteral("Show \"%1\" form").arg(request.title));
    if (request.needsMainForm && !host().mainForm())
        return nullptr;

    QObject* form = invokeMainFormFunction(request.createFunction, request.parentForm, request.args).value<QObject*>();
    if (!form) {
        if (request.onCreationFailed)
            request.onCreationFailed();
        showFormCreationError(request.formName);
        return nullptr;
    }
    if (!request.uniqueId.isEmpty())
        assignUniqueFormId(request.uniqueId, form);
    if (request.beforeShow)
        request.beforeShow(form);
    QMetaObject::invokeMethod(form, "showForm", Qt::DirectConnection);
    return form;
}

QObject* CPokerFormsManager::openForm(const QString& uniqueId, const char* createFunction, const QString& title,
                                      const QString& formName, QObject* parentForm, const QVariantList& args)
{
    return openForm(FormRequest{uniqueId, createFunction, title, formName, parentForm, args, true, {}, {}});
}

void CPokerFormsManager::showFormCreationError(const QString& formName)
{
    IFormsManagerHost& app = host();
    app.showErrorAlert(app.translate(QStringLiteral("error-message.form-creation-error"), formName),
                       QStringLiteral("Velmora"), false);
}

bool CPokerFormsManager::closeFormObject(QObject* form, bool force)
{
    if (!form)
        return false;
    return QMetaObject::invokeMethod(form, "closeForm", Qt::DirectConnection,
                                     Q_ARG(QVariant, QVariant(force ? -1 : 0)));
}

QList<QObject*> CPokerFormsManager::closeAllForms(bool force)
{
    IFormsManagerHost& app = host();
    const bool forceEach = force || !app.configuration().alwaysConfirmClosingApp;
    QObject* mainForm = app.mainForm();
    QObject* mainWindow = app.mainWindow();
    QList<QObject*> asked;
    const QList<QObject*> forms = registeredFormsInOrder();
    for (auto it = forms.crbegin(); it != forms.crend(); ++it) {
        QObject* form = *it;
        if (form == mainForm || form == mainWindow || !closeFormObject(form, forceEach))
            continue;
        asked.append(form);
        forgetClosedForm(form);
    }
    return asked;
}

void CPokerFormsManager::forgetClosedForm(QObject* form)
{
    // The entry stays until the form unregisters itself, but the form is no longer found.
    for (FormEntry& entry : m_forms) {
        if (entry.form == form)
            entry.form.clear();
    }
}

} // namespace Poker::models
