#pragma once

#include <QIcon>
#include <QPixmap>

namespace Dossaro {

// The pictures the archive tools carry with them.
namespace ProgramPictures {

// The program's numbered bitmaps: 0 and 3 are background motifs, 1 the title bar of every
// window. Any other number gives the empty picture.
QPixmap bitmap(int number);

QPixmap logo();
QPixmap sidePicture();  // beside the information screen's text

// The stock pictures of the password prompt's two buttons.
QIcon confirmPicture();
QIcon helpPicture();

} // namespace ProgramPictures

} // namespace Dossaro
