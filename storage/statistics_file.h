// The statistics file "statistics.21" beside the results table: a small versioned text file of
// CR LF lines, one section of figures for each level time, changed only under its lock and by
// atomic replace (StoredFile). A file that cannot be read is never overwritten: it is kept
// aside under a name of its own and counting starts afresh.
//
//   vimbo21 statistics 1
//   level-time 180
//   games 12
//   endings 3 4 1 4          (time up, all columns locked, all levels passed, ended by the player)
//   best 24550 1714566000    (the best total and when its game ended, seconds since 1970 UTC)
//   total-sum 134400
//   columns 20 15 30         (completed at 21, completed by five cards, locked)
//   jokers 18
//   cards 900
//   level 1 12 9000 2160     (level, games that played it, most points made in it, seconds)
//   level 2 5 8000 700
//   level 3 2 7400 360
//   level 4 0 0 0
//   last 2500 3000 24550     (the totals of the last games, oldest first, at most 50)
//   end
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/file_system.h"
#include "storage/statistics.h"
#include "storage/stored_file.h"

namespace storage {

inline constexpr std::string_view kStatisticsFileName = "statistics.21";
// What an unreadable file's name is followed by when it is kept aside: "statistics.21.damaged",
// then "statistics.21.damaged-2" and so on when that name is taken.
inline constexpr std::string_view kSetAsideMark = ".damaged";

// The text of the statistics, and the statistics of a text; nullopt for a text that is not
// exactly what FormatStatistics writes for figures that can come from real games: another
// version, a line missing, out of order or left over, a number out of its range or at odds with
// the others (see Tally::Consistent).
std::string FormatStatistics(const Statistics& statistics);
std::optional<Statistics> ParseStatistics(std::string_view text);

class StatisticsFile {
 public:
  // What an operation found and made.
  struct Outcome {
    Statistics statistics;  // the statistics as they are now
    // Where an unreadable file (damaged, of an unknown version, or a folder or other thing that
    // is not a file) was kept aside by this operation, to be told to the player; counting starts
    // afresh from it. Each unreadable file is kept aside, and so reported, once.
    std::optional<std::string> set_aside_as;
  };

  // folder: where the file lives, with or without a trailing "/" (created on the first game
  // counted when it is missing).
  explicit StatisticsFile(std::string folder, FileSystem& fs = FileSystem::Default());

  const std::string& path() const { return file_.path(); }

  // The statistics; empty when there is no file. A readable file is only read, without the lock;
  // an unreadable one is kept aside under the lock. Throws FileError when the file cannot be
  // read or kept aside (not readable by the player, a link not safe to follow, a device or
  // folder reached through a link, ...).
  Outcome Read();
  // Counts a game that ended at when (seconds since 1970 UTC) and writes the file, under its
  // lock; a missing file (and folder) is created. A record no game can make changes nothing.
  // Throws FileError, leaving the file as it was (or kept aside and missing, when the failure
  // came after that).
  Outcome Add(const GameRecord& game, std::int64_t when);
  // Forgets the games of one level time, under the lock; the others stay. Nothing is written
  // when none of them were counted. Throws FileError as Add does.
  Outcome Reset(int level_time);

 private:
  // Edits the statistics read under the lock and writes them when edit returns true.
  template <typename Edit>
  Outcome Change(Edit edit);

  StoredFile file_;
};

}  // namespace storage
