/*
 * Tests the number text functions. FormatNumber writes a double under a convention, ParseNumber
 * and IsNumber read text back, and ConvertNumberText moves an accepted text from one convention to
 * another. Each case is a table of rows checked in a loop, with INFO naming the failing row.
 * Signbit checks catch a lost negative zero that == cannot see. A round trip over the spell
 * catalogue's base powers ties FormatNumber to ParseNumber.
 */
#include "calculation/number_text.h"
#include "catalogue/spell_catalogue.h"
#include "tests/core/conventions.h"
#include "tests/core/printing.h"

#include <cmath>
#include <limits>
#include <string>

using namespace arvandel;
using namespace arvandel::test;
using namespace std::string_literals;

TEST_CASE("FormatNumber writes fifteen significant digits plainly") {
    // Rounding the largest doubles up to 15 digits would leave the double range.
    const std::string largest = "179769313486231" + std::string(294, '0');
    const struct {
        const char *name;
        double value;
        std::string english;
        std::string german;
    } rows[] = {
        {"whole", 22, "22", "22"},
        {"fraction", 79.8, "79.8", "79,8"},
        {"below one", 0.58, "0.58", "0,58"},
        {"one ulp above 102", std::nextafter(102.0, 200.0), "102", "102"},
        {"sum noise", 4.54 * 1.5, "6.81", "6,81"},
        {"fifteen digits kept", 1234.56789012345, "1234.56789012345", "1234,56789012345"},
        {"sixteenth digit rounds", 0.1234567890123456, "0.123456789012346", "0,123456789012346"},
        {"no grouping", 5940, "5940", "5940"},
        {"negative", -12.5, "-12.5", "-12,5"},
        {"negative zero", -0.0, "0", "0"},
        {"huge without exponent", 1.5e20, "150000000000000000000", "150000000000000000000"},
        {"huge rounded to 15 digits", 1234567890123456789.0, "1234567890123460000",
         "1234567890123460000"},
        {"tiny without exponent", 1.25e-7, "0.000000125", "0,000000125"},
        {"largest double stays finite", std::numeric_limits<double>::max(), largest, largest},
        {"lowest double stays finite", std::numeric_limits<double>::lowest(), "-" + largest,
         "-" + largest},
        {"not finite", std::numeric_limits<double>::quiet_NaN(), "", ""},
        {"infinite", -std::numeric_limits<double>::infinity(), "", ""},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        // Each value is checked under both conventions, whose texts differ only in the decimal
        // separator.
        CHECK(FormatNumber(row.value, english) == row.english);
        CHECK(FormatNumber(row.value, german) == row.german);
    }
}

TEST_CASE("every base power reads back exactly") {
    for (const NumberConvention &convention : {english, german, commaAndMinusSign}) {
        INFO("decimal separator " << convention.decimal);
        // Passes only if the fifteen digits FormatNumber writes carry every base power back to the
        // same double, under every convention including the three-byte minus sign.
        for (const SpellRow &row : spellTable())
            CHECK(ParseNumber(FormatNumber(row.BasePower, convention), convention) ==
                  std::optional<double>(row.BasePower));
    }
}

TEST_CASE("ParseNumber and IsNumber read only plain numbers") {
    const struct {
        const char *name;
        const NumberConvention &convention;
        std::string text;
        std::optional<double> value; // nullopt: rejected
    } rows[] = {
        {"digits", english, "12", 12},
        {"leading zeros", english, "007", 7},
        {"english fraction", english, "12.5", 12.5},
        {"german fraction", german, "12,5", 12.5},
        {"zero fraction", english, "0.0", 0},
        {"minus", english, "-3", -3},
        {"minus zero", german, "-0", -0.0},
        {"many zeros are zero", english, "0." + std::string(400, '0'), 0},
        {"empty", english, "", std::nullopt},
        {"german point is no separator", german, "12.5", std::nullopt},
        {"english comma is no separator", english, "12,5", std::nullopt},
        {"grouped", english, "1,000", std::nullopt},
        {"german grouped", german, "1.000", std::nullopt},
        {"trailing letter", english, "5x", std::nullopt},
        {"exponent", english, "1e5", std::nullopt},
        {"dangling exponent", english, "1e", std::nullopt},
        {"huge exponent", english, "1e400", std::nullopt},
        {"percent sign", english, "5%", std::nullopt},
        {"plus", english, "+5", std::nullopt},
        {"two signs", english, "--5", std::nullopt},
        {"lone sign", english, "-", std::nullopt},
        {"lone separator", english, ".", std::nullopt},
        {"bare trailing separator", english, "5.", std::nullopt},
        {"bare leading separator", english, ".5", std::nullopt},
        {"blank inside", english, "1 2", std::nullopt},
        {"leading blank", english, " 12", std::nullopt},
        {"trailing blank", english, "12 ", std::nullopt},
        {"nan", english, "nan", std::nullopt},
        {"inf", english, "inf", std::nullopt},
        {"hexadecimal", english, "0x10", std::nullopt},
        {"nul", english, "\0"s, std::nullopt},
        {"digit then nul", english, "5\0"s, std::nullopt},
        {"emoji", english, "5\xF0\x9F\x94\xA5", std::nullopt},
        {"arabic-indic digit", english, "\xD9\xA5", std::nullopt},
        {"fullwidth digit", english, "\xEF\xBC\x95", std::nullopt},
        {"overflowing digits", english, std::string(400, '9'), std::nullopt},
        // Not zero, and too small for any double but zero: no number it could stand for.
        {"too small for a double", english, "0." + std::string(400, '0') + "1", std::nullopt},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        // IsNumber must accept exactly the texts ParseNumber gives a value for.
        const std::optional<double> parsed = ParseNumber(row.text, row.convention);
        CHECK(parsed == row.value);
        CHECK(IsNumber(row.text, row.convention) == row.value.has_value());
        // == cannot tell -0 from 0, so the sign bit is compared too; the "minus zero" row then
        // requires a negative result.
        if (parsed && row.value)
            CHECK(std::signbit(*parsed) == std::signbit(*row.value));
    }
}

TEST_CASE("a minus sign of the convention's own is written and read") {
    CHECK(FormatNumber(-12.5, commaAndMinusSign) == std::string(minusSign) + "12,5");
    // Negative zero gets no sign, not even the convention's own minus sign.
    CHECK(FormatNumber(-0.0, commaAndMinusSign) == "0");
    CHECK(ParseNumber(std::string(minusSign) + "12,5", commaAndMinusSign) ==
          std::optional<double>(-12.5));
    // Typed with the keyboard's hyphen-minus, too.
    CHECK(ParseNumber("-12,5", commaAndMinusSign) == std::optional<double>(-12.5));
    // Only under the convention that has it, and only whole.
    CHECK_FALSE(IsNumber(std::string(minusSign) + "12,5", german));
    // The first two of the sign's three bytes are no sign, so the text is rejected.
    CHECK_FALSE(IsNumber(std::string(minusSign.substr(0, 2)) + "5", commaAndMinusSign));
    // Two minus signs are rejected, like "--5" with hyphen-minus.
    CHECK_FALSE(IsNumber(std::string(minusSign) + std::string(minusSign) + "5", commaAndMinusSign));
}

TEST_CASE("ConvertNumberText rewrites an accepted text for another convention exactly") {
    const NumberConvention &plain = plainConvention;
    const std::string negative = std::string(minusSign);
    const struct {
        const char *name;
        const NumberConvention &from;
        const NumberConvention &to;
        std::string text;
        std::optional<std::string> converted; // nullopt: rejected
    } rows[] = {
        {"german for english", german, english, "12,5", "12.5"},
        {"english for german", english, german, "-12.5", "-12,5"},
        {"digits beyond the fifteenth kept", english, german, "70.99999999999999",
         "70,99999999999999"},
        {"leading and trailing zeros kept", german, english, "007,50", "007.50"},
        {"negative zero kept", german, plain, "-0", "-0"},
        {"a minus sign of its own, both ways", commaAndMinusSign, plain, negative + "3,5", "-3.5"},
        {"the ascii minus into a minus sign of its own", plain, commaAndMinusSign, "-3.5",
         negative + "3,5"},
        {"the other convention's separator is rejected", german, english, "12.5", std::nullopt},
        {"no number", english, german, "5x", std::nullopt},
        {"too small for a double", english, german, "0." + std::string(400, '0') + "1",
         std::nullopt},
    };
    for (const auto &row : rows) {
        INFO(row.name);
        const std::optional<std::string> result = ConvertNumberText(row.text, row.from, row.to);
        CHECK(result == row.converted);
        // A rejected text has nothing to read back.
        if (!result)
            continue;
        // The converted text must read, under the target convention, as the same double with the
        // same sign as the source under its own.
        const std::optional<double> before = ParseNumber(row.text, row.from);
        const std::optional<double> after = ParseNumber(*result, row.to);
        REQUIRE(before);
        REQUIRE(after);
        CHECK(*after == *before);
        CHECK(std::signbit(*after) == std::signbit(*before));
    }
}
