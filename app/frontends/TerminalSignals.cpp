#include "app/frontends/TerminalSignals.h"

#include <unistd.h>

#include <atomic>

namespace tf {
namespace {

// A handler has nowhere else to look: these live as long as the one TerminalSignals.
std::atomic<void (*)()> g_restore{nullptr};
std::atomic<int> g_stopSignal{0};
std::atomic<bool> g_resized{true};

constexpr int kStops[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kCrashes[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
// Every other signal whose default action ends the process (SIGKILL cannot be caught).
constexpr int kEnds[] = {SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM, SIGVTALRM, SIGPROF,
                         SIGXCPU, SIGXFSZ, SIGIO,   SIGPWR,  SIGSTKFLT};

void Restore() {
  if (void (*restore)() = g_restore.load()) restore();
}

void OnEnd(int signal) {
  Restore();
  ::_exit(128 + signal);
}

void OnStop(int signal) {
  int none = 0;
  if (!g_stopSignal.compare_exchange_strong(none, signal)) OnEnd(signal);
}

void OnCrash(int signal) {
  Restore();
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  ::sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  // Blocked until this handler returns; a fault then happens again under the default action.
  ::raise(signal);
}

void OnResize(int) { g_resized = true; }

}  // namespace

TerminalSignals::TerminalSignals(void (*restore)()) {
  g_restore = restore;
  g_stopSignal = 0;
  g_resized = true;
  Install(SIGWINCH, OnResize, SA_RESTART);  // a frame's write goes on where the resize broke in
  for (int signal : kStops) Install(signal, OnStop, 0);  // a blocked write gives up, the loop ends
  for (int signal : kCrashes) Install(signal, OnCrash, 0);
  for (int signal : kEnds) Install(signal, OnEnd, 0);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) Install(signal, OnEnd, 0);
}

TerminalSignals::~TerminalSignals() {
  for (const Saved& saved : saved_) ::sigaction(saved.signal, &saved.action, nullptr);
  g_restore = nullptr;
}

void TerminalSignals::Install(int signal, void (*handler)(int), int flags) {
  Saved saved{signal, {}};
  if (::sigaction(signal, nullptr, &saved.action) != 0 || saved.action.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  ::sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  if (::sigaction(signal, &action, nullptr) == 0) saved_.push_back(saved);
}

int TerminalSignals::StopSignal() { return g_stopSignal; }

void TerminalSignals::Stop(int signal) {
  int none = 0;
  g_stopSignal.compare_exchange_strong(none, signal);
}

bool TerminalSignals::TakeResized() { return g_resized.exchange(false); }

}  // namespace tf
