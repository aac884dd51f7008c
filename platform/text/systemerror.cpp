/*
 * Turns a failed file call's errno, or failing that Qt's coarser file error kind, into a short
 * Italian reason. The two-argument reason prefers the errno and uses the QFileDevice::FileError
 * switch only when errorNumber is 0, so callers can pass both and the more specific one wins.
 */
#include "systemerror.h"

#include <cerrno>

namespace SystemError {

// Codes with the same meaning for the user share one text: EACCES and EPERM, EBUSY and ETXTBSY,
// EMFILE and ENFILE, ENXIO and ENODEV. Any unlisted code, 0 included, falls to the default and
// reports its number.
QString reason(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return QStringLiteral("file o cartella non trovati");
    case EACCES:
    case EPERM:
        return QStringLiteral("accesso negato");
    case EISDIR:
        return QStringLiteral("è una cartella");
    case ENOTDIR:
        return QStringLiteral("percorso non valido");
    case ENAMETOOLONG:
        return QStringLiteral("nome troppo lungo");
    case ENOSPC:
        return QStringLiteral("spazio su disco esaurito");
    case EDQUOT:
        return QStringLiteral("quota del disco superata");
    case EROFS:
        return QStringLiteral("disco protetto in scrittura");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("file in uso");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("troppi file aperti");
    case ENOMEM:
        return QStringLiteral("memoria insufficiente");
    case EFBIG:
        return QStringLiteral("file troppo grande");
    case ELOOP:
        return QStringLiteral("troppi collegamenti simbolici");
    case EIO:
        return QStringLiteral("errore di lettura o scrittura sul disco");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("dispositivo non disponibile");
    default:
        // arg puts the code in place of %1, e.g. an unlisted 5000 gives the text ending in "n.
        // 5000".
        return QStringLiteral("errore di sistema n. %1").arg(errorNumber);
    }
}

QString reason(QFileDevice::FileError error, int errorNumber)
{
    // A nonzero errno names the cause more precisely than Qt's kind, so it wins whatever `error`
    // says.
    if (errorNumber != 0)
        return reason(errorNumber);
    switch (error) {
    case QFileDevice::NoError:
        // NoError with errno 0 gives an empty text.
        return QString();
    case QFileDevice::ReadError:
        return QStringLiteral("errore di lettura");
    case QFileDevice::WriteError:
        return QStringLiteral("errore di scrittura");
    case QFileDevice::OpenError:
        return QStringLiteral("impossibile aprire il file");
    case QFileDevice::PermissionsError:
        return QStringLiteral("accesso negato");
    case QFileDevice::ResourceError:
        return QStringLiteral("risorse del sistema esaurite");
    case QFileDevice::RenameError:
    // Rename and copy failures get one text.
    case QFileDevice::CopyError:
        return QStringLiteral("impossibile sostituire il file");
    // Every other kind, such as AbortError or TimeOutError, lands here.
    default:
        return QStringLiteral("errore sconosciuto");
    }
}

} // namespace SystemError
