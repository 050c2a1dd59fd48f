#include "HL_THREAD_queue.h"

int MPCreateQueue(xqueue* q)
{
  StLocker lock(q->lock);
  q->open = true;
  return 0;
}

int MPNotifyQueue(xqueue& q, const triple& t, bool stop_request)
{
  {
    StLocker lock(q.lock);
    if (!stop_request && q.items.size() >= static_cast<size_t>(QUEUE_MAX)) return -1;
    q.items.push_back(t);
  }
  // Signalled after the lock is left, so the woken waiter does not block on it.
  q.semaphore.notify_one();
  return 0;
}

int MPWaitOnQueue(xqueue& q, triple* t)
{
  std::unique_lock<std::mutex> lock(q.lock);
  q.semaphore.wait(lock, [&] { return !q.open || !q.items.empty(); });
  if (!q.open) return -1;
  *t = q.items.front();
  q.items.pop_front();
  return 0;
}

int MPDeleteQueue(xqueue& q)
{
  {
    StLocker lock(q.lock);
    q.open = false;
  }
  q.semaphore.notify_all();
  return 0;
}
