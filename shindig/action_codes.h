#pragma once
// The dance's action codes, shared by the editor and the player and owned by no
// window: cell i holds the code of the editor's row i, and every cell from the
// row count on is empty. An empty cell is the player's end mark, so the last of
// the 51 cells is never written and always ends the dance.

#include "common/value.h"

#include <array>

namespace shindig {

inline constexpr int kMaxEntries = 50;
inline constexpr int kCells = kMaxEntries + 1;

struct DanceCodes {
    std::array<qb::Value, kCells> ActionCodes{};
};

}  // namespace shindig
