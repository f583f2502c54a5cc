/*
 * Reads, writes, lists and deletes regular files, reporting refusals by the file system through
 * return values. Both read functions size their buffer by `fileSize`, which also turns away
 * folders and devices. `writeFile` fills a draft beside the target and renames it over the old
 * file only after the bytes, and the sync if wanted, have gone through.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace skerry::engine {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int file, ByteSpan bytes) {
    // One write may take only part of the bytes, or none when a signal interrupts it, so the rest
    // is offered again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code writeNewFile(const Path& path, ByteSpan bytes, DiskSync sync) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return lastError();
    std::error_code error = writeAll(file, bytes);
    if (!error && sync == DiskSync::Wait && ::fsync(file) != 0) error = lastError();
    // Closing happens after a failure too, or the descriptor would leak, but the first error is
    // the one reported.
    if (::close(file) != 0 && !error) error = lastError();
    return error;
}

}  // namespace

std::optional<std::uintmax_t> fileSize(const Path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const auto size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

std::optional<Bytes> readFile(const Path& path) {
    return readFileStart(path, std::numeric_limits<std::size_t>::max());
}

std::optional<Bytes> readFileStart(const Path& path, std::size_t count) {
    const auto size = fileSize(path);
    if (!size) return std::nullopt;
    try {
        Bytes bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(*size, count)));
        std::ifstream file(path, std::ios::binary);
        // A file that shrank since it was measured gives a short read and so nothing, while an
        // empty file gives empty bytes.
        if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
            return std::nullopt;
        }
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

std::error_code writeFile(const Path& path, ByteSpan bytes, DiskSync sync) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // In the same folder the rename stays within one file system, where it replaces the target in
    // one step.
    const Path draft = Path(path) += ".part";
    error = writeNewFile(draft, bytes, sync);
    if (!error) fs::rename(draft, path, error);
    if (error) removeFile(draft);
    return error;
}

bool fileExists(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool removeFile(const Path& path) {
    std::error_code ignored;
    // The check keeps `remove` from deleting an empty folder of that name.
    return fileExists(path) && fs::remove(path, ignored);
}

std::vector<Path> listFiles(const Path& folder) {
    std::vector<Path> files;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

bool isPlainFileName(std::string_view name) {
    // As signed chars, the bytes of UTF-8 letters such as é would be negative and count as control
    // characters.
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

}  // namespace skerry::engine
