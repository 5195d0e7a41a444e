// The statistics file and its text.
#include "storage/statistics_file.h"

#include <cerrno>
#include <charconv>
#include <limits>
#include <vector>

#include "storage/text.h"

namespace storage {

namespace {

constexpr std::string_view kHeader = "vimbo21 statistics 1";
constexpr std::string_view kEnd = "end";

// Writes "key n1 n2 ..." and a line end.
template <typename... Numbers>
void PutLine(std::string& text, std::string_view key, Numbers... numbers) {
  text += key;
  ((text += ' ', text += std::to_string(numbers)), ...);
  text += "\r\n";
}

// The lines of a text in order, each taken as a key and the decimal numbers after it.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text), lines_(LineSpans(text)) {}

  bool AtEnd() const { return next_ == lines_.size(); }
  // True when the next line is exactly text; it is then taken.
  bool Take(std::string_view text) {
    if (AtEnd() || Line(next_) != text) return false;
    ++next_;
    return true;
  }
  // The numbers of the next line when it is key followed by least to most numbers, each one
  // blank before it; the line is then taken.
  std::optional<std::vector<std::int64_t>> Numbers(std::string_view key, std::size_t least,
                                                   std::size_t most) {
    if (AtEnd()) return std::nullopt;
    std::string_view line = Line(next_);
    if (!line.starts_with(key)) return std::nullopt;
    line.remove_prefix(key.size());
    std::vector<std::int64_t> numbers;
    while (!line.empty()) {
      if (line.front() != ' ' || numbers.size() == most) return std::nullopt;
      line.remove_prefix(1);
      std::int64_t value = 0;
      const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
      if (error != std::errc() || end == line.data()) return std::nullopt;
      line.remove_prefix(static_cast<std::size_t>(end - line.data()));
      numbers.push_back(value);
    }
    if (numbers.size() < least) return std::nullopt;
    ++next_;
    return numbers;
  }
  std::optional<std::vector<std::int64_t>> Numbers(std::string_view key, std::size_t count) {
    return Numbers(key, count, count);
  }

 private:
  std::string_view Line(std::size_t index) const {
    return text_.substr(lines_[index].start, lines_[index].length);
  }

  std::string_view text_;
  std::vector<LineSpan> lines_;
  std::size_t next_ = 0;
};

// One level time's section, from its "level-time" line on; nullopt when any line is not as
// FormatStatistics writes it or the figures are at odds.
std::optional<std::pair<int, Tally>> ParseSection(LineReader& lines) {
  const auto level_time = lines.Numbers("level-time", 1);
  if (!level_time || !KnownLevelTime((*level_time)[0])) {
    return std::nullopt;
  }
  const int seconds = static_cast<int>((*level_time)[0]);
  Tally tally;
  const auto games = lines.Numbers("games", 1);
  const auto endings = lines.Numbers("endings", kEndings);
  const auto best = lines.Numbers("best", 2);
  const auto total_sum = lines.Numbers("total-sum", 1);
  const auto columns = lines.Numbers("columns", 3);
  const auto jokers = lines.Numbers("jokers", 1);
  const auto cards = lines.Numbers("cards", 1);
  if (!games || !endings || !best || !total_sum || !columns || !jokers || !cards) {
    return std::nullopt;
  }
  if ((*best)[0] < std::numeric_limits<std::int32_t>::min() ||
      (*best)[0] > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  tally.games = (*games)[0];
  for (int n = 0; n < kEndings; ++n) tally.endings[n] = (*endings)[n];
  tally.best_total = static_cast<std::int32_t>((*best)[0]);
  tally.best_when = (*best)[1];
  tally.total_sum = (*total_sum)[0];
  tally.columns_by_21 = (*columns)[0];
  tally.columns_by_five = (*columns)[1];
  tally.columns_locked = (*columns)[2];
  tally.jokers = (*jokers)[0];
  tally.cards = (*cards)[0];
  for (int level = 1; level <= kLevelCount; ++level) {
    const auto figures = lines.Numbers("level", 4);
    if (!figures || (*figures)[0] != level) return std::nullopt;
    tally.levels[level] = {(*figures)[1], (*figures)[2], (*figures)[3]};
  }
  const auto last = lines.Numbers("last", 0, kLastGamesKept);
  if (!last) return std::nullopt;
  for (const std::int64_t total : *last) {
    if (total < std::numeric_limits<std::int32_t>::min() ||
        total > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    tally.last_totals.push_back(static_cast<std::int32_t>(total));
  }
  if (!tally.Consistent(seconds)) return std::nullopt;
  return std::pair{seconds, std::move(tally)};
}

}  // namespace

std::string FormatStatistics(const Statistics& statistics) {
  std::string text;
  text += kHeader;
  text += "\r\n";
  for (const auto& [seconds, tally] : statistics.by_level_time) {
    PutLine(text, "level-time", seconds);
    PutLine(text, "games", tally.games);
    PutLine(text, "endings", tally.endings[0], tally.endings[1], tally.endings[2],
            tally.endings[3]);
    PutLine(text, "best", tally.best_total, tally.best_when);
    PutLine(text, "total-sum", tally.total_sum);
    PutLine(text, "columns", tally.columns_by_21, tally.columns_by_five, tally.columns_locked);
    PutLine(text, "jokers", tally.jokers);
    PutLine(text, "cards", tally.cards);
    for (int level = 1; level <= kLevelCount; ++level) {
      const Tally::Level& figures = tally.levels[level];
      PutLine(text, "level", level, figures.games, figures.best_points, figures.seconds);
    }
    text += "last";
    for (const std::int32_t total : tally.last_totals) {
      text += ' ';
      text += std::to_string(total);
    }
    text += "\r\n";
  }
  text += kEnd;
  text += "\r\n";
  return text;
}

std::optional<Statistics> ParseStatistics(std::string_view text) {
  LineReader lines(text);
  if (!lines.Take(kHeader)) return std::nullopt;
  Statistics statistics;
  while (!lines.Take(kEnd)) {
    std::optional<std::pair<int, Tally>> section = ParseSection(lines);
    // Sections come in the order of their level times, each once.
    if (!section || (!statistics.by_level_time.empty() &&
                     section->first <= statistics.by_level_time.rbegin()->first)) {
      return std::nullopt;
    }
    statistics.by_level_time.insert(std::move(*section));
  }
  if (!lines.AtEnd()) return std::nullopt;
  return statistics;
}

StatisticsFile::StatisticsFile(std::string folder, FileSystem& fs)
    : file_(std::move(folder), kStatisticsFileName, fs) {}

template <typename Edit>
StatisticsFile::Outcome StatisticsFile::Change(Edit edit) {
  Outcome outcome;
  outcome.set_aside_as = file_.UpdateSettingAside(
      [&](std::optional<std::string> old) -> StoredFile::Outcome {
        Statistics statistics;
        if (old) {
          std::optional<Statistics> parsed = ParseStatistics(*old);
          if (!parsed) return {std::nullopt, true};
          statistics = std::move(*parsed);
        }
        const bool changed = edit(statistics);
        outcome.statistics = statistics;
        if (!changed) return {};
        return {FormatStatistics(statistics)};
      },
      kSetAsideMark);
  return outcome;
}

StatisticsFile::Outcome StatisticsFile::Read() {
  try {
    const std::optional<std::string> text = file_.Read();
    if (!text) return {};
    if (std::optional<Statistics> statistics = ParseStatistics(*text)) {
      return {std::move(*statistics), std::nullopt};
    }
  } catch (const FileError& error) {
    // A folder or device at the file's name: kept aside below, unless it came through a link.
    const int reason = error.code().value();
    if (error.code().category() != std::generic_category() ||
        (reason != EISDIR && reason != ENODEV)) {
      throw;
    }
  }
  // Looked at again under the lock: another copy of the game may have kept it aside already.
  return Change([](Statistics&) { return false; });
}

StatisticsFile::Outcome StatisticsFile::Add(const GameRecord& game, std::int64_t when) {
  return Change([&](Statistics& statistics) { return statistics.Add(game, when); });
}

StatisticsFile::Outcome StatisticsFile::Reset(int level_time) {
  return Change(
      [&](Statistics& statistics) { return statistics.by_level_time.erase(level_time) > 0; });
}

}  // namespace storage
