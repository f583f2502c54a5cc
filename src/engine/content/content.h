#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

namespace skerry::engine {

/// The content folder. Paths are relative to it, with forward slashes. Faults throw `ContentError`.
class Content {
public:
    /// The "content" folder nearest above the program.
    static const std::filesystem::path& root();
    /// Searches another folder of the same layout as well. Call it before anything is loaded.
    static void addRoot(std::filesystem::path folder);

    static bool exists(std::string_view path);
    static std::filesystem::path locate(std::string_view path);
    static std::string read(std::string_view path);
    /// Parsed once and kept.
    static const Node& yaml(std::string_view path);
    /// The files below `folder` that end in `extension` (".yaml"), sorted.
    static std::vector<std::string> list(std::string_view folder, std::string_view extension);

    /// A colour of content/palette.yaml.
    static Color color(std::string_view name);
};

/// The named definitions of one kind: the top-level keys of every YAML file in some folders. A file is parsed only when
/// one of its definitions is first asked for. A name may be defined once.
class Catalogue {
public:
    /// `kind` is for messages: "template", "sound".
    Catalogue(std::string kind, std::vector<std::string> folders);

    bool has(std::string_view name) const;
    /// Fails for an unknown name.
    Node operator[](std::string_view name) const;
    /// The definition that a scalar names; an unknown name fails at the scalar's line.
    Node operator[](const Node& name) const;
    std::vector<std::string> names() const;
    const std::string& fileOf(std::string_view name) const;

private:
    const std::map<std::string, std::string, std::less<>>& index() const;

    std::string kind;
    std::vector<std::string> folders;
    mutable std::map<std::string, std::string, std::less<>> files;
    mutable bool indexed = false;
};

}  // namespace skerry::engine
