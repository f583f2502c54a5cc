#pragma once

#include "engine/render/bitmap.h"

namespace skerry::engine {

/// The seamless pattern behind water, ground and clouds. Red and green are the slopes of ripples, blue is the distance
/// from the wall of a cell, and alpha holds billows.
Bitmap makeNoiseImage();

}  // namespace skerry::engine
