/*
 * Turns engine values into JSON, with vectors, rotations and colours built component by component
 * through the float conversion.
 */
#include "app/script/json_values.h"

#include <array>
#include <charconv>

namespace velquor::script {

Json toJson(float value) {
  // 0.85f as 0.85 rather than 0.8500000238418579.
  std::array<char, 32> text{};
  // Without a format, to_chars writes the fewest digits that read back as this float. Parsing them
  // as a double then gives 0.1 for 0.1f, where a plain cast would carry the float's error along.
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  double shortest = 0;
  std::from_chars(text.data(), written.ptr, shortest);
  return shortest;
}

Json toJson(platform::Vec3 value) { return Json::array({toJson(value.x), toJson(value.y), toJson(value.z)}); }

Json toJson(platform::Quat value) {
  return Json::array({toJson(value.x), toJson(value.y), toJson(value.z), toJson(value.w)});
}

Json toJson(platform::Color value) {
  return Json::array({toJson(value.r), toJson(value.g), toJson(value.b), toJson(value.a)});
}

Json toJson(const platform::ColorSet& value) {
  // Json keeps insertion order, so the keys appear in the dump as written here.
  return Json{{"normal", toJson(value.normal)},     {"highlighted", toJson(value.highlighted)},
              {"pressed", toJson(value.pressed)},   {"selected", toJson(value.selected)},
              {"disabled", toJson(value.disabled)}, {"multiplier", toJson(value.multiplier)},
              {"fade", toJson(value.fade)}};
}

}  // namespace velquor::script
