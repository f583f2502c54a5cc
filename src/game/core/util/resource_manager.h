#pragma once

#include <string>

#include "game/prelude.h"

namespace skerry::game {

/// Downloads zip archives and unpacks each into "Resources/NAME" in the data folder.
class ResourceManager : public Component {
public:
    static inline Ref<ResourceManager> singleton;

    /// A failure is logged, and not retried.
    void FetchResource(std::string url, std::string name);

    void onCreate() override { singleton = this; }

private:
    static Task FetchResourceCoroutine(std::string url, std::string name);
};

/// Fetches the archive of the setting "links.test_archive", if there is one.
class SampleDownloadUnzip : public Component {
public:
    void onStart() override;
};

}  // namespace skerry::game
