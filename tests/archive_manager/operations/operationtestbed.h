#pragma once

#include "platform/db/dbfile.h"
#include "tests/support/fakeuiservices.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// A program folder of its own, faked dialogs and message boxes, and the archive manager's
// messages, for as long as it lives.
class OperationTestBed
{
public:
    OperationTestBed();
    ~OperationTestBed();

    bool isValid() const { return m_folder.isValid(); }
    QString folder() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // The files in the program folder, sorted.
    QStringList files() const;
    // The message boxes shown so far, as "title: text".
    QStringList messages() const;

    // The answers of the dialogs: the chosen paths in turn, then Yes at the confirmation.
    void choose(const QStringList &paths);
    void answerYes() { ui.messageBox.answers.enqueue(MessageAnswer::Yes); }

    // Runs body in a child process that ends right after the given step of a file
    // replacement, as a program killed there would (DbFile::setStepHook). The test fails
    // unless the child reached the step.
    static void runUntilStep(DbFile::Step step, const std::function<void()> &body);

    FakeUiServices ui;

private:
    QTemporaryDir m_folder;
};
