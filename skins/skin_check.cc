// Validation of a skin descriptor and its folder, reporting the first fault.
#include "skins/skin_check.h"

#include <array>

#include "skins/descriptor.h"
#include "skins/skin_paths.h"

namespace skins {

namespace {

// Runs a skin through checks that go from the descriptor's name and lines to its picture
// extension, its folder and the files in it. The first fault ends the run, so later steps build on
// what earlier ones established. The descriptor's folder and extension lines decide which paths
// are looked up, and ValidateSkin reduces the same report to yes or no.
std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// The extension of path, from its last dot to the end; empty when a folder follows that dot.
std::string_view ExtensionOf(std::string_view path) {
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos) return {};
  // In "my.skins/plain" the last dot belongs to the folder, so the name has no extension.
  if (path.find('/', dot) != std::string_view::npos) return {};
  return path.substr(dot);
}

}  // namespace

std::vector<std::string> RequiredFileNames(std::string_view ext) {
  // Relies on PictureFileNames putting the field picture first; another order there would drop the
  // wrong name here.
  std::vector<std::string> names = PictureFileNames(ext);
  names.erase(names.begin());  // field.<ext> may be missing
  names.push_back("color.ini");
  return names;
}

SkinReport CheckSkin(const std::string& path, const std::string& folder, FileAccess& files) {
  SkinReport report;
  // Returns a copy of report, so line, text and path must be filled in before the call.
  auto fail = [&report](SkinFault fault) {
    report.fault = fault;
    return report;
  };
  // A directory search for "*.skn" may also return longer extensions ("x.sknx").
  if (ExtensionOf(path).size() > 4) return fail(SkinFault::kLongExtension);

  const auto read = ReadDescriptorLines(path, kMaxDescriptorLines, files);
  if (!read) return fail(SkinFault::kNotReadable);
  if (read->too_long != 0) {
    report.line = static_cast<int>(read->too_long);
    return fail(SkinFault::kLineTooLong);
  }
  const std::vector<std::string>& lines = read->lines;
  report.line_count = lines.size();
  if (lines.size() < 5) return fail(SkinFault::kTooFewLines);
  for (int n = 0; n < 3; ++n) {
    if (lines[n] != kMagicLines[n]) {
      report.line = n + 1;
      report.text = lines[n];
      return fail(SkinFault::kWrongMagicLine);
    }
  }

  const auto descriptor = DescriptorFromLines(lines);
  static constexpr std::array<std::string_view, 5> kExtensions = {"BMP", "JPG", "JPEG", "GIF",
                                                                  "PNG"};
  // Only the comparison uses the upper-case copy; file names keep the extension as the descriptor
  // spells it.
  const std::string upper = AsciiUpper(descriptor->ext);
  bool known = false;
  for (std::string_view allowed : kExtensions) known = known || upper == allowed;
  if (!known) {
    report.text = descriptor->ext;
    return fail(SkinFault::kBadPictureExtension);
  }

  const std::string folder_path = SkinFolderPath(folder, descriptor->folder, files);
  if (!IsFolder(folder_path, files)) {
    report.path = folder_path;
    return fail(SkinFault::kNoFolder);
  }
  for (const std::string& name : RequiredFileNames(descriptor->ext)) {
    // Starts from the folder line again, not folder_path, because SkinFilePath resolves every
    // component itself; "2.PNG" on disk satisfies "2.png".
    const std::string file = SkinFilePath(folder, descriptor->folder, name, files);
    if (!IsRegularFile(file, files)) {
      report.text = name;
      report.path = file;
      return fail(SkinFault::kMissingFile);
    }
  }
  report.names = NamesFromLines(lines);
  return report;
}

bool ValidateSkin(const std::string& path, const std::string& folder, FileAccess& files) {
  return CheckSkin(path, folder, files).ok();
}

}  // namespace skins
