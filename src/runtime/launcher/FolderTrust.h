#pragma once

#include <string>

// Whether a folder may hold the programs a reader runs: what another user could change there is
// what she could make the reader run.

// Empty when path (its links followed) and every folder above it belong to the user or to root
// and nobody else can write them, or only sticky ones (like /tmp, where nobody moves another's
// entries) can; else why not.
std::string UntrustedAbove(const std::string& path);

// Empty when path is a folder of the user's own, not a link, that nobody else can write; else
// why not.
std::string NotPrivate(const std::string& path);

// Empty when programs can run from files under path (its file system is not mounted noexec);
// else why not.
std::string RunningRefused(const std::string& path);
