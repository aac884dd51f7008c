// Open plus save of generated forms of 100, 1,000 and 10,000 elements.
//   bench_formfile [Qt Test options]   time per open and save (QBENCHMARK)
//   bench_formfile memory <elements>   one open and save, for /usr/bin/time -v

#include "designer/elementproperties.h"
#include "designer/formdocument.h"
#include "designer/formfile.h"

#include "common/app.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace Quillet2;

namespace {

// Cycled by i % 4, so two text kinds and two guide kinds alternate and the form holds half of
// each.
const QString kinds[] = {QStringLiteral("dbLabel"), QStringLiteral("txtLabel"),
                         QStringLiteral("hGuide"), QStringLiteral("vGuide")};

// A form of `count` elements, half texts and half guides, written to `path`.
bool writeForm(int count, const QString &path)
{
    // Each element is created through SetObjProperties with Create and one 21-value list; writing
    // stops at the first element that is refused, and the form is then not saved.
    FormDocument document;
    for (int i = 0; i < count; ++i) {
        const QVariantList list{i % 3, i, 1, QStringLiteral("Dettagli - Codice %1").arg(i),
                                QString(), QStringLiteral("Courier New"), i % 2 == 0, false, 8,
                                false, i % 5 == 0, -2147483640, 4, ElementProperties::KeepMarker,
                                i % 190, ElementProperties::KeepMarker, kinds[i % 4],
                                QStringLiteral("Dettagli - Codice"), i % 280, true, 30};
        if (!document.SetObjProperties(FormDocument::Create, list).ok)
            return false;
    }
    return SaveForm(document, path);
}

bool openAndSave(const QString &from, const QString &to)
{
    // A form that cannot be opened gives false without saving anything.
    const auto document = OpenForm(from);
    return document && SaveForm(*document, to);
}

} // namespace

class BenchFormFile : public QObject
{
    Q_OBJECT

private slots:
    void openAndSave_data()
    {
        QTest::addColumn<int>("elements");
        for (int elements : {100, 1000, 10000})
            QTest::addRow("%d elements", elements) << elements;
    }

    // The form is generated once per data row, outside QBENCHMARK, so only opening and saving are
    // timed; every iteration overwrites saved.mxt.
    void openAndSave()
    {
        QFETCH(int, elements);
        const QString from = m_folder.filePath(QStringLiteral("generated.mxt"));
        const QString to = m_folder.filePath(QStringLiteral("saved.mxt"));
        QVERIFY(writeForm(elements, from));
        QBENCHMARK {
            QVERIFY(::openAndSave(from, to));
        }
    }

private:
    QTemporaryDir m_folder;
};

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    App::setTitle(QStringLiteral("Quillet 2"));
    // Memory mode skips Qt Test; atoi gives 0 for text that is not a number, which writes and
    // saves an empty form.
    if (argc == 3 && qstrcmp(argv[1], "memory") == 0) {
        QTemporaryDir folder;
        const QString from = folder.filePath(QStringLiteral("generated.mxt"));
        const int elements = atoi(argv[2]);
        if (!writeForm(elements, from) || !openAndSave(from, folder.filePath(QStringLiteral("saved.mxt"))))
            return 1;
        std::printf("%d elements opened and saved\n", elements);
        return 0;
    }
    // Any other arguments go to Qt Test, which reads its own options from them.
    BenchFormFile bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_formfile.moc"
