// Defaults of the sanitizers in the checked build, so that every program of
// it (tests, quarivent-invoke started by them, fuzz harnesses) fails on a leak
// or undefined behaviour however it is started. Variables such as
// LSAN_OPTIONS still override them.
extern "C" const char* __asan_default_options() { return "detect_leaks=1:detect_stack_use_after_return=1"; }
extern "C" const char* __lsan_default_options() { return "suppressions=" QV_LSAN_SUPPRESSIONS ":print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
