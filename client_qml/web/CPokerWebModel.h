#pragma once

#include "web/CPokerWebRequest.h"

#include <QAbstractListModel>
#include <QJsonObject>
#include <QQmlParserStatus>

#include <vector>

namespace Poker::ui {

// A list whose rows are the objects of a paged web-API collection: each page's "data" elements are
// appended as the view asks for more, following the collection's "meta" block. A logout empties it.
class CPokerWebModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Poker::ui::CPokerWebRequest* request READ request CONSTANT)

public:
    explicit CPokerWebModel(QObject* parent = nullptr);

    CPokerWebRequest* request() const { return m_request; }
    int currentPage() const { return m_currentPage; }
    int pageCount() const { return m_pageCount; }

    Q_INVOKABLE QJsonObject at(int index) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    void classBegin() override;
    void componentComplete() override {}

public slots:
    void onResponseReceived(const QJsonObject& response);
    void onAuthorizedStateChanged(bool authorized, bool explicitLogOut);

private:
    int m_currentPage = -1;
    int m_pageCount = -1;
    int m_perPage = -1;
    int m_totalCount = -1;
    std::vector<QJsonObject> m_rows;
    CPokerWebRequest* m_request;
};

} // namespace Poker::ui
