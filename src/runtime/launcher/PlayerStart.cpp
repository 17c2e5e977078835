/*
 * Builds what execve needs to start the carried player through the carried dynamic loader.
 * PlayerCommand gives the loader's arguments, and PlayerEnvironment gives the caller's environment
 * with its own variables put in place of any that share their names. Pointers turns both into the
 * null-ended pointer lists that execve takes. SilenceReason reads the environment and the runtime
 * folder on its own, separately from the other functions.
 */
#include "runtime/launcher/PlayerStart.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string_view>

extern char** environ;

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

bool Exists(const std::string& path) {
  struct stat info {};
  return !path.empty() && stat(path.c_str(), &info) == 0;
}

// The novel's name: the program file's, without folder and without ".exe".
std::string NovelName(const std::string& program) {
  // When there is no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  std::string name = program.substr(program.rfind('/') + 1);
  const size_t dot = name.rfind('.');
  // The ending is compared in lower case, so "Game.EXE" becomes "Game". The dot > 0 test keeps a
  // name such as ".exe" whole.
  if (dot != std::string::npos && dot > 0) {
    std::string ending = name.substr(dot);
    for (char& c : ending) {
      c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (ending == ".exe") {
      name.resize(dot);
    }
  }
  return name;
}

// The platforms of requested (Qt's "name[:options];name..." list) that the run-time carries;
// "xcb" when it carries none of them.
std::string CarriedPlatforms(const std::string& requested, const std::string& runtime) {
  std::string kept;
  // Options are kept with each kept name. For example, "wayland;xcb:opt" with only libqxcb.so
  // present gives "xcb:opt". Empty items are skipped.
  for (size_t start = 0; start <= requested.size();) {
    size_t end = requested.find(';', start);
    end = end == std::string::npos ? requested.size() : end;
    const std::string item = requested.substr(start, end - start);
    const std::string name = item.substr(0, item.find(':'));
    if (!name.empty() && Exists(runtime + "/plugins/platforms/libq" + name + ".so")) {
      kept += (kept.empty() ? "" : ";") + item;
    }
    start = end + 1;
  }
  return kept.empty() ? "xcb" : kept;
}

}  // namespace

std::string PlayerLoader(const std::string& runtime) {
  return runtime + "/lib/ld-linux-x86-64.so.2";
}

std::vector<std::string> PlayerCommand(const std::string& program, const std::string& runtime,
                                       const std::string& argv0,
                                       const std::vector<std::string>& arguments) {
  // The first element is the loader's own argv[0]. The value after --argv0 is the name the player
  // sees, and the player's arguments follow zunta.
  std::vector<std::string> command = {program, "--library-path",  runtime + "/lib", "--argv0",
                                      argv0,   runtime + "/zunta"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) {
    // Each pointer points into a string's buffer, so resizing or reassigning any string in texts
    // invalidates the list.
    pointers.push_back(text.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> PlayerEnvironment(const std::string& program, const std::string& runtime,
                                           const std::string& soundFont,
                                           const std::string& failure) {
  std::vector<std::string> set = {
      "ZUNTA_PROGRAM_FILE=" + program,
      "FONTCONFIG_FILE=" + runtime + "/fonts.conf",
      "QT_XCB_GL_INTEGRATION=none",
      // ALSA reads the carried configuration, which loads no file of the system's and names no
      // plugin: a system plugin would load the system's libraries into the carried C library.
      "ALSA_CONFIG_PATH=" + runtime + "/alsa/alsa.conf",
      "ALSA_CONFIG_DIR=" + runtime + "/alsa",
      "ALSA_PLUGIN_DIR=" + runtime + "/alsa/plugins",
  };
  const std::string platform = Variable("QT_QPA_PLATFORM");
  // When the caller sets no platform, none is put in the environment.
  if (!platform.empty()) {
    set.push_back("QT_QPA_PLATFORM=" + CarriedPlatforms(platform, runtime));
  }
  const std::string name = NovelName(program);
  for (const char* hint :
       {"SDL_APP_NAME", "SDL_AUDIO_DEVICE_APP_NAME", "SDL_AUDIO_DEVICE_STREAM_NAME"}) {
    // An SDL hint that the caller set already is left as it is.
    if (Variable(hint).empty()) {
      set.push_back(std::string(hint) + "=" + name);
    }
  }
  // A ZUNTA_SOUNDFONT from the caller is kept from environ, because it is then not in set.
  if (!soundFont.empty() && Variable("ZUNTA_SOUNDFONT").empty()) {
    set.push_back("ZUNTA_SOUNDFONT=" + soundFont);
  }
  if (!failure.empty()) {
    set.push_back("ZUNTA_START_FAILURE=" + failure);
  }
  std::vector<std::string> environment;
  // Any caller variable whose name matches an entry of set is dropped, so each of ours appears
  // exactly once. The two Qt plugin path variables are always dropped.
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view text = *variable;
    const std::string_view variableName = text.substr(0, text.find('='));
    bool replaced =
        variableName == "QT_PLUGIN_PATH" || variableName == "QT_QPA_PLATFORM_PLUGIN_PATH";
    for (const std::string& ours : set) {
      replaced = replaced || std::string_view(ours).substr(0, ours.find('=')) == variableName;
    }
    if (!replaced) {
      environment.emplace_back(text);
    }
  }
  environment.insert(environment.end(), set.begin(), set.end());
  return environment;
}

std::string SilenceReason() {
  const std::string driver = Variable("SDL_AUDIODRIVER");
  const std::string runtime = Variable("XDG_RUNTIME_DIR");
  // A reason is given only when all of the following hold: the driver is unset or is pulseaudio or
  // alsa; XDG_RUNTIME_DIR is set; PULSE_SERVER is unset; there is no pulse/native entry; and
  // pipewire-0 exists.
  if ((!driver.empty() && driver != "pulseaudio" && driver != "alsa") || runtime.empty() ||
      !Variable("PULSE_SERVER").empty() || Exists(runtime + "/pulse/native") ||
      !Exists(runtime + "/pipewire-0")) {
    return {};
  }
  return "ZUNTA: 音は鳴りません: このデスクトップの PipeWire には PulseAudio の受け口 "
         "(pipewire-pulse) がなく、このプログラムが持つライブラリは PipeWire に直接つなげません";
}
