// The results table "result.21": lines "name=total" ended by CR LF, enciphered as a whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_system.h"

namespace storage {

inline constexpr std::string_view kResultsFileName = "result.21";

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

  const std::string& path() const { return path_; }

  // Appends "name=total" CR LF. The file is deciphered, extended and enciphered in memory and
  // replaced atomically; a missing file (and folder) is created. Throws FileError, leaving the
  // file as it was.
  void Append(std::string_view name, std::int32_t total);

  // Every line in file order; empty when the file does not exist. Never writes the file.
  // Throws FileError when an existing file cannot be read.
  std::vector<Row> ReadAll() const;

  // Empties the table: an existing file becomes zero bytes long; a missing one is not created.
  void Clear();

 private:
  std::string folder_;
  std::string path_;
  std::string key_text_;
  FileSystem& fs_;
};

// The rows of a deciphered table, in file order.
std::vector<ResultsFile::Row> ParseResultsTable(std::string_view plain);

}  // namespace storage
