#!/usr/bin/env python3
"""The screen check of the tiled table windows tells a drawn table window from the pictures a
window shows when it is not drawn: built here as small screens of known pixels."""
import importlib.util
import os
import struct
import unittest

here = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("shot", os.path.join(here, "table-windows-shot.py"))
shot = importlib.util.module_from_spec(spec)
spec.loader.exec_module(shot)

WIDTH, HEIGHT = 200, 140
BACKGROUND, FELT, RIM, GOLD = 0x102018, 0x1f7a4d, 0x8a5a2b, 0xf2d27a


def table(x, y):
    """A table window as drawn: the felt an ellipse of 0.8 by 0.6 of the window with a rim, a
    title in gold and its anti-aliased edge in between colours."""
    dx, dy = (x - WIDTH / 2) / (0.4 * WIDTH), (y - HEIGHT / 2) / (0.3 * HEIGHT)
    d = dx * dx + dy * dy
    if abs(x - WIDTH / 2) < 20 and abs(y - HEIGHT / 2) < 5:
        return GOLD - (x % 6) * 0x010101
    if d < 0.8:
        return FELT
    if d < 1.0:
        return RIM
    return BACKGROUND


def main_window(x, y):
    """What lies under a table window that is not drawn: the main window's gradient."""
    return 0x14603f - (y * 9 // HEIGHT) * 0x010201


def background_only(x, y):
    """A table window whose content is missing: only its own colour."""
    return BACKGROUND


def black(x, y):
    return 0


def screen_of(pixel, pad=0):
    rows = [b"".join(struct.pack("<I", pixel(x, y) | pad << 24) for x in range(WIDTH)) for y in range(HEIGHT)]
    return shot.Screen(WIDTH, HEIGHT, rows)


class PaintedVerdict(unittest.TestCase):
    def test_drawn_and_undrawn_windows(self):
        # name | pixels | drawn
        for name, pixel, drawn in [("drawn table", table, True),
                                   ("main window shows through", main_window, False),
                                   ("content not loaded", background_only, False),
                                   ("cleared to black", black, False)]:
            with self.subTest(name):
                verdict = shot.painted_verdict(screen_of(pixel).colours(0, 0, WIDTH, HEIGHT))
                self.assertEqual(verdict is None, drawn, verdict)

    def test_pad_byte_of_an_alpha_visual_is_not_colour(self):
        self.assertIsNone(shot.painted_verdict(screen_of(table, pad=0xFF).colours(0, 0, WIDTH, HEIGHT)))

    def test_rectangle_is_cut_to_the_screen(self):
        # Half of a window hangs off the left edge: only the visible half counts.
        screen = screen_of(lambda x, y: FELT if x < WIDTH // 2 else BACKGROUND)
        counts = screen.colours(-WIDTH // 2, 0, WIDTH, HEIGHT)
        self.assertEqual(counts, {FELT: WIDTH // 2 * HEIGHT})
        self.assertEqual(shot.painted_verdict(screen.colours(WIDTH, 0, 10, 10)), "the window is off the screen")


class ScreenPicture(unittest.TestCase):
    def test_png_rows_are_red_green_blue(self):
        import zlib
        screen = shot.Screen(2, 1, [struct.pack("<II", 0x112233, 0xA0B0C0 | 0xFF << 24)])
        data = screen.png()
        self.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n")
        ihdr_end = 8 + 8 + 13 + 4
        length = struct.unpack(">I", data[ihdr_end:ihdr_end + 4])[0]
        pixels = zlib.decompress(data[ihdr_end + 8:ihdr_end + 8 + length])
        self.assertEqual(pixels, bytes([0, 0x11, 0x22, 0x33, 0xA0, 0xB0, 0xC0]))


class TableWindowList(unittest.TestCase):
    def test_table_windows_from_the_window_tree(self):
        tree = ['     0x200112 "Quay": ("velmora" "Velmora")  800x560+800+0  +800+0',
                '     0x200110 "Reef": ("velmora" "Velmora")  800x560+0+0  +0+0',
                '     0x200012 "Velmora": ()  1x1+0+0  +0+0',
                '     0x200010 "Velmora": ("velmora" "Velmora")  1280x800+0+0  +0+0',
                '     0x200004 "Qt Selection Owner for Velmora": ()  3x3+0+0  +0+0']
        windows = shot.table_windows(tree)
        self.assertEqual(windows, [("Quay", 800, 0, 800, 560), ("Reef", 0, 0, 800, 560)])
        self.assertFalse(shot.overlap(*windows))
        self.assertTrue(shot.overlap(windows[1], ("Cove", 799, 559, 800, 560)))


if __name__ == "__main__":
    unittest.main()
