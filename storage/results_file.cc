// The results table file.
#include "storage/results_file.h"

#include "storage/crypto.h"
#include "storage/text.h"

namespace storage {

ResultsFile::ResultsFile(std::string folder, std::string key_text, FileSystem& fs)
    : file_(std::move(folder), kResultsFileName, fs), key_text_(std::move(key_text)) {}

void ResultsFile::Append(std::string_view name, std::int32_t total) {
  std::string row(name);
  for (char& c : row) {
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  }
  row += '=';
  row += std::to_string(total);
  row += "\r\n";
  file_.Update(
      [&](std::optional<std::string> old) {
        std::string plain = old ? CryptBytes(std::move(*old), key_text_) : std::string();
        plain += row;
        return std::optional(CryptBytes(std::move(plain), key_text_));
      },
      true);
}

std::vector<ResultsFile::Row> ResultsFile::ReadAll() const {
  const std::optional<std::string> plain = ReadDeciphered(file_, key_text_);
  if (!plain) return {};
  return ParseResultsTable(*plain);
}

std::vector<ResultsFile::Row> ParseResultsTable(std::string_view plain) {
  std::vector<ResultsFile::Row> rows;
  for (std::string& line : SplitLines(plain)) {
    if (!IsUtf8(line)) line = Utf8FromWindows1251(line);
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
  file_.Update(
      // Without create, the change is asked of an existing file only.
      [](std::optional<std::string>) { return std::optional<std::string>(""); }, false);
}

}  // namespace storage
