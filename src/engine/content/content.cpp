/*
 * Finds content files under an ordered list of root folders, and reads, parses and lists them.
 * `Catalogue` adds an index from top-level keys to the files that define them, built on first use,
 * and fetches an entry through the parsed file. Parsed files stay in memory for the rest of the
 * run.
 */
#include "engine/content/content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/text.h"

namespace skerry::engine {

namespace fs = std::filesystem;

namespace {

// Climbs from the running program's folder, which Linux gives through /proc, until a folder holds
// content/palette.yaml. A program in /a/build/bin tries that folder, then /a/build, then /a; the
// climb ends before the filesystem root itself.
fs::path findRoot() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "content" / "palette.yaml")) return folder / "content";
    }
    throw ContentError(format("there is no content folder above {}", program.string()));
}

std::vector<fs::path>& roots() {
    static std::vector<fs::path> folders{findRoot()};
    return folders;
}

/// The key that a line defines, if it is a top-level one. Keys that start with a dot only hold anchors.
std::optional<std::string> topLevelKey(std::string_view line) {
    if (line.empty() || contains(" \t#-.]}", line.substr(0, 1))) return std::nullopt;
    // A quoted key runs to the next quote, so a colon inside it belongs to the name: `"a: b": 1`
    // defines `a: b`.
    if (line.front() == '"') return std::string(line.substr(1, line.find('"', 1) - 1));
    const auto colon = line.find(':');
    return colon == std::string_view::npos ? std::nullopt : std::optional(std::string(trim(line.substr(0, colon))));
}

}  // namespace

const fs::path& Content::root() {
    return roots().front();
}

void Content::addRoot(fs::path folder) {
    roots().push_back(std::move(folder));
}

bool Content::exists(std::string_view path) {
    return fs::is_regular_file(locate(path));
}

fs::path Content::locate(std::string_view path) {
    const auto holder =
        std::ranges::find_if(roots(), [&](const fs::path& folder) { return fs::exists(folder / path); });
    // The first root that has the path wins, so an added root can supply new files but not replace
    // those of the main one. If none has it, the result is a missing path under the main root, for
    // which `exists` is false and `read` throws.
    return (holder == roots().end() ? root() : *holder) / path;
}

std::string Content::read(std::string_view path) {
    const std::ifstream file(locate(path), std::ios::binary);
    if (!file) throw ContentError(format("content/{}: cannot be read", path));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

const Node& Content::yaml(std::string_view path) {
    static std::map<std::string, Node, std::less<>> parsed;
    if (const auto known = parsed.find(path); known != parsed.end()) return known->second;
    // Map entries stay in place when others are added, so the returned reference remains valid. If
    // reading or parsing throws, nothing is stored and the next call tries again.
    return parsed.emplace(path, Node::parse(read(path), format("content/{}", path))).first->second;
}

std::vector<std::string> Content::list(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    for (const fs::path& top : roots()) {
        if (!fs::is_directory(top / folder)) continue;
        for (const auto& file : fs::recursive_directory_iterator(top / folder)) {
            // Relative to its root, so the path can be passed back to `read` or `yaml`.
            const std::string path = file.path().lexically_relative(top).generic_string();
            if (file.is_regular_file() && path.ends_with(extension)) paths.push_back(path);
        }
    }
    // Directory iteration has no fixed order; sorting makes the list, and which of two duplicate
    // definitions `index` meets first, predictable.
    std::ranges::sort(paths);
    return paths;
}

Color Content::color(std::string_view name) {
    return yaml("palette.yaml").require(name).as<Color>();
}

Catalogue::Catalogue(std::string kind, std::vector<std::string> folders)
    : kind(std::move(kind)), folders(std::move(folders)) {}

const std::map<std::string, std::string, std::less<>>& Catalogue::index() const {
    if (indexed) return files;
    // Clears what an attempt that threw has left behind, as its keys would now be reported as
    // duplicates.
    files.clear();
    for (const std::string& folder : folders) {
        for (const std::string& path : Content::list(folder, ".yaml")) {
            int lineNumber = 0;
            // Only scans the lines for keys; the YAML itself is parsed when an entry of the file
            // is fetched.
            for (const std::string& line : split(Content::read(path), '\n')) {
                ++lineNumber;
                const auto name = topLevelKey(line);
                // A failed `emplace` leaves the earlier entry alone, so the message below can name
                // the file that defined the key first.
                if (!name || files.emplace(*name, path).second) continue;
                throw ContentError(format("content/{}:{}: the {} '{}' is also defined in {}", path, lineNumber, kind,
                                          *name, files[*name]));
            }
        }
    }
    indexed = true;
    return files;
}

bool Catalogue::has(std::string_view name) const {
    return index().contains(name);
}

const std::string& Catalogue::fileOf(std::string_view name) const {
    const auto entry = index().find(name);
    if (entry == index().end()) throw ContentError(format("unknown {} '{}'", kind, name));
    return entry->second;
}

Node Catalogue::operator[](std::string_view name) const {
    return Content::yaml(fileOf(name)).require(name);
}

Node Catalogue::operator[](const Node& name) const {
    // Checked ahead of `fileOf`, so that an unknown name is reported through the node that holds
    // it.
    if (!has(name.text())) name.fail(format("unknown {} '{}'", kind, name.text()));
    return (*this)[name.text()];
}

std::vector<std::string> Catalogue::names() const {
    std::vector<std::string> all;
    // The map's order makes the names sorted, whichever files they come from.
    for (const auto& [name, file] : index()) all.push_back(name);
    return all;
}

}  // namespace skerry::engine
