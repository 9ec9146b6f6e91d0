#pragma once

#include "windows/CWindowSizeRestorer.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>

class QWindow;

namespace Poker::ui {

// An invisible item that a top-level window carries to watch itself: it reports resizes, moves and
// live resizes to QML, keeps the content's proportions within bounds, records and restores the
// window's last size, and watches for software-injected mouse clicks while a player is logged in.
class CWindowEventsCatcher : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool useDisproportionFactors MEMBER m_useDisproportionFactors)
    Q_PROPERTY(double minimalDisproportionFactor READ minimalDisproportionFactor WRITE setMinimalDisproportionFactor)
    Q_PROPERTY(double maximalDisproportionFactor READ maximalDisproportionFactor WRITE setMaximalDisproportionFactor)
    Q_PROPERTY(QSize excludingDisproportionSize MEMBER m_excludingDisproportionSize)
    Q_PROPERTY(bool isWindowMovingOrLiveResizing READ isWindowMovingOrLiveResizing WRITE setWindowMovingOrLiveResizing
                   NOTIFY windowMovingOrLiveResizingChanged)
    Q_PROPERTY(Poker::ui::CWindowSizeRestorer* windowSizeRestorer READ windowSizeRestorer CONSTANT)

public:
    // Posted to itself to report a size change once the resize has settled.
    static constexpr int kSizeSettledEvent = 1001;
    // A click this long after the last input from a real device was injected by software.
    static constexpr qint64 kEmulatedClickNs = 201'000'000;

    explicit CWindowEventsCatcher(QQuickItem* parent = nullptr);
    ~CWindowEventsCatcher() override;

    double minimalDisproportionFactor() const { return m_minimalFactor; }
    double maximalDisproportionFactor() const { return m_maximalFactor; }
    void setMinimalDisproportionFactor(double factor);
    void setMaximalDisproportionFactor(double factor);
    bool isWindowMovingOrLiveResizing() const { return m_isMoving; }
    void setWindowMovingOrLiveResizing(bool moving);
    CWindowSizeRestorer* windowSizeRestorer() const { return m_restorer.get(); }
    QSize baseSize() const { return m_baseSize; }

    bool movedOrResizedByUser() const { return m_movedOrResizedByUser; }
    void setMovedOrResizedByUser(bool moved) { m_movedOrResizedByUser = moved; }

    Q_INVOKABLE QRect getFrameGeometry(QObject* window) const;
    Q_INVOKABLE QRect getScreenAvailableGeometry(QObject* window) const;
    Q_INVOKABLE QImage grabWindow() const;
    Q_INVOKABLE void activateWindowSizeRestorer(const QString& name);

    // The content size nearest to `proposed` whose aspect ratio stays within the factors of the
    // base aspect; one side follows the other (the width when widthDrives).
    QSize constrainToProportion(const QSize& proposed, bool widthDrives) const;
    // The window may be held to its proportions by the platform's window procedure.
    bool wantsProportionKeeping() const;

    // Emulated-mouse detection, process-wide: on between a login and the next logout, and one
    // report at most per start. The platform layer feeds the raw input and the clicks it sees.
    using MouseEmulationReport = std::function<void()>;
    static void setMouseEmulationReport(MouseEmulationReport report);
    static void startMouseEmulationDetection();
    static void stopMouseEmulationDetection();
    static void noteRawMouseInput(bool fromDevice, qint64 nowNs);
    static void noteMouseButtonDown(qint64 nowNs);
    static bool mouseEmulationDetected();
    static qint64 monotonicNowNs();

signals:
    void sizeAboutToBeChanged(const QSize& from, const QSize& to);
    void sizeChanged(const QSize& from, const QSize& to);
    void aboutToShow();
    void enterMoving();
    void exitMoving();
    void windowMovingOrLiveResizingChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void watchWindow(QQuickWindow* window);
    void onShow();
    bool onResize(QEvent* event);
    void onWindowStateChange();
    static void detected(const char* message);

    bool m_useDisproportionFactors = true;
    double m_minimalFactor = 0;
    double m_maximalFactor = 0;
    QSize m_excludingDisproportionSize{0, 0};
    bool m_minimalFactorSet = false;
    bool m_maximalFactorSet = false;
    QSize m_baseSize{0, 0};
    bool m_isMoving = false;
    QSize m_sizeBeforeResize{-1, -1};
    bool m_movedOrResizedByUser = false;
    QRect m_moveStartGeometry;
    QPointer<QWindow> m_watchedWindow;
    bool m_deliveringResize = false; // the filter lets the resize it hands on through
    std::unique_ptr<CWindowSizeRestorer> m_restorer;
};

} // namespace Poker::ui
