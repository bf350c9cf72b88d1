// The 36 lines of the cube: the rows and columns of its six 4x4 faces, each
// edge line listed once. Every rule that asks "four different colours?" reads
// this one table: the solution check, the solver, the grader and the generator.
#pragma once

#include <array>
#include <cstdint>

namespace velquor {

inline constexpr int kCubeCount = 56;
inline constexpr int kLineCount = 36;

// kLines[k - 1] is line k; the order within a line is the order the check reads.
inline constexpr std::array<std::array<std::int8_t, 4>, kLineCount> kLines{{
    {1, 5, 9, 13},    {1, 2, 3, 4},     {2, 6, 10, 14},   {5, 6, 7, 8},     {3, 7, 11, 15},
    {9, 10, 11, 12},  {4, 8, 12, 16},   {13, 14, 15, 16}, {19, 22, 25, 28}, {19, 42, 41, 29},
    {42, 53, 55, 52}, {22, 53, 54, 32}, {41, 54, 56, 51}, {25, 55, 56, 35}, {29, 32, 35, 38},
    {28, 52, 51, 38}, {4, 17, 18, 19},  {8, 20, 21, 22},  {12, 23, 24, 25}, {16, 26, 27, 28},
    {29, 30, 31, 1},  {32, 33, 34, 5},  {35, 36, 37, 9},  {38, 39, 40, 13}, {17, 20, 23, 26},
    {18, 21, 24, 27}, {30, 33, 36, 39}, {31, 34, 37, 40}, {41, 43, 45, 2},  {42, 44, 46, 3},
    {30, 43, 44, 18}, {31, 45, 46, 17}, {14, 47, 49, 51}, {15, 48, 50, 52}, {40, 47, 48, 26},
    {39, 49, 50, 27},
}};

}  // namespace velquor
