/*
 * Applies the launch options for settings and preferences, then hooks recurring work into the
 * frame: posted work, ads and a preferences write at most once a second.
 */
#include "engine/modules.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/application.h"
#include "engine/platform/config.h"
#include "engine/platform/main_thread.h"
#include "engine/platform/preferences.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace skerry::engine {
namespace {

constexpr double kSecondsBetweenPreferenceWrites = 1;

void writePreferencesNowAndThen() {
    static double nextWrite = 0;
    if (Time::preciseNow() < nextWrite) return;
    nextWrite = Time::preciseNow() + kSecondsBetweenPreferenceWrites;
    Preferences::flush();
}

}  // namespace

/// Throws `ConfigError` for a bad settings file or master host.
void installPlatform() {
    const LaunchOptions& options = Application::options;
    // The file goes first, so a master host given at launch replaces one that the file names.
    if (!options.configFile.empty()) Config::load(options.configFile);
    if (!options.master.empty()) Config::setMasterHost(options.master);
    if (!options.dataDir.empty()) Preferences::open(options.dataDir / "preferences.bin");

    Frame::add(Phase::Input, MainThread::runPosted);
    Frame::add(Phase::Input, [] { AdService::update(Time::delta()); });
    Frame::add(Phase::Input, writePreferencesNowAndThen);
    // Without this, changes made since the last timed write would be lost on leaving.
    Frame::add(Phase::Shutdown, Preferences::flush);
}

}  // namespace skerry::engine
