# Entry points for people and CI. Every target installs missing Debian packages first.
PRESET ?= dev
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps configure build play test bench release clean

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Builds and starts the game (the window when a display is available).
play: build
	@$(BUILD_DIR)/bin/steelcity play

# Builds and runs every test.
test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Benchmarks need an optimised build.
bench:
	@$(MAKE) --no-print-directory build PRESET=release
	@build/release/bin/steelcity_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

clean:
	@rm -rf build
