// The sanitizers' options of a test program, compiled into it (ctest's environment list
// cannot carry them through test discovery). SPARVIK_TEST_LEAKS is 1 for the programs
// without Qt: Qt and fontconfig keep caches alive until exit, which LeakSanitizer would
// report as leaks.
#ifndef SPARVIK_TEST_LEAKS
#define SPARVIK_TEST_LEAKS 1
#endif

#define SPARVIK_STR2(x) #x
#define SPARVIK_STR(x) SPARVIK_STR2(x)

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=" SPARVIK_STR(SPARVIK_TEST_LEAKS) ":detect_stack_use_after_return=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// glibc keeps the search path it builds when LOCPATH is set (the comma tests point it at the
// German locale they build); that is its memory, not ours. GCC's runtime names the function
// __argz_add_sep, clang's argz_add_sep: the pattern matches both.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:argz_add_sep\n";
}
