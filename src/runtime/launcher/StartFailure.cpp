/*
 * Reports a start failure on standard error and ends the launcher with status 1. When DISPLAY or
 * WAYLAND_DISPLAY is non-empty, a forked child also shows the text in a window, first through the
 * carried player and otherwise through a desktop dialog tool. The parent never waits for the
 * child.
 */
#include "runtime/launcher/StartFailure.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "runtime/launcher/PlayerStart.h"

namespace {

bool DisplayThere() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') {
      return true;
    }
  }
  return false;
}

// In a process of its own: shows text in a window, by the first means that runs.
[[noreturn]] void ShowWindow(const std::string& text, const std::string& program,
                             const std::string& runtime) {
  // In a new session of its own, the child is detached from the launcher's controlling terminal.
  setsid();
  // Nothing of it reaches the caller's output, which may be waited for to close.
  const int nothing = open("/dev/null", O_RDWR);
  dup2(nothing, STDOUT_FILENO);
  dup2(nothing, STDERR_FILENO);
  if (!runtime.empty()) {
    std::vector<std::string> command = PlayerCommand(program, runtime, program);
    std::vector<std::string> variables = PlayerEnvironment(program, runtime, {}, text);
    // execve returns only when it fails, and then the tools below are tried instead.
    execve(PlayerLoader(runtime).c_str(), Pointers(command).data(), Pointers(variables).data());
  }
  const std::vector<std::vector<std::string>> tools = {
      {"zenity", "--error", "--title=ZUNTA", "--text=" + text},
      {"kdialog", "--title", "ZUNTA", "--error", text},
      {"xmessage", "-center", "-title", "ZUNTA", text},
  };
  // Each tool is copied because Pointers needs writable strings. execvp searches PATH and returns
  // only when that tool cannot be run.
  for (std::vector<std::string> tool : tools) {
    execvp(tool[0].c_str(), Pointers(tool).data());
  }
  // _exit skips the atexit handlers and stdio buffers that the child inherited from the launcher.
  _exit(127);
}

}  // namespace

void StartFailed(const std::string& why, const std::string& program, const std::string& runtime) {
  const std::string text = "実行に必要なファイルを用意できません: " + why;
  std::fprintf(stderr, "ZUNTA: %s\n", text.c_str());
  // Flushing before fork means the child holds no unwritten copy of the message.
  std::fflush(stderr);
  // Only the child shows the window. The parent, and a failed fork, go straight on to exit.
  if (DisplayThere() && fork() == 0) {
    ShowWindow(text, program, runtime);
  }
  std::exit(1);
}
