#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// Asks for consent to the ads' use of data at each start of the menu, until it is given.
class GPDRManager : public Component {
public:
    Ref<Object> window;

    void ShowWindow();
    void HideWindow() { window->setActive(false); }
    void Agree();
    void Disaagre() { HideWindow(); }
    void LearnMore();

    static void describe(Fields<GPDRManager>& fields);
};

/// Lets a button elsewhere open the privacy policy.
class Privacypolicyscript : public Component {
public:
    void openPrivacePolicy();

    static void describe(Fields<Privacypolicyscript>& fields);
};

}  // namespace skerry::game
