#!/usr/bin/env python3
"""Writes the zip fixtures of the install tests with Python's own zipfile module."""
import zipfile

def entry(name, unix_mode=None):
    info = zipfile.ZipInfo(name, date_time=(2024, 1, 2, 3, 4, 6))
    info.compress_type = zipfile.ZIP_DEFLATED
    if unix_mode is not None:
        info.create_system = 3
        info.external_attr = unix_mode << 16
    return info

with zipfile.ZipFile("good.zip", "w") as z:
    z.writestr(entry("a.txt"), b"alpha\n")
    z.writestr(entry("sub/"), b"")
    z.writestr(entry("sub/deeper/b.txt"), b"beta\n")

with zipfile.ZipFile("hostile.zip", "w") as z:
    z.writestr(entry("ok.txt"), b"fine\n")
    z.writestr(entry("../escape.txt"), b"out\n")
    z.writestr(entry("/abs.txt"), b"abs\n")
    z.writestr(entry("..\\back.txt"), b"back\n")
    z.writestr(entry("C:/drive.txt"), b"drive\n")
    z.writestr(entry("link", 0o120777), b"/etc/passwd")
    z.writestr(entry("nulXname.txt"), b"nul\n")

# zipfile cuts names at a NUL byte, so the byte goes in afterwards (local and central headers).
data = open("hostile.zip", "rb").read().replace(b"nulXname.txt", b"nul\x00name.txt")
open("hostile.zip", "wb").write(data)

open("broken.zip", "wb").write(b"PK\x03\x04 this is not an archive")
