// Whether a descriptor and its folder make a valid skin: ValidateSkin for discovery, and CheckSkin,
// the report behind it that says what is wrong, for the checker that skin makers run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "skins/descriptor.h"
#include "skins/file_access.h"

namespace skins {

// The descriptor's three fixed first lines, compared byte for byte.
inline constexpr std::string_view kMagicLines[3] = {">VIMBO21", ">CARDS",
                                                    ">(C) BRANTLEWIK SOFTWARE GROUP"};

// The first fault found, in the order the checks run; kNone for a valid skin.
enum class SkinFault {
  kNone,
  kLongExtension,        // the descriptor name's extension is longer than 4 characters
  kNotReadable,          // not a regular file, or it cannot be read
  kLineTooLong,          // line is longer than any valid line (MaxDescriptorLine)
  kTooFewLines,          // line_count lines, fewer than five
  kWrongMagicLine,       // line (1..3) differs from kMagicLines[line - 1]; text is the line
  kBadPictureExtension,  // text is the fifth line without its first character
  kNoFolder,             // path is the folder looked for
  kMissingFile,          // path is the file looked for, text its name ("2.png", "color.ini")
};

struct SkinReport {
  SkinFault fault = SkinFault::kNone;
  int line = 0;
  std::size_t line_count = 0;
  std::string text;
  std::string path;
  std::vector<LanguageName> names;  // the skin's names in other languages (NamesFromLines)
  bool ok() const { return fault == SkinFault::kNone; }
};

// Checks the descriptor at path, a name found in folder (which ends with "/"; the skin's folder
// line is relative to it). Reads no more than the descriptor's lines and the file types of the
// skin's files; decodes nothing. A valid skin's report holds its names in other languages.
SkinReport CheckSkin(const std::string& path, const std::string& folder,
                     FileAccess& files = FileAccess::Default());

// True when CheckSkin finds no fault. Silent.
bool ValidateSkin(const std::string& path, const std::string& folder,
                  FileAccess& files = FileAccess::Default());

// The file names ValidateSkin requires, in the order it tests them: "2.<ext>" .. "15.<ext>",
// "point_0.<ext>", "point_2.<ext>" .. "point_21.<ext>", "point_x.<ext>", "lock.<ext>",
// "color.ini". (No "point_1": a column never holds exactly 1 point. No "field": optional.)
std::vector<std::string> RequiredFileNames(std::string_view ext);

}  // namespace skins
