// Runs a piece of work in a forked child and measures it: CPU time and peak memory from the
// kernel's accounting of the child (wait4), and whether it ended before a time-out. For the
// tests where a bound on cost is the point; the child's own checks come back as its exit code.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

struct ChildUsage {
  bool finished = false;  // exited by itself before the time-out
  int exit_code = -1;     // work's result when it finished
  double cpu_seconds = 0;
  long max_rss_kib = 0;
};

inline ChildUsage RunInChild(const std::function<int()>& work, std::chrono::seconds timeout) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) std::abort();
  if (pid == 0) {
    const int code = work();
    std::fflush(nullptr);
    std::_Exit(code);
  }
  ChildUsage result;
  int status = 0;
  rusage usage{};
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  pid_t waited = 0;
  while ((waited = ::wait4(pid, &status, WNOHANG, &usage)) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (waited == 0) {
    ::kill(pid, SIGKILL);
    ::wait4(pid, &status, 0, &usage);
  } else {
    result.finished = WIFEXITED(status);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  result.cpu_seconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  result.max_rss_kib = usage.ru_maxrss;
  return result;
}
