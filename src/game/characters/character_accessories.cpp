/*
 * Runs three small scene components: a ghost circling a target, a set of wearable props and a text
 * label for a character. The ghost hangs from a separate parent object that follows the target and
 * turns, so it circles at its own offset while its height bobs and its face changes on a timer.
 * The props are only switched off at creation. The label is styled once and rewritten each frame
 * from the bot's state.
 */
#include "game/characters/character_accessories.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/world_text.h"
#include "game/characters/character.h"
#include "game/modes/ai/character_ai.h"

namespace skerry::game {

void GhostController::describe(Fields<GhostController>& fields) {
    fields.add("rotationTarget", &GhostController::rotationTarget)
        .add("rotationSpeed", &GhostController::rotationSpeed)
        .add("shakeRange", &GhostController::shakeRange)
        .add("shakeSpeed", &GhostController::shakeSpeed)
        .add("faceTextures", &GhostController::faceTextures);
}

void GhostController::onCreate() {
    parentGameObject = Object::create("GhostParent");
    parentGameObject->setPosition(rotationTarget->position());
    object()->setParent(parentGameObject);
    // Read after the parenting, as the bob is added to the height under the new parent.
    startLocalPosY = object()->localPosition().y;
}

void GhostController::onUpdate() {
    updateRotation();
    updateFace();
}

// Only the target's position is followed, so a turning target does not swing the ghost. The bob
// comes from the parent's heading, not from the clock: at 60 degrees, 60 * 1.5 is 90, whose sine
// is 1, so the ghost is 0.3 above its starting height.
void GhostController::updateRotation() {
    if (rotationTarget) parentGameObject->setPosition(rotationTarget->position());
    parentGameObject->rotateWorld(kUp * (rotationSpeed * Time::delta()));
    const float bob = std::sin(parentGameObject->angles().y * kDegToRad * shakeSpeed) * shakeRange;
    object()->setLocalPosition(withY(object()->localPosition(), startLocalPosY + bob));
}

void GhostController::updateFace() {
    if (Time::now() < nextFaceChangeTime) return;
    nextFaceChangeTime = Time::now() + static_cast<float>(Random::range(3, 5));
    // With no textures, ChangeFace turns down whatever index comes out.
    ChangeFace(Random::range(0, static_cast<int>(faceTextures.size())));
}

void GhostController::ChangeFace(int index) {
    if (index < 0 || index >= std::ssize(faceTextures)) return;
    get<Renderer>()->ownMaterial()->setTexture("_Face_texture", faceTextures[index]);
}

void AttachmentTester::describe(Fields<AttachmentTester>& fields) {
    fields.add("vests", &AttachmentTester::vests).add("helmets", &AttachmentTester::helmets);
}

void AttachmentTester::onCreate() {
    for (const Ref<Object>& vest : vests) vest->setActive(false);
    for (const Ref<Object>& helmet : helmets) helmet->setActive(false);
}

void CharacterDebugText::describe(Fields<CharacterDebugText>& fields) {
    fields.add("ch", &CharacterDebugText::ch);
}

void CharacterDebugText::onCreate() {
    const Ref<WorldText> tm = object()->getOrAdd<WorldText>();
    tm->color = Color::green;
    tm->bold = true;
    tm->lineHeight = 0.25f;
    tm->facesCamera = false;  // It takes the camera's heading instead, below.
}

void CharacterDebugText::onUpdate() {
    if (!ch) return;
    std::string& text = get<WorldText>()->text;
    // Cleared before the test, so a character without CharacterAI shows no text.
    text.clear();
    if (const Ref<CharacterAI> bot = ch->get<CharacterAI>()) {
        text = format("currentTask: {}\nEnemy: {}\ntimeSinceSeenEnemy: {}\nfov: {}\n", nameOf(bot->currentTask),
                      bot->enemy ? bot->enemy->object()->name : "null", toText(bot->timeSinceSeenEnemy),
                      toText(bot->fieldOfView));
    }
    // Only the heading is copied; zero pitch and roll keep the text upright when the camera looks
    // up or down.
    if (const Ref<Camera> camera = Camera::main()) object()->setAngles({0, camera->object()->angles().y, 0});
}

}  // namespace skerry::game
