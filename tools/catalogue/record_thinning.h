// Makes puzzle records by taking givens away from a random full colouring.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/random.h"
#include "tools/catalogue/record_form.h"

namespace velquor {

using RecordTest = std::function<bool(std::span<const std::int32_t>)>;

// All 56 cubes of a random colouring that satisfies every line.
Record randomSolution(engine::Random& prng);

// Takes givens away in random order, each only if `keeps` still holds without it,
// until `target` givens remain or every given has been tried.
Record thinOut(const Record& record, engine::Random& prng, const RecordTest& keeps, int target = 0);

// `record` less the given whose absence first (in random order) lets in a second
// solution; none when every given can go without that.
std::optional<Record> withSecondSolution(const Record& record, engine::Random& prng);

}  // namespace velquor
