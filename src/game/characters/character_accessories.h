#pragma once

#include <memory>
#include <vector>

#include "game/prelude.h"

namespace skerry::engine {
class Texture;
}

// Small components that a scene may put on or near a character.

namespace skerry::game {

class Character;

/// Floats round its target, bobbing and pulling faces.
class GhostController : public Component {
public:
    Ref<Object> rotationTarget;
    float rotationSpeed = 15;  ///< Degrees a second.
    float shakeRange = 0.3f;   ///< Metres up and down.
    float shakeSpeed = 1.5f;   ///< Bobs in each round.
    std::vector<std::shared_ptr<Texture>> faceTextures;

    /// Ignores an index that names no face.
    void ChangeFace(int index);

    static void describe(Fields<GhostController>& fields);
    void onCreate() override;
    void onUpdate() override;

private:
    void updateRotation();
    void updateFace();

    Ref<Object> parentGameObject;
    float startLocalPosY = 0;
    float nextFaceChangeTime = 0;
};

/// Holds vests and helmets to try on a model, and starts with all of them off.
class AttachmentTester : public Component {
public:
    std::vector<Ref<Object>> vests;
    std::vector<Ref<Object>> helmets;

    static void describe(Fields<AttachmentTester>& fields);
    void onCreate() override;
};

/// Shows what a bot is thinking, above its head.
class CharacterDebugText : public Component {
public:
    Ref<Character> ch;

    static void describe(Fields<CharacterDebugText>& fields);
    void onCreate() override;
    void onUpdate() override;
};

}  // namespace skerry::game
