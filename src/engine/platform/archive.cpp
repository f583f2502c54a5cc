/*
 * Unpacks zlib streams and zip archives held in memory, with a cap on what comes out. Both paths
 * decode one fixed-size chunk at a time and pass it to `append`, which enforces the cap.
 * `ZipArchive` lists the entry names when it is built, and `extractAll` then filters those names,
 * reads each remaining entry and writes it to disk.
 */
#include "engine/platform/archive.h"

#define ZLIB_CONST
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>

#include "engine/base/text.h"

namespace skerry::engine {
namespace {

using Chunk = std::array<std::uint8_t, 16384>;

void append(Bytes& bytes, ByteSpan more, std::size_t maxSize) {
    // Checked before the insert, so the buffer does not grow past the cap even for a moment.
    if (bytes.size() + more.size() > maxSize) throw DataError("The unpacked data is too large");
    bytes.insert(bytes.end(), more.begin(), more.end());
}

zip* openInMemory(ByteSpan bytes) {
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (archive) return archive;
    // libzip takes over the source only when opening succeeds; after a failure it still has to be
    // freed here. Freeing null does nothing.
    zip_source_free(source);
    throw DataError("This is no readable zip archive");
}

/// An entry's path relative to the folder it is unpacked into; nothing if it is no file inside that folder.
std::optional<Path> fileInsideFolder(std::string name) {
    // Backslashes become separators first, so that each step of a path written with them is tested
    // on its own.
    std::ranges::replace(name, '\\', '/');
    // Normalising turns "a/../b.txt" into "b.txt" before the steps are tested. A name that is
    // empty or ends in "/" has no file name and yields nothing.
    const Path path = Path(name).lexically_normal();
    const bool isInside = std::ranges::all_of(path, [](const Path& step) { return isPlainFileName(step.string()); });
    return isInside && path.has_filename() ? std::optional(path) : std::nullopt;
}

}  // namespace

Bytes inflate(ByteSpan compressed, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, int (*)(z_stream*)> cleanup(&stream, inflateEnd);
    stream.next_in = compressed.data();
    stream.avail_in = static_cast<uInt>(compressed.size());

    Bytes bytes;
    Chunk chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = ::inflate(&stream, Z_NO_FLUSH);
        // Input that stops too early ends here too: zlib returns `Z_BUF_ERROR` once it can make no
        // progress, so the loop cannot spin.
        if (status != Z_OK && status != Z_STREAM_END) throw DataError("The compressed data is damaged");
        // Just the filled part of the chunk counts: 40000 bytes arrive as 16384, 16384 and 7232.
        append(bytes, {chunk.data(), chunk.size() - stream.avail_out}, maxSize);
    }
    return bytes;
}

// libzip reads from the member `bytes` without copying it. That member is declared before
// `archive`, so it is filled first and destroyed last.
ZipArchive::ZipArchive(Bytes archiveBytes) : bytes(std::move(archiveBytes)), archive(openInMemory(bytes), zip_discard) {
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        // An unreadable name is kept as an empty one, because a position in `names` must equal the
        // entry's index in the archive.
        names.emplace_back(name ? name : "");
    }
}

std::vector<Path> ZipArchive::extractAll(const Path& folder) const {
    std::vector<Path> files;
    // Shared by all entries: after one of 200 MiB, the next may hold at most 56 MiB.
    std::size_t allowance = kMaxUnpackedSize;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::optional<Path> relative = fileInsideFolder(names[index]);
        if (!relative) continue;
        const Bytes content = readEntry(index, allowance);
        allowance -= content.size();
        files.push_back(folder / *relative);
        if (const std::error_code error = writeFile(files.back(), content, DiskSync::Skip)) {
            throw DataError(format("Cannot unpack {}: {}", names[index], error.message()));
        }
    }
    return files;
}

// The size that an entry states may be a lie, so it is read until it ends.
Bytes ZipArchive::readEntry(std::size_t index, std::size_t maxSize) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), index, 0), zip_fclose);
    Bytes content;
    Chunk chunk;
    while (true) {
        // An entry that could not be opened counts as a read error, so both cases throw below.
        const zip_int64_t count = file ? zip_fread(file.get(), chunk.data(), chunk.size()) : -1;
        if (count < 0) throw DataError(format("The zip entry {} is damaged", names[index]));
        if (count == 0) return content;
        append(content, {chunk.data(), static_cast<std::size_t>(count)}, maxSize);
    }
}

}  // namespace skerry::engine
