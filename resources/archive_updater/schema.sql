-- The new format of the shop archive, from which the build writes the updater's empty
-- archive KELVO07.EMP. The field "VersionNumber" of "Telvar Software" is the format marker:
-- its default value 1 tells the updater that an archive is already in this format.
-- The updater copies the old rows field by field by position, so every layout begins with
-- the old layout's fields in their old order; fields of the new format go after them.
-- No field is required, so a row with empty fields arrives as it was.

CREATE TABLE "Anagrafica Azienda" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Articoli" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Banche" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Clienti" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Documenti di Trasporto" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Fatture" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Fornitori" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Impegni da Clienti" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Magazzini" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Materiali" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Movimentazioni di Magazzino" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Note di Credito" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Ordini a Fornitori" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Preventivi" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Rappresentanti" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Ricevute Fiscali" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Scadenze" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Statistiche" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Vendite al Banco" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Vettori" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Preferenze" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Promemoria" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Registro dei Corrispettivi" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Rubrica" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Tabella Aliquote IVA" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Tabella Categorie" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Tabella Colori" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Tabella Nazioni" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Tabella Promozioni" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Tabella Reparti Cassa" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Tabella Spese" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Tabella Tipi di Pagamento" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Tabella Unità di Misura" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Tabella Valute" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT);
CREATE TABLE "Archivio Acconti" ("Codice" INTEGER PRIMARY KEY, "Tipo Documento" TEXT, "Descrizione" TEXT);
CREATE TABLE "Archivio Righe di Dettaglio" ("Codice" INTEGER PRIMARY KEY, "Tipo Documento" TEXT, "Descrizione" TEXT);
CREATE TABLE "Temporaneo Righe di Dettaglio" ("Codice" INTEGER PRIMARY KEY, "Tipo Documento" TEXT, "Descrizione" TEXT);
CREATE TABLE "Tabella Sottocategorie" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT, "Categoria" TEXT);
CREATE TABLE "Telvar Software" ("Codice" INTEGER PRIMARY KEY, "Descrizione" TEXT, "VersionNumber" INTEGER DEFAULT 1);
