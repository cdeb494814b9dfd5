/*
 * Passes whenever the test program compiles, links and runs.
 */
#include <gtest/gtest.h>
TEST(UiSmoke, Builds) { SUCCEED(); }
