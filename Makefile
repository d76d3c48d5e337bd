# make run   - install what is missing, build the game (not the tests), start it
# make test  - install what is missing, build, run every test (also under the sanitizers)
# make bench - install what is missing, build optimised, run the benchmarks
# make fuzz  - fuzz biljart-sim's batch input for five minutes
# make package - install what is missing, build, make the Debian package in the build folder
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
BENCH_DIR ?= build-release
JOBS ?= $(shell nproc)
# Medians of five runs of every benchmark.
BENCH_ARGS ?= --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all deps configure build check-format test test-asan bench fuzz run package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DBILJART_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ctest --test-dir $(ASAN_DIR) -L unit --output-on-failure -j $(JOBS)

# Every C++ source as .clang-format lays it out (scripts/check-format --fix rewrites them).
check-format: deps
	scripts/check-format

test: check-format build test-asan
	fuzz/run 60
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

fuzz: deps
	fuzz/run 300

bench: deps
	cmake -S . -B $(BENCH_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b" $(BENCH_ARGS) || exit 1; done

# The game reads its click sound and its drills from the working directory: the build folder
# holds a copy of each, which building the game makes. Only the game is built, not the tests and
# benchmarks.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target biljart
	cd $(BUILD_DIR) && ./biljart

# biljart_<version>_<arch>.deb, for `sudo apt install ./build/biljart_*.deb`.
package: build
	cd $(BUILD_DIR) && cpack

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(BENCH_DIR) build-libfuzzer
