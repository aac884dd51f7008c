/*
 * Lets tests share an archive with an operation. While a Seam lives, it hooks DbFile's steps and
 * runs the test's action at each point. This happens only once every queued dialog answer has been
 * used, and never from inside the action itself. ShopProgram holds its own connection and commits
 * numbered sale rows, either at once or on waiting threads. Under a mutex, it records only the
 * rows whose insert succeeded.
 */
#include "sharedarchive.h"

#include "archive_manager/operations/shoparchive.h"
#include "operationtestbed.h"
#include "platform/db/dbfile.h"

#include <QFile>

#include <sys/stat.h>

using namespace Dossaro;

Seam::Seam(const OperationTestBed &bed, std::function<void(int)> action) : m_bed(bed), m_action(std::move(action))
{
    // The hook captures this, hence the deleted copy; it returns true, so the step still happens
    // after the action.
    DbFile::setStepHook([this](DbFile::Step) {
        reach();
        return true;
    });
}

Seam::~Seam()
{
    // Removing the hook keeps it from calling this Seam once it is destroyed.
    DbFile::setStepHook({});
}

void Seam::reach(bool afterDialogs)
{
    // A point reached from inside the action, such as the action's own file steps, neither runs
    // nor counts.
    if (m_inside)
        return;
    // While any fake dialog still holds a queued answer, the user has not finished answering, so
    // the point is skipped and not counted.
    if (afterDialogs
        && (!m_bed.ui.fileChooser.answers.isEmpty() || !m_bed.ui.messageBox.answers.isEmpty()
            || !m_bed.ui.inputBox.answers.isEmpty()))
        return;
    m_inside = true;
    // Points are numbered from 0 in the order they run.
    m_action(m_count++);
    m_inside = false;
}

ShopProgram::ShopProgram(const QString &archive, bool wal) : m_archive(archive)
{
    // On failure the connection is closed, so isOpen() is false; otherwise one sale is made at
    // once through this connection.
    if (!ShopArchive::open(m_database, archive)
        || !m_database.query(wal ? QStringLiteral("PRAGMA journal_mode = WAL") : QStringLiteral("PRAGMA journal_mode = DELETE"),
                             {}, nullptr))
        m_database.close();
    else
        sell();
}

bool ShopProgram::sell()
{
    return record(m_database, QStringLiteral("vendita %1").arg(m_next++));
}

void ShopProgram::sellWaiting()
{
    // The row is numbered on the calling thread, so names follow call order whatever order the
    // threads commit in.
    const QString row = QStringLiteral("vendita in attesa %1").arg(m_next++);
    m_waiting.emplace_back([this, row] {
        Database database;
        // busy_timeout is in milliseconds, so the sale waits up to a minute for the lock; a failed
        // open or insert leaves the row out of sold().
        if (ShopArchive::open(database, m_archive)
            && database.query(QStringLiteral("PRAGMA busy_timeout = 60000"), {}, nullptr))
            record(database, row);
    });
}

void ShopProgram::finish()
{
    // The threads use this object, so they are joined before the list is cleared; the destructor
    // calls this too.
    for (std::thread &sale : m_waiting)
        sale.join();
    m_waiting.clear();
}

QStringList ShopProgram::sold() const
{
    // Locked because waiting sales append from their own threads.
    QMutexLocker locker(&m_mutex);
    return m_sold;
}

bool ShopProgram::record(Database &database, const QString &row)
{
    if (!database.execute(QStringLiteral("INSERT INTO \"Archivio Articoli\" VALUES (NULL, ?)"), {row}))
        return false;
    // Reached only after a successful insert, so sold() never lists a refused sale.
    QMutexLocker locker(&m_mutex);
    m_sold.append(row);
    return true;
}

QStringList missingRows(const QStringList &expected, const QStringList &present)
{
    QStringList missing;
    // Keeps expected's order, and a row listed twice and absent appears twice.
    for (const QString &row : expected) {
        if (!present.contains(row))
            missing.append(row);
    }
    return missing;
}

QString fileIdentity(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    // Written as "device:inode"; an empty text when stat fails.
    return QString::number(status.st_dev) + u':' + QString::number(status.st_ino);
}
