#pragma once

// What nearly every file of the game uses: the scene core, maths, texts and the log.

#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace skerry::game {

using namespace engine;

}  // namespace skerry::game
