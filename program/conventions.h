// Program-wide numeric and text conventions: float-to-integer rounding, number <-> text and
// the Windows-1252 code page of stored texts. Qt-free; every subsystem uses these.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Float to integer: nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// A value that is not finite or lies outside the 32-bit range is a program fault: in strict builds
// (sanitizer and fuzz builds) it aborts; otherwise NaN gives 0 and the rest is clamped.
int32_t RoundToInt(float value);
int32_t RoundToInt(double value);

// The explicit integer-part operation: truncates toward zero (-2.7 -> -2), with the same guard.
int32_t IntegerPart(float value);
int32_t IntegerPart(double value);

// Number to text: `decimals` (0 to 5) fixed decimals, '.' as separator, no grouping, sign only
// when negative. The exact binary value is rounded half to even (0.125 -> "0.12"); a result that
// shows only zeros carries no sign ("-0.001" with 2 decimals -> "0.00"). Independent of the locale.
std::string FloatToText(double value, int decimals);

// Every number the printed report, its preview and the result diagrams show: FloatToText with
// `decimals`, except that a placeholder prints as a dash "-": a value that is not finite, or one of
// the placeholder values the program stores where no result exists (IsPlaceholderValue). A large
// result (a bending stiffness of 3e11 N mm2) prints with its digits.
bool IsPlaceholderValue(double value);
std::string PrintedNumber(double value, int decimals);

// Text to number: optional leading blanks (space, tab), optional sign, digits, optional point and
// digits, optional exponent (e/E, optional sign, digits); reading stops at the first other character,
// a comma included. Nothing readable, or a magnitude beyond the float range, gives 0. No inf, nan or
// hex forms. The decimal text is read as a double and then rounded to float (as the C run-time's
// atof into a float variable does).
float TextToFloat(std::string_view text);
double TextToDouble(std::string_view text);

// Integer entries: optional blanks and sign, then decimal digits up to the first other character.
// Nothing readable, or a value beyond the 32-bit range, gives 0.
int32_t TextToInt(std::string_view text);

// Replaces every ',' by '.' in place (the cross-section editor and the entry-field rules do this
// before a text is read as a number).
void CommasToPoints(std::string &text);

// Stored texts (files, built-in tables) are Windows-1252; inside the program text is UTF-8.
// Characters without a Windows-1252 code become '?'. Invalid UTF-8 bytes become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);
