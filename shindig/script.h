#pragma once
// A dance script as bytes: line pairs, the row's description then its action
// code, each line ended by CR LF, and after the rows one more pair, the end
// pair, of the empty row past the last and the empty cell after it.
//
// Reading takes the file the way the game always has, as comma- and
// line-delimited items (see readScript), so a file written by hand loads too.
// Both are pure functions: no file, no window.

#include "common/value.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shindig {

// Only the start of a larger file is read.
inline constexpr std::size_t kMaxScriptBytes = 64 * 1024;

struct Dance {
    std::vector<std::string> rows;
    std::vector<qb::Value> codes;  // one for each row
};

// The script of `rows`, whose codes are cells[0 .. rows.size()]; cells past
// the end of `cells` write as empty lines.
std::string writeScript(const std::vector<std::string>& rows, std::span<const qb::Value> cells);

// The dance in a script. Items end at a comma or a line end (CR LF, CR or LF);
// blanks before an item are skipped; a quoted item ends at its closing quote or
// at the line end, and what follows it up to the next delimiter is dropped. A
// row keeps its item's characters; a code that reads as a finite decimal number
// becomes that number, any other a text, and an empty unquoted item an empty
// cell. Pairs are read until the end of the bytes, at least one (a pair past
// the end is two empty items) and at most kMaxEntries; only the first
// kMaxScriptBytes count.
Dance readScript(std::string_view bytes);

// The blanks skipped before an item.
bool isBlank(char c);

}  // namespace shindig
