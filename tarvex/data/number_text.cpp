#include "tarvex/data/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "tarvex/data/tarvex_error.h"
#include "tarvex/data/text_helpers.h"

namespace tarvex {
namespace {

// The digits of a number without a leading "+", which from_chars refuses.
std::string_view WithoutPlus(std::string_view item) {
  if (item.size() > 1 && item.front() == '+' && item[1] != '-' && item[1] != '+') {
    return item.substr(1);
  }
  return item;
}

template <typename T>
bool ParseWhole(std::string_view text, T& value) {
  const std::string_view item = WithoutPlus(WithoutSurroundingBlanks(text));
  if (item.empty()) return false;
  const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
  return ec == std::errc() && end == item.data() + item.size();
}

// Raises the ConversionError of TEXT, which is not a valid WHAT.
[[noreturn]] void RefuseText(std::string_view text, const char* what) {
  std::string message = "\"";
  message.append(text).append("\" is not a valid ").append(what);
  // A decimal comma is the slip a user makes most.
  if (text.find(',') != std::string_view::npos) message += "; the decimal separator is \".\"";
  throw ConversionError(message, std::string(text));
}

}  // namespace

std::string FormatInt(long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FormatFixed6(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[400];  // the largest double has 309 digits before the point
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  return std::string(buffer, result.ptr);
}

std::string FloatToText(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, result.ptr);
  // to_chars writes the exponent as "e+15" or "e-05"; shown is "E15" or "E-5".
  const auto e = text.find('e');
  if (e == std::string::npos) return text;
  std::string exponent = text.substr(e + 1);
  const bool negative = exponent.front() == '-';
  exponent.erase(0, exponent.find_first_not_of("+-0"));
  return text.substr(0, e) + (negative ? "E-" : "E") + exponent;
}

int ParseInt(std::string_view text) {
  int value = 0;
  if (!ParseWhole(text, value)) RefuseText(text, "integer");
  return value;
}

double ParseDouble(std::string_view text) {
  double value = 0.0;
  // "nan" and "inf" are no numbers a user means: they would slip past every
  // range check of the inputs and the files.
  if (!ParseWhole(text, value) || !std::isfinite(value)) RefuseText(text, "number");
  return value;
}

double ParseDoubleIn(std::string_view where, std::string_view text) {
  try {
    return ParseDouble(text);
  } catch (const ConversionError& e) {
    throw ConversionError(std::string(where) + ": " + e.what(), e.Text());
  }
}

double AtFileDecimals(double value) { return ParseDouble(FormatFixed6(value)); }

}  // namespace tarvex
