// What a record must look like before anything reads it as givens.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velquor {

using Record = std::vector<std::int32_t>;

// The first reason why `values` are not (cube number, colour) pairs with each cube
// at most once, as one line of text; empty when they are. The solver needs this much.
std::string pairProblem(std::span<const std::int32_t> values);

// Every way in which `record` breaks the form of a catalogue record: pairs as above,
// 12 to 34 integers, cube numbers ascending, no line holding one colour twice.
std::vector<std::string> formProblems(std::span<const std::int32_t> record);

// Bit c-1 set when colour c is given.
unsigned coloursGiven(std::span<const std::int32_t> record);

}  // namespace velquor
