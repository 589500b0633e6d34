/*
 * Runs periodic ticks from two sources: timers with an interval below 10 ms share one
 * WatcherClock, and longer ones get a QTimer of their own. start, setEnabled and setInterval
 * change the state and then call update(), which joins or leaves the clock, or starts or stops the
 * timer's own QTimer. The shared clock rests once the global change count stands still, until
 * noteActivity() or a joining timer starts it again.
 */
#include "ui/timer.h"

#include "ui/activity.h"
#include "ui/program.h"

#include <QTimer>
#include <algorithm>
#include <vector>

namespace ui {
namespace {

bool g_byHand = false;
std::uint64_t g_changes = 0;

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
        m_quietRounds = 0;
        m_resting = false;
        if (!m_timer.isActive())
            m_timer.start();
    }
    // A handler ran or the user edited a text: the watchers tick again.
    void wake() {
        // If a wake inside a round counted, a handler calling noteActivity() on each tick would
        // reset the quiet count, which would never pass 1.
        if (m_ticking)
            return;
        m_quietRounds = 0;
        if (m_resting && !m_members.empty()) {
            m_resting = false;
            m_timer.start();
        }
    }
    void leave(Timer* timer) {
        // The slot is emptied, not erased: erasing during a round would shift later members and
        // make tickAll skip one.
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
        const std::uint64_t changesBefore = g_changes;
        m_ticking = true;
        // A watcher that joins during this round ticks from the next one.
        const std::size_t count = m_members.size();
        // A handler may add members and so move the vector's storage; an index survives that, an
        // iterator would not.
        for (std::size_t i = 0; i < count; ++i) {
            if (Timer* timer = m_members[i])
                timer->tick();
        }
        m_ticking = false;
        compact();
        // A round that changed nothing reached a state the watchers keep as it is: rest until
        // something else happens.
        if (g_changes != changesBefore) {
            m_quietRounds = 0;
        } else if (++m_quietRounds >= QuietRoundsBeforeRest && m_timer.isActive()) {
            // The first quiet round makes the count 1, the second 2, and the clock stops.
            m_timer.stop();
            m_resting = true;
        }
    }
    void compact() {
        m_members.erase(std::remove(m_members.begin(), m_members.end(), nullptr), m_members.end());
        if (m_members.empty())
            m_timer.stop();
    }

    static constexpr int QuietRoundsBeforeRest = 2;
    QTimer m_timer;
    std::vector<Timer*> m_members;
    bool m_ticking = false;
    bool m_resting = false;
    int m_quietRounds = 0;
};

} // namespace

void noteChange() {
    ++g_changes;
}
std::uint64_t changeCount() {
    return g_changes;
}
void noteActivity() {
    WatcherClock::instance().wake();
}

Timer::Timer(const QString& name, int intervalMs, bool enabled)
    : m_name(name), m_interval(intervalMs), m_enabled(enabled) {}

Timer::~Timer() {
    // The clock holds plain pointers, so a watcher must leave before it is destroyed.
    if (isWatcher())
        WatcherClock::instance().leave(this);
}

// update() reads this flag, so a timer that is already running keeps going until its next
// update().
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
    // Returning before noteChange() lets a watcher that sets the same value on each tick still
    // count as quiet.
    if (enabled == m_enabled)
        return;
    noteChange();
    m_enabled = enabled;
    update();
}

void Timer::setInterval(int intervalMs) {
    if (intervalMs == m_interval)
        return;
    noteChange();
    // This must precede the assignment, because isWatcher() looks at m_interval: going from 5 to
    // 50, the timer would otherwise stay in the clock.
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
    // An interval of 0 also lands here, but with running false it just leaves.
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
    // Starting an active QTimer again would restart its period, so an unchanged one is left alone.
    if (!m_timer->isActive() || m_timer->interval() != m_interval)
        m_timer->start(m_interval);
}

void Timer::tick() {
    if (!m_enabled || m_interval <= 0 || !onTick)
        return;
    dispatch(onTick);
}

} // namespace ui
