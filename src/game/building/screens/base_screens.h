#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/windows/content.h"
#include "game/prelude.h"
#include "game/ui/money/ads_framework.h"

namespace skerry::engine {
class Dropdown;
class InputField;
class RawImage;
class Text;
}  // namespace skerry::engine

namespace skerry::game {

class Item_LocalMap;

// Creating and renaming each ask for a video, and go ahead even when there was none to show.

/// The window that names a new base and picks its map.
class UI_NewBase : public Component, public AdsFrameworkListener {
public:
    static inline Ref<UI_NewBase> singleton;

    Ref<Object> window;
    Ref<InputField> baseName;
    Ref<Dropdown> choosedMap;
    std::vector<std::string> availableScenes;  ///< The maps offered, by scene name.
    std::vector<std::string> availableScenesLabels;

    static void describe(Fields<UI_NewBase>& fields);
    void onCreate() override;
    void onDestroy() override;

    /// Whether it is not empty and holds only letters, digits and spaces.
    static bool IsAlphaNum(std::string_view str);

    void Show();
    void Hide() { window->setActive(false); }
    void ReqClose();
    void CreateMap();
    void CreateMapFinish();
    void OnRewardAdResult(const std::string&, AdsFrameworkRewardVideoResult) override { CreateMapFinish(); }
};

/// The window that lists the stored bases and starts one.
class UI_LoadBase : public Component {
public:
    static inline Ref<UI_LoadBase> singleton;

    Ref<Object> window;
    Ref<Item_LocalMap> rowTemplate;
    Ref<Object> baseListContent;
    Ref<Object> moreInfoContent;  ///< The panel of the chosen base.
    Ref<Dropdown> choosedGametype;
    Ref<RawImage> mapPreviewTex;
    Ref<Text> mapTitle;
    std::vector<Ref<Item_LocalMap>> baseList;
    std::string selectedMapName;

    static void describe(Fields<UI_LoadBase>& fields);
    void onCreate() override;
    void onDestroy() override;

    /// Without any base it shows the new-base window instead.
    void Show();
    void Hide() { window->setActive(false); }
    void ReqClose();
    void requestMoreInfoForMap(Ref<Item_LocalMap> item);
    void Play();
};

/// The window that renames a stored base.
class BaseRenamingManager : public Component, public AdsFrameworkListener {
public:
    Ref<Object> window;
    Ref<Dropdown> dropSaves;
    Ref<InputField> newSaveName;
    std::string acceptedName;

    static void describe(Fields<BaseRenamingManager>& fields);

    void Show();
    void Hide() { window->setActive(false); }
    void RequestRename();
    void FinishRenaming();
    void OnRewardAdResult(const std::string&, AdsFrameworkRewardVideoResult) override { FinishRenaming(); }
};

/// Opens the renaming window, the object "BaseRenamer", from another scene.
class renamebutton : public Component {
public:
    static void describe(Fields<renamebutton>& fields);
    void rename();
};

/// The menu page that stands for the new-base window.
class Content_NewMap : public IContent {
public:
    void OnShow() override;
    void OnHide() override;
};

/// The menu page that stands for the load window.
class Content_LoadBase : public IContent {
public:
    void OnShow() override { UI_LoadBase::singleton->Show(); }
    void OnHide() override { UI_LoadBase::singleton->Hide(); }
};

}  // namespace skerry::game
