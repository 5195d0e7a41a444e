// The saved game's parsers on any deciphered text: the save itself only levels 2 .. 4, and what
// it accepts written back as two CR LF lines reads the same; its help file only what it writes
// itself, for levels 2 .. 4 and hints 0 or more.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "storage/saved_game_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto helped = storage::ParseSavedHelp(text)) {
    FUZZ_CHECK(helped->level >= 2 && helped->level <= 4);
    FUZZ_CHECK(helped->help.hints >= 0);
    FUZZ_CHECK(storage::FormatSavedHelp(*helped) == text);
  }
  const auto game = storage::ParseSavedGame(text);
  if (!game) return 0;
  FUZZ_CHECK(game->level >= 2 && game->level <= 4);
  FUZZ_CHECK(!game->help.any());
  const std::string written =
      std::to_string(game->total) + "\r\n" + std::to_string(game->level) + "\r\n";
  FUZZ_CHECK(storage::ParseSavedGame(written) == game);
  return 0;
}
