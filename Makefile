# Front door: `make run` starts the game, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps bench clean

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

clean:
	rm -rf $(BUILD)
