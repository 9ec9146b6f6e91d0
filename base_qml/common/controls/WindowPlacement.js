.pragma library

// Where a top-level window goes when it is about to be shown, as pure arithmetic on rectangles so it
// can be checked without a screen. All lengths are screen pixels; `frame` is the window's frame
// rectangle (decorations included), `screen` the available area of its screen.
//
// w: { frame, width, height, wasShown, shrinkable, centre, parentRect, shadowWidth, shadowHeight }
//   shrinkable: the window may be narrowed to the screen on its first showing (a top-level window, or
//   one that declares itself resizeable); centre: it is centred on its first showing; parentRect: the
//   rectangle to centre over (the screen when null).
// Returns { width, height, dx, dy, log: [] }; dx and dy are the moves to apply to the window.
function place(w, screen) {
    var result = { width: w.width, height: w.height, dx: 0, dy: 0, log: [] }
    if (screen.width <= 0 || screen.height <= 0)
        return result
    var g = { x: w.frame.x, y: w.frame.y, width: w.frame.width, height: w.frame.height }

    // First showing: a window larger than its screen is made to fit (its shadow may stay outside).
    if (!w.wasShown && w.shrinkable) {
        var dw = g.width - w.shadowWidth - screen.width
        if (dw > 0) {
            result.log.push("    decrease width from " + result.width + " to " + dw)
            result.width -= dw
            g.width -= dw
        }
        var dh = g.height - w.shadowHeight - screen.height
        if (dh > 0) {
            result.log.push("    decrease height from " + result.height + " to " + dh)
            result.height -= dh
            g.height -= dh
        }
    }

    if (!w.wasShown && w.centre) {
        var p = w.parentRect ? w.parentRect : screen
        result.dx += p.x + (p.width - g.width) / 2 - g.x
        result.dy += p.y + (p.height - g.height) / 2 - g.y
        g.x += result.dx
        g.y += result.dy
    }

    // Keep it on the screen with at most half its shadow outside; the right and bottom edges first, so
    // a window wider than the screen keeps its left edge on it.
    var overRight = g.x + g.width - w.shadowWidth / 2 - (screen.x + screen.width)
    if (overRight > 0) {
        result.dx -= overRight
        g.x -= overRight
    }
    var overBottom = g.y + g.height - w.shadowHeight / 2 - (screen.y + screen.height)
    if (overBottom > 0) {
        result.dy -= overBottom
        g.y -= overBottom
    }
    var shortLeft = screen.x - (g.x + w.shadowWidth / 2)
    if (shortLeft > 0) {
        result.dx += shortLeft
        g.x += shortLeft
    }
    var shortTop = screen.y - (g.y + w.shadowHeight / 2)
    if (shortTop > 0) {
        result.dy += shortTop
        g.y += shortTop
    }
    return result
}
