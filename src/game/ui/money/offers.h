#pragma once

#include <string_view>

#include "game/ui/money/ads_framework.h"
#include "game/ui/widgets_fwd.h"

namespace skerry::game {

/// Equipment for a video or for gold. It arrives a moment after the window has closed.
class EquipmentOffer : public Component, public AdsFrameworkListener {
public:
    Ref<Object> window;

    bool IsVisible() const { return window->isActiveSelf(); }
    void Response_Yes() { Response_Yes_forRewardAd(); }
    void Response_Yes_forRewardAd();
    void Response_Yes_forGold();
    void Response_No() { window->setActive(false); }

    static void describe(Fields<EquipmentOffer>& fields);

protected:
    void grant();
    void closeAndGrant();
    virtual std::string_view placement() const = 0;
    virtual void GiveItemsWithDelay() = 0;
};

/// The weapons that a round starts with.
class Dialog_DialogFreeGun : public EquipmentOffer {
public:
    static inline Ref<Dialog_DialogFreeGun> Singleton;

    /// Grants them for nothing and opens no window. Zombies and the raft styles get none.
    void Show();
    void OnRewardAdResult(const std::string&, AdsFrameworkRewardVideoResult) override { closeAndGrant(); }

    void onCreate() override { Singleton = this; }

protected:
    std::string_view placement() const override { return "freeGun"; }
    void GiveItemsWithDelay() override;
};

/// The starter pack of a new base.
class Dialog_BaseBetterStart : public EquipmentOffer {
public:
    static inline Ref<Dialog_BaseBetterStart> singleton;

    void Show();
    void OnRewardAdResult(const std::string& name, AdsFrameworkRewardVideoResult result) override;

    void onCreate() override { singleton = this; }

protected:
    std::string_view placement() const override { return "freeEquip"; }
    void GiveItemsWithDelay() override;
};

/// After a death in ocean survival: the chance to keep the inventory.
class Dialog_RevokeDeath : public Component, public AdsFrameworkListener {
public:
    static inline Ref<Dialog_RevokeDeath> singleton;

    Ref<Object> window;
    Ref<Text> label_deathReason;

    bool IsVisible() const { return window->isActiveSelf(); }
    void Show(std::string_view deathReason);
    void Hide() { window->setActive(false); }
    void ReqRevokeDeathForAd();
    void ReqRevokeDeathForGold();
    void ReqQuitRevokeDeathWin() { RevokeDeathResult(false); }
    void OnRewardAdResult(const std::string&, AdsFrameworkRewardVideoResult) override { RevokeDeathResult(true); }

    void onCreate() override { singleton = this; }
    static void describe(Fields<Dialog_RevokeDeath>& fields);

private:
    void RevokeDeathResult(bool revoked);
};

}  // namespace skerry::game
