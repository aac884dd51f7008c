/*
 * Tests how form documents are written to and read back from ".mxt" text files, both through
 * SaveForm and OpenForm and through the designer's menus. Helpers build known documents through
 * the element protocol, and contents() flattens a document so that whole documents can be
 * compared. File tests compare the output byte for byte with fixtures, then feed it back through
 * OpenForm. Menu tests script a DesignerRun: answers are queued on its fake file chooser before a
 * click, and its fake message box records what was shown. Every refused file or failed save must
 * leave the open document and any existing file on disk unchanged.
 */
#include "designertestsupport.h"

#include "designer/elementproperties.h"
#include "designer/formdocument.h"
#include "designer/formfile.h"
#include "designer/frm_documento.h"
#include "designer/insertlists.h"
#include "designer/showfiledialog.h"

#include "platform/ui/messagebox.h"
#include "tests/support/fulldisk.h"
#include "tests/support/unreadablefiles.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace Quillet2;
using namespace ElementProperties;
using namespace Qt::Literals::StringLiterals;

namespace {

// The texts of the fixture "one-of-each-kind.mxt".
struct Texts
{
    // These defaults match the fixture's texts; lineBreaksInTextsBecomeBlanks overrides one of
    // them at a time through a member pointer.
    QString title = u"Modulo completo"_s;
    QString author = u"Ufficio"_s;
    QString notes = u"Un elemento per tipo"_s;
    QString caption = u"Dettagli - Quantità"_s;
};

// The document of "one-of-each-kind.mxt", built through the element protocol; the guides are
// inserted first, yet the file holds the texts first.
std::unique_ptr<FormDocument> oneOfEachKind(const Texts &t = {})
{
    auto d = std::make_unique<FormDocument>();
    // Only the third list takes a text from t, its caption, so a caption containing a line break
    // reaches the file only through that element.
    const QVariantList lists[] = {
        {0, 16776960, 1, u""_s, u""_s, u"MS Sans Serif"_s, false, false, 8, false, false,
         -2147483640, KeepMarker, KeepMarker, 60, KeepMarker, u"vGuide"_s, u"Guida Verticale"_s, 0,
         true, KeepMarker},
        {0, 8421376, 1, u""_s, u""_s, u"MS Sans Serif"_s, false, false, 8, false, false,
         -2147483640, KeepMarker, KeepMarker, 0, KeepMarker, u"hGuide"_s, u"Guida Orizzontale"_s,
         100, true, KeepMarker},
        {1, 65535, 1, t.caption, u""_s, u"Courier New"_s, true, false, 8, false, true, 255, 4,
         KeepMarker, 25, KeepMarker, u"dbLabel"_s, u"Dettagli - Quantità"_s, 120, true, 30},
        {2, -2147483643, 0, u"Totale documento  "_s, u""_s, u"Courier New"_s, false, false, 8, true,
         false, -2147483640, 5, KeepMarker, -3, KeepMarker, u"txtLabel"_s, u"Campo Libero"_s, 250,
         true, 40},
    };
    // A rejected list makes the whole builder return nullptr, which is why every caller checks the
    // result with QVERIFY before using it.
    for (const QVariantList &list : lists)
        if (!d->SetObjProperties(FormDocument::Create, list).ok)
            return nullptr;
    // The Info group takes title, author and notes in that order, the same order contents() reads
    // them back.
    d->SetModProperties(PropertyGroup::Info, {t.title, t.author, t.notes});
    // The first two values are the fixture's Page Width and Page Height, which
    // pageKeepsItsSavedSize rewrites in the file.
    d->SetModProperties(PropertyGroup::Size, {11910, 16845, 10, 15});
    return d;
}

// Only the Info texts are set, so page size and margins keep the defaults of a new FormDocument.
std::unique_ptr<FormDocument> noElements()
{
    auto d = std::make_unique<FormDocument>();
    d->SetModProperties(PropertyGroup::Info, {u"Fattura"_s, u"Mario Rossi"_s, u"Modulo vuoto di prova"_s});
    return d;
}

// Everything a form file keeps of a document, to compare whole documents.
QVariantList contents(const FormDocument &d)
{
    // Page size is not part of this list, so pageKeepsItsSavedSize checks it separately through
    // sheetWidthTwips and sheetHeightTwips.
    QVariantList all{d.ModuleTitle, d.ModuleAuthor, d.ModuleNotes, d.MarginTop, d.MarginLeft};
    for (ElementArray array : {ElementArray::Campo, ElementArray::HGuide, ElementArray::VGuide}) {
        QVariantList elements;
        // Each element is stored with its index in front of its snapshot, so renumbering on reload
        // shows up as a difference, not only changed properties.
        for (int index : d.list(array).indexes())
            elements << QVariant(QVariantList{index} + snapshot(d.list(array).at(index)));
        all << QVariant(elements);
    }
    return all;
}

// Lines of a CRLF file keep their trailing '\r', and a file ending in a line break gives one extra
// empty piece; callers subtract 1 from the size for that.
QList<QByteArray> linesOf(const QByteArray &bytes) { return bytes.split('\n'); }

// A designer whose document window holds one data field.
struct DesignerWithDocument : DesignerRun
{
    DesignerWithDocument()
    {
        click(u"mnu_Nuovo"_s);
        click(u"mnu_DettagliCodice"_s);
    }
};

// Opens path through the menu, which must refuse it with message 2 and keep the open document.
void expectOpenRefused(DesignerWithDocument &run, const QString &path, int number, const QString &reason)
{
    frm_Documento *window = run.document();
    // Distinctive Info texts make any replacement or reset of the document show up in the
    // comparison with before.
    window->SetModProperties(PropertyGroup::Info, {u"Aperto"_s, u"Io"_s, u""_s});
    const QVariantList before = contents(window->document());

    // The queued path is the answer the fake file chooser gives to the next request made by
    // mnu_Apri.
    run.ui.fileChooser.answers.enqueue(path);
    run.click(u"mnu_Apri"_s);

    // The same window pointer shows that no new document window was opened for the refused file.
    QCOMPARE(run.document(), window);
    QCOMPARE(contents(window->document()), before);
    QCOMPARE(run.ui.messageBox.calls.size(), 1);
    const FakeMessageBox::Call &message = run.ui.messageBox.calls.first();
    QCOMPARE(message.style, int(MessageStyle::Critical));
    // The message must start with the error number after two blanks and a CR LF; the reason is
    // then only required to appear somewhere in the text.
    QVERIFY2(message.text.startsWith(u"Errore non previsto n.  %1\r\n"_s.arg(number)), qPrintable(message.text));
    QVERIFY2(message.text.contains(reason), qPrintable(message.text));
}

} // namespace

// Each *_data slot supplies the rows for the test slot of the same name, as Qt Test pairs them.
class TestFormFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void writesTheExpectedFile_data();
    void writesTheExpectedFile();
    void readingAndWritingAgainGivesTheSameFile_data();
    void readingAndWritingAgainGivesTheSameFile();
    void pageKeepsItsSavedSize_data();
    void pageKeepsItsSavedSize();
    void elementsTakeNewIndexesInFileOrder();
    void twoHundredElementsComeBack();
    void lineBreaksInTextsBecomeBlanks_data();
    void lineBreaksInTextsBecomeBlanks();

    void dialogsAskForAFormAndCancelChangesNothing_data();
    void dialogsAskForAFormAndCancelChangesNothing();
    void openAndSaveThroughTheMenus();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void devicesAndHugeFilesChangeNothing_data();
    void devicesAndHugeFilesChangeNothing();
    void failedSaveSaysSoAndKeepsTheOldFile_data();
    void failedSaveSaysSoAndKeepsTheOldFile();

private:
    // Shared by all tests that call SaveForm and OpenForm directly; fixed names such as source.mxt
    // and saved.mxt are overwritten by each row.
    QTemporaryDir m_folder;
};

void TestFormFile::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so the run does not touch the user's own
    // settings or files.
    QStandardPaths::setTestModeEnabled(true);
    App::setTitle(u"Quillet 2"_s);
    QVERIFY(m_folder.isValid());
}

void TestFormFile::writesTheExpectedFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("no elements") << u"no-elements.mxt"_s;
    QTest::newRow("one of each kind") << u"one-of-each-kind.mxt"_s;
}

void TestFormFile::writesTheExpectedFile()
{
    QFETCH(QString, name);
    // Only the two names in the data rows exist, so any name other than no-elements.mxt builds the
    // one-of-each-kind document.
    const auto document = name == u"no-elements.mxt"_s ? noElements() : oneOfEachKind();
    QVERIFY(document);
    const QString path = m_folder.filePath(name);
    FormFileError error;
    QVERIFY2(SaveForm(*document, path, &error), qPrintable(error.text));
    // Equality is byte for byte, so blanks, line ends and field order must all match the fixture.
    QCOMPARE(bytesOf(path), bytesOf(fixture(name)));
}

void TestFormFile::readingAndWritingAgainGivesTheSameFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("no elements") << u"no-elements.mxt"_s << QByteArray() << QByteArray();
    QTest::newRow("one of each kind") << u"one-of-each-kind.mxt"_s << QByteArray() << QByteArray();
    // The fixture's CR LF ends are replaced by LF or by CR alone; the reader must accept these,
    // and saving writes CR LF again because the result is compared with the unchanged fixture.
    QTest::newRow("LF line ends") << u"one-of-each-kind.mxt"_s << QByteArray("\r\n") << QByteArray("\n");
    QTest::newRow("CR line ends") << u"one-of-each-kind.mxt"_s << QByteArray("\r\n") << QByteArray("\r");
    // Guides read their font size, so " 8.25 " must convert like " 8,25 ".
    QTest::newRow("decimal point") << u"one-of-each-kind.mxt"_s << QByteArray(",") << QByteArray(".");
    // What another tool may have written: a free property with a value, blanks around a
    // number, a caption-sized width in fractional millimetres (29.93 reads as 30).
    QTest::newRow("free property with a value")
        << u"one-of-each-kind.mxt"_s << QByteArray("Free Property 3  : ")
        << QByteArray("Free Property 3  : scritto da altri");
    QTest::newRow("blanks around a number") << u"one-of-each-kind.mxt"_s
                                            << QByteArray("Top              :  120 ")
                                            << QByteArray("Top              :    120   ");
    QTest::newRow("fractional width") << u"one-of-each-kind.mxt"_s
                                      << QByteArray("Width            :  30 ")
                                      << QByteArray("Width            :  29,93 ");
}

void TestFormFile::readingAndWritingAgainGivesTheSameFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    const QByteArray expected = bytesOf(fixture(name));
    const QString source = m_folder.filePath(u"source.mxt"_s);
    // An empty from means the fixture is used as is; otherwise QByteArray::replace changes every
    // occurrence of from.
    writeBytes(source, from.isEmpty() ? expected : QByteArray(expected).replace(from, to));

    FormFileError error;
    const auto first = OpenForm(source, &error);
    QVERIFY2(first, qPrintable(error.text));
    const QString saved = m_folder.filePath(u"saved.mxt"_s);
    // The first save must already give back the exact fixture, so each variant in the rows has to
    // be normalised when it is read.
    QVERIFY(SaveForm(*first, saved));
    QCOMPARE(bytesOf(saved), expected);

    // Reading the file just written and saving again checks that the round trip is stable, not
    // only that one pass happens to match.
    const auto second = OpenForm(saved);
    QVERIFY(second);
    QCOMPARE(contents(*second), contents(*first));
    QVERIFY(SaveForm(*second, saved));
    QCOMPARE(bytesOf(saved), expected);
}

void TestFormFile::pageKeepsItsSavedSize_data()
{
    QTest::addColumn<QByteArray>("width");
    QTest::addColumn<QByteArray>("height");
    QTest::addColumn<QSize>("sheet");
    QTest::newRow("150 x 200 mm") << QByteArray(" 8505 ") << QByteArray(" 11340 ") << QSize(8505, 11340);
    QTest::newRow("A4 from the dialog") << QByteArray(" 11907 ") << QByteArray(" 16840 ") << QSize(11907, 16840);
    // A file without a page size of its own gets the window's A4 page.
    QTest::newRow("no width") << QByteArray(" 0 ") << QByteArray(" 16840 ") << QSize(11910, 16845);
    // A negative height falls back to the same 11910 by 16845 page as a zero width, so either bad
    // dimension makes the whole size fall back.
    QTest::newRow("negative height") << QByteArray(" 11907 ") << QByteArray("-5 ") << QSize(11910, 16845);
}

void TestFormFile::pageKeepsItsSavedSize()
{
    QFETCH(QByteArray, width);
    QFETCH(QByteArray, height);
    QFETCH(QSize, sheet);
    const QString path = m_folder.filePath(u"page.mxt"_s);
    // The search strings are the fixture's exact lines, with their blanks, so the replacement byte
    // arrays carry their own leading and trailing blanks.
    writeBytes(path, bytesOf(fixture(u"one-of-each-kind.mxt"_s))
                         .replace("Page Width       :  11910 ", "Page Width       : " + width)
                         .replace("Page Height      :  16845 ", "Page Height      : " + height));
    const auto read = OpenForm(path);
    QVERIFY(read);
    QCOMPARE(QSize(read->sheetWidthTwips(), read->sheetHeightTwips()), sheet);
    // Guides run the length of the page they were read onto.
    QCOMPARE(read->lbl_hGuide().at(1).width, double(sheet.width()));

    // Saved again, the page keeps its size.
    QVERIFY(SaveForm(*read, path));
    const auto again = OpenForm(path);
    QVERIFY(again);
    QCOMPARE(QSize(again->sheetWidthTwips(), again->sheetHeightTwips()), sheet);
}

void TestFormFile::elementsTakeNewIndexesInFileOrder()
{
    // Texts 1 and 3 (2 deleted) after a horizontal guide: the file holds texts 1 and 3, then
    // the guide; read back they are texts 1 and 2.
    const auto document = oneOfEachKind();
    QVERIFY(document);
    // Setting Caption by its enum value shows that the property enum doubles as the position in
    // the list.
    QVariantList third = InsertLists::freeText(u"Campo Libero"_s);
    third[Caption] = u"Terzo"_s;
    QVERIFY(document->SetObjProperties(FormDocument::Create, third).ok);
    // After the builder, dbLabel and txtLabel are Campo 1 and 2 and the new text is Campo 3;
    // deleting 2 leaves a gap between 1 and 3.
    QVERIFY(document->deleteElement({ElementArray::Campo, 2}));
    const QString path = m_folder.filePath(u"gap.mxt"_s);
    QVERIFY(SaveForm(*document, path));

    const QList<QByteArray> lines = linesOf(bytesOf(path));
    const auto line = [&lines](int block, int slot) { return lines.value(21 + 22 * block + slot); };
    QCOMPARE(line(0, Index), QByteArray("Index            :  1 \r"));
    QCOMPARE(line(1, Index), QByteArray("Index            :  3 \r"));
    QCOMPARE(line(1, Caption), QByteArray("Caption          : Terzo\r"));
    QCOMPARE(line(2, Tag), QByteArray("Tag              : hGuide\r"));
    QCOMPARE(line(3, Tag), QByteArray("Tag              : vGuide\r"));

    const auto read = OpenForm(path);
    QVERIFY(read);
    // The gap is gone on reading: the file's indexes 1 and 3 become 1 and 2, in file order.
    QCOMPARE(read->lbl_Campo().indexes(), (std::vector<int>{1, 2}));
    QCOMPARE(read->lbl_Campo().at(2).caption, u"Terzo"_s);
    QCOMPARE(read->lbl_hGuide().indexes(), std::vector<int>{1});
}

void TestFormFile::twoHundredElementsComeBack()
{
    // Far more than the 89 elements that a table of 2001 lines could hold.
    FormDocument document;
    const QString kinds[] = {u"dbLabel"_s, u"txtLabel"_s, u"hGuide"_s, u"vGuide"_s};
    for (int i = 0; i < 200; ++i) {
        // The tag kinds[i % 4] decides the array: dbLabel and txtLabel go to Campo and the two
        // guides to their own arrays. So 200 elements split into 100, 50 and 50, as checked below.
        const QVariantList list{i % 3, i * 1000, i % 2, u"Campo %1"_s.arg(i), u"TF"_s,
                                u"Courier New"_s, i % 5 == 0, false, 8, i % 7 == 0, i % 3 == 0,
                                -i, 3 + i % 4, KeepMarker, i % 190, KeepMarker, kinds[i % 4],
                                u"Suggerimento %1"_s.arg(i), 280 - i, i % 11 != 0, 10 + i % 50};
        QVERIFY(document.SetObjProperties(FormDocument::Create, list).ok);
    }
    const QString path = m_folder.filePath(u"large.mxt"_s);
    QVERIFY(SaveForm(document, path));
    // 21 header lines plus 22 per element gives 4421 lines for 200 elements.
    QCOMPARE(linesOf(bytesOf(path)).size() - 1, 21 + 22 * 200);

    FormFileError error;
    const auto read = OpenForm(path, &error);
    QVERIFY2(read, qPrintable(error.text));
    QCOMPARE(read->lbl_Campo().indexes().size(), size_t(100));
    QCOMPARE(read->lbl_hGuide().indexes().size(), size_t(50));
    QCOMPARE(read->lbl_vGuide().indexes().size(), size_t(50));
    QCOMPARE(contents(*read), contents(document));
}

void TestFormFile::lineBreaksInTextsBecomeBlanks_data()
{
    // The field number selects from the member pointers below: 0 title, 1 author, 2 notes, 3
    // caption.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("lineBreak");
    QTest::newRow("notes, CR LF") << 2 << u"\r\n"_s;
    QTest::newRow("notes, LF") << 2 << u"\n"_s;
    QTest::newRow("notes, CR") << 2 << u"\r"_s;
    QTest::newRow("notes, line separator") << 2 << u"\u2028"_s;
    QTest::newRow("title") << 0 << u"\n"_s;
    QTest::newRow("author") << 1 << u"\r\n"_s;
    QTest::newRow("caption") << 3 << u"\n"_s;
}

void TestFormFile::lineBreaksInTextsBecomeBlanks()
{
    QFETCH(int, field);
    QFETCH(QString, lineBreak);
    QString Texts::*const fields[] = {&Texts::title, &Texts::author, &Texts::notes, &Texts::caption};
    Texts broken;
    broken.*fields[field] = u"riga uno"_s + lineBreak + u"riga due"_s;
    Texts joined;
    joined.*fields[field] = u"riga uno riga due"_s;

    const auto document = oneOfEachKind(broken);
    QVERIFY(document);
    const QString path = m_folder.filePath(u"breaks.mxt"_s);
    QVERIFY(SaveForm(*document, path));
    // The line count stays 21 + 22 * 4 = 109, so no text spills a break into the file as an extra
    // line.
    QCOMPARE(linesOf(bytesOf(path)).size() - 1, 21 + 22 * 4);

    FormFileError error;
    const auto read = OpenForm(path, &error);
    QVERIFY2(read, qPrintable(error.text));
    // Every kind of break, including two-character CR LF, must become exactly one blank: "riga uno
    // riga due".
    QCOMPARE(contents(*read), contents(*oneOfEachKind(joined)));
}

void TestFormFile::dialogsAskForAFormAndCancelChangesNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("mode");
    QTest::newRow("Apri") << u"mnu_Apri"_s << int(FileChooserRequest::Mode::Open);
    QTest::newRow("Salva") << u"mnu_Salva"_s << int(FileChooserRequest::Mode::Save);
    QTest::newRow("Salva con nome") << u"mnu_SalvaConNome"_s << int(FileChooserRequest::Mode::Save);
}

void TestFormFile::dialogsAskForAFormAndCancelChangesNothing()
{
    QFETCH(QString, key);
    QFETCH(int, mode);
    DesignerWithDocument run;
    frm_Documento *window = run.document();
    const QVariantList before = contents(window->document());

    run.click(key); // no answer queued: the user cancels
    // All three menus must ask the chooser exactly once, with the same filter, extension, name and
    // folder; only the mode differs.
    QCOMPARE(run.ui.fileChooser.calls.size(), 1);
    const FileChooserRequest &request = run.ui.fileChooser.calls.first();
    QCOMPARE(int(request.mode), mode);
    QCOMPARE(request.filter, u"Moduli (*.mxt)|*.mxt"_s);
    QCOMPARE(request.defaultExtension, u"mxt"_s);
    QCOMPARE(request.fileName, u"Senza Nome"_s);
    QCOMPARE(request.initialFolder, App::path());
    QVERIFY(request.fileMustExist);

    QCOMPARE(run.document(), window);
    QCOMPARE(contents(window->document()), before);
    QVERIFY(run.ui.messageBox.calls.isEmpty());
    // Cancelling must not create any form file in the run's folder.
    QCOMPARE(QDir(run.folder.path()).entryList({u"*.mxt"_s}), QStringList());
}

void TestFormFile::openAndSaveThroughTheMenus()
{
    DesignerRun run;
    run.click(u"mnu_Nuovo"_s);
    frm_Documento *first = run.document();
    run.ui.fileChooser.answers.enqueue(fixture(u"one-of-each-kind.mxt"_s));
    run.click(u"mnu_Apri"_s);
    QVERIFY(run.document());
    // Opening gives a new document window instead of loading into the one created by mnu_Nuovo.
    QVERIFY(run.document() != first);
    QCOMPARE(contents(run.document()->document()), contents(*oneOfEachKind()));

    const QString saved = run.folder.filePath(u"copia.mxt"_s);
    run.ui.fileChooser.answers.enqueue(saved);
    run.click(u"mnu_SalvaConNome"_s);
    // Save As through the menu must write the same bytes as the fixture it was opened from, with
    // no message shown.
    QCOMPARE(bytesOf(saved), bytesOf(fixture(u"one-of-each-kind.mxt"_s)));
    QVERIFY(run.ui.messageBox.calls.isEmpty());
}

void TestFormFile::badFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // null: no file at all
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("reason");
    const QByteArray good = bytesOf(fixture(u"one-of-each-kind.mxt"_s));
    // Everything before "Security Info" stays, so the file ends before the line the reader reports
    // as missing.
    QByteArray fiveLines = good.left(good.indexOf("Security Info"));
    QByteArray letters = good;
    letters.replace("Left             :  25 ", "Left             : abc");
    QByteArray truncated = good.left(good.lastIndexOf("Visible"));
    QByteArray barCode = good;
    barCode.replace("Tag              : dbLabel", "Tag              : dbBarCode");

    QTest::newRow("missing") << QByteArray() << 53 << u"File non trovato"_s;
    QTest::newRow("empty") << QByteArray("") << 13 << u"Manca la riga 9."_s;
    QTest::newRow("five lines") << fiveLines << 13 << u"Manca la riga 9."_s;
    QTest::newRow("Left is abc") << letters << 13
                                 << u"Elemento alla riga 22: Il valore \"abc\" non è valido per la proprietà Left."_s;
    // The Part passes over an element that does not convert; losing it silently and saving
    // over the file would lose it for good, so the whole file is refused instead.
    QTest::newRow("last block cut short") << truncated << 13 << u"Elemento alla riga 88"_s;
    QTest::newRow("a label's barcode") << barCode << 13
                                       << u"Elemento alla riga 22: Il tipo di elemento \"dbBarCode\" non esiste."_s;
    // The explicit length of 10 keeps the embedded NUL bytes, which a plain C-string constructor
    // would stop at.
    QTest::newRow("binary") << QByteArray("MZ\x90\0\x03\0\0\0\x04\0", 10) << 75
                            << u"non è un file di testo"_s;
}

void TestFormFile::badFilesChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, number);
    QFETCH(QString, reason);
    DesignerWithDocument run;
    const QString path = run.folder.filePath(u"guasto.mxt"_s);
    // A null array writes nothing, so the path does not exist; the empty row's non-null "" writes
    // a zero-length file instead.
    if (!bytes.isNull())
        writeBytes(path, bytes);
    expectOpenRefused(run, path, number, reason);
}

void TestFormFile::devicesAndHugeFilesChangeNothing_data()
{
    // UnreadableFiles supplies the kind and reason columns that the test fetches.
    UnreadableFiles::addRows();
}

void TestFormFile::devicesAndHugeFilesChangeNothing()
{
    QFETCH(int, kind);
    QFETCH(QString, reason);
    DesignerWithDocument run;
    // Every unreadable kind is expected to give error 75, with the reason taken from its row.
    expectOpenRefused(run, UnreadableFiles::make(kind, run.folder.path()), 75, reason);
}

void TestFormFile::failedSaveSaysSoAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << u"manca/modulo.mxt"_s << false << false
                                    << u"file o cartella non trovati"_s;
    // The temporary file beside it would need a name longer than the file system allows, so
    // the save fails after the old file has been found.
    QTest::newRow("existing file") << QString(246, u'm') + u".mxt"_s << true << false
                                   << u"nome troppo lungo"_s;
    // In both disk-full rows the name is short, so the write itself fails and the reason is the
    // size one.
    QTest::newRow("disk full, new file") << u"modulo.mxt"_s << false << true << u"file troppo grande"_s;
    QTest::newRow("disk full, saved over itself") << u"modulo.mxt"_s << true << true
                                                  << u"file troppo grande"_s;
}

void TestFormFile::failedSaveSaysSoAndKeepsTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(bool, oldFile);
    QFETCH(bool, diskFull);
    QFETCH(QString, reason);
    DesignerWithDocument run;
    const QString path = run.folder.filePath(name);
    // The old file holds a CR LF line, and it must come back unchanged byte for byte after the
    // failed save.
    const QByteArray old = "vecchio contenuto\r\n";
    if (oldFile)
        writeBytes(path, old);

    run.ui.fileChooser.answers.enqueue(path);
    {
        // The optional FullDisk exists only inside this block, so the disk is full just for the
        // click and is released before the checks.
        std::optional<FullDisk> full;
        if (diskFull)
            full.emplace();
        // No file name has been chosen yet, so mnu_Salva asks the chooser and gets the queued
        // path.
        run.click(u"mnu_Salva"_s);
    }

    QCOMPARE(run.ui.messageBox.calls.size(), 1);
    const QString text = run.ui.messageBox.calls.first().text;
    QVERIFY2(text.startsWith(u"Errore non previsto n.  75\r\n"_s), qPrintable(text));
    // The message must name the full path and the reason between "Impossibile scrivere il file"
    // and the final full stop.
    QVERIFY2(text.contains(u"Impossibile scrivere il file %1: %2."_s.arg(path, reason)), qPrintable(text));
    QCOMPARE(QFile::exists(path), oldFile);
    // Without an old file the expected bytes are an empty array, matching the check above that the
    // file does not exist.
    QCOMPARE(bytesOf(path), oldFile ? old : QByteArray());
    // The "*.mxt*" pattern with QDir::Hidden also counts any leftover hidden or suffixed file
    // beside the form, so only the old file itself, or nothing, may remain.
    QCOMPARE(QDir(run.folder.path()).entryList({u"*.mxt*"_s}, QDir::Files | QDir::Hidden).size(),
             oldFile ? 1 : 0);
}

// QTEST_MAIN supplies main() for this test, and the included moc file provides the slot metadata
// that Qt Test uses to find and run the tests.
QTEST_MAIN(TestFormFile)
#include "tst_formfile.moc"
