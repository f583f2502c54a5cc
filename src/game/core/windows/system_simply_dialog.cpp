#include "game/core/windows/system_simply_dialog.h"

#include "engine/ui/ui.h"
#include "game/net/net_game.h"

namespace skerry::game {
namespace {

void showDialog(SimplyDialogType type, std::string_view title, std::string_view content, bool bCalledFromServer) {
    const Ref<Dialog_SimplyDialog> dialog = Dialog_SimplyDialog::singleton;
    if (!dialog) return;
    dialog->bCalledFromServer = bCalledFromServer;
    dialog->setType(type);
    dialog->txt_title->text = title;
    dialog->txt_content->text = content;
    dialog->object()->setActive(true);
}

}  // namespace

void Dialog_SimplyDialog::setType(SimplyDialogType type) {
    if (type == SimplyDialogType::Bad) return;
    bt_yes->object()->setActive(type == SimplyDialogType::YesNo);
    bt_no->object()->setActive(type == SimplyDialogType::YesNo);
}

void Dialog_SimplyDialog::ON_YES() {
    close(NetGame::onNetSimpleDialogYES);
}
void Dialog_SimplyDialog::ON_NO() {
    close(NetGame::onNetSimpleDialogNO);
}
void Dialog_SimplyDialog::HIDE_WINDOW() {
    close(NetGame::onNetSimpleDialogCLOSE);
}

void Dialog_SimplyDialog::close(void (*tellServer)()) {
    if (bCalledFromServer) tellServer();
    object()->setActive(false);
}

void Dialog_SimplyDialog::onCreate() {
    singleton = this;
    object()->setActive(false);
}

void Dialog_SimplyDialog::describe(Fields<Dialog_SimplyDialog>& fields) {
    using Dialog = Dialog_SimplyDialog;
    fields.add("txt_title", &Dialog::txt_title)
        .add("txt_content", &Dialog::txt_content)
        .add("bt_yes", &Dialog::bt_yes)
        .add("bt_no", &Dialog::bt_no)
        .operation("ON_YES", &Dialog::ON_YES)
        .operation("ON_NO", &Dialog::ON_NO)
        .operation("HIDE_WINDOW", &Dialog::HIDE_WINDOW);
}

void System_SimplyDialog::SHOW_MESSAGEBOX_DIALOG(std::string_view title, std::string_view content,
                                                 bool bCalledFromServer) {
    showDialog(SimplyDialogType::MessageBox, title, content, bCalledFromServer);
}

void System_SimplyDialog::SHOW_YESNO_DIALOG(std::string_view title, std::string_view content, bool bCalledFromServer) {
    showDialog(SimplyDialogType::YesNo, title, content, bCalledFromServer);
}

void System_SimplyDialog::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_SimplyDialog");
}

}  // namespace skerry::game
