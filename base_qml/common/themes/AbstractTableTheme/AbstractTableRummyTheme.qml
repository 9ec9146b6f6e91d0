import QtQuick

// The rummy table theme. Stands empty until the table theme types land.
AbstractTableBaseTheme {
}
