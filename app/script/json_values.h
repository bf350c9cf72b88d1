// The engine's values as JSON for the state dump: floats as the shortest
// decimal that reads back as the same float, vectors and quaternions as
// arrays, and colour sets as objects.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/math.h"

namespace velquor::script {

using Json = nlohmann::ordered_json;

Json toJson(float value);
Json toJson(platform::Vec3 value);             // [x, y, z]
Json toJson(platform::Quat value);             // [x, y, z, w]
Json toJson(platform::Color value);            // [r, g, b, a]
Json toJson(const platform::ColorSet& value);  // normal … disabled, multiplier, fade

}  // namespace velquor::script
