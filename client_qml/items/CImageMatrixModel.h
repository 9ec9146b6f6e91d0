#pragma once

#include <QObject>
#include <QRectF>
#include <QUrl>

namespace Poker::ui {

// A sprite sheet: one picture of colCount x rowCount equal cells, described by a small JSON file
// {"fileName": ..., "colCount": ..., "rowCount": ...}. Card sheets put a card at column = value
// (0 deuce .. 12 ace), row = suit (0 clubs, 1 diamonds, 2 hearts, 3 spades), and the face-down
// card in the last column of row 0.
class CImageMatrixModel : public QObject {
    Q_OBJECT
    // QML may declare one and give it the description's URL.
    Q_PROPERTY(QUrl jsonSource READ jsonSource WRITE setJsonSource NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY changed)
    Q_PROPERTY(int colCount READ colCount NOTIFY changed)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY changed)
    Q_PROPERTY(double itemWidth READ itemWidth NOTIFY changed)
    Q_PROPERTY(double itemHeight READ itemHeight NOTIFY changed)
public:
    explicit CImageMatrixModel(QObject* parent = nullptr) : QObject(parent) {}

    QUrl jsonSource() const { return m_jsonSource; }
    void setJsonSource(const QUrl& url);

    // Reads a description; anything that does not describe its picture gives an empty model and
    // one warning naming the file and the reason.
    static CImageMatrixModel* fromJson(const QUrl& jsonUrl, QObject* parent = nullptr);

    bool isEmpty() const { return m_colCount < 1 || m_rowCount < 1; }
    QUrl imageUrl() const { return m_imageUrl; }
    int colCount() const { return m_colCount; }
    int rowCount() const { return m_rowCount; }
    double itemWidth() const { return m_itemWidth; }
    double itemHeight() const { return m_itemHeight; }

    Q_INVOKABLE QRectF imageRectAt(int col, int row) const;
    // The cell of a card code (value * 4 + suit; -1 face down); jokers (52-55) and codes out of
    // range have no cell: an empty rectangle.
    Q_INVOKABLE QRectF cardRect(int card) const;

signals:
    void changed();

private:
    // Reads the description into this model; false (and one warning) when it is refused.
    bool read(const QUrl& jsonUrl);

    QUrl m_jsonSource;
    QUrl m_imageUrl;
    int m_colCount = 0;
    int m_rowCount = 0;
    double m_itemWidth = 0;
    double m_itemHeight = 0;
};

} // namespace Poker::ui
