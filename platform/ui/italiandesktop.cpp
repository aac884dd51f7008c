#include "platform/ui/italiandesktop.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QLocale italian(QLocale::Italian, QLocale::Italy);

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
