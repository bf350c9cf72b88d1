// The layout of the generated record table (catalogue_records.cpp), packed so the
// web game downloads little: the records of puzzles 1..1000 in order, each as the
// 56-bit mask of its given cubes (bit c-1 for cube c, 7 bytes, lowest byte first)
// followed by each given cube's colour less one in 2 bits, in cube order from the
// lowest bits of a byte up, the last byte padded with zeros. A puzzle that shares
// an earlier puzzle's record stores nothing and is listed in kShared instead.
#pragma once

#include <cstdint>
#include <span>

#include "board/catalogue.h"

namespace velquor::catalogue_table {

inline constexpr int kMaskBytes = 7;
inline constexpr int kColourBits = 2;

struct SharedRecord {
  std::uint16_t puzzle;
  std::uint16_t sameAs;  // the earlier puzzle whose record it is
};

extern const std::span<const std::uint8_t> kPacked;
extern const std::span<const SharedRecord> kShared;

}  // namespace velquor::catalogue_table
