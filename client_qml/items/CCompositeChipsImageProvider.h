#pragma once

#include "items/IPixmapProvider.h"

#include <QHash>
#include <QPixmap>
#include <QSizeF>
#include <QVariantList>

#include <cstdint>
#include <vector>

namespace Poker::ui {

class CImageViewer;

// The picture of a chip stack for an amount: the amount is split into the theme's denominations
// (largest first), laid out in a few bottom-aligned columns and painted into one pixmap from the
// chip faces, which load through image viewers of their own.
class CCompositeChipsImageProvider : public IPixmapProvider {
    Q_OBJECT
    Q_PROPERTY(qlonglong amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(QString moneyIsoCode READ moneyIsoCode WRITE setMoneyIsoCode NOTIFY moneyIsoCodeChanged)
    Q_PROPERTY(int chipsMaxColumns READ chipsMaxColumns WRITE setChipsMaxColumns NOTIFY chipsMaxColumnsChanged)
    Q_PROPERTY(int chipsMaxColumnHeight READ chipsMaxColumnHeight WRITE setChipsMaxColumnHeight
                   NOTIFY chipsMaxColumnHeightChanged)
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(QSizeF chipSize READ chipSize WRITE setChipSize NOTIFY chipSizeChanged)
    Q_PROPERTY(double vSpacing READ vSpacing WRITE setVSpacing NOTIFY vSpacingChanged)
    Q_PROPERTY(double hSpacing READ hSpacing WRITE setHSpacing NOTIFY hSpacingChanged)
    Q_PROPERTY(QVariantList chipsInfo READ chipsInfo WRITE setChipsInfo NOTIFY chipsInfoChanged)

public:
    using Columns = std::vector<std::vector<std::int64_t>>;

    explicit CCompositeChipsImageProvider(QObject* parent = nullptr);
    ~CCompositeChipsImageProvider() override;

    // Splits an amount into chips of the values (listed ascending; taken largest first) and lays
    // them out in at most maxColumns columns of at most maxHeight chips, bottom chip first. Chips
    // beyond the columns' room (the smallest) are dropped.
    static Columns splitChips(std::int64_t amount, int moneyType, const std::vector<std::int64_t>& values,
                              int maxColumns, int maxHeight);

    qlonglong amount() const { return m_amount; }
    QString moneyIsoCode() const;
    int moneyType() const { return m_moneyType; }
    int chipsMaxColumns() const { return m_chipsMaxColumns; }
    int chipsMaxColumnHeight() const { return m_chipsMaxColumnHeight; }
    double scaleFactor() const { return m_scaleFactor; }
    QSizeF chipSize() const { return m_chipSize; }
    double vSpacing() const { return m_vSpacing; }
    double hSpacing() const { return m_hSpacing; }
    QVariantList chipsInfo() const { return m_chipsInfo; }
    const Columns& columns() const { return m_columns; }

    void setAmount(qlonglong amount);
    void setMoneyIsoCode(const QString& code);
    void setChipsMaxColumns(int columns);
    void setChipsMaxColumnHeight(int height);
    void setScaleFactor(double factor);
    void setChipSize(const QSizeF& size);
    void setVSpacing(double spacing);
    void setHSpacing(double spacing);
    void setChipsInfo(const QVariantList& info);

    QPixmap pixmap() const override;
    bool isReady() const override;
    bool hasContent() const override;
    QSize pixmapSize() const override;

signals:
    void amountChanged();
    void moneyIsoCodeChanged();
    void chipsMaxColumnsChanged();
    void chipsMaxColumnHeightChanged();
    void scaleFactorChanged();
    void chipSizeChanged();
    void vSpacingChanged();
    void hSpacingChanged();
    void chipsInfoChanged();

private:
    void parseChips();
    void refresh();
    void applyFaces();
    void updateFaceSourceSizes(bool fallBackToOriginal);
    QSizeF effectiveChipSize() const;
    int longestColumn() const;
    QPixmap compose() const;

    std::int64_t m_amount = 0;
    int m_moneyType = 'R';
    int m_chipsMaxColumns = 4;
    int m_chipsMaxColumnHeight = 5;
    double m_scaleFactor = 1.0;
    Columns m_columns;
    QVariantList m_chipsInfo;
    double m_vSpacing = 0;
    double m_hSpacing = 0;
    QSizeF m_chipSize{-1, -1};
    mutable QPixmap m_cachedPixmap;
    QHash<std::int64_t, CImageViewer*> m_faces;
};

} // namespace Poker::ui
