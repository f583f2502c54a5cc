#pragma once

#include "engine/content/node.h"

namespace skerry::engine {

struct Node::Data {
    /// A key with no value is `Empty`: it reads as an empty text, list or map.
    enum class Kind { Empty, Scalar, List, Map };

    Kind kind = Kind::Empty;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
    bool hasParameters = false;  ///< A "$" stands somewhere inside.

    /// Turns finished data into a node.
    Node sealed() &&;
};

}  // namespace skerry::engine
