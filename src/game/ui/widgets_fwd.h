#pragma once

// The toolkit's classes, for headers that only refer to them.

#include "game/prelude.h"

namespace skerry::engine {

class Button;
class Dropdown;
class Graphic;
class Image;
class InputField;
class OpacityGroup;
class RawImage;
class ScrollView;
class Slider;
class Sprite;
class Text;
class Texture;
class Toggle;
class Widget;

}  // namespace skerry::engine
