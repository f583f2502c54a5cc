#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"

struct zip;

namespace skerry::engine {

/// Inflates one zlib stream. Throws `DataError` when it is damaged, cut short or holds more than `maxSize` bytes.
Bytes inflate(ByteSpan compressed, std::size_t maxSize);

/// A zip archive from a source that is not trusted. Whatever is wrong with it throws `DataError`.
class ZipArchive {
public:
    static constexpr std::size_t kMaxUnpackedSize = std::size_t{256} << 20;  ///< Of all entries together, in bytes.

    explicit ZipArchive(Bytes bytes);

    /// In the archive's order. Folders end in "/".
    const std::vector<std::string>& entryNames() const { return names; }

    /// Unpacks every entry below `folder`, overwriting what is there, and returns the files in the archive's order.
    /// Entries whose names lead elsewhere are left out.
    std::vector<Path> extractAll(const Path& folder) const;

private:
    Bytes readEntry(std::size_t index, std::size_t maxSize) const;

    Bytes bytes;
    std::unique_ptr<zip, void (*)(zip*)> archive;
    std::vector<std::string> names;
};

}  // namespace skerry::engine
