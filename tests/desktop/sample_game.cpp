// A small game on the desktop backend for its end-to-end test: a row of cubes
// in every look, a label and a button. Each tap on the middle cube advances
// its look and counts the tap in the store ("taps") without saving, so only
// the backend's own saves (quit, hidden window) can make it durable.
#include <string>
#include <vector>

#include "engine/desktop/loop.h"
#include "looks/looks.h"
#include "platform/platform.h"

namespace {

using namespace velquor;

class TapCounter : public platform::Component {
 public:
  std::vector<const platform::Material*> looks;
  void pressEnd() override {
    auto& store = platform().store();
    const int taps = store.read("taps") + 1;
    store.write("taps", taps);
    object().component<platform::Renderer>()->setMaterial(
        looks[static_cast<std::size_t>(taps) % looks.size()]);
  }
};

void buildSample(platform::Scene& scene) {
  platform::Object& eye = scene.createObject("Camera");
  eye.setLocalPosition({0, 0, -12});
  scene.setMainCamera(eye.addComponent<platform::Camera>(60));

  std::vector<const platform::Material*> cycle;
  for (int look = 0; look <= 4; ++look)
    cycle.push_back(&scene.createMaterial("Look" + std::to_string(look), looks::tileOf(look, false)));
  const platform::Material& given = scene.createMaterial("Given", looks::tileOf(2, true));

  platform::Object& row = scene.createObject("Row");
  row.rotate({0, 1, 0}, 30);
  row.rotate({1, 0, 0}, -20);
  const std::vector<const platform::Material*> rowLooks{cycle[1], &given, cycle[0], cycle[3], cycle[4]};
  for (int i = 0; i < 5; ++i) {
    platform::Object& cube = scene.createObject("Cube" + std::to_string(i), &row);
    cube.setLocalPosition({static_cast<float>(i - 2) * 1.6f, 0, 0});
    cube.setLocalScale(platform::Vec3(i == 2 ? 1.4f : 1.0f));
    cube.addComponent<platform::Renderer>(rowLooks[static_cast<std::size_t>(i)]);
    cube.addComponent<platform::BoxCollider>();
    if (i == 2) cube.addComponent<TapCounter>().looks = cycle;
  }

  auto& title = scene.createObject("Title").addComponent<platform::Label>("Sample ÉÀ");
  auto& button = scene.createObject("Button").addComponent<platform::Button>();
  auto& caption = scene.createObject("Caption", &button.object()).addComponent<platform::Label>("OK");
  caption.color = {0.1f, 0.1f, 0.1f, 1};
  scene.setLayout([&title, &button, &caption](platform::Vec2 size, float) {
    title.rect = {0, size.y * 0.8f, size.x, size.y * 0.15f};
    title.fontSize = size.y * 0.06f;
    button.rect = {size.x * 0.3f, size.y * 0.05f, size.x * 0.4f, size.y * 0.1f};
    caption.rect = button.rect;
    caption.fontSize = size.y * 0.04f;
  });
}

}  // namespace

int main(int argc, char** argv) {
  const platform::TileSet tiles{
      .count = looks::kTileCount, .size = looks::kTileSize, .draw = looks::drawTiles};
  return desktop::run(
      {"Sample", "Sample: a row of cubes to tap.", {{"Sample", buildSample}}, "Sample", tiles}, argc, argv);
}
