#pragma once

#include "game/ui/widgets_fwd.h"

namespace skerry::game {

/// Shows the ad service's card over everything else while an ad runs.
class HouseAdCard : public Component {
public:
    Ref<Object> window;
    Ref<Image> progress;
    Ref<Text> status;

    void onLateUpdate() override;
    static void describe(Fields<HouseAdCard>& fields);
};

}  // namespace skerry::game
