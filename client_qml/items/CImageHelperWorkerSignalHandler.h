#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QUrl>

namespace Poker::ui {

class CImageHelper;

// Lives on the GUI thread for one background size read; answers every helper that asked, in order.
class CImageHelperWorkerSignalHandler : public QObject {
    Q_OBJECT
public:
    explicit CImageHelperWorkerSignalHandler(CImageHelper* first);

    bool addReceiver(CImageHelper* helper);
    bool hasReceiver(const CImageHelper* helper) const;

public slots:
    void onResultReady(const QUrl& url, const QSizeF& size);

private:
    QList<QPointer<CImageHelper>> m_receivers;
};

} // namespace Poker::ui
