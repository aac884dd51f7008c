/*
 * Implements the control a host drives by direct calls or by dispatch number. The setters store a
 * value and emit propertyChanged. Start, InitDataBase, ShowAboutBox, the two bag calls and invoke
 * run their work inside guarded, which turns any C++ exception into an internal-error
 * EngineResult. The propertyDefaults list gives the order and the defaults for construction, for
 * reading a PropertyBag and for writing one. A process-wide counter of live controls tells the
 * library, together with LibraryWindows, when it may be unloaded.
 */
#include "print_engine/qpengine.h"

#include "platform/print/printerpagesink.h"
#include "platform/print/printqueueoutput.h"
#include "print_engine/enginevalue.h"
#include "print_engine/frm_aboutbox.h"
#include "print_engine/frm_documento.h"
#include "print_engine/frm_stampa.h"
#include "print_engine/librarywindows.h"
#include "print_engine/printdatareset.h"
#include "print_engine/printjob.h"
#include "print_engine/propertybag.h"

#include <QApplication>
#include <QMetaProperty>

#include <atomic>
#include <exception>
#include <memory>
#include <utility>

namespace Quilprn {

namespace {

// Atomic, so controls created and destroyed on different threads, and liveInstanceCount reading
// it, need no lock.
std::atomic<int> liveInstances{0};

// name is both the Qt property name and the bag key. value is the default that the bag's
// writeProperty compares against, so a property equal to it is left out of the bag.
struct PropertyDefault
{
    const char *name;
    QVariant value;
};

// The properties in the order the bag is read and written; the keys are their names.
const QList<PropertyDefault> &propertyDefaults()
{
    // A function-local static, built once on first use. The qint16 defaults match the Q_PROPERTY
    // types of Copies and Destination.
    static const QList<PropertyDefault> defaults{
        {"Copies", QVariant::fromValue<qint16>(1)},
        {"DatabasePath", QString()},
        {"Destination", QVariant::fromValue(qint16(QPEngine::DestinationKind::Print))},
        {"ModuleFile", QString()},
        {"WindowTitle", QStringLiteral("Quillet 2 - Anteprima di stampa")},
    };
    return defaults;
}

enum class MemberKind { Property, Method };

// kind says which of propertyName and method applies; the other is null in the members table.
struct Member
{
    QPEngine::DispatchId id;
    MemberKind kind;
    const char *propertyName;
    EngineResult (QPEngine::*method)();
};

// findMember scans this table in order, so the first entry with a matching id wins; the order of
// entries matters for nothing else.
const Member members[] = {
    {QPEngine::DispIdShowAboutBox, MemberKind::Method, nullptr, &QPEngine::ShowAboutBox},
    {QPEngine::DispIdCopies, MemberKind::Property, "Copies", nullptr},
    {QPEngine::DispIdDatabasePath, MemberKind::Property, "DatabasePath", nullptr},
    {QPEngine::DispIdDestination, MemberKind::Property, "Destination", nullptr},
    {QPEngine::DispIdModuleFile, MemberKind::Property, "ModuleFile", nullptr},
    {QPEngine::DispIdWindowTitle, MemberKind::Property, "WindowTitle", nullptr},
    {QPEngine::DispIdInitDataBase, MemberKind::Method, nullptr, &QPEngine::InitDataBase},
    {QPEngine::DispIdStart, MemberKind::Method, nullptr, &QPEngine::Start},
};

// Returns null for an id not in the table, which invoke reports as unknownMember.
const Member *findMember(int dispId)
{
    for (const Member &member : members) {
        if (member.id == dispId)
            return &member;
    }
    return nullptr;
}

// Declared only: the two specializations below cover the result types guarded is used with, and a
// call with any other type fails to link.
template <typename Result>
Result failure(const EngineResult &error);

template <>
EngineResult failure(const EngineResult &error)
{
    return error;
}

template <>
QPEngine::InvokeResult failure(const EngineResult &error)
{
    return {error, QVariant()};
}

// The host's side of the boundary knows nothing of C++ exceptions.
template <typename Call>
auto guarded(Call &&call) noexcept -> decltype(call())
{
    using Result = decltype(call());
    // guarded is noexcept and catches everything, so no exception crosses into the host; e.what()
    // is decoded with the local 8-bit encoding.
    try {
        return call();
    } catch (const std::exception &e) {
        return failure<Result>(EngineError::internalError(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        return failure<Result>(EngineError::internalError(QStringLiteral("eccezione sconosciuta")));
    }
}

// For example, a failed conversion for Copies gets " (proprietà Copies)" appended to its text.
EngineResult namingProperty(EngineResult status, const char *name)
{
    status.text += QStringLiteral(" (proprietà %1)").arg(QLatin1String(name));
    return status;
}

} // namespace

QPEngine::QPEngine(QObject *parent)
    : QObject(parent)
{
    ++liveInstances;
    // setProperty emits propertyChanged for each default, but nothing can be connected to a
    // control still being constructed.
    UserControl_InitProperties();
}

// Previews stay open: they are the library's (see LibraryWindows).
QPEngine::~QPEngine()
{
    --liveInstances;
}

int QPEngine::liveInstanceCount()
{
    return liveInstances;
}

// Each setter emits propertyChanged even when the new value equals the old one.
void QPEngine::SetCopies(qint16 iNewValue)
{
    storeProperty(m_Copies, iNewValue, "Copies");
}

void QPEngine::SetDatabasePath(const QString &sNewValue)
{
    storeProperty(m_DatabasePath, sNewValue, "DatabasePath");
}

void QPEngine::SetDestination(qint16 iNewValue)
{
    storeProperty(m_Destination, iNewValue, "Destination");
}

void QPEngine::SetModuleFile(const QString &sNewValue)
{
    storeProperty(m_ModuleFile, sNewValue, "ModuleFile");
}

void QPEngine::SetWindowTitle(const QString &sNewValue)
{
    storeProperty(m_WindowTitle, sNewValue, "WindowTitle");
}

EngineResult QPEngine::InitDataBase()
{
    return guarded([this] { return PrintDataReset::run(m_DatabasePath); });
}

EngineResult QPEngine::Start()
{
    return guarded([this] {
        // Any qint16 the host set is cast as it stands. Destination 2, for example, reaches the
        // default branch and Start reports success having done nothing.
        switch (DestinationKind(m_Destination)) {
        case DestinationKind::Print: {
            // Printing needs a QApplication only when the print window will open. An unattended
            // run asks only for a QGuiApplication.
            const EngineResult ready = checkApplication(!m_unattended);
            return ready.isOk() ? runPrintJob() : ready;
        }
        case DestinationKind::Preview: {
            const EngineResult ready = checkApplication(true);
            return ready.isOk() ? openPreview() : ready;
        }
        default:
            return EngineResult::ok();
        }
    });
}

EngineResult QPEngine::ShowAboutBox()
{
    return guarded([this] {
        const EngineResult ready = checkApplication(true);
        if (ready.isOk())
            showAboutBoxWindow();
        // The box opens only after a successful check, and the check's result is returned either
        // way.
        return ready;
    });
}

// Pages are drawn with fonts, which need a QGuiApplication; windows need a QApplication. A
// host without them gets an error instead of the toolkit's abort.
EngineResult QPEngine::checkApplication(bool opensWindows)
{
    QCoreApplication *application = QCoreApplication::instance();
    // The window check comes first, so a host with only a QGuiApplication gets the QApplication
    // message. A QApplication is also a QGuiApplication, so it passes both checks; with no
    // application instance, both casts yield null.
    if (opensWindows && !qobject_cast<QApplication *>(application))
        return EngineError::invalidCall(
            QStringLiteral("Il programma ospite non ha un'applicazione Qt con finestre (QApplication): "
                           "il motore di stampa non può aprire le sue finestre."));
    if (!qobject_cast<QGuiApplication *>(application))
        return EngineError::invalidCall(
            QStringLiteral("Il programma ospite non ha un'applicazione Qt grafica (QGuiApplication): "
                           "il motore di stampa non può disegnare le pagine."));
    return EngineResult::ok();
}

// The print window runs the whole job, then says how it went until the user closes it; an
// unattended run has no window. The host may delete the control meanwhile (the run yields to
// the event loop): from here on nothing of the control is touched, the job gets copies of its
// properties.
EngineResult QPEngine::runPrintJob()
{
    const bool unattended = m_unattended;
    const QString databasePath = m_DatabasePath;
    const QString moduleFile = m_ModuleFile;
    const QString windowTitle = m_WindowTitle;
    const qint16 copies = m_Copies;
    // With no PDF path, pages go to the print queue, and the queue job takes the window title. The
    // sink lives until this function returns, which outlasts the job and the window that use it.
    const auto printer = m_pdfOutput.isEmpty()
                             ? std::make_unique<PrinterPageSink>(
                                 std::make_unique<PrintQueueOutput>(windowTitle))
                             : std::make_unique<PrinterPageSink>(m_pdfOutput);
    if (unattended)
        return PrintJob(*printer).run(databasePath, moduleFile, copies);
    frm_Stampa window(*printer);
    // InitForm runs the whole job. The window is shown only when there is a report to show, and
    // the job's result is returned whether or not it was shown.
    const EngineResult result = window.InitForm(databasePath, moduleFile, windowTitle, copies);
    if (window.hasReport())
        window.exec();
    return result;
}

// The preview is modeless: Start returns at once and the window lives until the user closes
// it, whatever becomes of the control. Earlier previews stay open beside the new one.
EngineResult QPEngine::openPreview()
{
    auto preview = std::make_unique<frm_Documento>();
    // A preview always uses one copy.
    const EngineResult result = preview->InitForm(m_DatabasePath, m_ModuleFile, m_WindowTitle, 1);
    // A preview that cannot be shown is deleted when the unique_ptr goes out of scope, and the
    // InitForm result tells why.
    if (!preview->canShow())
        return result;
    // Registered before ownership leaves the unique_ptr, so LibraryWindows counts the window while
    // it is open.
    LibraryWindows::keep(preview.get());
    preview.release()->show();
    return result;
}

// Modal: returns when the user closes the box.
void QPEngine::showAboutBoxWindow()
{
    frm_AboutBox box;
    box.exec();
}

void QPEngine::UserControl_InitProperties()
{
    // setProperty goes through the meta-object to the Set* writers, so each default also emits
    // propertyChanged.
    for (const PropertyDefault &property : propertyDefaults())
        setProperty(property.name, property.value);
}

EngineResult QPEngine::UserControl_ReadProperties(const PropertyBag &PropBag)
{
    return guarded([&] {
        // Every value is converted before any is stored: a bad entry changes nothing.
        QVariantList values;
        for (const PropertyDefault &property : propertyDefaults()) {
            const QMetaProperty meta =
                metaObject()->property(metaObject()->indexOfProperty(property.name));
            QVariant value;
            // readProperty gives the default for an absent key. EngineValue::toType converts the
            // bag's value to the property's own type and reports a failure instead of storing
            // anything.
            const EngineResult status = EngineValue::toType(
                PropBag.readProperty(QLatin1String(property.name), property.value),
                meta.metaType(), &value);
            if (!status.isOk())
                return namingProperty(status, property.name);
            values.append(value);
        }
        // Index i of values belongs to index i of propertyDefaults, because both loops walk the
        // same list.
        for (qsizetype i = 0; i < values.size(); ++i)
            setProperty(propertyDefaults().at(i).name, values.at(i));
        return EngineResult::ok();
    });
}

EngineResult QPEngine::UserControl_WriteProperties(PropertyBag &PropBag) const
{
    return guarded([&] {
        // The bag drops a key whose value equals its default, so an untouched control writes
        // nothing.
        for (const PropertyDefault &property : propertyDefaults())
            PropBag.writeProperty(QLatin1String(property.name), this->property(property.name),
                                  property.value);
        return EngineResult::ok();
    });
}

QPEngine::InvokeResult QPEngine::invoke(int dispId, const QVariantList &args)
{
    // A method given arguments, or a property given more than one, gets wrongArguments. A property
    // with no argument is read; with one it is converted and written.
    return guarded([&]() -> InvokeResult {
        const Member *member = findMember(dispId);
        if (!member)
            return {EngineError::unknownMember(dispId), {}};
        if (member->kind == MemberKind::Method) {
            if (!args.isEmpty())
                return {EngineError::wrongArguments(), {}};
            // The method runs its own guarded, nested inside this one, so its errors come back as
            // its status.
            return {(this->*member->method)(), {}};
        }
        if (args.isEmpty())
            return {EngineResult::ok(), property(member->propertyName)};
        if (args.size() > 1)
            return {EngineError::wrongArguments(), {}};
        const QMetaProperty meta =
            metaObject()->property(metaObject()->indexOfProperty(member->propertyName));
        QVariant value;
        const EngineResult status = EngineValue::toType(args.first(), meta.metaType(), &value);
        // A value that does not convert leaves the property as it was.
        if (!status.isOk())
            return {namingProperty(status, member->propertyName), {}};
        setProperty(member->propertyName, value);
        return {EngineResult::ok(), {}};
    });
}

} // namespace Quilprn
