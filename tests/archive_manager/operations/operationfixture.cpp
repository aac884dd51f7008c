/*
 * Prepares and removes the state the operation tests share, and runs an operation as a user who
 * confirms it. setUp must come first. It makes the bed, whose folder holds both archive paths,
 * then writes the archives and only after that creates the window.
 */
#include "operationfixture.h"

#include "archive_manager/operations/archiveoperations.h"
#include "platform/db/dbfile.h"
#include "testshoparchive.h"

using namespace Dossaro;

bool OperationFixture::setUp(Operation operation)
{
    m_bed = std::make_unique<OperationTestBed>();
    m_archive = m_bed->filePath(QStringLiteral("Vestalia_2.mdb"));
    m_backup = m_bed->filePath(QStringLiteral("Backup.mdb"));
    // The backup is written only for a restore; any failure returns false with the fixture partly
    // set.
    if (!m_bed->isValid() || !TestShopArchive::create(m_archive, QStringLiteral("arc"))
        || (operation == Operation::Restore && !TestShopArchive::create(m_backup, QStringLiteral("bak"))))
        return false;
    // Hashed right after writing, so a test can tell whether an operation changed the archive's
    // bytes.
    m_archiveHash = TestShopArchive::fileHash(m_archive);
    m_window = std::make_unique<FakeOperationWindow>(operation, m_archive);
    return true;
}

void OperationFixture::tearDown()
{
    // A test stopped by a failed check before it took its hook back leaves none to the next.
    DbFile::setStepHook({});
    // The bed goes last, since its destructor restores the process-wide module and path.
    m_window.reset();
    m_bed.reset();
}

void OperationFixture::runConfirmed(const QStringList &files)
{
    // The fakes consume answers in queue order: the files, the Yes at the confirmation, then the
    // emptying's input-box word.
    m_bed->choose(files);
    m_bed->answerYes();
    if (m_window->selectedOperation == Operation::Empty)
        m_bed->ui.inputBox.answers.enqueue(QStringLiteral("XHAKHEIHKYRUV"));
    RunSelectedOperation(*m_window);
}
