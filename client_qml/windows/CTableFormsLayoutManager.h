#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSettings;
class QQuickItem;

namespace Poker::ui {

class CTableFormLayout;

// The player's saved table-window layouts, kept in the settings under the player's own key:
// record where the open table windows stand under a name, put them back there later.
class CTableFormsLayoutManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> layoutsList READ layoutsList NOTIFY layoutsListChanged)

public:
    // What the manager needs of the application: the login, and the open table forms in the order
    // they were registered.
    struct Environment {
        std::function<bool()> isAuthorized;
        std::function<quint64()> playerId;
        std::function<QList<QObject*>()> openedTables;
    };

    // settingsFile empty: the default per-user settings store.
    explicit CTableFormsLayoutManager(Environment environment, const QString& settingsFile = QString(),
                                      QObject* parent = nullptr);
    ~CTableFormsLayoutManager() override;

    QList<QObject*> layoutsList() const { return m_layouts; }

    Q_INVOKABLE bool appendLayout(const QString& name, bool checkExisting);
    Q_INVOKABLE bool applyLayoutByIndex(int index);
    Q_INVOKABLE bool applyLayoutByName(const QString& name);
    Q_INVOKABLE bool renameLayoutByIndex(int index, const QString& newName, bool checkExisting);
    Q_INVOKABLE bool renameLayoutByName(const QString& name, const QString& newName, bool checkExisting);
    Q_INVOKABLE bool deleteLayoutByIndex(int index);
    Q_INVOKABLE bool deleteLayoutByName(const QString& name);

    // Run at every change of the login state.
    void reloadLayouts();

signals:
    void layoutsListChanged();
    void confirmLayoutOverwrite(const QString& name, const QString& newName);

private:
    QString prefix() const;
    int findLayoutIndex(const QString& name) const;
    CTableFormLayout* layoutAt(int index) const;
    void loadLayout(CTableFormLayout& layout);
    void saveLayouts();
    static void recordTable(CTableFormLayout& layout, QObject* table);
    // Tries a position on a table; answers whether the table is done and whether the position is used.
    static void placeTable(QObject* table, const QRect& position, bool maximized, bool fullScreen, bool& tableDone,
                           bool& positionUsed);

    Environment m_environment;
    std::unique_ptr<QSettings> m_settings;
    QList<QObject*> m_layouts;
};

} // namespace Poker::ui
