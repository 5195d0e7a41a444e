// The results table "result.21": lines "name=total" ended by CR LF, enciphered as a whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_system.h"
#include "storage/stored_file.h"
#include "storage/text.h"

namespace storage {

inline constexpr std::string_view kResultsFileName = "result.21";

class ResultsTable;

class ResultsFile {
 public:
  struct Row {
    std::string name;   // the text before the first "=" of the line
    std::string value;  // the text after it
    bool operator==(const Row&) const = default;
  };

  // folder: where the file lives, with or without a trailing "/" (created on the first append
  // when it is missing); key_text: the results key.
  ResultsFile(std::string folder, std::string key_text, FileSystem& fs = FileSystem::Default());

  const std::string& path() const { return file_.path(); }

  // Appends "name=total" CR LF; a CR, LF or NUL in the name becomes a blank, so that a name
  // never makes a row of its own. Under the file's lock, the file is deciphered, extended and
  // enciphered in memory and replaced atomically (StoredFile); a missing file (and folder) is
  // created. Throws FileError, leaving the file as it was.
  void Append(std::string_view name, std::int32_t total);

  // Every line in file order; empty when the file does not exist. Never writes the file.
  // Throws FileError when anything else than a regular file is there or it cannot be read.
  std::vector<Row> ReadAll() const;
  // The same rows, held compactly (see ResultsTable), for a table of any size.
  ResultsTable ReadTable() const;

  // Empties the table under its lock: an existing file is replaced by zero bytes; a missing one
  // is not created. Throws FileError, leaving the file as it was.
  void Clear();

 private:
  StoredFile file_;
  std::string key_text_;
};

// The rows of a deciphered table, in file order. A line that is not UTF-8 was written in
// Windows-1251 and is read as such.
std::vector<ResultsFile::Row> ParseResultsTable(std::string_view plain);

// A deciphered table held as its text and where each line lies: a million rows take the text's
// own size and a few bytes a row, and a row is made only when it is asked for, as
// ParseResultsTable makes it.
class ResultsTable {
 public:
  ResultsTable() = default;
  explicit ResultsTable(std::string plain);

  std::size_t size() const { return lines_.size(); }
  ResultsFile::Row operator[](std::size_t index) const;

 private:
  std::string text_;
  std::vector<LineSpan> lines_;
};

}  // namespace storage
