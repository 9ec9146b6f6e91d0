#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QObject>
#include <QRectF>
#include <QString>

#include <limits>

namespace Poker::ui {

// Measures a text in a font with floating-point metrics, and fits the text of the QML text item
// that owns it (its parent): line by line, within the item's maximum size and paddings.
class CAdvancedTextMetrics : public QObject {
    Q_OBJECT
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(double advanceWidth READ advanceWidth NOTIFY metricsChanged FINAL)
    Q_PROPERTY(QRectF boundingRect READ boundingRect NOTIFY metricsChanged FINAL)
    Q_PROPERTY(double width READ width NOTIFY metricsChanged FINAL)
    Q_PROPERTY(double height READ height NOTIFY metricsChanged FINAL)
    Q_PROPERTY(QRectF tightBoundingRect READ tightBoundingRect NOTIFY metricsChanged FINAL)
    Q_PROPERTY(QString elidedText READ elidedText NOTIFY metricsChanged FINAL)
    Q_PROPERTY(Qt::TextElideMode elide READ elide WRITE setElide NOTIFY elideChanged FINAL)
    Q_PROPERTY(double elideWidth READ elideWidth WRITE setElideWidth NOTIFY elideWidthChanged FINAL)
    Q_PROPERTY(bool isMultiLine READ isMultiLine WRITE setIsMultiLine NOTIFY isMultiLineChanged)
    Q_PROPERTY(double maxWidth READ maxWidth WRITE setMaxWidth NOTIFY maxWidthChanged)

public:
    explicit CAdvancedTextMetrics(QObject* parent = nullptr);

    QFont font() const { return m_font; }
    QString text() const { return m_text; }
    Qt::TextElideMode elide() const { return m_elide; }
    double elideWidth() const { return m_elideWidth; }
    bool isMultiLine() const { return m_isMultiLine; }
    double maxWidth() const { return m_maxWidth; }

    void setFont(const QFont& font);
    void setText(const QString& text);
    void setElide(Qt::TextElideMode elide);
    void setElideWidth(double width);
    void setIsMultiLine(bool multiLine);
    void setMaxWidth(double width);

    double advanceWidth() const;
    QRectF boundingRect() const;
    double width() const { return boundingRect().width(); }
    double height() const { return boundingRect().height(); }
    QRectF tightBoundingRect() const;
    QString elidedText() const;

    // Fits the parent text item's "originalText" into its maxWidth x maxHeight less the paddings and
    // writes back its text, textSize, size, maximumLineCount and wrapMode.
    Q_INVOKABLE void updateElidedTextControlText();

signals:
    void fontChanged();
    void textChanged();
    void elideChanged();
    void elideWidthChanged();
    void metricsChanged();
    void isMultiLineChanged();
    void maxWidthChanged();

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    QString m_text;
    Qt::TextElideMode m_elide = Qt::ElideNone;
    double m_elideWidth = 0;
    bool m_isMultiLine = false;
    double m_maxWidth = std::numeric_limits<double>::max();
};

} // namespace Poker::ui
