#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace skerry::engine {

/// The caches that keep loaded assets for whoever asks for them next. Each can let go of the entries that nobody
/// outside it holds any more; such an asset is read again when it is next asked for.
class AssetCaches {
public:
    /// `sweep` drops the entries that only its cache holds, and says how many it dropped. It lives as long as the
    /// program, so a cache that is a static registers once, on its first use.
    static void add(std::function<std::size_t()> sweep);
    /// Drops every unused asset, also those that only the dropped ones held, and says how many it dropped. Safe at any
    /// time on the main thread: an asset still in use stays, and so does everything it holds.
    static std::size_t unloadUnused();
    /// Has `unloadUnused` run at the end of this frame, when the objects destroyed in it are gone.
    static void requestUnloadUnused() { isRequested = true; }
    /// Runs a requested `unloadUnused`; the frame loop calls this last.
    static void carryOutRequest() {
        if (isRequested) unloadUnused();
    }

private:
    static inline bool isRequested = false;
};

/// A cache of shared assets by name that takes part in `AssetCaches::unloadUnused`.
template <class T>
class AssetCache {
public:
    using Entries = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    AssetCache() {
        AssetCaches::add(
            [this] { return std::erase_if(entries, [](const auto& entry) { return entry.second.use_count() == 1; }); });
    }
    AssetCache(const AssetCache&) = delete;
    AssetCache& operator=(const AssetCache&) = delete;

    Entries entries;
};

}  // namespace skerry::engine
