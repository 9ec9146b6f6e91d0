#include "TextTestClasses.h"

#include "text/CAdvancedTextMetrics.h"

#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using Poker::ui::CAdvancedTextMetrics;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The elided label's shape: a Text with the properties the fitting reads and writes.
const char* const kLabel = R"(
import QtQuick
Text {
    property string originalText
    property real maxWidth: Infinity
    property real maxHeight: Infinity
    property real horzPadding: 0
    property real vertPadding: 0
    property real scaleFactor: 1
    property size textSize
}
)";

std::unique_ptr<QQuickItem> makeLabel(QQmlEngine& engine, const char* qml = kLabel)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item)
        qWarning() << component.errors();
    return std::unique_ptr<QQuickItem>(item);
}

// Hand measurement of one line, as the fitting measures it: the font's layout rectangle,
// word-wrapped to `wrapWidth` when wrapping, sizes rounded up.
QSizeF lineSize(const QFont& font, const QString& text, double wrapWidth, bool wrap)
{
    const QFontMetricsF metrics(font);
    const int flags = Qt::AlignLeft | Qt::TextExpandTabs | (wrap ? Qt::TextWordWrap : 0);
    const QRectF r = metrics.boundingRect(QRectF(0, 0, wrapWidth, std::numeric_limits<double>::max()), flags, text);
    return QSizeF(std::ceil(r.width()), std::ceil(r.height()));
}

double rowHeight(const QFont& font)
{
    return lineSize(font, QStringLiteral("W"), std::numeric_limits<double>::max(), false).height();
}

} // namespace

void TextMetricsTest::fitText_data()
{
    const QFont font;
    const double rowH = rowHeight(font);
    const double maxD = std::numeric_limits<double>::max();
    const QSizeF alpha = lineSize(font, QStringLiteral("alpha"), maxD, false);
    const QSizeF beta = lineSize(font, QStringLiteral("beta"), maxD, false);
    const QSizeF emptyLine = lineSize(font, QString(), maxD, true);

    QTest::addColumn<QString>("original");
    QTest::addColumn<double>("maxWidth");
    QTest::addColumn<double>("maxHeight");
    QTest::addColumn<double>("horzPadding");
    QTest::addColumn<double>("vertPadding");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QSizeF>("textSize");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("wrapMode");

    QTest::newRow("lone line feed takes the empty path")
        << "\n" << kInf << kInf << 4.0 << 4.0 << 1.0 << "" << QSizeF(0, 0) << 1 << 0;
    // round(2 * 1.25) = 3 (half away from zero) widens each line; paddings add outside the text size.
    QTest::newRow("one line, scale 1.25")
        << "alpha" << kInf << kInf << 6.0 << 2.0 << 1.25 << "alpha" << QSizeF(alpha.width() + 3, alpha.height()) << 1
        << 0;
    QTest::newRow("scale 0 adds nothing")
        << "alpha" << kInf << kInf << 0.0 << 0.0 << 0.0 << "alpha" << QSizeF(alpha.width(), alpha.height()) << 1 << 0;
    QTest::newRow("width capped at the room left by the padding")
        << "alpha" << 20.0 << kInf << 4.0 << 0.0 << 1.0 << "alpha" << QSizeF(16, alpha.height()) << 1 << 0;
    QTest::newRow("word and one line feed is one wrapped line")
        << "alpha\n" << kInf << kInf << 0.0 << 0.0 << 1.0 << "alpha" << QSizeF(alpha.width() + 2, alpha.height()) << 1
        << 4;
    QTest::newRow("two line feeds give an empty middle line")
        << "alpha\n\nbeta" << kInf << kInf << 0.0 << 0.0 << 1.0 << "alpha\n\nbeta"
        << QSizeF(std::max(alpha.width(), beta.width()) + 2, alpha.height() + emptyLine.height() + beta.height())
        << static_cast<int>(std::round(alpha.height() / rowH) + std::round(emptyLine.height() / rowH)
                            + std::round(beta.height() / rowH))
        << 4;
    QTest::newRow("cut after the last line that fits")
        << "alpha\nbeta" << kInf << alpha.height() + 3 + 2 << 0.0 << 3.0 << 1.0 << "alpha\nbeta"
        << QSizeF(std::max(alpha.width(), beta.width()) + 2, alpha.height() + 2) << 1 << 4;
    QTest::newRow("first line does not fit: no lines")
        << "alpha" << kInf << alpha.height() - 1 << 0.0 << 2.0 << 1.0 << "alpha"
        << QSizeF(alpha.width() + 2, alpha.height() - 3) << 0 << 0;
}

void TextMetricsTest::fitText()
{
    QFETCH(QString, original);
    QFETCH(double, maxWidth);
    QFETCH(double, maxHeight);
    QFETCH(double, horzPadding);
    QFETCH(double, vertPadding);
    QFETCH(double, scale);
    QFETCH(QString, shown);
    QFETCH(QSizeF, textSize);
    QFETCH(int, lines);
    QFETCH(int, wrapMode);

    QQmlEngine engine;
    auto label = makeLabel(engine);
    QVERIFY(label);
    label->setProperty("originalText", original);
    label->setProperty("maxWidth", maxWidth);
    label->setProperty("maxHeight", maxHeight);
    label->setProperty("horzPadding", horzPadding);
    label->setProperty("vertPadding", vertPadding);
    label->setProperty("scaleFactor", scale);
    auto* metrics = new CAdvancedTextMetrics(label.get());
    metrics->setFont(label->property("font").value<QFont>());

    metrics->updateElidedTextControlText();

    QCOMPARE(label->property("text").toString(), shown);
    QCOMPARE(label->property("textSize").toSizeF(), textSize);
    const bool empty = shown.isEmpty();
    QCOMPARE(label->width(), empty ? 0.0 : std::ceil(textSize.width()) + horzPadding);
    QCOMPARE(label->height(), empty ? 0.0 : std::ceil(textSize.height()) + vertPadding);
    QCOMPARE(label->property("maximumLineCount").toInt(), lines);
    QCOMPARE(label->property("wrapMode").toInt(), wrapMode);
}

void TextMetricsTest::plainObjectParentIsLeftAlone()
{
    QObject owner;
    owner.setProperty("originalText", QStringLiteral("alpha"));
    auto* metrics = new CAdvancedTextMetrics(&owner);
    metrics->setText(QStringLiteral("kept"));
    metrics->updateElidedTextControlText();
    QCOMPARE(metrics->text(), QStringLiteral("kept"));
    QVERIFY(!owner.property("text").isValid());
}

void TextMetricsTest::ownerRewritesShownText()
{
    QQmlEngine engine;
    const QByteArray qml = QByteArray(kLabel).replace(
        "property size textSize", "property size textSize\n function postUpdateText(t) { return '<' + t + '>' }");
    auto label = makeLabel(engine, qml.constData());
    QVERIFY(label);
    label->setProperty("originalText", QStringLiteral("one\ntwo\n"));
    CAdvancedTextMetrics metrics(label.get());
    QSignalSpy textSpy(&metrics, &CAdvancedTextMetrics::textChanged);
    QSignalSpy metricsSpy(&metrics, &CAdvancedTextMetrics::metricsChanged);
    metrics.updateElidedTextControlText();
    // Only the one trailing line feed goes; the owner's function decides what is shown.
    QCOMPARE(label->property("text").toString(), QStringLiteral("<one\ntwo>"));
    // The working state stays behind, silently.
    QCOMPARE(metrics.text(), QStringLiteral("two"));
    QVERIFY(metrics.isMultiLine());
    QCOMPARE(textSpy.count(), 0);
    QCOMPARE(metricsSpy.count(), 0);
    metrics.setParent(nullptr);
}

void TextMetricsTest::settersSignalOnlyOnChange()
{
    CAdvancedTextMetrics metrics;
    QSignalSpy widthSpy(&metrics, &CAdvancedTextMetrics::elideWidthChanged);
    QSignalSpy metricsSpy(&metrics, &CAdvancedTextMetrics::metricsChanged);
    metrics.setElideWidth(0);
    QCOMPARE(widthSpy.count(), 0);
    metrics.setElideWidth(40);
    metrics.setElideWidth(40);
    QCOMPARE(widthSpy.count(), 1);
    // A NaN never equals itself, so it always counts as a change.
    metrics.setElideWidth(std::nan(""));
    metrics.setElideWidth(std::nan(""));
    QCOMPARE(widthSpy.count(), 3);
    QCOMPARE(metricsSpy.count(), 3);

    metrics.setText(QStringLiteral("alpha beta gamma"));
    metrics.setElide(Qt::ElideRight);
    metrics.setElideWidth(QFontMetricsF(metrics.font()).horizontalAdvance(QStringLiteral("alpha")));
    QVERIFY(metrics.elidedText().endsWith(QChar(0x2026)));
    QCOMPARE(metrics.advanceWidth(), std::ceil(QFontMetricsF(metrics.font()).horizontalAdvance(metrics.text())));
}
