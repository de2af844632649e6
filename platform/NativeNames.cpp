// File names as bytes, through a QString and back.
#include "platform/NativeNames.h"

namespace {
constexpr char16_t kFirstStray = 0xDC80;
constexpr char16_t kLastStray = 0xDCFF;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at bytes[i], 0 when there is none.
int SequenceAt(const QByteArray& bytes, int i) {
    const auto at = [&](int n) { return static_cast<unsigned char>(bytes.at(n)); };
    const unsigned char c = at(i);
    const int nLeft = int(bytes.size()) - i;
    if (c < 0x80)
        return 1;
    int nLength = 0;
    char32_t nCode = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        nLength = 2;
        nCode = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        nLength = 3;
        nCode = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        nLength = 4;
        nCode = c & 0x07;
    } else {
        return 0;
    }
    if (nLeft < nLength)
        return 0;
    for (int n = 1; n < nLength; ++n) {
        if (!IsContinuation(at(i + n)))
            return 0;
        nCode = (nCode << 6) | (at(i + n) & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are not UTF-8.
    const bool bOverlong = (nLength == 3 && nCode < 0x800) || (nLength == 4 && nCode < 0x10000);
    if (bOverlong || (nCode >= 0xD800 && nCode <= 0xDFFF) || nCode > 0x10FFFF)
        return 0;
    return nLength;
}
} // namespace

QString NameFromNative(const QByteArray& bytes) {
    QString sName;
    int nRun = 0; // where the present run of valid UTF-8 began
    int i = 0;
    const int nSize = int(bytes.size());
    while (i < nSize) {
        const int nLength = SequenceAt(bytes, i);
        if (nLength > 0) {
            i += nLength;
            continue;
        }
        sName += QString::fromUtf8(bytes.constData() + nRun, i - nRun);
        sName += QChar(char16_t(kFirstStray - 0x80 + static_cast<unsigned char>(bytes.at(i))));
        nRun = ++i;
    }
    sName += QString::fromUtf8(bytes.constData() + nRun, nSize - nRun);
    return sName;
}

QByteArray NativeName(const QString& sName) {
    if (!HasStrayBytes(sName))
        return sName.toUtf8();
    QByteArray bytes;
    int nRun = 0;
    for (int i = 0; i < sName.size(); ++i) {
        const char16_t c = sName.at(i).unicode();
        const bool bPaired = i > 0 && sName.at(i - 1).isHighSurrogate();
        if (c < kFirstStray || c > kLastStray || bPaired)
            continue;
        bytes += sName.mid(nRun, i - nRun).toUtf8();
        bytes += char(c - kFirstStray + 0x80);
        nRun = i + 1;
    }
    bytes += sName.mid(nRun).toUtf8();
    return bytes;
}

bool HasStrayBytes(const QString& sName) {
    for (int i = 0; i < sName.size(); ++i) {
        const char16_t c = sName.at(i).unicode();
        if (c >= kFirstStray && c <= kLastStray && !(i > 0 && sName.at(i - 1).isHighSurrogate()))
            return true;
    }
    return false;
}
