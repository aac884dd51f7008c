/*
 * Qt Test cases for the text layer: the single-byte code page, two line splitters with different
 * rules, the fixed printed forms and parsing rules of runtime numbers, line-based reading and
 * writing of files, and labelled lines. Each data-driven slot pairs with a _data slot whose rows
 * QFETCH reads back. File tests build their inputs in a QTemporaryDir. They check the returned
 * flag and the Italian error text. They also check that a failed read leaves the caller's list as
 * it was, and that a failed write leaves the existing bytes and the folder's file count unchanged.
 */
#include "platform/text/codepage1252.h"
#include "platform/text/labelledline.h"
#include "platform/text/runtimenumber.h"
#include "platform/text/textfile.h"
#include "platform/text/textlines.h"
#include "tests/support/fulldisk.h"
#include "tests/support/unreadablefiles.h"
#include "tests/support/unprivileged.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>


// Qt Test runs the private slots in declaration order, and each slot named x_data supplies the
// rows for the slot named x.
class TestPlatformText : public QObject
{
    Q_OBJECT

private slots:
    void codePageRoundTrip();
    void codePageKeepsEveryByte();
    void splitLines_data();
    void splitLines();
    void textLines_data();
    void textLines();
    void printNumbers_data();
    void printNumbers();
    void conversions_data();
    void conversions();
    void fileRoundTrip();
    void readFailures();
    void devicesAndHugeFilesAreRefused_data();
    void devicesAndHugeFilesAreRefused();
    void sizeLimit_data();
    void sizeLimit();
    void systemReasonsAreItalian();
    void failedWriteKeepsOldFile();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void notWritableKeepsOldFile_data();
    void notWritableKeepsOldFile();
    void labelledLines();
};

// Each listed character encodes to one byte and decodes back to the same string, including the
// euro sign and the quote marks.
void TestPlatformText::codePageRoundTrip()
{
    const QString text = QStringLiteral("Quantità è più € ‚Ÿ");
    const QByteArray bytes = Cp1252::encode(text);
    QCOMPARE(bytes, QByteArray("Quantit\xE0 \xE8 pi\xF9 \x80 \x82\x9F"));
    QCOMPARE(Cp1252::decode(bytes), text);
    // Characters outside the code page, here a Greek letter and an arrow, each become one question
    // mark, so the output stays one byte per input character.
    QCOMPARE(Cp1252::encode(QStringLiteral("α→")), QByteArray("??"));
}

// Decoding then encoding all 256 byte values must give the same bytes back, so decode has to map
// every byte to a character that encode turns back into that byte.
void TestPlatformText::codePageKeepsEveryByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    QCOMPARE(Cp1252::encode(Cp1252::decode(all)), all);
}

// TextFile::splitLines treats CR LF, a lone CR and a lone LF each as one line end. LF followed by
// CR counts as two ends, so an empty line appears between them. A final end adds no empty line,
// and empty text gives an empty list.
void TestPlatformText::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("mixed") << "a\r\nb\rc\nd" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("empty lines kept") << "a\r\n\r\n\r\nb" << QStringList{"a", "", "", "b"};
    QTest::newRow("lf cr is two ends") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("nothing") << "" << QStringList{};
    QTest::newRow("no final end") << "abc" << QStringList{"abc"};
}

void TestPlatformText::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(TextFile::splitLines(text), lines);
}

// TextLines::split follows other rules than splitLines. Only LF ends a line, and a CR just before
// it is dropped, so a lone CR stays inside the text. A final CR LF yields a trailing empty line,
// and "a\n\rb" gives "a" and "\rb".
void TestPlatformText::textLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one line") << "Totale" << QStringList{"Totale"};
    QTest::newRow("crlf") << "Via Roma 1\r\nMilano" << QStringList{"Via Roma 1", "Milano"};
    QTest::newRow("bare lf") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("final crlf adds a line") << "a\r\n" << QStringList{"a", ""};
    QTest::newRow("two crlf leave an empty line") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("lone cr stays") << "a\rb" << QStringList{"a\rb"};
    QTest::newRow("lf cr") << "a\n\rb" << QStringList{"a", "\rb"};
}

void TestPlatformText::textLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(TextLines::split(text), lines);
}

void TestPlatformText::printNumbers_data()
{
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("page width") << RuntimeNumber::printSingle(11910.f) << " 11910 ";
    QTest::newRow("system colour") << RuntimeNumber::printLong(-2147483643LL) << "-2147483643 ";
    QTest::newRow("guide thickness") << RuntimeNumber::printSingle(0.3f) << " ,3 ";
    QTest::newRow("negative fraction") << RuntimeNumber::printSingle(-0.3f) << "-,3 ";
    QTest::newRow("font size") << RuntimeNumber::printSingle(8.25f) << " 8,25 ";
    QTest::newRow("as text, fraction") << RuntimeNumber::singleText(0.3f) << "0,3";
    QTest::newRow("as text, negative fraction") << RuntimeNumber::singleText(-0.3f) << "-0,3";
    // 1095 / 56.7 is about 19.3121693; rounded to seven significant digits this gives 19,31217.
    QTest::newRow("as text, seven digits") << RuntimeNumber::singleText(float(1095 / 56.7)) << "19,31217";
    QTest::newRow("as text, whole") << RuntimeNumber::singleText(-9.f) << "-9";
    QTest::newRow("zero") << RuntimeNumber::printSingle(0.f) << " 0 ";
    // Negative zero prints like zero, with a blank and no minus sign.
    QTest::newRow("negative zero") << RuntimeNumber::printSingle(-0.f) << " 0 ";
    // True prints as 1, not as a negative value.
    QTest::newRow("true") << RuntimeNumber::printBool(true) << " 1 ";
    QTest::newRow("false") << RuntimeNumber::printBool(false) << " 0 ";
    QTest::newRow("seven digits") << RuntimeNumber::printSingle(16839.9f) << " 16839,9 ";
    QTest::newRow("rounded to seven") << RuntimeNumber::printSingle(25.93333f) << " 25,93333 ";
    // Singles keep seven significant digits: 12345678 has eight, so it switches to mantissa and
    // exponent form, 1,234568E+07.
    QTest::newRow("large single") << RuntimeNumber::printSingle(12345678.f) << " 1,234568E+07 ";
    // A small single also takes exponent form, with a two-digit exponent.
    QTest::newRow("tiny single") << RuntimeNumber::printSingle(0.00001f) << " 1E-05 ";
    // Longs print every digit, here nine, with no switch to exponent form.
    QTest::newRow("long in full") << RuntimeNumber::printLong(123456789) << " 123456789 ";
    QTest::newRow("double") << RuntimeNumber::printDouble(1234567.891) << " 1234567,891 ";
}

void TestPlatformText::printNumbers()
{
    QFETCH(QString, printed);
    QFETCH(QString, expected);
    QCOMPARE(printed, expected);
}

void TestPlatformText::conversions_data()
{
    // kind: I Integer, L Long, S Single, D Double; expected -1e300 stands for "no value".
    QTest::addColumn<QChar>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    const double fails = -1e300;
    // Integer conversion rounds half to even: 12,5 gives 12, 13,5 gives 14 and -2,5 gives -2.
    // Either a comma or a dot is accepted as separator, but not both in one text.
    QTest::newRow("half to even down") << QChar('I') << "12,5" << 12.0;
    QTest::newRow("half to even up") << QChar('I') << "13,5" << 14.0;
    QTest::newRow("negative half") << QChar('I') << "-2,5" << -2.0;
    QTest::newRow("dot separator") << QChar('I') << "12.5" << 12.0;
    QTest::newRow("blanks trimmed") << QChar('I') << " 11910 " << 11910.0;
    QTest::newRow("above half") << QChar('I') << "25,93" << 26.0;
    // A missing leading zero is accepted, and 0,3 rounds to 0.
    QTest::newRow("no leading zero") << QChar('I') << ",3" << 0.0;
    // Integer holds -32768 to 32767, and both ends are accepted.
    QTest::newRow("integer max") << QChar('I') << "32767" << 32767.0;
    QTest::newRow("integer overflow") << QChar('I') << "32768" << fails;
    QTest::newRow("integer min") << QChar('I') << "-32768" << -32768.0;
    // 32767,5 lies inside the range as text, but it rounds half to even up to 32768 and so gives
    // no value.
    QTest::newRow("rounds into overflow") << QChar('I') << "32767,5" << fails;
    QTest::newRow("empty") << QChar('I') << "" << fails;
    QTest::newRow("blanks only") << QChar('I') << "   " << fails;
    QTest::newRow("letters") << QChar('I') << "abc" << fails;
    // The whole trimmed text must be a number; a valid prefix followed by letters gives no value.
    QTest::newRow("trailing letters") << QChar('I') << "12abc" << fails;
    QTest::newRow("two separators") << QChar('I') << "1.234,5" << fails;
    // Long holds the 32-bit signed range, and 2147483648 is one past its maximum.
    QTest::newRow("long colour") << QChar('L') << "-2147483643" << -2147483643.0;
    QTest::newRow("long overflow") << QChar('L') << "2147483648" << fails;
    // The expected value is the float widened to double, because 16839,9 has no exact float form
    // and the result must match the float the conversion produces.
    QTest::newRow("single fraction") << QChar('S') << " 16839,9 " << double(16839.9f);
    QTest::newRow("single exponent") << QChar('S') << "1,234568E+07" << double(1.234568e7f);
    // 1E+39 is beyond the float range, so a Single gives no value even though a Double could hold
    // it.
    QTest::newRow("single overflow") << QChar('S') << "1E+39" << fails;
    QTest::newRow("double") << QChar('D') << "-0,25" << -0.25;
    QTest::newRow("double overflow") << QChar('D') << "1E+400" << fails;
    // 1E-400 is below the smallest double, so it gives no value rather than rounding to zero.
    QTest::newRow("double underflow") << QChar('D') << "1E-400" << fails;
    QTest::newRow("plus sign") << QChar('D') << "+3" << 3.0;
    // A separator with no digits after it is accepted, but a separator or a sign alone is not.
    QTest::newRow("separator last") << QChar('D') << "5," << 5.0;
    QTest::newRow("comma and exponent") << QChar('D') << "1,5E3" << 1500.0;
    QTest::newRow("separator alone") << QChar('D') << "," << fails;
    QTest::newRow("sign alone") << QChar('D') << "-" << fails;
    QTest::newRow("exponent without digits") << QChar('D') << "1E+" << fails;
    // Digits outside ASCII give no value.
    QTest::newRow("digits of another script") << QChar('D') << QString::fromUtf16(u"\u0661\u0662") << fails;
}

void TestPlatformText::conversions()
{
    QFETCH(QChar, kind);
    QFETCH(QString, text);
    QFETCH(double, expected);
    std::optional<double> got;
    switch (kind.unicode()) {
    case 'I': if (auto v = RuntimeNumber::toInteger(text)) got = *v; break;
    case 'L': if (auto v = RuntimeNumber::toLong(text)) got = *v; break;
    case 'S': if (auto v = RuntimeNumber::toSingle(text)) got = *v; break;
    default: got = RuntimeNumber::toDouble(text); break;
    }
    // When no value is expected but one was parsed, the failure message prints that value.
    if (expected == -1e300)
        QVERIFY2(!got.has_value(), qPrintable(QString::number(got.value_or(0))));
    else {
        QVERIFY(got.has_value());
        QCOMPARE(*got, expected);
    }
}

// writeLines stores each line in the code page, followed by CR LF, the last line included.
// readLines returns the same three lines with no extra empty line at the end.
void TestPlatformText::fileRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("prova.mxt");
    QVERIFY(TextFile::writeLines(path, {"Caption          : Dettagli - Quantità", "", "x"}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Caption          : Dettagli - Quantit\xE0\r\n\r\nx\r\n"));
    QStringList lines;
    QVERIFY(TextFile::readLines(path, &lines));
    QCOMPARE(lines, (QStringList{"Caption          : Dettagli - Quantità", "", "x"}));
}

// A missing file fails and sets a non-empty error. A file holding zero bytes and control bytes is
// refused too, and in both cases lines keeps its earlier content.
void TestPlatformText::readFailures()
{
    QTemporaryDir dir;
    QStringList lines{"untouched"};
    QString error;
    QVERIFY(!TextFile::readLines(dir.filePath("manca.mxt"), &lines, &error));
    QVERIFY(!error.isEmpty());

    QFile binary(dir.filePath("binario.mxt"));
    QVERIFY(binary.open(QIODevice::WriteOnly));
    // The length is given explicitly because the literal contains zero bytes, and a plain char
    // pointer copy would stop at the first of them.
    binary.write(QByteArray("MZ\x90\0\x03\0", 6));
    binary.close();
    QVERIFY(!TextFile::readLines(binary.fileName(), &lines, &error));
    // lines is replaced only on success, so the value from before the failed reads must still be
    // there.
    QCOMPARE(lines, QStringList{"untouched"});
}

void TestPlatformText::devicesAndHugeFilesAreRefused_data()
{
    // UnreadableFiles supplies the rows; each row gives a kind to build and the reason expected
    // after the colon.
    UnreadableFiles::addRows();
}

void TestPlatformText::devicesAndHugeFilesAreRefused()
{
    QFETCH(int, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = UnreadableFiles::make(kind, dir.path());
    QStringList lines{"untouched"};
    QString error;
    QVERIFY(!TextFile::readLines(path, &lines, &error, LabelledLine::FileSizeLimit));
    // The message is the fixed Italian frame, then the path, then the reason, then a full stop.
    QCOMPARE(error, QString("Impossibile leggere il file %1: %2.").arg(path, reason));
    QCOMPARE(lines, QStringList{"untouched"});
}

// With a limit of 10, files of 0 and 10 bytes are read and an 11-byte file is refused, so the
// limit includes its own value.
void TestPlatformText::sizeLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("empty") << 0 << true;
    QTest::newRow("at the limit") << 10 << true;
    QTest::newRow("one byte over") << 11 << false;
}

void TestPlatformText::sizeLimit()
{
    QFETCH(int, size);
    QTemporaryDir dir;
    QFile file(dir.filePath("prova.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
    file.close();
    QByteArray bytes;
    QString error;
    QTEST(BoundedFile::read(file.fileName(), 10, &bytes, &error), "read");
    // On success bytes holds the whole file; on refusal it must be empty, so an 11-byte file
    // leaves a size of 0 rather than a partial read.
    QCOMPARE(bytes.size(), error.isEmpty() ? size : 0);
}

// System reasons come back in Italian: a missing file on read and a missing parent folder on write
// both give "file o cartella non trovati".
void TestPlatformText::systemReasonsAreItalian()
{
    QTemporaryDir dir;
    QStringList lines;
    QString error;
    QVERIFY(!TextFile::readLines(dir.filePath("manca.mxt"), &lines, &error));
    QCOMPARE(error, QString("Impossibile leggere il file %1: file o cartella non trovati.").arg(dir.filePath("manca.mxt")));
    QVERIFY(!TextFile::writeLines(dir.filePath("manca/prova.mxt"), {"a"}, &error));
    QCOMPARE(error, QString("Impossibile scrivere il file %1: file o cartella non trovati.").arg(dir.filePath("manca/prova.mxt")));

}

void TestPlatformText::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    QString error;
    // Writing into a folder that does not exist fails and sets a reason.
    QVERIFY(!TextFile::writeLines(dir.filePath("manca/prova.mxt"), {"a"}, &error));
    QVERIFY(!error.isEmpty());

    // The target is a folder: the write fails and the folder is left as it was.
    QVERIFY(QDir(dir.path()).mkdir("cartella"));
    QVERIFY(!TextFile::writeLines(dir.filePath("cartella"), {"a"}, &error));
    QVERIFY(QFileInfo(dir.filePath("cartella")).isDir());
}

void TestPlatformText::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<QByteArray>("old"); // null: no file yet
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<qint64>("room");
    // A few lines stay in Qt's write buffer until the file is flushed.
    QTest::newRow("few lines, new file") << QByteArray() << 3 << qint64(0);
    QTest::newRow("few lines over a file") << QByteArray("vecchio\r\n") << 3 << qint64(0);
    QTest::newRow("few lines, room for a part") << QByteArray("vecchio\r\n") << 3 << qint64(20);
    // Each line is 25 to 29 characters plus CR LF, so 20000 lines come to more than 500000 bytes,
    // far past 4096 bytes of room.
    QTest::newRow("many lines over a file") << QByteArray("vecchio\r\n") << 20000 << qint64(4096);
}

void TestPlatformText::fullDiskKeepsOldFile()
{
    QFETCH(QByteArray, old);
    QFETCH(int, lineCount);
    QFETCH(qint64, room);
    QTemporaryDir dir;
    const QString path = dir.filePath("modulo.mxt");
    if (!old.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Checking the count written makes a short write fail during setup rather than later,
        // inside the full-disk part.
        QCOMPARE(file.write(old), old.size());
    }
    QStringList lines;
    for (int i = 0; i < lineCount; ++i)
        lines << QString("Caption          : riga %1").arg(i);

    QString error;
    {
        // FullDisk exists only inside this block, so the checks below run after it is destroyed.
        FullDisk full(room);
        QVERIFY(!TextFile::writeLines(path, lines, &error));
    }
    // In every row, whatever the room, the reason is "file troppo grande".
    QCOMPARE(error, QString("Impossibile scrivere il file %1: file troppo grande.").arg(path));
    QFile file(path);
    // A failed write must not create the file when none existed, and it must not change one that
    // did.
    QCOMPARE(file.exists(), !old.isNull());
    if (file.open(QIODevice::ReadOnly))
        QCOMPARE(file.readAll(), old);
    // No work file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), old.isNull() ? 0 : 1);
}

// The write is blocked in two ways: the file is read-only inside a writable folder, or the folder
// is read-only while the file stays writable by its owner.
void TestPlatformText::notWritableKeepsOldFile_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder") << true;
}

// As an ordinary user: the administrator may write anywhere, so under root the write runs in a
// child process that has given up its privileges.
void TestPlatformText::notWritableKeepsOldFile()
{
    QFETCH(bool, readOnlyFolder);
    QTemporaryDir dir;
    const QString path = dir.filePath("modulo.mxt");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("vecchio\r\n"), 9);
    }
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // The execute bits keep the folder enterable and listable while its write bit is removed.
    const auto browsable = readOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(dir.path(), readOnlyFolder ? browsable : browsable | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(path, readOnlyFolder ? readOnly | QFile::WriteOwner : readOnly));

    const auto write = [&] {
        QString error;
        QVERIFY(!TextFile::writeLines(path, {"nuovo"}, &error));
        QCOMPARE(error, QString("Impossibile scrivere il file %1: accesso negato.").arg(path));
    };
    TestSupport::runWithoutPrivileges(write);
    // Write permission is given back to the folder so that QTemporaryDir can delete the file
    // inside it when the test ends.
    QFile::setPermissions(dir.path(), browsable | QFile::WriteOwner);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("vecchio\r\n"));
    // Only the original file remains in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// make pads the label to 17 columns, then adds ": " and the value, so an empty value gives 19
// characters, as with Notes. value returns everything after ": ", further blanks included, so two
// blanks after the colon leave one leading blank.
void TestPlatformText::labelledLines()
{
    QCOMPARE(LabelledLine::make("Generator Title", "Quillet 2"), QString("Generator Title  : Quillet 2"));
    QCOMPARE(LabelledLine::make("Generator Author", ""), QString("Generator Author : "));
    QCOMPARE(LabelledLine::make("Notes", "").size(), 19);
    QCOMPARE(LabelledLine::value("Caption          :  due blank  "), QString(" due blank  "));
    QCOMPARE(LabelledLine::value("Free Property 1  : "), QString());
    QCOMPARE(LabelledLine::value(""), QString());
}

// A GUI-less application is enough here, because no widgets are created.
QTEST_GUILESS_MAIN(TestPlatformText)
#include "tst_platformtext.moc"
