#include "models/CPokerGlobalsModelStandIn.h"

#include "items/CImageMatrixModel.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/gamestates/CRummyClientGameState.h"

#include <QFileInfo>
#include <QQmlEngine>
#include <QStringList>
#include <QSysInfo>

namespace Poker::models {

namespace {

// The local path of a file or resource URL: ":" + path for "qrc", the local file otherwise.
QString localPathOf(const QUrl& url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.toLocalFile();
}

bool isFileOrResource(const QUrl& url)
{
    return url.isValid() && !url.isEmpty() && (url.isLocalFile() || url.scheme() == QLatin1String("qrc"));
}

// The integer `card` of a card model; false when there is none.
bool cardOf(const QObject* cardModel, int& card)
{
    if (!cardModel)
        return false;
    const QVariant value = cardModel->property("card");
    if (value.typeId() != QMetaType::Int && value.typeId() != QMetaType::LongLong && value.typeId() != QMetaType::Double)
        return false;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || number != static_cast<double>(static_cast<int>(number)))
        return false;
    card = static_cast<int>(number);
    return true;
}

} // namespace

QObject* CPokerGlobalsModelStandIn::imageMatrixModelFromJson(const QUrl& jsonUrl) const
{
    auto* matrix = new ui::CImageMatrixModel();
    QQmlEngine::setObjectOwnership(matrix, QQmlEngine::JavaScriptOwnership);
    matrix->setJsonSource(jsonUrl);
    return matrix;
}

bool CPokerGlobalsModelStandIn::isCardWildJoker(const QString& gameTypeConverterKey, QObject* cardModel,
                                                QObject* wildJokerCardModel) const
{
    int card = 0;
    int indicator = 0;
    if (!cardOf(cardModel, card) || !cardOf(wildJokerCardModel, indicator) || indicator == -1)
        return false;
    const auto gameType = gameTypeConverter().findByKey(vex::base::CStringUtf8(gameTypeConverterKey.toUtf8().constData()));
    return CRummyClientGameState::isCardWildJoker(gameType.value, card, indicator);
}

CPokerGlobalsModelStandIn::CPokerGlobalsModelStandIn(Idiom idiom, QObject* parent)
    : QObject(parent)
    , m_idiom(idiom)
{
    // The start-up of the client registers every converter; programs that run on this stand-in
    // (tests, the gallery) do not, and the wild-joker test reads game types by key.
    if (gameTypeConverter().findByKey("gt.holdem").value != 72)
        registerGameTypeTable();
}

CPokerGlobalsModelStandIn::Idiom CPokerGlobalsModelStandIn::idiomFromName(const QString& name)
{
    if (name == QLatin1String("phone"))
        return Idiom::Phone;
    if (name == QLatin1String("tablet"))
        return Idiom::Tablet;
    return Idiom::Desktop;
}

QString CPokerGlobalsModelStandIn::platformName() const
{
    return QSysInfo::productType();
}

void CPokerGlobalsModelStandIn::setGameOptionsModel(QObject* model)
{
    if (m_gameOptionsModel == model)
        return;
    m_gameOptionsModel = model;
    emit gameOptionsModelChanged();
}

bool CPokerGlobalsModelStandIn::fileExists(const QUrl& fileUrl) const
{
    return isFileOrResource(fileUrl) && QFileInfo(localPathOf(fileUrl)).isFile();
}

// The file itself, else the same path as ".svg", then ".png" (skipping the extension it has).
QUrl CPokerGlobalsModelStandIn::firstExisting(const QString& localPath, bool resource) const
{
    auto toUrl = [resource](const QString& path) {
        return resource ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
    };
    if (QFileInfo(localPath).isFile())
        return toUrl(localPath);
    const QFileInfo info(localPath);
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    for (const char* extension : {"svg", "png"}) {
        if (info.suffix() == QLatin1String(extension))
            continue;
        const QString candidate = stem + QLatin1Char('.') + QLatin1String(extension);
        if (QFileInfo(candidate).isFile())
            return toUrl(candidate);
    }
    return {};
}

QUrl CPokerGlobalsModelStandIn::resolvedUrl(const QUrl& url) const
{
    if (!isFileOrResource(url))
        return url;
    const bool resource = url.scheme() == QLatin1String("qrc");
    if (QUrl found = firstExisting(localPathOf(url), resource); !found.isEmpty())
        return found;
    if (!m_contentFolder.isEmpty()) {
        const QString path = resource ? url.path() : url.toLocalFile();
        if (QUrl found = firstExisting(m_contentFolder + QStringLiteral("/ui") + path, false); !found.isEmpty())
            return found;
    }
    return url;
}

QString CPokerGlobalsModelStandIn::qsNls2(const QString& contextKey, const QString& commonKey, const QString& v1,
                                          const QString& v2, const QString& v3, const QString& v4,
                                          const QString& v5, const QString& v6, const QString& v7) const
{
    Q_UNUSED(contextKey)
    QString text = commonKey;
    const QStringList values{v1, v2, v3, v4, v5, v6, v7};
    for (int i = values.size() - 1; i >= 0; --i) {   // %10 never occurs; from the top so %1 is not part of %1x
        text.replace(QLatin1Char('%') + QString::number(i + 1), values[i]);
    }
    return text;
}

} // namespace Poker::models
