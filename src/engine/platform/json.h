#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace skerry::engine {

/// A value in a JSON document. Asking for what is not there gives null, so look-ups chain:
/// `Json::parse(reply)["results"][0]["version"].text()`.
class Json {
public:
    /// Null for text that is not JSON.
    static Json parse(std::string_view text);

    Json operator[](std::string_view member) const;
    Json operator[](std::size_t index) const;

    bool isArray() const;
    /// The number of an array's elements; 0 for any other value.
    std::size_t size() const;
    /// Nothing unless the value is a string.
    std::optional<std::string> text() const;

private:
    struct Node;
    std::shared_ptr<const Node> node;
};

}  // namespace skerry::engine
