// What XmlDocument.cpp and XslTemplate.cpp share inside the XML layer: catching libxml2's and
// libxslt's errors for the call in progress, copying a document, and setting up libxslt.
#pragma once

#include <QString>

struct _xmlDoc;

namespace XmlLayer {

// The first error of the call in progress; libxml2 and libxslt report through global handlers,
// so everything after it is dropped and nothing reaches stderr.
struct ErrorCapture {
    bool bHas = false;
    int nCode = 0;
    int nLine = 0;
    QString sReason;

    void take(int code, int line, const QString& reason) {
        if (bHas)
            return;
        bHas = true;
        nCode = code;
        nLine = line;
        sReason = reason;
    }
};

// Routes this thread's errors to capture for the lifetime of the scope (and makes sure the
// layer is set up).
class CaptureScope {
public:
    explicit CaptureScope(ErrorCapture& capture);
    ~CaptureScope();
    CaptureScope(const CaptureScope&) = delete;
    CaptureScope& operator=(const CaptureScope&) = delete;

private:
    ErrorCapture* m_pPrevious;
};

// The capture of this thread's call in progress; null when none runs.
ErrorCapture* CurrentCapture();

// A library message as one sentence: capitalised, ending with a full stop.
QString ReadableReason(const char* message);

// Swallows a generic library message.
void SilentHandler(void*, const char*, ...);

// A copy of a document, without the original's bookkeeping.
_xmlDoc* CopyDocument(_xmlDoc* doc);

// libxslt's half of XmlPlatformInit: its handlers, the refused document loader and the
// security preferences. Called once, from XmlPlatformInit.
void XsltPlatformInit();

} // namespace XmlLayer
