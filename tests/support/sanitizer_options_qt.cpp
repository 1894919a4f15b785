// The sanitizers' options of a test program with Qt: no leak checks.
#define SPARVIK_TEST_LEAKS 0
#include "tests/support/sanitizer_options.cpp"
