#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/characters/character_states.h"
#include "game/characters/character_type.h"
#include "game/core/system.h"

namespace skerry::engine {
class Mesh;
}

namespace skerry::game {

class Character;

/// Loads the scene in which the main menu shows the player's character.
class System_Garage : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_Garage> singleton;

    std::string garageName;

    void Load() override;
};

/// Keeps a copy of the player's model on show, dressed as stored, and replaces it when another model is wanted.
class GarageController : public Component {
public:
    static constexpr std::string_view kFigureName = "PresentationCharacter";
    /// Anyone may write it; the controller follows on its next frame.
    static inline CharacterType wantedChType = CharacterType::Default;

    static std::vector<CharacterType> getAvailableModels();
    static CharacterType getDefaultCharacter();
    static bool isAllowedChar(CharacterType type);
    /// Gives the figure on show, if there is one, the stored garments and colours.
    static void internalSetPresentationCharacterLookFromPrefs();
    /// Takes the life out of a fresh character and holds it in one pose. Its `Character` lasts until the frame's end.
    static void makeStatue(Character& character, CharacterState pose);

    void setCharacterType(CharacterType type);
    void spawnPresentationChar();
    void MakeDefaultCharacterCloth();

    static void describe(Fields<GarageController>& fields);
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void removeFigure();
    void placeFigure(Vec3 ownScale);
    void showFullDetail();
    void giveHighDetailBody();
    void dressFigure();
    static void resetLookOnFirstRun();
    static Task garageSetPresentationCharacterLookFromPrefs();

    static inline bool wasFirstTimeSetup = false;

    std::shared_ptr<Mesh> hdMesh;
    Ref<Object> presentationChrSpawn;
    Ref<Character> presentationChr;
    Ref<Object> presentationGO;
    CharacterType chType = CharacterType::Default;
};

}  // namespace skerry::game
