#include "engine/web/test_hook.h"

#include <emscripten/emscripten.h>

#include <string>

#include "engine/web/decimal_text.h"
#include "engine/web/json_text.h"
#include "platform/platform.h"

EM_JS(void, velquor_install_test_hook, (void* hook), {
  window.velquorState = function() { return JSON.parse(UTF8ToString(_velquor_test_state(hook))); };
});

namespace velquor::web {

namespace {

std::string number(double value) { return decimalText(value, 6); }

const char* boolean(bool value) { return value ? "true" : "false"; }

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

const char* TestHook::stateJson() {
  const platform::Vec2 size = window_.size();
  json_ = "{\"frames\":" + std::to_string(loop_.framesRun()) +
          ",\"drawn\":" + std::to_string(loop_.framesDrawn()) +
          ",\"frameAsked\":" + boolean(loop_.frameAsked()) + ",\"size\":[" + number(size.x) + "," +
          number(size.y) + "],\"pixelRatio\":" + number(window_.pixelRatio()) + ",\"language\":\"" +
          engine_.systemLanguage() + "\",\"drawing\":" + boolean(drawing_()) +
          ",\"scenes\":" + std::to_string(engine_.scenesBuilt());
  const engine::Scene* scene = engine_.scene();
  if (!scene) return (json_ += "}").c_str();

  json_ += ",\"screens\":{";
  for (const std::string& name : screens_) {
    const platform::Object* screen = scene->find(name);
    if (json_.back() != '{') json_ += ',';
    appendQuoted(json_, name);
    json_ += std::string(":") + (screen ? boolean(screen->activeSelf()) : "null");
  }
  json_ += "}";

  if (const platform::Camera* camera = scene->mainCamera())
    json_ += ",\"fov\":" + number(camera->fieldOfView);
  json_ += ",\"cubes\":[";
  const platform::Object* carrier = nullptr;
  for (const platform::Renderer* renderer : scene->renderers()) {
    const platform::Object& box = renderer->object();
    carrier = box.parent();
    const platform::Vec2 centre = engine_.project(box.position());
    const platform::Vec2 css = window_.toCss(centre);
    const int tile = renderer->material() ? renderer->material()->tile : 0;
    const bool shown = box.activeInHierarchy() && renderer->enabled();
    if (json_.back() == '}') json_ += ',';
    json_ += "{" + (tiles_.describe ? tiles_.describe(tile) : "\"tile\":" + std::to_string(tile)) +
             ",\"shown\":" + boolean(shown) + ",\"x\":" + number(css.x) + ",\"y\":" + number(css.y) +
             ",\"front\":" + boolean(shown && engine_.objectAt(centre) == &box) + ",\"at\":[" +
             number(box.localPosition().x) + "," + number(box.localPosition().y) + "," +
             number(box.localPosition().z) + "]}";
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
    json_ += ",\"x\":" + number(css.x) + ",\"y\":" + number(css.y) + "}";
  }
  json_ += "]";
  if (carrier) {
    const platform::Quat q = carrier->rotation();
    json_ +=
        ",\"rotation\":[" + number(q.x) + "," + number(q.y) + "," + number(q.z) + "," + number(q.w) + "]";
  }
  return (json_ += "}").c_str();
}

}  // namespace velquor::web
