#pragma once
// The game's dynamic value: empty, a 16-bit integer, a 32-bit integer, a single,
// a double or a text. Window-level variables start empty and take whatever the
// code puts in them; arithmetic keeps and widens types the way the windows expect:
//   - a number keeps the type it was made with (a literal 50 is a 16-bit integer,
//     0.3 a double, a random draw a single);
//   - + - * give the wider of the two types (integer < long < single < double,
//     long with single gives double); an integer result that does not fit widens
//     to long, a long one to double;
//   - / gives a single when both sides are integers or singles, else a double;
//   - empty reads as 0 beside a number and as "" beside a text;
//   - a text beside a number is taken as a number (0 when it does not read as one),
//     and the result is a double; text + text concatenates.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

class Value {
public:
    enum class Type : std::uint8_t { Empty, Integer, Long, Single, Double, Text };

    Value() = default;
    // A whole-number literal: 16-bit when it fits, else 32-bit.
    Value(int v);
    Value(float v);
    Value(double v);
    Value(const char* s);
    Value(std::string s);
    Value(std::string_view s);
    Value(bool) = delete;  // no silent booleans

    static Value integer(std::int16_t v);
    static Value longInt(std::int32_t v);
    static Value single(float v);
    static Value real(double v);
    static Value text(std::string s);

    Type type() const { return type_; }
    bool isEmpty() const { return type_ == Type::Empty; }
    bool isText() const { return type_ == Type::Text; }
    bool isNumber() const { return type_ != Type::Empty && type_ != Type::Text; }

    // The numeric value: empty is 0, a text is read as a number (0 if it is none).
    double num() const;
    // The decimal text of a number without a leading blank ("95", "-2", "47.3"),
    // a text as it stands, "" for empty.
    std::string str() const;

    // Whole-number conversions with rounding half to even, clamped to the range.
    std::int16_t toInt16() const;
    std::int32_t toInt32() const;

    friend Value operator+(const Value& a, const Value& b);
    friend Value operator-(const Value& a, const Value& b);
    friend Value operator*(const Value& a, const Value& b);
    friend Value operator/(const Value& a, const Value& b);
    Value operator-() const;

    friend bool operator==(const Value& a, const Value& b);
    friend std::partial_ordering operator<=>(const Value& a, const Value& b);

    // Exact identity: same type and same contents (for tests of stored types).
    bool sameAs(const Value& other) const;

private:
    Type type_ = Type::Empty;
    union {
        std::int16_t i16_;
        std::int32_t i32_;
        float f32_;
        double f64_ = 0;
    };
    std::string text_;
};

// Whole part, the largest whole number not above the value; keeps the type.
Value Int(const Value& v);
// Truncation toward zero; keeps the type.
Value Fix(const Value& v);

// A text read as a number: optional blanks around a decimal number with optional
// sign, fraction and exponent. Anything else is no number.
std::optional<double> parseNumber(std::string_view s);

const char* typeName(Value::Type t);

}  // namespace qb
