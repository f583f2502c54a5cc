/*
 * Lets code describe debug panels anew in each frame through Dear ImGui and paints them into the
 * overlay's draw list. The first panel of a frame passes on the input and begins the library's
 * frame, widgets then act on the window that the living `DebugPanel` has opened, and `paintAll`
 * ends the frame and converts the result. A panel must therefore be destroyed before `paintAll`
 * runs. The library measures y from the top, the engine from the bottom.
 */
#include "engine/render/debug_gui.h"

#include <imgui.h>

#include <bit>
#include <cstring>
#include <utility>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace skerry::engine {
namespace {

/// Nothing of the library runs until a panel is described.
bool frameBegun = false;
// What `Input` was last told, so that `setTyping` is called only when the answer changes.
bool holdsKeyboard = false;

void createContext() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // The control characters serve as indices into `KeysDown`, which `beginFrame` fills from the
    // typed text.
    io.KeyMap[ImGuiKey_Backspace] = '\b';
    io.KeyMap[ImGuiKey_Enter] = '\n';
    io.KeyMap[ImGuiKey_Escape] = '\x1b';

    unsigned char* pixels = nullptr;
    Int2 size;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    Bitmap image(size.x, size.y);
    // The atlas's top row becomes the bitmap's row 0, its bottom one. Glyph coordinates, counted
    // from the top, thus fit without being flipped.
    std::memcpy(image.pixels.data(), pixels, image.pixels.size() * sizeof(Color32));
    // Static because the library keeps the pointer and hands it back in each draw command.
    static Texture glyphs(std::move(image));
    io.Fonts->SetTexID(&glyphs);
}

/// The library counts y downward.
Vec2 flipped(float x, float y) {
    return {x, static_cast<float>(Screen::height()) - y};
}

void beginFrame() {
    if (std::exchange(frameBegun, true)) return;
    if (!ImGui::GetCurrentContext()) createContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // The library requires a time step above zero, even when the engine's is zero.
    io.DeltaTime = std::max(Time::delta(), 0.001f);
    const Vec2 pointer = flipped(Input::pointerPosition().x, Input::pointerPosition().y);
    io.MousePos = {pointer.x, pointer.y};
    io.MouseDown[0] = Input::isPointerHeld();
    io.MouseWheel = Input::scroll();
    for (const char key : {'\b', '\n', '\x1b'})
        io.KeysDown[int{key}] = Input::typedText().find(key) != std::string::npos;
    io.AddInputCharactersUTF8(Input::typedText().c_str());
    ImGui::NewFrame();
}

void paintCommands(const ImDrawList& commands, DrawList& list) {
    for (const ImDrawCmd& command : commands.CmdBuffer) {
        std::vector<OverlayVertex> corners;
        std::vector<std::uint32_t> triangles;
        // Indices are resolved here: each one yields its own corner, so the new indices simply
        // count 0, 1, 2 and so on.
        for (std::uint32_t i = 0; i < command.ElemCount; ++i) {
            const ImDrawVert& vertex = commands.VtxBuffer[commands.IdxBuffer[static_cast<int>(command.IdxOffset + i)]];
            corners.push_back(
                {flipped(vertex.pos.x, vertex.pos.y), {vertex.uv.x, vertex.uv.y}, std::bit_cast<Color32>(vertex.col)});
            triangles.push_back(i);
        }
        const ImVec4 clip = command.ClipRect;
        // The clip holds left, top, right and bottom. On a screen 600 high, (10, 20, 110, 70)
        // becomes x 10, y 530, width 100 and height 50.
        list.setClip(Rect{clip.x, flipped(clip.x, clip.w).y, clip.z - clip.x, clip.w - clip.y});
        list.addTriangles(static_cast<const Texture*>(command.TextureId), corners, triangles);
    }
}

}  // namespace

DebugPanel::DebugPanel(std::string_view title, Vec2 position, Vec2 size) {
    beginFrame();
    // The position applies only when the window appears, so it can be dragged afterwards; the size
    // is set again each frame.
    ImGui::SetNextWindowPos({position.x, position.y}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({size.x, size.y});
    // The library tells windows apart by title and shows nothing from "##" on. Panels without a
    // title therefore share one window.
    ImGui::Begin(title.empty() ? "##untitled" : std::string(title).c_str());
}

DebugPanel DebugPanel::bare(Rect area) {
    // Built directly in the caller's object, so the destructor, and with it `End`, runs once.
    return DebugPanel(area);
}

DebugPanel::DebugPanel(Rect area) {
    beginFrame();
    ImGui::SetNextWindowPos({area.x, area.y});
    ImGui::SetNextWindowSize({area.width, area.height});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    // The position makes the name, so bare panels at different places are different windows.
    // `Begin` reads the padding, which can be restored right after.
    ImGui::Begin(("##bare" + std::to_string(area.x) + "," + std::to_string(area.y)).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    ImGui::PopStyleVar();
}

void DebugPanel::at(Rect area) {
    ImGui::SetCursorPos({area.x, area.y});
    ImGui::SetNextItemWidth(area.width);
    // Waits for the next button, which uses it up; a label or text field in between discards it.
    nextSize = area.size();
}

DebugPanel::~DebugPanel() {
    // Needed for each `Begin`, even when the window is collapsed.
    ImGui::End();
}

void DebugPanel::label(std::string_view text, Color color) {
    // Passed through "%s" so that a percent sign in the text is not taken for a format.
    ImGui::TextColored({color.r, color.g, color.b, color.a}, "%s", std::string(text).c_str());
    nextSize = {};
}

void DebugPanel::image(const Texture& texture, Vec2 size) {
    // The texture's first row is the bottom one, so v runs from 1 at the top to 0.
    ImGui::Image(const_cast<Texture*>(&texture), {size.x, size.y}, {0, 1}, {1, 0});
}

void DebugPanel::sameLine() {
    ImGui::SameLine();
}

bool DebugPanel::button(std::string_view text) {
    const Vec2 size = std::exchange(nextSize, {});
    return ImGui::Button(std::string(text).c_str(), {size.x, size.y});
}

bool DebugPanel::toggle(std::string_view text, bool& value) {
    return ImGui::Checkbox(std::string(text).c_str(), &value);
}

bool DebugPanel::slider(std::string_view text, int& value, int min, int max) {
    return ImGui::SliderInt(std::string(text).c_str(), &value, min, max);
}

bool DebugPanel::slider(std::string_view text, float& value, float min, float max) {
    return ImGui::SliderFloat(std::string(text).c_str(), &value, min, max);
}

bool DebugPanel::textField(std::string_view text, std::string& value) {
    const auto resize = [](ImGuiInputTextCallbackData* edit) {
        auto& edited = *static_cast<std::string*>(edit->UserData);
        edited.resize(edit->BufTextLen);
        // Resizing may move the string's memory, so the library must be given the new address
        // before it goes on writing.
        edit->Buf = edited.data();
        return 0;
    };
    nextSize = {};
    // The library edits the string's own buffer; the extra byte is the terminating zero.
    return ImGui::InputText(std::string(text).c_str(), value.data(), value.capacity() + 1,
                            ImGuiInputTextFlags_CallbackResize, resize, &value);
}

void DebugPanel::paintAll(DrawList& list) {
    const bool wantsKeyboard = frameBegun && ImGui::GetIO().WantTextInput;
    // Comes before the early return so that the keyboard is released once no panel is described
    // any more.
    if (std::exchange(holdsKeyboard, wantsKeyboard) != wantsKeyboard) Input::setTyping(wantsKeyboard);
    if (!std::exchange(frameBegun, false)) return;

    ImGui::Render();
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* commands : std::span(data.CmdLists, data.CmdListsCount)) paintCommands(*commands, list);
}

}  // namespace skerry::engine
