/*
 * Packs pictures into one square texture and hands out their coordinates. `find` looks a known
 * picture up; an unknown one it draws, gives a place on a shelf of matching height and pastes
 * there. Without room it sets `full`, and the next `tidy` then clears everything, so coordinates
 * handed out before that no longer hold.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/texture.h"

namespace skerry::engine {
namespace {

constexpr int kSide = 2048;
constexpr int kShelfStep = 8;
/// White, so that filtering does not darken the edges of pictures.
constexpr Color32 kBlank{255, 255, 255, 0};

/// A row of pictures of about one height.
struct Shelf {
    int y;
    int height;
    int used = 0;
};

std::map<Atlas::Key, Rect> pictures;
std::vector<Shelf> shelves;
bool full = false;

/// The bottom-left corner of a free place, with a pixel to spare all round.
std::optional<Int2> reserve(Int2 size) {
    size += 2;
    // A picture of 30 by 13 takes 32 by 15 with its border, and 15 rounds up to a shelf height of
    // 16.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](Shelf s) { return s.height == height && s.used + size.x <= kSide; });
    if (shelf == shelves.end()) {
        // Shelves are only ever added on top, so the last one marks where free space begins.
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + height > kSide || size.x > kSide) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, height});
    }
    // The 1 steps over the border: the first picture on the shelf at 0 gets (1, 1) and, if that
    // took 32, the next gets (33, 1).
    return Int2{std::exchange(shelf->used, shelf->used + size.x), shelf->y} + 1;
}

}  // namespace

Rect Atlas::find(const Key& key, const std::function<Bitmap()>& draw) {
    if (const auto known = pictures.find(key); known != pictures.end()) return known->second;

    const Bitmap bitmap = draw();
    const auto corner = reserve({bitmap.width, bitmap.height});
    if (!corner) {
        full = true;
        // Nothing is stored for the key, so the picture is drawn again at the next request.
        return {};
    }
    texture()->paste(bitmap, corner->x, corner->y);
    const Vec4 uv = Vec4(*corner, bitmap.width, bitmap.height) / static_cast<float>(kSide);
    return pictures[key] = {uv.x, uv.y, uv.z, uv.w};
}

const std::shared_ptr<Texture>& Atlas::texture() {
    static const auto texture = std::make_shared<Texture>(kSide, kSide, kBlank);
    return texture;
}

void Atlas::forget(const void* source) {
    // The place on the shelf stays taken until `tidy` clears a full atlas.
    std::erase_if(pictures, [source](const auto& picture) { return picture.first.source == source; });
}

void Atlas::tidy() {
    if (!std::exchange(full, false)) return;
    pictures.clear();
    shelves.clear();
    texture()->setImage(Bitmap(kSide, kSide, kBlank));
}

}  // namespace skerry::engine
