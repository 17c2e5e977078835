#pragma once

#include <string>

// Tells the reader why the program cannot start, and ends the launcher with status 1: on standard
// error, and, when a display is there, in a window that stays open after the launcher has ended:
// the carried player shows it when runtime names an unpacked run-time (program is the program
// file), else the first of zenity, kdialog and xmessage that the system has.
[[noreturn]] void StartFailed(const std::string& why, const std::string& program = {},
                              const std::string& runtime = {});
