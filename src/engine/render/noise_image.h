#pragma once

#include "engine/render/image.h"

namespace skerry::engine {

/// The seamless pattern behind water, ground and clouds. Red and green are the slopes of ripples, blue is the distance
/// from the wall of a cell, and alpha holds billows.
Image makeNoiseImage();

}  // namespace skerry::engine
