/*
 * Makes the interface's component types known to the engine: one function hands them to
 * `registerComponents` in five calls, for shared helpers, the HUD, the menu, money and the
 * windows.
 */
#include "game/modules.h"
#include "game/ui/hud/notice_feeds.h"
#include "game/ui/hud/touch_widgets.h"
#include "game/ui/hud/ui_compass.h"
#include "game/ui/hud/ui_hud.h"
#include "game/ui/image_streamer.h"
#include "game/ui/menu/content_play.h"
#include "game/ui/menu/dialog_set_playername.h"
#include "game/ui/menu/gpdr_manager.h"
#include "game/ui/menu/survival_pages.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/money/cross_promotion_system.h"
#include "game/ui/money/daily_reward_system.h"
#include "game/ui/money/house_ad_card.h"
#include "game/ui/money/offers.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/safe_area.h"
#include "game/ui/system_ui_notification.h"
#include "game/ui/windows/dialog_rate.h"
#include "game/ui/windows/ui_help.h"
#include "game/ui/windows/ui_load_screen.h"
#include "game/ui/windows/ui_pause_menu.h"
#include "game/ui/windows/ui_settings.h"

namespace skerry::game {

// A new interface component needs its header above and its name in one of these lists. Names with
// "System" in them are no guide: `DailyRewardSystem` and `CrossPromotionSystem` are components and
// stand here, while `System_AdsSystem` and `System_VazCrossPromocji` derive from `ISystem` and do
// not.
void installInterface() {
    registerComponents<UI_Notification, ImageStreamer, SafeArenaHUDHack, mainmenusafearena>();
    registerComponents<UI_HUD, UI_FastNotif, UI_FastNotifcations, UI_FastKillNotifications, UICompass, UIHUDVantholm,
                       Input_Screen, RaftJoystick, SimplyTouchButton, TouchButton, ArrayController>();
    registerComponents<UI_MainMenu, MultiplayerMenuCamera, Content_Home, Content_Sandbox, Content_Settings,
                       Content_Help, Content_Play, ContentPlayUpdater, Dialog_PlayPrefs, Content_NewGame,
                       Content_LoadGame, Item_LocalMap, Dialog_SetPlayername, GPDRManager, Privacypolicyscript>();
    // Both ad back ends are listed, although `System_AdsSystem` loads at most one ad scene, chosen
    // by `CurrentProjectType::adsType`.
    registerComponents<AdsFramework, AdsFrameworkVeyra, HouseAdCard, UI_GoldWindow, GoldBar, Dialog_DialogFreeGun,
                       Dialog_BaseBetterStart, Dialog_RevokeDeath, DailyRewardItem, DailyRewardSystem,
                       CrossPromotionSystem>();
    registerComponents<UI_LoadScreen, UIMyDownloadLoading, UI_PauseMenu, UI_Settings, Dialog_Credits, UI_Help,
                       Dialog_Rate>();
}

}  // namespace skerry::game
