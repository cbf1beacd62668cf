#include <gtest/gtest.h>

#include <numeric>

#include "platform/toolkit/MappedArray.h"

namespace {

struct Pair {
  int a;
  long long b;
};

// Growing over many page boundaries keeps every value; a copy is its own;
// insert and erase shift the tail; shrinking keeps the values and gives back
// the room, down to nothing for an empty array.
TEST(MappedArray, KeepsItsValuesThroughGrowingCopyingAndShrinking) {
  toolkit::MappedArray<Pair> v;
  EXPECT_TRUE(v.empty());
  for (int i = 0; i < 100000; ++i) v.push_back({i, -i});
  ASSERT_EQ(v.size(), 100000u);
  for (int i = 0; i < 100000; i += 997) ASSERT_EQ(v[i].b, -i);

  toolkit::MappedArray<Pair> copy = v;
  copy[5].a = 42;
  EXPECT_EQ(v[5].a, 5);

  v.insert(1, {-1, 1});
  v.insert(v.size(), {-2, 2});
  EXPECT_EQ(v[0].a, 0);
  EXPECT_EQ(v[1].a, -1);
  EXPECT_EQ(v[2].a, 1);
  EXPECT_EQ(v.back().a, -2);
  v.erase(1);
  v.pop_back();
  for (int i = 0; i < 100000; i += 991) ASSERT_EQ(v[i].a, i);

  v.shrink_to_fit();
  EXPECT_LT(v.capacity() * sizeof(Pair), v.size() * sizeof(Pair) + 4096);
  EXPECT_EQ(v[99999].a, 99999);

  toolkit::MappedArray<char> bytes;
  bytes.append("abc", 3);
  bytes.append("", 0);
  EXPECT_EQ(std::string(bytes.data(), bytes.size()), "abc");
  toolkit::MappedArray<char> moved = std::move(bytes);
  EXPECT_EQ(moved.size(), 3u);
  moved = toolkit::MappedArray<char>();
  moved.shrink_to_fit();
  EXPECT_TRUE(moved.empty());
}

}  // namespace
