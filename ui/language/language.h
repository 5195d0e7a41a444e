// The player's language: which one the game speaks, and its translations put in place.
//
// Russian is the game's own language: its texts are written in it, and for Russian no translation
// file is read. Any other language is a "vimbo21_<language>.qm" in the translation folder, built
// from translations/vimbo21_<language>.ts.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "board/texts.h"
#include "storage/locations.h"

class QCoreApplication;
class QTranslator;

namespace ui {

// The game's own language, which needs no translation.
inline constexpr char kOwnLanguage[] = "ru";
// The language of a player whose languages the game has none of.
inline constexpr char kFallbackLanguage[] = "en";

// The language to speak: the first of ui_languages (as QLocale::uiLanguages() gives them, "en-GB",
// "de", "C") that the game has, Russian being always had; Russian for "C" and "POSIX" met before
// any had one, and for no languages at all; otherwise English, when translated. has(language)
// tells whether a translation of that language ("en", "pt_BR") exists.
QString ChooseLanguage(const QStringList& ui_languages,
                       const std::function<bool(const QString&)>& has);

// The translation of the player's language, loaded once at start, with the English one beneath
// it for the texts it lacks. Empty (no file read) in Russian, or when the file cannot be loaded:
// then every text is the game's own.
class Language {
 public:
  // Chooses from the system's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and loads the game's
  // translation, and where Qt ships one, Qt's own for its standard buttons.
  Language(storage::Layout layout, const std::string& program_folder);
  ~Language();
  Language(const Language&) = delete;
  Language& operator=(const Language&) = delete;

  // A text of the game's in the language, without an application (the command line's).
  QString Translate(const char* context, const char* source, int count = -1) const;
  // Puts the translations in place for every tr() of the application.
  void Install(QCoreApplication& app);

 private:
  QString code_;  // the translation's language, as its file is named
  std::unique_ptr<QTranslator> game_;
  std::unique_ptr<QTranslator> english_;  // beneath another language's
  std::unique_ptr<QTranslator> toolkit_;
};

// The language of the translation put in place ("en", "pt_BR"), in which skins show their
// pictures and names where they have them; empty in the game's own language. Language::Install
// sets it; whoever installs a translation of the game's otherwise sets it with the translation.
QString InstalledLanguage();
void SetInstalledLanguage(const QString& language);

// A text marked with VIMBO21_TEXT(_N) by the Qt-free libraries, in the player's language: what
// the application's translations give, or as written.
std::string TranslateMarked(const char* context, const char* source, int count = -1);
// The same as a board::Translator, for the libraries that take one.
board::Translator MarkedTextTranslator();

}  // namespace ui
