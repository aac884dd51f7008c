/*
 * Qt Test cases for the Qt file chooser service and for qtFileFilter, which turns a '|'-separated
 * filter into Qt's name-filter form. Each test first queues callbacks with ModalAnswerer, then
 * calls choose; a callback types a name into the dialog's name field and accepts, or closes the
 * dialog to cancel. init installs a fresh FakeMessageBox and rebuilds the request. The tests read
 * the box's calls and fill its answers. cleanup uninstalls it and requires ModalAnswerer to report
 * no missed answers.
 */
#include "tests/support/fakeuiservices.h"
#include "platform/ui/filechooser.h"
#include "tests/support/modalanswerer.h"
#include "platform/ui/uiservices.h"

#include <QtTest>
#include <QAbstractItemView>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

// Types `name` into the next file dialog and accepts it; an empty name cancels.
void answerFileDialog(const QString &name)
{
    // The callback runs on the next modal. Anything other than a file dialog, or an empty name, is
    // closed so that the call under test can return.
    ModalAnswerer::answerNextModal([name](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog || name.isEmpty()) {
            modal->close();
            return;
        }
        // Typed rather than selected: a file picked in the list would win over the name.
        for (auto *view : dialog->findChildren<QAbstractItemView *>())
            view->clearSelection();
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        static_cast<QDialog *>(dialog)->accept();
    });
}

// Creates an empty file; QFile closes it when it goes out of scope.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestFileChooser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filter_data();
    void filter();
    void openChoosesExistingFileAndAddsExtension();
    void openRefusesMissingFileUnlessAllowed();
    void saveAsksBeforeOverwriting();
    void cancelGivesNothing();
    void sizesAndDatesFollowTheProgramsLanguage();

private:
    FakeMessageBox m_messages;
    QTemporaryDir m_folder;
    // Rebuilt in init for each test with the form filter, the mxt extension, the temporary folder
    // and a starting name.
    FileChooserRequest m_request;
};

void TestFileChooser::init()
{
    m_messages = FakeMessageBox();
    UiServices::setMessageBox(&m_messages);
    QVERIFY(m_folder.isValid());
    m_request = FileChooserRequest();
    m_request.filter = QStringLiteral("Moduli (*.mxt)|*.mxt");
    m_request.defaultExtension = QStringLiteral("mxt");
    m_request.initialFolder = m_folder.path();
    m_request.fileName = QStringLiteral("Senza Nome");
}

void TestFileChooser::cleanup()
{
    UiServices::setMessageBox(nullptr);
    QCOMPARE(ModalAnswerer::missed(), 0);
}

// The input alternates description and pattern parts. A description without a parenthesis gets its
// patterns appended, semicolons between patterns become spaces, and entries are joined with ";;".
void TestFileChooser::filter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qtFilter");
    QTest::newRow("forms") << "Moduli (*.mxt)|*.mxt" << "Moduli (*.mxt)";
    QTest::newRow("archives") << "Archivio (*.mdb)|*.mdb" << "Archivio (*.mdb)";
    QTest::newRow("no patterns in description") << "Etichette|*.ext" << "Etichette (*.ext)";
    QTest::newRow("two entries, two patterns")
        << "Immagini|*.bmp;*.jpg|Tutti i file (*.*)|*.*" << "Immagini (*.bmp *.jpg);;Tutti i file (*.*)";
    QTest::newRow("empty") << "" << "";
}

void TestFileChooser::filter()
{
    QFETCH(QString, filter);
    QTEST(qtFileFilter(filter), "qtFilter");
}

// "Fattura" typed without an extension returns the existing file with the default extension added,
// and no message is shown.
void TestFileChooser::openChoosesExistingFileAndAddsExtension()
{
    touch(m_folder.filePath(QStringLiteral("Fattura.mxt")));
    answerFileDialog(QStringLiteral("Fattura"));
    const std::optional<QString> chosen = QtFileChooserService().choose(m_request);
    QCOMPARE(chosen, std::optional<QString>(m_folder.filePath(QStringLiteral("Fattura.mxt"))));
    QVERIFY(m_messages.calls.isEmpty());
}

// A missing name brings a "File non trovato" message and reopens the dialog, so a second answer is
// queued to cancel it. Once fileMustExist is false, the missing name is returned as typed and
// keeps its .mdb extension.
void TestFileChooser::openRefusesMissingFileUnlessAllowed()
{
    answerFileDialog(QStringLiteral("Manca.mxt"));
    answerFileDialog(QString());  // the dialog comes back after the message; cancel it
    QCOMPARE(QtFileChooserService().choose(m_request), std::nullopt);
    QCOMPARE(m_messages.calls.size(), 1);
    QVERIFY(m_messages.calls[0].text.startsWith(QStringLiteral("File non trovato:")));

    m_request.fileMustExist = false;
    answerFileDialog(QStringLiteral("Backup.mdb"));
    QCOMPARE(QtFileChooserService().choose(m_request),
             std::optional<QString>(m_folder.filePath(QStringLiteral("Backup.mdb"))));
    QCOMPARE(m_messages.calls.size(), 1);
}

// In Save mode an existing name asks with style 52. Answer 7 reopens the dialog, and the next
// name, "Nuova", gets the extension; answer 6 keeps the existing file. Each overwrite question
// adds one message, so the count goes from 1 to 2.
void TestFileChooser::saveAsksBeforeOverwriting()
{
    touch(m_folder.filePath(QStringLiteral("Fattura.mxt")));
    m_request.mode = FileChooserRequest::Mode::Save;

    m_messages.answers << 7;  // No: the dialog comes back
    answerFileDialog(QStringLiteral("Fattura.mxt"));
    answerFileDialog(QStringLiteral("Nuova"));
    QCOMPARE(QtFileChooserService().choose(m_request),
             std::optional<QString>(m_folder.filePath(QStringLiteral("Nuova.mxt"))));
    QCOMPARE(m_messages.calls.size(), 1);
    QCOMPARE(m_messages.calls[0].text, QStringLiteral("Il file Fattura.mxt esiste già.\nSostituirlo?"));
    QCOMPARE(m_messages.calls[0].style, 52);

    m_messages.answers << 6;  // Yes
    answerFileDialog(QStringLiteral("Fattura"));
    QCOMPARE(QtFileChooserService().choose(m_request),
             std::optional<QString>(m_folder.filePath(QStringLiteral("Fattura.mxt"))));
    QCOMPARE(m_messages.calls.size(), 2);
}

void TestFileChooser::cancelGivesNothing()
{
    // Cancelling in either mode returns nullopt and shows no message.
    for (auto mode : {FileChooserRequest::Mode::Open, FileChooserRequest::Mode::Save}) {
        m_request.mode = mode;
        answerFileDialog(QString());
        QCOMPARE(QtFileChooserService().choose(m_request), std::nullopt);
    }
    QVERIFY(m_messages.calls.isEmpty());
}

// The list's sizes and dates are written in the language the program chose, not in the one
// the desktop happens to set.
void TestFileChooser::sizesAndDatesFollowTheProgramsLanguage()
{
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString path = m_folder.filePath(QStringLiteral("Fattura.mxt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("ab"), qint64(2));
    }
    // A default locale that differs from the system's is chosen, so matching texts can only come
    // from the program's setting.
    QLocale::setDefault(QLocale::system().language() == QLocale::Italian ? german : italian);
    const QLocale chosen;
    QString size;
    QString date;
    ModalAnswerer::answerNextModal([&](QWidget *modal) {
        auto *view = modal->findChild<QTreeView *>(QStringLiteral("treeView"));
        QAbstractItemModel *model = view->model();
        // The folder is read in the background.
        QTRY_VERIFY(model->rowCount(view->rootIndex()) > 0);
        const QModelIndex name = model->index(0, 0, view->rootIndex());
        // Columns 1 and 3 of Qt's file model hold the size and the modification date.
        size = name.siblingAtColumn(1).data().toString();
        date = name.siblingAtColumn(3).data().toString();
        modal->close();
    });
    QtFileChooserService().choose(m_request);
    // The locale is restored before comparing, so a failed QCOMPARE does not leave it changed for
    // later tests.
    QLocale::setDefault(QLocale::system());
    QCOMPARE(size, chosen.formattedDataSize(2));
    QCOMPARE(date, chosen.toString(QFileInfo(path).lastModified(), QLocale::ShortFormat));
}

QTEST_MAIN(TestFileChooser)
#include "tst_filechooser.moc"
