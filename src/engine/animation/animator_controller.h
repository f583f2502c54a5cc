#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace skerry::engine {

/// Which clips a body can play, on which bones, and which parameter asks for each. From content/animations/controllers.
class AnimatorController {
public:
    struct State {
        std::string name;
        std::shared_ptr<const Clip> clip;  ///< Without one the layer shows nothing of its own.
        std::optional<int> when;           ///< The parameter that leads here from any other state.
        std::optional<int> then;           ///< The state that follows once the clip has played.
        float fade = 0.15f;                ///< Seconds that coming here takes.
        bool steady = false;               ///< The layer's top bone ignores how the layers below turn its parent.
        /// How much further a steady layer turns its top bone, about the model's axes, to meet a game that bends the
        /// spine back while the state plays. `leanOver` has other leans for states of the layer below.
        Quat lean = kNoRotation;
        std::vector<std::pair<int, Quat>> leanOver;
        /// The leans of a kind of body whose spine the game bends otherwise, for an `Animator` of that `leanKind`.
        struct KindLean {
            std::string kind;
            Quat lean = kNoRotation;
            std::vector<std::pair<int, Quat>> leanOver;
        };
        std::vector<KindLean> leanFor;
    };

    struct Layer {
        HumanBone top = HumanBone::Hips;  ///< The layer moves this bone and those below it.
        PerBone<bool> mask{};
        bool additive = false;
        std::vector<State> states;  ///< It starts in the first.

        std::optional<int> find(std::string_view name) const;
    };

    std::vector<std::string> parameters;
    std::vector<Layer> layers;

    static std::shared_ptr<AnimatorController> fromContent(const Node& name);
};

}  // namespace skerry::engine
