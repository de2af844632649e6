// The operating-system version test that chooses the newer-style or the classic buttons.
#pragma once

// The version as the platform reports it. This platform has no such record of its own, so
// GetVersionRecord answers the one that makes the newer-style buttons show.
struct OsVersionRecord {
    int platformId = 0; // 2: the NT family
    int major = 0;
    int minor = 0;
    bool ok = false; // false: the version could not be read
};

constexpr int VER_PLATFORM_WIN32_NT = 2;

// The record of this platform: NT, version 6.1.
OsVersionRecord GetVersionRecord();

// True for NT 5.1 and for any NT 6.x; false for every other version and an unread record.
bool IsXPOrGreater(const OsVersionRecord& version);

// The rule over this platform's record; false when anything fails.
bool IsXPOrGreater();
