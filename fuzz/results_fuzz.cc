// The results table's parser on any deciphered text: no more rows than lines, no line end or
// first "=" inside a name, no more than three bytes out for each byte in (a line of an old
// 8-bit table becomes UTF-8), and the rows written back as "name=value" CR LF lines read the same.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "storage/results_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto rows = storage::ParseResultsTable(text);

  std::size_t line_ends = 0;
  for (char c : text) line_ends += c == '\r' || c == '\n';
  FUZZ_CHECK(rows.size() <= line_ends + 1);
  std::size_t bytes = 0;
  std::string written;
  for (const auto& row : rows) {
    FUZZ_CHECK(row.name.find_first_of("=\r\n") == std::string::npos);
    FUZZ_CHECK(row.value.find_first_of("\r\n") == std::string::npos);
    bytes += row.name.size() + row.value.size();
    written += row.name + "=" + row.value + "\r\n";
  }
  FUZZ_CHECK(bytes <= 3 * size);
  FUZZ_CHECK(storage::ParseResultsTable(written) == rows);
  return 0;
}
