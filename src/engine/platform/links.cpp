#include "engine/platform/links.h"

#include <SDL2/SDL.h>

#include "engine/base/log.h"
#include "engine/platform/http.h"

namespace skerry::engine {

std::function<void(const std::string&)> Links::opener = [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::warning("Cannot open {}: {}", url, SDL_GetError());
};

void Links::open(std::string_view url) {
    if (isWebAddress(url) || url.starts_with("market://")) {
        opener(std::string(url));
    } else if (!url.empty()) {
        Log::warning("Refusing to open {}", url);
    }
}

}  // namespace skerry::engine
