# Thin wrapper over CMake. `make run` builds and starts the program, `make test` builds
# everything with the sanitizers and runs every test.
JOBS ?= $(shell nproc)

.PHONY: deps build run calculator test bench clean

deps:
	./scripts/install-deps.sh

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPARVIK_TESTS=OFF -DSPARVIK_BENCH=OFF
	cmake --build build -j $(JOBS)

run: build
	./build/app/rezude

calculator: build
	./build/calculator/quillo

test: deps
	cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSPARVIK_SANITIZE=ON -DSPARVIK_WERROR=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPARVIK_TESTS=OFF
	cmake --build build-bench -j $(JOBS)

clean:
	rm -rf build build-test build-bench
