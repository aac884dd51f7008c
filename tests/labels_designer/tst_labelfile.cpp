/*
 * Tests reading and writing label files with FormFile and LabelFile::format(), and the open and
 * save menu commands driven through LabelsRun with queued file-chooser answers. A document built
 * in code must write byte for byte as the fixture, and the fixture must read back to the same
 * contents and write out identically again. Broken, unreadable or oversized files must be refused
 * with a single critical message while the open label stays as it was. A save onto a full disk
 * must say so and leave any earlier file untouched.
 */
#include "labelstestsupport.h"

#include "labels_designer/labelfile.h"

#include "designer/elementproperties.h"
#include "designer/formfile.h"
#include "platform/ui/messagebox.h"
#include "tests/support/fulldisk.h"
#include "tests/support/unreadablefiles.h"

#include <QDir>

#include <QFile>

using namespace Quillet2;
using namespace Stikkad;
using namespace ElementProperties;
using namespace Qt::Literals::StringLiterals;

namespace {

// The label of "one-of-each-kind.ext", built through the element protocol: the guides and the
// barcode come first here, the file holds the texts first.
std::unique_ptr<LabelDocument> oneOfEachKind()
{
    auto d = std::make_unique<LabelDocument>();
    d->SetModProperties(PropertyGroup::Info, {u"Etichette prezzo"_s, u"Magazzino"_s, u"Tre per riga"_s});
    d->SetModProperties(PropertyGroup::PageSize, {3, 8, 12, 5});
    d->SetModProperties(PropertyGroup::LabelSize, {70 * 56.7, 40 * 56.7, u"3"_s, u"2"_s});
    // Six positional lists: vertical guide, horizontal guide, barcode, data text, free text and
    // counter; KeepMarker slots are not sent.
    const QVariantList lists[] = {
        {0, 16776960, KeepMarker, KeepMarker, KeepMarker, u"MS Sans Serif"_s, false, false, 8, false,
         false, -2147483640, KeepMarker, KeepMarker, 60, KeepMarker, u"vGuide"_s, u"Guida Verticale"_s,
         0, true, KeepMarker},
        {0, 16776960, KeepMarker, KeepMarker, KeepMarker, u"MS Sans Serif"_s, false, false, 8, false,
         false, -2147483640, KeepMarker, KeepMarker, KeepMarker, KeepMarker, u"hGuide"_s,
         u"Guida Orizzontale"_s, 35, true, KeepMarker},
        {0, -2147483624, 1, u"Articolo - BarCode"_s, u"BarCode"_s, u"MS Sans Serif"_s, false, false, 8,
         false, false, -2147483640, 15, KeepMarker, 5, KeepMarker, u"dbBarCode"_s,
         u"Articolo - BarCode"_s, 20, true, 40},
        {0, -2147483643, 0, u"Articolo - Descrizione"_s, u"Articolo - Descrizione"_s, u"Arial"_s, true,
         false, 10, false, false, -2147483640, 5, KeepMarker, 3, KeepMarker, u"dbLabel"_s,
         u"Articolo - Descrizione"_s, 4, true, 50},
        {2, 65535, 1, u"Offerta  speciale "_s, u"txtLabel"_s, u"Courier New"_s, false, true, 12, false,
         true, 255, 6, KeepMarker, 10, KeepMarker, u"txtLabel"_s, u"Campo Libero"_s, 12, true, 45},
        {1, -2147483643, 0, u"Contatore"_s, u"Contatore"_s, u"Courier New"_s, false, false, 8, false,
         false, -2147483640, 4, KeepMarker, 55, KeepMarker, u"dbCounter"_s, u"Contatore"_s, 30, true, 12},
    };
    // Returning nullptr on the first refused create makes the caller's QVERIFY fail instead of
    // comparing a partial label.
    for (const QVariantList &list : lists)
        if (!d->SetObjProperties(FormDocument::Create, list).ok)
            return nullptr;
    return d;
}

// The file's lines as bytes, CR LF each.
QByteArray fileBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// Everything a label file keeps of a document.
QVariantList contents(const LabelDocument &d)
{
    // Header values first, then each element array in a fixed order, so two documents compare
    // equal only if every value and index matches.
    QVariantList all = {d.ModuleTitle, d.ModuleAuthor, d.ModuleNotes, d.LabelsPerRow, d.LabelsPerCol,
                        d.MarginTop, d.MarginLeft, d.sheetWidthTwips(), d.sheetHeightTwips(),
                        d.TopSpacing, d.LeftSpacing};
    for (ElementArray array : {ElementArray::Campo, LabelDocument::BarCodeArray, ElementArray::HGuide,
                               ElementArray::VGuide})
        for (int index : d.list(array).indexes()) {
            const Element &e = d.list(array).at(index);
            // The index is included, so elements that were renumbered on read show up as a
            // difference.
            all << index << e.caption << e.tag << e.left << e.top << e.width << e.height << e.fontName;
        }
    return all;
}

// Opens path through the menu, which must refuse it with a message and keep the open label.
void expectOpenRefused(LabelsRun &run, const QString &path, const QString &reason)
{
    // Starts a label with one text and distinctive page values, so an open that replaced or reset
    // the label would show in contents().
    run.click(u"mnu_Nuovo"_s);
    run.click(u"mnu_ArticoloCodice"_s);
    run.document()->SetModProperties(PropertyGroup::PageSize, {2, 4, 6, 8});
    frm_Documento *window = run.document();
    const QVariantList before = contents(run.label());

    // The queued answer is what the file chooser returns when Apri asks for a path.
    run.ui.fileChooser.answers.enqueue(path);
    run.click(u"mnu_Apri"_s);

    // The same window pointer: the refused open opened no new document window.
    QCOMPARE(run.document(), window);
    QCOMPARE(contents(run.label()), before);
    QCOMPARE(run.ui.messageBox.calls.size(), 1);
    QCOMPARE(run.ui.messageBox.calls[0].style, int(MessageStyle::Critical));
    QVERIFY2(run.ui.messageBox.calls[0].text.contains(reason), qPrintable(run.ui.messageBox.calls[0].text));
}

} // namespace

class TestLabelFile : public QObject
{
    Q_OBJECT

private slots:
    void writesTheFixture();
    void readsTheFixtureBack();
    void newLabelWritesOneLabelEachWay();
    void saveAndOpenThroughTheDialogs();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void devicesAndHugeFilesChangeNothing_data();
    void devicesAndHugeFilesChangeNothing();
    void saveOnAFullDiskSaysSoAndKeepsTheOldFile_data();
    void saveOnAFullDiskSaysSoAndKeepsTheOldFile();
};

void TestLabelFile::writesTheFixture()
{
    App::setTitle(u"Stikka"_s);
    const auto document = oneOfEachKind();
    QVERIFY(document);
    // FormFile::write returns lines; fileBytes adds the CR LF line ends that the fixture bytes
    // hold.
    QCOMPARE(fileBytes(FormFile::write(*document, LabelFile::format())),
             bytesOf(fixture(u"one-of-each-kind.ext"_s)));
}

void TestLabelFile::readsTheFixtureBack()
{
    App::setTitle(u"Stikka"_s);
    FormFileError error;
    const std::unique_ptr<FormDocument> read =
        OpenForm(fixture(u"one-of-each-kind.ext"_s), &error, LabelFile::format());
    QVERIFY2(read, qPrintable(error.text));
    // The label format yields a LabelDocument; a null cast would fail the next check.
    auto *label = qobject_cast<LabelDocument *>(read.get());
    QVERIFY(label);
    // The barcode comes back as a barcode, the counter among the texts, the sizes applied.
    QCOMPARE(label->lbl_BarCode().indexes(), std::vector<int>({1}));
    // The file holds the texts first, so on reading the counter takes Campo index 3 after the data
    // text and the free text.
    QCOMPARE(label->lbl_Campo().at(3).tag, u"dbCounter"_s);
    QCOMPARE(label->lbl_Campo().at(1).fontName, u"Arial"_s);
    // The 10-point size in the file reads back as 9.75, as on create.
    QCOMPARE(label->lbl_Campo().at(1).fontSize, 9.75);
    // Label Width gives both the sheet width and LabelWidth: 3969 twips, which is 70 mm.
    QCOMPARE(label->sheetWidthTwips(), 3969);
    QCOMPARE(label->LabelWidth, 3969);
    // Read in file order, yet equal to the label built guides-and-barcode first, indexes included.
    QCOMPARE(contents(*label), contents(*oneOfEachKind()));
    QCOMPARE(fileBytes(FormFile::write(*label, LabelFile::format())),
             bytesOf(fixture(u"one-of-each-kind.ext"_s)));
}

void TestLabelFile::newLabelWritesOneLabelEachWay()
{
    App::setTitle(u"Stikka"_s);
    LabelDocument fresh;
    const QStringList lines = FormFile::write(fresh, LabelFile::format());
    // Only the header is written, so the barcode a new label holds at index 0 produces no element
    // lines.
    QCOMPARE(lines.size(), FormFile::HeaderLineCount);
    QCOMPARE(lines.mid(8, 8),
             QStringList({u"LabelsPerRow     :  1 "_s, u"LabelsPerCol     :  1 "_s,
                          u"Margin Top       :  0 "_s, u"Margin Left      :  0 "_s,
                          u"Label Width      :  3315 "_s, u"Label Height     :  4455 "_s,
                          u"Top Spacing      :  0 "_s, u"Left Spacing     :  0 "_s}));
    LabelDocument read;
    // With a null error pointer the read still reports success through its return value.
    QVERIFY(FormFile::read(lines, read, nullptr, LabelFile::format()));
    QCOMPARE(read.LabelsPerRow, 1);
    QCOMPARE(read.LabelsPerCol, 1);
    QCOMPARE(read.sheetWidthTwips(), 3315);
}

void TestLabelFile::saveAndOpenThroughTheDialogs()
{
    LabelsRun run;
    run.click(u"mnu_Nuovo"_s);
    run.click(u"mnu_ArticoloPrezzo1"_s);
    run.click(u"mnu_ArticoloBarCode"_s);
    run.click(u"mnu_InserisciGuidaOrizzontale"_s);
    run.document()->SetModProperties(PropertyGroup::PageSize, {2, 3, 4, 5});
    // Whole millimetres, which is what the file gives back of a size.
    for (const auto &[tag, index] : {std::pair(u"dbLabel"_s, 1), std::pair(u"dbBarCode"_s, 1)}) {
        QVariantList size = keepAll();
        size[Tag] = tag;
        size[Index] = index;
        size[Width] = 30;
        size[Height] = 6;
        QVERIFY(run.document()->SetObjProperties(FormDocument::Change, size).ok);
    }
    const QString path = run.folder.filePath(u"prezzi.ext"_s);
    run.ui.fileChooser.answers.enqueue(path);
    run.click(u"mnu_Salva"_s);
    // Salva on an untitled label asks for a path once, offering the label filter, the ext
    // extension and the name "Senza Nome".
    QCOMPARE(run.ui.fileChooser.calls.size(), 1);
    QCOMPARE(run.ui.fileChooser.calls[0].filter, u"Etichette (*.ext)|*.ext"_s);
    QCOMPARE(run.ui.fileChooser.calls[0].defaultExtension, u"ext"_s);
    QCOMPARE(run.ui.fileChooser.calls[0].fileName, u"Senza Nome"_s);
    const QVariantList saved = contents(run.label());

    // Starting a new label first makes the later equality come from the file that was opened.
    run.click(u"mnu_Nuovo"_s);
    run.ui.fileChooser.answers.enqueue(path);
    run.click(u"mnu_Apri"_s);
    QCOMPARE(contents(run.label()), saved);
    QCOMPARE(run.label().lbl_BarCode().indexes(), std::vector<int>({1}));
    QVERIFY(run.ui.messageBox.calls.isEmpty());
}

void TestLabelFile::badFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no such file
    QTest::addColumn<QString>("reason");
    const QByteArray good = bytesOf(fixture(u"one-of-each-kind.ext"_s));
    // Split at LF, so each line but the last still ends in CR; changed() puts it back when
    // replacing a line.
    QList<QByteArray> lines = good.split('\n');
    // Returns the fixture with the zero-based line replaced by text; the other lines are
    // unchanged.
    const auto changed = [&](int line, const QByteArray &text) {
        QList<QByteArray> copy = lines;
        copy[line] = text + "\r";
        return copy.join('\n');
    };
    // Empty bytes mean no file is written, so the open finds nothing at the path.
    QTest::newRow("no file") << QByteArray() << u"File non trovato"_s;
    // A forms designer file is refused with a line-numbered reason.
    QTest::newRow("form definition")
        << bytesOf(QStringLiteral(QUIL_SOURCE_DIR "/tests/designer/data/one-of-each-kind.mxt"))
        << u"riga 13"_s;
    QTest::newRow("count not a number") << changed(9, "LabelsPerCol     : otto") << u"riga 10"_s;
    QTest::newRow("label width zero") << changed(12, "Label Width      :  0 ") << u"larghezza"_s;
    QTest::newRow("barcode line") << changed(21 + 3 * 22 + 12, "Height           : alto")
                                  << u"riga 88"_s;
}

void TestLabelFile::badFilesChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    LabelsRun run;
    const QString path = run.folder.filePath(u"rotto.ext"_s);
    // For the "no file" row nothing is written, so the path does not exist.
    if (!bytes.isEmpty())
        writeBytes(path, bytes);
    expectOpenRefused(run, path, reason);
}

void TestLabelFile::devicesAndHugeFilesChangeNothing_data()
{
    // Rows come from the shared UnreadableFiles support, with the kind and reason columns read
    // below.
    UnreadableFiles::addRows();
}

void TestLabelFile::devicesAndHugeFilesChangeNothing()
{
    QFETCH(int, kind);
    QFETCH(QString, reason);
    LabelsRun run;
    expectOpenRefused(run, UnreadableFiles::make(kind, run.folder.path()), reason);
}

void TestLabelFile::saveOnAFullDiskSaysSoAndKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("new file") << false;
    QTest::newRow("saved over itself") << true;
}

void TestLabelFile::saveOnAFullDiskSaysSoAndKeepsTheOldFile()
{
    QFETCH(bool, oldFile);
    LabelsRun run;
    run.click(u"mnu_Nuovo"_s);
    run.click(u"mnu_ArticoloBarCode"_s);
    const QString path = run.folder.filePath(u"prezzi.ext"_s);
    const QByteArray old = bytesOf(fixture(u"one-of-each-kind.ext"_s));
    // For the "saved over itself" row, an earlier file holding the fixture bytes is already at the
    // path.
    if (oldFile)
        writeBytes(path, old);

    run.ui.fileChooser.answers.enqueue(path);
    {
        // FullDisk is scoped, so the simulated full disk lasts only for this one save.
        FullDisk full;
        run.click(u"mnu_Salva"_s);
    }

    QCOMPARE(run.ui.messageBox.calls.size(), 1);
    const QString text = run.ui.messageBox.calls[0].text;
    QVERIFY2(text.contains(u"Impossibile scrivere il file %1: file troppo grande."_s.arg(path)), qPrintable(text));
    // With no earlier file nothing is created; with one, its bytes are unchanged.
    QCOMPARE(QFile::exists(path), oldFile);
    QCOMPARE(bytesOf(path), oldFile ? old : QByteArray());
    // The pattern *.ext* with hidden files included finds any other file the save left beside the
    // target.
    QCOMPARE(QDir(run.folder.path()).entryList({u"*.ext*"_s}, QDir::Files | QDir::Hidden).size(),
             oldFile ? 1 : 0);
}

QTEST_MAIN(TestLabelFile)
#include "tst_labelfile.moc"
