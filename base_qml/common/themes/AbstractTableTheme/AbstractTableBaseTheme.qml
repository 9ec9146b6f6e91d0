import QtQuick

// What every table theme has, whatever the game. Stands empty until the table theme types land;
// the theme switcher only holds and hands out instances of it.
QtObject {
}
