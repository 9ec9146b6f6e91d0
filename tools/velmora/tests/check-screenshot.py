#!/usr/bin/env python3
"""Exits 0 when an X screen dump (xwd format) shows a drawn window: at least 100x100 pixels and
more than two distinct pixel values (an empty screen or a blank window has one or two)."""
import struct
import sys


def main(path):
    with open(path, "rb") as f:
        data = f.read()
    header = struct.unpack(">25I", data[:100])
    header_size, bits_per_pixel, bytes_per_line = header[0], header[11], header[12]
    width, height, ncolors = header[4], header[5], header[19]
    if bits_per_pixel not in (24, 32) or width < 100 or height < 100:
        print(f"unexpected dump: {width}x{height}, {bits_per_pixel} bits per pixel")
        return 1
    pixels = data[header_size + ncolors * 12:]
    step = bits_per_pixel // 8
    colours = set()
    for row in range(0, height, 4):
        line = pixels[row * bytes_per_line: row * bytes_per_line + width * step]
        colours.update(line[i:i + 3] for i in range(0, len(line), 4 * step))
    print(f"{width}x{height}, {len(colours)} distinct colours in the sample")
    return 0 if len(colours) > 2 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
