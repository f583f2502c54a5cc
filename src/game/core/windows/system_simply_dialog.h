#pragma once

#include <string_view>

#include "game/core/system.h"

namespace skerry::engine {
class Button;
class Text;
}  // namespace skerry::engine

namespace skerry::game {

enum class SimplyDialogType { Bad, MessageBox, YesNo };

/// The one window for a message or a question. A second opening replaces the first.
class Dialog_SimplyDialog : public Component {
public:
    static inline Ref<Dialog_SimplyDialog> singleton;

    bool bCalledFromServer = false;  ///< The game server opened it, and hears which button closes it.
    Ref<Text> txt_title;
    Ref<Text> txt_content;
    Ref<Button> bt_yes;
    Ref<Button> bt_no;

    void setType(SimplyDialogType type);
    bool IsVisibile() const { return object()->isActiveSelf(); }
    void ON_YES();
    void ON_NO();
    void HIDE_WINDOW();

    void onCreate() override;
    static void describe(Fields<Dialog_SimplyDialog>& fields);

private:
    void fitWindowToAnswers(bool hasAnswers);
    void close(void (*tellServer)());

    float fullHeight = 0;  ///< The height of the window in the scene, with its answers.
};

/// Brings in that window. Until it has arrived nothing is shown.
class System_SimplyDialog : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Engine;
    static inline Ref<System_SimplyDialog> singleton;

    static void SHOW_MESSAGEBOX_DIALOG(std::string_view title, std::string_view content, bool bCalledFromServer);
    static void SHOW_YESNO_DIALOG(std::string_view title, std::string_view content, bool bCalledFromServer);

    void Load() override;
};

}  // namespace skerry::game
