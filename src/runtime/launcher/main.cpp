// The front of a program that carries its run-time: unpacks the payloads behind it (once per
// user, see RuntimeCache) and runs the bundled player through the bundled dynamic loader, told
// which program file holds the novel's bound data. Linked statically: it needs nothing of the
// system it runs on.
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/ElfSections.h"
#include "runtime/launcher/PlayerStart.h"
#include "runtime/launcher/RuntimeCache.h"
#include "runtime/launcher/StartFailure.h"
#include "runtime/launcher/Unpack.h"

namespace {

constexpr std::string_view kLicenseFolder = "licenses/";

struct Payload {
  FileSpan span;
  PayloadHeader header;
  UnpackedFolder unpacked;
};

// Prints the licence files of a payload as they are unpacked, each under its file name.
class LicensePrinter : public EntrySink {
 public:
  bool Begin(const PayloadEntry& entry, std::string&) override {
    printing_ = entry.type == EntryType::File && entry.name.starts_with(kLicenseFolder);
    if (printing_) {
      std::printf("==== %s ====\n", entry.name.substr(kLicenseFolder.size()).c_str());
    }
    return true;
  }
  bool Piece(std::string_view bytes, std::string&) override {
    if (printing_) {
      std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    }
    return true;
  }
  bool End(const PayloadEntry&, std::string&) override {
    if (printing_) {
      std::printf("\n");
    }
    return true;
  }

 private:
  bool printing_ = false;
};

pid_t child = 0;

// Runs the player as a child and removes the temporary folders when it has ended, with its exit
// status; signals that ask the launcher to end are passed on to it. They are held back until the
// child is known, so that one arriving at its start is passed on too, not the launcher's end.
int RunAndRemove(const std::string& loader, std::vector<char*>& arguments,
                 std::vector<char*>& environment, const std::vector<Payload>& payloads) {
  sigset_t ending;
  sigemptyset(&ending);
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    sigaddset(&ending, signal);
  }
  sigset_t before;
  sigprocmask(SIG_BLOCK, &ending, &before);
  child = fork();
  if (child < 0) {
    StartFailed(std::string("fork: ") + std::strerror(errno));
  }
  if (child == 0) {
    sigprocmask(SIG_SETMASK, &before, nullptr);
    execve(loader.c_str(), arguments.data(), environment.data());
    // Not told by the carried player: the run-time goes once this child has ended.
    StartFailed(Failure(loader));
  }
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    std::signal(signal, [](int received) { kill(child, received); });
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  for (const Payload& payload : payloads) {
    if (payload.unpacked.temporary) {
      RemoveTree(payload.unpacked.folder);
    }
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
  std::string program(PATH_MAX, '\0');
  const ssize_t length = readlink("/proc/self/exe", program.data(), program.size());
  if (length <= 0) {
    StartFailed(Failure("/proc/self/exe"));
  }
  program.resize(static_cast<size_t>(length));
  const int fd = open(program.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    StartFailed(Failure(program));
  }
  std::string why;
  std::vector<Payload> payloads;
  for (const FileSpan& span : PayloadSections(fd, why)) {
    Payload payload{span, {}, {}};
    if (!ReadPayload(fd, span, payload.header, why)) {
      StartFailed(program + ": " + why);
    }
    payloads.push_back(std::move(payload));
  }
  if (!why.empty()) {
    StartFailed(program + ": " + why);
  }
  if (argc == 2 && std::strcmp(argv[1], "--licenses") == 0) {
    for (const Payload& payload : payloads) {
      LicensePrinter printer;
      if (!StreamEntries(fd, payload.span, payload.header, printer, why)) {
        StartFailed(program + ": " + why);
      }
    }
    return 0;
  }

  std::string runtime;
  std::string soundFont;
  bool temporary = false;
  RuntimePlaces places(CacheBase());
  for (Payload& payload : payloads) {
    if (!places.Provide(fd, payload.span, payload.header, payload.unpacked, why)) {
      StartFailed(why, program, runtime);
    }
    temporary = temporary || payload.unpacked.temporary;
    if (payload.header.kind == PayloadKind::Runtime) {
      runtime = payload.unpacked.folder;
    }
    for (const PayloadEntry& entry : payload.header.entries) {
      if (payload.header.kind == PayloadKind::SoundFont && entry.name.ends_with(".sf2")) {
        soundFont = payload.unpacked.folder + "/" + entry.name;
      }
    }
  }
  close(fd);
  if (runtime.empty()) {
    StartFailed(program + ": 実行環境が入っていません");
  }
  const std::string silence = SilenceReason();
  if (!silence.empty()) {
    std::fprintf(stderr, "%s\n", silence.c_str());
  }

  const std::string loader = PlayerLoader(runtime);
  std::vector<std::string> texts =
      PlayerCommand(program, runtime, argv[0], std::vector<std::string>(argv + 1, argv + argc));
  std::vector<std::string> variables = PlayerEnvironment(program, runtime, soundFont);
  std::vector<char*> arguments = Pointers(texts);
  std::vector<char*> environment = Pointers(variables);
  if (temporary) {
    return RunAndRemove(loader, arguments, environment, payloads);
  }
  execve(loader.c_str(), arguments.data(), environment.data());
  StartFailed(Failure(loader), program, runtime);
}
