#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace skerry::viewer {

using namespace engine;

/// "generated" stands for every mesh that the game builds at run time, "generated/Star" for one of them.
bool isGenerated(std::string_view name);
std::vector<std::string> generatedNames(std::string_view name);
/// Builds that mesh under `stand`, with a checked texture.
void createGenerated(const std::string& name, Object& stand);

}  // namespace skerry::viewer
