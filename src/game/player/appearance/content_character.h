#pragma once

#include <string>
#include <vector>

#include "game/core/windows/content.h"

namespace skerry::engine {
class Image;
class ScrollView;
class Text;
class Widget;
}  // namespace skerry::engine

namespace skerry::game {

struct AddonCategory;
struct CharacterClothVariation;

/// One entry of the apparel list.
class ClothViewItem : public Component {
public:
    Ref<Text> txt_title;
    Ref<Object> splitter;
    Ref<Image> bg;
    /// What it stands for within `cat`: an index or id, -1 for no garment. Below that it opens a page.
    int clothId = 0;
    std::string cat;
    const CharacterClothVariation* variat = nullptr;  ///< Of a garment.

    static void describe(Fields<ClothViewItem>& fields);
};

/// The apparel page. Selecting an entry tries it on the figure on show; only paying for it stores it.
class Content_Character : public IContent {
public:
    static constexpr int kPrice = 15;

    /// "put_on", "take_off_cloth", "show_default", or "show_" and the name of a page.
    void DoAction(const std::string& name);
    void OnClothItemSelected(Ref<ClothViewItem> item);
    void OnCharacterColorPickerChangedColor(int clothColorId);
    /// Stores the selection.
    void ProcessClothChange();
    void UpdateClothViewColors();
    void CleanClothView();
    Ref<ClothViewItem> AddClothViewItem(std::string_view name, int clothId, std::string cat);

    static void describe(Fields<Content_Character>& fields);
    void onCreate() override;

private:
    void showMainPage();
    void listKindsOfLook();
    void showSubPage(std::string_view page);
    bool listPage(std::string_view page);
    void startPage(std::string title);
    void listModels();
    void listAddons(const AddonCategory& addons, int category);
    void listGarments(const std::string& cat);
    void dressFromPrefs() const;
    void putOn();
    void tryOn(const Ref<ClothViewItem>& item, const Object& figure);
    /// A random colour for what is not stored, and that is remembered for paying; the stored one for what is.
    Color colorToTryOn(const ClothViewItem& item);

    Ref<ClothViewItem> clothItemTemplate;
    Ref<ScrollView> scrollbar_clothView;
    Ref<Object> clothViewContentTransf;
    Ref<Object> btn_back;
    Ref<Object> btn_wear;
    Ref<Object> btn_buyGold;
    Ref<Widget> middleBox;
    Ref<Text> txt_clothViewTitle;
    Ref<Object> clothColorPicker;
    std::vector<Ref<ClothViewItem>> clothItems;
    Ref<ClothViewItem> selectedClothItem;
    // The entries' backgrounds: the one chosen, the one worn, and the others.
    Color selectedColor = Color::gray;
    Color activeColor = Color::green;
    Color defColor = Color::black;
    int selectedClothColorId = 0;
};

}  // namespace skerry::game
