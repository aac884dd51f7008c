/*
 * Builds the information screen's notice text, inserting the product name into two of its
 * paragraphs.
 */
#include "archive_manager/productnotice.h"

#include <QStringList>

namespace Dossaro {

QString productNotice(const QString &product)
{
    // The product name opens the first paragraph and ends the fourth; the other paragraphs are
    // fixed text.
    const QStringList paragraphs{
        product + QStringLiteral(" è un programma per la gestione dei negozi e delle piccole "
                                 "attività commerciali, concesso in licenza d'uso non esclusiva."),
        QStringLiteral("Questo programma è tutelato dalle leggi sul diritto d'autore e dai trattati "
                       "internazionali. La riproduzione o la distribuzione non autorizzata del "
                       "programma, o di parte di esso, sarà perseguita a norma di legge."),
        QStringLiteral("Il programma è fornito così com'è, senza garanzie di alcun genere, esplicite "
                       "o implicite, comprese quelle di idoneità a uno scopo particolare."),
        QStringLiteral("Prima di ogni operazione sugli archivi di ") + product
            + QStringLiteral(" si raccomanda di eseguire una copia di sicurezza dei dati."),
        QStringLiteral("Il produttore non risponde di danni diretti o indiretti derivanti dall'uso "
                       "del programma o dall'impossibilità di usarlo, né della perdita di dati."),
        QStringLiteral("Gli aggiornamenti del programma sono disponibili sul sito del produttore: "
                       "premere Aggiornamenti per visitarlo."),
    };
    // Joining with two CR LF pairs puts a blank line between paragraphs, and nothing is added
    // after the last one.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

} // namespace Dossaro
