/*
 * Registers the component classes of the building code, in groups that run from grid parts through
 * the wrench and its stations to the base, upgrade and extras windows.
 */
#include "game/building/build_system.h"
#include "game/building/buildable.h"
#include "game/building/buildables_blocking_area.h"
#include "game/building/constructable.h"
#include "game/building/constructing_system.h"
#include "game/building/screens/base_screens.h"
#include "game/building/screens/content_stats.h"
#include "game/building/screens/premade_bases.h"
#include "game/building/screens/ui_extras.h"
#include "game/building/screens/ui_sleep.h"
#include "game/building/screens/ui_upgrades.h"
#include "game/building/stations/bed_script.h"
#include "game/building/stations/cooker.h"
#include "game/building/stations/palm_box.h"
#include "game/building/stations/seed_box.h"
#include "game/building/stations/standing_torch_script.h"
#include "game/building/stations/water_purifier.h"
#include "game/modules.h"

namespace skerry::game {

void installBuilding() {
    // The classes are template arguments, so a new component needs its header included above as
    // well as its name in one of these lists. `System_Constructing` is an `ISystem` and does not
    // appear here.
    registerComponents<BuildSystem, Buildable, BuildableDoor, BuildablesBlockingArea>();
    registerComponents<ConstructingSystem, Constructable, ConstructablesList>();
    registerComponents<Cooker, WaterPurifier, SeedBox, PalmBox, StandingTorchScript, BedScript, UI_Sleep>();
    registerComponents<UI_NewBase, UI_LoadBase, BaseRenamingManager, renamebutton, Content_NewMap, Content_LoadBase>();
    registerComponents<GetBasesManager, UIBaseShowcase, UIBasePreviewImage>();
    registerComponents<UIUpgrades, UIUpgradeItem, Content_Upgrades, Content_Stats, UIStatItem>();
    registerComponents<UI_Extras, UI_ExtrasItem>();
}

}  // namespace skerry::game
