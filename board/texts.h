// The texts a player reads or hears that the Qt-free libraries write (the rules' boxes and
// captions, the file errors): marked where they are written, so that the translation tools find
// them, and put into the player's language by whoever shows them. Header only.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// A text in the game's own language (Russian) for the translators, in a context of its own.
// lupdate reads VIMBO21_TEXT as QT_TRANSLATE_NOOP and VIMBO21_TEXT_N, a text with a count "%n",
// as QT_TRANSLATE_N_NOOP (ui/CMakeLists.txt); both are the literal itself.
#define VIMBO21_TEXT(context, text) text
#define VIMBO21_TEXT_N(context, text) text

namespace board {

// Puts a marked text into the player's language: context and source as marked, and for a text
// with "%n" the count that replaces it (-1: none).
using Translator = std::function<std::string(const char* context, const char* source, int count)>;

// The text as it is written, "%n" replaced by the count: the game's own language.
inline std::string AsWritten(const char* /*context*/, const char* source, int count) {
  std::string text(source);
  if (count < 0) return text;
  const std::string number = std::to_string(count);
  for (std::size_t at = text.find("%n"); at != std::string::npos;
       at = text.find("%n", at + number.size())) {
    text.replace(at, 2, number);
  }
  return text;
}

// text with "%1" .. "%9" replaced by the arguments in order, in one pass: what an argument brings
// (a file's name with "%2" in it) stays as it is.
inline std::string WithArguments(std::string_view text,
                                 std::initializer_list<std::string_view> args) {
  std::string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    const std::size_t index = static_cast<std::size_t>(next - '1');
    if (text[at] == '%' && next >= '1' && next <= '9' && index < args.size()) {
      result += *(args.begin() + index);
      ++at;
    } else {
      result += text[at];
    }
  }
  return result;
}

// Which of its three forms a Russian word takes after a count, the sign aside: "1 карта",
// "2 карты", "5 карт" (and "11 карт", "21 карта", "-2 карты"). The code's own texts are Russian,
// so it picks the Russian form; a translation gives its own plurals for each.
enum class RussianForm { kOne, kFew, kMany };
constexpr RussianForm RussianFormOf(long long count) {
  const long long tens = count % 100 < 0 ? -(count % 100) : count % 100;
  const long long units = tens % 10;
  if (tens >= 11 && tens <= 14) return RussianForm::kMany;
  if (units == 1) return RussianForm::kOne;
  if (units >= 2 && units <= 4) return RussianForm::kFew;
  return RussianForm::kMany;
}

}  // namespace board
