// The root windows are resources only; this file gives their library a translation unit.
