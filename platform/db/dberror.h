#pragma once

#include <QString>

// A failure of the database layer: the database engine's error number, which callers test
// (for example to pass over "no current record"), and an Italian text for the user.
// number 0 means no error.
struct DbError
{
    int number = 0;
    QString text;

    bool isError() const { return number != 0; }

    // The error with its standard text; argument fills the text's "%1" (a name or a path).
    static DbError make(int number, const QString &argument = QString());
};

// The engine's error numbers that callers look at.
namespace DbErrorNumber {
enum : int {
    Overflow = 6,                   // a value outside the range of its type
    OutOfMemory = 7,
    TypeMismatch = 13,              // a value that does not convert
    FileMissing = 53,               // the runtime's file errors
    DeviceIOError = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    PermissionDenied = 70,
    RenameAcrossDrives = 74,
    FileAccessError = 75,
    PathNotFound = 76,
    ReservedError = 3000,           // any other failure of the engine
    InvalidArgument = 3001,
    TableExists = 3010,
    IndexNotFound = 3015,           // not an index of this table
    NoCurrentIndex = 3019,          // seek with no index set
    UpdateWithoutEdit = 3020,       // update or cancel with no add or edit pending
    NoCurrentRecord = 3021,
    DuplicateKey = 3022,
    FileNotFound = 3024,
    ReadOnly = 3027,                // writing through a read-only database
    BadPassword = 3031,
    OperationInterrupted = 3034,    // the engine stopped a statement half-way (rolled back)
    ValueTooBig = 3035,
    InvalidPath = 3044,
    CorruptDatabase = 3049,
    CannotOpenFile = 3051,
    TooFewParameters = 3061,        // an unknown name in a statement
    TableNotFound = 3078,
    UnknownField = 3127,            // a field the table does not have
    InvalidStatement = 3129,        // no statement in the text
    SyntaxError = 3134,
    TextAfterStatement = 3142,
    RecordDeleted = 3167,
    DatabaseExists = 3204,
    ItemNotFound = 3265,            // unknown field name or position
    FieldRequired = 3314,           // a Null where the field needs a value
    ValidationRule = 3317,          // a value that a table's rule refuses
    NotADatabase = 3343,
    HeldByAnotherProgram = 3356,
    TableDoesNotExist = 3376,       // dropping a table that is not there
    ObjectInvalid = 3420,           // a closed database or recordset
    DataTypeMismatch = 3464,
};
} // namespace DbErrorNumber

// Stores error in *out when out is set; always returns false, so a failing step reads
// "return fail(out, ...);".
bool dbFail(DbError *out, const DbError &error);
bool dbFail(DbError *out, int number, const QString &argument = QString());
