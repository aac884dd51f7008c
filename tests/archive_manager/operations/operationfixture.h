#pragma once

#include "archive_manager/operations/operationwindow.h"
#include "fakeoperationwindow.h"
#include "operationtestbed.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

// The set-up that the tests of every archive operation share: a bed of its own; the shop
// archive Vestalia_2.mdb written with the mark "arc", and its hash; the path Backup.mdb, where
// the restore finds a backup written with the mark "bak"; a recording window in the mode of
// the operation (None: a window for no operation yet). The tear-down takes back any step hook.
class OperationFixture
{
protected:
    // False when the set-up could not be made.
    bool setUp(Dossaro::Operation operation);
    void tearDown();

    // Runs the operation of the window's mode as a user who picks these files in turn,
    // confirms, and types the emptying's confirmation word.
    void runConfirmed(const QStringList &files);

    std::unique_ptr<OperationTestBed> m_bed;
    std::unique_ptr<FakeOperationWindow> m_window;
    QString m_archive;
    QString m_backup;
    QByteArray m_archiveHash;
};
