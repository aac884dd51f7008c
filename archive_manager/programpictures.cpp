/*
 * Loads the archive tools' pictures from the program's resources, and the dialog icons from the
 * current application style.
 */
#include "archive_manager/programpictures.h"

#include <QApplication>
#include <QStyle>

namespace Dossaro {

namespace ProgramPictures {

QPixmap bitmap(int number)
{
    switch (number) {
    case 0: return QPixmap(QStringLiteral(":/archive_manager/motivo0.png"));
    case 1: return QPixmap(QStringLiteral(":/archive_manager/barra.png"));
    case 3: return QPixmap(QStringLiteral(":/archive_manager/motivo3.png"));
    // Numbers without a picture, such as 2 or negative numbers, give a null pixmap.
    default: return QPixmap();
    }
}

QPixmap logo()
{
    return QPixmap(QStringLiteral(":/archive_manager/logo.png"));
}

QPixmap sidePicture()
{
    return QPixmap(QStringLiteral(":/archive_manager/laterale.png"));
}

// The stock icons follow the running style, so they change with the platform look.
QIcon confirmPicture()
{
    return QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
}

QIcon helpPicture()
{
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
}

} // namespace ProgramPictures

} // namespace Dossaro
