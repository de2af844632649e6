// File names as the system keeps them: bytes. A name that is not valid UTF-8 is carried in a
// QString with each stray byte as a lone surrogate (U+DC80 to U+DCFF), so that it comes back
// byte for byte; QFile::decodeName would put U+FFFD in its place and name another file.
#pragma once

#include <QByteArray>
#include <QString>

// The name of bytes, UTF-8 where it is valid and each other byte kept as a lone surrogate.
QString NameFromNative(const QByteArray& bytes);
// The bytes of a name made by NameFromNative (or any QString): UTF-8, the kept bytes as they
// were.
QByteArray NativeName(const QString& sName);
// Whether the name holds bytes that are not UTF-8.
bool HasStrayBytes(const QString& sName);
