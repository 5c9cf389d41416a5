#pragma once
#include <csignal>
#include <vector>

namespace tf {

// How the terminal front-end meets signals while the terminal is raw. Every signal whose
// default action ends the process leaves the terminal as the player had it, and the exit
// status is 128 + the signal:
// - SIGTERM, SIGHUP and SIGINT ask the game loop to stop (StopSignal); the game then ends as
//   when the player leaves (the store closes with everything written) and returns 128 + signal.
//   A second one while it is ending is taken as below, at once.
// - Any other (SIGQUIT, SIGUSR1, SIGPIPE, SIGALRM, the real-time signals ...) calls `restore`
//   inside the handler and _exit(128 + signal): a normal exit with that status, the same a
//   stop signal gives, with no cleanup that could hang in a handler (the store has committed
//   every write already).
// - A crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS) calls `restore` and is
//   raised again with its default action, so it still dumps core and the parent sees the crash;
//   a shell shows 128 + signal for it too.
// - SIGWINCH marks the terminal resized (TakeResized).
// A signal the parent ignored (nohup) stays ignored, and the signal mask is left as inherited.
// One instance at a time; its destructor puts back the dispositions it found.
class TerminalSignals {
 public:
  // `restore` must be async-signal-safe and may run more than once.
  explicit TerminalSignals(void (*restore)());
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // The stop signal that asked the game to end, 0 while none did.
  static int StopSignal();
  // Ends the game loop as if `signal` had come (the terminal's output went away).
  static void Stop(int signal);
  // True once after each SIGWINCH, and at the start.
  static bool TakeResized();

 private:
  struct Saved {
    int signal;
    struct sigaction action;
  };
  void Install(int signal, void (*handler)(int), int flags);

  std::vector<Saved> saved_;
};

}  // namespace tf
