/*
 * Expands the shared Qt test main once for this program.
 */
#include "support/QtTestMain.h"

QUILLET_GTEST_QT_MAIN()
