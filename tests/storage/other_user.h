// The other user of the tests that need two: nobody, when the tests run as root.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNogroup = 65534;

inline bool RunningAsRoot() { return ::geteuid() == 0; }

// Runs work in a forked child, as nobody when we are root (root may read and write anything, so
// only another user meets real permissions), else as ourselves; the child exits with work's
// result, or 9 when it could not drop to nobody. The exit status as waitpid gives it.
inline int InChildAsOtherUser(const std::function<int()>& work) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (RunningAsRoot() &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(9);
    }
    ::_exit(work());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}
