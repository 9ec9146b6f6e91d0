#include "items/CImageMatrixModel.h"

#include "items/CImageHelper.h"
#include "items/DevicePixelRatio.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace Poker::ui {

namespace {

constexpr int kFaceDownCard = -1;
constexpr int kFirstJoker = 52;

// The reason a description is refused, or an empty text when it describes its picture.
QString readDescription(const QUrl& jsonUrl, QUrl& imageUrl, int& cols, int& rows, QSizeF& pictureSize)
{
    if (!jsonUrl.isValid() || !utils::isLocalOrResourceUrl(jsonUrl))
        return QStringLiteral("not a local file or resource");
    const QString path = utils::localPathOfUrl(jsonUrl);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot open the file");
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (!document.isObject())
        return QStringLiteral("not a JSON object (%1)").arg(error.errorString());
    const QJsonObject object = document.object();
    cols = object.value(QLatin1String("colCount")).toInt(0);
    rows = object.value(QLatin1String("rowCount")).toInt(0);
    const QString fileName = object.value(QLatin1String("fileName")).toString();
    if (cols < 1 || rows < 1)
        return QStringLiteral("colCount %1 and rowCount %2 must both be at least 1").arg(cols).arg(rows);
    if (fileName.isEmpty())
        return QStringLiteral("no fileName");
    if (fileName.startsWith(QLatin1Char('/')))
        imageUrl = jsonUrl.isLocalFile() ? QUrl::fromLocalFile(fileName) : jsonUrl.resolved(QUrl(fileName));
    else
        imageUrl = jsonUrl.resolved(QUrl(fileName));
    pictureSize = CImageHelper::readImageSize(imageUrl, true);
    if (pictureSize.isEmpty())
        return QStringLiteral("the picture %1 cannot be measured").arg(imageUrl.toString());
    if (pictureSize.width() < cols || pictureSize.height() < rows)
        return QStringLiteral("the picture %1 (%2x%3) is smaller than one unit per cell")
            .arg(imageUrl.toString()).arg(pictureSize.width()).arg(pictureSize.height());
    // Cells of a fraction of a unit would bleed into their neighbours: the sheet and its
    // description do not belong together.
    const double cellW = pictureSize.width() / cols;
    const double cellH = pictureSize.height() / rows;
    if (cellW != std::floor(cellW) || cellH != std::floor(cellH))
        return QStringLiteral("the picture %1 (%2x%3) does not divide into %4 x %5 whole cells")
            .arg(imageUrl.toString()).arg(pictureSize.width()).arg(pictureSize.height()).arg(cols).arg(rows);
    return {};
}

} // namespace

CImageMatrixModel* CImageMatrixModel::fromJson(const QUrl& jsonUrl, QObject* parent)
{
    auto* model = new CImageMatrixModel(parent);
    model->read(jsonUrl);
    return model;
}

void CImageMatrixModel::setJsonSource(const QUrl& url)
{
    if (url == m_jsonSource)
        return;
    m_jsonSource = url;
    read(url);
    emit changed();
}

bool CImageMatrixModel::read(const QUrl& jsonUrl)
{
    QUrl imageUrl;
    int cols = 0;
    int rows = 0;
    QSizeF size;
    const QString reason = readDescription(jsonUrl, imageUrl, cols, rows, size);
    m_imageUrl = QUrl();
    m_colCount = m_rowCount = 0;
    m_itemWidth = m_itemHeight = 0;
    if (!reason.isEmpty()) {
        qWarning().noquote() << "Error creating Image Matrix Model from JSON:" << jsonUrl.toString() << "-" << reason;
        return false;
    }
    m_imageUrl = imageUrl;
    m_colCount = cols;
    m_rowCount = rows;
    m_itemWidth = size.width() / cols;
    m_itemHeight = size.height() / rows;
    return true;
}

QRectF CImageMatrixModel::imageRectAt(int col, int row) const
{
    if (isEmpty() || col < 0 || row < 0 || col >= m_colCount || row >= m_rowCount)
        return {};
    return QRectF(col * m_itemWidth, row * m_itemHeight, m_itemWidth, m_itemHeight);
}

QRectF CImageMatrixModel::cardRect(int card) const
{
    if (card == kFaceDownCard)
        return imageRectAt(m_colCount - 1, 0);
    if (card < 0 || card >= kFirstJoker)
        return {};
    return imageRectAt(card >> 2, card & 3);
}

} // namespace Poker::ui
