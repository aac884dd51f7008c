/*
 * Runs the updater's one window as a small state machine over WizardState. The constructor builds
 * the status text and four buttons, and every click goes through cmd_Comando_Click; FormMenu then
 * enables the buttons from m_formState. StartConversion takes the conversion through its steps in
 * a fixed order: pick an existing old archive, settle its lock and read its format marker, make
 * the work copy from the template, ask for confirmation, hold the archive and convert into the
 * work copy, then put it in place. Each early exit goes to backToIdle, to refuseConverted (which
 * quits) or to reportFailure (which leaves the working state). The UpdaterFiles object lives for
 * the whole of StartConversion, so its destructor releases the lock and removes a work copy still
 * held, whichever return is taken.
 */
#include "archive_updater/frm_principale.h"

#include "archive_manager/frminfoscreen.h"
#include "archive_updater/conversionearchivi.h"
#include "archive_updater/kelvo07module.h"
#include "archive_updater/updaterfiles.h"
#include "common/app.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/uiservices.h"
#include "platform/ui/waitservice.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace Kelvo07 {

using namespace mdl_ConversioneArchivi;

namespace {

// Indexed by the Button enum in the constructor's loop, so the order must stay Avvio, Annulla,
// Informazioni, Esci.
const char *const buttonCaptions[] = {"&Avvio", "A&nnulla", "&Informazioni", "&Esci"};

// The status that reportFailure leaves behind after any failed step.
const QString failedStatus = QStringLiteral(
    "Aggiornamento dell'archivio non eseguito: il file archivio originale non è stato modificato.");

// The hourglass for as long as the conversion runs, however it ends.
class BusyPointer
{
public:
    // The destructor restores the cursor, so an early return from the busy block in
    // StartConversion still restores it. Copying is deleted so that each override is restored
    // exactly once.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

// The dialog does not require the file to exist; StartConversion's loop checks that itself. An
// empty result is taken as a cancel.
std::optional<QString> chooseOldArchive()
{
    FileChooserRequest request;
    request.mode = FileChooserRequest::Mode::Open;
    request.title = QStringLiteral("Selezione del file di origine");
    request.filter = QStringLiteral("Archivio (*.mdb)|*.mdb");
    request.defaultExtension = QStringLiteral("mdb");
    request.fileName = QStringLiteral("Mercalia_2.MDB");
    request.initialFolder = App::path();
    request.fileMustExist = false;
    return UiServices::fileChooser().choose(request);
}

// The runtime writes a number with a leading blank in place of a plus sign.
QString numberText(int number)
{
    // For example, 5 gives " 5", 0 gives " 0" and -5 gives "-5".
    return number < 0 ? QString::number(number) : u' ' + QString::number(number);
}

} // namespace

// An empty quit function is replaced by QCoreApplication::quit, so m_quit is always callable.
frm_Principale::frm_Principale(std::function<void()> quit, QWidget *parent)
    : QWidget(parent)
    , m_quit(quit ? std::move(quit) : [] { QCoreApplication::quit(); })
{
    setWindowTitle(QStringLiteral("Kelvo07"));

    lbl_Titolo = new QLabel(QStringLiteral("Mercalia 2 - Kelvo07"), this);
    QFont titleFont(QStringLiteral("Arial"), 14, QFont::Bold);
    lbl_Titolo->setFont(titleFont);
    Label1 = new QLabel(this);
    Label1->setFrameShape(QFrame::HLine);

    txt_Campo = new QPlainTextEdit(QStringLiteral("Utilità di Conversione Archivi"), this);
    txt_Campo->setReadOnly(true);
    txt_Campo->setMinimumSize(380, 200);

    auto *buttons = new QVBoxLayout;
    for (int i = 0; i < int(cmd_Comando.size()); ++i) {
        cmd_Comando[i] = new QPushButton(QString::fromUtf8(buttonCaptions[i]), this);
        cmd_Comando[i]->setAutoDefault(false);
        // i is captured by value, so each button reports its own index.
        connect(cmd_Comando[i], &QPushButton::clicked, this, [this, i] { cmd_Comando_Click(i); });
        buttons->addWidget(cmd_Comando[i]);
    }
    buttons->addStretch();
    // "A&nnulla" is the window's cancel button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        // Escape does nothing while Annulla is disabled, that is, in the idle state.
        if (cmd_Comando[Annulla]->isEnabled())
            cmd_Comando[Annulla]->click();
    });

    auto *body = new QHBoxLayout;
    body->addWidget(txt_Campo, 1);
    body->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbl_Titolo);
    layout->addWidget(Label1);
    layout->addLayout(body);

    // Form_Load
    m_formState = WizardState::Idle;
    setStatus(GetStatusText(WizardState::Idle));
    FormMenu();
}

// Esci and unknown indexes return before FormMenu. Every other button refreshes the buttons from
// whatever state its action left.
void frm_Principale::cmd_Comando_Click(int index)
{
    switch (index) {
    case Avvio:
        m_formState = WizardState::Working;
        setStatus(GetStatusText(WizardState::Working));
        StartConversion();
        break;
    case Annulla:
        m_formState = WizardState::Idle;
        setStatus(GetStatusText(WizardState::Idle));
        break;
    case Informazioni: {
        // Shown modally; the switch goes on only after the screen is closed.
        Dossaro::frmInfoScreen info(kelvo07InfoScreen(), this);
        info.InitForm();
        info.exec();
        break;
    }
    case Esci:
        m_quit();
        return;
    default:
        return;
    }
    FormMenu();
}

void frm_Principale::FormMenu()
{
    // A converted archive keeps the working state's buttons: "A&nnulla" leads back to the start.
    cmd_Comando[Avvio]->setEnabled(m_formState == WizardState::Idle);
    cmd_Comando[Annulla]->setEnabled(m_formState != WizardState::Idle);
}

void frm_Principale::StartConversion()
{
    // The loop repeats until an existing file is picked or the dialog is cancelled.
    std::optional<QString> oldArchive;
    for (;;) {
        setStatus(QStringLiteral("Selezione del file di origine in corso..."));
        oldArchive = chooseOldArchive();
        if (!oldArchive)
            return backToIdle();
        setStatus(QStringLiteral("Controllo esistenza origine in corso..."));
        if (QFileInfo(*oldArchive).isFile())
            break;
        UiServices::messageBox().show(QStringLiteral("File non trovato!"), MessageStyle::Critical,
                                      QStringLiteral("Errore in Origine"));
    }

    // An archive already in the new format is refused before any file is made for it.
    int marker = 0;
    DbError error;
    // Any failure here is shown with its error number, before any file has been made.
    if (!ArchiveLock::settle(*oldArchive, &error) || !ReadArchiveFormat(*oldArchive, &marker, &error))
        return reportUnexpected(error);
    if (marker == 1)
        return refuseConverted();

    setStatus(QStringLiteral("Controllo esistenza destinazione in corso..."));
    UpdaterFiles files(*oldArchive);
    UpdaterMessage refusal;
    if (!files.makeWorkCopy(&refusal))
        return reportFailure(refusal.title, refusal.text);

    // If the answer is not Yes, the work copy just made is removed when files goes out of scope.
    if (UiServices::messageBox().show(QStringLiteral("Confermi l'operazione?"),
                                      MessageStyle::YesNo + MessageStyle::Exclamation,
                                      QStringLiteral("Aggiornamento Database"))
        != MessageAnswer::Yes)
        return backToIdle();

    // Held from here to the end: the shop programs write freely while the question waits.
    ConversionOutcome outcome;
    {
        // The cursor is restored when this block ends, so the message boxes that follow show a
        // normal pointer.
        BusyPointer busy;
        UiServices::wait().yield();
        if (!files.holdArchive(&refusal))
            return reportFailure(refusal.title, refusal.text);
        outcome = ConvertArchive(files.heldArchive(), files.workCopy());
    }
    // ConvertArchive reads the marker again under the hold, so a marker of 1 found only at this
    // point still quits.
    switch (outcome.result) {
    case ConversionOutcome::AlreadyConverted:
        return refuseConverted();
    case ConversionOutcome::Failed:
        return reportUnexpected(outcome.error);
    case ConversionOutcome::Converted:
        break;
    }
    // The conversion has succeeded, but only putInPlace swaps the files. A refusal here leaves the
    // window in the working state.
    if (!files.putInPlace(&refusal))
        return reportFailure(refusal.title, refusal.text);
    m_formState = WizardState::Converted;
    FormMenu();
    // When rows were skipped, their list replaces the plain success text.
    setStatus(outcome.skipped.isEmpty() ? GetStatusText(WizardState::Converted) : GetSkippedRowsText(outcome.skipped));
}

void frm_Principale::setStatus(const QString &text)
{
    // The texts are written with CR LF; the text field wants plain line breaks.
    QString shown = text;
    // For example, "a\r\nb" is shown as "a\nb".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txt_Campo->setPlainText(shown);
}

// A cancelled file dialog or a refusal puts the window back to its start.
void frm_Principale::backToIdle()
{
    m_formState = WizardState::Idle;
    FormMenu();
    setStatus(GetStatusText(WizardState::Idle));
}

// The updater ends: there is nothing left to do with this archive.
void frm_Principale::refuseConverted()
{
    UiServices::messageBox().show(QStringLiteral("Impossibile aggiornare ulteriormente il file archivio."),
                                  MessageStyle::Exclamation, QStringLiteral("Attenzione!"));
    // This quits even from inside StartConversion; its UpdaterFiles is still destroyed when that
    // function returns.
    m_quit();
}

void frm_Principale::reportUnexpected(const DbError &error)
{
    // Error number 5 gives the title "Errore non previsto n.  5", with two blanks, because
    // numberText adds its own.
    reportFailure(QStringLiteral("Errore non previsto n. ") + numberText(error.number),
                  QStringLiteral("Errore non previsto: \r\n") + error.text);
}

// The window stays in the working state, with "A&nnulla" to start again.
void frm_Principale::reportFailure(const QString &title, const QString &text)
{
    // Neither the state nor the buttons change, so Annulla stays enabled.
    UiServices::messageBox().show(text, MessageStyle::Critical, title);
    setStatus(failedStatus);
}

} // namespace Kelvo07
