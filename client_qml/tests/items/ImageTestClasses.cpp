// The test classes of this program; their slots are in the *Tests.cpp files.
#include "ImageTestClasses.h"
