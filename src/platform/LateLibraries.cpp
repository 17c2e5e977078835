/*
 * Thin wrappers over dlopen and dlsym: RTLD_NOW resolves every symbol at open, and RTLD_LOCAL
 * keeps them from later libraries.
 */
#include "platform/LateLibraries.h"

#include <dlfcn.h>

void* OpenLibrary(const char* file, QString& why) {
  void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    why = QString::fromLocal8Bit(dlerror());
  }
  return library;
}

void* LibraryFunction(void* library, const char* name) {
  return dlsym(library, name);
}
