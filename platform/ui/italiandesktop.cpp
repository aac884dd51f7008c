#include "platform/ui/italiandesktop.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QLocale italian(QLocale::Italian, QLocale::Italy);

// The few texts of Qt that its Italian translation leaves in English: the kinds the file
// dialog shows for folders, drives and anything else that is not a file, and the help options
// of a command line.
class MissingQtTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        for (const auto &text : kTexts)
            if (qstrcmp(context, text.context) == 0 && qstrcmp(sourceText, text.english) == 0)
                return QString::fromUtf8(text.italian);
        return {};
    }

    bool isEmpty() const override { return false; }

private:
    static constexpr struct { const char *context; const char *english; const char *italian; } kTexts[] = {
        {"QAbstractFileIconProvider", "Folder", "Cartella"},
        {"QAbstractFileIconProvider", "Drive", "Unità"},
        {"QAbstractFileIconProvider", "Unknown", "Sconosciuto"},
        {"QCommandLineParser", "Displays help on commandline options.",
         "Mostra l'aiuto sulle opzioni della riga di comando."},
        {"QCommandLineParser", "Displays help including Qt specific options.",
         "Mostra l'aiuto con le opzioni proprie di Qt."},
    };
};

bool loadQtTranslations()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return false;
    // Owned by the application object, so that it lives exactly as long as the texts it gives.
    auto *translator = new QTranslator(application);
    if (!translator->load(italian, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    // Installed after Qt's file, so asked first; it answers nothing else.
    QCoreApplication::installTranslator(new MissingQtTexts(application));
    return true;
}

// A text every language translates: still English means no translation of Qt is loaded.
bool qtTextsTranslated()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel");
}

} // namespace

namespace ItalianDesktop {

bool install()
{
    QLocale::setDefault(italian);
    return loadQtTranslations();
}

bool installUnlessTranslated()
{
    return qtTextsTranslated() || loadQtTranslations();
}

} // namespace ItalianDesktop
