/*
 * Gives scripts in the page the game's state as an object: window.velquorState() calls into the
 * wasm, where the hook writes JSON text into a string of its own, and parses the result. Each call
 * builds the text afresh from the engine, the window and the loop. The page's function holds the
 * hook's address, so the hook must stay where it is for as long as that function can be called.
 */
#include "engine/web/test_hook.h"

#include <emscripten/emscripten.h>

#include <string>
#include <type_traits>

#include "engine/web/decimal_text.h"
#include "engine/web/json_text.h"
#include "platform/platform.h"

EM_JS(void, velquor_install_test_hook, (void* hook), {
  window.velquorState = function() { return JSON.parse(UTF8ToString(_velquor_test_state(hook))); };
});

namespace velquor::web {

namespace {

// Appends each of `parts` to `json`: text as it is, numbers and truth values
// as JSON writes them. Appending in place keeps the code small: a chain of
// `+` builds a string for every step.
template <typename... Parts>
void put(std::string& json, const Parts&... parts) {
  const auto one = [&json](const auto& part) {
    using Part = std::decay_t<decltype(part)>;
    // Tested before the integers: bool is an integral type too, and true would come out as 1.
    if constexpr (std::is_same_v<Part, bool>)
      json += part ? "true" : "false";
    else if constexpr (std::is_floating_point_v<Part>)
      json += decimalText(part, 6);
    else if constexpr (std::is_integral_v<Part>)
      json += std::to_string(part);
    else
      json += part;
  };
  (one(parts), ...);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* velquor_test_state(void* hook) {
  return static_cast<TestHook*>(hook)->stateJson();
}

TestHook::TestHook(const engine::Engine& engine, const Window& window, const MainLoop& loop,
                   const platform::TileSet& tiles, std::vector<std::string> screens,
                   std::function<bool()> drawing)
    : engine_(engine),
      window_(window),
      loop_(loop),
      tiles_(tiles),
      screens_(std::move(screens)),
      drawing_(std::move(drawing)) {
  velquor_install_test_hook(this);
}

// The pointer returned is into json_ and holds until the next call rewrites it; the page copies
// the text at once.
const char* TestHook::stateJson() {
  const platform::Vec2 size = window_.size();
  json_.clear();
  put(json_, "{\"frames\":", loop_.framesRun(), ",\"drawn\":", loop_.framesDrawn(),
      ",\"frameAsked\":", loop_.frameAsked(), ",\"size\":[", size.x, ",", size.y,
      "],\"pixelRatio\":", window_.pixelRatio(), ",\"language\":\"", engine_.systemLanguage(),
      "\",\"drawing\":", drawing_(), ",\"scenes\":", engine_.scenesBuilt());
  const engine::Scene* scene = engine_.scene();
  // Without a scene the object ends here, with no screens, cubes or buttons in it.
  if (!scene) return (json_ += "}").c_str();

  json_ += ",\"screens\":{";
  for (const std::string& name : screens_) {
    const platform::Object* screen = scene->find(name);
    // Only a list without entries ends in '{', as each entry ends in true, false or null. A name
    // the scene does not find gets null, one found but inactive false.
    if (json_.back() != '{') json_ += ',';
    appendQuoted(json_, name);
    json_ += ':';
    if (screen)
      put(json_, screen->activeSelf());
    else
      json_ += "null";
  }
  json_ += "}";

  if (const platform::Camera* camera = scene->mainCamera()) put(json_, ",\"fov\":", camera->fieldOfView);
  json_ += ",\"cubes\":[";
  const platform::Object* carrier = nullptr;
  for (const platform::Renderer* renderer : scene->renderers()) {
    const platform::Object& box = renderer->object();
    // Overwritten by each cube, so the rotation written at the end is that of the last one's
    // parent.
    carrier = box.parent();
    const platform::Vec2 centre = engine_.project(box.position());
    const platform::Vec2 css = window_.toCss(centre);
    const int tile = renderer->material() ? renderer->material()->tile : 0;
    const bool shown = box.activeInHierarchy() && renderer->enabled();
    if (json_.back() == '}') json_ += ',';
    json_ += '{';
    // The description goes in as it is, so it must be one or more JSON members without braces
    // around them.
    if (tiles_.describe)
      json_ += tiles_.describe(tile);
    else
      put(json_, "\"tile\":", tile);
    const platform::Vec3 at = box.localPosition();
    // A hidden cube is never in front, and objectAt is not asked about it.
    put(json_, ",\"shown\":", shown, ",\"x\":", css.x, ",\"y\":", css.y,
        ",\"front\":", shown && engine_.objectAt(centre) == &box, ",\"at\":[", at.x, ",", at.y, ",", at.z,
        "]}");
  }
  json_ += "],\"buttons\":[";
  for (const platform::Widget* widget : scene->pressableWidgets()) {
    const auto* button = dynamic_cast<const platform::Button*>(widget);
    if (!button || !engine_.reachable(*button)) continue;
    const platform::Label* caption = button->caption();
    const platform::Vec2 css = window_.toCss(button->rect.centre());
    if (json_.back() == '}') json_ += ',';
    json_ += "{\"caption\":";
    appendQuoted(json_, caption ? caption->text : std::string());
    json_ += ",\"target\":";
    appendQuoted(json_, button->target());
    put(json_, ",\"x\":", css.x, ",\"y\":", css.y, "}");
  }
  json_ += "]";
  // Left out when there are no cubes or the last has no parent.
  if (carrier) {
    const platform::Quat q = carrier->rotation();
    put(json_, ",\"rotation\":[", q.x, ",", q.y, ",", q.z, ",", q.w, "]");
  }
  return (json_ += "}").c_str();
}

}  // namespace velquor::web
