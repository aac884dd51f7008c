#pragma once

#include "archive_manager/archivecatalog.h"
#include "archive_manager/operations/operationwindow.h"
#include "archive_manager/settings.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace Dossaro {

class AccessGate;

// The main window: pick an operation (its mode), adjust the archive boxes, start it with
// "A&vvio" or leave it with "A&nnulla". The access gate runs before every button.
class frmPrincipale : public QWidget, public OperationWindow
{
public:
    // The Value that SetArchiveBoxes gives every archive box.
    enum class BoxValue { Unticked, Ticked };
    static constexpr int buttonCount = 9;

    frmPrincipale(const DossaroSettings &settings, AccessGate &gate, QWidget *parent = nullptr);

    void cmdOperazioni_Click(int index);

    void EnableArchiveBoxes();
    void DisableArchiveBoxes() override;
    void SetArchiveBoxes(BoxValue value);
    // The look of a mode: which boxes and buttons are enabled, and the path labels.
    void SetFormState(Operation mode) override;

    Operation SelectedOperation() const override { return m_selectedOperation; }
    void setSelectedOperation(Operation operation) override { m_selectedOperation = operation; }
    QString ArchivePath() const override { return m_settings.ArchivePath; }
    bool CheckAccessPassword() override;

    // What the operations read and write while they run.
    void setStatusText(const QString &text) override;
    QString originText() const override;
    void setOriginText(const QString &path) override;
    QString destinationText() const override;
    void setDestinationText(const QString &path) override;
    QList<OperationWindow::ArchiveBox> archiveBoxes() const override;
    void setBusyPointer(bool busy) override;
    void yieldToWindowSystem() override;

    std::array<QPushButton *, buttonCount> cmdOperazioni{};
    std::array<QCheckBox *, ArchiveCatalog::archiveCount> chkArchivio{};
    QLabel *lblStato = nullptr;
    QLabel *lblOrigine = nullptr;
    QLabel *lblDestinazione = nullptr;

private:
    void ExecuteOperation();
    void showInformation();
    QWidget *createButtonColumn();
    QWidget *createArchiveBoxes();
    QWidget *createPathLines();

    DossaroSettings m_settings;
    AccessGate &m_gate;
    Operation m_selectedOperation = Operation::None;
};

} // namespace Dossaro
