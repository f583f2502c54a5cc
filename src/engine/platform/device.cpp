/*
 * Gathers a description of the machine from uname, SDL, sysfs and the preferences, once, into one
 * shared `Device` that later callers read or change. What a source cannot tell is left empty, zero
 * or unknown instead of failing. The first call reads the preferences, and may write them, so it
 * belongs after `installPlatform` has opened them.
 */
#include "engine/platform/device.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>

#include <fstream>
#include <memory>
#include <random>

#include "engine/base/text.h"
#include "engine/platform/preferences.h"

namespace skerry::engine {
namespace {

constexpr std::string_view kUniqueIdKey = "device_id";

// The game's own generator is seeded for replays, which would give every player the same id.
std::string storedUniqueId() {
    if (!Preferences::has(kUniqueIdKey)) {
        std::random_device draw;
        // Each draw is padded to eight digits, so the id always has 32.
        Preferences::setString(kUniqueIdKey, format("{:08x}{:08x}{:08x}{:08x}", draw(), draw(), draw(), draw()));
    }
    return Preferences::getString(kUniqueIdKey);
}

std::string preferredLanguage() {
    // SDL hands over an allocated list for the caller to free. An entry without a language ends
    // it, so the check below catches an empty list too.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return {};
    return locale->country ? format("{}_{}", locale->language, locale->country) : locale->language;
}

int processorMegahertz() {
    int kilohertz = 0;
    // A missing file leaves 0; 3600000 kHz becomes 3600 MHz.
    std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
    return kilohertz / 1000;
}

BatteryStatus toBatteryStatus(SDL_PowerState state) {
    switch (state) {
        case SDL_POWERSTATE_ON_BATTERY: return BatteryStatus::Discharging;
        case SDL_POWERSTATE_CHARGING: return BatteryStatus::Charging;
        case SDL_POWERSTATE_CHARGED: return BatteryStatus::Full;
        default: return BatteryStatus::Unknown;
    }
}

Device inspect() {
    Device device;
    utsname system{};
    uname(&system);
    device.uniqueId = storedUniqueId();
    device.model = format("PC ({})", system.machine);
    device.name = system.nodename;
    device.operatingSystem = format("{} {}", system.sysname, system.release);
    device.language = preferredLanguage();
    device.memoryMegabytes = SDL_GetSystemRAM();
    device.processorMegahertz = processorMegahertz();

    int percent = -1;
    device.batteryStatus = toBatteryStatus(SDL_GetPowerInfo(nullptr, &percent));
    // SDL reports an unknown charge as -1, which divided would give -0.01 in place of the -1 that
    // `batteryLevel` starts with.
    if (percent >= 0) device.batteryLevel = static_cast<float>(percent) / 100;
    return device;
}

}  // namespace

Device& Device::current() {
    static Device device = inspect();
    return device;
}

}  // namespace skerry::engine
