// The board's serif is the font Qt finds for bold "Times New Roman": under the system's
// fontconfig rules and under rules written for the test, the family read from the rules is the
// one Qt takes by ranking the fonts, and where the rules leave the choice to that ranking the
// lookup stands aside and Qt is asked. fontconfig reads its rules once per process, so each case
// runs this program again under rules of its own (FONTCONFIG_FILE), which reports what it finds.
#include <QFontInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "ui/board/board_serif.h"

namespace {

constexpr char kReport[] = "--report-families";

// The child's report, one line: the family Qt takes for bold "Times New Roman", the family of
// the board's serif, and the lookup's answer (empty when it stands aside).
int ReportFamilies(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QFont times("Times New Roman");
  times.setBold(true);
  times.setPixelSize(35);
  std::printf("%s\n%s\n%s\n", qPrintable(QFontInfo(times).family()),
              qPrintable(QFontInfo(ui::BoardSerif(35)).family()),
              qPrintable(ui::FontconfigSubstitute("Times New Roman")));
  return 0;
}

class BoardSerifTest : public QObject {
  Q_OBJECT

 private slots:
  void findsTheFamilyQtWould_data() {
    QTest::addColumn<bool>("system_rules");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("looked_up");  // "" when the lookup must stand aside
    const QString accept =
        "<alias binding=\"same\"><family>Times New Roman</family><accept>%1</accept></alias>";
    QTest::newRow("the system's rules") << true << QString() << "Liberation Serif";
    QTest::newRow("bound strongly to an installed family")
        << false << accept.arg("<family>DejaVu Serif</family>") << "DejaVu Serif";
    QTest::newRow("the first family bound is not installed")
        << false << accept.arg("<family>No Such Serif</family><family>Liberation Serif</family>")
        << "Liberation Serif";
    QTest::newRow("named in another case, without blanks")
        << false << accept.arg("<family>liberationserif</family>") << "Liberation Serif";
    QTest::newRow("bound weakly only")
        << false
        << "<alias><family>Times New Roman</family><default><family>DejaVu Serif</family>"
           "</default></alias>"
        << "";
    QTest::newRow("no rule for it") << false << QString() << "";
    QTest::newRow("a foundry asked for")
        << false
        << accept.arg("<family>DejaVu Serif</family>") +
               "<match target=\"pattern\"><edit name=\"foundry\"><string>urw</string></edit>"
               "</match>"
        << "";
    // The condensed DejaVu fonts bear "DejaVu Serif" first and "DejaVu Serif Condensed" second:
    // they rank first, and Qt takes their first name.
    QTest::newRow("the second name of fonts")
        << false
        << accept.arg("<family>DejaVu Serif Condensed</family><family>Liberation Serif</family>")
        << "";
  }
  void findsTheFamilyQtWould() {
    QFETCH(bool, system_rules);
    QFETCH(QString, rules);
    QFETCH(QString, looked_up);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    if (!system_rules) {
      // The installed fonts, with the test's rules and none of the system's.
      QFile file(folder.filePath("fonts.conf"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QString("<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts</dir>"
                         "<cachedir>%1</cachedir><cachedir>/var/cache/fontconfig</cachedir>%2"
                         "</fontconfig>\n")
                     .arg(folder.path(), rules)
                     .toUtf8());
      file.close();
      environment.insert("FONTCONFIG_FILE", file.fileName());
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {kReport});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList report = QString::fromUtf8(child.readAllStandardOutput()).split('\n');
    QCOMPARE(report.size(), 4);  // three lines and the empty rest
    QCOMPARE(report[1], report[0]);
    QCOMPARE(report[2], looked_up);
    if (!looked_up.isEmpty()) QCOMPARE(report[2], report[0]);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], kReport) == 0) return ReportFamilies(argc, argv);
  QCoreApplication app(argc, argv);
  BoardSerifTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "board_serif_test.moc"
