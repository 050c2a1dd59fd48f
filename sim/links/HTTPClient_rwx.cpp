// The weather download on the HTTP client. The body is kept in memory; only a
// whole one (by its length or its last chunk) that came with 200 replaces the
// report, and it does so on a worker: written beside the report, forced to
// the disk and renamed over it, every step checked, so a full disk leaves the
// old report as it was and the frame never waits for the disk.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "2_view_frame_env.h"
#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "HTTPClient.h"
#include "plat_files.h"

float rwx_silent_limit_s = 30.0f;
float rwx_total_limit_s = 300.0f;

namespace {

// One store of a report, shared with the job that does it.
struct rwx_store {
  std::vector<char> body;
  std::string dest;
  std::atomic<int> result{-1};  // -1 running, 1 in place, 0 failed
  int err = 0;                  // errno of the failure, read once result is 0
};

int store_report(rwx_store& s)
{
  PLAT_replacement r;
  std::FILE* f = PLAT_replace_begin(s.dest, &r);
  if (!f) {
    s.err = errno;
    return 0;
  }
  if (std::fwrite(s.body.data(), 1, s.body.size(), f) != s.body.size()) {
    s.err = errno;
    PLAT_replace_abandon(f, &r);
    return 0;
  }
  if (!PLAT_replace_commit(f, &r)) {
    s.err = errno;
    return 0;
  }
  return 1;
}

struct rwx_download {
  std::string dest;
  float started = 0;
  float last_change = 0;
  long last_progress = -1;
  std::shared_ptr<rwx_store> store;
  int store_call = -1;
};
std::map<const HTTPClient*, rwx_download> downloads;

// Why a finished exchange brought no report; "" when it brought one.
std::string why_no_report(HTTPClient* c)
{
  if (c->NameNotFound()) return "the server's name could not be looked up.";
  if (c->GetStatus() == httpstatus_Error) return "the connection failed.";
  if (c->IsRefused()) {
    return "the reply was longer than " + std::to_string(HTTP_MAX_BODY) +
           " bytes or not in a form that can be read.";
  }
  if (c->GetResponseNum() <= 0 && !c->SentRequest()) return "the server refused the connection or could not be reached.";
  if (c->GetResponseNum() != 200) {
    return c->GetResponseNum() <= 0 ? std::string("the server sent no answer.")
                                    : "the server answered " + std::to_string(c->GetResponseNum()) + " " +
                                          c->GetResponseName() + ".";
  }
  if (!c->GotWholeBody()) return "the reply ended early.";
  if (c->Body().empty()) return "the reply held no report.";
  return "";
}

}  // namespace

HTTPClient* RWX_download_start(const std::string& host, int port, const std::string& path, const std::string& dest)
{
  static bool started = KestraSocket::StartupNetworking(true);
  (void)started;
  // Public services may turn away a request that does not say what asks.
  const std::map<std::string, std::string> fields{{"Host", host}, {"User-Agent", "Zephon"}};
  if (host.empty()) return nullptr;
  // A client that failed at once (no address for the name, no socket) is
  // kept all the same: the first pump tells why.
  auto* c = new HTTPClient(host.c_str(), static_cast<unsigned short>(port), path.c_str(), false, fields, nullptr, 0,
                           nullptr);
  rwx_download& d = downloads[c];
  d.dest = dest;
  d.started = d.last_change = mnw.real_time;
  return c;
}

int RWX_download_pump(HTTPClient* c, float* percent, std::string* msg)
{
  *percent = c->GetPercentDone();
  rwx_download& d = downloads[c];
  if (d.store) {
    const int result = d.store->result;
    if (result < 0) return 0;
    if (result == 1) return 1;
    *msg = std::string("the file could not be stored (") + std::strerror(d.store->err) + ").";
    return -2;
  }
  if (!c->IsDone()) {
    c->DoProcessing();
    const float now = mnw.real_time;
    if (c->Progress() != d.last_progress) {
      d.last_progress = c->Progress();
      d.last_change = now;
    }
    const bool silent = now - d.last_change > rwx_silent_limit_s;
    if (silent || now - d.started > rwx_total_limit_s) {
      c->Abandon();
      *msg = silent ? "the server sent nothing for " + std::to_string(static_cast<int>(rwx_silent_limit_s)) + " s."
                    : "the download took longer than " + std::to_string(static_cast<int>(rwx_total_limit_s)) + " s.";
      return -1;
    }
    if (!c->IsDone()) return 0;
  }
  c->DoProcessing();
  *msg = why_no_report(c);
  if (!msg->empty()) return -1;

  d.store = std::make_shared<rwx_store>();
  d.store->body = c->Body();
  d.store->dest = d.dest;
  d.store_call = THREAD_RunTask(
      [s = d.store] {
        s->result = store_report(*s);
        return 0;
      },
      1);
  // Without a running pool the store is done already.
  return RWX_download_pump(c, percent, msg);
}

void RWX_download_end(HTTPClient* c)
{
  const auto it = downloads.find(c);
  if (it == downloads.end()) return;
  // A store still under way finishes on its own; nobody collects it.
  if (it->second.store_call >= 0) THREAD_Forget(it->second.store_call);
  downloads.erase(it);
  delete c;
}
