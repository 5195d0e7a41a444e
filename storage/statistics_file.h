// The statistics file "statistics.21" beside the results table: a small versioned text file of
// CR LF lines, one section of figures for each level time, and the checksum of all of them,
// changed only under its lock and by atomic replace (StoredFile). A file that cannot be read is
// never overwritten: it is kept aside under a name of its own and counting starts afresh. One of
// a newer version of the game is left as it is (see StatisticsFile).
//
//   vimbo21 statistics 2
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
//   kept-aside statistics.21.damaged   (a file kept aside the player has not been told of yet)
//   end
//   sum 5d3f0a1c             (CRC-32 of every byte above, 8 lowercase hexadecimal digits)
//
// Version 1, written by earlier versions of the game, is the same without its "sum" line, and is
// still read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_system.h"
#include "storage/statistics.h"
#include "storage/stored_file.h"

namespace storage {

inline constexpr std::string_view kStatisticsFileName = "statistics.21";
// What an unreadable file's name is followed by when it is kept aside: "statistics.21.damaged",
// then "statistics.21.damaged-2" and so on when that name is taken.
inline constexpr std::string_view kSetAsideMark = ".damaged";

// While the file of this version's own figures is, while the one at kStatisticsFileName belongs
// to a newer version of the game.
inline constexpr std::string_view kThisVersionFileName = "statistics.21.version-2";

// The games played with hints, counted apart in a file of their own in the same format, which
// earlier versions of the game never open; and its file of this version's own.
inline constexpr std::string_view kHintedFileName = "statistics-hints.21";
inline constexpr std::string_view kHintedThisVersionFileName = "statistics-hints.21.version-2";

// Larger than any text FormatStatistics writes (every level time counted to kMostGames, each
// figure at its longest, comes to about 3.7 MB): a file past it is damaged, and no more of it is
// read.
inline constexpr std::size_t kMostStatisticsBytes = std::size_t{4} << 20;

// The text of the statistics, and the statistics of a text; nullopt for a text that is not
// exactly what FormatStatistics writes for figures that can come from real games, or the same
// in version 1: another version, a checksum at odds with the text, a line missing, out of order
// or left over, a line end other than CR LF or none at the very end, a number written otherwise
// ("012", "-0", "+1") or out of its range or at odds with the others (see Tally::Consistent), a
// text longer than kMostStatisticsBytes.
std::string FormatStatistics(const Statistics& statistics,
                             const std::vector<std::string>& untold = {});
std::optional<Statistics> ParseStatistics(std::string_view text);
// The same, with the names of the files kept aside beside it that the player has not yet been
// told of ("kept-aside" lines after the figures, this version's only).
struct StatisticsText {
  Statistics statistics;
  std::vector<std::string> untold;
};
std::optional<StatisticsText> ParseStatisticsText(std::string_view text);
// Whether the text's first line names a version of the file later than this program writes.
bool IsOfNewerVersion(std::string_view text);

class StatisticsFile {
 public:
  // What an operation found and made.
  struct Outcome {
    Statistics statistics;  // the statistics as they are now
    // Where an unreadable file (damaged, or a folder, link or other thing that is not a file)
    // was kept aside, to be told to the player; counting starts afresh from it. Each unreadable
    // file is kept aside once, and reported by every operation until Told says the player has
    // been told: a program that dies before it tells leaves it to the next one.
    std::optional<std::string> set_aside_as;
    // The file at kStatisticsFileName belongs to a newer version of the game: it was left as it
    // is, and statistics are those of the file kThisVersionFileName beside it, where this version
    // counts meanwhile.
    bool newer_version = false;
    // Games of an Add that were not counted: records no game makes, or games past kMostGames.
    std::size_t uncounted = 0;
  };
  // A finished game and when it ended, in seconds since 1970 UTC.
  struct DatedGame {
    GameRecord game;
    std::int64_t when = 0;
  };

  // folder: where the file lives, with or without a trailing "/" (created on the first game
  // counted when it is missing). Only the file at its name in that folder is the statistics: a
  // link there is kept aside like any other thing that is not a file (StoredFile::
  // KeepToOwnFolder), and reads stop past kMostStatisticsBytes.
  // name and this_version_name: the file's name and that of this version's own (the games with
  // hints are kept in kHintedFileName).
  explicit StatisticsFile(std::string folder, FileSystem& fs = FileSystem::Default(),
                          std::string_view name = kStatisticsFileName,
                          std::string_view this_version_name = kThisVersionFileName);

  const std::string& path() const { return file_.path(); }
  // Where this version counts while the file belongs to a newer one.
  const std::string& this_version_path() const { return this_version_.path(); }

  // The statistics; empty when there is no file. A readable file is only read, without the lock;
  // an unreadable one is kept aside under the lock. Throws FileError (its operation kRead, unless
  // keeping aside failed) when the file cannot be read or kept aside.
  Outcome Read();
  // Counts a game that ended at when (seconds since 1970 UTC) and writes the file, under its
  // lock; a missing file (and folder) is created. A record no game can make changes nothing.
  // Throws FileError, leaving the file as it was (or kept aside and missing, when the failure
  // came after that: the error's set_aside_as says where). Once the new file is renamed into
  // place, a folder that cannot be flushed fails nothing: every copy of the game reads the new
  // file, and only a power cut before the system writes the folder could bring the old one
  // back, so that is only logged on stderr.
  Outcome Add(const GameRecord& game, std::int64_t when);
  // Counts the games in order, in one write, as Add. wait false: the lock is only tried, and
  // while another copy of the game holds it, FileError EWOULDBLOCK comes at once.
  Outcome Add(const std::vector<DatedGame>& games, bool wait);
  // Forgets the games of one level time, under the lock; the others stay. Nothing is written
  // when none of them were counted. Throws FileError as Add does.
  Outcome Reset(int level_time);
  // The player has been told of the outcome's file kept aside: it is no longer reported. Throws
  // FileError as Add does (it is then reported again later).
  void Told(const Outcome& outcome, bool wait = true);

 private:
  // Edits the statistics read under the lock and writes them when edit returns true; in the
  // file of this version's own when the file belongs to a newer one.
  template <typename Edit>
  Outcome Change(Edit edit, int lock_wait_ms = kLockWaitMs,
                 FileError::Operation operation = FileError::Operation::kWrite);
  template <typename Edit>
  std::optional<std::string> ChangeOf(StoredFile& file, Outcome& outcome, Edit& edit,
                                      int lock_wait_ms, FileError::Operation operation);

  StoredFile file_;
  StoredFile this_version_;
};

}  // namespace storage
