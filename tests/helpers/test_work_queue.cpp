// The worker pool's queue: order, the stop record, closing, and many threads
// appending and taking at once.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "HL_THREAD_queue.h"

namespace {

// Only its address matters here: records carry it as a non-null function to compare, and no test
// calls it.
int job_a(int v) { return v; }

TEST(WorkQueue, RecordsComeOutInTheOrderAppended)
{
  xqueue q;
  ASSERT_EQ(MPCreateQueue(&q), 0);
  const triple in[] = {{1, job_a, 10}, {0, nullptr, 0}, {3, job_a, -7}};
  for (const triple& t : in) ASSERT_EQ(MPNotifyQueue(q, t), 0);
  for (const triple& want : in) {
    // Starts from numbers no record holds, so a wait that returned 0 without filling it in would
    // fail below.
    triple got{99, job_a, 99};
    ASSERT_EQ(MPWaitOnQueue(q, &got), 0);
    EXPECT_EQ(got.one, want.one);
    EXPECT_EQ(got.two, want.two);
    EXPECT_EQ(got.three, want.three);
  }
  EXPECT_TRUE(q.items.empty());
  EXPECT_EQ(MPDeleteQueue(q), 0);
}

TEST(WorkQueue, ClosedQueueReleasesItsWaitersAndKeepsItsRecords)
{
  xqueue q;
  triple t{5, job_a, 5};
  EXPECT_EQ(MPWaitOnQueue(q, &t), -1);  // never opened: no wait at all
  EXPECT_EQ(t.one, 5);
  ASSERT_EQ(MPCreateQueue(&q), 0);
  std::atomic<int> released{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 3; ++i)
    waiters.emplace_back([&] {
      // The 7s show that a wait ending in -1 left the caller's record untouched.
      triple w{7, nullptr, 7};
      if (MPWaitOnQueue(q, &w) == -1 && w.one == 7) ++released;
    });
  // Gives the waiters time to block before the close, though it cannot guarantee that they have.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  MPDeleteQueue(q);
  // Joined before the queue is reopened, or a late waiter could block on the new one.
  for (std::thread& w : waiters) w.join();
  EXPECT_EQ(released, 3);
  ASSERT_EQ(MPCreateQueue(&q), 0);
  MPNotifyQueue(q, triple{8, job_a, 8});
  MPDeleteQueue(q);
  EXPECT_EQ(q.items.size(), 1u);
}

TEST(WorkQueue, FullQueueRefusesAllButAStop)
{
  xqueue q;
  ASSERT_EQ(MPCreateQueue(&q), 0);
  for (int i = 0; i < QUEUE_MAX; ++i) ASSERT_EQ(MPNotifyQueue(q, triple{i + 1, job_a, i}), 0);
  EXPECT_EQ(MPNotifyQueue(q, triple{-1, job_a, 0}), -1);
  // The true flag lets the stop past the limit, hence QUEUE_MAX + 1 records below.
  EXPECT_EQ(MPNotifyQueue(q, triple{0, nullptr, 0}, true), 0);
  EXPECT_EQ(q.items.size(), static_cast<size_t>(QUEUE_MAX) + 1);
  MPDeleteQueue(q);
}

// Four producers of 10,000 records each and four waiters: every record is
// delivered exactly once.
TEST(WorkQueue, EveryRecordReachesExactlyOneWaiter)
{
  constexpr int PRODUCERS = 4, WAITERS = 4, EACH = 10000;
  xqueue q;
  ASSERT_EQ(MPCreateQueue(&q), 0);
  // Records are numbered from 1, as 0 means stop; producer 3's last is 3 * 10000 + 9999 + 1 =
  // 40000, the last slot.
  std::vector<std::atomic<int>> seen(PRODUCERS * EACH + 1);
  std::vector<std::thread> threads;
  for (int w = 0; w < WAITERS; ++w)
    threads.emplace_back([&] {
      for (;;) {
        triple t{};
        if (MPWaitOnQueue(q, &t) != 0 || t.one == 0) return;
        ++seen[static_cast<size_t>(t.one)];
      }
    });
  std::vector<std::thread> producers;
  for (int p = 0; p < PRODUCERS; ++p)
    producers.emplace_back([&q, p] {
      // A full queue refuses the record, so the producer yields and retries until it is taken.
      for (int i = 0; i < EACH; ++i) {
        while (MPNotifyQueue(q, triple{p * EACH + i + 1, job_a, p}) != 0) std::this_thread::yield();
      }
    });
  for (std::thread& p : producers) p.join();
  // Appended after every producer has finished, so the stops come out last; one per waiter, since
  // each returns on its first.
  for (int w = 0; w < WAITERS; ++w) MPNotifyQueue(q, triple{0, nullptr, 0}, true);
  for (std::thread& t : threads) t.join();
  int wrong = 0;
  // Counts lost records (0) and repeated ones (2 or more) alike.
  for (size_t i = 1; i < seen.size(); ++i) wrong += seen[i] != 1;
  EXPECT_EQ(wrong, 0);
  EXPECT_TRUE(q.items.empty());
  MPDeleteQueue(q);
}

}  // namespace
