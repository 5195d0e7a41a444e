// The results table file.
#include "storage/results_file.h"

#include <cerrno>

#include "storage/crypto.h"
#include "storage/file_error.h"

namespace storage {

std::string JoinPath(const std::string& folder, std::string_view name) {
  std::string path = folder.empty() ? std::string("./") : folder;
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t n = 0; n < text.size(); ++n) {
    if (text[n] != '\r' && text[n] != '\n') continue;
    lines.emplace_back(text.substr(start, n - start));
    if (text[n] == '\r' && n + 1 < text.size() && text[n + 1] == '\n') ++n;
    start = n + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

ResultsFile::ResultsFile(std::string folder, std::string key_text, FileSystem& fs)
    : path_(JoinPath(folder, kResultsFileName)), key_text_(std::move(key_text)), fs_(fs) {}

void ResultsFile::Append(std::string_view name, std::int32_t total) {
  std::string plain;
  if (IsRegularFile(fs_, path_)) {
    auto content = ReadWholeFile(fs_, path_);
    if (!content) throw FileError(errno ? errno : EACCES, FileError::Operation::kRead, path_);
    plain = CryptBytes(std::move(*content), key_text_);
  }
  plain.append(name);
  plain += '=';
  plain += std::to_string(total);
  plain += "\r\n";
  ReplaceFile(fs_, path_, CryptBytes(std::move(plain), key_text_));
}

std::vector<ResultsFile::Row> ResultsFile::ReadAll() const {
  std::vector<Row> rows;
  if (!IsRegularFile(fs_, path_)) return rows;
  auto content = ReadWholeFile(fs_, path_);
  if (!content) throw FileError(errno ? errno : EACCES, FileError::Operation::kRead, path_);
  for (std::string& line : SplitLines(CryptBytes(std::move(*content), key_text_))) {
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
