#include "clientcore/network/updater/CLoadThread.h"

#include "base/Exceptions.h"
#include "clientcore/app/CCoreSimpleAppManager.h"
#include "clientcore/app/CUpdateManifest.h"
#include "clientcore/network/CCoreAppConnectionManager.h"
#include "clientcore/network/CNetworkClient.h"
#include "clientcore/services/notifications/IAppManagerLink.h"
#include "clientcore/services/settings/CSettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QThread>
#include <QUrl>

#include <chrono>
#include <thread>

Q_DECLARE_LOGGING_CATEGORY(lcLoaderFiles)

namespace Poker::cc {

namespace fs = std::filesystem;
using vex::base::CStringUtf8;

namespace {

// Ends a pass as cancelled.
class ECancelUpdate : public vex::base::EException {
public:
    ECancelUpdate() = default;
};

// Ends a pass with the maintenance message.
class EServerMaintenance : public vex::base::EException {
public:
    using EException::EException;
};

QString qt(const CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), std::size_t(bytes.size()));
}

CStringUtf8 translate(const char* key)
{
    auto* link = IAppManagerLink::instance();
    return link ? CStringUtf8(link->localizedText(key).c_str()) : CStringUtf8(key);
}

// The text with the first occurrence of `cut` taken out (URLs stay out of what the user sees).
CStringUtf8 without(const CStringUtf8& text, const CStringUtf8& cut)
{
    QString value = qt(text);
    const qsizetype at = cut.empty() ? -1 : value.indexOf(qt(cut));
    if (at >= 0)
        value.remove(at, qsizetype(cut.size()) > 0 ? qt(cut).size() : 0);
    return utf8(value);
}

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string seconds()
{
    return std::to_string(QDateTime::currentSecsSinceEpoch());
}

std::string withSlashes(std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

std::string majorOf(const std::map<std::string, std::string>& section, bool& found)
{
    for (const char* key : {"Major", "major"}) {
        if (auto it = section.find(key); it != section.end()) {
            found = true;
            return it->second;
        }
    }
    found = false;
    return {};
}

bool isZipName(const std::string& name)
{
    return QString::fromStdString(name).endsWith(QLatin1String(".zip"), Qt::CaseInsensitive);
}

} // namespace

CLoadThread::CLoadThread(IUpdateProgressNotifier* notifier, CNetworkClient& client)
    : m_notifier(notifier), m_client(client)
{
    m_folders.content = CCoreSimpleAppManager::contentFolderPath().toStdString();
    m_folders.application = CCoreSimpleAppManager::applicationFolderPath().toStdString();
    const CStringUtf8 key = CSettingsStore().getString(CUpdateManifest::kPublicKeySetting);
    m_publicKey = QByteArray(key.data(), qsizetype(key.size()));
    m_openUrl = [](const CStringUtf8& url) {
        const QUrl target(qt(url));
        QMetaObject::invokeMethod(QCoreApplication::instance(), [target] { QDesktopServices::openUrl(target); });
    };
    m_runInstallScript = [](const std::vector<CMoveCommand>& commands) {
        auto* manager = CCoreSimpleAppManager::applicationManagerInstance();
        return manager && manager->runInstallScript(commands, true, false);
    };
}

CLoadThread::~CLoadThread()
{
    std::lock_guard guard(m_lock);
    m_active.clear();
}

void CLoadThread::setUpdateUrls(const CStringUtf8& updateUrl, const CStringUtf8& pingUri)
{
    m_updateUrl = updateUrl;
    if (!m_updateUrl.endsWith("/"))
        m_updateUrl.append('/');
    m_pingUri = pingUri;
}

void CLoadThread::cancel()
{
    m_cancel = true;
    std::lock_guard guard(m_lock);
    for (auto& download : m_active)
        if (!download->finished())
            download->requestCancel();
}

void CLoadThread::checkCancel() const
{
    if (m_cancel)
        throw ECancelUpdate();
}

void CLoadThread::progress(std::int32_t stage, const CStringUtf8& text, std::int32_t step)
{
    if (m_notifier)
        m_notifier->onUpdateProgress(stage, text, 0, 0, step, kSteps);
}

bool CLoadThread::isAcceptedPingAnswer(const CStringUtf8& answer)
{
    QString text = qt(answer).trimmed();
    for (QChar& c : text)
        if (c >= 'A' && c <= 'Z')
            c = c.toLower();
    return text == QLatin1String("ok") || text.endsWith(QLatin1String("\nok")) ||
           text == QLatin1String("ok:0:success") ||
           (text.startsWith('{') && text.endsWith('}') && text.contains(QLatin1String("\"code\":0")));
}

// ---- the thread body ----

void CLoadThread::run()
{
    m_running = true;
    m_waiting = false;
    for (;;) {
        LoaderFileMap toDownload;
        bool retryAllowed = true;
        std::int32_t code = Done;
        CStringUtf8 text;
        try {
            checkCancel();
            if (m_waiting) {
                sleepMs(100);
                continue;
            }
            runPass(toDownload);
        } catch (const ECancelUpdate&) {
            deleteTemporaryFiles(toDownload);
            code = CancelledOrReinstall;
        } catch (const EServerMaintenance& e) {
            code = Maintenance;
            text = e.message();
        } catch (const vex::base::EIncorrectVersionError& e) {
            code = CancelledOrReinstall;
            text = e.message();
            retryAllowed = false;
        } catch (const std::exception& e) {
            deleteTemporaryFiles(toDownload);
            code = Failed;
            text = e.what();
        }
        {
            std::lock_guard guard(m_lock);
            m_active.clear();
        }
        if (!m_notifier || m_waiting)
            break;
        if (retryAllowed && m_stage == ServerPing && code == Failed) {
            m_waiting = true;
            sleepMs(500);
            m_notifier->onUpdateResult(code, text);
            continue;
        }
        m_notifier->onUpdateResult(code, text);
        if (!(retryAllowed && code == Failed))
            break;
        m_waiting = true;
        m_notifier->confirmRetry();
    }
    m_running = false;
}

void CLoadThread::runPass(LoaderFileMap& toDownload)
{
    if (!m_updateUrl.startsWith("https://"))
        throw vex::base::ELogicError("The update address must be an https address");
    LoaderFileMap serverList;
    CUpdateManifest manifest(m_publicKey);
    checkMaintenance();
    pingServer();
    check(toDownload, serverList, manifest);
    downloadAll(toDownload);
    install(toDownload, serverList, manifest);
    m_stage = Installing;
    if (m_notifier)
        m_notifier->onUpdateProgress(Installing, {}, 0, 0, kSteps, kSteps);
}

std::unique_ptr<CFileDownload> CLoadThread::fetch(const CStringUtf8& url, const CStringUtf8& fileName)
{
    auto download = std::make_unique<CFileDownload>(m_client, url, fileName, this);
    download->start(false);
    // A cancel does not wait for a server that keeps silent: leaving here destroys the download,
    // which aborts its request.
    while (!download->finished()) {
        checkCancel();
        sleepMs(20);
    }
    return download;
}

// ---- stage 1: maintenance status ----

CStringUtf8 CLoadThread::firstLobbyAddress() const
{
    CSettingsStore ini((m_folders.content / "Client.ini").string().c_str());
    const CStringUtf8 value = CCoreAppConnectionManager::decodeAddressSetting(CCoreAppConnectionManager::readAddressSetting(
        ini, "Connection/LobbyAddress", CStringUtf8(m_defaultLobbyHost.c_str())));
    const auto pieces = CCoreAppConnectionManager::splitAddressList(value);
    const CStringUtf8 first = pieces.empty() ? CStringUtf8() : pieces.front();
    return first.empty() ? CStringUtf8(m_defaultLobbyHost.c_str()) : first;
}

void CLoadThread::checkMaintenance()
{
    const CStringUtf8 url = CStringUtf8("https://") + CStringUtf8(m_statusHost.c_str()) + "/" + firstLobbyAddress() +
                            "/status.json?anticache=" + CStringUtf8(seconds().c_str());
    checkCancel();
    m_stage = MaintenanceStatus;
    progress(MaintenanceStatus, {}, 0);
    m_statusResponse = CStringUtf8();
    const auto download = fetch(url, {});
    if (!download->errorText().empty() || m_statusResponse.empty())
        return; // no status: the update goes on
    qCDebug(lcLoaderFiles).noquote() << "Status:" << qt(m_statusResponse);
    const QJsonObject status = QJsonDocument::fromJson(qt(m_statusResponse).toUtf8()).object();
    const QJsonValue value = status.value("status");
    const qint64 code = value.isString() ? value.toString().toLongLong() : qint64(value.toDouble());
    if (code == 0)
        return;
    const CStringUtf8 message = utf8(status.value("message").toString());
    const QUrl redirect(status.value("redirect-url").toString());
    // Only web pages are opened for the server: other schemes could start any program.
    if (code == 2 && !redirect.isEmpty() && (redirect.scheme() == "https" || redirect.scheme() == "http")) {
        if (m_openUrl)
            m_openUrl(utf8(redirect.toString()));
        sleepMs(1000);
    }
    throw EServerMaintenance(message);
}

// ---- stage 2: server ping ----

void CLoadThread::pingServer()
{
    if (m_pingUri.empty())
        return;
    checkCancel();
    m_stage = ServerPing;
    progress(ServerPing, {}, 1);
    const auto download = fetch(makeOptionUrl(m_updateUrl, m_pingUri), {});
    if (!download->errorText().empty())
        throw vex::base::ELogicError(without(download->errorText(), m_pingUri));
    if (m_notifier)
        m_notifier->onUpdateResult(PingSucceeded, {});
}

// ---- stage 3: checking ----

void CLoadThread::check(LoaderFileMap& toDownload, LoaderFileMap& serverList, CUpdateManifest& manifest)
{
    checkCancel();
    m_stage = Checking;
    progress(Checking, {}, 2);
    LoaderFileMap localFiles;
    LoaderVersionMap localVersions;
    readLoaderIni(m_folders.content / "Loader.ini", localFiles, localVersions);
    progress(Checking, {}, 3);
    checkCancel();

    fs::create_directories(m_folders.content);
    const fs::path listTmp = m_folders.content / "Loader.ini.tmp";
    const CStringUtf8 base = m_updateUrl + "content/";
    const CStringUtf8 version = CStringUtf8("?version=") + CStringUtf8(seconds().c_str());
    auto list = fetch(base + "Loader.ini" + version, listTmp.string().c_str());
    checkCancel();
    if (!list->errorText().empty())
        throw vex::base::ELogicError(without(list->errorText(), m_updateUrl));
    // The list and the files it names are trusted only through the signed manifest beside it.
    m_manifestText.clear();
    m_signatureText.clear();
    auto digests = fetch(base + kManifestName + version, {});
    auto signature = fetch(base + kSignatureName + version, {});
    checkCancel();
    if (!digests->errorText().empty() || !signature->errorText().empty() ||
        !manifest.load(QByteArray::fromStdString(m_manifestText), QByteArray::fromStdString(m_signatureText)) ||
        !manifest.matches("Content/Loader.ini", listTmp)) {
        std::error_code ignored;
        fs::remove(listTmp, ignored);
        throw vex::base::ELogicError("The update list is not signed with the update key");
    }
    progress(Checking, {}, 4);

    LoaderVersionMap serverVersions;
    readLoaderIni(listTmp, serverList, serverVersions);
    if (serverList["Content"].empty())
        throw vex::base::ELogicError(translate("common-string.incorrect-update-server-response"));
    progress(Checking, {}, 5);

    for (const char* section : {"Version", "Version-Win32"}) {
        checkCancel();
        const auto server = serverVersions.find(section);
        if (server == serverVersions.end())
            continue;
        bool serverHas = false;
        const std::string wanted = majorOf(server->second, serverHas);
        if (!serverHas)
            continue;
        const auto local = localVersions.find(section);
        bool localHas = false;
        const std::string have = local == localVersions.end() ? std::string() : majorOf(local->second, localHas);
        if (!localHas || have != wanted)
            throw vex::base::EIncorrectVersionError(
                utf8(qt(translate("common-string.ask-install-new-version")).replace("%1", "Velmora")));
    }

    checkCancel();
    for (const auto& [section, files] : serverList) {
        const auto local = localFiles.find(section);
        const fs::path& folder = m_folders.of(section);
        for (const auto& [name, fileVersion] : files) {
            bool wanted = local == localFiles.end();
            if (!wanted) {
                const auto localFile = local->second.find(name);
                wanted = localFile == local->second.end() || localFile->second != fileVersion;
                if (!wanted) {
                    std::string onDisk = withSlashes(name);
                    if (isZipName(onDisk))
                        onDisk.resize(onDisk.size() - 4);
                    std::error_code ignored;
                    wanted = !fs::exists(folder / onDisk, ignored);
                }
            }
            if (wanted)
                toDownload[section][name] = fileVersion;
        }
    }
    checkCancel();
    if (m_notifier)
        m_notifier->onUpdateProgress(Checking, m_updateUrl, 0, 0, 6, kSteps);
}

// ---- stage 4: downloading ----

void CLoadThread::downloadAll(const LoaderFileMap& toDownload)
{
    m_stage = Downloading;
    progress(Downloading, {}, 7);
    struct Pair {
        fs::path temporary;
        CStringUtf8 url;
    };
    std::vector<Pair> pairs;
    for (const auto& [section, files] : toDownload)
        for (const auto& [name, version] : files)
            pairs.push_back({m_folders.of(section) / (withSlashes(name) + ".tmp"),
                             m_updateUrl + CStringUtf8(LoaderFolders::urlPrefix(section).c_str()) +
                                 CStringUtf8(withSlashes(name).c_str()) + "?version=" + CStringUtf8(version.c_str())});
    bool announced = false;
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        checkCancel();
        fs::create_directories(pairs[index].temporary.parent_path());
        if (!announced && m_notifier)
            m_notifier->onDownloadsStarted(pairs.size());
        announced = true;
        {
            std::lock_guard guard(m_lock);
            m_active.push_back(std::make_unique<CFileDownload>(m_client, pairs[index].url,
                                                               pairs[index].temporary.string().c_str(), this));
        }
        const bool lastQueued = index + 1 == pairs.size();
        for (;;) {
            std::vector<CFileDownload*> toStart;
            {
                std::lock_guard guard(m_lock);
                if (m_active.empty() || (int(m_active.size()) < m_maxParallel && !lastQueued))
                    break;
                for (auto& download : m_active)
                    if (!download->started())
                        toStart.push_back(download.get());
            }
            for (CFileDownload* download : toStart)
                download->start(false);
            sleepMs(100);
            checkCancel();
            std::lock_guard guard(m_lock);
            for (std::size_t i = m_active.size(); i-- > 0;) {
                CFileDownload& download = *m_active[i];
                if (!download.finished())
                    continue;
                if (!download.errorText().empty())
                    throw vex::base::ELogicError(without(download.errorText(), m_updateUrl));
                const CStringUtf8 name = displayName(download.fileName());
                m_active.erase(m_active.begin() + std::ptrdiff_t(i));
                if (m_notifier)
                    m_notifier->onFileDownloaded(name, index + 1 - m_active.size(), pairs.size());
            }
        }
    }
}

CStringUtf8 CLoadThread::displayName(const CStringUtf8& path) const
{
    QString text = qt(path);
    const qsizetype tmp = text.indexOf(QLatin1String(".tmp"));
    if (tmp >= 0)
        text.truncate(tmp);
    for (const fs::path* folder : {&m_folders.content, &m_folders.application}) {
        QString prefix = QString::fromStdString(folder->string());
        if (!prefix.endsWith('/'))
            prefix += '/';
        if (text.startsWith(prefix))
            return utf8(text.mid(prefix.size()));
    }
    return utf8(text);
}

void CLoadThread::onDownloadProgress(CFileDownload& download, const CStringUtf8& fileName, std::int32_t received,
                                     std::int32_t total)
{
    if (m_stage != Downloading || !m_notifier)
        return;
    std::uint64_t index = 0;
    std::uint64_t count = 0;
    {
        std::lock_guard guard(m_lock);
        count = m_active.size();
        for (std::size_t i = 0; i < m_active.size(); ++i)
            if (m_active[i].get() == &download)
                index = i;
    }
    m_notifier->onUpdateProgress(Downloading, displayName(fileName), index, count, received, total);
}

void CLoadThread::onDownloadFinished(CFileDownload& download, const CStringUtf8& text)
{
    const CStringUtf8& url = download.url();
    const bool isManifest = url.view().find(kManifestName) != std::string_view::npos;
    if (m_stage == Checking && isManifest && download.fileName().empty()) {
        if (!download.errorText().empty())
            return;
        // The signature's name extends the manifest's: tell them apart by the ending.
        if (url.view().find(kSignatureName) != std::string_view::npos)
            m_signatureText = download.body().toStdString();
        else
            m_manifestText = download.body().toStdString();
        return;
    }
    if (m_stage == MaintenanceStatus) {
        m_statusResponse = text;
        const QString answer = qt(text).trimmed().toLower();
        if (!(answer.startsWith('{') && answer.endsWith('}')))
            download.setErrorText("error-message.operation-failed");
    } else if (m_stage == ServerPing) {
        if (download.errorText().empty() && !isAcceptedPingAnswer(text))
            download.setErrorText("error-message.operation-failed");
    }
}

// ---- stage 5: installing ----

void CLoadThread::install(LoaderFileMap& toDownload, const LoaderFileMap& serverList, const CUpdateManifest& manifest)
{
    m_stage = Installing;
    progress(Installing, {}, 8);
    for (const auto& [section, files] : toDownload)
        for (const auto& [name, version] : files) {
            const fs::path file = m_folders.of(section) / (withSlashes(name) + ".tmp");
            if (!manifest.matches(section + "/" + withSlashes(name), file))
                throw vex::base::ELogicError(
                    utf8(QStringLiteral("Update file not verified by the signed list: %1").arg(QString::fromStdString(name))));
        }
    const bool hadFiles = !toDownload.empty();
    installFileMap(toDownload, m_folders);
    if (const auto content = serverList.find("Content"); content != serverList.end())
        removeStaleContentFiles(m_folders.content, content->second);
    if (hadFiles)
        schedule(toDownload);
    progress(Installing, {}, 9);

    if (m_relaunch)
        return;
    LoaderFileMap list = {{"Content", {{"Loader.ini", ""}}}};
    installFileMap(list, m_folders);
    if (!list.empty())
        schedule(list);
    if (m_relaunch)
        return;
    const auto app = serverList.find("App-Win32");
    const auto failed = removeLeftoverApplicationFiles(m_folders.application,
                                                       app == serverList.end() ? std::map<std::string, std::string>{}
                                                                               : app->second);
    if (failed.empty())
        return;
    std::vector<CMoveCommand> commands;
    for (const fs::path& file : failed)
        commands.push_back(CMoveCommand::remove(file.string()));
    if (m_runInstallScript && m_runInstallScript(commands))
        m_relaunch = true;
}

void CLoadThread::schedule(const LoaderFileMap& left)
{
    std::vector<CMoveCommand> commands;
    bool listIncluded = false;
    for (const auto& [section, files] : left)
        for (const auto& [name, version] : files) {
            const fs::path folder = m_folders.of(section);
            const fs::path target = folder / withSlashes(name);
            const fs::path source = fs::path(target.string() + ".tmp");
            listIncluded = listIncluded || (section == "Content" && name == "Loader.ini");
            std::error_code ignored;
            if (fs::exists(source, ignored))
                commands.push_back(CMoveCommand::move(source.string(), target.string()));
        }
    if (commands.empty())
        return;
    m_relaunch = true;
    const fs::path listTmp = m_folders.content / "Loader.ini.tmp";
    std::error_code ignored;
    if (!listIncluded && fs::exists(listTmp, ignored))
        commands.push_back(CMoveCommand::move(listTmp.string(), (m_folders.content / "Loader.ini").string()));
    if (m_runInstallScript)
        m_runInstallScript(commands);
}

void CLoadThread::deleteTemporaryFiles(const LoaderFileMap& files) const
{
    for (const auto& [section, entries] : files)
        for (const auto& [name, version] : entries) {
            std::error_code ignored;
            fs::remove(m_folders.of(section) / (withSlashes(name) + ".tmp"), ignored);
        }
}

} // namespace Poker::cc
