#include <gtest/gtest.h>

#include "engine/network/History.h"

namespace {

TEST(History, CountsVisitsAndIgnoresNegativeIds)
{
    History history;
    EXPECT_EQ(history.GetCount(7), 0);
    for (int i = 0; i < 3; ++i)
        history.Add(7);
    history.Add(0);
    history.Add(-1);
    EXPECT_EQ(history.GetCount(7), 3);
    EXPECT_EQ(history.GetCount(0), 1);
    EXPECT_EQ(history.GetCount(-1), 0);
    history.Clear();
    EXPECT_EQ(history.GetCount(7), 0);
}

}  // namespace
