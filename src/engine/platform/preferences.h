#pragma once

#include <string>
#include <string_view>

#include "engine/platform/files.h"

namespace skerry::engine {

/// The player's small values, kept between runs. A key that is missing, or holds another type, reads as the fallback.
/// Changes reach the disk by themselves, within a second and at exit.
class Preferences {
public:
    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});

    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);

    static bool has(std::string_view key);

    /// Replaces all values by those of `file`, where later changes go too. A damaged file is renamed and so kept.
    /// Until this is called, values live in memory only.
    static void open(const Path& file);
    /// Replaces all values by those of a file's bytes. Throws `DataError` for damaged ones.
    static void parse(ByteSpan bytes);
    /// Writes the file if anything has changed.
    static void flush();
};

}  // namespace skerry::engine
