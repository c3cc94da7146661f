# make run   installs what is missing, builds, prepares run/ from data/ and starts the program there
# make test  the same set-up, then every test (unit and end-to-end) through ctest
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/prepare-run-dir $(BUILD) run
	@cd run && ../$(BUILD)/sora

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@bench/run $(BUILD)

clean:
	rm -rf $(BUILD)
