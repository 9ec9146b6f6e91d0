#!/usr/bin/env python3
"""Checks the tiled table windows on the X screen and keeps a picture of it.

usage: table-windows-shot.py TREE PNG
  TREE  the output of `xwininfo -root -tree`: the table windows are the top-level windows titled
        with a table's name (every window but the client's own "Velmora" ones)
  PNG   where the screen picture is written

The screen is read with one GetImage request on the root window: the X server's frame buffer, as
a person sees it. `xwd -root` is not used: when the windows on the screen have different visuals
(the main window keeps the default one, the table windows get a GL or an alpha visual) it reads
each visual's area apart and puts them together again, and a window lying wholly over a window of
another visual comes out with the lower window's pixels.

Exits 0 when at least two table windows are on the screen, the first two do not overlap and each
of them shows a table window's own drawing in its rectangle; 1 otherwise, saying why.
"""
import collections
import ctypes
import ctypes.util
import re
import struct
import sys
import zlib

# The table window's own colours (qml/windows/common/TableWindow.qml): the window's background
# around the felt, and the felt. Neither is a colour of the main window under it or of an empty
# screen, so a rectangle that shows them was drawn by the table window itself.
TABLE_BACKGROUND = 0x102018
TABLE_FELT = 0x1f7a4d
# At the table window's proportions the felt covers about a third of the window and the background
# about a half (the seats and the rim take the rest); anti-aliased text and edges add more colours.
MIN_BACKGROUND_SHARE = 0.25
MIN_FELT_SHARE = 0.20
MIN_COLOURS = 8


def table_windows(tree_lines):
    """(title, x, y, width, height) of each table window, from the top of the stack down."""
    windows = []
    for line in tree_lines:
        m = re.search(r'"([^"]*)": \(.*?\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s+\+(-?\d+)\+(-?\d+)', line)
        if m and m.group(1) not in ("Velmora", "") and int(m.group(2)) > 100:
            w, h, x, y = (int(m.group(i)) for i in (2, 3, 6, 7))
            windows.append((m.group(1), x, y, w, h))
    return windows


def overlap(a, b):
    _, ax, ay, aw, ah = a
    _, bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


class Screen:
    """A picture of the screen: rows of 32-bit pixels, blue, green, red and a pad byte each."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def colours(self, x, y, width, height):
        """How often each 0xRRGGBB colour occurs in the rectangle, cut to the screen."""
        left, top = max(x, 0), max(y, 0)
        right, bottom = min(x + width, self.width), min(y + height, self.height)
        pixels = collections.Counter()
        for row in self.rows[top:bottom]:
            pixels.update(memoryview(row[4 * left:4 * right]).cast("I"))
        # The pad byte is not part of the colour (an alpha visual may leave a value there).
        counts = collections.Counter()
        for pixel, count in pixels.items():
            counts[pixel & 0xFFFFFF] += count
        return counts

    def png(self):
        raw = bytearray()
        for row in self.rows:
            line = bytearray(3 * self.width)
            line[0::3], line[1::3], line[2::3] = row[2::4], row[1::4], row[0::4]
            raw += b"\0" + line

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 6)) +
                chunk(b"IEND", b""))


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


def grab_screen():
    """The root window of $DISPLAY in one GetImage request (a 24-bit screen of 32-bit pixels)."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("cannot open the display")
    try:
        width, height = x11.XDisplayWidth(display, 0), x11.XDisplayHeight(display, 0)
        z_pixmap, all_planes = 2, 0xFFFFFFFF
        pointer = x11.XGetImage(display, x11.XDefaultRootWindow(display), 0, 0, width, height, all_planes, z_pixmap)
        if not pointer:
            raise RuntimeError("GetImage on the root window failed")
        image = pointer.contents
        masks = (image.red_mask, image.green_mask, image.blue_mask)
        if image.bits_per_pixel != 32 or image.byte_order != 0 or masks != (0xFF0000, 0xFF00, 0xFF):
            raise RuntimeError(f"unexpected screen format: {image.bits_per_pixel} bits, order {image.byte_order}")
        data = ctypes.string_at(image.data, image.bytes_per_line * height)
        rows = [data[y * image.bytes_per_line:y * image.bytes_per_line + 4 * width] for y in range(height)]
        return Screen(width, height, rows)
    finally:
        x11.XCloseDisplay(display)


def painted_verdict(counts):
    """None when the colours of a window's rectangle show the table window's drawing, else why not."""
    total = sum(counts.values())
    if total == 0:
        return "the window is off the screen"
    background, felt = counts[TABLE_BACKGROUND] / total, counts[TABLE_FELT] / total
    if len(counts) < MIN_COLOURS:
        return f"only {len(counts)} colour(s)"
    if background < MIN_BACKGROUND_SHARE or felt < MIN_FELT_SHARE:
        return f"not the table's drawing: background {background:.0%}, felt {felt:.0%}"
    return None


def main(tree_path, png_path):
    with open(tree_path) as f:
        tables = table_windows(f)
    print("table windows:", tables)
    if len(tables) < 2:
        print("fewer than two table windows")
        return 1
    if overlap(tables[0], tables[1]):
        print("the first two table windows overlap")
        return 1
    screen = grab_screen()
    with open(png_path, "wb") as f:
        f.write(screen.png())
    failed = False
    for title, x, y, width, height in tables[:2]:
        verdict = painted_verdict(screen.colours(x, y, width, height))
        print(f"{title}: {verdict or 'drawn'}")
        failed = failed or verdict is not None
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
