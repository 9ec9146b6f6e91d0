// Logging, strings, language and fonts of the simple application manager.
#include "clientcore/app/CCoreSimpleAppManager.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/config/Configurables.h"
#include "base/logging/CLogger.h"
#include "base/logging/CLoggingManager.h"
#include "base/system/CCrashReportMessage.h"
#include "base/xml/CXmlElem.h"
#include "clientcore/app/CStringsSource.h"
#include "clientcore/app/CoreTables.h"
#include "clientcore/app/LanguageChoice.h"
#include "clientcore/services/settings/CSettingsStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtDebug>

namespace Poker::cc {

namespace {

using vex::base::CStringUtf8;

constexpr const char* kLoggingTemplate =
    "<config><logging level=\"info\" appenders=\"main\"><appender name=\"main\" type=\"file\" file-name=\"%1\" "
    "truncate=\"true\"/></logging></config>";

CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The logging manager joins the configuration list once per process; later calls reconfigure it.
void registerLoggingOnce()
{
    static const bool registered = [] {
        vex::base::config::registerConfigurable("Logging subsystem", "/logging",
                                                &vex::base::logging::CLoggingManager::instance(), true);
        return true;
    }();
    (void)registered;
}

} // namespace

void CCoreSimpleAppManager::initLogging()
{
    const CStringUtf8 folder = logsBaseFolderPath() + "logs";
    QDir().mkpath(QString::fromUtf8(folder.c_str()));
    const CStringUtf8 fileName = vex::base::format("log%1.txt", "");
    const CStringUtf8 path = folder + "/" + fileName;
    CStringUtf8 escapedPath;
    escapedPath.appendXmlEscaped(path);
    const CStringUtf8 configuration = vex::base::format(kLoggingTemplate, escapedPath);

    registerCoreLoggers();
    registerLoggingOnce();
    try {
        vex::base::xml::CXmlDocument document(configuration);
        vex::base::config::configureAll(vex::base::xml::rootElement(document));
    } catch (const std::exception& e) {
        qWarning().noquote() << "CAppManager::initLogging(): error configuring logging subsystem:"
                             << QString::fromUtf8(e.what());
    }
}

void CCoreSimpleAppManager::loadStrings()
{
    CStringsSource& strings = CStringsSource::global();
    CStringBundle::Parameters codes;
    for (const gui::LanguageEntry& entry : gui::languagesList())
        codes.insert(entry.code);
    {
        CStringsSource::Lock guard(strings.lock);
        strings.bundle.setParameters(std::move(codes));
    }
    {
        CStringsSource::Lock guard(strings.lock);
        try {
            strings.bundle.load(contentFolderPath() + "strings.txt", false);
        } catch (const vex::base::EOSError& e) {
            // Without the file every key answers itself; the version check reports missing content.
            VEX_LOG_WARN(coreLogger(CoreLog::CoreSimpleAppManager), "Strings not loaded: " << e.what());
        }
    }
    initLocale();
}

void CCoreSimpleAppManager::initLocale()
{
    CStringsSource& strings = CStringsSource::global();
    LanguageSources sources;
    sources.appLocale = CSettingsStore().getString("AppLocale");
    if (sources.appLocale == "+")
        sources.appLocale.clear();
    if (sources.appLocale.empty())
        sources.installLocale = CSettingsStore(contentFolderPath() + "Client.ini").getString("Settings/locale", "en");
    sources.currentLanguage = strings.language();
    strings.setLanguage(chooseLanguage(sources));
}

void CCoreSimpleAppManager::applyLanguage()
{
    CSettingsStore().setString("AppLocale", toSettingsLocale(CStringsSource::global().language()));
}

void CCoreSimpleAppManager::loadFonts()
{
    const auto& log = coreLogger(CoreLog::CoreSimpleAppManager);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        VEX_LOG_WARN(log, "Fonts not loaded: no GUI application");
        return;
    }
    QDirIterator files(m_fontsFolder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const CStringUtf8 pathText = utf8(path);
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            VEX_LOG_ERROR(log, pathText << " couldn't be loaded.");
            vex::base::system::CCrashReportMessage report(2);
            report << "Font couldn't be loaded";
            report.addExtra("fontName", pathText);
            continue;
        }
        VEX_LOG_INFO(log, pathText << " loaded.");
        m_loadedFonts.emplace_back(id, pathText);
    }
}

} // namespace Poker::cc
