// The worker pool's job queue and its scoped lock. Records are taken oldest
// first; each appended record wakes exactly one waiter. Any thread may append
// and any number may wait.
#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>

using THREAD_job = int (*)(int);

// One queued job. All three zero asks one worker to end (the pool's own
// rule; the queue delivers it like any other record).
struct triple {
  int one;         // call number
  THREAD_job two;  // job
  int three;       // its argument
};

constexpr int QUEUE_MAX = 100000;  // records that may wait at once

struct xqueue {
  std::mutex lock;                    // guards items and open
  std::condition_variable semaphore;  // signalled once per record appended
  std::deque<triple> items;           // oldest first
  bool open = false;                  // between MPCreateQueue and MPDeleteQueue
};

// Opens the queue for waiting (its records, if any, stay). Returns 0.
int MPCreateQueue(xqueue* q);
// Appends a record and wakes one waiter. -1 when the queue already holds
// QUEUE_MAX records (the record is not kept); a stop request gets through
// even then, so a full queue can still be stopped.
int MPNotifyQueue(xqueue& q, const triple& t, bool stop_request = false);
// Waits without a time limit for the oldest record and takes it into *t.
// -1 when the queue is not open or is deleted while waiting (*t untouched).
int MPWaitOnQueue(xqueue& q, triple* t);
// Closes the queue: every waiter returns -1. Records still queued stay in the
// list. Returns 0.
int MPDeleteQueue(xqueue& q);

// Holds the lock for the scope of the object.
class StLocker {
public:
  explicit StLocker(std::mutex& inLock) : mLock(inLock) { mLock.lock(); }
  ~StLocker() { mLock.unlock(); }
  StLocker(const StLocker&) = delete;
  StLocker& operator=(const StLocker&) = delete;

private:
  std::mutex& mLock;
};
