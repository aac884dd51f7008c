// printrun_record DATABASE FORM TEXTS: runs the print job of a filled print-data database on
// a recording printer and keeps what it printed, for the baseline to paint.

#include "printedtexts.h"

#include "platform/print/recordingpagesink.h"
#include "print_engine/frm_stampa.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4) {
        QTextStream(stderr) << "uso: printrun_record DATABASE MODULO TESTI" << Qt::endl;
        return 2;
    }
    RecordingPageSink printer;
    Quilprn::frm_Stampa window(printer);
    const Quilprn::EngineResult result = window.InitForm(arguments.at(1), arguments.at(2), QString(), 1);
    if (!result.isOk()) {
        QTextStream(stderr) << "stampa non riuscita, errore " << result.number << ": "
                            << result.text << Qt::endl;
        return 1;
    }
    return PrintedTexts::save(arguments.at(3), printer.pages()) ? 0 : 1;
}
