/*
 * Shows a message or a yes/no question in one shared dialog and reports how it was closed. The
 * system's static calls fill in the dialog through its singleton, adjust its buttons and height to
 * the type, and then activate it. Closing it by any of its three operations tells the server if
 * the dialog came from there, and hides it again.
 */
#include "game/core/windows/system_simply_dialog.h"

#include "engine/ui/layouts.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/net/net_game.h"

namespace skerry::game {
namespace {

void showDialog(SimplyDialogType type, std::string_view title, std::string_view content, bool bCalledFromServer) {
    const Ref<Dialog_SimplyDialog> dialog = Dialog_SimplyDialog::singleton;
    if (!dialog) return;
    // Set anew for each dialog, so that an answer to a local one is not sent to the server because
    // of an earlier one.
    dialog->bCalledFromServer = bCalledFromServer;
    dialog->setType(type);
    dialog->txt_title->text = title;
    dialog->txt_content->text = content;
    // Comes last, so that the dialog appears with its new text and size.
    dialog->object()->setActive(true);
}

}  // namespace

void Dialog_SimplyDialog::setType(SimplyDialogType type) {
    // Leaves the buttons and the height as the previous dialog had them.
    if (type == SimplyDialogType::Bad) return;
    const bool hasAnswers = type == SimplyDialogType::YesNo;
    bt_yes->object()->setActive(hasAnswers);
    bt_no->object()->setActive(hasAnswers);
    fitWindowToAnswers(hasAnswers);
}

/// A message without answers gives up the answers' row, so that no empty band stays under its text.
void Dialog_SimplyDialog::fitWindowToAnswers(bool hasAnswers) {
    const Ref<Object> frameObject = object()->findDescendant("Frame");
    const Ref<Object> answers = bt_yes->object()->parent();
    if (!frameObject || !answers) return;
    Widget& frame = Widget::of(*frameObject);
    // Measured once, before the frame is first shrunk. Measuring again after a plain message would
    // take the reduced height for the full one, and the window would lose another row each time.
    if (fullHeight <= 0) fullHeight = frame.sizeWithin({}).y;

    // What is given up is the row and, inside a layout, one gap as well: with a full height of
    // 300, a row of 40 and a gap of 10, a plain message gets 250.
    float row = Widget::of(*answers).sizeWithin({}).y;
    if (const Ref<Object> column = answers->parent(); column && column->get<Layout>())
        row += column->get<Layout>()->gap;
    answers->setActive(hasAnswers);
    frame.setHeight(hasAnswers ? fullHeight : fullHeight - row);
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
    // The callers differ just in the function they pass, which is not called for a local dialog.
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
