// The error log (LogError, GetSpecialFolder) and the one helper through which procedures log a
// failure.
#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

// CSIDL_LOCAL_APPDATA: the only folder id the program asks for.
constexpr int CSIDL_LOCAL_APPDATA = 0x1C;

// Appends one line to Errors.log; swallows every failure of its own.
void LogError(const QString& sModule, const QString& sProcedure, long nLine,
              const QString& sDescription);

// The folder for a shell folder id, without a trailing separator; "" when unknown.
QString GetSpecialFolder(int nFolderId);

// The program's own folder in the user's local app data ("<local app data>/Halvern Software/
// Quillo CV-Resume"), where the error log, the word list and the recovery copies are kept.
QString AppDataFolder();

// Full path of Errors.log (for tests and diagnostics).
QString ErrorLogPath();

// A failure raised inside a procedure; the guard below logs it.
class Failure : public std::runtime_error {
public:
    Failure(const QString& sDescription, long nNumber = 0, long nLine = 0);
    QString description() const { return m_sDescription; }
    long number() const { return m_nNumber; }
    long line() const { return m_nLine; }

private:
    QString m_sDescription;
    long m_nNumber;
    long m_nLine;
};

// Raises a Failure carrying the line it was raised at.
#define QUILLO_RAISE(description) throw ::Failure((description), 0, __LINE__)
#define QUILLO_RAISE_NUMBER(number, description) throw ::Failure((description), (number), __LINE__)

// Runs one step under the program's failure convention: any Failure or std::exception is
// logged with the module and procedure, and false is returned. "Log and leave" wraps the
// whole body; "log and carry on" wraps each statement on its own.
bool Guard(const char* sModule, const char* sProcedure, const std::function<void()>& body);
