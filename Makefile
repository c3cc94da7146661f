# make run   installs what is missing, builds, prepares run/ from data/ and starts the program there
# make test  the same set-up, then every test (unit and end-to-end) through ctest
# make sanitize  program and tests built with AddressSanitizer and UBSan in build-sanitize,
#                every test run; the first error a sanitizer finds fails the run
# make format / format-check  formats the sources with the project's clang-format, or fails
#            on any file that drifts from it
# make install  builds and installs into PREFIX (default /usr/local; DESTDIR is honoured):
#            bin/sora, share/sora/, the manual pages, share/doc/sora/
# make deb   builds and makes the Debian package sora_<version>_<arch>.deb in the build directory
# make fuzz  the libFuzzer targets of tests/fuzz built with clang in build-fuzz, each run
#            for FUZZ_SECONDS (default 60); a crash fails the run
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local

.PHONY: all deps configure build run test install deb sanitize fuzz bench format format-check clean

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

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

deb: build
	@cd $(BUILD) && cpack -G DEB

sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
	  -DSORA_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DSORA_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

SOURCES = git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h'

format: deps
	@$(SOURCES) | xargs clang-format -i

format-check: deps
	@$(SOURCES) | xargs clang-format --dry-run --Werror

bench: build
	@bench/run $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
