#include "ui/QmlEnumerations.h"

// The holders are declared in the header; this file gives them their meta-object code.

#include "moc_QmlEnumerations.cpp"
