#pragma once
// The program's start, timed in a fresh process of this benchmark: started
// with the environment variable kVariableArranque set, the benchmark runs
// ArrancarComoElPrograma instead of its benchmarks.
inline constexpr char kVariableArranque[] = "KELVANE_BENCH_ARRANQUE";

// Starts as the program's main does, under whatever platform the environment
// names, closing the splash with its own key (Esc) as soon as it shows. Writes
// "mostrada" on a line of its own once the main window is shown, then opens
// every registered calculation window as the chooser does and writes
// "memoria <resident kB> <windows open>". Ends the process without tearing
// the windows down.
[[noreturn]] void ArrancarComoElPrograma(int argc, char** argv);
