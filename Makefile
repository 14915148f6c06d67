# Front door: `make run` starts the game, `make test` runs every test,
# `make install` and `make package` install it or package it for Debian.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: run test build deps bench clean install package

run: build
	./$(BUILD)/drupo

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

deps:
	./scripts/install-deps

bench: build
	./$(BUILD)/bench/bench_engine

# The program into $(PREFIX)/games, its data into $(PREFIX)/share/drupo, stripped;
# DESTDIR stages the whole tree under another root.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# $(BUILD)/drupo_<version>_<arch>.deb, for `apt install ./$(BUILD)/drupo_*.deb`.
package: build
	cd $(BUILD) && cpack

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer;
# LeakSanitizer ignores what system libraries keep for the process's life.
SANITIZE_BUILD ?= build-sanitize
.PHONY: test-sanitize
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRUPO_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitizers/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j$(JOBS)

# `make fuzz SECONDS=N`: fuzzes the records file and the profile file, N seconds
# each, with a clang build of their readers and writers under ASan and UBSan.
FUZZ_BUILD ?= build-fuzz
SECONDS ?= 60
.PHONY: fuzz
fuzz: deps
	cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j$(JOBS)
	./fuzz/run $(FUZZ_BUILD) $(SECONDS)

clean:
	rm -rf $(BUILD)
