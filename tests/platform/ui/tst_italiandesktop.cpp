/*
 * Qt Test cases for ItalianDesktop. install must make Qt's built-in texts and the default locale
 * Italian. installUnlessTranslated must keep the language of a host that already installed a
 * translator, and translate one that has none. The texts are read from real Qt objects: message
 * box buttons, file model headers, icon provider kinds, command-line help, file dialogs, the MDI
 * system menu and the line-edit context menu.
 */
#include "platform/ui/italiandesktop.h"

#include <QtTest>
#include <QCommandLineParser>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Returns the text of each non-separator action with any shortcut part after a tab removed, so
// entries compare by label alone.
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    }
    return texts;
}

// A program that chose German for Qt's texts.
class GermanTexts : public QTranslator
{
public:
    // Only two theme strings are answered; the empty string returned for the rest tells Qt to keep
    // its source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(sourceText, "Cancel") == 0)
            return QStringLiteral("Abbrechen");
        if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(sourceText, "&Yes") == 0)
            return QStringLiteral("&Ja");
        return QString();
    }
    // Overridden because a QTranslator with nothing loaded reports itself empty.
    bool isEmpty() const override { return false; }
};

// A fresh box is built for each call, so the Yes text reflects the translators installed at that
// moment.
QString yesText()
{
    QMessageBox box;
    return box.addButton(QMessageBox::Yes)->text();
}

} // namespace

class TestItalianDesktop : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void qtTextsAreItalian();
    void libraryKeepsTheHostsLanguage();
    void libraryTranslatesAnUntranslatedHost();
};

// Every test starts from an application with no translation and the system's locale.
void TestItalianDesktop::cleanup()
{
    // Translators are deleted as well as removed; this finds only those parented to the
    // application.
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::system());
}

void TestItalianDesktop::qtTextsAreItalian()
{
    QVERIFY(ItalianDesktop::install());

    QMessageBox box;
    QCOMPARE(box.addButton(QMessageBox::Yes)->text(), u"&Sì"_s);
    QCOMPARE(box.addButton(QMessageBox::No)->text(), u"&No"_s);
    QCOMPARE(box.addButton(QMessageBox::Cancel)->text(), u"Annulla"_s);

    QFileSystemModel files;
    QStringList headers;
    for (int column = 0; column < files.columnCount(); ++column)
        headers << files.headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{u"Nome"_s, u"Dimensione"_s, u"Tipo"_s, u"Data di modifica"_s}));
    // Kinds Qt's own translation leaves in English.
    QFileIconProvider kinds;
    QCOMPARE(kinds.type(QFileInfo(QDir::tempPath())), u"Cartella"_s);
    QCOMPARE(kinds.type(QFileInfo(u"/"_s)), u"Unità"_s);
    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    // The help texts of the standard options must not keep Qt's English wording.
    QVERIFY2(!options.helpText().contains(u"Displays"_s), qPrintable(options.helpText()));

    // The chooser leaves the dialog's own texts to Qt.
    QFileDialog open;
    // Qt's own dialog is forced, so its titles and labels come from Qt's translations.
    open.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(open.windowTitle(), u"Apri"_s);
    QCOMPARE(open.labelText(QFileDialog::LookIn), u"Cerca in:"_s);
    QCOMPARE(open.labelText(QFileDialog::Reject), u"Annulla"_s);
    QFileDialog save;
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    QCOMPARE(save.windowTitle(), u"Salva come"_s);
    QCOMPARE(save.labelText(QFileDialog::Accept), u"&Salva"_s);

    QMdiArea area;
    QMdiSubWindow *window = area.addSubWindow(new QWidget);
    QVERIFY(menuTexts(window->systemMenu()).contains(u"&Ripristina"_s));
    QVERIFY(menuTexts(window->systemMenu()).contains(u"&Chiudi"_s));

    QLineEdit edit;
    const std::unique_ptr<QMenu> context(edit.createStandardContextMenu());
    QVERIFY(menuTexts(context.get()).contains(u"&Incolla"_s));

    QCOMPARE(QLocale().language(), QLocale::Italian);
    // The Italian default locale groups thousands with a dot and uses a comma before the decimals.
    QCOMPARE(QLocale().toString(1234.5, 'f', 1), u"1.234,5"_s);
}

void TestItalianDesktop::libraryKeepsTheHostsLanguage()
{
    // Parented to the application so cleanup finds and deletes it.
    auto *german = new GermanTexts;
    german->setParent(qApp);
    QCoreApplication::installTranslator(german);

    // The call still reports success, but the Yes button keeps the host's German.
    QVERIFY(ItalianDesktop::installUnlessTranslated());
    QCOMPARE(yesText(), u"&Ja"_s);
}

// With no host translation the Yes button turns Italian, but unlike install this leaves the
// default locale as the host had it.
void TestItalianDesktop::libraryTranslatesAnUntranslatedHost()
{
    const QLocale hostLocale;
    QCOMPARE(yesText(), u"&Yes"_s);
    QVERIFY(ItalianDesktop::installUnlessTranslated());
    QCOMPARE(yesText(), u"&Sì"_s);
    QCOMPARE(QLocale(), hostLocale);
}

QTEST_MAIN(TestItalianDesktop)
#include "tst_italiandesktop.moc"
