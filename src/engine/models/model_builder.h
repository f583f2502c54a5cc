#pragma once

#include "engine/models/model.h"

namespace skerry::engine {

/// Builds the model that a `use` line names, with that line's options.
Model buildModel(const ScriptLine& use);

}  // namespace skerry::engine
