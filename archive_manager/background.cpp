/*
 * Turns the numeric window-motif setting into a Background kind and paints that kind onto a label,
 * from the program's built-in bitmaps or from a picture file.
 */
#include "archive_manager/background.h"

#include "archive_manager/programpictures.h"

#include <QLabel>

namespace Dossaro {

Background backgroundForMotif(int motif, const QString &motifFile)
{
    Background background;
    switch (motif) {
    case 0: background.kind = Background::NoPicture; break;
    case 1: background.kind = Background::Motif3; break;
    case 2: background.kind = Background::Motif0; break;
    case 4:
        background.kind = Background::PictureFile;
        background.file = motifFile;
        break;
    // For example, motif 3 falls here and stays Motif0, with no file.
    default: break;
    }
    return background;
}

void ApplyBackground(QLabel *control, int kind, const QString &file)
{
    switch (kind) {
    case Background::Motif0: control->setPixmap(ProgramPictures::bitmap(0)); break;
    case Background::Motif3: control->setPixmap(ProgramPictures::bitmap(3)); break;
    case Background::PictureFile: control->setPixmap(QPixmap(file)); break;  // null when unreadable
    case Background::NoPicture: control->setPixmap(QPixmap()); break;
    // An unknown kind, such as 7, sets no pixmap, so a picture already in the control stays.
    default: break;
    }
}

} // namespace Dossaro
