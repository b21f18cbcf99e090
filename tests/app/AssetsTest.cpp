/*
 * Passes when the check of every asset brings back nothing.
 */
#include <gmock/gmock.h>

#include "engine/assets/Asset.h"

TEST(Assets, EveryFileInTheRepositoryLoads) { EXPECT_THAT(engine::assets::CheckAll(), testing::IsEmpty()); }
