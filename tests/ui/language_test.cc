// Which language the game speaks, from the user's languages and the translations it has.
#include <QTest>

#include "ui/language/language.h"

// Feeds each row's language list to ui::ChooseLanguage and compares the answer with the expected
// code; the translations reach it only through a callback that looks a name up in the row's list.
class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void theFirstLanguageTheGameHasIsSpoken_data() {
    QTest::addColumn<QStringList>("ui_languages");
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<QString>("spoken");
    const QStringList english{"en"};
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << english << "ru";
    // No language set, like "C" and "POSIX" below, gives Russian even though English is there.
    QTest::newRow("none set") << QStringList{} << english << "ru";
    QTest::newRow("C") << QStringList{"C"} << english << "ru";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << english << "ru";
    QTest::newRow("English") << QStringList{"en-US", "en"} << english << "en";
    QTest::newRow("British English") << QStringList{"en-GB"} << english << "en";
    // Russian counts as had without being in the translations; with German alone, English is the
    // fallback.
    QTest::newRow("German, then Russian") << QStringList{"de-DE", "de", "ru"} << english << "ru";
    QTest::newRow("German alone") << QStringList{"de-DE", "de"} << english << "en";
    QTest::newRow("German, had") << QStringList{"de-AT", "de"} << QStringList{"de", "en"} << "de";
    // The hyphen in "pt-BR" must match the underscore in "pt_BR", which wins although "pt" is
    // listed first.
    QTest::newRow("Brazilian before Portuguese")
        << QStringList{"pt-BR"} << QStringList{"pt", "pt_BR", "en"} << "pt_BR";
    QTest::newRow("no English either") << QStringList{"fr"} << QStringList{} << "ru";
  }
  void theFirstLanguageTheGameHasIsSpoken() {
    QFETCH(QStringList, ui_languages);
    QFETCH(QStringList, translations);
    QFETCH(QString, spoken);
    QCOMPARE(
        ui::ChooseLanguage(
            ui_languages, [&](const QString& language) { return translations.contains(language); }),
        spoken);
  }
};

QTEST_APPLESS_MAIN(LanguageTest)
#include "language_test.moc"
