#include "clientcore/app/QtAppStateWatcher.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>

Q_LOGGING_CATEGORY(lcAppState, "CC.AppStateWatcher")

namespace Poker::cc {

namespace {

constexpr const char* kStateSignal = "applicationStateChanged(Qt::ApplicationState)";

} // namespace

QtAppStateWatcher::QtAppStateWatcher(QObject* source)
{
    if (!source)
        source = QCoreApplication::instance();
    // Asked first: connecting by name to a missing signal would print a warning.
    if (source && source->metaObject()->indexOfSignal(kStateSignal) >= 0)
        m_connection = connect(source, SIGNAL(applicationStateChanged(Qt::ApplicationState)), this,
                               SLOT(applicationStateChangedSlot(Qt::ApplicationState)));
}

QtAppStateWatcher::~QtAppStateWatcher()
{
    disconnect(m_connection);
}

void QtAppStateWatcher::applicationStateChangedSlot(Qt::ApplicationState state)
{
    m_state = state;
    qCInfo(lcAppState).noquote() << "Application state changed: " + QString::number(int(state));
}

} // namespace Poker::cc
