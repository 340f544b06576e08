// The SDL and GL backends of the game live in this folder.
