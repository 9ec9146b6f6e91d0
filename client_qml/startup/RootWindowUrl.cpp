#include "startup/RootWindowUrl.h"

#include "clientcore/app/CUpdateManifest.h"
#include "clientcore/services/settings/CSettingsStore.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace Poker::startup {

namespace {

struct IdiomRow {
    int idiom;
    const char* folder;
    const char* suffix;
    bool compiledIn; // the program carries this idiom's windows
};

constexpr std::array<IdiomRow, 3> kIdioms = {{
    {1, "desktop", "Desktop", true},
    {2, "tablet", "Tablet", false},
    {3, "mobile", "Phone", true},
}};

const IdiomRow& idiomRow(int idiom)
{
    for (const IdiomRow& row : kIdioms)
        if (row.idiom == idiom)
            return row;
    return kIdioms[0];
}

QString windowName(int stage)
{
    return stage == kStageLoader ? QStringLiteral("ApplicationLoaderWindow") : QStringLiteral("MainWindow");
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QUrl rootWindowResourceUrl(int idiom, int stage)
{
    const IdiomRow& row = idiomRow(idiom);
    return QUrl(QStringLiteral("qrc:/qml/%1/%2%3.qml")
                    .arg(QLatin1String(row.folder), windowName(stage), QLatin1String(row.suffix)));
}

QString rootWindowContentPath(int idiom, int stage)
{
    const IdiomRow& row = idiomRow(idiom);
    return QStringLiteral("ui/qml/%1/%2%3.qml").arg(QLatin1String(row.folder), windowName(stage), QLatin1String(row.suffix));
}

RootWindowChoice chooseRootWindow(int idiom, int stage, const QString& contentFolder, const ContentCheck& isVerified)
{
    const QUrl resource = rootWindowResourceUrl(idiom, stage);
    if (QFileInfo::exists(QLatin1Char(':') + resource.path()))
        return {resource, {}};
    const QString relative = rootWindowContentPath(idiom, stage);
    if (idiomRow(idiom).compiledIn)
        return {{}, QStringLiteral("The root window %1 is missing from the program").arg(resource.toString())};
    if (!QFileInfo::exists(contentFolder + relative) || !isVerified(contentFolder, relative))
        return {{}, QStringLiteral("Refusing the root window %1%2: not verified by the signed update manifest")
                        .arg(contentFolder, relative)};
    return {QUrl::fromLocalFile(contentFolder + relative), {}};
}

bool isContentFileVerified(const QString& contentFolder, const QString& relativePath, const QByteArray& publicKeyPem)
{
    cc::CUpdateManifest manifest(publicKeyPem);
    if (!manifest.keyConfigured() || !manifest.load(readAll(contentFolder + QStringLiteral("Loader.ini.sha256")),
                                                    readAll(contentFolder + QStringLiteral("Loader.ini.sha256.sig"))))
        return false;
    return manifest.matches((QStringLiteral("Content/") + relativePath).toStdString(),
                            std::filesystem::path((contentFolder + relativePath).toStdString()));
}

bool isVerifiedContentFile(const QString& contentFolder, const QString& relativePath)
{
    const vex::base::CStringUtf8 key = cc::CSettingsStore().getString(cc::CUpdateManifest::kPublicKeySetting);
    return isContentFileVerified(contentFolder, relativePath, QByteArray(key.data(), qsizetype(key.size())));
}

} // namespace Poker::startup
