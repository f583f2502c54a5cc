#pragma once

#include <string_view>

#include "game/characters/character_states.h"
#include "game/characters/character_type.h"
#include "game/items/item_type.h"
#include "game/prelude.h"

namespace skerry::engine {
class Animator;
}

namespace skerry::game {

class Character;
class CharacterInput;
class NetPlayer;

/// Turns the state of a `Character` into animation: chooses the body and torso states, reports the end of one-shot
/// torso animations, bends the spine towards the aim, and wears the helmet.
class CharacterAnimator : public Component {
public:
    static constexpr float weaponChangeAnimSpeedTPP = 2;
    static constexpr float weaponChangeAnimSpeedFPP = 10;
    static constexpr float weaponReloadAnimSpeedTPP = 1.5f;
    static constexpr float weaponReloadAnimSpeedFPP = 10;
    static constexpr float minSideMoveToUseStrafeAnim = 0.5f;

    CharacterState state = CharacterState::UnarmedIdle;
    CharacterTorsoState torsoState = CharacterTorsoState::Unarmed;
    bool bAutoAnimate = true;           ///< The states follow the character.
    bool doNotFreezeAnimation = false;  ///< Keeps playing while the game is paused, as a preview does.
    Ref<Object> bone_head;
    Ref<Object> curHelmet;
    float helmetHp = 0;
    float pitchDelta = 0.31f;  ///< The share of the look pitch that each spine bone takes.
    /// Extra turn of the Brompels' neck, in degrees.
    float brompleHeadRotX = 0, brompleHeadRotY = 0, brompleHeadRotZ = 5;

    // For tuning poses: hold two states, or replace the aim's twist and pitch offset.
    bool USE_FORCED_STATES = false;
    CharacterState FORCED_BODY_STATE = CharacterState::UnarmedIdle;
    CharacterTorsoState FORCED_TORSO_STATE = CharacterTorsoState::Unarmed;
    bool useTuning = false;
    float yaw2 = 0;
    float pitchOff = 0;
    Vec3 testVec{};                ///< A spare for tuning.
    float swimAngleCurrent = -45;  ///< Kept for tuning the swimming pose.

    void setAnimation(CharacterState ant, bool bNoLerp);
    void setTorsoAnimation(CharacterTorsoState torso) { torsoState = torso; }
    /// The animator state that shows `s` without blending; empty when there is none.
    static std::string_view findStateNameForAnim(CharacterState s);
    void enableAnimationOverride() { bAutoAnimate = false; }
    void setBAllowHeadLook(bool b);
    void setLadderSpeed(float realLadderSpeed) { ladderSpeed = realLadderSpeed; }
    void onDamageTaken(Ref<Character> oh, float dmg, ItemType atkWpn);
    /// Looks the puppet up again, as a remote player's comes after the animator driver. The animator keeps its
    /// parameters while it is switched off, so they are written again only as the states change.
    void onRespawn();
    /// Has the next frame write every animator parameter again.
    void forceRefresh();
    float getWeaponChangeSpeed() const;
    float getWeaponReloadSpeed() const;
    /// Puts on, replaces or (with `None`) takes off the helmet.
    void setHelmet(ItemType helmetType);
    static float NormalizeAngle(float degrees);

    /// The kind of rig, as told from its bone names; it need not be the character's type.
    CharacterType rig() const { return charType; }
    bool bBlocky() const { return charType == CharacterType::Blocky; }
    bool bBunny() const { return charType == CharacterType::Bunny; }
    bool bBrompels() const { return charType == CharacterType::Brompels; }
    bool bQueen() const { return charType == CharacterType::Queen; }
    bool bSciFi() const { return charType == CharacterType::SciFi; }
    bool bWitch() const { return charType == CharacterType::PallidorDarkWitch; }
    bool bPallidorSoldier() const;
    bool bMagican() const;
    // Each setter makes the rig its kind, the first of a range, whatever it is given.
    void setBBlocky(bool) { charType = CharacterType::Blocky; }
    void setBBunny(bool) { charType = CharacterType::Bunny; }
    void setBBrompels(bool) { charType = CharacterType::Brompels; }
    void setBQueen(bool) { charType = CharacterType::Queen; }
    void setBSciFi(bool) { charType = CharacterType::SciFi; }
    void setBWitch(bool) { charType = CharacterType::PallidorDarkWitch; }
    void setBPallidorSoldier(bool) { charType = CharacterType::PallidorSoldierHead1; }
    void setBMagican(bool) { charType = CharacterType::Magican1; }

    static void describe(Fields<CharacterAnimator>& fields);
    void onCreate() override;
    void onUpdate() override;
    void onLateUpdate() override;

private:
    enum AnimatorLayer { kBodyLayer, kTorsoLayer, kFlinchLayer };

    /// How far the spine turns for the aim, in degrees for each bone.
    struct SpineBend {
        float twist = 0;
        float pitch = 0;
    };

    // character_animator.cpp
    CharacterState chooseBodyState() const;
    CharacterTorsoState chooseTorsoState();
    void writeParameters();
    void reportFinishedTorsoAnimation();

    // character_animator_bones.cpp
    void detectRig();
    void hangUnderParachute();
    SpineBend aimBend() const;
    void bendSpine(SpineBend bend);
    void lookAtCamera();
    void saveMuzzlePose();

    Ref<Animator> an;
    Ref<Character> ch;
    Ref<CharacterInput> ci;
    Ref<NetPlayer> np;  ///< The puppet of a remote player, if any.
    CharacterType charType = CharacterType::Default;
    Ref<Object> bone_spine, bone_spine1, bone_hips, bone_neck, bone_jaw;
    Ref<Object> tag_helmet;
    CharacterState prev_characterState = CharacterState::MaxCharacterStates;
    CharacterTorsoState prev_characterTorsoState = CharacterTorsoState::MaxCharacterTorsoStates;
    float ladderSpeed = 1;
    bool bAllowHeadLook = true;
    float curHeadYaw = 0;
};

}  // namespace skerry::game
