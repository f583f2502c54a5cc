/*
 * Reads the real clock and the calendar from the system or, once `simulate` has set an epoch, from
 * the time counted in `realElapsed`.
 */
#include "engine/scene/time.h"

#include <ctime>

namespace skerry::engine {

namespace chrono = std::chrono;

namespace {

const chrono::steady_clock::time_point programStart = chrono::steady_clock::now();

chrono::system_clock::duration asDuration(double seconds) {
    return chrono::duration_cast<chrono::system_clock::duration>(chrono::duration<double>(seconds));
}

}  // namespace

double Time::real() {
    return simulatedEpoch ? realElapsed : chrono::duration<double>(chrono::steady_clock::now() - programStart).count();
}

chrono::system_clock::time_point Time::calendar() {
    return simulatedEpoch ? *simulatedEpoch + asDuration(realElapsed) : chrono::system_clock::now();
}

LocalDate Time::localDate() {
    const std::time_t moment = chrono::system_clock::to_time_t(calendar());
    std::tm local{};
    localtime_r(&moment, &local);
    // `tm` counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Time::simulate(chrono::system_clock::time_point start) {
    // With 30 seconds already run and a start of 12:00:00 the epoch is 11:59:30, so `calendar`
    // answers 12:00:00 now.
    simulatedEpoch = start - asDuration(realElapsed);
}

}  // namespace skerry::engine
