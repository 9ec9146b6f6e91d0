#pragma once

#include "windows/CWindowSizeInfo.h"

#include <QObject>
#include <QString>

class QWindow;

namespace Poker::ui {

class IWindowSizeStore;

// Remembers the last size of a kind of window under a name and gives it back to the next window
// of that name. Disabled until an activation finds a stored size (or QML enables it). The sizes go
// to the given store, else to the installed one (the forms manager), else to the settings registry.
class CWindowSizeRestorer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit CWindowSizeRestorer(IWindowSizeStore* store = nullptr, QObject* parent = nullptr);

    QString name() const { return m_name; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    Q_INVOKABLE Poker::ui::CWindowSizeInfo getWindowLastSize() const;
    Q_INVOKABLE void setWindowLastSize(const QSize& size, bool isMaximized);
    Q_INVOKABLE void setWindowLastSize(const QSize& size) { setWindowLastSize(size, false); }
    Q_INVOKABLE bool hasWindowLastSize() const;
    Q_INVOKABLE void removeWindowLastSize();

    // Takes the name and applies its stored size to the window.
    void activate(const QString& name, QWindow* window);

signals:
    void nameChanged();
    void enabledChanged();

private:
    IWindowSizeStore& store() const;

    IWindowSizeStore* m_store;
    bool m_enabled = false;
    QString m_name;
};

} // namespace Poker::ui
