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
    // The blanks go in before the "=" and the line end are added, so the CR LF below is the only
    // line break in the row.
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  }
  row += '=';
  row += std::to_string(total);
  row += "\r\n";
  file_.Update(
      [&](std::optional<std::string> old) {
        // The old rows stay as they are on disk; only the new one is enciphered, at its place.
        std::string table = old ? std::move(*old) : std::string();
        // The offset passed is the table's length before the row is added, so the row is
        // enciphered for the place it will take: 0 in a new or empty file, 30 after 30 bytes.
        table += CryptBytesAt(std::move(row), key_text_, table.size());
        return std::optional(std::move(table));
      },
      true);
}

std::vector<ResultsFile::Row> ResultsFile::ReadAll() const {
  const std::optional<std::string> plain = ReadDeciphered(file_, key_text_);
  if (!plain) return {};
  return ParseResultsTable(*plain);
}

namespace {

ResultsFile::Row ParseRow(std::string line) {
  // Each line is tested by itself, so one table may mix both encodings.
  if (!IsUtf8(line)) line = Utf8FromWindows1251(line);
  const auto equals = line.find('=');
  // A line without "=" is kept as a value with an empty name, so there are as many rows as lines.
  if (equals == std::string::npos) return {"", std::move(line)};
  return {line.substr(0, equals), line.substr(equals + 1)};
}

}  // namespace

std::vector<ResultsFile::Row> ParseResultsTable(std::string_view plain) {
  std::vector<ResultsFile::Row> rows;
  for (std::string& line : SplitLines(plain)) rows.push_back(ParseRow(std::move(line)));
  return rows;
}

ResultsTable ResultsFile::ReadTable() const {
  std::optional<std::string> plain = ReadDeciphered(file_, key_text_);
  return plain ? ResultsTable(std::move(*plain)) : ResultsTable();
}

// The spans are taken from text_, since plain has been moved from by then; this needs text_
// declared before lines_.
ResultsTable::ResultsTable(std::string plain) : text_(std::move(plain)), lines_(LineSpans(text_)) {
  lines_.shrink_to_fit();
}

ResultsFile::Row ResultsTable::operator[](std::size_t index) const {
  // An index of size() or more throws std::out_of_range.
  const LineSpan& line = lines_.at(index);
  return ParseRow(text_.substr(line.start, line.length));
}

// An empty table has no bytes to encipher, so the key is not used.
void ResultsFile::Clear() {
  file_.Update(
      // Without create, the change is asked of an existing file only.
      [](std::optional<std::string>) { return std::optional<std::string>(""); }, false);
}

}  // namespace storage
