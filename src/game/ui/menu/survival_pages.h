#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/windows/content.h"
#include "game/ui/widgets_fwd.h"

namespace skerry::game {

/// The row of one saved game in a list.
class Item_LocalMap : public Component {
public:
    std::string mapName;  ///< The save's name, without its extension.
    Ref<Text> label_mapName;

    /// A shown copy of `rowTemplate` under `list`. Its label is the name in capitals, with spaces for underscores.
    static Ref<Item_LocalMap> create(const Ref<Item_LocalMap>& rowTemplate, Object& list, const std::string& name);
    /// Takes the rows out of their list, destroys them and empties `rows`.
    static void destroyAll(std::vector<Ref<Item_LocalMap>>& rows);

    static void describe(Fields<Item_LocalMap>& fields);
};

/// The page that starts survival on a new island.
class Content_NewGame : public IContent {
public:
    static inline Ref<Content_NewGame> singleton;

    Ref<InputField> gameName;
    Ref<InputField> seed;
    Ref<Object> window;

    void OnShow() override;
    void OnHide() override { Hide(); }
    void Hide() { window->setActive(false); }
    void ReqClose();
    /// Whether there is a text, and only of letters, digits and spaces, in any script.
    static bool IsAlphaNum(std::string_view text);
    void CreateMap();

    void onCreate() override { singleton = this; }
    void onDestroy() override { singleton = nullptr; }
    static void describe(Fields<Content_NewGame>& fields);
};

/// The page that lists the saved games.
class Content_LoadGame : public IContent {
public:
    static inline Ref<Content_LoadGame> singleton;

    Ref<Object> baseListContent;
    Ref<Item_LocalMap> rowTemplate;
    Ref<IContent> content_newGame;  ///< Opened instead when there is no saved game.
    Ref<Object> window;

    void OnShow() override { Show(); }
    void OnHide() override { Hide(); }
    void Show();
    void Hide() { window->setActive(false); }
    void ReqClose();
    void requestMoreInfoForMap(Ref<Item_LocalMap> item);
    void Play();

    void onCreate() override { singleton = this; }
    void onDestroy() override { singleton = nullptr; }
    static void describe(Fields<Content_LoadGame>& fields);

private:
    std::vector<Ref<Item_LocalMap>> baseList;
    std::string selectedMapName;
};

}  // namespace skerry::game
