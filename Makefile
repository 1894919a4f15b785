# Thin wrapper over CMake. `make run` builds and starts the program, `make test` builds
# everything with the sanitizers, runs every test and runs each fuzz target briefly.
JOBS ?= $(shell nproc)
# One compiler for every build these targets make, so that what the tests pass is what is run:
# clang compiles the sanitized tests in about half the time GCC takes (the build is much of
# CI's time on two cores), and the fuzz targets need it for libFuzzer.
CXX_COMPILER := clang++
# Seconds each fuzz target runs: `make fuzz` (all targets at once; FUZZ_TARGETS="a b" picks
# some) and, fixed and short, inside `make test`.
FUZZ_SECONDS ?= 300
FUZZ_TEST_SECONDS := 15
FUZZ_TARGETS ?=

.PHONY: deps build run calculator test bench fuzz fuzz-build clean

deps:
	./scripts/install-deps.sh

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER=$(CXX_COMPILER) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPARVIK_TESTS=OFF -DSPARVIK_BENCH=OFF
	cmake --build build -j $(JOBS)

run: build
	./build/app/rezude

calculator: build
	./build/calculator/quillo

# Line tables only (-g1): the sanitizers' reports keep file and line, and the build, which is
# most of CI's time on two cores, is a quarter shorter than with full debug information.
# SPARVIK_NO_SKIPS: a test program whose tests skipped (a tool the deps install is missing)
# fails, so a test never passes here by not running.
test: deps
	cmake -S . -B build-test -G Ninja -DCMAKE_CXX_COMPILER=$(CXX_COMPILER) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DSPARVIK_SANITIZE=ON -DSPARVIK_WERROR=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && SPARVIK_NO_SKIPS=1 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE each
	$(MAKE) --no-print-directory fuzz-build
	./scripts/fuzz.sh build-fuzz $(FUZZ_TEST_SECONDS)

# The benchmarks in Release, each then run once briefly so that one that fails or crashes shows;
# measure by running a program of build-bench/bench by hand.
bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_CXX_COMPILER=$(CXX_COMPILER) -DCMAKE_BUILD_TYPE=Release -DSPARVIK_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	./scripts/bench-smoke.sh build-bench

# The fuzz targets of tests/fuzz: clang with libFuzzer, ASan and UBSan, in a build of their own,
# with line tables only: a finding's stack keeps file and line.
fuzz-build: deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=$(CXX_COMPILER) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
	  -DSPARVIK_FUZZ=ON -DSPARVIK_SANITIZE=ON -DSPARVIK_TESTS=OFF -DSPARVIK_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target sparvik_fuzzers

fuzz: fuzz-build
	./scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

clean:
	rm -rf build build-test build-bench build-fuzz
