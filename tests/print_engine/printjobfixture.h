#pragma once

#include "formfixture.h"

#include "platform/db/database.h"
#include "platform/db/printdataschema.h"
#include "print_engine/host/documentfile.h"
#include "print_engine/host/documentwriter.h"
#include "print_engine/frm_documento.h"
#include "print_engine/printdatareset.h"
#include "tests/support/modalanswerer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

// Print jobs for the print run's tests: a print-data database holding one document, as a host
// leaves it before Start, and one-field forms.
namespace PrintJobFixture {

inline const QString sampleForm = QStringLiteral(QUIL_SOURCE_DIR "/resources/samples/fattura.mxt");
inline const QString sampleInvoice =
    QStringLiteral(QUIL_SOURCE_DIR "/resources/samples/fattura-esempio.txt");

// The previews on screen: the windows a Start with the preview destination opened and the user
// has not closed yet.
inline QList<Quilprn::frm_Documento *> openPreviews()
{
    QList<Quilprn::frm_Documento *> previews;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *preview = qobject_cast<Quilprn::frm_Documento *>(window); preview && preview->isVisible())
            previews << preview;
    return previews;
}

// The one preview on screen; none when there is none or more than one.
inline Quilprn::frm_Documento *onlyPreview()
{
    const QList<Quilprn::frm_Documento *> previews = openPreviews();
    return previews.size() == 1 ? previews.front() : nullptr;
}

// A document in the host's text format, read from lines or from a file.
inline bool makeDatabase(const QString &path, const Quilprn::DocumentFile &document)
{
    QString error;
    return PrintDataSchema::createDatabase(path) && Quilprn::PrintDataReset::run(path).isOk()
           && Quilprn::DocumentWriter::write(path, document, &error);
}

inline bool makeDatabase(const QString &path, const QStringList &documentLines)
{
    Quilprn::DocumentFile document;
    QString error;
    return Quilprn::DocumentFile::parse(documentLines, &document, &error) && makeDatabase(path, document);
}

// Document lines whose only column is "Codice": C1, C2, ...
inline QStringList codeLines(int count)
{
    QStringList lines{QStringLiteral("[Dettagli]"), QStringLiteral("Codice")};
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("C%1").arg(i));
    return lines;
}

// A form of the given fields, with the given margins in millimetres.
inline bool writeForm(const QString &path, const QList<QStringList> &blocks, int marginTop = 0,
                      int marginLeft = 0)
{
    QStringList lines = FormFixture::header(QStringLiteral(" %1 ").arg(marginTop));
    lines[11] = LabelledLine::make(QStringLiteral("Margin Left"), QStringLiteral(" %1 ").arg(marginLeft));
    for (const QStringList &block : blocks)
        lines += block;
    return FormFixture::write(path, lines);
}

inline QStringList field(const QString &key, int left, int top)
{
    FormFixture::Element element;
    element.key = key;
    element.dataField = key;
    element.left = QStringLiteral(" %1 ").arg(left);
    element.top = QStringLiteral(" %1 ").arg(top);
    return FormFixture::block(element);
}

// Answers the print window that the next Start shows: keeps its texts in `shown` and closes it.
// The window is waited for `patienceMs` at most.
inline void closePrintWindowKeepingTexts(QStringList *shown, int patienceMs = 5000)
{
    ModalAnswerer::answerNextModal([shown](QWidget *window) {
        for (const QLabel *label : window->findChildren<QLabel *>())
            *shown << label->text();
        window->findChild<QPushButton *>()->click();
    }, patienceMs);
}

// A job whose form or data cannot be read, for a `_data` function: what spoils it, the error
// number the run gives and the start of the reason the window shows.
inline void addUnreadableJobs()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("formExists");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing form") << QString() << false << 53
                                  << "Impossibile leggere il file modulo:";
    QTest::newRow("text for an amount")
        << R"(UPDATE "Dettagli" SET "Imponibile" = 'dieci' WHERE "Codice" = 'C31')" << true
        << 13 << "Impossibile leggere i dati da stampare:";
}

// 40 codes through a form of codes, spoilt as the current `_data` row says.
inline bool makeUnreadableJob(const QString &database, const QString &form)
{
    QFETCH(QString, damage);
    QFETCH(bool, formExists);
    if (!makeDatabase(database, codeLines(40)))
        return false;
    if (!damage.isEmpty()) {
        Database spoilt;
        if (!spoilt.open(database) || !spoilt.execute(damage))
            return false;
    }
    return !formExists || writeForm(form, {field("Dettagli - Codice", 10, 50)});
}

} // namespace PrintJobFixture
