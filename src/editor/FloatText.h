#pragma once
#include <string>

// The text form of a float in a FloatEditor, kept apart from the control so it can be tested without a
// display. Both directions use the C locale, so a decimal point is always '.', whatever the desktop's
// language: the text in the box reads the same as the numbers in the level files.

// The value printed with "%f": six decimals, no exponent ("15.000000").
std::string formatFloat(float value);

// Scans text with "%f" (leading blanks skipped, sign, decimals and an exponent accepted, trailing text
// ignored). Stores into value and returns true only when a finite number was read; on false, value is
// untouched. "nan", "inf" and numbers too large for a float are refused: a field of the world never
// holds them.
bool scanFloat(const std::string& text, float& value);
