// The lobby dialogs: one row of data each, opened by the open-form procedure.
#include "formsmanager/CPokerFormsManager.h"

#include <QVariantMap>

namespace Poker::models {

namespace {

enum class Dialog {
    About,
    AccountRegistration,
    Bannered,
    ChangeDisplayName,
    Login,
    TfaLoginVerification,
    RestorePassword,
    MyTournaments,
    TermsOfUseAcceptance,
    EntryTablePassword,
    EntryTournamentPassword,
};

struct DialogRow {
    Dialog dialog;
    const char* uniqueId;
    const char* title;          // Show "<title>" form
    const char* createFunction; // on the main form
    const char* formName;       // in the creation-error message
    bool needsMainForm;         // false: a missing main form is reported as a creation error
};

constexpr DialogRow kDialogRows[] = {
    {Dialog::About, "about", "About", "createAboutForm", "About", true},
    {Dialog::AccountRegistration, "registration", "Sign Up", "createAccountRegistrationForm", "AccountRegistration",
     false},
    {Dialog::Bannered, "banneredForm", "Bannered", "createBanneredForm", "Bannered", true},
    {Dialog::ChangeDisplayName, "ChangeDisplayName", "Change Display Name", "createChangeDisplayNameForm",
     "ChangeDisplayName", true},
    {Dialog::Login, "login", "Login", "createLoginForm", "Login", false},
    {Dialog::TfaLoginVerification, "TfaLoginVerification", "TfaLoginVerification", "createTFALoginVerificationForm",
     "TfaLoginVerification", false},
    {Dialog::RestorePassword, "restorePassword", "Restore Password", "createRestorePasswordForm", "RestorePassword",
     true},
    {Dialog::MyTournaments, "MyTournaments", "My Tournaments", "createMyTournamentsForm", "MyTournaments", true},
    {Dialog::TermsOfUseAcceptance, "termsOfUseAcceptance", "Terms of Use acceptance", "createTermsOfUseAcceptanceForm",
     "TermsOfUseAcceptance", true},
    // Both password dialogs share one id: one password question at a time, whichever kind.
    {Dialog::EntryTablePassword, "EntryPassword", "Entry Password", "createEntryTablePasswordForm",
     "EntryTablePassword", true},
    {Dialog::EntryTournamentPassword, "EntryPassword", "Entry Password", "createEntryTournamentPasswordForm",
     "EntryTournamentPassword", true},
};

const DialogRow& rowOf(Dialog dialog)
{
    for (const DialogRow& row : kDialogRows) {
        if (row.dialog == dialog)
            return row;
    }
    Q_UNREACHABLE();
}

CPokerFormsManager::FormRequest requestOf(Dialog dialog, QObject* parentForm, const QVariantList& args = {})
{
    const DialogRow& row = rowOf(dialog);
    CPokerFormsManager::FormRequest request;
    request.uniqueId = QString::fromLatin1(row.uniqueId);
    request.createFunction = row.createFunction;
    request.title = QString::fromLatin1(row.title);
    request.formName = QString::fromLatin1(row.formName);
    request.parentForm = parentForm;
    request.args = args;
    request.needsMainForm = row.needsMainForm;
    return request;
}

// Permission 99 on the system (item type 0, item 0): the player may create accounts.
constexpr std::int32_t kAccountCreationPermission = 99;

} // namespace

QObject* CPokerFormsManager::showAboutForm(QObject* parentForm)
{
    return openForm(requestOf(Dialog::About, parentForm));
}

QObject* CPokerFormsManager::showAccountRegistrationForm(QObject* parentForm, QVariant initialData)
{
    const FormRequest request = requestOf(Dialog::AccountRegistration, parentForm, {initialData});
    if (QObject* open = findForm(request.uniqueId)) {
        makeFormForeground(open, true);
        return open;
    }
    if (host().configuration().disableAccountCreation || !host().hasPermission(kAccountCreationPermission, 0, 0)) {
        showFormCreationError(request.formName);
        return nullptr;
    }
    return openForm(request);
}

QObject* CPokerFormsManager::showAccountRegistrationCompletionForm(QObject*)
{
    return nullptr;
}

QObject* CPokerFormsManager::showLoginForm(QObject* parentForm)
{
    return openForm(requestOf(Dialog::Login, parentForm));
}

QObject* CPokerFormsManager::showTfaLoginVerificationForm(QObject* parentForm)
{
    const QVariantMap values{{QStringLiteral("tfaInfoMessage"), host().tfaInfoMessage()}};
    return openForm(requestOf(Dialog::TfaLoginVerification, parentForm, {values}));
}

QObject* CPokerFormsManager::showRestorePasswordForm(QObject* parentForm, QVariant initialData)
{
    return openForm(requestOf(Dialog::RestorePassword, parentForm, {initialData}));
}

QObject* CPokerFormsManager::showBanneredForm(QObject* parentForm, QString linkUrl)
{
    const QVariantMap values{{QStringLiteral("linkUrl"), linkUrl}};
    return openForm(requestOf(Dialog::Bannered, parentForm, {values}));
}

QObject* CPokerFormsManager::showMyTournamentsForm(QObject* parentForm)
{
    return openForm(requestOf(Dialog::MyTournaments, parentForm));
}

QObject* CPokerFormsManager::showChangeDisplayNameForm(QObject* parentForm, bool logoutIfCancel)
{
    FormRequest request = requestOf(Dialog::ChangeDisplayName, parentForm);
    request.beforeShow = [logoutIfCancel](QObject* form) { form->setProperty("logoutIfCancel", logoutIfCancel); };
    // Without the form a required display name cannot be given: the session ends.
    request.onCreationFailed = [this] { host().performLogout(false); };
    return openForm(request);
}

QObject* CPokerFormsManager::showTermsOfUseAcceptanceForm(QObject* parentForm, QString contentRef, QString version,
                                                          QString majorChanges, Poker::id_type termsId)
{
    const QVariantMap values{{QStringLiteral("contentRef"), contentRef},
                             {QStringLiteral("version"), version},
                             {QStringLiteral("majorChanges"), majorChanges},
                             {QStringLiteral("termsId"), QVariant::fromValue<quint64>(termsId)}};
    return openForm(requestOf(Dialog::TermsOfUseAcceptance, parentForm, {values}));
}

QObject* CPokerFormsManager::showEntryTablePasswordForm(QObject* parentForm, QVariant initialData)
{
    return openForm(requestOf(Dialog::EntryTablePassword, parentForm, {initialData}));
}

QObject* CPokerFormsManager::showEntryTournamentPasswordForm(QObject* parentForm, QVariant initialData)
{
    return openForm(requestOf(Dialog::EntryTournamentPassword, parentForm, {initialData}));
}

// The cashier is the main form's to manage: no id, no registry entry, no log line.
void CPokerFormsManager::showCashierForm(QObject* parentForm, QString cashierPage)
{
    QObject* parent = parentForm ? parentForm : host().mainForm();
    makeFormForeground(parent, true);
    bool invoked = false;
    callMainForm("goToCashier", {cashierPage, QVariant::fromValue(parent), QString(), QVariant()}, &invoked);
    if (!invoked)
        showFormCreationError(QStringLiteral("Cashier"));
}

bool CPokerFormsManager::requestShowCasinoForm(QString gameId, QString title, bool isDemo, QString currencyIsoCode)
{
    return host().requestShowCasinoForm(gameId, title, isDemo, currencyIsoCode);
}

} // namespace Poker::models
