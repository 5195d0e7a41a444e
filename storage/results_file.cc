// The results table file.
#include "storage/results_file.h"

#include "storage/crypto.h"
#include "storage/text.h"

namespace storage {

ResultsFile::ResultsFile(std::string folder, std::string key_text, FileSystem& fs)
    : folder_(std::move(folder)),
      path_(JoinPath(folder_, kResultsFileName)),
      key_text_(std::move(key_text)),
      fs_(fs) {}

void ResultsFile::Append(std::string_view name, std::int32_t total) {
  std::string plain = ReadDeciphered(fs_, path_, key_text_).value_or("");
  plain.append(name);
  plain += '=';
  plain += std::to_string(total);
  plain += "\r\n";
  MakeFolders(fs_, folder_);
  ReplaceFile(fs_, path_, CryptBytes(std::move(plain), key_text_));
}

std::vector<ResultsFile::Row> ResultsFile::ReadAll() const {
  const std::optional<std::string> plain = ReadDeciphered(fs_, path_, key_text_);
  if (!plain) return {};
  return ParseResultsTable(*plain);
}

std::vector<ResultsFile::Row> ParseResultsTable(std::string_view plain) {
  std::vector<ResultsFile::Row> rows;
  for (std::string& line : SplitLines(plain)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) {
      rows.push_back({"", std::move(line)});
    } else {
      rows.push_back({line.substr(0, equals), line.substr(equals + 1)});
    }
  }
  return rows;
}

void ResultsFile::Clear() {
  if (IsRegularFile(fs_, path_)) ReplaceFile(fs_, path_, "");
}

}  // namespace storage
