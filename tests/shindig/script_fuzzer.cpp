// Fuzzes the dance script reader: no input may crash it or give more than 50
// rows, and a dance whose texts hold no comma, quote, line end or leading
// blank reads back as written, plus the empty row of the end pair.

#include "shindig/action_codes.h"
#include "shindig/script.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool plain(const std::string& s)
{
    return s.find_first_of(",\"\r\n") == std::string::npos && (s.empty() || !shindig::isBlank(s.front()));
}

// A code read back matches the text written: a number by its value, else the text.
bool sameCode(const qb::Value& back, const std::string& written)
{
    if (written.empty()) return back.isEmpty();
    const auto n = qb::parseNumber(written);
    if (n && std::isfinite(*n)) return back.isNumber() && back.num() == *n;
    return back.isText() && back.str() == written;
}

void roundTrip(std::string_view data)
{
    // The input, split at NUL bytes, as alternate rows and codes.
    std::vector<std::string> texts;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= data.size(); ++i) {
        if (i == data.size() || data[i] == '\0') {
            texts.emplace_back(data.substr(from, i - from));
            from = i + 1;
        }
    }
    std::vector<std::string> rows;
    std::vector<qb::Value> cells;
    for (std::size_t i = 0; i + 1 < texts.size() && rows.size() + 1 < shindig::kMaxEntries; i += 2) {
        if (!plain(texts[i]) || !plain(texts[i + 1])) return;
        rows.push_back(texts[i]);
        cells.push_back(qb::Value::text(texts[i + 1]));
    }
    const std::string script = shindig::writeScript(rows, cells);
    if (script.size() > shindig::kMaxScriptBytes) return;
    const shindig::Dance back = shindig::readScript(script);
    if (back.rows.size() != rows.size() + 1 || back.rows.back() != "" || !back.codes.back().isEmpty()) std::abort();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (back.rows[i] != rows[i] || !sameCode(back.codes[i], cells[i].str())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const shindig::Dance d = shindig::readScript(bytes);
    if (d.rows.empty() || d.rows.size() > shindig::kMaxEntries || d.codes.size() != d.rows.size()) std::abort();
    roundTrip(bytes);
    return 0;
}
