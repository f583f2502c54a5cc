#pragma once

#include "game/characters/character_type.h"
#include "game/core/system.h"

namespace skerry::game {

class System_CharChooser : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_CharChooser> singleton;

    void Load() override;
};

/// At the first start of edition 10: shows its two models, each on a stage of its own, and stores the one picked.
class UI_CharChooser : public Component {
public:
    void SetBunnyChar() { choose(CharacterType::Bunny); }
    void SetPlombusChar() { choose(CharacterType::Plombus); }
    static void SetLayer(int layer, Object& t) { t.setLayerWithChildren(layer); }

    static void describe(Fields<UI_CharChooser>& fields);
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    static Ref<Object> putOnStage(CharacterType model, Object& point, int skin, float scale);
    void choose(CharacterType model);

    Ref<Object> char1point;
    Ref<Object> char2point;
    Ref<Object> char1;
    Ref<Object> char2;
    Ref<Object> RTWorld1;
    Ref<Object> RTWorld2;
    Ref<Object> portrait1;  ///< Raw images of what the stages' cameras see.
    Ref<Object> portrait2;
    bool wasWindowShown = false;
};

}  // namespace skerry::game
