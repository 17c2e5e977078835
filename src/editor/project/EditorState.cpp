/*
 * Constructs the state, filling ProgramFolder from the global ProgramFolder function.
 */
#include "editor/project/EditorState.h"

#include "common/Paths.h"

EditorState::EditorState() : ProgramFolder(::ProgramFolder()) {}
