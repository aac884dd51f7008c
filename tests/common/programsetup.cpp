// Runs a program's own main() until its application setup loads Qt's translations, then checks
// what a user would read in Qt's standard dialogs and ends the process there, before any window
// of the program opens.

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileSystemModel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int programMain(int argc, char *argv[]); // the program's main(), renamed by the build

namespace {

[[noreturn]] void finish(bool passed, const QString &detail)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(detail));
    std::printf("%d passed, %d failed\n", passed ? 1 : 0, passed ? 0 : 1);
    std::fflush(nullptr);
    std::_Exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
}

QString compare(const QString &what, const QString &actual, const QString &expected)
{
    return actual == expected ? QString()
                              : QStringLiteral("%1: \"%2\", atteso \"%3\"\n").arg(what, actual, expected);
}

void checkQtTexts()
{
    QMessageBox box;
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QFileSystemModel files;
    const QString mismatches =
        compare(QStringLiteral("QMessageBox::Yes"), box.addButton(QMessageBox::Yes)->text(), QStringLiteral("&Sì"))
        + compare(QStringLiteral("QDialogButtonBox::Cancel"),
                  buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annulla"))
        + compare(QStringLiteral("QFileDialog, colonna 0"),
                  files.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"))
        + compare(QStringLiteral("QFileDialog, colonna 1"),
                  files.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Dimensione"))
        + compare(QStringLiteral("QLocale"), QLocale::languageToString(QLocale().language()),
                  QLocale::languageToString(QLocale::Italian));
    finish(mismatches.isEmpty(), mismatches.isEmpty() ? QStringLiteral("Testi di Qt in italiano") : mismatches);
}

// Installing a translator sends the application a language change, at once.
class LanguageWatch : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            checkQtTexts();
        return false;
    }
};

// Called by the application object's constructor.
void watchApplication()
{
    QCoreApplication::instance()->installEventFilter(new LanguageWatch);
    QTimer::singleShot(0, [] {
        finish(false, QStringLiteral("Il programma attende l'utente senza le traduzioni di Qt"));
    });
}

} // namespace

int main(int argc, char *argv[])
{
    qAddPreRoutine(watchApplication);
    programMain(argc, argv);
    finish(false, QStringLiteral("Il programma è finito senza caricare le traduzioni di Qt"));
}
