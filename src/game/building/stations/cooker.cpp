/*
 * Takes a raw item from the player, counts down its cooking and gives back the cooked one. Using
 * the cooker opens a chooser, whose answer comes back through `OnActionChoosed` and leads by way
 * of `tryStartCooking` to `startCooking`. Starting, finishing, emptying and loading all end in
 * `show()`, which rebuilds the grill from `state` and `cookingType`, so local play, server events
 * and saves share one path.
 */
#include "game/building/stations/cooker.h"

#include <algorithm>
#include <vector>

#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/net/net_game.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr float kCookingSeconds = 30;
constexpr float kGrillHeight = 0.8f;

struct Recipe {
    std::string_view code;
    std::string_view words;
    ItemType raw;
    ItemType cooked;
};

// Each row makes one menu entry: `code` travels with the entry and comes back when it is chosen,
// while `words` is what the player reads.
constexpr Recipe kRecipes[] = {
    {"potato", "potato", ItemType::Potato, ItemType::Potato_Cooked},
    {"cod", "cod fish", ItemType::Fish, ItemType::Fish_Cooked},
    {"tench", "tench fish", ItemType::Fish2, ItemType::Fish2_Cooked},
};

// Null for an item without a recipe; callers then fall back on the item itself.
const Recipe* recipeFor(ItemType raw) {
    const Recipe* found = std::ranges::find(kRecipes, raw, &Recipe::raw);
    return found == std::end(kRecipes) ? nullptr : found;
}

}  // namespace

void Cooker::onStart() {
    Station::onStart();
    // Any other state was read before the start, and `readFrom` has shown it already.
    if (state == CookerState::Empty) show();
}

void Cooker::onUpdate() {
    if (state != CookerState::Cooking) return;
    timeLeft -= Time::delta();
    // Offline this ends the job after about 30 seconds. Online `timeLeft` starts at 99999, so in
    // practice `netEventCookerReadey` ends it.
    if (timeLeft < 0) handleCookingFinished();
}

void Cooker::tryStartCooking(ItemType t) {
    const Recipe* recipe = recipeFor(t);
    const std::string words = recipe ? std::string(recipe->words) : nameOf(t);
    if (!takeFromPlayer(t, format("Can't start cooking because you don't have {}!", words))) return;
    startCooking(t, true);
    System_UINotification::SafeShow("Cooking started! Now wait a bit...");
}

void Cooker::startCooking(ItemType t, bool bStartedByLocalPlayer) {
    // Going through `readFrom` replaces all three fields together and redraws the grill.
    readFrom({.state = CookerState::Cooking, .cookingType = t, .timeLeft = jobTime(kCookingSeconds)});
    // A start that came from the server passes false, so it is not reported back.
    if (bStartedByLocalPlayer) NetGame::onLocalPlayerStartedCooker(this, t);
}

void Cooker::handleCookingFinished() {
    state = CookerState::Ready;
    show();
}

void Cooker::onFoodTakenFromCooker() {
    state = CookerState::Empty;
    show();
}

void Cooker::netEventCookerReadey(ItemType t) {
    // The type comes with the event, so the right food shows even if this cooker held another type
    // before.
    cookingType = t;
    handleCookingFinished();
}

void Cooker::readFrom(const CookerRecord& record) {
    CookerRecord::operator=(record);
    show();
}

std::string Cooker::GetHint() {
    return state == CookerState::Ready ? "PICK UP COOKED FOOD" : "USE COOKER";
}

void Cooker::OnLocalPlayerInteraction() {
    if (state != CookerState::Ready) {
        if (!UI_ActionChooser::singleton) return;
        std::vector<UIActionDef> actions;
        for (const Recipe& recipe : kRecipes)
            actions.push_back({format("Cook {}", recipe.words), std::string(recipe.code)});
        UI_ActionChooser::singleton->ShowActions(std::move(actions), this);
    } else if (const Ref<ItemPickup> food = cookingObj ? cookingObj->get<ItemPickup>() : nullptr) {
        // Food the player has no room for stays Ready on the cooker, rather than be lost at the next start.
        if (!food->handToPlayer()) return;
        onFoodTakenFromCooker();
        NetGame::onLocalPlayerTakenFoodFromCooker(this);
    }
}

// An unknown code starts nothing, but the chooser closes in either case.
void Cooker::OnActionChoosed(int /*id*/, const std::string& codeName, const std::string& /*label*/) {
    const Recipe* recipe = std::ranges::find(kRecipes, codeName, &Recipe::code);
    if (recipe != std::end(kRecipes)) tryStartCooking(recipe->raw);
    UI_ActionChooser::singleton->HideActions();
}

void Cooker::show() {
    if (state == CookerState::Cooking) return showCookingObject();
    if (state == CookerState::Ready) return showCookedObject();
    showFire(false);
    if (cookingObj) cookingObj->destroy();
    cookingObj = nullptr;
}

void Cooker::showCookingObject() {
    showFire(true);
    setupCookingObject(cookingType);
}

void Cooker::showCookedObject() {
    showFire(false);
    // `cookingType` stays the raw item, so the cooked one is looked up here: Fish gives
    // Fish_Cooked.
    const Recipe* recipe = recipeFor(cookingType);
    setupCookingObject(recipe ? recipe->cooked : cookingType);
}

void Cooker::setupFireIfNeeded() {
    if (fire) return;
    fire = object()->findChild("Fire");
    if (fire) fire->setActive(false);
}

void Cooker::showFire(bool burning) {
    setupFireIfNeeded();
    // A model without flames still cooks.
    if (fire) fire->setActive(burning);
}

// Replaces whatever lies on the grill, so there is one food object at a time. An item that yields
// no pickup leaves the grill bare.
void Cooker::setupCookingObject(ItemType food) {
    if (cookingObj) cookingObj->destroy();
    cookingObj = nullptr;
    const Ref<ItemPickup> pickup = ItemManager::Singleton->instantiateItemPickup(food);
    if (!pickup) return;
    // The pickup is switched off while it lies here; `OnLocalPlayerInteraction` hands it over
    // instead.
    pickup->setEnabled(false);
    cookingObj = pickup->object();
    cookingObj->setParent(object());
    // Tests the raw `cookingType` and not `food`, so a potato is turned by 90 degrees both raw and
    // cooked.
    cookingObj->setPose(object()->position() + kUp * kGrillHeight,
                        cookingType == ItemType::Potato ? euler(90, 0, 0) : kNoRotation);
    cookingObj->setLocalScale(cookingObj->localScale() * 2.f);
}

}  // namespace skerry::game
