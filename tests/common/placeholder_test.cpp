#include <gtest/gtest.h>
#include "common/twips.h"
TEST(Twips, PixelIsFifteenTwips) { EXPECT_EQ(common::TwipsToPixels(1440), 96); }
