// The worker-thread job pool: one worker per processor runs loading jobs while
// the main thread does its own half of the work. A job is a function of one
// int returning an int. For each job, in this order: THREAD_RunAsync, the
// caller's own work, THREAD_IsDone with a time limit, THREAD_DoneValue,
// THREAD_Cleanup with the call number. An alert raised inside a job on a worker
// travels as an XException and is raised again by THREAD_IsDone (or by
// THREAD_Cleanup) on the collecting thread.
#pragma once
#include <functional>

using THREAD_job = int (*)(int);

// Starts one worker per processor; the calling thread becomes the main
// thread. Main thread, once, at start-up.
void THREAD_Init();

// Issues a job and returns its call number (0 for the first of the process,
// then one more per job). The job runs at once on the caller when the pool is
// not running, or on a single processor unless it is disk work (inDiskIO 1),
// which still goes to the worker so the caller can compute meanwhile.
int THREAD_RunAsync(THREAD_job inFunc, int inParam, int inDiskIO);

// The same for a job that is a function object: it carries what it needs
// (shared with its caller, so a caller that gives up and forgets the job
// frees nothing under it).
int THREAD_RunTask(std::function<int()> inTask, int inDiskIO);

// Waits up to inWaitSeconds (seconds, positive) for the job. 1 when it has
// ended, 0 when the time ran out first (the job keeps running). A job that
// ended by an exception raises it here instead; its entries stay until
// THREAD_Cleanup.
int THREAD_IsDone(int inCall, float inWaitSeconds);

// The job's return value; 0 for a call number never issued or forgotten.
int THREAD_DoneValue(int inCall);

// Forgets the job; raises its exception once more if it ended by one.
void THREAD_Cleanup(int inCall);

// Lets go of a job nobody will collect (its caller gave up waiting): it runs
// to its end on its worker, and then its entries, result and any exception
// are dropped. Any thread.
void THREAD_Forget(int inCall);

// Stops the pool at shutdown. Jobs still queued run first; each worker is
// given 1000 ms to end, and one still busy after that is left to finish on
// its own. Afterwards jobs run on their caller.
void THREAD_Cleanup();

// 1 on the thread that ran THREAD_Init. Any thread.
int THREAD_IsMainThread();

// 1 while the pool runs. Any thread.
int THREAD_IsInited();

// Tests and benchmarks set the processor count THREAD_Init uses; 0 goes back
// to the count the system reports.
void THREAD_ForceCPUCount(int inCount);
