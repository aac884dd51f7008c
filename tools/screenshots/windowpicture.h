#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

// Saves a picture of a shown window once its pending events have run; the program's exit code.
inline int saveWindowPicture(QWidget &window, const char *path)
{
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(path))) {
        qWarning("Impossibile salvare l'immagine in %s", path);
        return 1;
    }
    return 0;
}
