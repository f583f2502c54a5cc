/*
 * Builds a ZIP archive in memory, gathering local headers with their contents in one writer and
 * the central directory in another, which is appended at the end.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/digest.h"

namespace skerry::engine {

struct ZipEntry {
    std::string name;
    std::string content;
};

/// An uncompressed archive, with whatever names it is given.
inline Bytes makeZip(const std::vector<ZipEntry>& entries) {
    ByteWriter files, directory;
    for (const auto& [name, content] : entries) {
        ByteWriter header;
        header.u16(20).u16(0).u16(0).u32(0).u32(crc32(asBytes(content)));
        header.u32(std::ssize(content)).u32(std::ssize(content)).u16(std::ssize(name)).u16(0);
        // Ends with the offset of this entry's local header, so it must be written before files
        // grows. After a first entry "a" holding "hi", the second gets 30 + 1 + 2 = 33.
        directory.u32(0x02014B50).u16(20).bytes(header.data()).u16(0).u16(0).u16(0).u32(0).u32(std::ssize(files));
        directory.bytes(asBytes(name));
        files.u32(0x04034B50).bytes(header.data()).bytes(asBytes(name)).bytes(asBytes(content));
    }
    const auto directoryStart = std::ssize(files);
    files.bytes(directory.data()).u32(0x06054B50).u32(0).u16(std::ssize(entries)).u16(std::ssize(entries));
    return files.u32(std::ssize(directory)).u32(directoryStart).u16(0).data();
}

}  // namespace skerry::engine
