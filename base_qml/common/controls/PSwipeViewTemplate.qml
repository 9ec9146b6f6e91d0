import QtQuick
import QtQuick.Controls

// The swiped pages. setCurrentIndex changes the page with swiping off for the moment of the change,
// so a drag in progress cannot fight the jump; the view's own interactivity is left as it was.
SwipeView {
    id: control

    function setCurrentIndex(index) {
        if (interactive) {
            interactive = false
            currentIndex = index
            interactive = true
        } else {
            currentIndex = index
        }
    }
}
