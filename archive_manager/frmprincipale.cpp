/*
 * Builds the main window: a column of nine buttons, thirty archive check boxes tagged with their
 * tables, and status, origin and destination lines. Every button click first passes the access
 * gate shared with the program. A table row per button then either selects an operation mode,
 * ticking or unticking all boxes and writing the status, or runs a command. SetFormState next
 * enables boxes and buttons to match the mode. RunSelectedOperation runs the chosen operation
 * through this window's box, path, status and cursor accessors.
 */
#include "archive_manager/frmprincipale.h"

#include "archive_manager/accessgate.h"
#include "archive_manager/frminfoscreen.h"
#include "archive_manager/operations/archiveoperations.h"
#include "archive_manager/programpictures.h"
#include "archive_manager/windowdecor.h"
#include "common/routines.h"
#include "platform/ui/uiservices.h"
#include "platform/ui/waitservice.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <optional>

namespace Dossaro {

namespace {

constexpr int helpContext = 71;

using BoxValue = frmPrincipale::BoxValue;

// The buttons in index order. A row with a mode puts the window into it, ticks or unticks
// every box and writes its status; the other rows act in cmdOperazioni_Click.
struct OperationButton
{
    const char *caption;
    std::optional<Operation> mode;  // none: not a mode button
    BoxValue boxes;
    const char *status;
};

const char idleStatus[] = " Nessuna operazione in corso...";

// Indexed by ButtonIndex, so its rows and that enum must keep the same order. Annulla is a mode
// row for Operation::None: it unticks the boxes and restores the idle status.
const OperationButton operationButtons[frmPrincipale::buttonCount] = {
    {"&Backup", Operation::Backup, BoxValue::Ticked, " Selezionato Backup dei dati..."},
    {"&Ripristino", Operation::Restore, BoxValue::Unticked, " Selezionato Ripristino dei dati..."},
    {"&Svuotamento", Operation::Empty, BoxValue::Unticked, " Selezionato Svuotamento degli archivi..."},
    {"Rip&arazione", Operation::Repair, BoxValue::Ticked, " Selezionata Riparazione dell'archivio..."},
    {"&Informazioni", std::nullopt, {}, nullptr},
    {"A&vvio", std::nullopt, {}, nullptr},
    {"A&nnulla", Operation::None, BoxValue::Unticked, idleStatus},
    {"&Chiudi", std::nullopt, {}, nullptr},
    {"Ai&uto", std::nullopt, {}, nullptr},
};

// The Index of each button in cmdOperazioni.
enum ButtonIndex : int {
    // cmdOperazioni_Click refreshes the form state only for indexes below Chiudi, so Chiudi and
    // Aiuto must stay last.
    Backup, Ripristino, Svuotamento, Riparazione, Informazioni, Avvio, Annulla, Chiudi, Aiuto
};

// Top to bottom in the button column.
constexpr int columnOrder[frmPrincipale::buttonCount] = {
    Backup, Ripristino, Svuotamento, Riparazione, Avvio, Annulla, Chiudi, Informazioni, Aiuto};

// 1395 x 375 twips at 15 twips a pixel.
constexpr QSize buttonSize(93, 25);

} // namespace

frmPrincipale::frmPrincipale(const DossaroSettings &settings, AccessGate &gate, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_gate(gate)
{
    const QString title = QStringLiteral("Dossaro");
    setWindowTitle(title);

    auto *imgFondo = new BackgroundImage(this);
    ApplyBackground(imgFondo, m_settings.background.kind, m_settings.background.file);

    auto *imgLogoTelvar = new QLabel(this);
    imgLogoTelvar->setObjectName(QStringLiteral("imgLogoTelvar"));
    imgLogoTelvar->setPixmap(ProgramPictures::logo());

    auto *left = new QVBoxLayout;
    left->addWidget(createButtonColumn());
    left->addStretch();
    left->addWidget(imgLogoTelvar, 0, Qt::AlignHCenter);
    auto *right = new QVBoxLayout;
    right->addWidget(createArchiveBoxes());
    right->addWidget(createPathLines());
    auto *body = new QHBoxLayout;
    body->setContentsMargins(10, 10, 10, 10);
    body->setSpacing(12);
    body->addLayout(left);
    body->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new TitleBar(title, this));
    layout->addLayout(body);

    // Esc presses "A&nnulla", the window's cancel button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc goes through the same click path, so it also passes the access gate. It does nothing
    // while Annulla is disabled.
    connect(escape, &QShortcut::activated, this, [this] {
        if (cmdOperazioni[Annulla]->isEnabled())
            cmdOperazioni[Annulla]->click();
    });

    // Starts idle, matching SetFormState(None) without its cursor change: boxes, Avvio and Annulla
    // are disabled, while the mode and command buttons stay usable.
    DisableArchiveBoxes();
    cmdOperazioni[Avvio]->setEnabled(false);
    cmdOperazioni[Annulla]->setEnabled(false);
}

QWidget *frmPrincipale::createButtonColumn()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    for (int index = 0; index < buttonCount; ++index) {
        auto *button = new QPushButton(QString::fromUtf8(operationButtons[index].caption), column);
        // Object names carry the index; for example, A&vvio is cmdOperazioni_5.
        button->setObjectName(QStringLiteral("cmdOperazioni_%1").arg(index));
        button->setFixedSize(buttonSize);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, index] { cmdOperazioni_Click(index); });
        cmdOperazioni[index] = button;
    }
    // Widgets are placed in columnOrder while cmdOperazioni stays in index order, so Informazioni,
    // index 4, shows next to last.
    for (int index : columnOrder)
        layout->addWidget(cmdOperazioni[index]);
    return column;
}

QWidget *frmPrincipale::createArchiveBoxes()
{
    auto *group = new QGroupBox(QStringLiteral("Archivi"), this);
    auto *grid = new QGridLayout(group);
    constexpr int rows = 10;
    const auto &archives = ArchiveCatalog::archives();
    for (int index = 0; index < ArchiveCatalog::archiveCount; ++index) {
        auto *box = new QCheckBox(archives[index].captionText(), group);
        box->setObjectName(QStringLiteral("chkArchivio_%1").arg(index));
        box->setProperty("Tag", archives[index].tableName());
        // Fills columns of ten: box 0 goes to row 0 column 0, box 13 to row 3 column 1, and box 29
        // to row 9 column 2.
        grid->addWidget(box, index % rows, index / rows);
        chkArchivio[index] = box;
    }
    return group;
}

QWidget *frmPrincipale::createPathLines()
{
    auto *panel = new QWidget(this);
    auto *form = new QFormLayout(panel);
    form->setContentsMargins(0, 6, 0, 0);
    lblStato = new QLabel(QString::fromLatin1(idleStatus), panel);
    lblOrigine = new QLabel(panel);
    lblDestinazione = new QLabel(panel);
    for (QLabel *value : {lblStato, lblOrigine, lblDestinazione}) {
        value->setFrameShape(QFrame::StyledPanel);
        value->setMinimumWidth(360);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    lblStato->setObjectName(QStringLiteral("lblStato"));
    lblOrigine->setObjectName(QStringLiteral("lblOrigine"));
    lblDestinazione->setObjectName(QStringLiteral("lblDestinazione"));
    form->addRow(QStringLiteral("Stato"), lblStato);
    form->addRow(QStringLiteral("Origine"), lblOrigine);
    form->addRow(QStringLiteral("Destinazione"), lblDestinazione);
    return panel;
}

void frmPrincipale::cmdOperazioni_Click(int index)
{
    // Every button, even Chiudi or Aiuto, meets the gate first. False comes back only after Quit
    // was called, so nothing else may run.
    if (!CheckAccessPassword())
        return;  // the program is ending
    if (index < 0 || index >= buttonCount)
        return;

    const OperationButton &button = operationButtons[index];
    if (button.mode) {
        // The mode is remembered for Avvio and for the SetFormState call below.
        m_selectedOperation = *button.mode;
        SetArchiveBoxes(button.boxes);
        lblStato->setText(QString::fromUtf8(button.status));
    } else if (index == Informazioni) {
        showInformation();
    } else if (index == Avvio) {
        ExecuteOperation();
    } else if (index == Chiudi) {
        // Returns at once, so a closing window gets no SetFormState.
        close();
        return;
    } else if (index == Aiuto) {
        Common::ShowHelpTopic(helpContext);
    }

    // Indexes 0 to 6 get here, so Informazioni and Avvio also refresh the form with the current
    // mode, while Aiuto leaves it as it is.
    if (index < Chiudi)
        SetFormState(m_selectedOperation);
}

void frmPrincipale::EnableArchiveBoxes()
{
    for (QCheckBox *box : chkArchivio)
        box->setEnabled(true);
}

void frmPrincipale::DisableArchiveBoxes()
{
    for (QCheckBox *box : chkArchivio)
        box->setEnabled(false);
}

void frmPrincipale::SetArchiveBoxes(BoxValue value)
{
    for (QCheckBox *box : chkArchivio)
        box->setChecked(value == BoxValue::Ticked);
}

void frmPrincipale::SetFormState(Operation mode)
{
    // The application-wide wait cursor is set here and restored at the end of this same call, so
    // every case must fall through to the restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    switch (mode) {
    case Operation::None:
        DisableArchiveBoxes();
        break;
    case Operation::Backup:
    case Operation::Restore:
        EnableArchiveBoxes();
        lblOrigine->clear();
        lblDestinazione->clear();
        break;
    case Operation::Empty:
    case Operation::Repair:
        // Empty lets the user pick archives, while Repair keeps its all-ticked boxes locked. Both
        // work in place, so origin and destination both show the archive path.
        if (mode == Operation::Empty)
            EnableArchiveBoxes();
        else
            DisableArchiveBoxes();
        lblOrigine->setText(m_settings.ArchivePath);
        lblDestinazione->setText(m_settings.ArchivePath);
        break;
    }
    // Mode buttons are usable only when idle, and Avvio and Annulla only when a mode is chosen, so
    // another mode cannot be picked before Annulla.
    for (int index = Backup; index <= Riparazione; ++index)
        cmdOperazioni[index]->setEnabled(mode == Operation::None);
    cmdOperazioni[Avvio]->setEnabled(mode != Operation::None);
    cmdOperazioni[Annulla]->setEnabled(mode != Operation::None);
    QApplication::restoreOverrideCursor();
}

bool frmPrincipale::CheckAccessPassword()
{
    return m_gate.CheckAccessPassword();
}

void frmPrincipale::showInformation()
{
    // The window lives on the stack: exec blocks until it closes, and the window is destroyed when
    // this method returns.
    frmInfoScreen information(
        {QStringLiteral("Informazioni su Vestalia 2"), QStringLiteral("Dossaro"), m_settings.background},
        this);
    information.InitForm();
    information.exec();
}

void frmPrincipale::ExecuteOperation()
{
    // RunSelectedOperation receives the whole window and works through the accessors below, such
    // as archiveBoxes and the path lines.
    RunSelectedOperation(*this);
}

void frmPrincipale::setStatusText(const QString &text)
{
    lblStato->setText(text);
}

QString frmPrincipale::originText() const
{
    return lblOrigine->text();
}

void frmPrincipale::setOriginText(const QString &path)
{
    lblOrigine->setText(path);
}

QString frmPrincipale::destinationText() const
{
    return lblDestinazione->text();
}

void frmPrincipale::setDestinationText(const QString &path)
{
    lblDestinazione->setText(path);
}

QList<OperationWindow::ArchiveBox> frmPrincipale::archiveBoxes() const
{
    QList<OperationWindow::ArchiveBox> boxes;
    // One entry per box, in box order, pairing the table name from the box's Tag property with its
    // tick state.
    for (const QCheckBox *box : chkArchivio)
        boxes.append({box->property("Tag").toString(), box->isChecked()});
    return boxes;
}

void frmPrincipale::setBusyPointer(bool busy)
{
    // Unlike SetFormState's application-wide override, this sets the cursor on this window only;
    // false returns the window to its default cursor.
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void frmPrincipale::yieldToWindowSystem()
{
    UiServices::wait().yield();
}

} // namespace Dossaro
