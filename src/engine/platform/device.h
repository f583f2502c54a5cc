#pragma once

#include <string>

namespace skerry::engine {

enum class Platform { Linux, Android, IOS };
enum class DeviceType { Unknown, Handheld, Console, Desktop };
enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

/// What the game runs on.
struct Device {
    Platform platform = Platform::Linux;
    DeviceType type = DeviceType::Desktop;
    std::string uniqueId;  ///< Drawn at the first start and kept in the preferences; it tells nothing of the hardware.
    std::string model;
    std::string name;
    std::string operatingSystem;
    std::string language;  ///< As "en" or "zh_TW"; empty when unknown.
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    float batteryLevel = -1;  ///< From 0 to 1; -1 when unknown.
    int memoryMegabytes = 0;
    int processorMegahertz = 0;
    // The graphics figures are the least that OpenGL ES 3.0 guarantees, until the renderer knows better.
    int maxTextureSize = 2048;
    int maxCubemapSize = 2048;
    int graphicsMemoryMegabytes = 0;
    bool supportsTouchPressure = false;

    /// This machine, looked at on first use. A test may assign another.
    static Device& current();
};

}  // namespace skerry::engine
