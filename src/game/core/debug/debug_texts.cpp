/*
 * Gathers diagnostic lines from anywhere through a static call and shows them on a panel at a
 * limited rate. The panel registers itself with the system when created, and until then lines are
 * dropped.
 */
#include "game/core/debug/debug_texts.h"

#include "engine/ui/graphics.h"

namespace skerry::game {
namespace {

constexpr float kRefreshSeconds = 0.05f;

}  // namespace

void UI_DbgTxt::AddDbgTxt(std::string_view text) {
    // With a last refresh at 10.00, a line sent at 10.03 is dropped and one at 10.06 is kept for
    // that frame's late update.
    if (isRefreshDue()) lines.emplace_back(text);
}

void UI_DbgTxt::onCreate() {
    if (System_DbgTxt::singleton) System_DbgTxt::singleton->ui_dbgTxt = this;
}

void UI_DbgTxt::onLateUpdate() {
    if (!isRefreshDue()) return;
    txt_dbg->text.clear();
    for (const std::string& line : lines) txt_dbg->text += line + "\n";
    lines.clear();
    timeSinceLastDbgTxt = Time::now();
}

void UI_DbgTxt::describe(Fields<UI_DbgTxt>& fields) {
    fields.add("txt_dbg", &UI_DbgTxt::txt_dbg);
}

bool UI_DbgTxt::isRefreshDue() const {
    return Time::now() - timeSinceLastDbgTxt >= kRefreshSeconds;
}

void System_DbgTxt::AddDbgTxt(std::string_view text) {
    if (singleton && singleton->ui_dbgTxt) singleton->ui_dbgTxt->AddDbgTxt(text);
}

void System_DbgTxt::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_DbgTxt");
}

void DebugText::onStart() {
    txt = get<Text>();
    Singleton = this;
}

}  // namespace skerry::game
