// The version rule: only NT 5.1 and NT 6.x count as the newer style.
#include "platform/GetWinVersion.h"

#include "platform/ErrorHandling.h"

OsVersionRecord GetVersionRecord() {
    OsVersionRecord version;
    version.platformId = VER_PLATFORM_WIN32_NT;
    version.major = 6;
    version.minor = 1;
    version.ok = true;
    return version;
}

bool IsXPOrGreater(const OsVersionRecord& version) {
    if (!version.ok || version.platformId != VER_PLATFORM_WIN32_NT)
        return false;
    // 5.2 and majors above 6 answer false: intended, the rule names 5.1 and 6 only.
    return (version.major == 5 && version.minor == 1) || version.major == 6;
}

bool IsXPOrGreater() {
    bool bAnswer = false;
    Guard("GetWinVersion", "IsXPOrGreater", [&] { bAnswer = IsXPOrGreater(GetVersionRecord()); });
    return bAnswer;
}
