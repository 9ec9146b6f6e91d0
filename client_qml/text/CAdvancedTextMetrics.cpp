#include "text/CAdvancedTextMetrics.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QSizeF>
#include <QVariant>

#include <cmath>

namespace Poker::ui {

namespace {

constexpr double kUnbounded = std::numeric_limits<double>::max();

QRectF roundedUp(const QRectF& rect)
{
    return QRectF(rect.x(), rect.y(), std::ceil(rect.width()), std::ceil(rect.height()));
}

// Numbers compare by inequality so that a NaN always counts as a change.
bool sameNumber(double a, double b)
{
    return !(a != b);
}

} // namespace

CAdvancedTextMetrics::CAdvancedTextMetrics(QObject* parent)
    : QObject(parent)
    , m_metrics(m_font)
{
}

void CAdvancedTextMetrics::setFont(const QFont& font)
{
    if (m_font == font)
        return;
    m_font = font;
    m_metrics = QFontMetricsF(m_font);
    emit fontChanged();
    emit metricsChanged();
}

void CAdvancedTextMetrics::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
    emit metricsChanged();
}

void CAdvancedTextMetrics::setElide(Qt::TextElideMode elide)
{
    if (m_elide == elide)
        return;
    m_elide = elide;
    emit elideChanged();
    emit metricsChanged();
}

void CAdvancedTextMetrics::setElideWidth(double width)
{
    if (sameNumber(m_elideWidth, width))
        return;
    m_elideWidth = width;
    emit elideWidthChanged();
    emit metricsChanged();
}

void CAdvancedTextMetrics::setIsMultiLine(bool multiLine)
{
    if (m_isMultiLine == multiLine)
        return;
    m_isMultiLine = multiLine;
    emit isMultiLineChanged();
    emit metricsChanged();
}

void CAdvancedTextMetrics::setMaxWidth(double width)
{
    if (sameNumber(m_maxWidth, width))
        return;
    m_maxWidth = width;
    emit maxWidthChanged();
    emit metricsChanged();
}

double CAdvancedTextMetrics::advanceWidth() const
{
    return std::ceil(m_metrics.horizontalAdvance(m_text));
}

QRectF CAdvancedTextMetrics::boundingRect() const
{
    int flags = Qt::AlignLeft | Qt::TextExpandTabs;
    if (m_isMultiLine)
        flags |= Qt::TextWordWrap;
    return roundedUp(m_metrics.boundingRect(QRectF(0, 0, m_maxWidth, kUnbounded), flags, m_text));
}

QRectF CAdvancedTextMetrics::tightBoundingRect() const
{
    return roundedUp(m_metrics.tightBoundingRect(m_text));
}

QString CAdvancedTextMetrics::elidedText() const
{
    return m_metrics.elidedText(m_text, m_elide, m_elideWidth);
}

void CAdvancedTextMetrics::updateElidedTextControlText()
{
    auto* item = qobject_cast<QQuickItem*>(parent());
    if (!item)
        return;

    QString source = item->property("originalText").toString();
    const bool multiLine = source.contains(QLatin1Char('\n'));
    if (multiLine && source.endsWith(QLatin1Char('\n')))
        source.chop(1);
    if (source.isEmpty()) {
        item->setProperty("text", source);
        item->setProperty("textSize", QSizeF(0, 0));
        item->setWidth(0);
        item->setHeight(0);
        item->setProperty("maximumLineCount", 1);
        return;
    }

    const double maxW = item->property("maxWidth").toDouble();
    const double maxH = item->property("maxHeight").toDouble();
    const double hPad = item->property("horzPadding").toDouble();
    const double vPad = item->property("vertPadding").toDouble();
    const double scale = item->property("scaleFactor").toDouble();

    // The working state below is this object's own, changed without signals: the owner binds only
    // to the values written back to it.
    m_isMultiLine = false;
    m_maxWidth = kUnbounded;
    m_text = QStringLiteral("W");
    double lineHeight = boundingRect().height();
    if (lineHeight <= 0)
        lineHeight = 1;
    m_isMultiLine = multiLine;
    m_maxWidth = maxW - hPad;

    // Room for the glyphs' overhang, which the metrics leave out.
    const double extra = std::round(2 * scale);
    QSizeF size(0, 0);
    int count = 0;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = source.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = source.size();
        m_text = source.mid(start, end - start);
        const QRectF line = boundingRect();
        const int rows = static_cast<int>(std::round(line.height() / lineHeight));
        double lineWidth = extra + line.width();
        if (lineWidth + hPad > maxW)
            lineWidth = maxW - hPad;
        if (lineWidth > size.width())
            size.setWidth(lineWidth);
        size.setHeight(size.height() + line.height());
        if (size.height() + vPad > maxH) {
            size.setHeight(maxH - vPad);
            break;
        }
        count += rows;
        if (end >= source.size())
            break;
        start = end + 1;
    }

    item->setProperty("textSize", size);
    item->setWidth(std::ceil(size.width()) + hPad);
    item->setHeight(std::ceil(size.height()) + vPad);
    item->setProperty("maximumLineCount", count);
    item->setProperty("wrapMode", multiLine ? 4 : 0);

    // The owner may rewrite the text to show (a QML function takes and returns variants).
    QVariant shown;
    if (item->metaObject()->indexOfMethod("postUpdateText(QVariant)") >= 0
        && QMetaObject::invokeMethod(item, "postUpdateText", Qt::DirectConnection, Q_RETURN_ARG(QVariant, shown),
                                  Q_ARG(QVariant, QVariant(source))))
        source = shown.toString();
    item->setProperty("text", source);
}

} // namespace Poker::ui
