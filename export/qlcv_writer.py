#!/usr/bin/python3
# Quillo CV - Resume: keeps one headless Writer running for the program's Word exports, and
# makes sure it never outlives the program.
#
# Run by the program with --soffice, --folder (a private folder of this Writer's own: its
# profile and its temporary files go there), --pipe (the name the exports connect to) and
# --watch (the program's process id). Writer is stopped, and what it leaves behind removed (its
# pipes in /tmp, which LibreOffice puts there whatever TMPDIR says, and the folder), when this
# script is told to stop (SIGTERM), when Writer ends by itself, or within a second or two of the
# program ending in any way, a crash or SIGKILL among them.

import argparse
import os
import shutil
import signal
import stat
import subprocess
import sys
import time

POLL_SECONDS = 0.25
STOP_SECONDS = 3


def program_gone(watch):
    # Re-parented: the program is gone even if its number is taken again.
    if os.getppid() != watch:
        return True
    try:
        os.kill(watch, 0)
    except ProcessLookupError:
        return True
    except PermissionError:
        pass
    return False


def group_members():
    """The processes of this script's process group but the script itself (Writer's)."""
    group = os.getpgrp()
    members = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open("/proc/%s/stat" % entry, "rb") as f:
                fields = f.read().rsplit(b")", 1)[1].split()
        except (OSError, IndexError):
            continue
        if len(fields) > 2 and fields[1] != b"Z" and int(fields[2]) == group:
            members.append(int(entry))
    return members


def listening_sockets(pids):
    """The paths of the Unix sockets the processes hold."""
    inodes = set()
    for pid in pids:
        folder = "/proc/%d/fd" % pid
        try:
            names = os.listdir(folder)
        except OSError:
            continue
        for name in names:
            try:
                target = os.readlink(os.path.join(folder, name))
            except OSError:
                continue
            if target.startswith("socket:["):
                inodes.add(target[8:-1])
    paths = set()
    try:
        with open("/proc/net/unix") as f:
            for line in f:
                fields = line.split()
                if len(fields) >= 8 and fields[6] in inodes and fields[7].startswith("/"):
                    paths.add(fields[7])
    except OSError:
        pass
    return paths


def remove_socket(path):
    # Only a socket of this user: never what another program keeps there.
    try:
        info = os.lstat(path)
    except OSError:
        return
    if stat.S_ISSOCK(info.st_mode) and info.st_uid == os.geteuid():
        try:
            os.unlink(path)
        except OSError:
            pass


def stop_writer(office):
    members = group_members()
    for sig in (signal.SIGTERM, signal.SIGKILL):
        for pid in members:
            try:
                os.kill(pid, sig)
            except OSError:
                pass
        deadline = time.monotonic() + STOP_SECONDS
        while time.monotonic() < deadline:
            office.poll()
            members = group_members()
            if not members:
                return
            time.sleep(0.05)
    office.poll()


def main(argv):
    parser = argparse.ArgumentParser(description="Keep a headless Writer for Quillo CV.")
    parser.add_argument("--soffice", required=True)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--pipe", required=True)
    parser.add_argument("--watch", type=int, required=True)
    args = parser.parse_args(argv)

    stopping = []
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, lambda number, frame: stopping.append(number))

    profile = os.path.join(args.folder, "profile")
    temp = os.path.join(args.folder, "tmp")
    os.makedirs(temp, mode=0o700, exist_ok=True)
    env = dict(os.environ, TMPDIR=temp)
    office = subprocess.Popen(
        [args.soffice, "-env:UserInstallation=file://" + profile, "--headless", "--invisible",
         "--norestore", "--nologo", "--nodefault", "--nolockcheck",
         "--accept=pipe,name=%s;urp;StarOffice.ComponentContext" % args.pipe],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        close_fds=True, env=env)
    sockets = set()
    looked = 0.0
    try:
        while not stopping and office.poll() is None and not program_gone(args.watch):
            now = time.monotonic()
            # Writer makes its two pipes once it runs; looked for often until both are known.
            if len(sockets) < 2 or now - looked > 5:
                sockets |= listening_sockets(group_members())
                looked = now
            time.sleep(POLL_SECONDS)
    finally:
        sockets |= listening_sockets(group_members())
        stop_writer(office)
        for path in sockets:
            if path.startswith("/tmp/") or path.startswith("/var/tmp/"):
                remove_socket(path)
        shutil.rmtree(args.folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
