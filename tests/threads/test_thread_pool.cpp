// The worker-thread job pool: where jobs run, waiting with a limit, and
// alerts and other exceptions carried from a job to the collecting thread.
// These tests also run under ThreadSanitizer (suite names ThreadPool*).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "HL_ALERT.h"
#include "HL_THREAD.h"
#include "IO_UTILS.h"
#include "plat_rand.h"
#include "test_support.h"

namespace {

using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point t0)
{
  return std::chrono::duration<double>(clock_type::now() - t0).count();
}

// Thread ids of the jobs, by parameter.
std::thread::id g_ran_on[16];
std::atomic<int> g_release{0};
std::atomic<int> g_blocker_running{0};

int sleep_ms(int ms)
{
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  return ms;
}

int record_thread(int slot)
{
  g_ran_on[slot] = std::this_thread::get_id();
  return slot * 10;
}

int wait_for_release(int)
{
  g_blocker_running = 1;
  while (!g_release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return 7;
}

int raise_alert(int kind)
{
  __MACIBM_alert(0, "a", "b", "c", "d", kind, "IO_ENV", 12);
  return 1;
}

int throw_other(int) { throw std::runtime_error("disk gone"); }

int trivial(int v) { return v + 1; }

// Three draws after a number of draws of the job's own: a worker's earlier
// jobs leave it at another place in its sequence.
int draw_after(int skip)
{
  for (int i = 0; i < skip; ++i) crt_rand();
  const int a = crt_rand(), b = crt_rand(), c = crt_rand();
  return (a << 16) ^ (b << 8) ^ c;
}

// Stops the pool whatever a test did with it, and restores the processor count.
class ThreadPool : public ::testing::Test {
protected:
  void TearDown() override
  {
    g_release = 1;
    THREAD_Cleanup();
    THREAD_ForceCPUCount(0);
  }
  void start(int cpus)
  {
    THREAD_ForceCPUCount(cpus);
    THREAD_Init();
  }
  AlertCapture alerts;
};

TEST_F(ThreadPool, BeforeStartJobsRunOnCallerAndAlertsAreShown)
{
  ASSERT_EQ(THREAD_IsInited(), 0);
  const int first = THREAD_RunAsync(record_thread, 1, 1);
  EXPECT_EQ(g_ran_on[1], std::this_thread::get_id());
  EXPECT_EQ(THREAD_IsDone(first, 0.01f), 1);
  EXPECT_EQ(THREAD_DoneValue(first), 10);
  THREAD_Cleanup(first);

  const int second = THREAD_RunAsync(raise_alert, ALERT_MESSAGE, 1);
  EXPECT_EQ(second, first + 1);
  EXPECT_EQ(alerts.last_first_line(), "a");
  EXPECT_EQ(THREAD_IsDone(second, 0.01f), 1);
  THREAD_Cleanup(second);
}

TEST_F(ThreadPool, JobsRunSideBySide)
{
  start(4);
  EXPECT_EQ(THREAD_IsInited(), 1);
  EXPECT_EQ(THREAD_IsMainThread(), 1);
  const auto t0 = clock_type::now();
  std::vector<int> calls;
  for (int i = 0; i < 8; ++i) calls.push_back(THREAD_RunAsync(sleep_ms, 200, 0));
  for (size_t i = 0; i < calls.size(); ++i) {
    ASSERT_EQ(THREAD_IsDone(calls[i], 5.0f), 1);
    EXPECT_EQ(THREAD_DoneValue(calls[i]), 200);
    THREAD_Cleanup(calls[i]);
    if (i > 0) {
      EXPECT_EQ(calls[i], calls[i - 1] + 1);
    }
  }
  // Eight 200 ms jobs on four workers: two rounds, not eight.
  EXPECT_LT(seconds_since(t0), 0.9);
}

TEST_F(ThreadPool, OneProcessorKeepsComputationOnCaller)
{
  start(1);
  g_ran_on[2] = g_ran_on[3] = std::thread::id();
  const int compute = THREAD_RunAsync(record_thread, 2, 0);
  EXPECT_EQ(g_ran_on[2], std::this_thread::get_id());  // done before RunAsync returned
  const int disk = THREAD_RunAsync(record_thread, 3, 1);
  ASSERT_EQ(THREAD_IsDone(disk, 5.0f), 1);
  EXPECT_NE(g_ran_on[3], std::this_thread::get_id());
  EXPECT_NE(g_ran_on[3], std::thread::id());
  EXPECT_EQ(THREAD_IsDone(compute, 0.01f), 1);
  EXPECT_EQ(THREAD_DoneValue(compute), 20);
  THREAD_Cleanup(compute);
  THREAD_Cleanup(disk);
}

TEST_F(ThreadPool, AlertInJobTravelsAsException)
{
  start(2);
  const int kinds[] = {ALERT_MESSAGE, ALERT_FATAL};
  for (int kind : kinds) {
    const int call = THREAD_RunAsync(raise_alert, kind, 1);
    try {
      THREAD_IsDone(call, 5.0f);
      ADD_FAILURE() << "no exception for kind " << kind;
    } catch (const XException& x) {
      EXPECT_EQ(x.c1_ + x.c2_ + x.c3_ + x.c4_, "abcd");
      EXPECT_STREQ(x.file_, "IO_ENV");
      EXPECT_EQ(x.line_, 12);
      EXPECT_EQ(x.type_, kind);
    }
    // The stored copy stays until the job is forgotten, which raises it once more.
    EXPECT_THROW(THREAD_IsDone(call, 0.01f), XException);
    EXPECT_THROW(THREAD_Cleanup(call), XException);
    EXPECT_EQ(THREAD_IsDone(call, 0.01f), 0);
  }
  // Nothing was shown: the alert never reached the screen or the sink.
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(ThreadPool, OtherExceptionsAreCarriedNotFatal)
{
  start(2);
  const int call = THREAD_RunAsync(throw_other, 0, 1);
  EXPECT_THROW(THREAD_IsDone(call, 5.0f), std::runtime_error);
  EXPECT_THROW(THREAD_Cleanup(call), std::runtime_error);
  // The worker lives on.
  const int next = THREAD_RunAsync(trivial, 4, 1);
  ASSERT_EQ(THREAD_IsDone(next, 5.0f), 1);
  EXPECT_EQ(THREAD_DoneValue(next), 5);
  THREAD_Cleanup(next);
}

TEST_F(ThreadPool, TimeOutReturnsOnTime)
{
  start(2);
  const int call = THREAD_RunAsync(sleep_ms, 600, 1);
  const auto t0 = clock_type::now();
  EXPECT_EQ(THREAD_IsDone(call, 0.2f), 0);
  const double waited = seconds_since(t0);
  EXPECT_GE(waited, 0.19);
  EXPECT_LT(waited, 0.5);
  EXPECT_EQ(THREAD_IsDone(call, 5.0f), 1);
  EXPECT_EQ(THREAD_DoneValue(call), 600);
  THREAD_Cleanup(call);
}

TEST_F(ThreadPool, UnknownCallNumberWaitsAndReadsZero)
{
  start(2);
  const auto t0 = clock_type::now();
  EXPECT_EQ(THREAD_IsDone(123456789, 0.05f), 0);
  EXPECT_GE(seconds_since(t0), 0.04);
  EXPECT_EQ(THREAD_DoneValue(123456789), 0);
  EXPECT_EQ(THREAD_IsDone(123456789, 0.0f), 0);
  THREAD_Cleanup(123456789);
}

TEST_F(ThreadPool, QueuedJobsRunBeforeWorkersStop)
{
  start(1);
  std::vector<int> calls;
  calls.push_back(THREAD_RunAsync(sleep_ms, 100, 1));
  for (int i = 0; i < 3; ++i) calls.push_back(THREAD_RunAsync(trivial, i, 1));
  THREAD_Cleanup();
  EXPECT_EQ(THREAD_IsInited(), 0);
  for (int call : calls) {
    EXPECT_EQ(THREAD_IsDone(call, 0.01f), 1);
    THREAD_Cleanup(call);
  }
  // A stopped pool runs jobs on their caller.
  const int after = THREAD_RunAsync(record_thread, 4, 1);
  EXPECT_EQ(g_ran_on[4], std::this_thread::get_id());
  THREAD_Cleanup(after);
}

TEST_F(ThreadPool, StopLeavesBusyWorkerItsLocks)
{
  start(1);
  const int call = THREAD_RunAsync(sleep_ms, 1500, 1);
  const auto t0 = clock_type::now();
  THREAD_Cleanup();
  const double stop_sec = seconds_since(t0);
  EXPECT_GE(stop_sec, 0.9);
  EXPECT_LT(stop_sec, 1.4);
  // The late worker records its job into tables that still exist.
  EXPECT_EQ(THREAD_IsDone(call, 5.0f), 1);
  EXPECT_EQ(THREAD_DoneValue(call), 1500);
  THREAD_Cleanup(call);
}

TEST_F(ThreadPool, FullQueueRefusesOneMore)
{
  start(1);
  g_release = 0;
  g_blocker_running = 0;
  const int blocker = THREAD_RunAsync(wait_for_release, 0, 1);
  // The single worker holds the blocker, so everything after it waits.
  while (!g_blocker_running) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::vector<int> calls;
  for (int i = 0; i < 100000; ++i) calls.push_back(THREAD_RunAsync(trivial, i, 1));
  EXPECT_THROW(THREAD_RunAsync(trivial, 0, 1), XException);
  EXPECT_EQ(alerts.last_first_line(), "enqueue failed for async dispatch.");
  g_release = 1;
  ASSERT_EQ(THREAD_IsDone(calls.back(), 30.0f), 1);
  EXPECT_EQ(THREAD_DoneValue(calls.back()), 100000);
  THREAD_Cleanup(blocker);
  for (int call : calls) THREAD_Cleanup(call);
}

TEST(ThreadPoolAlert, MainThreadAlertIsShownWhilePoolRuns)
{
  AlertCapture alerts;
  THREAD_ForceCPUCount(2);
  THREAD_Init();
  __MACIBM_alert(0, "shown", "", "", "", ALERT_MESSAGE, "HL_THREAD", 1);
  EXPECT_EQ(alerts.last_first_line(), "shown");
  THREAD_Cleanup();
  THREAD_ForceCPUCount(0);
}

// A job's random numbers do not depend on which worker runs it nor on what
// ran there before: a loading job makes the same tiles in every run.
TEST_F(ThreadPool, JobsDrawTheSameNumbersWhicheverWorkerRunsThem)
{
  start(3);
  std::vector<int> calls, got;
  for (int i = 0; i < 12; ++i) calls.push_back(THREAD_RunAsync(draw_after, i % 3 == 0 ? 0 : 50 * i, 0));
  for (int call : calls) {
    ASSERT_EQ(THREAD_IsDone(call, 5.0f), 1);
    got.push_back(THREAD_DoneValue(call));
    THREAD_Cleanup(call);
  }
  for (size_t i = 0; i < calls.size(); ++i) {
    crt_srand(static_cast<unsigned>(calls[i]) + 1u);
    EXPECT_EQ(got[i], draw_after(i % 3 == 0 ? 0 : 50 * static_cast<int>(i))) << "job " << i;
  }
}

}  // namespace
