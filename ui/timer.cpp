#include "ui/timer.h"

#include "ui/program.h"

#include <QTimer>
#include <algorithm>
#include <vector>

namespace ui {
namespace {

bool g_byHand = false;

// The one platform timer behind every watcher timer (interval below 10 ms).
class WatcherClock {
public:
    static WatcherClock& instance() {
        static WatcherClock clock;
        return clock;
    }
    void join(Timer* timer) {
        if (std::find(m_members.begin(), m_members.end(), timer) != m_members.end())
            return;
        m_members.push_back(timer);
        if (!m_timer.isActive())
            m_timer.start();
    }
    void leave(Timer* timer) {
        std::replace(m_members.begin(), m_members.end(), timer, static_cast<Timer*>(nullptr));
        if (!m_ticking)
            compact();
    }

private:
    WatcherClock() {
        m_timer.setInterval(Timer::MinimumInterval);
        m_timer.setTimerType(Qt::CoarseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tickAll(); });
    }
    void tickAll() {
        m_ticking = true;
        // A watcher that joins during this round ticks from the next one.
        const std::size_t count = m_members.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Timer* timer = m_members[i])
                timer->tick();
        }
        m_ticking = false;
        compact();
    }
    void compact() {
        m_members.erase(std::remove(m_members.begin(), m_members.end(), nullptr), m_members.end());
        if (m_members.empty())
            m_timer.stop();
    }

    QTimer m_timer;
    std::vector<Timer*> m_members;
    bool m_ticking = false;
};

} // namespace

Timer::Timer(const QString& name, int intervalMs, bool enabled)
    : m_name(name), m_interval(intervalMs), m_enabled(enabled) {}

Timer::~Timer() {
    if (isWatcher())
        WatcherClock::instance().leave(this);
}

void Timer::setDrivenByHand(bool byHand) {
    g_byHand = byHand;
}
bool Timer::drivenByHand() {
    return g_byHand;
}

void Timer::start() {
    m_live = true;
    update();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    update();
}

void Timer::setInterval(int intervalMs) {
    if (intervalMs == m_interval)
        return;
    if (isWatcher())
        WatcherClock::instance().leave(this);
    if (m_timer)
        m_timer->stop();
    m_interval = intervalMs;
    update();
}

void Timer::update() {
    // An interval of 0 means the timer does not tick at all.
    const bool running = m_live && m_enabled && !g_byHand && m_interval > 0;
    if (isWatcher()) {
        if (running)
            WatcherClock::instance().join(this);
        else
            WatcherClock::instance().leave(this);
        return;
    }
    if (!running) {
        if (m_timer)
            m_timer->stop();
        return;
    }
    if (!m_timer) {
        m_timer = std::make_unique<QTimer>();
        m_timer->setTimerType(Qt::CoarseTimer);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] { tick(); });
    }
    if (!m_timer->isActive() || m_timer->interval() != m_interval)
        m_timer->start(m_interval);
}

void Timer::tick() {
    if (!m_enabled || m_interval <= 0 || !onTick)
        return;
    dispatch(onTick);
}

} // namespace ui
