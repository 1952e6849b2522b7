/*
 * Pins down how Value picks a type, calculates, compares, prints and converts. Most arithmetic
 * cases go through expectValue, which checks the resulting type as well as the text, since 46 as a
 * single and 46 as an integer print alike. Comparisons with == look past the type, whereas sameAs
 * does not. The last test covers parseNumber, which turns text into a number or nullopt.
 */
#include "common/value.h"

#include <gtest/gtest.h>

using qb::Value;
using T = Value::Type;

namespace {

// Checks type and contents at once, with a readable failure.
void expectValue(const Value& v, T type, const std::string& text)
{
    // Comparing the names instead of the enumerators makes a mismatch print as words.
    EXPECT_EQ(qb::typeName(v.type()), std::string(qb::typeName(type))) << "value " << v.str();
    EXPECT_EQ(v.str(), text);
}

}  // namespace

// Literals keep the type the windows rely on, and so do the saved pet's values.
TEST(Value, LiteralsTakeTheirNaturalType)
{
    expectValue(Value(50), T::Integer, "50");
    // -32768 is the lowest 16-bit number and still an Integer; 40000 lies above 32767, so the same
    // kind of literal becomes a Long.
    expectValue(Value(-32768), T::Integer, "-32768");
    expectValue(Value(40000), T::Long, "40000");
    expectValue(Value(0.3), T::Double, "0.3");
    expectValue(Value(0.5f), T::Single, "0.5");
    expectValue(Value("Age"), T::Text, "Age");
    expectValue(Value(), T::Empty, "");
}

// The pet's energy and strength: integer steps keep the type, fractional steps
// turn it into a double, and a double stays a double.
TEST(Value, ArithmeticKeepsAndWidensTypes)
{
    struct Case {
        const char* what;
        Value result;
        T type;
        std::string text;
    };
    // The result type depends on both operands and, for whole numbers, on the size of the result:
    // 32767 + 1 no longer fits 16 bits and becomes a Long. Division leaves the whole types even
    // when it comes out even, as 460 / 10 does. A long with a single gives a Double, because a
    // single cannot hold every 32-bit number exactly. Text joins only with text or empty; beside a
    // number it is read as a Double, and unreadable text counts as 0, so "x" + 1 is 1.
    const Case cases[] = {
        {"50 - 0.3", Value(50) - Value(0.3), T::Double, "49.7"},
        {"double + 10", Value(49.7) + Value(10), T::Double, "59.7"},
        {"integer + 10", Value(85) + Value(10), T::Integer, "95"},
        {"99.95 + 0.1", Value(99.95) + Value(0.1), T::Double, "100.05"},
        {"3 - 5", Value(3) - Value(5), T::Integer, "-2"},
        {"32767 + 1 widens", Value(32767) + Value(1), T::Long, "32768"},
        {"long overflow widens", Value::longInt(2147483647) + Value(1), T::Double, "2147483648"},
        {"single * integer", Value(0.25f) * Value(10), T::Single, "2.5"},
        {"long + single", Value::longInt(70000) + Value(0.5f), T::Double, "70000.5"},
        {"empty + 1", Value() + Value(1), T::Integer, "1"},
        {"empty + empty", Value() + Value(), T::Integer, "0"},
        {"integer / integer", Value(460) / Value(10), T::Single, "46"},
        {"double / integer", Value(1.5) / Value(3), T::Double, "0.5"},
        {"text + text", Value("ab") + Value("cd"), T::Text, "abcd"},
        {"empty + text", Value() + Value("cd"), T::Text, "cd"},
        {"numeric text + 1", Value("5") + Value(1), T::Double, "6"},
        {"other text + 1", Value("x") + Value(1), T::Double, "1"},
        {"negation", -Value(2), T::Integer, "-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectValue(c.result, c.type, c.text);
    }
}

TEST(Value, WholePartAndTruncationKeepTheType)
{
    // 0.999 * 10 + 10 is about 19.99, and Int drops the fraction without leaving Single.
    expectValue(qb::Int(Value(0.999f) * Value(10) + Value(10)), T::Single, "19");
    // Int goes down to the next lower whole number, Fix towards zero, so they differ only for
    // negative fractions: -0.1 gives -1 here and 0 below.
    expectValue(qb::Int(Value(-0.1)), T::Double, "-1");
    expectValue(qb::Fix(Value(-0.1)), T::Double, "0");
    expectValue(qb::Int(Value(47.9)), T::Double, "47");
    expectValue(qb::Int(Value(7)), T::Integer, "7");
    expectValue(qb::Int(Value()), T::Integer, "0");
}

TEST(Value, DecimalTextHasNoLeadingBlank)
{
    // A single must be printed with its own precision: widened to a double, 0.1f would show digits
    // beyond 0.1.
    EXPECT_EQ(Value(0.1f).str(), "0.1");
    EXPECT_EQ(Value(47.3).str(), "47.3");
    EXPECT_EQ(Value(0.5).str(), "0.5");
    EXPECT_EQ(Value(-0.1).str(), "-0.1");
    EXPECT_EQ(Value(1e20).str(), "1E+20");
    EXPECT_EQ(Value(-0.0).str(), "0");
}

// Empty reads as 0 beside a number and as "" beside a text; a single and a
// double compare by value.
TEST(Value, ComparisonFollowsTheOtherSide)
{
    EXPECT_TRUE(Value() == Value(0));
    EXPECT_TRUE(Value() == Value(""));
    EXPECT_FALSE(Value() == Value(1));
    EXPECT_TRUE(Value() < Value(1));
    EXPECT_TRUE(Value(2.0f) == Value(2));
    EXPECT_TRUE(Value(89.9) < Value(90));
    EXPECT_FALSE(Value(20) < Value(20));
    EXPECT_TRUE(Value("5") == Value(5));
    // Were "abc" read as 0 here, as addition reads such text, 5 would not be less than it.
    EXPECT_TRUE(Value(5) < Value("abc"));
    EXPECT_TRUE(Value("Delay") < Value("Delz"));
    EXPECT_TRUE(Value(1) != Value());
}

TEST(Value, SameAsComparesTypeToo)
{
    EXPECT_TRUE(Value(100).sameAs(Value::integer(100)));
    // Both hold 100, but one is an Integer and the other a Double.
    EXPECT_FALSE(Value(100).sameAs(Value(100.0)));
    EXPECT_FALSE(Value().sameAs(Value("")));
}

TEST(Value, WholeNumberConversionRoundsHalfToEvenAndClamps)
{
    // A half goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. Out of range,
    // 40000 stops at 32767 instead of wrapping round to -25536.
    EXPECT_EQ(Value(2.5).toInt16(), 2);
    EXPECT_EQ(Value(3.5).toInt16(), 4);
    EXPECT_EQ(Value(-2.5).toInt16(), -2);
    EXPECT_EQ(Value(40000).toInt16(), 32767);
    EXPECT_EQ(Value("12").toInt16(), 12);
    EXPECT_EQ(Value().toInt32(), 0);
}

TEST(ParseNumber, ReadsPlainDecimalNumbersOnly)
{
    // Blanks around the number are allowed, but the rest must be used up entirely, so "12a" gives
    // nothing rather than 12. "inf" and "0x10" are refused although strtod would take them.
    EXPECT_EQ(qb::parseNumber(" 12 "), 12.0);
    EXPECT_EQ(qb::parseNumber("-0.5"), -0.5);
    EXPECT_EQ(qb::parseNumber("1e3"), 1000.0);
    EXPECT_EQ(qb::parseNumber(""), std::nullopt);
    EXPECT_EQ(qb::parseNumber("12a"), std::nullopt);
    EXPECT_EQ(qb::parseNumber("inf"), std::nullopt);
    EXPECT_EQ(qb::parseNumber("0x10"), std::nullopt);
}
