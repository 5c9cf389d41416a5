#include <gtest/gtest.h>
TEST(LayersTest, Placeholder) {}
