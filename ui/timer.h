#pragma once
#include <QString>
#include <functional>
#include <memory>

class QTimer;

namespace ui {

// A periodic tick every Interval milliseconds while Enabled. An interval below 10 ms ticks every
// 10 ms; all such watcher timers share one platform timer and tick in the order they were made,
// so that ten watchers cost one wake-up. Ticks that fall due while a handler runs are not
// stacked, and a timer switched off never ticks again, not even a tick that was already due.
class Timer {
public:
    Timer(const QString& name, int intervalMs, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const QString& name() const { return m_name; }
    bool enabled() const { return m_enabled; }
    // Enabling a running timer changes nothing.
    void setEnabled(bool enabled);
    int interval() const { return m_interval; }
    void setInterval(int intervalMs);

    // The handler of a tick.
    std::function<void()> onTick;

    // One tick, as when it falls due: runs the handler if the timer is enabled (tests call it
    // instead of waiting).
    void tick();

    // Starts ticking if enabled: called once when the screen has been created.
    void start();

    // Tests drive every timer by hand: no platform timer runs.
    static void setDrivenByHand(bool byHand);
    static bool drivenByHand();

    // The period of the shared watcher clock, in ms.
    static constexpr int MinimumInterval = 10;

private:
    void update();
    bool isWatcher() const { return m_interval < MinimumInterval; }

    QString m_name;
    int m_interval;
    bool m_enabled;
    bool m_live = false;
    std::unique_ptr<QTimer> m_timer;
};

} // namespace ui
