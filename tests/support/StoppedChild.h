#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace sw::test {

// Runs `work` in a child process, handing it `halt`: the child calls it at the seam where it is
// to be stopped, and there tells the parent and waits for ever. The parent then runs
// `whileStopped`, kills the child with SIGKILL, as a power cut or a killed run would end it, and
// checks that the kill is what ended it. A child whose work ends without halting exits with 2.
template <class WhileStopped>
auto StopChildAtSeam(const std::function<void(const std::function<void()>& halt)>& work,
                     WhileStopped whileStopped) {
  int stopped[2];
  EXPECT_EQ(pipe(stopped), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(stopped[0]);
    const std::function<void()> halt = [&] {
      const char ready = 'x';
      if (write(stopped[1], &ready, 1) != 1) _exit(3);
      for (;;)
        pause();
    };
    work(halt);
    _exit(2);
  }
  close(stopped[1]);
  char ready = 0;
  EXPECT_EQ(read(stopped[0], &ready, 1), 1) << "the child ended without reaching its seam";
  close(stopped[0]);
  auto seen = whileStopped();
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  return seen;
}

}  // namespace sw::test
