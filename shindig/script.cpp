/*
 * Turns a dance into script bytes and back. Writing pairs each row with the cell of the same
 * index. Reading runs one cursor, Items, over the bytes: next() takes an item and its delimiter,
 * so readScript gets a row and then its code by calling it twice, in that order.
 */
#include "shindig/script.h"

#include "shindig/action_codes.h"

#include <algorithm>
#include <cmath>

namespace shindig {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isDelimiter(char c) { return c == ',' || isLineEnd(c); }

struct Item {
    std::string text;
    bool quoted = false;
};

// The items of a script, one after the other; past the end every item is empty.
class Items {
public:
    explicit Items(std::string_view bytes) : s_(bytes) {}

    bool atEnd() const { return at_ >= s_.size(); }

    Item next()
    {
        while (!atEnd() && isBlank(s_[at_])) ++at_;
        if (!atEnd() && s_[at_] == '"') {
            ++at_;
            Item item{std::string(upTo([](char c) { return c == '"' || isLineEnd(c); })), true};
            // The text stopped at the closing quote; this moves on to the delimiter. From "a,b"x,5
            // the first item is a,b and the next is 5. A quote left open has already stopped at
            // the line end.
            if (!atEnd() && s_[at_] == '"') upTo(isDelimiter);
            skipDelimiter();
            return item;
        }
        Item item{std::string(upTo(isDelimiter)), false};
        skipDelimiter();
        return item;
    }

private:
    template <class Stop>
    std::string_view upTo(Stop stop)
    {
        const std::size_t from = at_;
        while (!atEnd() && !stop(s_[at_])) ++at_;
        return s_.substr(from, at_ - from);
    }

    void skipDelimiter()
    {
        if (atEnd()) return;
        // CR LF counts as one delimiter; taken as two, it would yield an empty item between lines
        // and shift rows against codes.
        const bool crlf = s_[at_] == '\r' && at_ + 1 < s_.size() && s_[at_ + 1] == '\n';
        at_ += crlf ? 2 : 1;
    }

    std::string_view s_;
    std::size_t at_ = 0;
};

qb::Value codeOf(Item item)
{
    if (item.quoted) return qb::Value::text(std::move(item.text));
    if (item.text.empty()) return {};
    // Quoted digits never get here: "100" in quotes stays text, a bare 100 becomes a number.
    if (const auto n = qb::parseNumber(item.text); n && std::isfinite(*n)) return qb::Value::real(*n);
    return qb::Value::text(std::move(item.text));
}

}  // namespace

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string writeScript(const std::vector<std::string>& rows, std::span<const qb::Value> cells)
{
    std::string out;
    for (std::size_t i = 0; i <= rows.size(); ++i) {
        if (i < rows.size()) out += rows[i];
        out += kLineEnd;
        if (i < cells.size()) out += cells[i].str();
        out += kLineEnd;
    }
    return out;
}

Dance readScript(std::string_view bytes)
{
    Items items(bytes.substr(0, kMaxScriptBytes));
    Dance dance;
    do {
        dance.rows.push_back(items.next().text);
        dance.codes.push_back(codeOf(items.next()));
    } while (!items.atEnd() && dance.rows.size() < static_cast<std::size_t>(kMaxEntries));
    return dance;
}

}  // namespace shindig
