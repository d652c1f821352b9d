#pragma once
// Loads the reference tables the block 0 checks need, so a missing table stops the program at
// start with its message instead of in the middle of a run.
void CarregaTabelasReferencia();
