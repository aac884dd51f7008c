#pragma once

#include <QString>

#include <optional>

// What the programs tell the file dialog before showing it.
struct FileChooserRequest
{
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    // Pairs of description and pattern separated by '|', e.g. "Moduli (*.mxt)|*.mxt".
    QString filter;
    QString defaultExtension;  // without the dot, added when the chosen name has none
    QString fileName;          // proposed name
    QString initialFolder;
    // Open only: whether the chosen file must already exist. The archive tools choose the
    // destination of a backup through an Open dialog, so they turn it off.
    bool fileMustExist = true;
};

class FileChooserService
{
public:
    virtual ~FileChooserService() = default;
    // The chosen full path, or nothing when the user cancels. Save asks before it overwrites.
    virtual std::optional<QString> choose(const FileChooserRequest &request) = 0;
};

class QtFileChooserService : public FileChooserService
{
public:
    std::optional<QString> choose(const FileChooserRequest &request) override;
};

// "Moduli (*.mxt)|*.mxt" as QFileDialog wants it: "Moduli (*.mxt)".
QString qtFileFilter(const QString &filter);
