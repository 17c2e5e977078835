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
#include "runtime/launcher/RuntimeCache.h"
#include "runtime/launcher/Unpack.h"

extern char** environ;

namespace {

constexpr std::string_view kLicenseFolder = "licenses/";

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "ZUNTA: 実行に必要なファイルを用意できません: %s\n", why.c_str());
  std::exit(1);
}

struct Payload {
  FileSpan span;
  PayloadHeader header;
  UnpackedFolder unpacked;
};

// Prints the licence texts of every payload, each under its file name.
void PrintLicenses(int fd, const std::vector<Payload>& payloads) {
  for (const Payload& payload : payloads) {
    std::string contents;
    std::string why;
    if (!Decompress(fd, payload.span, payload.header, contents, why)) {
      Fail(why);
    }
    uint64_t at = 0;
    for (const PayloadEntry& entry : payload.header.entries) {
      if (entry.type == EntryType::Folder) {
        continue;
      }
      if (entry.type == EntryType::File && entry.name.starts_with(kLicenseFolder)) {
        std::printf("==== %s ====\n", entry.name.substr(kLicenseFolder.size()).c_str());
        std::fwrite(contents.data() + at, 1, entry.size, stdout);
        std::printf("\n");
      }
      at += entry.size;
    }
  }
}

// The environment of the player: the caller's, without what would lead Qt to other plugins,
// with the bundled data named.
std::vector<std::string> PlayerEnvironment(const std::string& program, const std::string& runtime,
                                           const std::string& soundFont) {
  std::vector<std::string> set = {
      "ZUNTA_PROGRAM_FILE=" + program,
      "FONTCONFIG_FILE=" + runtime + "/fonts.conf",
      "GCONV_PATH=" + runtime + "/gconv",
      "GDK_PIXBUF_MODULE_FILE=" + runtime + "/pixbuf/loaders.cache",
      "QT_XCB_GL_INTEGRATION=none",
  };
  if (!soundFont.empty() && std::getenv("ZUNTA_SOUNDFONT") == nullptr) {
    set.push_back("ZUNTA_SOUNDFONT=" + soundFont);
  }
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view text = *variable;
    const std::string_view name = text.substr(0, text.find('='));
    bool replaced = name == "QT_PLUGIN_PATH" || name == "QT_QPA_PLATFORM_PLUGIN_PATH";
    for (const std::string& ours : set) {
      replaced = replaced || std::string_view(ours).substr(0, ours.find('=')) == name;
    }
    if (!replaced) {
      environment.emplace_back(text);
    }
  }
  environment.insert(environment.end(), set.begin(), set.end());
  return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) {
    pointers.push_back(text.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

pid_t child = 0;

// Runs the player as a child and removes the temporary folders when it has ended, with its exit
// status; signals that ask the launcher to end are passed on to it.
int RunAndRemove(const std::string& loader, std::vector<char*>& arguments,
                 std::vector<char*>& environment, const std::vector<Payload>& payloads) {
  child = fork();
  if (child < 0) {
    Fail(std::string("fork: ") + std::strerror(errno));
  }
  if (child == 0) {
    execve(loader.c_str(), arguments.data(), environment.data());
    Fail(loader + ": " + std::strerror(errno));
  }
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    std::signal(signal, [](int received) { kill(child, received); });
  }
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
    Fail(std::string("/proc/self/exe: ") + std::strerror(errno));
  }
  program.resize(static_cast<size_t>(length));
  const int fd = open(program.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Fail(program + ": " + std::strerror(errno));
  }
  std::string why;
  std::vector<Payload> payloads;
  for (const FileSpan& span : PayloadSections(fd, why)) {
    Payload payload{span, {}, {}};
    if (!ReadPayload(fd, span, payload.header, why)) {
      Fail(program + ": " + why);
    }
    payloads.push_back(std::move(payload));
  }
  if (!why.empty()) {
    Fail(program + ": " + why);
  }
  if (argc == 2 && std::strcmp(argv[1], "--licenses") == 0) {
    PrintLicenses(fd, payloads);
    return 0;
  }

  std::string runtime;
  std::string soundFont;
  bool temporary = false;
  const std::string cache = CacheBase();
  for (Payload& payload : payloads) {
    if (!ProvidePayload(fd, payload.span, payload.header, cache, payload.unpacked, why)) {
      Fail(why);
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
    Fail(program + ": 実行環境が入っていません");
  }

  const std::string loader = runtime + "/lib/ld-linux-x86-64.so.2";
  std::vector<std::string> texts = {program,   "--library-path", runtime + "/lib",
                                    "--argv0", argv[0],          runtime + "/zunta"};
  for (int i = 1; i < argc; ++i) {
    texts.emplace_back(argv[i]);
  }
  std::vector<std::string> variables = PlayerEnvironment(program, runtime, soundFont);
  std::vector<char*> arguments = Pointers(texts);
  std::vector<char*> environment = Pointers(variables);
  if (temporary) {
    return RunAndRemove(loader, arguments, environment, payloads);
  }
  execve(loader.c_str(), arguments.data(), environment.data());
  Fail(loader + ": " + std::strerror(errno));
}
