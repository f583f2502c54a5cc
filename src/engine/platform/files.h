#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/platform/bytes.h"

namespace skerry::engine {

using Path = std::filesystem::path;

/// The whole of a regular file; nothing when it is missing, unreadable or too large to hold in memory.
std::optional<Bytes> readFile(const Path& path);
/// At most the first `count` bytes of a regular file; nothing as for `readFile`.
std::optional<Bytes> readFileStart(const Path& path, std::size_t count);
/// The size of a regular file in bytes; nothing when it is not one.
std::optional<std::uintmax_t> fileSize(const Path& path);

/// Whether a write waits until the bytes are on the disk. That survives a power cut, but can take a frame's time.
enum class DiskSync { Wait, Skip };

/// Replaces a file all at once, creating its folders: a failure leaves the old file as it was. Returns the failure,
/// which is `std::errc::no_space_on_device` for a full disk.
[[nodiscard]] std::error_code writeFile(const Path& path, ByteSpan bytes, DiskSync sync = DiskSync::Wait);

/// Whether a regular file is there. Never throws.
bool fileExists(const Path& path);

/// Deletes a file if it is there; returns whether it was.
bool removeFile(const Path& path);

/// The regular files directly in a folder, sorted; none when the folder is missing.
std::vector<Path> listFiles(const Path& folder);

/// Whether `folder / name` stays directly in the folder: not empty, not "." or "..", no separator or control character.
bool isPlainFileName(std::string_view name);

}  // namespace skerry::engine
