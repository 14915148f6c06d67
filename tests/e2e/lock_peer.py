# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

"""Other programs at the game's socket, for lock_corners.sh.

serve PATH LOG       listens at PATH as a game would, answering every
                     connection "ok" and writing what it was sent to LOG
ask PATH             asks as a second start does; prints the answer
flood PATH COUNT S   opens COUNT connections that never speak, holds them
                     S seconds; prints how many were made
hold LOCK S          makes LOCK as a leftover lock of a live program of its
                     own (its process id, name and host), holds a kernel
                     lock on it, and sleeps S seconds
"""
import errno
import fcntl
import os
import resource
import socket
import sys
import time


def serve(path, log):
    # Anyone may connect, as a squatter would want.
    os.umask(0)
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(8)
    while True:
        peer, _ = server.accept()
        peer.settimeout(2)
        try:
            got = peer.recv(64)
        except OSError:
            got = b""
        with open(log, "ab") as out:
            out.write(got)
        try:
            peer.sendall(b"ok\n")
        except OSError:
            pass
        peer.close()


def ask(path):
    peer = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    peer.settimeout(5)
    answer = b""
    try:
        peer.connect(path)
        peer.sendall(b"front\n")
        while not answer.endswith(b"\n"):
            got = peer.recv(16)
            if not got:
                break
            answer += got
    except OSError:
        pass
    print(answer.decode(errors="replace").strip())


def flood(path, count, seconds):
    _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    held = []
    # A full queue refuses for a moment: try again, for a few seconds in all.
    deadline = time.monotonic() + 3
    while len(held) < count and time.monotonic() < deadline:
        peer = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        peer.setblocking(False)
        try:
            peer.connect(path)
            held.append(peer)
        except OSError as error:
            peer.close()
            if error.errno not in (errno.EAGAIN, errno.ECONNREFUSED):
                raise
            time.sleep(0.002)
    print(len(held), flush=True)
    time.sleep(seconds)


def hold(lock, seconds):
    with open(lock, "w") as out:
        out.write(f"{os.getpid()}\n{os.path.basename(os.readlink('/proc/self/exe'))}\n"
                  f"{socket.gethostname()}\n")
        out.flush()
        fcntl.lockf(out, fcntl.LOCK_EX)
        print("held", flush=True)
        time.sleep(seconds)


if __name__ == "__main__":
    command, *rest = sys.argv[1:]
    if command == "serve":
        serve(rest[0], rest[1])
    elif command == "ask":
        ask(rest[0])
    elif command == "flood":
        flood(rest[0], int(rest[1]), float(rest[2]))
    elif command == "hold":
        hold(rest[0], float(rest[1]))
    else:
        sys.exit(f"unknown command {command}")
