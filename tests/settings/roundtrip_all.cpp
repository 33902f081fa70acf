// Opt-in check, not part of the test run: every finite 32-bit float, widened, written and read
// back, then narrowed, is unchanged. Takes minutes; splits the work across all cores.
#include "settings/numbertext.h"

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Only the first character of the argument is used; without one the separator is a point.
    const QChar sep = argc > 1 ? QChar(QLatin1Char(argv[1][0])) : QChar(u'.');
    // An optional second argument checks only the first N bit patterns.
    const std::uint64_t last = argc > 2 ? std::strtoull(argv[2], nullptr, 0) - 1 : 0xffffffffu;
    // hardware_concurrency may return 0. No worker would then start, and the run would pass with
    // nothing checked.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::uint64_t> checked{0}, failed{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            std::uint64_t localChecked = 0;
            // The workers share the patterns by stride: with 8 threads, worker 3 takes 3, 11, 19
            // and so on. The counter has 64 bits because a 32-bit one would wrap past 0xffffffff
            // and the loop would not end.
            for (std::uint64_t bits = t; bits <= last; bits += threads) {
                float f;
                const auto b = static_cast<std::uint32_t>(bits);
                std::memcpy(&f, &b, sizeof f);
                if (!std::isfinite(f))
                    continue;
                ++localChecked;
                long double back = 0;
                const QString text = FloatToStr(static_cast<long double>(f), sep);
                // Text that cannot be read back becomes NAN, which equals nothing and so counts as
                // a mismatch.
                const float narrowed =
                    TryStrToFloat(text, sep, back) ? static_cast<float>(back) : NAN;
                // Signs are compared as well, but not for zero, since -0 may come back as 0.
                if (!(narrowed == f && std::signbit(narrowed) == std::signbit(f)) &&
                    !(f == 0 && narrowed == 0)) {
                    // Counts each mismatch but prints only the first 20 across the threads.
                    if (failed++ < 20)
                        std::printf("mismatch: %08x %s\n", b, qPrintable(text));
                }
            }
            // Added once per worker, so the threads do not contend for the counter on each float.
            checked += localChecked;
        });
    }
    for (auto& w : workers)
        w.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%llu finite floats checked with separator '%c', %llu mismatches, %.0f s on %u "
                "threads\n",
                static_cast<unsigned long long>(checked.load()), char(sep.unicode()),
                static_cast<unsigned long long>(failed.load()), seconds, threads);
    return failed == 0 ? 0 : 1;
}
