#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

namespace Poker::ui {

// One saved arrangement of table windows: per window its geometry and whether it was maximized
// or full screen.
class CTableFormLayout : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    struct WindowState {
        bool maximized = false;
        bool fullScreen = false;
    };

    explicit CTableFormLayout(const QString& name = QString());

    QString name() const { return m_name; }
    // Renames in memory only; the manager saves.
    void setName(const QString& name);

    QList<QRect> positions;
    QList<WindowState> windowStates;

signals:
    void nameChanged();

private:
    QString m_name;
};

} // namespace Poker::ui
