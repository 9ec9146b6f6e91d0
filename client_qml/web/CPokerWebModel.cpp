#include "web/CPokerWebModel.h"

#include "web/CPokerWebRequest.h"

#include <QJsonArray>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtDebug>

namespace Poker::ui {

namespace {

int intOr(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? value.toInt() : -1;
}

} // namespace

CPokerWebModel::CPokerWebModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_request(new CPokerWebRequest(this))
{
    connect(m_request, &CPokerWebRequest::responceReceived, this, &CPokerWebModel::onResponseReceived);
}

QJsonObject CPokerWebModel::at(int index) const
{
    return index >= 0 && index < rowCount() ? m_rows[static_cast<std::size_t>(index)] : QJsonObject();
}

int CPokerWebModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant CPokerWebModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return QVariant();
    return QVariant(m_rows[static_cast<std::size_t>(index.row())]);
}

bool CPokerWebModel::canFetchMore(const QModelIndex&) const
{
    qDebug().nospace() << "=======> CPokerWebModel::canFetchMore currentPage=" << m_currentPage
                       << ", pageCount=" << m_pageCount;
    return m_currentPage == -1 || m_currentPage < m_pageCount;
}

void CPokerWebModel::fetchMore(const QModelIndex&)
{
    QJsonObject query = m_request->queryData();
    if (m_currentPage == -1)
        query.remove(QStringLiteral("page"));
    else
        query.insert(QStringLiteral("page"), m_currentPage + 1);
    qDebug() << "=======> CPokerWebModel::fetchMore currentPage=" << m_currentPage;
    m_request->performGetRequest(query);
}

void CPokerWebModel::onResponseReceived(const QJsonObject& response)
{
    if (response.contains(QStringLiteral("error"))) {
        qDebug() << "Error:" << response.value(QStringLiteral("error")).toVariant().toString();
        return;
    }
    if (!response.contains(QStringLiteral("meta"))) {
        qDebug() << "Meta section isn't found";
        return;
    }
    const QJsonObject meta = response.value(QStringLiteral("meta")).toObject();
    const int page = intOr(meta, "current-page");
    if (page <= m_currentPage) {
        qDebug() << "This page is currently loaded";
        return;
    }
    m_currentPage = page;
    m_pageCount = intOr(meta, "page-count");
    m_perPage = intOr(meta, "per-page");
    m_totalCount = intOr(meta, "total-count");
    const QJsonArray elements = response.value(QStringLiteral("data")).toArray();
    if (elements.isEmpty()) {
        qDebug() << "Empty data";
        return;
    }
    qDebug() << "=======> CPokerWebModel::onResponseReceived currentPage = " << m_currentPage;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(elements.size()) - 1);
    for (const QJsonValue& element : elements)
        m_rows.push_back(element.toObject());
    endInsertRows();
    qDebug() << "****** page" << m_currentPage << "loaded";
}

void CPokerWebModel::onAuthorizedStateChanged(bool authorized, bool)
{
    if (authorized)
        return;
    beginResetModel();
    m_rows.clear();
    m_currentPage = m_pageCount = m_perPage = m_totalCount = -1;
    endResetModel();
}

void CPokerWebModel::classBegin()
{
    const QQmlContext* context = QQmlEngine::contextForObject(this);
    QObject* globals = context ? context->contextProperty(QStringLiteral("pokerGlobalsModel")).value<QObject*>() : nullptr;
    if (globals && globals->metaObject()->indexOfSignal("authorizationStateUpdated(bool,bool)") >= 0)
        connect(globals, SIGNAL(authorizationStateUpdated(bool, bool)), this, SLOT(onAuthorizedStateChanged(bool, bool)));
}

} // namespace Poker::ui
