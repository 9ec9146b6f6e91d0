#include "items/CCompositeChipsImageProvider.h"

#include "items/CImageViewer.h"
#include "items/DevicePixelRatio.h"
#include "protocol/money/MoneyTables.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace Poker::ui {

namespace {

bool isDenomination(const QVariant& entry)
{
    const QVariantMap map = entry.toMap();
    return map.contains(QStringLiteral("value")) && map.contains(QStringLiteral("src"));
}

std::int64_t valueOf(const QVariant& entry)
{
    return entry.toMap().value(QStringLiteral("value")).toLongLong();
}

// Places the flat chip order into columns: the first `extra` columns take one chip more.
CCompositeChipsImageProvider::Columns layOut(const std::vector<std::int64_t>& chips, int maxHeight)
{
    const int count = static_cast<int>(chips.size());
    const int columnCount = (count + maxHeight - 1) / maxHeight;
    const int base = count / columnCount;
    int extra = count % columnCount;
    CCompositeChipsImageProvider::Columns columns(1);
    bool tookExtra = false;
    for (int i = 0; i < count; ++i) {
        columns.back().push_back(chips[static_cast<std::size_t>(i)]);
        const int length = static_cast<int>(columns.back().size());
        if (length < base) {
            tookExtra = false;
        } else if (length < maxHeight && extra > 0 && !tookExtra) {
            tookExtra = true;
            --extra;
        } else if (i + 1 < count) {
            columns.emplace_back();
            tookExtra = false;
        }
    }
    return columns;
}

} // namespace

CCompositeChipsImageProvider::CCompositeChipsImageProvider(QObject* parent)
    : IPixmapProvider(parent)
{
}

CCompositeChipsImageProvider::~CCompositeChipsImageProvider()
{
    qDeleteAll(m_faces);
}

CCompositeChipsImageProvider::Columns CCompositeChipsImageProvider::splitChips(
    std::int64_t amount, int moneyType, const std::vector<std::int64_t>& values, int maxColumns, int maxHeight)
{
    if (amount <= 0 || values.empty() || maxHeight <= 0 || maxColumns <= 0)
        return {};
    std::int64_t rest = moneyType == 'T' ? amount * 100 : amount;
    std::vector<std::int64_t> chips;
    const std::size_t room = static_cast<std::size_t>(maxHeight) * static_cast<std::size_t>(maxColumns);
    // Largest value first; non-positive values take no chips. Only what fits is kept.
    for (auto it = values.rbegin(); it != values.rend() && rest > 0; ++it) {
        const std::int64_t value = *it;
        if (value <= 0 || rest < value)
            continue;
        const std::int64_t n = rest / value;
        rest -= n * value;
        for (std::int64_t i = 0; i < n && chips.size() < room; ++i)
            chips.push_back(value);
    }
    if (chips.empty())
        return {};
    return layOut(chips, maxHeight);
}

QString CCompositeChipsImageProvider::moneyIsoCode() const
{
    const vex::base::CStringUtf8 key = moneyTypeConverter().findByValue(m_moneyType).key;
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

void CCompositeChipsImageProvider::setAmount(qlonglong amount)
{
    if (m_amount == amount)
        return;
    m_amount = amount;
    emit amountChanged();
    parseChips();
    refresh();
}

void CCompositeChipsImageProvider::setMoneyIsoCode(const QString& code)
{
    const QByteArray key = code.toUtf8();
    const int type = moneyTypeConverter().findByKey(vex::base::CStringUtf8(key.constData(), static_cast<std::size_t>(key.size()))).value;
    if (type == m_moneyType)
        return;
    m_moneyType = type;
    emit moneyIsoCodeChanged();
    parseChips();
    refresh();
}

void CCompositeChipsImageProvider::setChipsMaxColumns(int columns)
{
    if (m_chipsMaxColumns == columns)
        return;
    m_chipsMaxColumns = columns;
    emit chipsMaxColumnsChanged();
    parseChips();
    refresh();
}

void CCompositeChipsImageProvider::setChipsMaxColumnHeight(int height)
{
    if (m_chipsMaxColumnHeight == height)
        return;
    m_chipsMaxColumnHeight = height;
    emit chipsMaxColumnHeightChanged();
    parseChips();
    refresh();
}

void CCompositeChipsImageProvider::setScaleFactor(double factor)
{
    if (m_scaleFactor != factor) {
        m_scaleFactor = factor;
        emit scaleFactorChanged();
    }
    const QSizeF target = utils::scaleSize(effectiveChipSize(), utils::objectDevicePixelRatio(this) * m_scaleFactor, false);
    for (CImageViewer* face : std::as_const(m_faces))
        if (face->sourceSize() != target)
            face->setSourceSize(target);
    refresh();
}

void CCompositeChipsImageProvider::setChipSize(const QSizeF& size)
{
    if (m_chipSize != size) {
        m_chipSize = size;
        emit chipSizeChanged();
    }
    const QSizeF target = utils::scaleSize(m_chipSize, utils::objectDevicePixelRatio(this) * m_scaleFactor, false);
    for (CImageViewer* face : std::as_const(m_faces))
        face->setSourceSize(target);
    refresh();
}

void CCompositeChipsImageProvider::setVSpacing(double spacing)
{
    if (!(m_vSpacing != spacing))
        return;
    m_vSpacing = spacing;
    emit vSpacingChanged();
    refresh();
}

void CCompositeChipsImageProvider::setHSpacing(double spacing)
{
    if (!(m_hSpacing != spacing))
        return;
    m_hSpacing = spacing;
    emit hSpacingChanged();
    refresh();
}

void CCompositeChipsImageProvider::setChipsInfo(const QVariantList& info)
{
    if (info == m_chipsInfo)
        return;
    m_chipsInfo = info;
    emit chipsInfoChanged();
    applyFaces();
    parseChips();
    refresh();
}

void CCompositeChipsImageProvider::applyFaces()
{
    const double ratio = utils::objectDevicePixelRatio(this) * m_scaleFactor;
    const bool chipSizeSet = m_chipSize.isValid() && !m_chipSize.isNull();
    for (const QVariant& entry : std::as_const(m_chipsInfo)) {
        if (!isDenomination(entry))
            continue;
        const std::int64_t value = valueOf(entry);
        CImageViewer*& face = m_faces[value];
        const bool created = face == nullptr;
        if (created) {
            face = new CImageViewer();
            face->setParent(this);
            face->setAsynchronous(true);
            face->setAntialiasing(true);
            face->setAutoLoad(true);
            face->setCacheSvgPixmap(false);
            face->setSmooth(true);
            face->setVisible(false);
            // Queued: readiness is checked after the face has finished its own update.
            connect(face, &CImageViewer::statusChanged, this, &CCompositeChipsImageProvider::refresh, Qt::QueuedConnection);
        }
        face->setSource(entry.toMap().value(QStringLiteral("src")).toUrl());
        if (chipSizeSet) {
            face->setSourceSize(utils::scaleSize(m_chipSize, ratio, false));
        } else {
            face->requestOriginalSize();
            face->setSourceSize(utils::scaleSize(face->originalSize(), ratio, false));
        }
    }
}

void CCompositeChipsImageProvider::parseChips()
{
    std::vector<std::int64_t> values;
    values.reserve(static_cast<std::size_t>(m_chipsInfo.size()));
    for (const QVariant& entry : std::as_const(m_chipsInfo))
        values.push_back(valueOf(entry));
    m_columns = splitChips(m_amount, m_moneyType, values, m_chipsMaxColumns, m_chipsMaxColumnHeight);
}

void CCompositeChipsImageProvider::refresh()
{
    if (!isReady())
        return;
    m_cachedPixmap = QPixmap();
    emit pixmapReady();
}

QSizeF CCompositeChipsImageProvider::effectiveChipSize() const
{
    if (m_chipSize.isValid() && !m_chipSize.isNull())
        return m_chipSize;
    return m_faces.isEmpty() ? QSizeF(-1, -1) : m_faces.cbegin().value()->originalSize();
}

int CCompositeChipsImageProvider::longestColumn() const
{
    std::size_t longest = 0;
    for (const auto& column : m_columns)
        longest = std::max(longest, column.size());
    return static_cast<int>(longest);
}

bool CCompositeChipsImageProvider::isReady() const
{
    if (m_columns.empty() || m_chipsInfo.isEmpty() || m_faces.isEmpty())
        return false;
    for (const CImageViewer* face : m_faces)
        if (face->status() != CImageViewer::Ready)
            return false;
    return true;
}

bool CCompositeChipsImageProvider::hasContent() const
{
    return !m_faces.isEmpty() && !m_columns.empty();
}

QSize CCompositeChipsImageProvider::pixmapSize() const
{
    if (!hasContent())
        return QSize();
    const QSizeF chip = effectiveChipSize();
    const int columns = static_cast<int>(m_columns.size());
    const double width = (columns - 1) * m_hSpacing + columns * std::trunc(chip.width());
    const double height = (longestColumn() - 1) * m_vSpacing + std::trunc(chip.height());
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

QPixmap CCompositeChipsImageProvider::pixmap() const
{
    if (m_cachedPixmap.isNull())
        m_cachedPixmap = compose();
    return m_cachedPixmap;
}

QPixmap CCompositeChipsImageProvider::compose() const
{
    if (!isReady())
        return QPixmap();
    const int maxHeight = longestColumn();
    const int columns = static_cast<int>(m_columns.size());
    const QSizeF chip = utils::scaleSize(effectiveChipSize(), m_scaleFactor, false);
    const int w = static_cast<int>(chip.width());
    const int h = static_cast<int>(chip.height());
    const int hs = static_cast<int>(m_hSpacing * m_scaleFactor);
    const int vs = static_cast<int>(m_vSpacing * m_scaleFactor);
    const double ratio = utils::objectDevicePixelRatio(this);
    const int width = (columns - 1) * hs + columns * w;
    const int height = (maxHeight - 1) * vs + h;
    QPixmap image(static_cast<int>(std::ceil(width * ratio)), static_cast<int>(std::ceil(height * ratio)));
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < columns; ++i) {
        const auto& column = m_columns[static_cast<std::size_t>(i)];
        for (std::size_t j = 0; j < column.size(); ++j) {
            const CImageViewer* face = m_faces.value(column[j], nullptr);
            if (!face)
                continue;
            const QRectF place(i * (w + hs), (maxHeight - 1 - static_cast<int>(j)) * vs, w, h);
            if (face->isSvg() && face->svgRenderer())
                face->svgRenderer()->render(&painter, place);
            else
                painter.drawPixmap(place, face->pixmap(), QRectF(QPointF(0, 0), face->pixmap().size()));
        }
    }
    return image;
}

} // namespace Poker::ui
