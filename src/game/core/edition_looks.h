#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/core/edition.h"
#include "game/prelude.h"

namespace skerry::engine {
class Text;
class Texture;
}  // namespace skerry::engine

namespace skerry::game {

class ItemPickup;

/// Removes its object from every edition but one.
class GameSpecificObject : public Component {
public:
    ProjectType onlyForType = 0;

    void onStart() override;
    static void describe(Fields<GameSpecificObject>& fields);
};

/// Takes the credit for edition 1's character model out of its object's text in the other editions.
class RemoveTarvoModelCredit : public Component {
public:
    static constexpr std::string_view kCreditLine = "Tarvian model by the Skerry team";

    Ref<Text> txt;  ///< The text on its own object, if it has one.

    void onStart() override;
};

/// The ground textures of one edition.
struct WorldSkinSet {
    ProjectType project = 0;
    std::shared_ptr<Texture> tex_grass, tex_rock, tex_platform, tex_ground;
};

/// Markers that scenes may carry.
class WorldReskinner : public Component {};
class CensoredQuickGame : public Component {};

/// Turns the browns of the interface green in edition 12.
class GUIReskinner {
public:
    /// Recolours the images of all loaded scenes. Doing so twice changes nothing more.
    static void updateSkinning();
    static Color translateColor(Color color);
    /// Replaces a colour near `wanted` by the opaque `target`, both in 0..255, and answers whether it did.
    static bool translateColor2(Color& color, Int3 wanted, Int3 target);
};

class Censorship {
public:
    /// For names of maps and servers.
    static std::string censorText(std::string_view text);
    /// For what players write. It filters only while the game counts as unreleased.
    static std::string censorTextForUsernamesAndTexts(std::string_view text);
};

class ScalesHelper {
public:
    /// The size factor of characters, the same for every template.
    static float getCharScale(const Object* characterTemplate = nullptr);
    /// Enlarges flotsam in the editions that show it bigger.
    static void fixWorldItemScale(const Ref<ItemPickup>& pickup);
};

}  // namespace skerry::game
