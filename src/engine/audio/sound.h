#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/content/node.h"

namespace skerry::engine {

/// A sound of content/sounds. Loading one only reads its recipe; it is synthesised when a device first needs it.
class Sound {
public:
    /// Throws `ContentError` for an unknown name or a bad recipe.
    static std::shared_ptr<Sound> load(std::string_view name);
    static std::shared_ptr<Sound> fromContent(const Node& name);
    static std::vector<std::string> names();

    Sound(std::string name, SoundRecipe recipe) : name(std::move(name)), recipe(std::move(recipe)) {}

    const std::string name;
    const SoundRecipe recipe;
    const float length = recipe.length();  ///< In seconds.
};

}  // namespace skerry::engine
