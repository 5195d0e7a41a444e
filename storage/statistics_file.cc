// The statistics file and its text.
#include "storage/statistics_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>
#include <vector>

#include "storage/paths.h"

namespace storage {

namespace {

constexpr std::string_view kHeaderStart = "vimbo21 statistics ";
// The version written: the figures, then a line with the checksum of all above it. Version 1,
// the same without that line, is still read.
constexpr int kVersion = 2;
constexpr std::string_view kEnd = "end";
constexpr std::string_view kSumKey = "sum ";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kUntoldKey = "kept-aside ";

// A name a file may have been kept aside under beside this one: in the same folder, so no "/".
bool IsKeptName(std::string_view name) {
  return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// Writes "key n1 n2 ..." and a line end.
template <typename... Numbers>
void PutLine(std::string& text, std::string_view key, Numbers... numbers) {
  text += key;
  ((text += ' ', text += std::to_string(numbers)), ...);
  text += kLineEnd;
}

// The CRC-32 of ISO-HDLC (as zlib and PNG have it): every change of up to 32 bits in a row, and
// every odd number of changed bits, changes it.
std::uint32_t Crc32(std::string_view text) {
  static const auto kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int bit = 0; bit < 8; ++bit) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : text) crc = kTable[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string SumLine(std::string_view above) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(Crc32(above)));
  return std::string(kSumKey) + digits + std::string(kLineEnd);
}

// A decimal number as FormatStatistics writes it: "0", or digits without a leading zero, after
// a "-" for one below zero; nullopt for anything else or one past 64 bits.
std::optional<std::int64_t> ParseNumber(std::string_view text) {
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  if (digits.front() == '0' && text.size() > 1) return std::nullopt;  // "012", "-0"
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The lines of a text each ended by CR LF, without their ends; nullopt when a CR or an LF
// stands alone or the text does not end with a line end.
std::optional<std::vector<std::string_view>> CrLfLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos || text.substr(end, 2) != kLineEnd) return std::nullopt;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 2);
  }
  return lines;
}

// The version a first line names, as "vimbo21 statistics <n>" with n written as ParseNumber
// takes it; nullopt when it names none.
std::optional<std::int64_t> VersionOf(std::string_view first_line) {
  if (!first_line.starts_with(kHeaderStart)) return std::nullopt;
  const std::optional<std::int64_t> version = ParseNumber(first_line.substr(kHeaderStart.size()));
  if (!version || *version < 1) return std::nullopt;
  return version;
}

// The lines of the figures, each taken as a key and the decimal numbers after it.
class LineReader {
 public:
  explicit LineReader(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}

  bool AtEnd() const { return next_ == lines_.size(); }
  // True when the next line is exactly text; it is then taken.
  bool Take(std::string_view text) {
    if (AtEnd() || lines_[next_] != text) return false;
    ++next_;
    return true;
  }
  // The numbers of the next line when it is key followed by least to most numbers, each one
  // blank before it; the line is then taken.
  std::optional<std::vector<std::int64_t>> Numbers(std::string_view key, std::size_t least,
                                                   std::size_t most) {
    if (AtEnd()) return std::nullopt;
    std::string_view line = lines_[next_];
    if (!line.starts_with(key)) return std::nullopt;
    line.remove_prefix(key.size());
    std::vector<std::int64_t> numbers;
    while (!line.empty()) {
      if (line.front() != ' ' || numbers.size() == most) return std::nullopt;
      line.remove_prefix(1);
      const std::size_t length = std::min(line.find(' '), line.size());
      const std::optional<std::int64_t> value = ParseNumber(line.substr(0, length));
      if (!value) return std::nullopt;
      line.remove_prefix(length);
      numbers.push_back(*value);
    }
    if (numbers.size() < least) return std::nullopt;
    ++next_;
    return numbers;
  }
  std::optional<std::vector<std::int64_t>> Numbers(std::string_view key, std::size_t count) {
    return Numbers(key, count, count);
  }
  // The rest of the next line when it begins with key; the line is then taken.
  std::optional<std::string_view> Rest(std::string_view key) {
    if (AtEnd() || !lines_[next_].starts_with(key)) return std::nullopt;
    return lines_[next_++].substr(key.size());
  }

 private:
  std::vector<std::string_view> lines_;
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

std::string FormatStatistics(const Statistics& statistics, const std::vector<std::string>& untold) {
  std::string text;
  text += kHeaderStart;
  text += std::to_string(kVersion);
  text += kLineEnd;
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
    text += kLineEnd;
  }
  for (const std::string& name : untold) {
    text += kUntoldKey;
    text += name;
    text += kLineEnd;
  }
  text += kEnd;
  text += kLineEnd;
  text += SumLine(text);
  return text;
}

std::optional<Statistics> ParseStatistics(std::string_view text) {
  std::optional<StatisticsText> parsed = ParseStatisticsText(text);
  if (!parsed) return std::nullopt;
  return std::move(parsed->statistics);
}

std::optional<StatisticsText> ParseStatisticsText(std::string_view text) {
  if (text.size() > kMostStatisticsBytes) return std::nullopt;
  std::optional<std::vector<std::string_view>> lines = CrLfLines(text);
  if (!lines || lines->empty()) return std::nullopt;
  const std::optional<std::int64_t> version = VersionOf(lines->front());
  if (!version || *version > kVersion) return std::nullopt;
  if (*version == kVersion) {
    // The checksum covers every byte above its line, which ends the text.
    if (lines->size() < 2) return std::nullopt;
    const std::size_t above = text.size() - lines->back().size() - kLineEnd.size();
    if (SumLine(text.substr(0, above)) != text.substr(above)) return std::nullopt;
    lines->pop_back();
  }
  lines->erase(lines->begin());
  LineReader reader(std::move(*lines));
  StatisticsText parsed;
  Statistics& statistics = parsed.statistics;
  while (!reader.Take(kEnd)) {
    // The notices come after the figures, in this version only.
    if (const std::optional<std::string_view> name = reader.Rest(kUntoldKey)) {
      if (*version < kVersion || !IsKeptName(*name)) return std::nullopt;
      parsed.untold.emplace_back(*name);
      continue;
    }
    if (!parsed.untold.empty()) return std::nullopt;
    std::optional<std::pair<int, Tally>> section = ParseSection(reader);
    // Sections come in the order of their level times, each once.
    if (!section || (!statistics.by_level_time.empty() &&
                     section->first <= statistics.by_level_time.rbegin()->first)) {
      return std::nullopt;
    }
    statistics.by_level_time.insert(std::move(*section));
  }
  if (!reader.AtEnd()) return std::nullopt;
  return parsed;
}

bool IsOfNewerVersion(std::string_view text) {
  const std::size_t end = text.find(kLineEnd);
  if (end == std::string_view::npos) return false;
  const std::optional<std::int64_t> version = VersionOf(text.substr(0, end));
  return version && *version > kVersion;
}

StatisticsFile::StatisticsFile(std::string folder, FileSystem& fs, std::string_view name,
                               std::string_view this_version_name)
    : file_(folder, name, fs), this_version_(folder, this_version_name, fs) {
  for (StoredFile* file : {&file_, &this_version_}) {
    file->KeepToOwnFolder();
    file->LimitReads(kMostStatisticsBytes);
  }
}

template <typename Edit>
std::optional<std::string> StatisticsFile::ChangeOf(StoredFile& file, Outcome& outcome, Edit& edit,
                                                    int lock_wait_ms,
                                                    FileError::Operation operation) {
  const bool main_file = &file == &file_;
  std::vector<std::string> untold;
  std::optional<std::string> kept = file.UpdateSettingAside(
      [&](std::optional<std::string> old,
          const std::optional<std::string>& kept_as) -> StoredFile::Outcome {
        outcome.newer_version = false;
        StatisticsText text;
        if (old) {
          // Not this version's to change, nor to keep aside: it counts elsewhere meanwhile.
          if (main_file && IsOfNewerVersion(*old)) {
            outcome.newer_version = true;
            return {};
          }
          std::optional<StatisticsText> parsed = ParseStatisticsText(*old);
          if (!parsed) return {std::nullopt, true};
          text = std::move(*parsed);
        }
        // The notice goes into the very write that takes the kept file's place, and stays until
        // the player has been told (Told); notices of a file kept aside went with it.
        if (kept_as) text.untold = {kept_as->substr(kept_as->rfind('/') + 1)};
        const bool changed = edit(text.statistics, text.untold);
        outcome.statistics = text.statistics;
        untold = text.untold;
        if (!changed && !kept_as) return {};
        return {FormatStatistics(text.statistics, text.untold)};
      },
      kSetAsideMark, lock_wait_ms, operation);
  if (!untold.empty()) outcome.set_aside_as = JoinPath(FolderOf(file.path()), untold.back());
  return kept;
}

template <typename Edit>
StatisticsFile::Outcome StatisticsFile::Change(Edit edit, int lock_wait_ms,
                                               FileError::Operation operation) {
  Outcome outcome;
  const std::optional<std::string> kept = ChangeOf(file_, outcome, edit, lock_wait_ms, operation);
  if (kept && !outcome.set_aside_as) outcome.set_aside_as = kept;
  if (outcome.newer_version) {
    outcome.set_aside_as.reset();
    const std::optional<std::string> own =
        ChangeOf(this_version_, outcome, edit, lock_wait_ms, operation);
    if (own && !outcome.set_aside_as) outcome.set_aside_as = own;
    outcome.newer_version = true;
  }
  return outcome;
}

StatisticsFile::Outcome StatisticsFile::Read() {
  constexpr auto kRead = FileError::Operation::kRead;
  try {
    std::optional<std::string> text = file_.Read();
    const bool newer = text && IsOfNewerVersion(*text);
    if (newer) text = this_version_.Read();
    if (!text) {
      Outcome none;
      none.newer_version = newer;
      return none;
    }
    if (std::optional<StatisticsText> parsed = ParseStatisticsText(*text)) {
      Outcome outcome{std::move(parsed->statistics), std::nullopt, newer};
      if (!parsed->untold.empty()) {
        outcome.set_aside_as = JoinPath(FolderOf(path()), parsed->untold.back());
      }
      return outcome;
    }
  } catch (const FileError& error) {
    // A folder, device or link at the file's name: kept aside below.
    const int reason = error.code().value();
    if (error.code().category() != std::generic_category() ||
        (reason != EISDIR && reason != ENODEV)) {
      throw;
    }
  }
  // Looked at again under the lock: another copy of the game may have kept it aside already.
  return Change([](Statistics&, std::vector<std::string>&) { return false; }, kLockWaitMs, kRead);
}

StatisticsFile::Outcome StatisticsFile::Add(const GameRecord& game, std::int64_t when) {
  return Add(std::vector<DatedGame>{{game, when}}, true);
}

StatisticsFile::Outcome StatisticsFile::Add(const std::vector<DatedGame>& games, bool wait) {
  std::size_t uncounted = 0;
  Outcome outcome = Change(
      [&](Statistics& statistics, std::vector<std::string>&) {
        uncounted = 0;
        for (const DatedGame& dated : games) {
          if (!statistics.Add(dated.game, dated.when)) ++uncounted;
        }
        return uncounted < games.size();
      },
      wait ? kLockWaitMs : 0);
  outcome.uncounted = uncounted;
  return outcome;
}

StatisticsFile::Outcome StatisticsFile::Reset(int level_time) {
  return Change([&](Statistics& statistics, std::vector<std::string>&) {
    return statistics.by_level_time.erase(level_time) > 0;
  });
}

void StatisticsFile::Told(const Outcome& outcome, bool wait) {
  if (!outcome.set_aside_as) return;
  const std::string name = outcome.set_aside_as->substr(outcome.set_aside_as->rfind('/') + 1);
  Change(
      [&](Statistics&, std::vector<std::string>& untold) { return std::erase(untold, name) > 0; },
      wait ? kLockWaitMs : 0);
}

}  // namespace storage
