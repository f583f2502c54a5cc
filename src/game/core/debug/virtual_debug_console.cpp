/*
 * Listens to the log and sorts its lines into two windows: information goes quietly into the
 * second, while errors and exceptions open the first and are also written to log.txt. Warnings are
 * ignored. The system at the end only brings in the scene for the console.
 */
#include "game/core/debug/virtual_debug_console.h"

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/ui/graphics.h"

namespace skerry::game {

void VirtualDebugConsoleItem::describe(Fields<VirtualDebugConsoleItem>& fields) {
    fields.add("txt", &VirtualDebugConsoleItem::txt);
}

// The guard flag is tested last, so a line turned away for its kind or for want of a template
// leaves it unset. Once set, it stays so until the line has been shown, and lines logged meanwhile
// are skipped.
void VirtualDebugConsole::HandleLog(const LogLine& line) {
    // Obvious fault: showing a line may itself log one, and handling that would recurse without end.
    if (!prefab_virtualDebug || line.kind == LogKind::Warning || std::exchange(isHandling, true)) return;
    if (line.kind == LogKind::Info) {
        addItem(*content2, line.message);
    } else {
        recordError(line);
    }
    isHandling = false;
}

void VirtualDebugConsole::togle(bool show) {
    showing = show;
    window->setActive(show);
}

void VirtualDebugConsole::togle2(bool show) {
    showing2 = show;
    window2->setActive(show);
}

void VirtualDebugConsole::onCreate() {
    Hide();
    Hide2();
    // Registered after both windows are hidden, so an error that arrives from here on can open the
    // first one and have it stay open.
    receiverId = Log::addReceiver([this](const LogLine& line) { HandleLog(line); });
}

void VirtualDebugConsole::describe(Fields<VirtualDebugConsole>& fields) {
    using Console = VirtualDebugConsole;
    fields.add("window", &Console::window)
        .add("content", &Console::content)
        .add("window2", &Console::window2)
        .add("content2", &Console::content2)
        .add("prefab_virtualDebug", &Console::prefab_virtualDebug)
        .add("prefab_virtualDebug2", &Console::prefab_virtualDebug2)
        .operation("Show", &Console::Show)
        .operation("Hide", &Console::Hide)
        .operation("togle", &Console::togle)
        .operation("togleshow", &Console::togleshow)
        .operation("Show2", &Console::Show2)
        .operation("Hide2", &Console::Hide2)
        .operation("togle2", &Console::togle2)
        .operation("togleshow2", &Console::togleshow2);
}

void VirtualDebugConsole::addItem(Object& list, std::string text) const {
    const Ref<VirtualDebugConsoleItem> item = instantiate(prefab_virtualDebug, &list);
    item->object()->setActive(true);
    item->txt->text = std::move(text);
    // Resets whatever scale the copy has under its new parent, so rows keep the list's own size.
    item->object()->setLocalScale(Vec3(1));
}

void VirtualDebugConsole::recordError(const LogLine& line) {
    // HandleLog has already taken out information and warnings, so anything but an Error is
    // labelled an exception.
    const std::string_view kind = line.kind == LogKind::Error ? "Error" : "Exception";
    Show();
    // The text grows with each error and is written out whole, so after a third error the file
    // gets all three entries.
    dfileText += format("Type:{}\nStack={}\nlogString={}\n\n", kind, line.stack, line.message);
    const Path file = format("{}/{}", Application::options.dataDir.string(), "log.txt");
    if (const auto error = writeFile(file, asBytes(dfileText), DiskSync::Skip)) {
        // Reported as a warning because HandleLog drops that kind; a failed write therefore cannot
        // lead to another write.
        Log::warning("Cannot write log.txt: {}", error.message());
    }
    addItem(*content, format("{}: {}\nStack={}", kind, line.message, line.stack));
}

void System_VirtualDebugConsole::Load() {
    ISystem::Load();
    loadScene("Additive_VirtualDebugConsole");
}

}  // namespace skerry::game
