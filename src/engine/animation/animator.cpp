/*
 * Turns a controller's states into bone poses, once a frame for each enabled animator. `updateAll`
 * calls `update`, which measures the body's motion, then takes the layers from the bottom up: each
 * one changes state, moves its clock on and lays its pose over the one built so far. The finished
 * pose is then written to the bones. Bones are bound once, before a state is entered, because the
 * measured joints decide which frames a clip is played from.
 */
#include "engine/animation/animator.h"

#include "engine/scene/time.h"

namespace skerry::engine {
namespace {

/// How much slower and faster than authored a gait is played to match the ground.
constexpr float kSlowestGait = 0.45f;
constexpr float kFastestGait = 1.7f;
constexpr float kVelocityResponse = 12;  ///< Per second.
constexpr float kTeleportDistance = 2;

std::vector<Animator*> animators;

struct RestPose {
    Mat4 matrix{1};
    Quat rotation;
};

/// From local poses alone, so that every copy of a rig measures exactly the same wherever it stands.
RestPose poseWithin(const Object* root, const Object& object) {
    // The root counts as the identity, so its own place and scale stay out of the measure.
    // `object` must be the root or lie below it, or the climb runs out of parents.
    if (&object == root) return {};
    const RestPose parent = poseWithin(root, *object.parent());
    return {parent.matrix * poseMatrix(object.localPosition(), object.localRotation(), object.localScale()),
            parent.rotation * object.localRotation()};
}

}  // namespace

void Animator::describe(Fields<Animator>& fields) {
    fields.add("controller", &Animator::rules)
        .add("speed", &Animator::speed)
        .add("leans", &Animator::leans)
        .add("leanKind", &Animator::leanKind)
        .add("bonePrefix", &Animator::bonePrefix)
        .add("boneNames", &Animator::boneNames);
}

void Animator::onCreate() {
    bindBones();
    if (playbacks.empty()) setController(rules);
}

void Animator::onEnable() {
    animators.push_back(this);
    // Movement made while disabled must not count as velocity, nor may the next state entered fade
    // from a pose that the bones no longer hold.
    lastPosition = object()->localPosition();
    hasPosed = false;
}

void Animator::onDisable() {
    std::erase(animators, this);
}

void Animator::bindBones() {
    if (std::exchange(bound, true)) return;
    for (const HumanBone which : enumValues<HumanBone>()) {
        const auto renamed = boneNames.find(nameOf(which));
        const Ref<Object> found =
            object()->findDescendant(renamed == boneNames.end() ? bonePrefix + nameOf(which) : renamed->second);
        // A bone that the rig lacks borrows its parent's joint, so parents must come earlier in
        // the enumeration.
        joints[which] = joints[parentOf(which)];
        if (!found) continue;
        const RestPose own = poseWithin(object(), *found);
        const RestPose parent = poseWithin(object(), *found->parent());
        // With no turn, `before * after` is the bone's local rotation at rest. A turn between them
        // acts about the model's axes, so one clip suits rigs whose bones point differently.
        bones[which] = {found, found->localPosition(), conjugate(parent.rotation), own.rotation};
        joints[which] = own.matrix[3];
        if (which == HumanBone::Hips) modelToHipsParent = inverse(parent.matrix);
    }
}

Ref<Object> Animator::bone(HumanBone which) {
    bindBones();
    return bones[which].object;
}

void Animator::setController(std::shared_ptr<AnimatorController> controller) {
    bindBones();
    rules = std::move(controller);
    // Parameters start again as false. With no controller both lists are empty, and that is what
    // keeps the other methods from reading `rules`.
    values.assign(rules ? rules->parameters.size() : 0, false);
    playbacks.assign(rules ? rules->layers.size() : 0, {});
    for (std::size_t layer = 0; layer < playbacks.size(); ++layer) enter(layer, 0, 0);
}

void Animator::setBool(std::string_view parameter, bool value) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (rules->parameters[i] == parameter) values[i] = value;
    }
}

bool Animator::getBool(std::string_view parameter) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (rules->parameters[i] == parameter) return values[i];
    }
    return false;
}

bool Animator::play(std::string_view state) {
    for (int layer = 0; layer < std::ssize(playbacks); ++layer) {
        if (crossFade(state, 0, layer)) return true;
    }
    return false;
}

bool Animator::crossFade(std::string_view state, float normalizedDuration, int layer) {
    if (layer < 0 || layer >= std::ssize(playbacks)) return false;
    const auto index = rules->layers[layer].find(state);
    if (!index) return false;
    const auto& clip = rules->layers[layer].states[*index].clip;
    // A duration of 0.25 into a clip of 2 seconds fades for 0.5 seconds. A state without a clip
    // counts as 1 second long.
    enter(layer, *index, normalizedDuration * (clip ? clip->length : 1));
    return true;
}

Animator::StateInfo Animator::currentState(int layer) const {
    if (layer < 0 || layer >= std::ssize(playbacks)) return {};
    return {rules->layers[layer].states[playbacks[layer].state].name, playbacks[layer].time};
}

void Animator::enter(std::size_t layer, int state, float fadeSeconds) {
    Playback& playback = playbacks[layer];
    const auto& states = rules->layers[layer].states;
    const auto isGait = [](const auto& clip) { return clip && clip->stride != kZero; };
    // From one gait to another the feet keep their place in the step.
    const bool keepsStep = state != playback.state && isGait(states[state].clip) && isGait(states[playback.state].clip);
    // Leaving one gait at 2.3 cycles starts the next at 0.3.
    playback.time = keepsStep ? repeat(playback.time, 1) : 0;
    playback.fadingState = playback.state;
    playback.state = state;
    playback.frames = states[state].clip ? &states[state].clip->framesFor(joints) : nullptr;
    playback.fadeLeft = playback.fadeLength = hasPosed ? fadeSeconds : 0;
    // What was last shown may itself be half way through a fade, so an interrupted fade goes on
    // without a jump.
    playback.fadedFrom = playback.shown;
}

void Animator::followParameters(std::size_t layer) {
    const auto& states = rules->layers[layer].states;
    const auto isAskedFor = [&](const AnimatorController::State& state) { return state.when && values[*state.when]; };
    const AnimatorController::State& current = states[playbacks[layer].state];
    // The current state stays while its parameter is set, even if an earlier state in the list is
    // asked for too. Otherwise the first one asked for wins, and `then` is followed only when
    // there is none.
    if (isAskedFor(current)) return;
    if (const auto next = std::ranges::find_if(states, isAskedFor); next != states.end()) {
        enter(layer, static_cast<int>(next - states.begin()), next->fade);
    } else if (current.then && playbacks[layer].time >= 1) {
        enter(layer, *current.then, states[*current.then].fade);
    }
}

void Animator::trackVelocity(float seconds) {
    // The position is stored even when the move is then dropped, so a teleport is left out once
    // and the next frame measures from the new place.
    const Vec3 moved = object()->localPosition() - std::exchange(lastPosition, object()->localPosition());
    if (seconds <= 0 || lengthSquared(moved) > square(kTeleportDistance)) return;
    velocity =
        lerp(velocity, flat(conjugate(object()->localRotation()) * moved) / seconds, kVelocityResponse * seconds);
}

// A gait follows the ground, backwards too, so that the feet do not skate.
float Animator::cyclesPerSecond(const Clip& clip) const {
    if (clip.stride == kZero) return speed / clip.length;
    if (speed == 0) return 0;
    // Moving at 3 with a stride of 1.5 asks for 2 cycles a second, but a clip of 1 second is held
    // to 1.7. A body at rest still steps at the slow limit; only a `speed` of 0 halts a gait.
    const float matching =
        std::clamp(length(velocity) / length(clip.stride), kSlowestGait / clip.length, kFastestGait / clip.length);
    // Sideways motion plays forwards; the step runs back only past about 100 degrees from the
    // stride.
    return dot(normalized(velocity), normalized(clip.stride)) < -0.2f ? -matching : matching;
}

void Animator::advance(std::size_t layer, float seconds) {
    followParameters(layer);
    Playback& playback = playbacks[layer];
    const auto& clip = rules->layers[layer].states[playback.state].clip;
    playback.time += seconds * (clip ? cyclesPerSecond(*clip) : speed);
    playback.fadeLeft -= seconds * std::abs(speed);
}

void Animator::addLayer(std::size_t index, Pose& pose) {
    const AnimatorController::Layer& layer = rules->layers[index];
    Playback& playback = playbacks[index];
    const AnimatorController::State& state = layer.states[playback.state];

    Pose& shown = playback.shown;
    shown = state.clip ? state.clip->sample(*playback.frames, playback.time) : layer.additive ? Pose() : pose;
    if (state.steady) {
        // Undoing the total turn of the parent leaves the lean and the clip's own turn as the
        // bone's whole turn.
        shown.turns[layer.top] =
            conjugate(pose.totalTurn(parentOf(layer.top))) * leanOf(state, index) * shown.turns[layer.top];
    }
    if (playback.fadeLeft > 0) {
        shown = blend(shown, playback.fadedFrom, smoothStep(0, 1, playback.fadeLeft / playback.fadeLength));
    } else if (!state.clip) {
        // There is nothing to lay over the pose, but `shown` has been stored for a later fade to
        // start from.
        return;
    }

    for (int bone = 0; bone < kHumanBoneCount; ++bone) {
        if (layer.mask[bone])
            pose.turns[bone] = layer.additive ? pose.turns[bone] * shown.turns[bone] : shown.turns[bone];
    }
    if (layer.mask[HumanBone::Hips]) pose.hipsOffset = shown.hipsOffset + (layer.additive ? pose.hipsOffset : kZero);
}

// It follows the layer below through its fades.
Quat Animator::leanOf(const AnimatorController::State& state, std::size_t layer) const {
    if (!leans) return kNoRotation;
    const auto own = std::ranges::find(state.leanFor, leanKind, &AnimatorController::State::KindLean::kind);
    // A kind's entry replaces the state's lean and its `leanOver` together; nothing is merged.
    const bool isOwn = !leanKind.empty() && own != state.leanFor.end();
    const Quat& lean = isOwn ? own->lean : state.lean;
    const auto& overs = isOwn ? own->leanOver : state.leanOver;
    if (overs.empty() || layer == 0) return lean;
    const Playback& below = playbacks[layer - 1];
    const auto leanOver = [&](int other) {
        const auto found = std::ranges::find(overs, other, &std::pair<int, Quat>::first);
        return found == overs.end() ? lean : found->second;
    };
    // The same curve as in `addLayer`, so the lean shifts in step with the pose below. It falls
    // from 1 to 0 as the old state gives way.
    const float fading = below.fadeLeft > 0 ? smoothStep(0, 1, below.fadeLeft / below.fadeLength) : 0;
    return slerp(leanOver(below.state), leanOver(below.fadingState), fading);
}

// Positions are written too: a ragdoll leaves its bones wherever they fell.
void Animator::apply(const Pose& pose) {
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const BoundBone& bone = bones[i];
        if (!bone.object) continue;
        const bool isHips = static_cast<HumanBone>(i) == HumanBone::Hips;
        const Vec3 position =
            isHips ? bone.restPosition + transformVector(modelToHipsParent, pose.hipsOffset) : bone.restPosition;
        bone.object->setLocalPose(position, bone.before * pose.turns[i] * bone.after);
    }
    hasPosed = true;
}

void Animator::showClip(const Clip& clip, float normalizedTime) {
    bindBones();
    apply(clip.sample(clip.framesFor(joints), normalizedTime));
}

void Animator::update(float seconds) {
    if (playbacks.empty()) return;
    trackVelocity(seconds);
    Pose pose;
    for (std::size_t layer = 0; layer < playbacks.size(); ++layer) {
        advance(layer, seconds);
        addLayer(layer, pose);
    }
    apply(pose);
}

void Animator::updateAll() {
    // Enabling or disabling an animator changes this list, so nothing called from `update` may do
    // so.
    for (Animator* animator : animators) animator->update(Time::delta());
}

}  // namespace skerry::engine
