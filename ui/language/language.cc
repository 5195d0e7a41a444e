// The player's language.
#include "ui/language/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

namespace {

// One value for the whole process; it stays empty until SetInstalledLanguage is called.
QString installed_language;

constexpr char kGameFilePrefix[] = "vimbo21_";
constexpr char kQmSuffix[] = ".qm";

// "en-GB" -> "en_GB", the way translation files are named.
QString FileLanguage(const QString& ui_language) {
  QString name = ui_language;
  name.replace('-', '_');
  return name;
}

}  // namespace

// Each entry is tried in full and then by its bare language before the next one is looked at: for
// "pt-BR", "de" with only German translated, has is asked for "pt_BR", "pt" and "de", and "de" is
// returned.
QString ChooseLanguage(const QStringList& ui_languages,
                       const std::function<bool(const QString&)>& has) {
  const QString own = QString::fromLatin1(kOwnLanguage);
  for (const QString& entry : ui_languages) {
    if (entry == QLatin1String("C") || entry == QLatin1String("POSIX")) return own;
    const QString full = FileLanguage(entry);
    const QString language = full.section('_', 0, 0).toLower();
    if (language.isEmpty()) continue;
    // Any Russian entry, "ru-RU" too, ends the search without asking has, since no file stands for
    // it.
    if (language == own) return own;
    // "pt_BR" first, then "pt".
    if (full != language && has(full)) return full;
    if (has(language)) return language;
  }
  if (ui_languages.isEmpty()) return own;
  const QString fallback = QString::fromLatin1(kFallbackLanguage);
  return has(fallback) ? fallback : own;
}

Language::Language(storage::Layout layout, const std::string& program_folder) {
  const QString folder =
      QFile::decodeName(storage::TranslationFolder(layout, program_folder).c_str());
  auto file_of = [&](const QString& language) {
    return folder + QLatin1String(kGameFilePrefix) + language + QLatin1String(kQmSuffix);
  };
  const QString chosen = ChooseLanguage(
      QLocale::system().uiLanguages(), [&](const QString& l) { return QFile::exists(file_of(l)); });
  // Leaving here keeps code_ empty and all three translators null, so Translate gives back the
  // source text and Install does nothing.
  if (chosen == QLatin1String(kOwnLanguage)) return;
  auto game = std::make_unique<QTranslator>();
  if (!game->load(file_of(chosen))) return;  // the game's own texts, rather than none
  // Set only after the load succeeded, so that code_ never names a translation that is not there.
  game_ = std::move(game);
  code_ = chosen;
  // The bare language is compared, so "en_GB" too gets neither a second English file nor Qt's.
  if (chosen.section('_', 0, 0) != QLatin1String(kFallbackLanguage)) {
    // A text the language's file lacks (one not translated yet) is shown in English, which more
    // players read than Russian.
    auto english = std::make_unique<QTranslator>();
    if (english->load(file_of(QLatin1String(kFallbackLanguage)))) english_ = std::move(english);
    // Qt's texts are English already; another language takes Qt's translation where it has one.
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(QLatin1String("qtbase_") + chosen,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      toolkit_ = std::move(toolkit);
    }
  }
}

// Defined here, where QTranslator is a complete type: the header only declares it, and the
// unique_ptr members need its destructor.
Language::~Language() = default;

QString Language::Translate(const char* context, const char* source, int count) const {
  QString text;
  if (game_ != nullptr) text = game_->translate(context, source, nullptr, count);
  // A translator gives an empty string for a text it lacks, so the search goes from the player's
  // language to English and then to the source.
  if (text.isEmpty() && english_ != nullptr)
    text = english_->translate(context, source, nullptr, count);
  if (text.isEmpty()) text = QString::fromUtf8(source);
  // QTranslator leaves "%n" as it stands, so the count is put in here; the default of -1 means
  // there is none.
  if (count >= 0) text.replace(QLatin1String("%n"), QString::number(count));
  return text;
}

// The application keeps plain pointers and this object the ownership: a translator that is
// destroyed drops out of the application, so the Language must live as long as its texts are to
// show.
void Language::Install(QCoreApplication& app) {
  // The translator installed last is asked first.
  if (toolkit_ != nullptr) app.installTranslator(toolkit_.get());
  if (english_ != nullptr) app.installTranslator(english_.get());
  // The language is recorded only when the application accepted the translator, so
  // InstalledLanguage does not name a refused one.
  if (game_ != nullptr && app.installTranslator(game_.get())) SetInstalledLanguage(code_);
}

QString InstalledLanguage() { return installed_language; }

void SetInstalledLanguage(const QString& language) { installed_language = language; }

std::string TranslateMarked(const char* context, const char* source, int count) {
  return QCoreApplication::translate(context, source, nullptr, count).toStdString();
}

board::Translator MarkedTextTranslator() { return &TranslateMarked; }

}  // namespace ui
