#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/object.h"

namespace skerry::engine {

/// Plays a controller on the bones below its object. It rewrites them every frame before the late updates, seen or
/// not; disabled, it leaves them to others.
class Animator : public Component {
public:
    struct StateInfo {
        std::string_view name;
        float normalizedTime = 0;  ///< In cycles of the clip. It runs on past 1.
    };

    float speed = 1;
    /// Whether steady states lean as the controller says: for a rig whose spine the game bends back by as much.
    bool leans = false;
    /// Leaning, the leans that states give this kind of body where they give it some of its own (`leanFor`).
    std::string leanKind;
    /// A bone's object is named this and then the bone, unless `boneNames` has another name for it.
    std::string bonePrefix;
    std::map<std::string, std::string> boneNames;

    const std::shared_ptr<AnimatorController>& controller() const { return rules; }
    void setController(std::shared_ptr<AnimatorController> controller);

    /// An unknown parameter is ignored, and reads as false.
    void setBool(std::string_view parameter, bool value);
    bool getBool(std::string_view parameter) const;

    /// Starts a state from its beginning at once, on the layer that has it. False when none has.
    bool play(std::string_view state);
    /// The same, blending over that part of the state's length.
    bool crossFade(std::string_view state, float normalizedDuration, int layer);
    /// A state is current from the moment that the blend into it begins. Empty for a layer that does not exist.
    StateInfo currentState(int layer) const;

    /// Empty for a bone that the rig lacks.
    Ref<Object> bone(HumanBone which);
    /// Poses the bones by one clip alone, until the next frame of an enabled animator.
    void showClip(const Clip& clip, float normalizedTime);

    /// Advances and applies every enabled animator.
    static void updateAll();

    static void describe(Fields<Animator>& fields);
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    /// What turns a pose into one rig's local rotation: `before * turn * after`.
    struct BoundBone {
        Ref<Object> object;
        Vec3 restPosition;
        Quat before;
        Quat after;
    };

    struct Playback {
        int state = 0;
        int fadingState = 0;  ///< The one before, while the fade lasts.
        float time = 0;       ///< In cycles.
        const Clip::Frames* frames = nullptr;
        float fadeLeft = 0;  ///< In seconds, as is the length.
        float fadeLength = 0;
        Pose fadedFrom;
        Pose shown;  ///< With the layers below; of an additive layer, only what it adds.
    };

    void bindBones();
    void enter(std::size_t layer, int state, float fadeSeconds);
    void followParameters(std::size_t layer);
    void trackVelocity(float seconds);
    float cyclesPerSecond(const Clip& clip) const;
    void advance(std::size_t layer, float seconds);
    void addLayer(std::size_t layer, Pose& pose);
    Quat leanOf(const AnimatorController::State& state, std::size_t layer) const;
    void apply(const Pose& pose);
    void update(float seconds);

    std::shared_ptr<AnimatorController> rules;
    std::vector<bool> values;  ///< Of the controller's parameters.
    std::vector<Playback> playbacks;

    PerBone<BoundBone> bones{};
    Joints joints{};
    Mat4 modelToHipsParent{1};
    bool bound = false;
    bool hasPosed = false;

    Vec3 lastPosition;
    Vec3 velocity;  ///< Over the ground, in the model's space.
};

}  // namespace skerry::engine
