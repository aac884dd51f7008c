#include "archive_updater/frm_principale.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/uiservices.h"
#include "sharedarchive.h"
#include "testshoparchive.h"
#include "updatertestbed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

using namespace Kelvo07;

// The old archive is shared while Kelvo07 converts it: a shop program keeps it open, another
// conversion runs in the same folder, a link names it. The conversion either refuses, changing
// nothing, or leaves the converted archive in the archive's own file; no commit a shop program
// was told had succeeded is lost.

namespace {

const QString articles = QStringLiteral("Archivio Articoli");
const QString question = QStringLiteral("Confermi l'operazione?");

// The message boxes of the test bed, with an action at the confirmation question, before the
// user answers it.
class AtTheQuestion : public MessageBoxService
{
public:
    AtTheQuestion(MessageBoxService &boxes, std::function<void()> action)
        : m_boxes(boxes), m_action(std::move(action)), m_old(UiServices::setMessageBox(this))
    {
    }
    ~AtTheQuestion() override { UiServices::setMessageBox(m_old); }

    int show(const QString &text, int style, const QString &title) override
    {
        if (text == question)
            m_action();
        return m_boxes.show(text, style, title);
    }

private:
    MessageBoxService &m_boxes;
    std::function<void()> m_action;
    MessageBoxService *m_old;
};

// One conversion of archive through the updater's window, chosen and confirmed; true when it
// ended converted.
bool convert(UpdaterTestBed &bed, const QString &archive)
{
    frm_Principale window([] {});
    bed.ui.fileChooser.answers.enqueue(archive);
    bed.ui.messageBox.answers.enqueue(MessageAnswer::Yes);
    window.cmd_Comando[frm_Principale::Avvio]->click();
    bed.ui.fileChooser.answers.clear();
    bed.ui.messageBox.answers.clear();
    return window.FormState() == mdl_ConversioneArchivi::WizardState::Converted;
}

} // namespace

class TestSharedArchive : public QObject, UpdaterFixture
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(setUp()); }
    void cleanup() { tearDown(); }

    // While "Confermi l'operazione?" waits, nothing holds the archive: a shop program sells,
    // without waiting, and its sale is converted with the rest.
    void shopWritesWhileTheQuestionWaits()
    {
        ShopProgram program(m_archive, false);
        QVERIFY(program.isOpen());
        bool soldAtTheQuestion = false;
        {
            AtTheQuestion sale(m_bed->ui.messageBox, [&] { soldAtTheQuestion = program.sell(); });
            QVERIFY(convert(*m_bed, m_archive));
        }
        QVERIFY(soldAtTheQuestion);
        QCOMPARE(OldShopArchive::formatMarker(m_archive), 1);
        QCOMPARE(missingRows(program.sold(), TestShopArchive::descriptions(m_archive, articles)), QStringList());
    }

    // A shop program keeps the archive open: idle in WAL mode (it sells again afterwards),
    // selling at every point of the conversion in WAL mode, or in rollback mode with a sale
    // waiting on the lock from every point. Every sale it was told was committed is in the
    // converted archive.
    void otherConnectionLosesNoCommit_data()
    {
        QTest::addColumn<QString>("shop");
        for (const char *shop : {"WAL idle", "WAL writing", "rollback waiting"})
            QTest::newRow(shop) << QString::fromLatin1(shop);
    }
    void otherConnectionLosesNoCommit()
    {
        QFETCH(QString, shop);
        bool converted = false;
        QStringList sold;
        {
            ShopProgram program(m_archive, shop != QLatin1String("rollback waiting"));
            QVERIFY(program.isOpen());
            Seam seam(*m_bed, [&](int) {
                if (shop == QLatin1String("WAL writing"))
                    program.sell();
                else if (shop == QLatin1String("rollback waiting"))
                    program.sellWaiting();
            });
            converted = convert(*m_bed, m_archive);
            QVERIFY(seam.reached() > 0);
            program.finish();
            program.sell();
            sold = program.sold();
        }
        QVERIFY2(converted, qPrintable(m_bed->messages().join(u'\n')));
        QCOMPARE(OldShopArchive::formatMarker(m_archive), 1);
        QVERIFY(TestShopArchive::isIntact(m_archive));
        QCOMPARE(missingRows(sold, TestShopArchive::descriptions(m_archive, articles)), QStringList());
        QVERIFY(sold.size() >= 2);
    }

    // Chosen through a link, the conversion works on the file the link names: the link stays a
    // link, a hard-linked archive stays one file, and both names show the converted archive.
    void actsThroughLinks_data()
    {
        QTest::addColumn<bool>("symbolic");
        QTest::newRow("symbolic link") << true;
        QTest::newRow("hard link") << false;
    }
    void actsThroughLinks()
    {
        QFETCH(bool, symbolic);
        const QString link = m_bed->shopFile(QStringLiteral("Negozio.MDB"));
        if (symbolic)
            QVERIFY(QFile::link(m_archive, link));
        else
            QVERIFY(::link(QFile::encodeName(m_archive).constData(), QFile::encodeName(link).constData()) == 0);
        const QString before = fileIdentity(m_archive);
        const QStringList rows = TestShopArchive::descriptions(m_archive, articles);

        QVERIFY2(convert(*m_bed, link), qPrintable(m_bed->messages().join(u'\n')));

        QCOMPARE(QFileInfo(link).isSymLink(), symbolic);
        QCOMPARE(fileIdentity(m_archive), before);
        QCOMPARE(fileIdentity(link), before);
        for (const QString &name : {m_archive, link}) {
            QCOMPARE(OldShopArchive::formatMarker(name), 1);
            QCOMPARE(TestShopArchive::descriptions(name, articles), rows);
        }
        QCOMPARE(TestShopArchive::descriptions(m_bed->shopFile(QStringLiteral("KELVO07.UPD")), articles), rows);
        QCOMPARE(m_bed->shopFiles(), QStringList({QStringLiteral("KELVO07.UPD"), QStringLiteral("Mercalia_2.MDB"),
                                                  QStringLiteral("Negozio.MDB")}));
    }

    // Two conversions in one folder, the second whole at each point of the first in turn (its
    // question included), on another archive or on the same one. Each archive ends converted with its own rows, or
    // unchanged; KELVO07.UPD holds the old rows of the one converted; no work file stays.
    void twoConversionsInOneFolder_data()
    {
        QTest::addColumn<bool>("sameArchive");
        QTest::newRow("two archives") << false;
        QTest::newRow("the same archive") << true;
    }
    void twoConversionsInOneFolder()
    {
        QFETCH(bool, sameArchive);
        const QString second = sameArchive ? m_archive : m_bed->shopFile(QStringLiteral("Cassa.MDB"));
        for (int point = 0;; ++point) {
            const QString shownPoint = QStringLiteral("point %1").arg(point);
            for (const QString &file : m_bed->shopFiles())
                QVERIFY(QFile::remove(m_bed->shopFile(file)));
            QVERIFY(OldShopArchive::create(m_archive, QStringLiteral("vec")));
            if (!sameArchive)
                QVERIFY(OldShopArchive::create(second, QStringLiteral("cas")));
            bool secondRan = false;
            bool secondConverted = false;
            bool firstConverted = false;
            {
                Seam seam(*m_bed, [&](int reached) {
                    if (reached != point)
                        return;
                    secondRan = true;
                    secondConverted = convert(*m_bed, second);
                });
                AtTheQuestion questionPoint(m_bed->ui.messageBox, [&] { seam.reach(false); });
                firstConverted = convert(*m_bed, m_archive);
            }
            if (!secondRan)
                break;
            const QString kept = m_bed->shopFile(QStringLiteral("KELVO07.UPD"));
            QVERIFY2(firstConverted != secondConverted, qPrintable(shownPoint + u'\n' + m_bed->messages().join(u'\n')));
            QVERIFY2(TestShopArchive::isIntact(m_archive), qPrintable(shownPoint));
            QCOMPARE(OldShopArchive::formatMarker(m_archive), sameArchive || firstConverted ? 1 : 0);
            QCOMPARE(TestShopArchive::descriptions(m_archive, articles),
                     TestShopArchive::archiveRows("vec", articles));
            if (!sameArchive) {
                QVERIFY2(TestShopArchive::isIntact(second), qPrintable(shownPoint));
                QCOMPARE(OldShopArchive::formatMarker(second), secondConverted ? 1 : 0);
                QCOMPARE(TestShopArchive::descriptions(second, articles), TestShopArchive::archiveRows("cas", articles));
            }
            QCOMPARE(OldShopArchive::formatMarker(kept), 0);
            QCOMPARE(TestShopArchive::descriptions(kept, articles),
                     TestShopArchive::archiveRows(secondConverted && !sameArchive ? "cas" : "vec", articles));
            QStringList expected = {QStringLiteral("KELVO07.UPD"), QStringLiteral("Mercalia_2.MDB")};
            if (!sameArchive)
                expected.prepend(QStringLiteral("Cassa.MDB"));
            QCOMPARE(m_bed->shopFiles(), expected);
        }
    }
};

QTEST_MAIN(TestSharedArchive)
#include "tst_sharedarchive.moc"
