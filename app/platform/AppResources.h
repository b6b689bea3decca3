#pragma once
// Registers the shell's compiled-in pictures; call once before the first
// window is built (the static library's registration is otherwise dropped).
void InitAppResources();
