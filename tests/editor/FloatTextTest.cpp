/*
 * Checks the conversion between floats and text in both directions: table rows pin the exact
 * output of formatFloat and what scanFloat accepts, and a last test feeds one into the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/FloatText.h"

namespace {

struct FormatCase {
    float value;
    const char* text;
};

// The digits are those of the stored float, not of the literal: 123456.789f is held as
// 123456.7890625, which prints as 123456.789062.
TEST(FloatText, FormatsWithSixDecimals) {
    const FormatCase cases[] = {
        {15.0f, "15.000000"}, {0.0f, "0.000000"},       {-1.5f, "-1.500000"},
        {0.1f, "0.100000"},   {1e-7f, "0.000000"},      {123456.789f, "123456.789062"},
        {-0.0f, "-0.000000"}, {2048.0f, "2048.000000"}, {1e20f, "100000002004087734272.000000"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatFloat(c.value), c.text) << "value " << c.value;
}

struct ScanCase {
    const char* text;
    bool scans;
    float value; // expected result when it scans
};

TEST(FloatText, ScansLikePercentF) {
    const ScanCase cases[] = {
        {"1.5e1", true, 15.0f}, {"15.000000", true, 15.0f}, {"-0.25", true, -0.25f},
        {"  2.5", true, 2.5f},  {"+3", true, 3.0f},         {"3.5xyz", true, 3.5f},
        {".5", true, 0.5f},     {"1E-2", true, 0.01f},      {"7 8", true, 7.0f},
        {"abc", false, 0.0f},   {"", false, 0.0f},          {"   ", false, 0.0f},
        {"-", false, 0.0f},     {"e5", false, 0.0f},        {"nan", false, 0.0f},
        {"inf", false, 0.0f},   {"-infinity", false, 0.0f}, {"1e50", false, 0.0f},
    };
    for (const ScanCase& c : cases) {
        // The sentinel -42 proves that a failed scan leaves the caller's value untouched, as with
        // "1e50", which is beyond the range of a float.
        float value = -42.0f;
        EXPECT_EQ(scanFloat(c.text, value), c.scans) << '"' << c.text << '"';
        EXPECT_EQ(value, c.scans ? c.value : -42.0f) << '"' << c.text << '"';
    }
}

// Each value here is exact within six decimals; 1e-7f would come back as 0.
TEST(FloatText, FormattedTextScansBackToTheSameFloat) {
    for (const float value : {0.0f, 1.0f, -3.25f, 0.5f, 100.125f, 2000.0f, -65536.0f}) {
        float back = 0.0f;
        ASSERT_TRUE(scanFloat(formatFloat(value), back));
        EXPECT_EQ(back, value);
    }
}

} // namespace
