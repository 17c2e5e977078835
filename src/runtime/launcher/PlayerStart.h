#pragma once

#include <string>
#include <vector>

// How the carried player is started: through the carried dynamic loader, with an environment of
// its own.

// The carried dynamic loader of runtime, the process the player runs as.
std::string PlayerLoader(const std::string& runtime);

// The loader's command line that runs the player of runtime for program, the player seeing argv0
// as its name and arguments as its own.
std::vector<std::string> PlayerCommand(const std::string& program, const std::string& runtime,
                                       const std::string& argv0,
                                       const std::vector<std::string>& arguments = {});

// The environment the carried player runs in: the caller's, without what would lead the carried
// libraries to the system's plugins (Qt's, ALSA's), with the carried data named, the platform
// the caller asks for where it is carried (else X11), and the novel's name for the sound
// stream, which would otherwise bear the dynamic loader's.
//   program: the program file; runtime: the unpacked run-time; soundFont: the unpacked
//   SoundFont, or empty; failure: a text for the player to show in a message box instead of
//   playing, or empty.
std::vector<std::string> PlayerEnvironment(const std::string& program, const std::string& runtime,
                                           const std::string& soundFont,
                                           const std::string& failure = {});

// texts as the null-ended list of pointers that execve takes; valid while texts is.
std::vector<char*> Pointers(std::vector<std::string>& texts);

// A line for standard error when the desktop's sound server cannot be reached by the carried
// libraries (PipeWire without its PulseAudio service); empty when nothing is known to be amiss.
std::string SilenceReason();
