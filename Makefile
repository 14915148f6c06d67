# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Front door: `make run` starts the game, `make test` runs every test but the
# release check, which `make test-release` runs, `make install` and `make
# package` install it or package it for Debian, `make dist` writes the source
# release, `make test-debian13` tests on Debian 13. Only run, test,
# test-release, test-sanitize, fuzz, the Debian 13 targets and deps install
# missing Debian packages.
MAKEFLAGS += --no-print-directory
BUILD ?= build
PACKAGE_BUILD ?= build-package
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
DEBIAN13_PACKAGE ?= build-package-debian13
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
DESTDIR ?=
VERSION := $(shell sed -n 's/^project.Drupo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# The time the package's files carry: the last commit's, or in an unpacked
# source release the time its files were archived with.
SOURCE_DATE_EPOCH ?= $(shell test -e .git && git log -1 --format=%ct || stat -c %Y CMakeLists.txt)

.PHONY: run test test-release build deps bench clean install package dist test-sanitize fuzz \
  test-debian13 package-debian13

# Configures a build folder once; later builds re-run CMake when its files change.
configure = test -f $(2)/CMakeCache.txt || cmake -S $(1) -B $(2) $(3)
configure_main = $(call configure,.,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo)

run: deps
	@$(configure_main)
	@cmake --build $(BUILD) -j$(JOBS) --target drupo
	$(BUILD)/drupo

test: deps
	@$(configure_main)
	@cmake --build $(BUILD) -j$(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS) -LE release

# The source release built three times, offline and without the tests: the
# same bytes each time, and hardened. Minutes of work, for CI.
test-release: deps
	@$(configure_main)
	cd $(BUILD) && ctest --output-on-failure -L release

# The game, the tests and the benchmarks.
build:
	@$(configure_main)
	@cmake --build $(BUILD) -j$(JOBS)

deps:
	@./scripts/install-deps

bench: build
	$(BUILD)/bench/bench_engine

# The program into $(PREFIX)/games, its data into $(PREFIX)/share/drupo, stripped;
# DESTDIR stages the whole tree under another root. Builds only what is
# installed, and nothing when `make build` came first.
install:
	@$(configure_main)
	@cmake --build $(BUILD) -j$(JOBS) --target drupo_installable
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# $(PACKAGE_BUILD)/drupo_<version>_<arch>.deb, for `apt install ./$(PACKAGE_BUILD)/drupo_*.deb`.
# Built without the tests and with the flags Debian builds every package with
# (all of its hardening); the same sources and SOURCE_DATE_EPOCH give the same bytes.
package: export SOURCE_DATE_EPOCH := $(SOURCE_DATE_EPOCH)
package: export DEB_BUILD_MAINT_OPTIONS := hardening=+all
package:
	@test -f $(PACKAGE_BUILD)/CMakeCache.txt || \
	  CXXFLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF
	@cmake --build $(PACKAGE_BUILD) -j$(JOBS)
	cd $(PACKAGE_BUILD) && umask 022 && cpack

# drupo-<version>.tar.xz (or DIST=path): the files of the last commit, under drupo-<version>/.
DIST ?= drupo-$(VERSION).tar.xz
dist:
	git archive --format=tar --prefix=drupo-$(VERSION)/ HEAD | xz -T1 -9 > $(DIST)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer;
# LeakSanitizer ignores what system libraries keep for the process's life. The
# packaging checks build their own trees without the sanitizers, so they are
# left to `make test`.
test-sanitize: deps
	@$(call configure,.,$(SANITIZE_BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRUPO_SANITIZE=ON)
	@cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitizers/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j$(JOBS) -LE packaging

# `make fuzz SECONDS=N`: fuzzes the records file and the profile file, N seconds
# each, with a clang build of their readers and writers under ASan and UBSan.
SECONDS ?= 60
fuzz: deps
	@$(call configure,fuzz,$(FUZZ_BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++)
	@cmake --build $(FUZZ_BUILD) -j$(JOBS)
	./fuzz/run $(FUZZ_BUILD) $(SECONDS)

# Every test again, on Debian 13 (g++ 14, Qt 6.8) and built with its warnings
# as errors, then its package, lintian-clean and installed there, into
# $(DEBIAN13_PACKAGE)/. In a chroot that the first run makes (minutes) and
# later runs, from any clone, reuse: see scripts/debian13. Needs root (sudo).
test-debian13: deps
	JOBS=$(JOBS) ./scripts/debian13 test $(DEBIAN13_PACKAGE)

# The Debian 13 package alone.
package-debian13: deps
	JOBS=$(JOBS) ./scripts/debian13 package $(DEBIAN13_PACKAGE)

# The Debian 13 chroot too, unmounting what a killed run left mounted in it first.
clean:
	./scripts/debian13 clean
	rm -rf $(BUILD) $(PACKAGE_BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(DEBIAN13_PACKAGE) \
	  drupo-$(VERSION).tar.xz
