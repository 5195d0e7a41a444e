// The board's serif, and the family fontconfig puts in place of one that is not installed.
#include "ui/board/board_serif.h"

#include <fontconfig/fontconfig.h>
#include <QByteArray>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

namespace ui {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsAscii(const char* text) {
  for (; *text != '\0'; ++text) {
    if (static_cast<unsigned char>(*text) >= 0x80) return false;
  }
  return true;
}

// Family names are equal to fontconfig when they differ only in the case of their letters and
// in blanks. One of the two is ASCII: fontconfig folds the case of other letters by Unicode's
// tables, which this does not know.
bool SameFamily(const char* a, const char* b) {
  for (;; ++a, ++b) {
    while (*a == ' ') ++a;
    while (*b == ' ') ++b;
    if (AsciiLower(*a) != AsciiLower(*b)) return false;
    if (*a == '\0') return true;
  }
}

// The pattern Qt gives fontconfig for the fonts to try in place of a family it lacks: the family
// in a roman style and the default language, then the configuration's rules, then the defaults.
Pattern FallbackRequest(const QByteArray& family, FcConfig* config) {
  Pattern request(FcPatternCreate());
  FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.data()));
  FcPatternAddInteger(request.get(), FC_SLANT, FC_SLANT_ROMAN);
  const Pattern defaults(FcPatternCreate());
  FcDefaultSubstitute(defaults.get());
  FcChar8* language = nullptr;
  if (FcPatternGetString(defaults.get(), FC_LANG, 0, &language) == FcResultMatch) {
    FcPatternAddString(request.get(), FC_LANG, language);
  }
  if (!FcConfigSubstitute(config, request.get(), FcMatchPattern)) return nullptr;
  FcDefaultSubstitute(request.get());
  return request;
}

// Whether fontconfig ranks the fonts for the request by their family before anything else. It
// weighs a font's file, format, variability, scalability, colour, foundry and character set
// first; the request asks for none of these but variability, where it may ask for fonts that
// are not variable (fontconfig's default), and that only puts variable fonts after all others:
// *skip_variable tells whether it does.
bool RanksByFamilyFirst(const FcPattern& request, bool* skip_variable) {
  FcValue value;
  for (const char* object :
       {FC_FILE, FC_FONTFORMAT, FC_SCALABLE, FC_COLOR, FC_FOUNDRY, FC_CHARSET}) {
    if (FcPatternGet(&request, object, 0, &value) == FcResultMatch) return false;
  }
  FcBool variable = FcDontCare;
  FcPatternGetBool(&request, FC_VARIABLE, 0, &variable);
  if (variable == FcTrue) return false;
  *skip_variable = variable == FcFalse;
  return true;
}

}  // namespace

QString FontconfigSubstitute(const QString& family, FcConfig* config) {
  const Pattern request = FallbackRequest(family.toUtf8(), config);
  bool skip_variable = false;
  if (request == nullptr || !RanksByFamilyFirst(*request, &skip_variable)) return {};

  // The names bound strongly, up to the first weak one: a font ranks by the first of them it
  // bears, and after a weak one the fonts' languages count first.
  std::vector<const char*> names;
  FcValue value;
  FcValueBinding binding;
  for (int n = 0;
       FcPatternGetWithBinding(request.get(), FC_FAMILY, n, &value, &binding) == FcResultMatch &&
       binding != FcValueBindingWeak;
       ++n) {
    if (value.type != FcTypeString || !IsAscii(reinterpret_cast<const char*>(value.u.s))) return {};
    names.push_back(reinterpret_cast<const char*>(value.u.s));
  }

  // Which fonts bear each name, first or second.
  struct Bearers {
    const char* first = nullptr;  // the name as the fonts that bear it first spell it
    bool spelt_apart = false;     // two of those spell it differently
    bool second = false;          // a font bears it after another name of its own
  };
  std::vector<Bearers> bearers(names.size());
  for (FcFontSet* set :
       {FcConfigGetFonts(config, FcSetSystem), FcConfigGetFonts(config, FcSetApplication)}) {
    for (int f = 0; set != nullptr && f < set->nfont; ++f) {
      const FcPattern* font = set->fonts[f];
      FcBool variable = FcFalse;
      if (skip_variable && FcPatternGetBool(font, FC_VARIABLE, 0, &variable) == FcResultMatch &&
          variable == FcTrue) {
        continue;
      }
      FcPatternIter font_families;
      if (!FcPatternFindIter(font, &font_families, FC_FAMILY)) continue;
      for (int k = 0; k < FcPatternIterValueCount(font, &font_families); ++k) {
        if (FcPatternIterGetValue(font, &font_families, k, &value, &binding) != FcResultMatch ||
            value.type != FcTypeString) {
          continue;
        }
        const char* font_family = reinterpret_cast<const char*>(value.u.s);
        for (std::size_t n = 0; n < names.size(); ++n) {
          if (!SameFamily(names[n], font_family)) continue;
          Bearers& bearer = bearers[n];
          if (k > 0) {
            bearer.second = true;
          } else if (bearer.first == nullptr) {
            bearer.first = font_family;
          } else if (std::strcmp(bearer.first, font_family) != 0) {
            bearer.spelt_apart = true;
          }
        }
      }
    }
  }

  for (const Bearers& bearer : bearers) {
    // A font that bears the name second ranks with those that bear it first, and Qt would take
    // its first name; two spellings are two families to Qt. Either way the finer ranking decides.
    if (bearer.second || bearer.spelt_apart) return {};
    if (bearer.first != nullptr) return QString::fromUtf8(bearer.first);
  }
  return {};
}

QFont BoardSerif(int pixel_height) {
  // Asked once: the rules and the installed fonts stay as they are while the program runs, as
  // they do for Qt.
  static const QString family = [] {
    const QString wanted = QStringLiteral("Times New Roman");
    const QString substitute = FontconfigSubstitute(wanted);
    return substitute.isEmpty() ? wanted : substitute;
  }();
  QFont font(family);
  font.setBold(true);
  font.setPixelSize(pixel_height);
  return font;
}

}  // namespace ui
