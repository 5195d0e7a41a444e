// The statistics file's reader on any text: what it accepts holds figures that can come from real
// games, reads the same once written back (with its notices of files kept aside), and takes two
// more games at the extremes of a total (the lowest and the highest) without an overflow, still a
// text it reads again.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "storage/statistics_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto statistics = storage::ParseStatistics(text);
  if (!statistics) return 0;
  // The notices of files kept aside read back as written, beside the same figures.
  const auto with_notices = storage::ParseStatisticsText(text);
  FUZZ_CHECK(with_notices && with_notices->statistics == *statistics);
  const auto again = storage::ParseStatisticsText(
      storage::FormatStatistics(with_notices->statistics, with_notices->untold));
  FUZZ_CHECK(again && again->untold == with_notices->untold &&
             again->statistics == with_notices->statistics);
  for (const auto& [seconds, tally] : statistics->by_level_time) {
    FUZZ_CHECK(tally.Consistent(seconds));
    FUZZ_CHECK(tally.seconds() >= 0);
    const std::int64_t average = tally.AverageTotal();
    FUZZ_CHECK(tally.games == 0 || (average >= std::numeric_limits<std::int32_t>::min() &&
                                    average <= tally.best_total));
  }
  FUZZ_CHECK(storage::ParseStatistics(storage::FormatStatistics(*statistics)) == statistics);

  storage::Statistics more = *statistics;
  const int level_time = more.by_level_time.empty() ? 180 : more.by_level_time.begin()->first;
  for (const std::int32_t total :
       {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
    const storage::GameRecord game{.level_time = level_time,
                                   .ending = storage::Ending::kAllLevels,
                                   .first_level = 2,
                                   .last_level = 4,
                                   .total = total,
                                   .level_points = {0, 0, 1 << 20, 0, 5},
                                   .level_seconds_played = {0, 0, level_time, 1, 0},
                                   .columns_by_21 = 100,
                                   .columns_by_five = 156,
                                   .columns_locked = 256,
                                   .jokers = 256,
                                   .cards = 256};
    FUZZ_CHECK(game.Possible());
    more.Add(game, std::numeric_limits<std::int64_t>::max());
  }
  FUZZ_CHECK(storage::ParseStatistics(storage::FormatStatistics(more)) == more);
  return 0;
}
