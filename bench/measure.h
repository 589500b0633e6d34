#pragma once
// The measuring tools that both sides of the benchmarks share: clocks, CPU time, memory.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

namespace bench {

inline long long steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// CPU time of the calling process (user and system) as getrusage counts it.
inline long long cpuNs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval& t) { return t.tv_sec * 1000000000LL + t.tv_usec * 1000LL; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

inline long long residentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// CPU time of the whole process (every thread: Qt paints large areas on a thread pool).
inline long long processCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Runs the event loop for a while.
inline void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds (a paint sets it) or a second has passed.
inline void runUntil(const bool& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// The end of a start-up run, called from the first paint: once that paint and its children's
// are done (the frame is flushed), prints the steady clock and ends the process.
inline void reportPaintedAndExit() {
    QTimer::singleShot(0, [] {
        std::printf("painted %lld\n", steadyNs());
        std::fflush(stdout);
        std::_Exit(0);
    });
}

} // namespace bench
