/*
 * Parses one YAML document into immutable nodes. `Node::parse` feeds the text to yaml-cpp, whose
 * events land in the handler. The start of a list or map pushes a collection on the `open` stack;
 * its end pops the collection, seals it and appends it to the parent, so children are sealed
 * before what holds them. A node that arrives while the stack is empty is the document. Syntax
 * errors leave as `ContentError` with file and line.
 */
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/node/node.h>  // The parser only declares it, which reads as a slip for our own `Node`.
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/base/text.h"
#include "engine/content/node_data.h"

namespace skerry::engine {

/// Builds nodes straight from the parser's events, which is several times faster than going through its own tree.
class NodeParser final : public YAML::EventHandler {
public:
    explicit NodeParser(std::string_view fileName) : file(std::make_shared<std::string>(fileName)) {}

    Node result() const { return document ? document : begin(Kind::Empty, YAML::Mark()).sealed(); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { finish(begin(Kind::Empty, mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is recorded only when its node is finished, so it is still unknown inside its
        // own collection. An alias shares the anchored node, which keeps the line where it was
        // first written.
        if (!anchors.contains(anchor)) throw YAML::ParserException(mark, "an alias inside its own anchor");
        append(anchors[anchor]);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        Node::Data scalar = begin(Kind::Scalar, mark);
        scalar.text = value;
        finish(std::move(scalar), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({begin(Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({begin(Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

private:
    using Kind = Node::Data::Kind;

    struct Collection {
        Node::Data data;
        YAML::anchor_t anchor;
        Node key;     ///< Of a map, while its value is awaited.
        Node merged;  ///< What "<<" brought in.
    };

    Node::Data begin(Kind kind, const YAML::Mark& mark) const {
        // Marks count lines from 0, messages from 1.
        return {.kind = kind, .file = file, .line = mark.line + 1};
    }

    void close() {
        Collection closed = std::move(open.back());
        open.pop_back();
        const Node node = std::move(closed.data).sealed();
        // The merged map is the base, so the map's own keys win wherever "<<" was written: {<<:
        // {a: 1, b: 2}, b: 3} gives {a: 1, b: 3}.
        finish(closed.merged ? closed.merged.overlaid(node) : node, closed.anchor);
    }

    void finish(Node::Data&& data, YAML::anchor_t anchor) { finish(std::move(data).sealed(), anchor); }

    void finish(const Node& node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        append(node);
    }

    void append(const Node& node) {
        if (open.empty()) {
            document = node;
        } else if (open.back().data.kind == Kind::List) {
            open.back().data.items.push_back(node);
        } else if (!open.back().key) {
            // In a map, keys and values arrive in turn, and a waiting `key` tells which of the two
            // this node is. A key without text still counts, because its node exists.
            open.back().key = node;
        } else {
            addEntry(open.back(), std::exchange(open.back().key, {}), node);
        }
    }

    static void addEntry(Collection& map, const Node& key, const Node& value) {
        auto& entries = map.data.entries;
        // Only the map's own entries are compared, before any merging, so a key that "<<" brings
        // in can be given again. A list or map used as a key fails in `text()`.
        if (std::ranges::count(entries, key.text(), &Node::Entry::key) > 0)
            key.fail(format("'{}' is given twice", key.text()));
        if (key.text() == "<<") {
            map.merged = value;
        } else {
            entries.push_back({key.text(), value});
        }
    }

    std::shared_ptr<const std::string> file;
    std::vector<Collection> open;
    std::map<YAML::anchor_t, Node> anchors;
    Node document;
};

Node Node::parse(std::string_view text, std::string_view fileName) {
    std::istringstream stream{std::string(text)};
    NodeParser builder(fileName);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
    return builder.result();
}

}  // namespace skerry::engine
