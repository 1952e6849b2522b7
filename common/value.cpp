/*
 * Arithmetic, comparison and conversion for a tagged value. The four binary operators all go
 * through arith, which computes in double whatever the operands are and then picks the result's
 * type from their two tags. num and str are the readings the rest builds on: num for arithmetic,
 * rounding and numeric order, str for joining and comparing texts. num calls parseNumber when the
 * value holds a text; one that is no number counts as 0 in arithmetic, but comparison ranks it
 * above any number.
 */
#include "common/value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace qb {

namespace {

enum class Op { Add, Sub, Mul, Div };

// Numeric rank of a type for arithmetic; a text counts as a double.
Value::Type numericType(Value::Type t)
{
    // Empty takes the lowest rank, so empty + 5 stays a 16-bit integer, while "5" + 1 becomes a
    // double.
    switch (t) {
    case Value::Type::Empty: return Value::Type::Integer;
    case Value::Type::Text: return Value::Type::Double;
    default: return t;
    }
}

bool fitsInt16(double r) { return r >= -32768.0 && r <= 32767.0; }
bool fitsInt32(double r) { return r >= -2147483648.0 && r <= 2147483647.0; }

// The range is tested before each cast, since converting a double outside the target's range is
// undefined. The type never narrows: Integer 200 * 200 = 40000 comes back as a Long, but a Long
// result of 5 stays a Long.
Value wholeResult(double r, Value::Type t)
{
    if (t == Value::Type::Integer && fitsInt16(r)) return Value::integer(static_cast<std::int16_t>(r));
    if (fitsInt32(r)) return Value::longInt(static_cast<std::int32_t>(r));
    return Value::real(r);
}

Value arith(const Value& a, const Value& b, Op op)
{
    // Text beside text or empty concatenates; empty reads as "" there.
    if (op == Op::Add && (a.isText() || b.isText()) && !a.isNumber() && !b.isNumber())
        return Value::text(a.str() + b.str());

    // A double holds every 32-bit integer exactly, so whole sums and differences carry no
    // rounding.
    const double x = a.num();
    const double y = b.num();
    double r = 0;
    switch (op) {
    case Op::Add: r = x + y; break;
    case Op::Sub: r = x - y; break;
    case Op::Mul: r = x * y; break;
    case Op::Div: r = x / y; break;
    }

    const Value::Type ta = numericType(a.type());
    const Value::Type tb = numericType(b.type());
    if (op == Op::Div) {
        const bool small = ta != Value::Type::Long && ta != Value::Type::Double && tb != Value::Type::Long &&
                           tb != Value::Type::Double;
        // A quotient that is not finite as a single stays a double, as with 1 / 0.
        if (small && std::isfinite(static_cast<float>(r))) return Value::single(static_cast<float>(r));
        return Value::real(r);
    }

    // Relies on the order of the members in Value::Type; reordering them would change result
    // types.
    Value::Type t = ta > tb ? ta : tb;
    // A single has 24 significant bits and would turn the Long 16777217 into 16777216.
    if ((ta == Value::Type::Long && tb == Value::Type::Single) ||
        (ta == Value::Type::Single && tb == Value::Type::Long))
        t = Value::Type::Double;

    switch (t) {
    case Value::Type::Integer:
    case Value::Type::Long: return wholeResult(r, t);
    case Value::Type::Single: {
        const float f = static_cast<float>(r);
        // Two singles of 3e38 add up to 6e38, too large for a single, so the sum widens to a
        // double. A result already infinite in double keeps the Single type.
        if (std::isfinite(f) || !std::isfinite(r)) return Value::single(f);
        return Value::real(r);
    }
    default: return Value::real(r);
    }
}

std::string formatReal(double d, int digits)
{
    if (d == 0) return "0";  // no "-0"
    char buf[64];
    // %G drops trailing zeros and switches to an exponent for large values: with 15 digits, 1e20
    // gives "1E+20".
    std::snprintf(buf, sizeof buf, "%.*G", digits, d);
    return buf;
}

template <class T>
T roundClamped(double d)
{
    // NaN would pass both range tests below and reach a cast that is undefined for it.
    if (std::isnan(d)) return 0;
    const double r = std::nearbyint(d);  // default rounding mode: half to even
    // Clamping comes before the cast: for 16 bits 2.5 gives 2, 3.5 gives 4 and 40000 gives 32767.
    // The limits of T must be exact as doubles, which holds for 16 and 32 bits but not for 64.
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

}  // namespace

// The tag and its union member are set together, because num and str read whichever member the tag
// names.
Value::Value(int v)
{
    if (fitsInt16(v)) {
        type_ = Type::Integer;
        i16_ = static_cast<std::int16_t>(v);
    } else {
        type_ = Type::Long;
        i32_ = v;
    }
}

Value::Value(float v) : type_(Type::Single), f32_(v) {}
Value::Value(double v) : type_(Type::Double), f64_(v) {}
Value::Value(const char* s) : type_(Type::Text), text_(s) {}
Value::Value(std::string s) : type_(Type::Text), text_(std::move(s)) {}
Value::Value(std::string_view s) : type_(Type::Text), text_(s) {}

Value Value::integer(std::int16_t v)
{
    Value r;
    r.type_ = Type::Integer;
    r.i16_ = v;
    return r;
}

// Keeps the type asked for: longInt(5) is a Long, where Value(5) is an Integer.
Value Value::longInt(std::int32_t v)
{
    Value r;
    r.type_ = Type::Long;
    r.i32_ = v;
    return r;
}

Value Value::single(float v) { return Value(v); }
Value Value::real(double v) { return Value(v); }
Value Value::text(std::string s) { return Value(std::move(s)); }

double Value::num() const
{
    switch (type_) {
    case Type::Empty: return 0;
    case Type::Integer: return i16_;
    case Type::Long: return i32_;
    case Type::Single: return f32_;
    case Type::Double: return f64_;
    case Type::Text: return parseNumber(text_).value_or(0);
    }
    return 0;
}

std::string Value::str() const
{
    switch (type_) {
    case Type::Empty: return {};
    case Type::Integer: return std::to_string(i16_);
    case Type::Long: return std::to_string(i32_);
    // Seven digits hide a single's binary remainder, so 0.1f prints as "0.1" and not
    // "0.100000001".
    case Type::Single: return formatReal(f32_, 7);
    case Type::Double: return formatReal(f64_, 15);
    case Type::Text: return text_;
    }
    return {};
}

std::int16_t Value::toInt16() const { return roundClamped<std::int16_t>(num()); }
std::int32_t Value::toInt32() const { return roundClamped<std::int32_t>(num()); }

Value operator+(const Value& a, const Value& b) { return arith(a, b, Op::Add); }
Value operator-(const Value& a, const Value& b) { return arith(a, b, Op::Sub); }
Value operator*(const Value& a, const Value& b) { return arith(a, b, Op::Mul); }
Value operator/(const Value& a, const Value& b) { return arith(a, b, Op::Div); }
// Subtracting from zero brings arith's widening along: negating the Integer -32768 gives the Long
// 32768.
Value Value::operator-() const { return Value::integer(0) - *this; }

std::partial_ordering operator<=>(const Value& a, const Value& b)
{
    // Empty sides with text only when it faces one, so it equals both "" and 0.
    const bool at = a.isText() || (a.isEmpty() && b.isText());
    const bool bt = b.isText() || (b.isEmpty() && a.isText());
    // Texts compare byte by byte, even when both read as numbers: "10" comes before "9".
    if (at && bt) return a.str().compare(b.str()) <=> 0;
    if (at != bt) {
        // A number beside a text: compare as numbers when the text reads as one.
        const std::optional<double> n = parseNumber(at ? a.str() : b.str());
        if (!n) return at ? std::partial_ordering::greater : std::partial_ordering::less;
        return at ? *n <=> b.num() : a.num() <=> *n;
    }
    // Integer 5 equals Double 5, but Single 0.1 differs from Double 0.1 once both are doubles. NaN
    // is unordered, so it equals nothing.
    return a.num() <=> b.num();
}

bool operator==(const Value& a, const Value& b) { return (a <=> b) == std::partial_ordering::equivalent; }

// Stricter than ==: Integer 5 and Long 5 are equal there but not the same here.
bool Value::sameAs(const Value& other) const
{
    if (type_ != other.type_) return false;
    if (type_ == Type::Text) return text_ == other.text_;
    return num() == other.num();
}

Value Int(const Value& v)
{
    switch (v.type()) {
    case Value::Type::Empty: return Value::integer(0);
    case Value::Type::Integer:
    case Value::Type::Long: return v;
    case Value::Type::Single: return Value::single(std::floor(static_cast<float>(v.num())));
    // Floor goes down for negatives too: -2.5 gives -3, where Fix gives -2. A text also lands here
    // and yields a double.
    default: return Value::real(std::floor(v.num()));
    }
}

Value Fix(const Value& v)
{
    switch (v.type()) {
    case Value::Type::Empty: return Value::integer(0);
    case Value::Type::Integer:
    case Value::Type::Long: return v;
    case Value::Type::Single: return Value::single(std::trunc(static_cast<float>(v.num())));
    default: return Value::real(std::trunc(v.num()));
    }
}

std::optional<double> parseNumber(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    if (s.empty()) return std::nullopt;

    // Only plain decimal notation: no hex, no "inf" or "nan" words.
    for (char c : s) {
        const bool ok = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
        if (!ok) return std::nullopt;
    }
    // strtod needs a terminated string, which a string_view does not promise.
    const std::string text(s);
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    // The character test lets "1.2.3" and "5-3" through; strtod stops partway in them, so they are
    // no numbers.
    if (end != text.c_str() + text.size()) return std::nullopt;
    return d;
}

const char* typeName(Value::Type t)
{
    switch (t) {
    case Value::Type::Empty: return "Empty";
    case Value::Type::Integer: return "Integer";
    case Value::Type::Long: return "Long";
    case Value::Type::Single: return "Single";
    case Value::Type::Double: return "Double";
    case Value::Type::Text: return "Text";
    }
    return "?";
}

}  // namespace qb
