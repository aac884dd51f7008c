-- The print-data database: the six tables a host fills with one document for the print
-- engine. Amounts are CURRENCY BLOB (exact, read as Currency) and start at 0, because the
-- engine adds to them; texts start as Null. Dates are stored as ISO text (yyyy-MM-dd).
--
-- The word BLOB gives the amounts no affinity, so SQLite keeps each value as it was written:
-- an integer, a real, or a text of every digit of the currency range (to 922337203685477.5807).
-- CURRENCY alone gives NUMERIC affinity, which turns a text of more digits than a double holds
-- into a REAL and loses the last ones.

CREATE TABLE "Dati personali" (
    "Denominazione" TEXT,
    "Indirizzo" TEXT,
    "Telefono 1" TEXT,
    "Telefono 2" TEXT,
    "Telefax" TEXT,
    "Cellulare" TEXT,
    "Codice Fiscale" TEXT,
    "Partita IVA" TEXT,
    "Partita IVA IntraCee" TEXT,
    "Indirizzo E-Mail" TEXT,
    "Indirizzo Sito Web" TEXT
);

CREATE TABLE "Intestatario" (
    "Denominazione" TEXT,
    "Indirizzo" TEXT,
    "Telefono 1" TEXT,
    "Telefono 2" TEXT,
    "Telefax" TEXT,
    "Cellulare" TEXT,
    "Codice Fiscale" TEXT,
    "Partita IVA" TEXT,
    "Partita IVA IntraCee" TEXT,
    "Indirizzo E-Mail" TEXT,
    "Indirizzo Sito Web" TEXT
);

CREATE TABLE "Documento" (
    "Tipo" TEXT,
    "Numero" TEXT,
    "Data di emissione" DATE,
    "Riferimento" TEXT,
    "Note" TEXT
);

-- Quantities and VAT rates are NUMERIC: an integer stays an integer, a fraction a real.
CREATE TABLE "Dettagli" (
    "Codice" TEXT,
    "Descrizione" TEXT,
    "Prezzo unitario" CURRENCY BLOB DEFAULT 0,
    "Quantità" NUMERIC DEFAULT 0,
    "Imponibile" CURRENCY BLOB DEFAULT 0,
    "Aliquota IVA" NUMERIC DEFAULT 0,
    "Imposta" CURRENCY BLOB DEFAULT 0,
    "Totale" CURRENCY BLOB DEFAULT 0
);

-- One record per VAT rate; its primary key is the index "PrimaryKey" of the engine.
CREATE TABLE "Riepiloghi" (
    "Aliquota IVA" NUMERIC NOT NULL PRIMARY KEY,
    "Imponibile" CURRENCY BLOB DEFAULT 0,
    "Imposta" CURRENCY BLOB DEFAULT 0,
    "Totale" CURRENCY BLOB DEFAULT 0
);

CREATE TABLE "Totali" (
    "Imponibile" CURRENCY BLOB DEFAULT 0,
    "Imposta" CURRENCY BLOB DEFAULT 0,
    "Totale Documento" CURRENCY BLOB DEFAULT 0,
    "Percentuale di sconto" NUMERIC DEFAULT 0,
    "Sconto" CURRENCY BLOB DEFAULT 0,
    "Acconti" CURRENCY BLOB DEFAULT 0,
    "Importo dovuto" CURRENCY BLOB DEFAULT 0
);
