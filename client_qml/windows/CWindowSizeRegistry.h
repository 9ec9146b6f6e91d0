#pragma once

#include "windows/CWindowSizeInfo.h"
#include "windows/IWindowSizeStore.h"

#include <QObject>
#include <QString>

#include <memory>

class QSettings;

namespace Poker::ui {

// The last sizes of windows by name, kept in the settings so that they survive a restart. An entry
// that would change nothing is not written; a maximized entry keeps no size, so the window's own
// default size applies when it is restored.
class CWindowSizeRegistry : public QObject, public IWindowSizeStore {
    Q_OBJECT
public:
    // Uses the given settings file; empty: the default per-user settings store.
    explicit CWindowSizeRegistry(const QString& settingsFile = QString(), QObject* parent = nullptr);
    ~CWindowSizeRegistry() override;

    static CWindowSizeRegistry& global();

    bool has(const QString& name) const;
    CWindowSizeInfo get(const QString& name) const;
    void set(const QString& name, const CWindowSizeInfo& info);
    void remove(const QString& name);

    bool hasWindowSize(const QString& name) const override { return has(name); }
    CWindowSizeInfo windowSize(const QString& name) const override { return get(name); }
    void setWindowSize(const QString& name, const CWindowSizeInfo& info) override { set(name, info); }
    void removeWindowSize(const QString& name) override { remove(name); }

signals:
    // Every real change and removal, once it is in the settings.
    void written(const QString& name);

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace Poker::ui
