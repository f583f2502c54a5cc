/*
 * Reads one line of a model script into a `ModelShape` and works out the styles and colours of its
 * parts. The constructor takes the kind, name and measures by position, then looks up each further
 * word in `kOptions`, whose functions draw their own arguments from the same `LineReader`; a word
 * that is no option must be a colour. Order matters: `mirror`, `repeat` and `around` build on the
 * copies made so far, while options such as `at` overwrite the earlier value. Colours are kept as
 * words, and `resolve` applies the paints later.
 */
#include "engine/models/model_shape.h"

#include <map>
#include <ranges>

#include "engine/base/text.h"
#include "engine/render/material.h"

namespace skerry::engine {
namespace {

constexpr size_t kMostBones = 4;
// Higher values of `detail` are lowered to this without an error.
constexpr int kFinestDetail = 3;

/// Replaces the copies by `count` sets of them, each changed by `place(number)`.
void multiply(ModelShape& shape, int count, auto place) {
    std::vector<ShapeCopy> copies;
    for (int i = 0; i < count; ++i) {
        const ShapeCopy change = place(static_cast<float>(i));
        // The change stands on the left, so it acts on the result of the earlier options. `repeat
        // 3 1 0 0 mirror x` gives six copies: at x 0, 1 and 2, then mirrored at 0, -1 and -2.
        for (const ShapeCopy& copy : shape.copies)
            copies.push_back({change.matrix * copy.matrix, change.flips * copy.flips});
    }
    shape.copies = std::move(copies);
}

void readMirror(ModelShape& shape, LineReader& in) {
    // Each letter doubles the copies, so `mirror xz` makes four.
    for (char axis : in.word()) {
        if (axis < 'x' || axis > 'z') in.fail("mirror takes x, y or z");
        multiply(shape, 2, [axis](float i) {
            Vec3 flips = kOne;
            // 1 for the first set, which stays as it was, and -1 for the second.
            flips[axis - 'x'] = 1 - 2 * i;
            return ShapeCopy{poseMatrix(kZero, kNoRotation, flips), flips};
        });
    }
}

void readRepeat(ModelShape& shape, LineReader& in) {
    const int count = in.count();
    const Vec3 step = in.vec3();
    // The first set moves by nothing, so `count` includes the shape at its own place.
    multiply(shape, count, [step](float i) { return ShapeCopy{poseMatrix(step * i, kNoRotation, kOne)}; });
}

void readAround(ModelShape& shape, LineReader& in) {
    const auto values = in.numbers(1, 2);
    // One number spreads the copies over a full turn: `around 6` puts them 60 degrees apart. A
    // second number is the step itself: `around 3 30` puts them at 0, 30 and 60 degrees.
    const float step = values.size() == 2 ? values[1] : 360 / values[0];
    const Vec3 axis = in.accept("x") ? kRight : in.accept("z") ? kForward : kUp;
    multiply(shape, floorToInt(values[0]),
             [&](float i) { return ShapeCopy{glm::mat4_cast(rotationAbout(axis, step * i))}; });
}

/// `skin Bone`, or `skin Bone .5 Other .5`: a further bone is told from an option by the capital in its name.
void readSkin(ModelShape& shape, LineReader& in) {
    auto& skin = shape.style.skin;
    // Replaces the inherited bones instead of adding to them. A bone with no number after it keeps
    // the default share of 1.
    skin = {{in.word()}};
    while (in.atNumbers()) {
        skin.back().share = in.number();
        // Looks ahead on a copy, so that a word which is no bone stays unread for the constructor.
        // In `skin Arm .5 red` the list ends before `red`.
        LineReader ahead = in;
        if (ahead.atEnd()) break;
        const std::string& word = ahead.word();
        // A hexadecimal colour may have capital digits, so its prefix is tested apart from the
        // capitals.
        if (word == toLower(word) || word.starts_with("0x")) break;
        skin.push_back({in.word()});
    }
    if (skin.size() > kMostBones) in.fail(format("skin takes at most {} bones", kMostBones));
}

void readPaint(ModelShape& shape, LineReader& in) {
    const std::string& from = in.word();
    // Goes behind the inherited paints, which keeps the outermost first, as `resolve` expects.
    shape.style.paints.emplace_back(from, in.word());
}

void readMaterial(ModelShape& shape, LineReader& in) {
    shape.style.material = in.word();
    // Looked up only to report a wrong name at the line that has it. The style keeps the word.
    if (!Material::find(shape.style.material)) in.fail(format("unknown material \"{}\"", shape.style.material));
}

using Option = void (*)(ModelShape&, LineReader&);

// clang-format off
const std::map<std::string_view, Option> kOptions{
    {"at",     [](ModelShape& s, LineReader& in) { s.position = in.vec3(); }},
    {"on",     [](ModelShape& s, LineReader& in) { s.position = in.vec3(); s.standsOnPosition = true; }},
    {"pivot",  [](ModelShape& s, LineReader& in) { s.position = in.vec3(); s.isPivot = true; }},
    {"rot",    [](ModelShape& s, LineReader& in) { s.rotation = in.rotation(); }},
    {"scale",  [](ModelShape& s, LineReader& in) { s.scale = in.vec3(); }},
    {"mirror", readMirror},
    {"repeat", readRepeat},
    {"around", readAround},

    {"x",      [](ModelShape& s, LineReader&)    { s.axis = 'x'; }},
    {"y",      [](ModelShape& s, LineReader&)    { s.axis = 'y'; }},
    {"z",      [](ModelShape& s, LineReader&)    { s.axis = 'z'; }},
    {"taper",  [](ModelShape& s, LineReader& in) { s.taper = in.vec2(); }},
    {"lean",   [](ModelShape& s, LineReader& in) { s.lean = in.vec2(); }},
    {"detail", [](ModelShape& s, LineReader& in) { s.detail = std::min(in.count(0), kFinestDetail); }},
    {"sides",  [](ModelShape& s, LineReader& in) { s.style.sides = in.count(3); }},
    {"bevel",  [](ModelShape& s, LineReader& in) { s.style.bevel = in.number(); }},
    {"square", [](ModelShape& s, LineReader& in) { s.style.squareness = in.number(); }},
    {"jitter", [](ModelShape& s, LineReader& in) { s.style.jitter = in.number(); }},

    {"fade",   [](ModelShape& s, LineReader& in) { s.style.fade = in.word(); }},
    {"top",    [](ModelShape& s, LineReader& in) { s.style.top = in.word(); }},
    {"trim",   [](ModelShape& s, LineReader& in) { s.style.trim = in.word(); }},
    {"paint",  readPaint},
    {"vary",   [](ModelShape& s, LineReader& in) { s.style.vary = in.number(); }},
    {"tint",   [](ModelShape& s, LineReader& in) { s.style.tint = in.number(); }},
    {"smooth", [](ModelShape& s, LineReader&)    { s.style.smooth = true; }},
    {"mat",    readMaterial},
    {"uv",     [](ModelShape& s, LineReader& in) { s.style.uvRepeat = in.number(); }},
    {"skin",   readSkin},

    {"solid",  [](ModelShape& s, LineReader&)    { s.style.solid = true; }},
    {"hidden", [](ModelShape& s, LineReader&)    { s.style.solid = s.style.hidden = true; }},
    {"ghost",  [](ModelShape& s, LineReader&)    { s.style.solid = false; }},
    {"near",   [](ModelShape& s, LineReader&)    { s.style.nearOnly = true; }},
    {"afar",   [](ModelShape& s, LineReader&)    { s.style.farOnly = true; }},

    {"shade",  [](ModelShape& s, LineReader& in) { s.settings.footShade = in.number(); }},
    {"far",    [](ModelShape& s, LineReader& in) { s.settings.farDistance = in.number(); }},
    {"cull",   [](ModelShape& s, LineReader& in) { s.settings.cullDistance = in.number(); }},
    {"rig",    [](ModelShape& s, LineReader& in) { s.settings.rig = in.word(); }},
    {"tag",    [](ModelShape& s, LineReader& in) { s.settings.tag = in.word(); }},
    {"layer",  [](ModelShape& s, LineReader& in) { s.settings.layer = in.word(); }},
};
// clang-format on

/// "skin" is a colour as well as an option. It is the option when a bone's name, which has a capital, follows.
bool isSkinColor(std::string_view word, LineReader ahead) {
    if (word != "skin") return false;
    // The reader is a copy, so peeking at the next word leaves it there for `readSkin`.
    if (ahead.atEnd()) return true;
    const std::string& next = ahead.word();
    return next == toLower(next);
}

}  // namespace

Color ShapeStyle::resolve(std::string word, const ScriptLine& line) const {
    // Goes from the innermost paint outward, so an outer one can repaint what an inner one gave.
    // With `paint red blue` outside and `paint white red` inside, `white` turns red and then blue.
    for (const auto& [from, to] : std::views::reverse(paints)) {
        // Only the name before a `*` or `@` is compared and replaced; the rest of the word stays.
        // It is measured anew for each paint, since a replacement can change its length.
        const size_t nameLength = std::min(word.find_first_of("*@"), word.size());
        if (word.compare(0, nameLength, from) == 0) word.replace(0, nameLength, to);
    }
    const auto found = colorNamed(word, line);
    if (!found) line.source.fail(format("unknown colour \"{}\"", word));
    return *found;
}

// Keeps a reference to `line`, which must outlive the shape.
ModelShape::ModelShape(const ScriptLine& line, ShapeStyle inherited, ModelSettings settings)
    : line(line), style(std::move(inherited)), settings(std::move(settings)) {
    LineReader in(line);
    kind = in.word();
    if (kind == "node" || kind == "bone" || kind == "use" || kind == "obj") name = in.word();
    while (in.atNumbers()) in.word();  // The measures, which `surface` reads.
    // An extrusion may name its axis among its numbers, so those after the letter are skipped too.
    // Left unread, they would reach the loop below and fail as unknown words.
    for (const char* word : {"x", "y", "z"})
        if (kind == "extrude" && in.accept(word)) axis = *word;
    while (in.atNumbers()) in.word();

    while (!in.atEnd()) {
        const std::string& word = in.word();
        // An option wins over a colour of the same name, except for `skin`, which depends on what
        // follows it.
        if (const auto option = kOptions.find(word); option != kOptions.end() && !isSkinColor(word, in)) {
            option->second(*this, in);
        } else if (colorNamed(word, line)) {
            // Checked but kept as a word, for `resolve` to paint. The words of `fade`, `top` and
            // `trim` are not checked until they are resolved.
            style.color = word;
        } else {
            in.fail(format("\"{}\" is neither an option nor a colour", word));
        }
    }
}

std::vector<ShapeStyle> ModelShape::partStyles() const {
    std::vector<ShapeStyle> styles;
    if (kind == "loft") {
        // Each ring starts from the style of the ring before it, and the first from the loft's
        // own. Rings marked `red`, nothing and `blue` come out red, red and blue.
        for (const ScriptLine& ring : line.children)
            styles.push_back(ModelShape(ring, styles.empty() ? style : styles.back()).style);
        return styles;
    }
    styles.push_back(style);
    // The trim is a copy of the whole style with only the colour changed, and it comes second.
    if (!style.trim.empty()) styles.emplace_back(style).color = style.trim;
    return styles;
}

}  // namespace skerry::engine
