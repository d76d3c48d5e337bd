#pragma once

// biljart-sim's pictures run in a program of their own, biljart-sim-draw, which alone loads
// the window's libraries (SDL and its family, about 70 shared libraries in all): a job
// without a picture then starts as fast as in a tool built without the window. The program
// lies at a fixed place relative to the tool's own file (/proc/self/exe), never looked up on
// the PATH or in the working directory, so no job and no environment can choose what runs;
// the jobs reach it over a socket, never as arguments or through a shell.
namespace cli {

// Makes "draw" an op of runJob and of the batch, answered by the drawing program. It is
// started at the first draw job and answers every later one, until the tool ends.
void registerDrawProgram();

}  // namespace cli
