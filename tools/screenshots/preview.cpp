// Runs the host program with the options given after the picture's name, and saves a picture
// of the first window it shows (the preview, with --destination 1), for the README.
// Usage: preview_screenshot <file.png> <the host program's options>
#include "tools/screenshots/windowpicture.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int hostMain(int argc, char *argv[]);

namespace {

const char *picturePath = nullptr;

// Called as the host creates its application: looks at every turn of the event loop for the
// first shown window, saves its picture and ends the host with the outcome.
void saveTheFirstShownWindow()
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            poll->stop();
            const int outcome = saveWindowPicture(*window, picturePath);
            window->close();
            QCoreApplication::exit(outcome);
            return;
        }
    });
    poll->start(0);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(saveTheFirstShownWindow)

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fputs("Uso: preview_screenshot <file.png> <opzioni del programma ospite>\n", stderr);
        return 2;
    }
    picturePath = argv[1];
    // The host sees its own name and its options only.
    argv[1] = argv[0];
    return hostMain(argc - 1, argv + 1);
}
