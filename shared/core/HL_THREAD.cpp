#include "HL_THREAD.h"
#include "HL_THREAD_queue.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "HL_ALERT.h"
#include "IO_UTILS.h"
#include "plat_rand.h"

// Ownership. Workers that are still busy when the pool stops are left
// running, so nothing they touch may be freed under them: the tables and each
// start's queue are held through shared pointers, one copy per worker, and go
// away with the last thread that uses them (at exit, after a late job, or
// never if the process ends first).

namespace {

constexpr auto STOP_WAIT = std::chrono::milliseconds(1000);  // per worker, at shutdown
constexpr double LONGEST_WAIT_SEC = 1.0e7;  // a limit beyond this waits as long as this

// One start of the pool: its queue and which of its workers have ended.
struct pool_start {
  xqueue queue;
  std::mutex end_lock;
  std::condition_variable end_signal;
  std::vector<char> ended;
};

// The call-number tables. The finished flag, the result and the exception of
// a job are recorded together under gLock before the done signal, so a
// collector that wakes finds all three.
struct pool_tables {
  std::mutex gLock;
  std::condition_variable gDoneEvent;
  int gCallCounter = 0;  // never reused for the life of the process
  std::unordered_map<int, int> gFinished;
  std::unordered_map<int, int> gResults;
  std::unordered_map<int, int> gHasException;
  std::unordered_map<int, XException> gExceptions;
  // Exceptions of other types than XException, carried the same way.
  std::unordered_map<int, std::exception_ptr> gOtherExceptions;
  // Jobs let go by THREAD_Forget that had not ended then.
  std::unordered_map<int, int> gForgotten;
};

// Read by any thread (the alert asks from inside jobs).
std::atomic<int> gInited{0};
std::atomic<std::thread::id> gMainThread{std::thread::id()};
std::atomic<int> gCPUCount{0};  // 0 before the pool starts: every job runs on its caller
std::atomic<int> gForcedCPUCount{0};

// Main thread only.
const std::shared_ptr<pool_tables> gTables = std::make_shared<pool_tables>();
std::shared_ptr<pool_start> gStart;

// The worker threads in start order. Should the program end without stopping
// the pool, the workers are let go rather than ending the process with an
// unjoined thread; they hold their own shares of what they use.
struct worker_list : std::vector<std::thread> {
  ~worker_list()
  {
    for (std::thread& w : *this) {
      if (w.joinable()) w.detach();
    }
  }
};
worker_list gWorkerThreads;

int flag_at(const std::unordered_map<int, int>& table, int key)
{
  auto it = table.find(key);
  return it == table.end() ? 0 : it->second;
}

void RunOneCall(pool_tables& t, int inCallnum, THREAD_job inFunc, int inParam)
{
  int result = 0;
  bool has_x = false;
  XException x;
  std::exception_ptr other;
  try {
    result = inFunc(inParam);
  } catch (const XException& e) {
    has_x = true;
    x = e;
  } catch (...) {
    // Anything else would end the process from a worker; it is raised on the
    // collecting thread instead, like an alert.
    other = std::current_exception();
  }
  {
    StLocker lock(t.gLock);
    if (t.gForgotten.erase(inCallnum)) {
      t.gFinished.erase(inCallnum);
      t.gResults.erase(inCallnum);
      t.gHasException.erase(inCallnum);
      return;
    }
    if (has_x) {
      t.gHasException[inCallnum] = 1;
      t.gExceptions[inCallnum] = x;
    }
    if (other) t.gOtherExceptions[inCallnum] = other;
    t.gFinished[inCallnum] = 1;
    t.gResults[inCallnum] = result;
  }
  t.gDoneEvent.notify_all();
}

void XTaskProc(std::shared_ptr<pool_start> start, std::shared_ptr<pool_tables> tables, int index)
{
  for (;;) {
    triple job{};
    if (MPWaitOnQueue(start->queue, &job) != 0) break;  // the queue was closed
    if (job.one == 0 && job.two == nullptr && job.three == 0) break;
    // A job's random numbers start from its call number, not from whatever
    // earlier jobs left on this worker: which worker takes a job varies from
    // run to run, and the tiles it loads must not.
    crt_srand(static_cast<unsigned>(job.one) + 1u);
    RunOneCall(*tables, job.one, job.two, job.three);
  }
  {
    std::lock_guard<std::mutex> lock(start->end_lock);
    start->ended[index] = 1;
  }
  start->end_signal.notify_all();
}

// Raises the job's stored exception, if any; the caller holds no lock.
void raise_pending(bool has_x, const XException& x, const std::exception_ptr& other)
{
  if (has_x) throw XException(x);
  if (other) std::rethrow_exception(other);
}

}  // namespace

void THREAD_ForceCPUCount(int inCount) { gForcedCPUCount = inCount > 0 ? inCount : 0; }

void THREAD_Init()
{
  // Started once; a second start first stops the running pool rather than
  // mixing two sets of workers.
  if (gStart) THREAD_Cleanup();
  gMainThread = std::this_thread::get_id();
  int cpus = gForcedCPUCount;
  if (cpus == 0) cpus = static_cast<int>(std::thread::hardware_concurrency());
  if (cpus < 1) cpus = 1;  // the system could not tell: one processor
  gCPUCount = cpus;

  gStart = std::make_shared<pool_start>();
  MPCreateQueue(&gStart->queue);
  gStart->ended.assign(static_cast<size_t>(cpus), 0);
  for (int i = 0; i < cpus; ++i) {
    try {
      gWorkerThreads.emplace_back(XTaskProc, gStart, gTables, i);
    } catch (const std::system_error&) {
      __MACIBM_alert(0, "CreateThread failed.", "", "", "", ALERT_FATAL, "HL_THREAD", __LINE__);
    }
  }
  gInited = 1;
}

int THREAD_RunAsync(THREAD_job inFunc, int inParam, int inDiskIO)
{
  int myNumber;
  {
    StLocker lock(gTables->gLock);
    myNumber = gTables->gCallCounter++;
    gTables->gFinished[myNumber] = 0;
    gTables->gResults[myNumber] = 0;
    gTables->gHasException[myNumber] = 0;
  }
  // One processor gains nothing from handing computation over; disk work
  // still goes to the worker so the caller can compute while it waits.
  const int cpus = gCPUCount;
  if (cpus == 0 || !gStart || (cpus == 1 && !inDiskIO)) {
    RunOneCall(*gTables, myNumber, inFunc, inParam);
    return myNumber;
  }
  if (MPNotifyQueue(gStart->queue, triple{myNumber, inFunc, inParam}, false) != 0) {
    __MACIBM_alert(0, "enqueue failed for async dispatch.", "", "", "", ALERT_FATAL, "HL_THREAD", __LINE__);
  }
  return myNumber;
}

namespace {

// Function-object jobs waiting to be taken up, by the number their trampoline
// is given.
std::mutex gTaskLock;
std::unordered_map<int, std::function<int()>> gTasks;
int gTaskKey = 0;

int run_task(int key)
{
  std::function<int()> task;
  {
    std::lock_guard<std::mutex> lock(gTaskLock);
    const auto it = gTasks.find(key);
    if (it == gTasks.end()) return 0;
    task = std::move(it->second);
    gTasks.erase(it);
  }
  return task();
}

}  // namespace

int THREAD_RunTask(std::function<int()> inTask, int inDiskIO)
{
  int key;
  {
    std::lock_guard<std::mutex> lock(gTaskLock);
    key = gTaskKey++;
    gTasks.emplace(key, std::move(inTask));
  }
  return THREAD_RunAsync(run_task, key, inDiskIO);
}

int THREAD_IsDone(int inCall, float inWaitSeconds)
{
  // No caller passes a limit of 0 or less; such a call does not look.
  if (!(inWaitSeconds > 0.0f)) return 0;
  const double wait_sec = inWaitSeconds < LONGEST_WAIT_SEC ? inWaitSeconds : LONGEST_WAIT_SEC;
  const auto doneTime = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(wait_sec));

  pool_tables& t = *gTables;
  bool has_x = false;
  XException x;
  std::exception_ptr other;
  int done;
  {
    std::unique_lock<std::mutex> lock(t.gLock);
    done = t.gDoneEvent.wait_until(lock, doneTime, [&] { return flag_at(t.gFinished, inCall) == 1; }) ? 1 : 0;
    if (done && flag_at(t.gHasException, inCall)) {
      has_x = true;
      x = t.gExceptions[inCall];
    }
    if (done) {
      auto it = t.gOtherExceptions.find(inCall);
      if (it != t.gOtherExceptions.end()) other = it->second;
    }
  }
  raise_pending(has_x, x, other);
  return done;
}

int THREAD_DoneValue(int inCall)
{
  StLocker lock(gTables->gLock);
  return flag_at(gTables->gResults, inCall);
}

void THREAD_Cleanup(int inCall)
{
  pool_tables& t = *gTables;
  bool has_x = false;
  XException x;
  std::exception_ptr other;
  {
    StLocker lock(t.gLock);
    t.gFinished.erase(inCall);
    t.gResults.erase(inCall);
    if (flag_at(t.gHasException, inCall)) {
      has_x = true;
      x = t.gExceptions[inCall];
    }
    auto it = t.gOtherExceptions.find(inCall);
    if (it != t.gOtherExceptions.end()) {
      other = it->second;
      t.gOtherExceptions.erase(it);
    }
    t.gHasException.erase(inCall);
    t.gExceptions.erase(inCall);
  }
  raise_pending(has_x, x, other);
}

void THREAD_Forget(int inCall)
{
  pool_tables& t = *gTables;
  StLocker lock(t.gLock);
  // Never issued, or already forgotten: nothing to let go of.
  if (t.gFinished.find(inCall) == t.gFinished.end()) return;
  if (flag_at(t.gFinished, inCall) == 0) {
    t.gForgotten[inCall] = 1;
    return;
  }
  t.gFinished.erase(inCall);
  t.gResults.erase(inCall);
  t.gHasException.erase(inCall);
  t.gExceptions.erase(inCall);
  t.gOtherExceptions.erase(inCall);
}

void THREAD_Cleanup()
{
  gInited = 0;
  if (gStart) {
    // Stop requests queue up behind the jobs already waiting, so those run first.
    for (size_t i = 0; i < gWorkerThreads.size(); ++i) MPNotifyQueue(gStart->queue, triple{0, nullptr, 0}, true);
    for (size_t i = 0; i < gWorkerThreads.size(); ++i) {
      bool ended;
      {
        std::unique_lock<std::mutex> lock(gStart->end_lock);
        ended = gStart->end_signal.wait_for(lock, STOP_WAIT, [&] { return gStart->ended[i] != 0; });
      }
      // A worker still busy keeps its own share of the queue and the tables.
      if (ended) gWorkerThreads[i].join();
      else gWorkerThreads[i].detach();
    }
    // A worker let go ends at its next wait instead of waiting for ever.
    MPDeleteQueue(gStart->queue);
  }
  gWorkerThreads.clear();
  gStart.reset();
  gCPUCount = 0;
}

int THREAD_IsMainThread() { return gMainThread.load() == std::this_thread::get_id() ? 1 : 0; }

int THREAD_IsInited() { return gInited; }
