// The saved game's parser on any deciphered text: only levels 2 .. 4, and what it accepts
// written back as two CR LF lines reads the same.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "storage/saved_game_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto game = storage::ParseSavedGame(text);
  if (!game) return 0;
  FUZZ_CHECK(game->level >= 2 && game->level <= 4);
  const std::string written =
      std::to_string(game->total) + "\r\n" + std::to_string(game->level) + "\r\n";
  FUZZ_CHECK(storage::ParseSavedGame(written) == game);
  return 0;
}
