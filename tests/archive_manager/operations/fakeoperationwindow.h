#pragma once

#include "archive_manager/operations/operationwindow.h"

#include <QStringList>

#include <functional>

// Records what an operation does to the main window; the boxes are the thirty archives,
// ticked as the test sets them.
class FakeOperationWindow : public Dossaro::OperationWindow
{
public:
    FakeOperationWindow(Dossaro::Operation mode, const QString &archivePath);

    // Ticks exactly the boxes of these tables.
    void tickOnly(const QStringList &tables);
    void tickAll(bool ticked);

    void setStatusText(const QString &text) override
    {
        statusTexts.append(text);
        if (onStatus)
            onStatus(text);
    }
    QString originText() const override { return origin; }
    void setOriginText(const QString &path) override { origin = path; }
    QString destinationText() const override { return destination; }
    void setDestinationText(const QString &path) override { destination = path; }
    QList<ArchiveBox> archiveBoxes() const override { return boxes; }
    void DisableArchiveBoxes() override { boxesEnabled = false; }
    void SetFormState(Dossaro::Operation mode) override { formStates.append(mode); }
    Dossaro::Operation SelectedOperation() const override { return selectedOperation; }
    void setSelectedOperation(Dossaro::Operation operation) override { selectedOperation = operation; }
    bool CheckAccessPassword() override
    {
        ++gateCalls;
        return gateGrants;
    }
    void setBusyPointer(bool busy) override
    {
        this->busy = busy;
        pointerChanges.append(busy);
    }
    void yieldToWindowSystem() override { ++yields; }
    QString ArchivePath() const override { return archivePath; }

    QList<ArchiveBox> boxes;
    QStringList statusTexts;
    // Runs at every status text, before the step it announces.
    std::function<void(const QString &)> onStatus;
    QString origin;
    QString destination;
    QList<Dossaro::Operation> formStates;
    Dossaro::Operation selectedOperation;
    bool boxesEnabled = true;
    bool gateGrants = true;
    int gateCalls = 0;
    bool busy = false;
    QList<bool> pointerChanges;  // every setBusyPointer, in order
    int yields = 0;
    QString archivePath;
};
