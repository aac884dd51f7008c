#pragma once

#include <QString>

class QLabel;

namespace Dossaro {

// The configured background of the program's windows.
struct Background
{
    // What goes behind the windows: one of the kinds below; other values leave it alone.
    enum Kind : int { Motif0 = 0, Motif3 = 3, PictureFile = 50, NoPicture = 100 };

    int kind = Motif0;
    QString file;  // the picture of PictureFile
};

// The background that the "Motivo Finestre" setting chooses: 0 none, 1 the band, 2 the paper,
// 4 the picture file; any other motif keeps the paper.
Background backgroundForMotif(int motif, const QString &motifFile);

// Puts the picture of `kind` into the control. A picture file that cannot be read gives no
// picture; a kind without a picture leaves the control as it is.
void ApplyBackground(QLabel *control, int kind, const QString &file);

} // namespace Dossaro
