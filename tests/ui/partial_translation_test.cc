// A language translated in part, as a translator's file is while the work goes on: every text its
// file lacks is shown in English, none in Russian. The file is made from the English one, a third
// of its texts translated ("de: " before the English) and the rest left unfinished.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <memory>

#include "storage/locations.h"
#include "ui/language/language.h"

namespace {

struct Text {
  QString context;
  QString source;
  QString comment;
  QStringList english;  // one form, or the plural forms of a text with a count
  bool numerus = false;
};

// An element's text, where lupdate writes a control character such as "\r" as
// <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml) {
  QString text;
  for (int depth = 1; depth > 0 && !xml.atEnd();) {
    switch (xml.readNext()) {
      case QXmlStreamReader::Characters:
        text += xml.text();
        break;
      case QXmlStreamReader::StartElement:
        ++depth;
        if (xml.name() == QLatin1String("byte")) {
          text += QChar(xml.attributes().value("value").mid(1).toUInt(nullptr, 16));
        }
        break;
      case QXmlStreamReader::EndElement:
        --depth;
        break;
      default:
        break;
    }
  }
  return text;
}

QList<Text> EnglishTexts() {
  QFile file(VIMBO21_ENGLISH_TS);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", VIMBO21_ENGLISH_TS);
  QXmlStreamReader xml(&file);
  QList<Text> texts;
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = ReadText(xml);
    } else if (name == QLatin1String("message")) {
      texts.append(
          {context, {}, {}, {}, xml.attributes().value("numerus") == QLatin1String("yes")});
    } else if (name == QLatin1String("source")) {
      texts.last().source = ReadText(xml);
    } else if (name == QLatin1String("comment")) {
      texts.last().comment = ReadText(xml);
    } else if (name == QLatin1String("translation") && !texts.last().numerus) {
      texts.last().english = {ReadText(xml)};
    } else if (name == QLatin1String("numerusform")) {
      texts.last().english << ReadText(xml);
    }
  }
  if (xml.hasError())
    qFatal("%s:%lld: %s", VIMBO21_ENGLISH_TS, xml.lineNumber(), qPrintable(xml.errorString()));
  return texts;
}

// The other way round: a "\r" written as it is would be read back as a line feed.
void WriteText(QXmlStreamWriter& xml, const QString& text) {
  const QStringList parts = text.split('\r');
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) {
      xml.writeEmptyElement("byte");
      xml.writeAttribute("value", "xd");
    }
    xml.writeCharacters(parts[i]);
  }
}

void WriteTextElement(QXmlStreamWriter& xml, const QString& name, const QString& text) {
  xml.writeStartElement(name);
  WriteText(xml, text);
  xml.writeEndElement();
}

bool Translated(qsizetype index) { return index % 3 == 0; }

QString German(const QString& english) { return "de: " + english; }

// The partial file, as a translator hands it in, built as the game builds its translations.
void WritePartialTranslation(const QList<Text>& texts, const QString& qm) {
  const QString ts = qm.chopped(3) + ".ts";
  QFile file(ts);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QXmlStreamWriter xml(&file);
  xml.writeStartDocument();
  xml.writeStartElement("TS");
  xml.writeAttribute("version", "2.1");
  xml.writeAttribute("language", "de");
  xml.writeAttribute("sourcelanguage", "ru_RU");
  for (qsizetype i = 0; i < texts.size(); ++i) {
    const Text& text = texts[i];
    xml.writeStartElement("context");
    WriteTextElement(xml, "name", text.context);
    xml.writeStartElement("message");
    if (text.numerus) xml.writeAttribute("numerus", "yes");
    WriteTextElement(xml, "source", text.source);
    if (!text.comment.isEmpty()) WriteTextElement(xml, "comment", text.comment);
    xml.writeStartElement("translation");
    if (!Translated(i)) {
      xml.writeAttribute("type", "unfinished");
    } else if (text.numerus) {
      for (const QString& form : text.english) WriteTextElement(xml, "numerusform", German(form));
    } else {
      WriteText(xml, German(text.english.value(0)));
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
  }
  xml.writeEndDocument();
  file.close();
  QProcess lrelease;
  lrelease.start(VIMBO21_LRELEASE, {"-nounfinished", "-silent", ts, "-qm", qm});
  QVERIFY(lrelease.waitForFinished(60000));
  QCOMPARE(lrelease.exitCode(), 0);
}

}  // namespace

class PartialTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void theRestIsEnglish() {
    const QList<Text> texts = EnglishTexts();
    QVERIFY(texts.size() > 100);
    QTemporaryDir game;
    QVERIFY(game.isValid());
    const std::string folder = game.path().toStdString() + "/";
    const QString translations =
        QString::fromStdString(storage::TranslationFolder(storage::Layout::kPortable, folder));
    QVERIFY(QDir().mkpath(translations));
    QVERIFY(QFile::copy(VIMBO21_GAME_DIR "/translations/vimbo21_en.qm",
                        translations + "vimbo21_en.qm"));
    WritePartialTranslation(texts, translations + "vimbo21_de.qm");

    ui::Language language(storage::Layout::kPortable, folder);
    language.Install(*QCoreApplication::instance());
    for (qsizetype i = 0; i < texts.size(); ++i) {
      const Text& text = texts[i];
      // A count of 5 takes English's and German's second form.
      const int count = text.numerus ? 5 : -1;
      QString wanted = text.english.value(text.numerus ? 1 : 0);
      if (Translated(i)) wanted = German(wanted);
      if (text.numerus) wanted.replace("%n", "5");
      const QByteArray context = text.context.toUtf8(), source = text.source.toUtf8(),
                       comment = text.comment.toUtf8();
      QCOMPARE(QCoreApplication::translate(
                   context, source, comment.isEmpty() ? nullptr : comment.constData(), count),
               wanted);
      // The command line's lines, looked up without the application's translators.
      if (comment.isEmpty()) QCOMPARE(language.Translate(context, source, count), wanted);
    }
  }
};

int main(int argc, char** argv) {
  // The player's language, as the environment gives it, before anything reads the locale.
  qputenv("LANGUAGE", "de");
  QCoreApplication app(argc, argv);
  PartialTranslationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "partial_translation_test.moc"
