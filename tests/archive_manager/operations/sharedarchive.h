#pragma once

#include "platform/db/database.h"

#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <list>
#include <thread>

class OperationTestBed;

// What shares an archive with an operation in the tests: a shop program that keeps it open,
// and the points where another run may overtake the operation.

// Every point where an operation may be overtaken once the user has answered its dialogs: each
// step of its files (DbFile's step hook) and every point the test adds with reach() (a status
// text, say). The action runs there, with the point's number; a run nested in it is not counted.
class Seam
{
public:
    Seam(const OperationTestBed &bed, std::function<void(int)> action);
    ~Seam();
    Seam(const Seam &) = delete;
    Seam &operator=(const Seam &) = delete;

    // afterDialogs false: a point while a dialog of the operation waits for its answer, which a
    // nested run may then give in its place (the answers are alike).
    void reach(bool afterDialogs = true);
    int reached() const { return m_count; }

private:
    const OperationTestBed &m_bed;
    std::function<void(int)> m_action;
    int m_count = 0;
    bool m_inside = false;
};

// A shop program with the archive open between sales, in WAL or rollback mode. A sale is a row
// committed to "Archivio Articoli"; the rows it was told were committed are kept in sold().
class ShopProgram
{
public:
    ShopProgram(const QString &archive, bool wal);
    ~ShopProgram() { finish(); }
    ShopProgram(const ShopProgram &) = delete;
    ShopProgram &operator=(const ShopProgram &) = delete;

    bool isOpen() const { return m_database.isOpen(); }
    // A sale that does not wait: it is committed now or refused. True when committed.
    bool sell();
    // A sale that waits on the archive's lock, as a shop program waits while another holds it:
    // its own connection, on a thread of its own, until the lock is free (a minute at most).
    void sellWaiting();
    // Waits for the waiting sales to end.
    void finish();
    QStringList sold() const;

private:
    bool record(Database &database, const QString &row);

    QString m_archive;
    Database m_database;
    int m_next = 1;
    std::list<std::thread> m_waiting;
    mutable QMutex m_mutex;
    QStringList m_sold;
};

// The rows of expected that present lacks.
QStringList missingRows(const QStringList &expected, const QStringList &present);

// A file's device and inode, to tell that a name still names the same file.
QString fileIdentity(const QString &path);
