#pragma once

#include "print_engine/engineresult.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace Quilprn {

class PropertyBag;

// The print engine control. A host sets the five properties, has the control empty and seed
// the print-data database, writes one document into it and calls Start. Every member reports
// its failure to the host as an EngineResult; none throws.
class QPEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint16 Copies READ Copies WRITE SetCopies NOTIFY propertyChanged)
    Q_PROPERTY(QString DatabasePath READ DatabasePath WRITE SetDatabasePath NOTIFY propertyChanged
                   DESIGNABLE false)
    Q_PROPERTY(qint16 Destination READ Destination WRITE SetDestination NOTIFY propertyChanged)
    Q_PROPERTY(QString ModuleFile READ ModuleFile WRITE SetModuleFile NOTIFY propertyChanged
                   DESIGNABLE false)
    Q_PROPERTY(QString WindowTitle READ WindowTitle WRITE SetWindowTitle NOTIFY propertyChanged)

public:
    // The members' dispatch identifiers, as hosts that call by number know them.
    enum DispatchId : qint32 {
        DispIdShowAboutBox = -552,
        DispIdCopies = 0x68030004,
        DispIdDatabasePath = 0x68030003,
        DispIdDestination = 0x68030002,
        DispIdModuleFile = 0x68030001,
        DispIdWindowTitle = 0x68030000,
        DispIdInitDataBase = 0x6003000E,
        DispIdStart = 0x6003000F,
    };
    Q_ENUM(DispatchId)

    // What Start does by Destination; the property itself holds any number a host sets.
    enum class DestinationKind : qint16 { Print = 0, Preview = 1 };

    struct InvokeResult
    {
        EngineResult status;
        QVariant value; // a property's value for a read, otherwise empty
    };

    explicit QPEngine(QObject *parent = nullptr);
    ~QPEngine() override;

    // Instances alive in this process; the library may be unloaded when it is 0.
    static int liveInstanceCount();

    qint16 Copies() const { return m_Copies; }
    QString DatabasePath() const { return m_DatabasePath; }
    qint16 Destination() const { return m_Destination; }
    QString ModuleFile() const { return m_ModuleFile; }
    QString WindowTitle() const { return m_WindowTitle; }

    // Values are stored as given: the control checks none of them.
    void SetCopies(qint16 iNewValue);
    void SetDatabasePath(const QString &sNewValue);
    void SetDestination(qint16 iNewValue);
    void SetModuleFile(const QString &sNewValue);
    void SetWindowTitle(const QString &sNewValue);

    // Empties the print-data database at DatabasePath and gives each one-record table a record
    // of defaults, all in one transaction.
    EngineResult InitDataBase();
    // Prints (Destination 0) or previews (1) the document; any other destination does nothing.
    EngineResult Start();
    EngineResult ShowAboutBox();

    // Where Destination 0 prints: the default printer, or the PDF file at `path` when it is
    // not empty. A call for hosts and tests, not a property: it is never saved.
    void setPdfOutput(const QString &path) { m_pdfOutput = path; }
    // An unattended host (a script, a batch job) has no print window: Start returns as soon as
    // the job is over, its outcome in the result. Such a run needs a QGuiApplication only;
    // the print window, the preview and the about box need a QApplication.
    void setUnattended(bool unattended) { m_unattended = unattended; }

    // The host's property bag: a new control takes the defaults, a loaded one reads its bag,
    // saving writes every property that differs from its default.
    void UserControl_InitProperties();
    EngineResult UserControl_ReadProperties(const PropertyBag &PropBag);
    EngineResult UserControl_WriteProperties(PropertyBag &PropBag) const;

    // Calls a member by its dispatch identifier: a property is read with no argument and set
    // with one; a method takes none.
    InvokeResult invoke(int dispId, const QVariantList &args = {});

signals:
    // The container's notice that a property changed, by the property's name.
    void propertyChanged(const QString &propertyName);

private:
    // Every let stores the value as given and tells the container.
    template <typename T>
    void storeProperty(T &field, const T &value, const char *name)
    {
        field = value;
        emit propertyChanged(QLatin1String(name));
    }

    EngineResult runPrintJob();
    static EngineResult checkApplication(bool opensWindows);
    EngineResult openPreview();
    void showAboutBoxWindow();

    qint16 m_Copies = 0;
    QString m_DatabasePath;
    qint16 m_Destination = 0;
    QString m_ModuleFile;
    QString m_WindowTitle;

    QString m_pdfOutput;
    bool m_unattended = false;
};

} // namespace Quilprn
