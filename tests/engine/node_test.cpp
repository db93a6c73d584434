#include <gtest/gtest.h>

#include "engine/scene/Node.h"

TEST(Smoke, Builds) { SUCCEED(); }
