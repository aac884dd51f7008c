#include "platform/ui/italiandesktop.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QLocale italian(QLocale::Italian, QLocale::Italy);

// The few texts of Qt that its Italian translation leaves in English: the kinds the file
// dialog shows for folders, drives and anything else that is not a file.
class MissingQtTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        for (const auto &text : kTexts)
            if (qstrcmp(sourceText, text.english) == 0)
                return QString::fromUtf8(text.italian);
        return {};
    }

    bool isEmpty() const override { return false; }

private:
    static constexpr struct { const char *english; const char *italian; } kTexts[] = {
        {"Folder", "Cartella"},
        {"Drive", "Unità"},
        {"Unknown", "Sconosciuto"},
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
