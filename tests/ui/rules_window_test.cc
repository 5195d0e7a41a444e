// The rules window in the game's own language and in English.
#include <QApplication>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include "tests/ui/ui_test_support.h"
#include "ui/windows/rules_window.h"

namespace {

// SHA-256 of the rules page in Russian (UTF-8) as the game shows it, its keys with a screen
// reader included: translating the rules must not change a byte of it.
constexpr char kRussianRulesSha256[] =
    "faa7d6866ef644ed72f5a729b830487a6848d7ffe5dcbef3fd48009d6e13579f";

QString Sha256(const QString& text) {
  return QString::fromLatin1(
      QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The page's tags in order ("h2", "/h2", "p" ...): its shape, whatever the language.
QStringList Tags(const QString& html) {
  QStringList tags;
  static const QRegularExpression tag("<(/?[a-z0-9]+)");
  for (const auto& match : tag.globalMatch(html)) tags << match.captured(1);
  return tags;
}

QString CloseCaption(const ui::RulesWindow& window) {
  return window.findChild<QDialogButtonBox*>()->buttons().value(0)->text();
}

}  // namespace

class RulesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void russianIsThePageAsItWas() {
    QCOMPARE(Sha256(ui::RulesHtml()), QString::fromLatin1(kRussianRulesSha256));
    ui::RulesWindow window(nullptr);
    QCOMPARE(window.windowTitle(), QString::fromUtf8("Правила игры"));
    QCOMPARE(window.text_view().accessibleName(), QString::fromUtf8("Правила игры"));
    QCOMPARE(CloseCaption(window), QString::fromUtf8("Закрыть"));
    QVERIFY(window.text().contains(QString::fromUtf8("Джокер сразу дополняет")));
  }

  // Every section in English, in the shape of the Russian page; and Russian again once the
  // translation goes.
  void englishIsTheWholePage() {
    const QString russian = ui::RulesHtml();
    auto english = ui_testing::Speak("en");
    const QString html = ui::RulesHtml();
    static const QRegularExpression cyrillic("[\\x{0400}-\\x{04FF}]");
    QVERIFY2(!html.contains(cyrillic), qPrintable(html.mid(html.indexOf(cyrillic) - 40, 80)));
    QCOMPARE(Tags(html), Tags(russian));

    ui::RulesWindow window(nullptr);
    QCOMPARE(window.windowTitle(), QString("Rules"));
    QCOMPARE(window.text_view().accessibleName(), QString("Rules"));
    QCOMPARE(CloseCaption(window), QString("Close"));
    QVERIFY(window.text().contains("A joker brings any open column"));
    // The name stored for a player who gives none stays what the results file holds.
    QVERIFY(window.text().contains(QString::fromUtf8("recorded as “Unknown”")));

    english.reset();
    QCOMPARE(Sha256(ui::RulesHtml()), QString::fromLatin1(kRussianRulesSha256));
  }
};

QTEST_MAIN(RulesWindowTest)
#include "rules_window_test.moc"
